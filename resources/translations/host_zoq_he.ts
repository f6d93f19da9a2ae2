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
        <source>The settings dialog is not available in this build.</source>
        <translation>חלון ההגדרות אינו זמין בגרסה זו.</translation>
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
</TS>
