<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Kan inte öppna. Problem med mutex.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Körs redan.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>Värden eller agenten körs redan.</translation>
    </message>
    <message>
        <source>A settings window is already open.</source>
        <translation>Ett inställningsfönster är redan öppet.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: ingen visare kan logga in ännu: den här värden har inget lösenord. Öppna som root dess inställningar (%1 -config) och skapa ett under Säkerhet, Autentisering, eller använd Inställningar i dess meny i meddelandefältet; det gäller från nästa inloggning.</translation>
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
        <translation>Återkoppling</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Webbplats: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Upphovsrätt</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Licensavtal...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotek</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Alla komponenter i Host-modulen.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Kelvane-utvecklarna. Alla rättigheter förbehållna.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Varning för inkommande anslutning</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Fjärråtkomst&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Vill du ge din partner åtkomst att styra din dator?</translation>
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
        <translation>kelvane-host: inställningarna kan inte läsas (%1); de lämnas som de är och värden startar inte. Ge det här kontot rätt att läsa dem, eller flytta dem.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: inställningarna kunde inte sparas i ”%1” (%2). Den här värden körs från minnet med det den nyss skapade (sitt certifikat och vid första start sitt ID och lösenord) och sparar det så snart den kan; fram till dess skapar en omstart nya.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: inställningarna kan inte läsas (%1); de lämnas som de är och värden startar inte. Lägg tillbaka en hel kopia av dem, eller flytta dem för att börja med nya inställningar.</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Redo för anslutning</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Ansluter...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Anslutning inte tillgänglig</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Inte konfigurerad</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Avstängd</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Licensavtal</translation>
    </message>
</context>
<context>
    <name>TNotificationPanel</name>
    <message>
        <source>Sessions not listed: %1</source>
        <translation>Sessioner som inte visas: %1</translation>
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
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Anslutning inte tillgänglig</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>Starta om värden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>Systemåtkomst...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>Visa fönster...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - Värd</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Fjärrskrivbord</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>Värdens inställningar kräver en administratör, och behörigheten att öppna dem som administratör gavs inte. Öppna dem i en terminal med: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>Värdens inställningar kräver en administratör, och pkexec, som frågar efter en administratörs lösenord, är inte installerat eller kunde inte startas (Debian-paketet pkexec). Öppna dem i en terminal med: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>Det nya lösenordet kunde inte sparas. Lösenordet har inte ändrats.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyinställningar</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Använd proxyserver</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Proxytyp:</translation>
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
        <translation>Proxyservern kräver ett lösenord</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autentisering</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Ange proxyserverns adress.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>Ange ett namn på servern.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Namnet är för långt: högst %1 tecken.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>Ange serverns adress.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>Adressen är för lång: högst %1 tecken.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>Adressen får inte innehålla blanksteg eller styrtecken.</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adress:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Använd IPv6</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Redigera server: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Ny server</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>SHA-256-fingeravtryck:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Serverhanterare</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Lägg till...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Redigera...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Vill du verkligen ta bort &quot;%1&quot; från listan?</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Textmeddelande</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Meddelande från %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Mottaget: %1</translation>
    </message>
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>Det här meddelandet är för långt för att visas helt: bara början visas.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>Full åtkomst</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Fjärrstyrning</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Endast visning</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Omdirigering</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>Funktioner för fjärråtkomst</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>Kommunikationsfunktioner</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Strömstyrning</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Fjärruppgradering</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Fjärrinställningar</translation>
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
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Bekräfta lösenord:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Be användaren om tillåtelse</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Neka automatiskt efter tidsgränsen</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Tillåt automatiskt efter tidsgränsen</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Tidsgräns (sek):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Fråga bara om en användare är inloggad</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;Lösenord&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Lösenorden stämmer inte överens!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>Tomt lösenord är inte tillåtet!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>Lösenordet måste vara minst 4 tecken långt!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>Lösenordet är inte tillräckligt säkert!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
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
        <translation>Hämta nytt ID</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Kopiera&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Välj Internet-ID-server</translation>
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
        <translation>Det nya ID:t kunde inte sparas. ID:t har inte ändrats.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>Ändringen kunde inte sparas. Ingenting har ändrats.</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Systembehörigheter för Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Ställ in behörigheter för Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>I nya versioner av macOS måste du själv ge behörigheter till appar för fjärrstyrning. Följ stegen nedan så att Kelvane fungerar som det ska:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aktivera skärmvisning och skärminspelning&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Ställ in skärminspelning</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aktivera styrning av mus och tangentbord&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Ställ in hjälpmedel</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>Du kan öppna det här fönstret senare genom att klicka på Host-symbolen i menyraden och välja Systemåtkomst. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Din integritet och säkerhet är viktiga för oss. Behörigheterna behövs för att appen ska fungera och används inte till något annat.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>Användare och åtkomstkontroll</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>Användare och grupper:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Lägg till...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>Åtkomsträttigheter:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>Välj användare eller grupper</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>Objekt:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (grupp)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>Logga in på servern</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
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
        <translation>Användare:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Lägg till...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Redigera...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>Rättigheter:</translation>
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
        <translation>Fel</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>Det finns redan en användare med detta namn.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Ta bort användare</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>Vill du verkligen ta bort användaren &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>Adress:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Använd IPv6</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN-kod</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Redigera server: %1</translation>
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
        <translation>Serverlista</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Lägg till...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Redigera...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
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
        <translation>Observera</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Vill du verkligen ta bort &quot;%1&quot; från listan?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Skriv lösenordet</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>Skriv lösenordet igen</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Lösenorden stämmer inte överens.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>Tomt lösenord är inte tillåtet.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>Lösenordet måste vara minst 4 tecken långt.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>Lösenordet får inte bestå av samma tecken (t.ex. &quot;1111&quot;) eller en enkel följd (t.ex. &quot;1234&quot;).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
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
        <translation>Direktanslutning</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>Datornamn:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-adress:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID-anslutning</translation>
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
        <translation>Konfigurera...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Använd IPv6</translation>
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
        <translation>Proxyinställningar...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Enkelt lösenord</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>Skapa nytt lösenord...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Ändra lösenord...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>Användarnamn / lösenord</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>Användare och åtkomstkontroll...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Säkerhet via egen server</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Servrar...</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Be användaren om tillåtelse</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Neka automatiskt efter tidsgränsen</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Tillåt automatiskt efter tidsgränsen</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Tidsgräns (sek):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Fråga bara om en användare är inloggad</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Urklipp</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>Inaktivera överföring av urklipp</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>Endast värd till visare</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>I båda riktningarna</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>Tillåt följande anslutningslägen:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Fjärrstyrning</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Fjärrskärm</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>Omdirigera anslutningar</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>Fjärrkörning</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>Aktivitetshanteraren</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Strömstyrning</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>Fjärruppgradering</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>Förhandsvisning av skärmbild</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Enhetshanteraren</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>Skärminspelare</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Textmeddelande</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>Fjärregister</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>Ljud- och videochatt</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>Fjärrinställningar</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>Fjärrutskrift</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Händelselogg</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>Aktivera teknisk logg</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>Aktivera användarlogg</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;Visa loggmapp&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Gränssnittsspråk:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Tjänst</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>Installation:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Tillstånd:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installera</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Avinstallera</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>Startläge</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuellt</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Version: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Översikt</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>Tjänstens tillstånd</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Loggar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autentisering</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekräftelse</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Lägen</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Språkändringen börjar gälla när programmet har startats om.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>Vill du verkligen ändra lösenordet?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>Vill du verkligen ta bort lösenordet?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>Servern &quot;%1&quot; visade ett certifikat som den här värden inte känner till ännu.

SHA-256-fingeravtryck:
%2

Lita på det här certifikatet för den här servern?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>Hämtar användare från servern…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>Det gick inte att hämta användarlistan från servern. Kontrollera serverns adress och dina inloggningsuppgifter.</translation>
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
        <translation>Påslagen</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Avstängd</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>Offentlig (standard)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installerad</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Inte installerad</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Körs</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>Det gick inte att installera tjänsten.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>Avinstallera tjänsten?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>Det gick inte att avinstallera tjänsten.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>Det gick inte att starta tjänsten.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>Det gick inte att stoppa tjänsten.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Inställningarna kunde inte sparas i ”%1”: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>Inställningarna kunde inte läsas från ”%1” (%2), så det här fönstret visar inga av dem och sparar ingenting.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>Bara en administratör kan ändra inställningarna för hela datorn, så ingenting kan sparas här. Öppna det här fönstret som root (%1), eller med Inställningar i menyn för ikonen i aktivitetsfältet, som frågar efter en administratörs lösenord.</translation>
    </message>
</context>
</TS>
