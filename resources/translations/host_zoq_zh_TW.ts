<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>The settings dialog is not available in this build.</source>
        <translation>此版本中沒有設定對話框。</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>無法開啟。互斥鎖問題。</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>已在執行。</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>主機或代理程式已在執行。</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>關於 Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>網站：&lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作權</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>授權合約...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>程式庫</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Host 模組的所有元件。&lt;/p&gt;&lt;p&gt;Copyright © 2026 Kelvane 開發者。保留一切權利。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>連入連線警示</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - 遠端存取&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>是否允許對方控制您的電腦?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>是 [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>否 [%1]</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>已準備好連線</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在連線...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>無法連線</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>已關閉</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>授權合約</translation>
    </message>
</context>
<context>
    <name>TNotificationPanel</name>
    <message>
        <source>Kelvane - Agent</source>
        <translation>Kelvane - 代理程式</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Internet-ID:</source>
        <translation>Internet-ID：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>無法連線</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>關於...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>重新啟動主機</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>系統存取...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>顯示視窗...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - 主機</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>遠端桌面</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>文字訊息</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>來自 %1 的訊息</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>接收時間：%1</translation>
    </message>
</context>
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - 設定</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>確認密碼：</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>詢問使用者許可</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>逾時後自動拒絕</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>逾時後自動允許</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>逾時（秒）：</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>僅在使用者已登入時詢問</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;密碼&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>密碼不相符！</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>不允許使用空白密碼！</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>密碼長度至少須為 4 個字元！</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>密碼不夠安全！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>使用者與存取控制</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>使用者與群組：</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>新增...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>存取權限：</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>選取使用者或群組</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>物件：</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1（群組）</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>登入伺服器</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>伺服器：%1</translation>
    </message>
</context>
<context>
    <name>TfmSecUsers</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - 設定</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>使用者：</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>新增...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>編輯...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>權限：</translation>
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
        <translation>錯誤</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>已有相同名稱的使用者。</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>移除使用者</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>確定要移除使用者「%1」嗎？</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>設定密碼</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>再次輸入密碼</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>密碼不相符。</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>不允許使用空白密碼。</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>密碼長度至少須為 4 個字元。</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>密碼不能由相同的符號（例如「1111」）或簡單序列（例如「1234」）組成。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Kelvane 的系統權限</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;為 Kelvane 設定權限&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>在較新的 macOS 版本中，您需要手動為遠端控制 App 授予權限。為確保 Kelvane 正常運作，請依照以下步驟操作:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;啟用螢幕檢視與錄製&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>設定螢幕錄製</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;啟用滑鼠與鍵盤控制&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>設定輔助使用</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>之後可以點按選單列中的 Host 圖像並選擇「系統存取」再次開啟此視窗。</translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;我們重視您的隱私與安全。這些權限是 App 正常運作所必需的，不會用於任何其他目的。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
</TS>
