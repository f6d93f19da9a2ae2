<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>The settings dialog is not available in this build.</source>
        <translation>Okno ustawień nie jest dostępne w tej wersji.</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Nie można otworzyć. Problem z muteksem.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Już działa.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>Host lub agent już działa.</translation>
    </message>
    <message>
        <source>The notification panel is not available in this build.</source>
        <translation>Panel powiadomień nie jest dostępny w tej wersji.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>O programie Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Strona internetowa: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Prawa autorskie</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Umowa licencyjna...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Wersja: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Biblioteki</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wszystkie składniki modułu Host.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Twórcy Kelvane. Wszelkie prawa zastrzeżone.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Gotowy do połączenia</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Połączenie niedostępne</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Nieskonfigurowany</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Wyłączony</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Wiadomość tekstowa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Wiadomość od %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Odebrano: %1</translation>
    </message>
</context>
</TS>
