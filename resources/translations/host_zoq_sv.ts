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
</TS>
