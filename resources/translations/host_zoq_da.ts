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
    <message>
        <source>A settings window is already open.</source>
        <translation>Et indstillingsvindue er allerede åbent.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: ingen fremviser kan logge på endnu: denne vært har ingen adgangskode. Åbn som root dens indstillinger (%1 -config), og opret en under Sikkerhed, Godkendelse, eller brug Indstillinger i dens bakkemenu; den gælder fra næste logon.</translation>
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
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: indstillingerne kan ikke læses (%1); de forbliver uændrede, og værten starter ikke. Giv denne konto ret til at læse dem, eller flyt dem væk.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: indstillingerne kunne ikke gemmes i &quot;%1&quot; (%2). Denne vært kører fra hukommelsen på det, den netop har lavet (sit certifikat og ved første start sit ID og sin adgangskode), og gemmer det, så snart den kan; indtil da laver en genstart nye.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: indstillingerne kan ikke læses (%1); de forbliver uændrede, og værten starter ikke. Læg en god kopi af dem tilbage, eller flyt dem væk for at starte med nye indstillinger.</translation>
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
        <source>Sessions not listed: %1</source>
        <translation>Sessioner, der ikke er vist: %1</translation>
    </message>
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
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>Værtens indstillinger kræver en administrator, og tilladelsen til at åbne dem som administrator blev ikke givet. Åbn dem i en terminal med: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>Værtens indstillinger kræver en administrator, og pkexec, som beder om en administrators adgangskode, er ikke installeret eller kunne ikke startes (Debian-pakken pkexec). Åbn dem i en terminal med: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>Den nye adgangskode kunne ikke gemmes. Adgangskoden er ikke ændret.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyindstillinger</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Brug proxyserver</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Proxytype:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxyserver:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Proxyserveren kræver en adgangskode</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Godkendelse</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Angiv proxyserverens adresse.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>Angiv et navn til serveren.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Navnet er for langt: højst %1 tegn.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>Angiv serverens adresse.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>Adressen er for lang: højst %1 tegn.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>Adressen må ikke indeholde mellemrum eller kontroltegn.</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Brug IPv6</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Rediger server: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Ny server</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>SHA-256-fingeraftryk:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Serveradministration</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Værktøjslinje</translation>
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
        <source>Attention</source>
        <translation>Bemærk</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Er du sikker på, at du vil fjerne &quot;%1&quot; fra listen?</translation>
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
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>Denne besked er for lang til at blive vist helt: kun begyndelsen vises.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>Fuld adgang</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Fjernstyring</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Kun visning</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Omdirigering</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>Funktioner til fjernadgang</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>Kommunikationsfunktioner</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Strømstyring</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Fjernopgradering</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Fjernindstillinger</translation>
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
    <name>TfmInternetId</name>
    <message>
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message>
        <source>Internet-ID:</source>
        <translation>Internet-ID:</translation>
    </message>
    <message>
        <source>Get New ID</source>
        <translation>Hent nyt ID</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanceret</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Kopiér&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Slå til</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Slå fra</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Vælg Internet-ID-server</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>Det nye ID kunne ikke gemmes. ID&apos;et er ikke ændret.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>Ændringen kunne ikke gemmes. Intet er ændret.</translation>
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
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Brug IPv6</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN-kode</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Rediger server: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Ny server</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>Serverliste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Værktøjslinje</translation>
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
        <source>Default server</source>
        <translation>Standardserver</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Bemærk</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Er du sikker på, at du vil fjerne &quot;%1&quot; fra listen?</translation>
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
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Konfiguration</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Direkte forbindelse</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>Computernavn:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID-forbindelse</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>ID-server:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Konfigurer...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Brug IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxyserver:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Proxyindstillinger...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Enkelt adgangskode</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>Opret ny adgangskode...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Skift adgangskode...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>Brugernavn / adgangskode</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>Brugere og adgangskontrol...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Sikkerhed via egen server</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Servere...</translation>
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
        <source>Clipboard</source>
        <translation>Udklipsholder</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>Deaktiver overførsel af udklipsholder</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>Kun fra vært til fremviser</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>I begge retninger</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>Tillad følgende forbindelsestilstande:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Fjernstyring</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Fjernskærm</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>Omdirigering af forbindelser</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>Fjernkørsel</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>Jobliste</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Strømstyring</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>Fjernopgradering</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>Forhåndsvisning af skærmbillede</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Enhedshåndtering</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>Skærmoptager</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Tekstbesked</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>Fjernregistreringsdatabase</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>Lyd- og videochat</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>Fjernindstillinger</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>Fjernudskrivning</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Markér alle</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Fjern alle markeringer</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Hændelseslog</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>Aktivér teknisk log</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>Aktivér brugerlog</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;Vis logmappe&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Grænsefladesprog:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Tjeneste</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>Installation:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Tilstand:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installér</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Afinstallér</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>Starttilstand</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Version: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Oversigt</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>Tjenestens tilstand</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logfiler</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netværk</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Godkendelse</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekræftelse</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Tilstande</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Sprogændringen træder i kraft, når programmet genstartes.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørgsmål</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>Er du sikker på, at du vil skifte adgangskoden?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>Er du sikker på, at du vil fjerne adgangskoden?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>Serveren &quot;%1&quot; præsenterede et certifikat, som denne vært ikke kender endnu.

SHA-256-fingeraftryk:
%2

Vil du stole på dette certifikat for denne server?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>Henter brugere fra serveren…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>Brugerlisten kunne ikke hentes fra serveren. Kontrollér serverens adresse og dine loginoplysninger.</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (standard)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (standard)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Slået til</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Slået fra</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>Offentlig (standard)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installeret</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Ikke installeret</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Kører</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>Tjenesten kunne ikke installeres.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>Afinstallér tjenesten?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>Tjenesten kunne ikke afinstalleres.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>Tjenesten kunne ikke startes.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>Tjenesten kunne ikke stoppes.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Indstillingerne kunne ikke gemmes i &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>Indstillingerne kunne ikke læses fra &quot;%1&quot; (%2), så dette vindue viser ingen af dem og gemmer intet.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>Kun en administrator kan ændre de maskinomfattende indstillinger, så intet kan gemmes her. Åbn dette vindue som root (%1) eller med Indstillinger i bakkeikonets menu, som beder om en administrators adgangskode.</translation>
    </message>
</context>
</TS>
