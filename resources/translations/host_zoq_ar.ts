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
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>تنبيه اتصال وارد</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - الوصول عن بُعد&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>هل تريد منح شريكك صلاحية التحكم في حاسوبك؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>نعم [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>لا [%1]</translation>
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
    <name>TNotificationPanel</name>
    <message>
        <source>Kelvane - Agent</source>
        <translation>Kelvane - الوكيل</translation>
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
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>الاتصال غير متاح</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>حول...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>إعادة تشغيل المضيف</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>الإعدادات...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>الوصول إلى النظام...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>إظهار النافذة...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - المضيف</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>سطح المكتب البعيد</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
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
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - الإعدادات</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>تأكيد كلمة المرور:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>طلب إذن المستخدم</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>رفض تلقائي بعد انتهاء المهلة</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>سماح تلقائي بعد انتهاء المهلة</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>المهلة (ثانية):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>الطلب فقط إذا كان المستخدم قد سجل الدخول</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;كلمة المرور&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>كلمتا المرور غير متطابقتين!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>لا يُسمح بكلمة مرور فارغة!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>يجب ألا تقل كلمة المرور عن 4 أحرف!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>كلمة المرور ليست آمنة بما يكفي!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>المستخدمون والتحكم في الوصول</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>المستخدمون والمجموعات:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>إضافة...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>حقوق الوصول:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>تحديد مستخدمين أو مجموعات</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>الكائنات:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (مجموعة)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>تسجيل الدخول إلى الخادم</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>الخادم: %1</translation>
    </message>
</context>
<context>
    <name>TfmSecUsers</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - الإعدادات</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>المستخدمون:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>إضافة...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>تحرير...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>الحقوق:</translation>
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
        <translation>خطأ</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>يوجد مستخدم بهذا الاسم بالفعل.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>إزالة المستخدم</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>هل تريد بالتأكيد إزالة المستخدم &apos;%1&apos;؟</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>تعيين كلمة المرور</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>اكتب كلمة المرور</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>أعد كتابة كلمة المرور</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>كلمتا المرور غير متطابقتين.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>لا يُسمح بكلمة مرور فارغة.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>يجب ألا تقل كلمة المرور عن 4 أحرف.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>لا يمكن أن تتكون كلمة المرور من الرمز نفسه (مثل &quot;1111&quot;) أو من تسلسل بسيط (مثل &quot;1234&quot;).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>أذونات النظام لـ Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;إعداد الأذونات لـ Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>في الإصدارات الحديثة من macOS يجب منح الأذونات لتطبيقات التحكم عن بُعد يدويًا. لكي يعمل Kelvane بشكل صحيح، يرجى اتباع الخطوات أدناه:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;تفعيل عرض الشاشة وتسجيلها&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>إعداد تسجيل الشاشة</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;تفعيل التحكم بالفأرة ولوحة المفاتيح&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>إعداد تسهيلات الاستخدام</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>يمكنك فتح هذه النافذة لاحقًا بالنقر على أيقونة Host في شريط القوائم واختيار الوصول إلى النظام. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;خصوصيتك وأمانك مهمان لنا. هذه الأذونات ضرورية لعمل التطبيق ولن تُستخدم لأي غرض آخر.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
</TS>
