<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Kan niet openen. Mutex-probleem.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Wordt al uitgevoerd.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>Host of agent wordt al uitgevoerd.</translation>
    </message>
    <message>
        <source>A settings window is already open.</source>
        <translation>Er is al een instellingenvenster geopend.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: nog geen enkele viewer kan aanmelden: deze host heeft geen wachtwoord. Open als root de instellingen (%1 -config) en maak er een aan onder Beveiliging, Verificatie, of gebruik Instellingen in het menu van het systeemvakpictogram; het geldt vanaf de volgende aanmelding.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>Over Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Website: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Auteursrecht</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Licentieovereenkomst...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versie: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Alle onderdelen van de Host-module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 De Kelvane-ontwikkelaars. Alle rechten voorbehouden.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Melding inkomende verbinding</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Toegang op afstand&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Wilt u uw partner toegang geven om uw computer te bedienen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>Ja [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>Nee [%1]</translation>
    </message>
</context>
<context>
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: de opties kunnen niet worden gelezen (%1); ze blijven zoals ze zijn en de host start niet. Geef dit account het recht ze te lezen, of verplaats ze.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: de opties konden niet worden opgeslagen in &quot;%1&quot; (%2). Deze host draait vanuit het geheugen op wat hij zojuist heeft gemaakt (zijn certificaat en bij een eerste start zijn ID en wachtwoord) en slaat dat op zodra het kan; tot dan maakt een herstart nieuwe aan.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: de opties kunnen niet worden gelezen (%1); ze blijven zoals ze zijn en de host start niet. Zet een goede kopie ervan terug, of verplaats ze om met nieuwe opties te beginnen.</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Klaar voor verbinding</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Verbinding niet beschikbaar</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Uitgeschakeld</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
</context>
<context>
    <name>TNotificationPanel</name>
    <message>
        <source>Sessions not listed: %1</source>
        <translation>Niet weergegeven sessies: %1</translation>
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
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Verbinding niet beschikbaar</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>Host opnieuw starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>Systeemtoegang...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>Venster tonen...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - Host</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Extern bureaublad</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>De instellingen van de host vereisen een beheerder, en de toestemming om ze als beheerder te openen is niet gegeven. Open ze in een terminal met: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>De instellingen van de host vereisen een beheerder, en pkexec, dat om het wachtwoord van een beheerder vraagt, is niet geïnstalleerd of kon niet worden gestart (Debian-pakket pkexec). Open ze in een terminal met: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>Het nieuwe wachtwoord kon niet worden opgeslagen. Het wachtwoord is niet gewijzigd.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-instellingen</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Proxyserver gebruiken</translation>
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
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Proxyserver vereist een wachtwoord</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Aanmelding</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Geef het adres van de proxyserver op.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>Geef een naam voor de server op.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>De naam is te lang: hoogstens %1 tekens.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>Geef het adres van de server op.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>Het adres is te lang: hoogstens %1 tekens.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>Het adres mag geen spaties of stuurtekens bevatten.</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 gebruiken</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Server bewerken: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Nieuwe server</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>SHA-256-vingerafdruk:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Serverbeheer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bewerken...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Weet u zeker dat u &quot;%1&quot; uit de lijst wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Tekstbericht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Bericht van %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Ontvangen: %1</translation>
    </message>
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>Dit bericht is te lang om volledig te tonen: alleen het begin wordt getoond.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>Volledige toegang</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Op afstand besturen</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Alleen bekijken</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Omleiding</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>Functies voor externe toegang</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>Communicatiefuncties</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Energiebeheer</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Upgrade op afstand</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Externe instellingen</translation>
    </message>
</context>
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Configuratie</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Wachtwoord bevestigen:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Gebruiker om toestemming vragen</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Automatisch weigeren na time-out</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Automatisch toestaan na time-out</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Time-out (sec):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Alleen vragen als een gebruiker is aangemeld</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;Wachtwoord&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>De wachtwoorden komen niet overeen!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>Een leeg wachtwoord is niet toegestaan!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>Het wachtwoord moet minstens 4 tekens lang zijn!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>Het wachtwoord is niet veilig genoeg!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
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
        <translation>Nieuwe ID ophalen</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Kopiëren&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Internet-ID-server kiezen</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>De nieuwe ID kon niet worden opgeslagen. De ID is niet gewijzigd.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>De wijziging kon niet worden opgeslagen. Er is niets gewijzigd.</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Systeemrechten voor Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Rechten instellen voor Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>In recente versies van macOS moet u apps voor bediening op afstand handmatig rechten geven. Volg de onderstaande stappen zodat Kelvane goed werkt:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Schermweergave en -opname inschakelen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Schermopname instellen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Muis- en toetsenbordbediening inschakelen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Toegankelijkheid instellen</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>U kunt dit venster later openen door op het Host-pictogram in de menubalk te klikken en Systeemtoegang te kiezen. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Uw privacy en veiligheid zijn belangrijk voor ons. Deze rechten zijn nodig om de app te laten werken en worden nergens anders voor gebruikt.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>Gebruikers en toegangsbeheer</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>Gebruikers en groepen:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>Toegangsrechten:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>Gebruikers of groepen selecteren</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>Objecten:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (groep)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>Aanmelden bij server</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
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
        <translation>Kelvane Host - Configuratie</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Gebruikers:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bewerken...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>Rechten:</translation>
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
        <translation>Fout</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>Er bestaat al een gebruiker met deze naam.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>Weet u zeker dat u gebruiker &apos;%1&apos; wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 gebruiken</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Pincode</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Server bewerken: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Nieuwe server</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>Serverlijst</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bewerken...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Default server</source>
        <translation>Standaardserver</translation>
    </message>
    <message>
        <source>default</source>
        <translation>standaard</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Weet u zeker dat u &quot;%1&quot; uit de lijst wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>Wachtwoord instellen</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Typ het wachtwoord</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>Typ het wachtwoord opnieuw</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>De wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>Een leeg wachtwoord is niet toegestaan.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>Het wachtwoord moet minstens 4 tekens lang zijn.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>Het wachtwoord mag niet uit hetzelfde teken (bijv. &quot;1111&quot;) of een eenvoudige reeks (bijv. &quot;1234&quot;) bestaan.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Configuratie</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Directe verbinding</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>Computernaam:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID-verbinding</translation>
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
        <translation>Configureren...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 gebruiken</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxyserver:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Proxy-instellingen...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Enkel wachtwoord</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>Nieuw wachtwoord maken...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Wachtwoord wijzigen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>Gebruikersnaam / wachtwoord</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>Gebruikers en toegangsbeheer...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Beveiliging via eigen server</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Servers...</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Gebruiker om toestemming vragen</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Automatisch weigeren na time-out</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Automatisch toestaan na time-out</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Time-out (sec):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Alleen vragen als een gebruiker is aangemeld</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>Klembordoverdracht uitschakelen</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>Alleen host naar viewer</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>In beide richtingen</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>De volgende verbindingsmodi toestaan:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Op afstand besturen</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Scherm op afstand</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>Verbindingen omleiden</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>Uitvoeren op afstand</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>Taakbeheer</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Energiebeheer</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>Upgrade op afstand</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>Voorbeeld van schermopname</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Apparaatbeheer</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>Schermrecorder</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Tekstbericht</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>Register op afstand</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>Audio- en videochat</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>Instellingen op afstand</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>Afdrukken op afstand</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alles aanvinken</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Alles uitvinken</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Gebeurtenislogboek</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>Technisch logboek inschakelen</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>Gebruikerslogboek inschakelen</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;Logboekmap weergeven&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Taal van de interface:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>Installatie:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Toestand:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>Opstartmodus</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versie: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>Servicestatus</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logboeken</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Verificatie</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modi</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>De taalwijziging wordt van kracht nadat de toepassing opnieuw is gestart.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>Weet u zeker dat u het wachtwoord wilt wijzigen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>Weet u zeker dat u het wachtwoord wilt verwijderen?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>De server &quot;%1&quot; presenteerde een certificaat dat deze host nog niet kent.

SHA-256-vingerafdruk:
%2

Dit certificaat voor deze server vertrouwen?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>Gebruikers ophalen van de server…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>Kan de gebruikerslijst niet van de server ophalen. Controleer het serveradres en uw aanmeldgegevens.</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (standaard)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (standaard)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>Openbaar (standaard)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Niet geïnstalleerd</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>Kan de service niet installeren.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>De service verwijderen?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>Kan de service niet verwijderen.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>Kan de service niet starten.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>Kan de service niet stoppen.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>De instellingen konden niet worden opgeslagen in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>De instellingen konden niet worden gelezen uit &quot;%1&quot; (%2), dus dit venster toont er geen en slaat niets op.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>Alleen een beheerder kan de instellingen voor de hele computer wijzigen, dus hier kan niets worden opgeslagen. Open dit venster als root (%1), of via Instellingen in het menu van het systeemvakpictogram, dat om het wachtwoord van een beheerder vraagt.</translation>
    </message>
</context>
</TS>
