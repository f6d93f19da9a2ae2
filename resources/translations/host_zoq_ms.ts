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
        <source>A settings window is already open.</source>
        <translation>Tetingkap tetapan sudah dibuka.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: belum ada pemapar yang boleh log masuk: hos ini tiada kata laluan. Sebagai root, buka tetapannya (%1 -config) dan cipta satu di bawah Keselamatan, Pengesahan, atau gunakan Tetapan dalam menu dulang sistemnya; ia berkuat kuasa mulai log masuk seterusnya.</translation>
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
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: pilihan tidak dapat dibaca (%1); pilihan dibiarkan seperti sedia ada dan hos tidak dimulakan. Beri akaun ini hak untuk membacanya, atau alihkannya ke tempat lain.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: pilihan tidak dapat disimpan ke &quot;%1&quot; (%2). Hos ini berjalan daripada memori dengan apa yang baru dibuatnya (sijilnya, dan pada permulaan pertama ID dan kata laluannya) dan menyimpannya sebaik sahaja boleh; sehingga itu, mula semula akan membuat yang baharu.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: pilihan tidak dapat dibaca (%1); pilihan dibiarkan seperti sedia ada dan hos tidak dimulakan. Kembalikan salinan yang baik, atau alihkannya ke tempat lain untuk bermula dengan pilihan baharu.</translation>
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
        <source>Sessions not listed: %1</source>
        <translation>Sesi yang tidak disenaraikan: %1</translation>
    </message>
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
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>Tetapan hos memerlukan pentadbir, dan kebenaran untuk membukanya sebagai pentadbir tidak diberikan. Bukanya dalam terminal dengan: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>Tetapan hos memerlukan pentadbir, dan pkexec, yang meminta kata laluan pentadbir, tidak dipasang atau tidak dapat dimulakan (pakej Debian pkexec). Bukanya dalam terminal dengan: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>Kata laluan baharu tidak dapat disimpan. Kata laluan tidak berubah.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Tetapan Proksi</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Gunakan pelayan proksi</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Jenis proksi:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Pelayan proksi:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Pelayan proksi memerlukan kata laluan</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Kebenaran</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nama pengguna:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kata laluan:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Nyatakan alamat pelayan proksi.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>Nyatakan nama untuk pelayan.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Nama terlalu panjang: paling banyak %1 aksara.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>Nyatakan alamat pelayan.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>Alamat terlalu panjang: paling banyak %1 aksara.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>Alamat tidak boleh mengandungi ruang kosong atau aksara kawalan.</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>Nama:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Alamat:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Set semula</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Gunakan IPv6</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Edit pelayan: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Pelayan baharu</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>Cap jari SHA-256:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Pengurus pelayan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Bar alat</translation>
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
        <source>Attention</source>
        <translation>Perhatian</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Adakah anda pasti mahu mengalih keluar &quot;%1&quot; daripada senarai?</translation>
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
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>Mesej ini terlalu panjang untuk dipaparkan sepenuhnya: hanya bahagian awalnya dipaparkan.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>Akses penuh</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Kawalan jauh</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Lihat sahaja</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Pemindahan fail</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Ubah hala</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>Ciri akses jauh</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>Ciri komunikasi</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Kawalan kuasa</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Naik taraf jauh</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Tetapan jauh</translation>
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
    <name>TfmInternetId</name>
    <message>
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message>
        <source>Internet-ID:</source>
        <translation>Internet-ID:</translation>
    </message>
    <message>
        <source>Get New ID</source>
        <translation>Dapatkan ID Baharu</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Lanjutan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Salin&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Pelayan:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Hidupkan</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Matikan</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Pilih Pelayan Internet-ID</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Lalai</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Pelayan: %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>ID baharu tidak dapat disimpan. ID tidak berubah.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>Perubahan tidak dapat disimpan. Tiada apa-apa yang berubah.</translation>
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
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>Alamat:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Set semula</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nama:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Gunakan IPv6</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Kod PIN</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Edit pelayan: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Pelayan baharu</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>Senarai pelayan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Bar alat</translation>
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
        <source>Default server</source>
        <translation>Pelayan lalai</translation>
    </message>
    <message>
        <source>default</source>
        <translation>lalai</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Perhatian</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Adakah anda pasti mahu mengalih keluar &quot;%1&quot; daripada senarai?</translation>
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
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Konfigurasi</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Sambungan terus</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>Nama komputer:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Alamat IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Sambungan Internet-ID</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>Pelayan ID:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Konfigurasi...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Set semula</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Gunakan IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Pelayan proksi:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>tiada</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Tetapan proksi...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Kata laluan tunggal</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>Cipta kata laluan baharu...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Tukar kata laluan...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Buang</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>Nama pengguna / kata laluan</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>Pengguna dan kawalan akses...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Keselamatan pelayan tersuai</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Pelayan...</translation>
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
        <source>Clipboard</source>
        <translation>Papan keratan</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>Lumpuhkan pemindahan papan keratan</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>Hos ke Pemapar sahaja</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>Kedua-dua arah</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>Benarkan mod sambungan berikut:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Kawalan jauh</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Skrin jauh</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Pemindahan fail</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>Ubah hala sambungan</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>Pelaksanaan jauh</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>Pengurus tugas</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Kawalan kuasa</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>Naik taraf jauh</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>Pratonton tangkapan skrin</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Pengurus peranti</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sembang</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>Perakam skrin</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Mesej teks</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>Pendaftaran jauh</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>Sembang audio dan video</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>Tetapan jauh</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>Pencetakan jauh</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Tanda semua</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Nyahtanda semua</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Log peristiwa</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>Dayakan log teknikal</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>Dayakan log pengguna</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;Tunjukkan folder log&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Bahasa antara muka:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Perkhidmatan</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>Pemasangan:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Keadaan:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Pasang</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Nyahpasang</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Mula</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Henti</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>Mod permulaan</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versi: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Papan pemuka</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>Keadaan perkhidmatan</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Lain-lain</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rangkaian</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Keselamatan</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Pengesahan</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Pengesahan sambungan</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Lalai sistem</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Perubahan bahasa akan berkuat kuasa selepas aplikasi dimulakan semula.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soalan</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>Adakah anda pasti mahu menukar kata laluan?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>Adakah anda pasti mahu mengalih keluar kata laluan?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>Pelayan &quot;%1&quot; memberikan sijil yang belum dikenali oleh hos ini.

Cap jari SHA-256:
%2

Percayai sijil ini untuk pelayan ini?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>Mendapatkan pengguna daripada pelayan…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>Tidak dapat mendapatkan senarai pengguna daripada pelayan. Semak alamat pelayan dan kelayakan anda.</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (lalai)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (lalai)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Dihidupkan</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Dimatikan</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>Awam (lalai)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Dipasang</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Tidak dipasang</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Sedang berjalan</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Dihentikan</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>Gagal memasang perkhidmatan.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>Nyahpasang perkhidmatan?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>Gagal menyahpasang perkhidmatan.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>Gagal memulakan perkhidmatan.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>Gagal menghentikan perkhidmatan.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Tetapan tidak dapat disimpan ke &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>Tetapan tidak dapat dibaca daripada &quot;%1&quot; (%2), jadi tetingkap ini tidak menunjukkan sebarang tetapan dan tidak menyimpan apa-apa.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>Hanya pentadbir boleh menukar tetapan seluruh komputer, jadi tiada apa-apa boleh disimpan di sini. Buka tetingkap ini sebagai root (%1), atau melalui Tetapan dalam menu ikon dulang, yang meminta kata laluan pentadbir.</translation>
    </message>
</context>
</TS>
