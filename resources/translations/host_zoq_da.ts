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
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Advarsel om indgående forbindelse</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Fjernadgang&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Vil du give din partner adgang til at styre din computer?</translation>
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
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Systemtilladelser for Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Konfigurer tilladelser for Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>I nyere versioner af macOS skal du selv give tilladelser til apps til fjernstyring. Følg trinene nedenfor, så Kelvane virker korrekt:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aktivér skærmvisning og skærmoptagelse&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Konfigurer skærmoptagelse</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aktivér styring af mus og tastatur&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Konfigurer tilgængelighed</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>Du kan åbne dette vindue senere ved at klikke på Host-ikonet i menulinjen og vælge Systemadgang. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Dit privatliv og din sikkerhed er vigtige for os. Tilladelserne er nødvendige for, at appen virker, og bruges ikke til andet.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
</TS>
