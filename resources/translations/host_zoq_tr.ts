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
</TS>
