<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Öffnen nicht möglich. Mutex-Problem.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Läuft bereits.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>Host oder Agent läuft bereits.</translation>
    </message>
    <message>
        <source>A settings window is already open.</source>
        <translation>Ein Einstellungsfenster ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: Noch kann sich kein Betrachter anmelden: Dieser Host hat kein Passwort. Öffnen Sie als root seine Einstellungen (%1 -config) und legen Sie unter Sicherheit, Authentifizierung eines an, oder verwenden Sie Einstellungen im Menü seines Tray-Symbols; es gilt ab der nächsten Anmeldung.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>Über Kelvane: Host</translation>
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
        <translation>Website: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Urheberrecht</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Lizenzvereinbarung...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Alle Komponenten des Host-Moduls.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Die Kelvane-Entwickler. Alle Rechte vorbehalten.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Warnung: eingehende Verbindung</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Fernzugriff&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Möchten Sie Ihrem Partner Zugriff zur Steuerung Ihres Computers gewähren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>Ja [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>Nein [%1]</translation>
    </message>
</context>
<context>
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: Die Einstellungen können nicht gelesen werden (%1); sie bleiben unverändert, und der Host startet nicht. Geben Sie diesem Konto das Recht, sie zu lesen, oder verschieben Sie sie.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: Die Einstellungen konnten nicht in „%1“ gespeichert werden (%2). Dieser Host läuft mit dem, was er gerade erzeugt hat (seinem Zertifikat und beim ersten Start seiner ID und seinem Passwort), aus dem Speicher und speichert es, sobald er kann; bis dahin erzeugt ein Neustart neue Werte.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: Die Einstellungen können nicht gelesen werden (%1); sie bleiben unverändert, und der Host startet nicht. Stellen Sie eine einwandfreie Kopie davon wieder her, oder verschieben Sie sie, um mit neuen Einstellungen zu beginnen.</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Bereit für Verbindung</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinde...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Verbindung nicht verfügbar</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
</context>
<context>
    <name>TNotificationPanel</name>
    <message>
        <source>Sessions not listed: %1</source>
        <translation>Nicht aufgeführte Sitzungen: %1</translation>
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
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Verbindung nicht verfügbar</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>Host neu starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>Systemzugriff...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>Fenster anzeigen...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - Host</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Remote-Desktop</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>Die Einstellungen des Hosts erfordern einen Administrator, und die Berechtigung, sie als Administrator zu öffnen, wurde nicht erteilt. Öffnen Sie sie in einem Terminal mit: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>Die Einstellungen des Hosts erfordern einen Administrator, und pkexec, das nach dem Passwort eines Administrators fragt, ist nicht installiert oder konnte nicht gestartet werden (Debian-Paket pkexec). Öffnen Sie sie in einem Terminal mit: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>Das neue Kennwort konnte nicht gespeichert werden. Das Kennwort ist unverändert.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Proxyserver verwenden</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Proxy-Typ:</translation>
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
        <translation>Proxyserver erfordert ein Passwort</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Geben Sie die Adresse des Proxyservers an.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>Geben Sie einen Namen für den Server an.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Der Name ist zu lang: höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>Geben Sie die Adresse des Servers an.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>Die Adresse ist zu lang: höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>Die Adresse darf keine Leerzeichen oder Steuerzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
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
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 verwenden</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Server bearbeiten: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Neuer Server</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>SHA-256-Fingerabdruck:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Serververwaltung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Möchten Sie &quot;%1&quot; wirklich aus der Liste entfernen?</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Textnachricht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Nachricht von %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Empfangen: %1</translation>
    </message>
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>Diese Nachricht ist zu lang, um sie ganz anzuzeigen: Nur ihr Anfang wird angezeigt.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>Vollzugriff</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Fernsteuerung</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Nur ansehen</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Umleitung</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>Fernzugriffsfunktionen</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>Kommunikationsfunktionen</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Energiesteuerung</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Fernaktualisierung</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Ferneinstellungen</translation>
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
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Benutzer um Erlaubnis fragen</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Nach Zeitablauf automatisch ablehnen</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Nach Zeitablauf automatisch zulassen</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Zeitlimit (Sek.):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Nur fragen, wenn ein Benutzer angemeldet ist</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;Passwort&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Die Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>Ein leeres Passwort ist nicht erlaubt!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>Das Passwort muss mindestens 4 Zeichen lang sein!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>Das Passwort ist nicht sicher genug!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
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
        <translation>Neue ID anfordern</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Kopieren&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Internet-ID-Server auswählen</translation>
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
        <translation>Die neue ID konnte nicht gespeichert werden. Die ID ist unverändert.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>Die Änderung konnte nicht gespeichert werden. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Systemberechtigungen für Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Berechtigungen für Kelvane einrichten&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>In neueren macOS-Versionen müssen Sie Fernsteuerungs-Apps Berechtigungen manuell erteilen. Damit Kelvane richtig funktioniert, folgen Sie bitte den Schritten unten:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bildschirmansicht und -aufnahme aktivieren&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Bildschirmaufnahme einrichten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Maus- und Tastatursteuerung aktivieren&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Bedienungshilfen einrichten</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>Sie können dieses Fenster später öffnen, indem Sie in der Menüleiste auf das Host-Symbol klicken und Systemzugriff wählen. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Ihre Privatsphäre und Sicherheit sind uns wichtig. Diese Berechtigungen sind für die Funktion der App nötig und werden für keinen anderen Zweck verwendet.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>Benutzer und Zugriffssteuerung</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>Benutzer und Gruppen:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>Zugriffsrechte:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>Benutzer oder Gruppen auswählen</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>Objekte:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (Gruppe)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>Am Server anmelden</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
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
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>Rechte:</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>Ein Benutzer mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Benutzer entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>Möchten Sie den Benutzer &apos;%1&apos; wirklich entfernen?</translation>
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
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 verwenden</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN-Code</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Server bearbeiten: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Neuer Server</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Default server</source>
        <translation>Standardserver</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Möchten Sie &quot;%1&quot; wirklich aus der Liste entfernen?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>Passwort erneut eingeben</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>Ein leeres Passwort ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>Das Passwort muss mindestens 4 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>Das Passwort darf nicht aus demselben Zeichen (z. B. &quot;1111&quot;) oder einer einfachen Folge (z. B. &quot;1234&quot;) bestehen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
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
        <translation>Direkte Verbindung</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>Computername:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID-Verbindung</translation>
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
        <translation>ID-Server:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Konfigurieren...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 verwenden</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxyserver:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Proxy-Einstellungen...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Einzelnes Passwort</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>Neues Passwort erstellen...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Passwort ändern...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>Benutzername / Passwort</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>Benutzer und Zugriffssteuerung...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Sicherheit über eigenen Server</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Server...</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Benutzer um Erlaubnis fragen</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Nach Zeitablauf automatisch ablehnen</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Nach Zeitablauf automatisch zulassen</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Zeitlimit (Sek.):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Nur fragen, wenn ein Benutzer angemeldet ist</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>Übertragung der Zwischenablage deaktivieren</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>Nur Host zu Viewer</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>In beide Richtungen</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>Folgende Verbindungsmodi zulassen:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Fernsteuerung</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Fernbildschirm</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>Verbindungen umleiten</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>Fernausführung</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>Task-Manager</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Energiesteuerung</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>Fernaktualisierung</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>Vorschau der Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Geräte-Manager</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>Bildschirmrekorder</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Textnachricht</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>Remote-Registrierung</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>Audio- und Videochat</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>Ferneinstellungen</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>Ferndruck</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>Technisches Protokoll aktivieren</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>Benutzerprotokoll aktivieren</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;Protokollordner anzeigen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Sprache der Oberfläche:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>Installation:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Zustand:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>Startmodus</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Version: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>Dienststatus</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentifizierung</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modi</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Die Sprachänderung wird nach dem Neustart der Anwendung wirksam.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>Möchten Sie das Passwort wirklich ändern?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>Möchten Sie das Passwort wirklich entfernen?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>Der Server &quot;%1&quot; hat ein Zertifikat vorgelegt, das dieser Host noch nicht kennt.

SHA-256-Fingerabdruck:
%2

Diesem Zertifikat für diesen Server vertrauen?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>Benutzer werden vom Server abgerufen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>Die Benutzerliste konnte nicht vom Server abgerufen werden. Prüfen Sie die Serveradresse und Ihre Anmeldedaten.</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (Standard)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Eingeschaltet</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Ausgeschaltet</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>Öffentlich (Standard)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>Der Dienst konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>Dienst deinstallieren?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>Der Dienst konnte nicht deinstalliert werden.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>Der Dienst konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>Der Dienst konnte nicht beendet werden.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>Die Einstellungen konnten nicht aus „%1“ gelesen werden (%2), daher zeigt dieses Fenster keine davon an und speichert nichts.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>Nur ein Administrator kann die systemweiten Einstellungen ändern, daher kann hier nichts gespeichert werden. Öffnen Sie dieses Fenster als root (%1) oder über Einstellungen im Menü des Tray-Symbols, das nach dem Kennwort eines Administrators fragt.</translation>
    </message>
</context>
</TS>
