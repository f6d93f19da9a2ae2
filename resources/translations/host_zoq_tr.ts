<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Açılamıyor. Mutex sorunu.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Zaten çalışıyor.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>Ana bilgisayar veya aracı zaten çalışıyor.</translation>
    </message>
    <message>
        <source>A settings window is already open.</source>
        <translation>Bir ayarlar penceresi zaten açık.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: henüz hiçbir görüntüleyici oturum açamaz: bu ana bilgisayarın parolası yok. root olarak ayarlarını açın (%1 -config) ve Güvenlik, Kimlik doğrulama altında bir parola oluşturun ya da sistem tepsisi menüsündeki Ayarlar'ı kullanın; bir sonraki oturum açmadan itibaren geçerlidir.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>Kelvane: Host hakkında</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Web sitesi: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Telif hakkı</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Lisans sözleşmesi...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Sürüm: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Kütüphaneler</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Host modülünün tüm bileşenleri.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Kelvane geliştiricileri. Tüm hakları saklıdır.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Gelen bağlantı uyarısı</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Uzaktan Erişim&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Ortağınıza bilgisayarınızı denetleme erişimi vermek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>Evet [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>Hayır [%1]</translation>
    </message>
</context>
<context>
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: seçenekler okunamıyor (%1); olduğu gibi bırakılıyor ve ana bilgisayar başlamıyor. Bu hesaba onları okuma hakkı verin ya da başka bir yere taşıyın.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: seçenekler &quot;%1&quot; dosyasına kaydedilemedi (%2). Bu ana bilgisayar şimdi oluşturduklarıyla (sertifikası ve ilk başlatmada kimliği ile parolası) bellekten çalışır ve bunları ilk fırsatta kaydeder; o zamana kadar yeniden başlatma yenilerini oluşturur.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: seçenekler okunamıyor (%1); olduğu gibi bırakılıyor ve ana bilgisayar başlamıyor. Sağlam bir kopyasını geri koyun ya da yeni seçeneklerle başlamak için başka bir yere taşıyın.</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Bağlantıya hazır</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Bağlantı kullanılamıyor</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Yapılandırılmadı</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Kapalı</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Lisans sözleşmesi</translation>
    </message>
</context>
<context>
    <name>TNotificationPanel</name>
    <message>
        <source>Sessions not listed: %1</source>
        <translation>Listelenmeyen oturumlar: %1</translation>
    </message>
    <message>
        <source>Kelvane - Agent</source>
        <translation>Kelvane - Aracı</translation>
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
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Bağlantı kullanılamıyor</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Hakkında...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>Ana bilgisayarı yeniden başlat</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ayarlar...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>Sistem erişimi...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>Pencereyi göster...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - Ana bilgisayar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Uzak masaüstü</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Dosya aktarımı</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>Ana bilgisayarın ayarları bir yönetici gerektirir ve bunları yönetici olarak açma izni verilmedi. Bir uçbirimde şu komutla açın: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>Ana bilgisayarın ayarları bir yönetici gerektiriyor ve yönetici parolasını soran pkexec kurulu değil ya da başlatılamadı (Debian paketi pkexec). Ayarları bir uçbirimde şu komutla açın: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>Yeni parola kaydedilemedi. Parola değişmedi.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy Ayarları</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Proxy sunucusu kullan</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Proxy türü:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxy sunucusu:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Proxy sunucusu parola gerektiriyor</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Yetkilendirme</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Proxy sunucusunun adresini belirtin.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>Sunucu için bir ad belirtin.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Ad çok uzun: en fazla %1 karakter.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>Sunucunun adresini belirtin.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>Adres çok uzun: en fazla %1 karakter.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>Adres boşluk veya denetim karakteri içeremez.</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 kullan</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Sunucuyu düzenle: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Yeni sunucu</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>SHA-256 parmak izi:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Sunucu yöneticisi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ekle...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Düzenle...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>&quot;%1&quot; öğesini listeden kaldırmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Metin mesajı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>%1 kişisinden mesaj</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Alındı: %1</translation>
    </message>
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>Bu ileti tamamı gösterilemeyecek kadar uzun: yalnızca başlangıcı gösteriliyor.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>Tam erişim</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Uzaktan kontrol</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Yalnızca görüntüleme</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya aktarımı</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Yönlendirme</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>Uzaktan erişim özellikleri</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>İletişim özellikleri</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Güç denetimi</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Uzaktan yükseltme</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Uzak ayarlar</translation>
    </message>
</context>
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Yapılandırma</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Parolayı onayla:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Kullanıcıdan izin iste</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Zaman aşımından sonra otomatik reddet</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Zaman aşımından sonra otomatik izin ver</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Zaman aşımı (sn):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Yalnızca kullanıcı oturum açmışsa sor</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;Parola&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Parolalar eşleşmiyor!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>Boş parolaya izin verilmez!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>Parola en az 4 karakter uzunluğunda olmalıdır!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>Parola yeterince güvenli değil!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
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
        <translation>Yeni kimlik al</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Kopyala&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Sunucu:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Internet-ID sunucusu seç</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Durum: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Sunucu: %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>Yeni kimlik kaydedilemedi. Kimlik değişmedi.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>Değişiklik kaydedilemedi. Hiçbir şey değişmedi.</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Kelvane için sistem izinleri</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Kelvane için izinleri ayarlayın&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>macOS&apos;un yeni sürümlerinde uzaktan denetim uygulamalarına izinleri elle vermeniz gerekir. Kelvane&apos;in doğru çalışması için lütfen aşağıdaki adımları izleyin:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ekran görüntüleme ve kaydetmeyi etkinleştir&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Ekran Kaydını ayarla</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fare ve klavye denetimini etkinleştir&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Erişilebilirliği ayarla</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>Bu pencereyi daha sonra menü çubuğundaki Host simgesine tıklayıp Sistem erişimi&apos;ni seçerek açabilirsiniz. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Gizliliğiniz ve güvenliğiniz bizim için önemlidir. Bu izinler uygulamanın çalışması için gereklidir ve başka hiçbir amaçla kullanılmaz.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>Kullanıcılar ve erişim denetimi</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>Kullanıcılar ve gruplar:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ekle...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>Erişim hakları:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>Kullanıcı veya grup seç</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>Nesneler:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (grup)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>Sunucuda oturum aç</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Sunucu: %1</translation>
    </message>
</context>
<context>
    <name>TfmSecUsers</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Yapılandırma</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Kullanıcılar:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ekle...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Düzenle...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>Haklar:</translation>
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
        <translation>Hata</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>Bu adda bir kullanıcı zaten var.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Kullanıcıyı kaldır</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; kullanıcısını kaldırmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 kullan</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN kodu</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Sunucuyu düzenle: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Yeni sunucu</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>Sunucu listesi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ekle...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Düzenle...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Default server</source>
        <translation>Varsayılan sunucu</translation>
    </message>
    <message>
        <source>default</source>
        <translation>varsayılan</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Dikkat</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>&quot;%1&quot; öğesini listeden kaldırmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>Parola belirle</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Parolayı yazın</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>Parolayı yeniden yazın</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Parolalar eşleşmiyor.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>Boş parolaya izin verilmez.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>Parola en az 4 karakter uzunluğunda olmalıdır.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>Parola aynı simgeden (ör. &quot;1111&quot;) veya basit bir diziden (ör. &quot;1234&quot;) oluşamaz.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Yapılandırma</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Doğrudan bağlantı</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>Bilgisayar adı:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP adresi:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID bağlantısı</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>ID sunucusu:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Yapılandır...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 kullan</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxy sunucusu:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Vekil sunucu ayarları...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Tek parola</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>Yeni parola oluştur...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Parolayı değiştir...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>Kullanıcı adı / parola</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>Kullanıcılar ve erişim denetimi...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Özel sunucu güvenliği</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Sunucular...</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Kullanıcıdan izin iste</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Zaman aşımından sonra otomatik reddet</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Zaman aşımından sonra otomatik izin ver</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Zaman aşımı (sn):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Yalnızca kullanıcı oturum açmışsa sor</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Pano</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>Pano aktarımını devre dışı bırak</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>Yalnızca ana bilgisayardan görüntüleyiciye</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>Her iki yönde</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>Aşağıdaki bağlantı modlarına izin ver:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Uzaktan kontrol</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Uzak ekran</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Dosya aktarımı</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>Bağlantıları yönlendir</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>Uzaktan çalıştırma</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>Görev yöneticisi</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Güç denetimi</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>Uzaktan yükseltme</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>Ekran görüntüsü önizlemesi</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Aygıt yöneticisi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>Ekran kaydedici</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Metin mesajı</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>Uzak kayıt defteri</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>Sesli ve görüntülü sohbet</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>Uzaktan ayarlar</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>Uzaktan yazdırma</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Tümünü işaretle</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Tümünün işaretini kaldır</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Olay günlüğü</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>Teknik günlüğü etkinleştir</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>Kullanıcı günlüğünü etkinleştir</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;Günlük klasörünü göster&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Arayüz dili:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Hizmet</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>Kurulum:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Kur</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>Başlangıç modu</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Elle</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Sürüm: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Pano</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>Hizmet durumu</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Günlükler</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Kimlik doğrulama</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modlar</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Dil değişikliği uygulama yeniden başlatıldıktan sonra geçerli olacak.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>Parolayı değiştirmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>Parolayı kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>&quot;%1&quot; sunucusu bu ana bilgisayarın henüz tanımadığı bir sertifika sundu.

SHA-256 parmak izi:
%2

Bu sunucu için bu sertifikaya güvenilsin mi?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>Kullanıcılar sunucudan alınıyor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>Kullanıcı listesi sunucudan alınamadı. Sunucu adresini ve kimlik bilgilerinizi denetleyin.</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (varsayılan)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (varsayılan)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>Genel (varsayılan)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Yüklü</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Yüklü değil</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>Hizmet yüklenemedi.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>Hizmet kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>Hizmet kaldırılamadı.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>Hizmet başlatılamadı.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>Hizmet durdurulamadı.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Ayarlar &quot;%1&quot; dosyasına kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>Ayarlar &quot;%1&quot; dosyasından okunamadı (%2); bu nedenle bu pencere hiçbirini göstermez ve hiçbir şey kaydetmez.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>Bilgisayarın tamamına ait ayarları yalnızca bir yönetici değiştirebilir, bu yüzden burada hiçbir şey kaydedilemez. Bu pencereyi root olarak (%1) ya da tepsi simgesinin menüsündeki Ayarlar ile açın; bir yönetici parolası sorulur.</translation>
    </message>
</context>
</TS>
