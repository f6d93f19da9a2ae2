<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Obs</translation>
    </message>
    <message>
        <source>The settings dialog is not available in this build.</source>
        <translation>Innstillingsdialogen er ikke tilgjengelig i denne versjonen.</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Kan ikke åpne. Problem med mutex.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Kjører allerede.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>Vert eller agent kjører allerede.</translation>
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
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Tilbakemelding</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Nettsted: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Opphavsrett</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Lisensavtale...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versjon: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Biblioteker</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Alle komponentene i Host-modulen.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Kelvane-utviklerne. Alle rettigheter forbeholdt.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Varsel om innkommende tilkobling</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Fjerntilgang&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Vil du gi partneren din tilgang til å styre datamaskinen din?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>Ja [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>Nei [%1]</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Klar for tilkobling</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Kobler til...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Tilkobling ikke tilgjengelig</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Ikke konfigurert</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Slått av</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Lisensavtale</translation>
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
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Tilkobling ikke tilgjengelig</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>Start verten på nytt</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Innstillinger...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>Systemtilgang...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>Vis vindu...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - Vert</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Eksternt skrivebord</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filoverføring</translation>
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
        <translation>Tekstmelding</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Melding fra %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Mottatt: %1</translation>
    </message>
</context>
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Konfigurasjon</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Bekreft passord:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Be om brukerens tillatelse</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Avvis automatisk etter tidsavbrudd</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Tillat automatisk etter tidsavbrudd</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Tidsavbrudd (sek):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Spør bare hvis en bruker er logget på</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;Passord&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Passordene er ikke like!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>Tomt passord er ikke tillatt!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>Passordet må være minst 4 tegn langt!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>Passordet er ikke sikkert nok!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>Brukere og tilgangskontroll</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>Brukere og grupper:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Legg til...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>Tilgangsrettigheter:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>Velg brukere eller grupper</translation>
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
        <translation>Logg på serveren</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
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
        <translation>Kelvane Host - Konfigurasjon</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Brukere:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Legg til...</translation>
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
        <translation>Rettigheter:</translation>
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
        <translation>Feil</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>Det finnes allerede en bruker med dette navnet.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Fjern bruker</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>Er du sikker på at du vil fjerne brukeren &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>Angi passord</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Skriv inn passordet</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>Skriv inn passordet på nytt</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Passordene er ikke like.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>Tomt passord er ikke tillatt.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>Passordet må være minst 4 tegn langt.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>Passordet kan ikke bestå av samme tegn (f.eks. &quot;1111&quot;) eller en enkel rekkefølge (f.eks. &quot;1234&quot;).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Systemtillatelser for Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Konfigurer tillatelser for Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>I nyere versjoner av macOS må du selv gi tillatelser til apper for fjernstyring. Følg trinnene nedenfor slik at Kelvane fungerer riktig:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aktiver skjermvisning og skjermopptak&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Konfigurer skjermopptak</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aktiver styring av mus og tastatur&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Konfigurer tilgjengelighet</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>Du kan åpne dette vinduet senere ved å klikke på Host-ikonet i menylinjen og velge Systemtilgang. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Personvernet og sikkerheten din er viktig for oss. Tillatelsene trengs for at appen skal fungere, og brukes ikke til noe annet.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
</TS>
