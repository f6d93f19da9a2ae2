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
    <message>
        <source>The notification panel is not available in this build.</source>
        <translation>Aviseringspanelen finns inte i den här versionen.</translation>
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
