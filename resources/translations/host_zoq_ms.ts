<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Perhatian</translation>
    </message>
    <message>
        <source>The settings dialog is not available in this build.</source>
        <translation>Dialog tetapan tidak tersedia dalam binaan ini.</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Tidak dapat dibuka. Masalah mutex.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Sudah berjalan.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>Hos atau Ejen sudah berjalan.</translation>
    </message>
    <message>
        <source>The notification panel is not available in this build.</source>
        <translation>Panel pemberitahuan tidak tersedia dalam binaan ini.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>Perihal Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versi</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Maklum balas</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Laman web: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Hak cipta</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Perjanjian lesen...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versi: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Pustaka</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Semua komponen modul Hos.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Pembangun Kelvane. Hak cipta terpelihara.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Sedia untuk sambungan</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Menyambung...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Sambungan tidak tersedia</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Tidak dikonfigurasi</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Dimatikan</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Perjanjian lesen</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Mesej teks</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Mesej daripada %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Diterima: %1</translation>
    </message>
</context>
</TS>
