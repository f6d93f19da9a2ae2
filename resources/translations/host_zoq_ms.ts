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
    <name>TNotificationPanel</name>
    <message>
        <source>Kelvane - Agent</source>
        <translation>Kelvane - Ejen</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Internet-ID:</source>
        <translation>Internet-ID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kata laluan:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Sambungan tidak tersedia</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Perihal...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>Mula semula hos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Tetapan...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>Akses sistem...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>Tunjukkan tetingkap...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - Hos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Desktop jauh</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Pemindahan fail</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Perihal</translation>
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
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Konfigurasi</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nama pengguna:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kata laluan:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Sahkan kata laluan:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Minta kebenaran pengguna</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Tolak secara automatik selepas tamat masa</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Benarkan secara automatik selepas tamat masa</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Tamat masa (saat):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Tanya hanya jika pengguna telah log masuk</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;Kata laluan&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Kata laluan tidak sepadan!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>Kata laluan kosong tidak dibenarkan!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>Kata laluan mestilah sekurang-kurangnya 4 aksara!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>Kata laluan tidak cukup selamat!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>Pengguna dan kawalan akses</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>Pengguna dan kumpulan:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Tambah...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Buang</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>Hak akses:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>Pilih pengguna atau kumpulan</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>Objek:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (kumpulan)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>Log masuk ke pelayan</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nama pengguna:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kata laluan:</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Pelayan: %1</translation>
    </message>
</context>
<context>
    <name>TfmSecUsers</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Konfigurasi</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Pengguna:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Tambah...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Buang</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>Hak:</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>Pengguna dengan nama ini sudah wujud.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Buang pengguna</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>Adakah anda pasti mahu membuang pengguna &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>Tetapkan kata laluan</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Taip kata laluan</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>Taip semula kata laluan</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Kata laluan tidak sepadan.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>Kata laluan kosong tidak dibenarkan.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>Kata laluan mestilah sekurang-kurangnya 4 aksara.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>Kata laluan tidak boleh terdiri daripada simbol yang sama (cth. &quot;1111&quot;) atau jujukan mudah (cth. &quot;1234&quot;).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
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
