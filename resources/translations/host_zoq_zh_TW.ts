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
    <message>
        <source>A settings window is already open.</source>
        <translation>設定視窗已開啟。</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host：目前還沒有檢視端能登入：此主機沒有密碼。請以 root 身分開啟其設定 (%1 -config)，在「安全性」、「驗證」下建立密碼，或使用系統匣選單中的「設定」；密碼自下一次登入起生效。</translation>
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
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host：無法讀取選項 (%1)；選項保持原樣，主機不會啟動。請授予此帳戶讀取它們的權限，或將其移走。</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host：無法將選項儲存到「%1」(%2)。此主機在記憶體中使用剛剛產生的內容（其憑證，首次啟動時還有其 ID 和密碼）執行，並會在可以時儘快儲存；在此之前重新啟動會產生新的內容。</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host：無法讀取選項 (%1)；選項保持原樣，主機不會啟動。請放回一份完好的副本，或將其移走以使用新選項重新開始。</translation>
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
        <source>Sessions not listed: %1</source>
        <translation>未列出的工作階段：%1</translation>
    </message>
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
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>主機設定需要系統管理員權限，但未獲得以系統管理員身分開啟的許可。請在終端機中使用下列命令開啟：%1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>主機的設定需要管理員，而詢問管理員密碼的 pkexec 未安裝或無法啟動（Debian 套件 pkexec）。請在終端機中以下列命令開啟：%1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>無法儲存新密碼。密碼未變更。</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy 設定</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>使用 Proxy 伺服器</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Proxy 類型：</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxy 伺服器：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Proxy 伺服器需要密碼</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>驗證</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>請指定 Proxy 伺服器位址。</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>請為伺服器指定名稱。</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>名稱太長：最多 %1 個字元。</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>請指定伺服器位址。</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>位址太長：最多 %1 個字元。</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>位址不可包含空格或控制字元。</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>位址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>使用 IPv6</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>編輯伺服器：%1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>新伺服器</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>SHA-256 指紋:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>伺服器管理員</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具列</translation>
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
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>確定要從清單中移除「%1」嗎？</translation>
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
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>此訊息太長，無法完整顯示：僅顯示其開頭部分。</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>完整存取</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>遠端控制</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>僅檢視</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>重新導向</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>遠端存取功能</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>通訊功能</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>電源控制</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>遠端升級</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>遠端設定</translation>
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
        <translation>取得新 ID</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;複製&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>伺服器：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>選擇 Internet-ID 伺服器</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>狀態：%1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>伺服器：%1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>無法儲存新 ID。ID 未變更。</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>無法儲存變更。沒有任何變更。</translation>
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
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>位址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>使用 IPv6</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN 碼</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>編輯伺服器：%1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>新伺服器</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>伺服器清單</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具列</translation>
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
        <source>Default server</source>
        <translation>預設伺服器</translation>
    </message>
    <message>
        <source>default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>確定要從清單中移除「%1」嗎？</translation>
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
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - 設定</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>直接連線</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>電腦名稱:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 位址:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID 連線</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>ID 伺服器:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>使用 IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxy 伺服器：</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Proxy 設定...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>單一密碼</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>建立新密碼...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>變更密碼...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>使用者名稱 / 密碼</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>使用者與存取控制...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>自訂伺服器安全性</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>伺服器...</translation>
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
        <source>Clipboard</source>
        <translation>剪貼簿</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>停用剪貼簿傳輸</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>僅主機至檢視器</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>雙向</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>允許下列連線模式:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>遠端控制</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>遠端螢幕</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>重新導向連線</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>遠端執行</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>工作管理員</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>電源控制</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>遠端升級</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>螢幕擷取預覽</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>裝置管理員</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>螢幕錄製</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>文字訊息</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>遠端登錄</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>音訊與視訊聊天</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>遠端設定</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>遠端列印</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>全部勾選</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>全部取消勾選</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>事件記錄</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>啟用技術記錄</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>啟用使用者記錄</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;顯示記錄資料夾&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>介面語言:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服務</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>安裝:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>狀態:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>解除安裝</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>啟動</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>啟動模式</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>版本: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>儀表板</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>服務狀態</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>驗證</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>語言變更將於應用程式重新啟動後生效。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>確定要變更密碼嗎?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>確定要移除密碼嗎?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>伺服器「%1」出示了本主機尚不認識的憑證。

SHA-256 指紋:
%2

是否信任此伺服器的這個憑證?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>正在從伺服器取得使用者…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>無法從伺服器取得使用者清單。請檢查伺服器位址與您的認證。</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (預設)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (預設)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>已開啟</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>已關閉</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>公用 (預設)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安裝</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未安裝</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>無法安裝服務。</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>要解除安裝服務嗎?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>無法解除安裝服務。</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>無法啟動服務。</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>無法停止服務。</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>無法將設定儲存至「%1」：%2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>無法從「%1」讀取設定（%2），因此此視窗不顯示任何設定，也不儲存任何內容。</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>只有系統管理員才能變更整部電腦的設定，因此這裡無法儲存任何內容。請以 root 身分開啟此視窗 (%1)，或透過系統匣圖示選單中的「設定」開啟，它會要求輸入系統管理員密碼。</translation>
    </message>
</context>
</TS>
