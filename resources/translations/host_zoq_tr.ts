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
    <message>
        <source>The notification panel is not available in this build.</source>
        <translation>Bildirim paneli bu sürümde kullanılamıyor.</translation>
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
