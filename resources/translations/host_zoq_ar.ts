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
        <source>A settings window is already open.</source>
        <translation>نافذة الإعدادات مفتوحة بالفعل.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: لا يمكن لأي عارض تسجيل الدخول بعد: ليس لهذا المضيف كلمة مرور. بصفتك root، افتح إعداداته (%1 -config) وأنشئ واحدة ضمن الأمان، المصادقة، أو استخدم الإعدادات في قائمة أيقونة الدرج؛ وتسري بدءًا من تسجيل الدخول التالي.</translation>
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
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: تعذّرت قراءة الخيارات (%1)؛ تُترك كما هي ولا يبدأ المضيف. امنح هذا الحساب حق قراءتها أو انقلها إلى مكان آخر.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: تعذّر حفظ الخيارات في &quot;%1&quot; (%2). يعمل هذا المضيف من الذاكرة بما أنشأه الآن (شهادته، وفي التشغيل الأول معرّفه وكلمة مروره) ويحفظها حالما يستطيع؛ وحتى ذلك الحين تنشئ إعادة التشغيل قيمًا جديدة.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: تعذّرت قراءة الخيارات (%1)؛ تُترك كما هي ولا يبدأ المضيف. أعِد نسخة سليمة منها، أو انقلها إلى مكان آخر لتبدأ بخيارات جديدة.</translation>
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
        <source>Sessions not listed: %1</source>
        <translation>جلسات غير مدرجة: %1</translation>
    </message>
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
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>تتطلب إعدادات المضيف مسؤولاً، ولم يُمنح الإذن بفتحها بصفة مسؤول. افتحها في الطرفية باستخدام: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>تحتاج إعدادات المضيف إلى مسؤول، والبرنامج pkexec الذي يطلب كلمة مرور المسؤول غير مثبت أو تعذّر تشغيله (حزمة دبيان pkexec). افتحها في الطرفية باستخدام: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>تعذّر حفظ كلمة المرور الجديدة. لم تتغيّر كلمة المرور.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>إعدادات الوكيل</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>استخدام خادم وكيل</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>نوع الوكيل:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>خادم الوكيل:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>يتطلب خادم الوكيل كلمة مرور</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>التفويض</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>حدّد عنوان خادم الوكيل.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>حدّد اسمًا للخادم.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>الاسم طويل جدًا: %1 حرفًا على الأكثر.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>حدّد عنوان الخادم.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>العنوان طويل جدًا: %1 حرفًا على الأكثر.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>يجب ألا يحتوي العنوان على مسافات أو أحرف تحكم.</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>استخدام IPv6</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>تحرير الخادم: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>خادم جديد</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>بصمة SHA-256:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>إدارة الخوادم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>شريط الأدوات</translation>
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
        <source>Attention</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>هل تريد بالتأكيد إزالة &quot;%1&quot; من القائمة؟</translation>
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
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>هذه الرسالة أطول من أن تُعرض كاملة: لا يظهر إلا أولها.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>وصول كامل</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>التحكم عن بعد</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>عرض فقط</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>إعادة توجيه</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>ميزات الوصول عن بُعد</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>ميزات التواصل</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>التحكم في الطاقة</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>الترقية عن بعد</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>الإعدادات عن بُعد</translation>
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
        <translation>الحصول على معرّف جديد</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>خيارات متقدمة</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;نسخ&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>الخادم:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>اختيار خادم Internet-ID</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>الحالة: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>الخادم: %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>تعذّر حفظ المعرّف الجديد. لم يتغيّر المعرّف.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>تعذّر حفظ التغيير. لم يتغيّر شيء.</translation>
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
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>استخدام IPv6</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>رمز PIN</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>تحرير الخادم: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>خادم جديد</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>قائمة الخوادم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>شريط الأدوات</translation>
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
        <source>Default server</source>
        <translation>الخادم الافتراضي</translation>
    </message>
    <message>
        <source>default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>هل تريد بالتأكيد إزالة &quot;%1&quot; من القائمة؟</translation>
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
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - الإعدادات</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>اتصال مباشر</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>اسم الكمبيوتر:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>عنوان IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>اتصال Internet-ID</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>المعرّف:</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>خادم المعرّف:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>رمز PIN:</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>تكوين...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>استخدام IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>خادم الوكيل:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا يوجد</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>إعدادات الوكيل...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>كلمة مرور واحدة</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>إنشاء كلمة مرور جديدة...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>تغيير كلمة المرور...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>اسم المستخدم / كلمة المرور</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>المستخدمون والتحكم في الوصول...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>أمان الخادم المخصص</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>الخوادم...</translation>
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
        <source>Clipboard</source>
        <translation>الحافظة</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>تعطيل نقل الحافظة</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>من المضيف إلى العارض فقط</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>في كلا الاتجاهين</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>السماح بأوضاع الاتصال التالية:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>التحكم عن بعد</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>الشاشة البعيدة</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>إعادة توجيه الاتصالات</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>التنفيذ عن بعد</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>مدير المهام</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>التحكم في الطاقة</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>الترقية عن بعد</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>معاينة لقطة الشاشة</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>إدارة الأجهزة</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>مسجّل الشاشة</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>رسالة نصية</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>السجل عن بعد</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>دردشة صوتية ومرئية</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>الإعدادات عن بعد</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>الطباعة عن بعد</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>سجل الأحداث</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>تمكين السجل التقني</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>تمكين سجل المستخدم</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;عرض مجلد السجلات&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>لغة الواجهة:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>الخدمة</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>التثبيت:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>وضع بدء التشغيل</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>الإصدار: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>لوحة المعلومات</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>حالة الخدمة</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>السجلات</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>المصادقة</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>التأكيد</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>الأوضاع</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>افتراضي النظام</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>سيسري تغيير اللغة بعد إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>هل تريد بالتأكيد تغيير كلمة المرور؟</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>هل تريد بالتأكيد إزالة كلمة المرور؟</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>قدّم الخادم &quot;%1&quot; شهادة لا يعرفها هذا المضيف بعد.

بصمة SHA-256:
%2

هل تثق بهذه الشهادة لهذا الخادم؟</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>جارٍ جلب المستخدمين من الخادم…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>تعذر الحصول على قائمة المستخدمين من الخادم. تحقق من عنوان الخادم وبيانات الاعتماد.</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (افتراضي)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (افتراضي)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>مُفعّل</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>عام (افتراضي)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>مثبّت</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>غير مثبّت</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>فشل تثبيت الخدمة.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>هل تريد إلغاء تثبيت الخدمة؟</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>فشل إلغاء تثبيت الخدمة.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>فشل بدء الخدمة.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>فشل إيقاف الخدمة.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>تعذّر حفظ الإعدادات في &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>تعذّرت قراءة الإعدادات من &quot;%1&quot; (%2)، لذا لا تعرض هذه النافذة أيًّا منها ولا تحفظ شيئًا.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>لا يمكن تغيير إعدادات الجهاز بأكمله إلا لمسؤول، لذا لا يمكن حفظ أي شيء هنا. افتح هذه النافذة بصلاحيات root (%1)، أو من «الإعدادات» في قائمة أيقونة شريط النظام، التي تطلب كلمة مرور المسؤول.</translation>
    </message>
</context>
</TS>
