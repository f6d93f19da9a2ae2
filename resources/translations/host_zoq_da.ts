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
    <message>
        <source>The notification panel is not available in this build.</source>
        <translation>Meddelelsespanelet er ikke tilgængeligt i denne version.</translation>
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
</TS>
