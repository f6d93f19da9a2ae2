<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>The settings dialog is not available in this build.</source>
        <translation>نافذة الإعدادات غير متوفرة في هذا الإصدار.</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>تعذّر الفتح. مشكلة في كائن المزامنة.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>يعمل بالفعل.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>المضيف أو الوكيل يعمل بالفعل.</translation>
    </message>
    <message>
        <source>The notification panel is not available in this build.</source>
        <translation>لوحة الإشعارات غير متوفرة في هذا الإصدار.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>حول Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>الموقع الإلكتروني: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>حقوق النشر</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>اتفاقية الترخيص...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>الإصدار: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>المكتبات</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;جميع مكونات وحدة المضيف.&lt;/p&gt;&lt;p&gt;Copyright © 2026 مطوّرو Kelvane. جميع الحقوق محفوظة.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>جاهز للاتصال</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>الاتصال غير متاح</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>غير مُعدّ</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>متوقف</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>اتفاقية الترخيص</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>رسالة نصية</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>رسالة من %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>تم الاستلام: %1</translation>
    </message>
</context>
</TS>
