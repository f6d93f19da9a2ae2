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
        <source>The settings dialog is not available in this build.</source>
        <translation>Ayarlar penceresi bu sürümde kullanılamıyor.</translation>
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
        <translation>macOS'un yeni sürümlerinde uzaktan denetim uygulamalarına izinleri elle vermeniz gerekir. Kelvane'in doğru çalışması için lütfen aşağıdaki adımları izleyin:</translation>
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
        <translation>Bu pencereyi daha sonra menü çubuğundaki Host simgesine tıklayıp Sistem erişimi'ni seçerek açabilirsiniz. </translation>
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
</TS>
