<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>שים לב</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>לא ניתן לפתוח. בעיית mutex.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>כבר פועל.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>המארח או הסוכן כבר פועלים.</translation>
    </message>
    <message>
        <source>A settings window is already open.</source>
        <translation>חלון הגדרות כבר פתוח.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: אף צופה אינו יכול להתחבר עדיין: למארח זה אין סיסמה. כ-root, פתחו את ההגדרות שלו (%1 -config) וצרו סיסמה תחת אבטחה, אימות, או השתמשו בהגדרות שבתפריט הסמל שלו במגש; היא חלה מההתחברות הבאה.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>אודות Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>משוב</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>אתר אינטרנט: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>זכויות יוצרים</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>הסכם רישיון...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>גרסה: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>ספריות</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;כל הרכיבים של מודול המארח.&lt;/p&gt;&lt;p&gt;Copyright © 2026 מפתחי Kelvane. כל הזכויות שמורות.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>התראה על חיבור נכנס</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - גישה מרחוק&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>האם להעניק לשותף שלך גישה לשליטה במחשב שלך?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>כן [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>לא [%1]</translation>
    </message>
</context>
<context>
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: לא ניתן לקרוא את האפשרויות (%1); הן נשארות כפי שהן והמארח אינו מתחיל. תנו לחשבון זה הרשאה לקרוא אותן, או העבירו אותן למקום אחר.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: לא ניתן היה לשמור את האפשרויות אל &quot;%1&quot; (%2). מארח זה פועל מהזיכרון עם מה שיצר כעת (האישור שלו, ובהפעלה ראשונה גם המזהה והסיסמה שלו) ושומר אותם ברגע שיוכל; עד אז הפעלה מחדש יוצרת חדשים.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: לא ניתן לקרוא את האפשרויות (%1); הן נשארות כפי שהן והמארח אינו מתחיל. החזירו עותק תקין שלהן, או העבירו אותן למקום אחר כדי להתחיל עם אפשרויות חדשות.</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>מוכן לחיבור</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>מתחבר...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>החיבור אינו זמין</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>לא מוגדר</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>כבוי</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>הסכם רישיון</translation>
    </message>
</context>
<context>
    <name>TNotificationPanel</name>
    <message>
        <source>Sessions not listed: %1</source>
        <translation>הפעלות שאינן מוצגות: %1</translation>
    </message>
    <message>
        <source>Kelvane - Agent</source>
        <translation>Kelvane - סוכן</translation>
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
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>החיבור אינו זמין</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>אודות...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>הפעלה מחדש של המארח</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>הגדרות...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>גישה למערכת...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>הצגת החלון...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - מארח</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>שולחן עבודה מרוחק</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>הגדרות המארח דורשות מנהל מערכת, וההרשאה לפתוח אותן כמנהל לא ניתנה. פתחו אותן במסוף באמצעות: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>הגדרות המארח דורשות מנהל מערכת, ו־pkexec, שמבקש את סיסמת מנהל המערכת, אינו מותקן או שלא ניתן היה להפעילו (חבילת Debian‏ pkexec). פתחו אותן במסוף עם: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>לא ניתן היה לשמור את הסיסמה החדשה. הסיסמה לא השתנתה.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>הגדרות שרת Proxy</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>השתמש בשרת Proxy</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>סוג Proxy:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>שרת Proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>פורט:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>שרת ה-Proxy דורש סיסמה</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>הרשאה</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>ציין את כתובת שרת ה-Proxy.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>ציין שם לשרת.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>השם ארוך מדי: עד %1 תווים.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>ציין את כתובת השרת.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>הכתובת ארוכה מדי: עד %1 תווים.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>הכתובת לא יכולה להכיל רווחים או תווי בקרה.</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>כתובת:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>פורט:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>השתמש ב-IPv6</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>עריכת שרת: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>שרת חדש</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>טביעת אצבע SHA-256:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>מנהל שרתים</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>סרגל כלים</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>הוסף...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>ערוך...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסר</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>שים לב</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>האם אתה בטוח שברצונך להסיר את &quot;%1&quot; מהרשימה?</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>הודעת טקסט</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>הודעה מאת %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>התקבלה: %1</translation>
    </message>
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>ההודעה ארוכה מכדי להציג אותה במלואה: מוצגת רק תחילתה.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>גישה מלאה</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>שליטה מרחוק</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>צפייה בלבד</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>הפניה</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>תכונות גישה מרחוק</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>תכונות תקשורת</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>בקרת חשמל</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>שדרוג מרחוק</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>הגדרות מרחוק</translation>
    </message>
</context>
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - הגדרות</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>אימות סיסמה:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>בקש את אישור המשתמש</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>דחה אוטומטית בתום הזמן</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>אשר אוטומטית בתום הזמן</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>זמן המתנה (שניות):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>שאל רק אם משתמש מחובר</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;סיסמה&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>הסיסמאות אינן תואמות!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>סיסמה ריקה אינה מותרת!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>הסיסמה חייבת להכיל לפחות 4 תווים!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>הסיסמה אינה מאובטחת מספיק!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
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
        <translation>קבל מזהה חדש</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>מתקדם</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;העתק&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>שרת:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>מצב:</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>הפעל</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>כבה</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>בחר שרת Internet-ID</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>מצב: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>שרת: %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>לא ניתן היה לשמור את המזהה החדש. המזהה לא השתנה.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>לא ניתן היה לשמור את השינוי. דבר לא השתנה.</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>הרשאות מערכת עבור Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;הגדרת הרשאות עבור Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>בגרסאות האחרונות של macOS יש להעניק ידנית הרשאות ליישומי שליטה מרחוק. כדי ש-Kelvane יפעל כראוי, יש לבצע את השלבים הבאים:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;הפעלת צפייה במסך והקלטתו&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>הגדרת הקלטת מסך</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;הפעלת שליטה בעכבר ובמקלדת&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>הגדרת נגישות</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>אפשר לפתוח חלון זה מאוחר יותר בלחיצה על סמל Host בשורת התפריטים ובחירה בגישת מערכת. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;הפרטיות והאבטחה שלך חשובות לנו. הרשאות אלה נחוצות לפעולת היישום ולא ישמשו לשום מטרה אחרת.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>משתמשים ובקרת גישה</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>משתמשים וקבוצות:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>הוסף...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסר</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>הרשאות גישה:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>בחר משתמשים או קבוצות</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>אובייקטים:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (קבוצה)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>התחבר לשרת</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>שרת: %1</translation>
    </message>
</context>
<context>
    <name>TfmSecUsers</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - הגדרות</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>משתמשים:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>הוסף...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>ערוך...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסר</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>הרשאות:</translation>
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
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>משתמש בשם זה כבר קיים.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>הסר משתמש</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>האם אתה בטוח שברצונך להסיר את המשתמש &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>כתובת:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>פורט:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>השתמש ב-IPv6</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>קוד PIN</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>עריכת שרת: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>שרת חדש</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>רשימת שרתים</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>סרגל כלים</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>הוסף...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>ערוך...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסר</translation>
    </message>
    <message>
        <source>Default server</source>
        <translation>שרת ברירת מחדל</translation>
    </message>
    <message>
        <source>default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>שים לב</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>האם אתה בטוח שברצונך להסיר את &quot;%1&quot; מהרשימה?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>הגדר סיסמה</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>הקלד את הסיסמה</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>הקלד שוב את הסיסמה</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>הסיסמאות אינן תואמות.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>סיסמה ריקה אינה מותרת.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>הסיסמה חייבת להכיל לפחות 4 תווים.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>הסיסמה אינה יכולה להיות מורכבת מאותו תו (למשל &quot;1111&quot;) או מרצף פשוט (למשל &quot;1234&quot;).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
</context>
<context>
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - הגדרות</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>חיבור ישיר</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>שם המחשב:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>כתובת IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>פורט:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>חיבור Internet-ID</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>מצב:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>מזהה:</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>שרת מזהים:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>הגדרה...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>פורט</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>השתמש ב-IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>שרת Proxy:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>הגדרות פרוקסי...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>סיסמה יחידה</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>יצירת סיסמה חדשה...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>שינוי סיסמה...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסר</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>שם משתמש / סיסמה</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>משתמשים ובקרת גישה...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>אבטחת שרת מותאם</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>שרתים...</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>בקש את אישור המשתמש</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>דחה אוטומטית בתום הזמן</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>אשר אוטומטית בתום הזמן</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>זמן המתנה (שניות):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>שאל רק אם משתמש מחובר</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>לוח</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>השבתת העברת לוח</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>מהמארח לצופה בלבד</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>בשני הכיוונים</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>אפשר את מצבי החיבור הבאים:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>שליטה מרחוק</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>מסך מרוחק</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>הפניית חיבורים</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>הפעלה מרחוק</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>מנהל המשימות</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>בקרת חשמל</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>שדרוג מרחוק</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>תצוגה מקדימה של לכידת מסך</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>מנהל ההתקנים</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>צ&apos;אט</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>מקליט מסך</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>הודעת טקסט</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>רישום מרוחק</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>צ&apos;אט קולי ווידאו</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>הגדרות מרחוק</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>הדפסה מרחוק</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>סמן הכול</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>בטל סימון הכול</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>יומן אירועים</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>הפעלת יומן טכני</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>הפעלת יומן משתמש</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;הצגת תיקיית היומנים&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>שפת הממשק:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>שירות</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>התקנה:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>מצב:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>התקנה</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>הסרת התקנה</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>עצירה</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>מצב הפעלה</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>ידני</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>גרסה: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>לוח מחוונים</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>מצב השירות</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>יומנים</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>אחר</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>רשת</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>אבטחה</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>אימות</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>מצבים</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>ברירת המחדל של המערכת</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>שינוי השפה ייכנס לתוקף לאחר הפעלה מחדש של היישום.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>שאלה</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>האם אתה בטוח שברצונך לשנות את הסיסמה?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>האם אתה בטוח שברצונך להסיר את הסיסמה?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>השרת &quot;%1&quot; הציג אישור שמארח זה עדיין אינו מכיר.

טביעת אצבע SHA-256:
%2

לסמוך על אישור זה עבור שרת זה?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>מקבל משתמשים מהשרת…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>לא ניתן לקבל את רשימת המשתמשים מהשרת. בדוק את כתובת השרת ואת פרטי ההתחברות.</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (ברירת מחדל)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (ברירת מחדל)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>מופעל</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>כבוי</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>ציבורי (ברירת מחדל)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>מותקן</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>לא מותקן</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>פועל</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>עצור</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>התקנת השירות נכשלה.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>להסיר את התקנת השירות?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>הסרת התקנת השירות נכשלה.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>הפעלת השירות נכשלה.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>עצירת השירות נכשלה.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>לא ניתן היה לשמור את ההגדרות ב-&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>לא ניתן היה לקרוא את ההגדרות מתוך &quot;%1&quot; (%2), ולכן חלון זה אינו מציג אף אחת מהן ואינו שומר דבר.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>רק מנהל מערכת יכול לשנות את ההגדרות של המחשב כולו, ולכן לא ניתן לשמור כאן דבר. פתחו חלון זה כ-root (%1), או דרך הגדרות בתפריט של סמל המגש, שמבקש סיסמה של מנהל מערכת.</translation>
    </message>
</context>
</TS>
