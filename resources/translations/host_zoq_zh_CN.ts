<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>无法打开。互斥锁问题。</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>已在运行。</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>主机或代理已在运行。</translation>
    </message>
    <message>
        <source>A settings window is already open.</source>
        <translation>设置窗口已打开。</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host：目前还没有查看端能登录：此主机没有密码。请以 root 身份打开其设置 (%1 -config)，在“安全”、“身份验证”下创建密码，或使用托盘菜单中的“设置”；密码从下一次登录起生效。</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>关于 Kelvane: Host</translation>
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
        <translation>反馈</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>网站：&lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版权</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>许可协议...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>库</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Host 模块的所有组件。&lt;/p&gt;&lt;p&gt;Copyright © 2026 Kelvane 开发者。保留所有权利。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>传入连接提醒</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - 远程访问&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>是否允许对方控制您的计算机?</translation>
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
        <translation>kelvane-host：无法读取选项 (%1)；选项保持原样，主机不会启动。请授予此帐户读取它们的权限，或将其移走。</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host：无法将选项保存到“%1” (%2)。此主机在内存中使用刚刚生成的内容（其证书，首次启动时还有其 ID 和密码）运行，并会在可以时尽快保存；在此之前重新启动会生成新的内容。</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host：无法读取选项 (%1)；选项保持原样，主机不会启动。请放回一份完好的副本，或将其移走以使用新选项重新开始。</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>已准备好连接</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>连接不可用</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>已关闭</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>许可协议</translation>
    </message>
</context>
<context>
    <name>TNotificationPanel</name>
    <message>
        <source>Sessions not listed: %1</source>
        <translation>未列出的会话：%1</translation>
    </message>
    <message>
        <source>Kelvane - Agent</source>
        <translation>Kelvane - 代理</translation>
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
        <translation>密码：</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>连接不可用</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>重新启动主机</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>系统访问...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>显示窗口...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - 主机</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>远程桌面</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>主机设置需要管理员权限，但未获得以管理员身份打开的许可。请在终端中使用以下命令打开：%1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>主机的设置需要管理员，而询问管理员密码的 pkexec 未安装或无法启动（Debian 软件包 pkexec）。请在终端中用以下命令打开：%1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>无法保存新密码。密码未更改。</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>代理设置</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>使用代理服务器</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>代理类型：</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>代理服务器：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>代理服务器需要密码</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>身份验证</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>请指定代理服务器地址。</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>请为服务器指定名称。</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>名称太长：最多 %1 个字符。</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>请指定服务器地址。</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>地址太长：最多 %1 个字符。</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>地址不能包含空格或控制字符。</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>使用 IPv6</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>编辑服务器：%1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>新服务器</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>SHA-256 指纹:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>服务器管理器</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>编辑...</translation>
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
        <translation>确定要从列表中删除“%1”吗？</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>文本消息</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>来自 %1 的消息</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>接收时间：%1</translation>
    </message>
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>此消息太长，无法完整显示：仅显示其开头部分。</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>完全访问</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>远程控制</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>仅查看</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>重定向</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>远程访问功能</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>通信功能</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>电源控制</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>远程升级</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>远程设置</translation>
    </message>
</context>
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - 配置</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>询问用户许可</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>超时后自动拒绝</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>超时后自动允许</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>超时（秒）：</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>仅在用户已登录时询问</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;密码&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>密码不匹配！</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>不允许使用空密码！</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>密码长度至少为 4 个字符！</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>密码不够安全！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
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
        <translation>获取新 ID</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;复制&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>服务器：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>选择 Internet-ID 服务器</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>状态：%1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>服务器：%1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>无法保存新 ID。ID 未更改。</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>无法保存更改。没有任何更改。</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Kelvane 的系统权限</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;为 Kelvane 设置权限&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>在较新的 macOS 版本中，您需要手动为远程控制应用授予权限。为确保 Kelvane 正常工作，请按以下步骤操作:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;启用屏幕查看和录制&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>设置屏幕录制</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;启用鼠标和键盘控制&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>设置辅助功能</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>以后可以点击菜单栏中的 Host 图标并选择“系统访问”再次打开此窗口。</translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;我们重视您的隐私和安全。这些权限是应用正常运行所必需的，不会用于任何其他目的。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>用户和访问控制</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>用户和组：</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>访问权限：</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>选择用户或组</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>对象：</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1（组）</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>登录到服务器</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>服务器：%1</translation>
    </message>
</context>
<context>
    <name>TfmSecUsers</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - 配置</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>编辑...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>权限：</translation>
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
        <translation>错误</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>已存在同名用户。</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>移除用户</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>确定要移除用户“%1”吗？</translation>
    </message>
</context>
<context>
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>使用 IPv6</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN 码</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>编辑服务器：%1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>新服务器</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>服务器列表</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>编辑...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Default server</source>
        <translation>默认服务器</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>确定要从列表中删除“%1”吗？</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>设置密码</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>再次输入密码</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>密码不匹配。</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>不允许使用空密码。</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>密码长度至少为 4 个字符。</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>密码不能由相同的符号（例如“1111”）或简单序列（例如“1234”）组成。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - 配置</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>直接连接</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>计算机名称:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 地址:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID 连接</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>ID 服务器:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>配置...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>使用 IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>代理服务器：</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>代理设置...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>单一密码</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>创建新密码...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>更改密码...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>用户名 / 密码</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>用户和访问控制...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>自定义服务器安全</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>服务器...</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>询问用户许可</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>超时后自动拒绝</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>超时后自动允许</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>超时（秒）：</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>仅在用户已登录时询问</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>禁用剪贴板传输</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>仅主机到查看器</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>双向</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>允许以下连接模式:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>远程控制</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>远程屏幕</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>重定向连接</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>远程执行</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>任务管理器</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>电源控制</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>远程升级</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>屏幕截图预览</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>设备管理器</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>屏幕录制</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>文本消息</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>远程注册表</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>音视频聊天</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>远程设置</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>远程打印</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>启用技术日志</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>启用用户日志</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;显示日志文件夹&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>界面语言:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>安装:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>状态:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>启动模式</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>版本: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>仪表板</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>服务状态</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>身份验证</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>语言更改将在应用程序重新启动后生效。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>确定要更改密码吗?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>确定要删除密码吗?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>服务器“%1”出示了本主机尚不认识的证书。

SHA-256 指纹:
%2

是否信任此服务器的该证书?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>正在从服务器获取用户…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>无法从服务器获取用户列表。请检查服务器地址和您的凭据。</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (默认)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (默认)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>已开启</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>公共 (默认)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>安装服务失败。</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>要卸载服务吗?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>卸载服务失败。</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>启动服务失败。</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>停止服务失败。</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>无法将设置保存到“%1”：%2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>无法从“%1”读取设置（%2），因此此窗口不显示任何设置，也不保存任何内容。</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>只有管理员才能更改整台计算机的设置，因此这里无法保存任何内容。请以 root 身份打开此窗口 (%1)，或通过托盘图标菜单中的“设置”打开，它会要求输入管理员密码。</translation>
    </message>
</context>
</TS>
