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
        <source>The settings dialog is not available in this build.</source>
        <translation>Inställningsdialogen finns inte i den här versionen.</translation>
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
</TS>
