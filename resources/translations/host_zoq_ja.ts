<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>The settings dialog is not available in this build.</source>
        <translation>このビルドでは設定ダイアログを利用できません。</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>開けません。ミューテックスの問題です。</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>既に実行中です。</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>ホストまたはエージェントが既に実行中です。</translation>
    </message>
    <message>
        <source>The notification panel is not available in this build.</source>
        <translation>このビルドでは通知パネルを利用できません。</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>Kelvane: Host について</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>ウェブサイト: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>使用許諾契約...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>バージョン: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Host モジュールのすべてのコンポーネント。&lt;/p&gt;&lt;p&gt;Copyright © 2026 Kelvane 開発者。無断複製・転載を禁じます。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>接続の準備ができました</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>接続できません</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>使用許諾契約</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>テキストメッセージ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>%1 からのメッセージ</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>受信: %1</translation>
    </message>
</context>
</TS>
