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
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Amaran sambungan masuk</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Akses Jauh&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Adakah anda mahu memberi rakan anda akses untuk mengawal komputer anda?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>Ya [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>Tidak [%1]</translation>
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
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Kebenaran sistem untuk Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Sediakan kebenaran untuk Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>Dalam versi macOS terkini, anda perlu memberi kebenaran kepada aplikasi kawalan jauh secara manual. Untuk memastikan Kelvane berfungsi dengan betul, sila ikut langkah di bawah:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dayakan paparan dan rakaman skrin&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Sediakan Rakaman Skrin</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dayakan kawalan tetikus dan papan kekunci&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Sediakan Kebolehcapaian</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>Anda boleh membuka tetingkap ini kemudian dengan mengklik ikon Host pada bar menu dan memilih Akses sistem. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Privasi dan keselamatan anda penting bagi kami. Kebenaran ini diperlukan untuk aplikasi berfungsi dan tidak akan digunakan untuk tujuan lain.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
</TS>
