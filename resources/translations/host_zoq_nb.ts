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
    <message>
        <source>A settings window is already open.</source>
        <translation>Et innstillingsvindu er allerede åpent.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: ingen visningsklient kan logge på ennå: denne verten har ikke noe passord. Som root åpner du innstillingene (%1 -config) og oppretter et under Sikkerhet, Autentisering, eller bruker Innstillinger i systemstatusfeltmenyen; det gjelder fra neste pålogging.</translation>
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
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: innstillingene kan ikke leses (%1); de blir stående som de er, og verten starter ikke. Gi denne kontoen rett til å lese dem, eller flytt dem bort.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: innstillingene kunne ikke lagres i «%1» (%2). Denne verten kjører fra minnet på det den nettopp laget (sertifikatet sitt og ved første start ID-en og passordet sitt), og lagrer det så snart den kan; inntil da lager en omstart nye.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: innstillingene kan ikke leses (%1); de blir stående som de er, og verten starter ikke. Legg tilbake en god kopi av dem, eller flytt dem bort for å starte med nye innstillinger.</translation>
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
        <source>Sessions not listed: %1</source>
        <translation>Økter som ikke vises: %1</translation>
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
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>Vertens innstillinger krever en administrator, og tillatelsen til å åpne dem som administrator ble ikke gitt. Åpne dem i en terminal med: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>Vertens innstillinger krever en administrator, og pkexec, som ber om en administrators passord, er ikke installert eller kunne ikke startes (Debian-pakken pkexec). Åpne dem i en terminal med: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>Det nye passordet kunne ikke lagres. Passordet er ikke endret.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyinnstillinger</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Bruk proxyserver</translation>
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
        <translation>Proxyserveren krever et passord</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisasjon</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Angi adressen til proxyserveren.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>Angi et navn på serveren.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Navnet er for langt: høyst %1 tegn.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>Angi adressen til serveren.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>Adressen er for lang: høyst %1 tegn.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>Adressen kan ikke inneholde mellomrom eller kontrolltegn.</translation>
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
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Bruk IPv6</translation>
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
        <translation>SHA-256-fingeravtrykk:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Serverbehandling</translation>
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
        <translation>Verktøylinje</translation>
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
        <source>Attention</source>
        <translation>Obs</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Er du sikker på at du vil fjerne &quot;%1&quot; fra listen?</translation>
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
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>Denne meldingen er for lang til å vises i sin helhet: bare begynnelsen vises.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>Full tilgang</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Fjernstyring</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Bare visning</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Omdirigering</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>Funksjoner for fjerntilgang</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>Kommunikasjonsfunksjoner</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Strømkontroll</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Fjernoppgradering</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Fjerninnstillinger</translation>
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
        <translation>Hent ny ID</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avansert</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Kopier&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Slå av</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Velg Internet-ID-server</translation>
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
        <translation>Den nye ID-en kunne ikke lagres. ID-en er ikke endret.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>Endringen kunne ikke lagres. Ingenting er endret.</translation>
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
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Bruk IPv6</translation>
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
        <translation>Verktøylinje</translation>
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
        <source>Default server</source>
        <translation>Standardserver</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Obs</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Er du sikker på at du vil fjerne &quot;%1&quot; fra listen?</translation>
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
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Konfigurasjon</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Direkte tilkobling</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>Datamaskinnavn:</translation>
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
        <translation>Internet-ID-tilkobling</translation>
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
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Bruk IPv6</translation>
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
        <translation>Proxyinnstillinger...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Enkelt passord</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>Opprett nytt passord...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Endre passord...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>Brukernavn / passord</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>Brukere og tilgangskontroll...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Sikkerhet via egen server</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Servere...</translation>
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
        <source>Clipboard</source>
        <translation>Utklippstavle</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>Deaktiver overføring av utklippstavle</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>Kun fra vert til visning</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>I begge retninger</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>Tillat følgende tilkoblingsmoduser:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Fjernstyring</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Fjernskjerm</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filoverføring</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>Omdiriger tilkoblinger</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>Fjernkjøring</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>Oppgavebehandling</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Strømkontroll</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>Fjernoppgradering</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>Forhåndsvisning av skjermbilde</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Enhetsbehandling</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>Skjermopptaker</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Tekstmelding</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>Eksternt register</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>Lyd- og videochat</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>Fjerninnstillinger</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>Fjernutskrift</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Merk alle</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Fjern alle merker</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Hendelseslogg</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>Aktiver teknisk logg</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>Aktiver brukerlogg</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;Vis loggmappe&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Grensesnittspråk:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Tjeneste</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>Installasjon:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Tilstand:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Avinstaller</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>Oppstartsmodus</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versjon: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Oversikt</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>Tjenestestatus</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhet</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autentisering</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekreftelse</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Moduser</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Språkendringen trer i kraft når programmet startes på nytt.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørsmål</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>Er du sikker på at du vil endre passordet?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>Er du sikker på at du vil fjerne passordet?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>Serveren &quot;%1&quot; la frem et sertifikat som denne verten ikke kjenner ennå.

SHA-256-fingeravtrykk:
%2

Vil du stole på dette sertifikatet for denne serveren?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>Henter brukere fra serveren…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>Kan ikke hente brukerlisten fra serveren. Kontroller serveradressen og påloggingsinformasjonen.</translation>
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
        <translation>Slått på</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Slått av</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>Offentlig (standard)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installert</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Ikke installert</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Kjører</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>Kunne ikke installere tjenesten.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>Avinstallere tjenesten?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>Kunne ikke avinstallere tjenesten.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>Kunne ikke starte tjenesten.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>Kunne ikke stoppe tjenesten.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Innstillingene kunne ikke lagres i «%1»: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>Innstillingene kunne ikke leses fra «%1» (%2), så dette vinduet viser ingen av dem og lagrer ingenting.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>Bare en administrator kan endre innstillingene for hele maskinen, så ingenting kan lagres her. Åpne dette vinduet som root (%1), eller med Innstillinger i menyen til systemstatusfeltikonet, som ber om passordet til en administrator.</translation>
    </message>
</context>
</TS>
