<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Bemærk</translation>
    </message>
    <message>
        <source>The settings dialog is not available in this build.</source>
        <translation>Indstillingsdialogen er ikke tilgængelig i denne version.</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Kan ikke åbne. Problem med mutex.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Kører allerede.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>Vært eller agent kører allerede.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>Om Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Websted: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Ophavsret</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Licensaftale...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Biblioteker</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Alle komponenter i Host-modulet.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Kelvane-udviklerne. Alle rettigheder forbeholdes.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Advarsel om indgående forbindelse</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Fjernadgang&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Vil du give din partner adgang til at styre din computer?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>Ja [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>Nej [%1]</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Klar til forbindelse</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Forbinder...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Forbindelse ikke tilgængelig</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Ikke konfigureret</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Slået fra</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Licensaftale</translation>
    </message>
</context>
<context>
    <name>TNotificationPanel</name>
    <message>
        <source>Kelvane - Agent</source>
        <translation>Kelvane - Agent</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Internet-ID:</source>
        <translation>Internet-ID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Forbindelse ikke tilgængelig</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>Genstart vært</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Indstillinger...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>Systemadgang...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>Vis vindue...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - Vært</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Fjernskrivebord</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Tekstbesked</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Besked fra %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Modtaget: %1</translation>
    </message>
</context>
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Konfiguration</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Bekræft adgangskode:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Spørg brugeren om tilladelse</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Afvis automatisk efter tidsgrænsen</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Tillad automatisk efter tidsgrænsen</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Tidsgrænse (sek.):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Spørg kun, hvis en bruger er logget på</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;Adgangskode&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Adgangskoderne er ikke ens!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>En tom adgangskode er ikke tilladt!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>Adgangskoden skal være mindst 4 tegn lang!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>Adgangskoden er ikke sikker nok!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>Brugere og adgangskontrol</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>Brugere og grupper:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Tilføj...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>Adgangsrettigheder:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>Vælg brugere eller grupper</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>Objekter:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (gruppe)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>Log på serveren</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
</context>
<context>
    <name>TfmSecUsers</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Konfiguration</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Brugere:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Tilføj...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Rediger...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>Rettigheder:</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>Der findes allerede en bruger med dette navn.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Fjern bruger</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>Er du sikker på, at du vil fjerne brugeren &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>Angiv adgangskode</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Skriv adgangskoden</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>Skriv adgangskoden igen</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Adgangskoderne er ikke ens.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>En tom adgangskode er ikke tilladt.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>Adgangskoden skal være mindst 4 tegn lang.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>Adgangskoden må ikke bestå af det samme tegn (f.eks. &quot;1111&quot;) eller en simpel række (f.eks. &quot;1234&quot;).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Systemtilladelser for Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Konfigurer tilladelser for Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>I nyere versioner af macOS skal du selv give tilladelser til apps til fjernstyring. Følg trinene nedenfor, så Kelvane virker korrekt:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aktivér skærmvisning og skærmoptagelse&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Konfigurer skærmoptagelse</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aktivér styring af mus og tastatur&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Konfigurer tilgængelighed</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>Du kan åbne dette vindue senere ved at klikke på Host-ikonet i menulinjen og vælge Systemadgang. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Dit privatliv og din sikkerhed er vigtige for os. Tilladelserne er nødvendige for, at appen virker, og bruges ikke til andet.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
</TS>
