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
    <message>
        <source>The notification panel is not available in this build.</source>
        <translation>Varslingspanelet er ikke tilgjengelig i denne versjonen.</translation>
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
</TS>
