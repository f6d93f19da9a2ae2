<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>The settings dialog is not available in this build.</source>
        <translation>Dialog nastavení není v tomto sestavení k dispozici.</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Nelze otevřít. Problém s mutexem.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Již běží.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>Hostitel nebo agent již běží.</translation>
    </message>
    <message>
        <source>The notification panel is not available in this build.</source>
        <translation>Panel oznámení není v tomto sestavení k dispozici.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>O aplikaci Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Zpětná vazba</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Webové stránky: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Autorská práva</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Licenční smlouva...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Verze: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Knihovny</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Všechny součásti modulu Host.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Vývojáři Kelvane. Všechna práva vyhrazena.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Připraveno k připojení</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Připojování...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Připojení není k dispozici</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Nenastaveno</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Vypnuto</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Licenční smlouva</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Textová zpráva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Zpráva od %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Přijato: %1</translation>
    </message>
</context>
</TS>
