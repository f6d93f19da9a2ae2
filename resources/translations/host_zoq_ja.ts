<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>開けません。ミューテックスの問題です。</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>既に実行中です。</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>ホストまたはエージェントが既に実行中です。</translation>
    </message>
    <message>
        <source>A settings window is already open.</source>
        <translation>設定ウィンドウは既に開いています。</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: まだどのビューアーもログオンできません: このホストにはパスワードがありません。root としてその設定 (%1 -config) を開き、セキュリティ、認証 で作成するか、トレイ メニューの 設定 を使ってください。次のログオンから有効になります。</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>Kelvane: Host について</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>ウェブサイト: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>使用許諾契約...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>バージョン: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Host モジュールのすべてのコンポーネント。&lt;/p&gt;&lt;p&gt;Copyright © 2026 Kelvane 開発者。無断複製・転載を禁じます。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>着信接続の警告</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - リモートアクセス&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>パートナーにこのコンピュータを操作するアクセスを許可しますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>はい [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>いいえ [%1]</translation>
    </message>
</context>
<context>
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: オプションを読み取れません (%1)。オプションはそのまま残され、ホストは起動しません。このアカウントに読み取り権限を与えるか、ファイルを移動してください。</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: オプションを「%1」に保存できませんでした (%2)。このホストは今作成したもの (証明書、初回起動時は ID とパスワードも) をメモリ上で使って動作し、保存できるようになり次第保存します。それまでに再起動すると新しいものが作成されます。</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: オプションを読み取れません (%1)。オプションはそのまま残され、ホストは起動しません。正常なコピーを元に戻すか、ファイルを移動して新しいオプションで始めてください。</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>接続の準備ができました</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>接続できません</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>使用許諾契約</translation>
    </message>
</context>
<context>
    <name>TNotificationPanel</name>
    <message>
        <source>Sessions not listed: %1</source>
        <translation>一覧にないセッション: %1</translation>
    </message>
    <message>
        <source>Kelvane - Agent</source>
        <translation>Kelvane - エージェント</translation>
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
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>接続できません</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>ホストを再起動</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>システムアクセス...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>ウィンドウを表示...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - ホスト</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>リモートデスクトップ</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>ホストの設定には管理者が必要ですが、管理者として開く許可が与えられませんでした。ターミナルで次のコマンドを実行して開いてください: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>ホストの設定には管理者が必要ですが、管理者のパスワードを尋ねる pkexec がインストールされていないか、起動できませんでした (Debian パッケージ pkexec)。ターミナルで次のコマンドで開いてください: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>新しいパスワードを保存できませんでした。パスワードは変更されていません。</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>プロキシ設定</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>プロキシ サーバーを使用する</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>プロキシの種類:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>プロキシ サーバー:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>プロキシ サーバーにパスワードが必要</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>プロキシ サーバーのアドレスを指定してください。</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>サーバーの名前を指定してください。</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>名前が長すぎます: 最大 %1 文字です。</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>サーバーのアドレスを指定してください。</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>アドレスが長すぎます: 最大 %1 文字です。</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>アドレスに空白や制御文字を含めることはできません。</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>アドレス:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 を使用する</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>サーバーの編集: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>新しいサーバー</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>SHA-256 フィンガープリント:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>サーバー マネージャー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>編集...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>&quot;%1&quot; を一覧から削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>テキストメッセージ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>%1 からのメッセージ</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>受信: %1</translation>
    </message>
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>このメッセージは長すぎるため全体を表示できません。先頭部分のみを表示しています。</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>フルアクセス</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>リモート操作</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>表示のみ</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>リダイレクト</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>リモート アクセス機能</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>コミュニケーション機能</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>電源管理</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>リモート アップグレード</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>リモート設定</translation>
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
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>パスワードの確認:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>ユーザーに許可を求める</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>タイムアウト後に自動的に拒否</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>タイムアウト後に自動的に許可</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>タイムアウト (秒):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>ユーザーがログオンしている場合のみ確認</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;パスワード&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>パスワードが一致しません!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>空のパスワードは使用できません!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>パスワードは4文字以上必要です!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>パスワードの安全性が不十分です!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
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
        <translation>新しい ID を取得</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;コピー&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>サーバー:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Internet-ID サーバーを選択</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>状態: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>サーバー: %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>新しいIDを保存できませんでした。IDは変更されていません。</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>変更を保存できませんでした。何も変更されていません。</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Kelvane のシステム権限</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Kelvane の権限を設定&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>最近の macOS では、リモート操作アプリに権限を手動で付与する必要があります。Kelvane を正しく動作させるため、次の手順に従ってください:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;画面の表示と収録を有効にする&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>画面収録を設定</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;マウスとキーボードの操作を有効にする&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>アクセシビリティを設定</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>このウインドウは、後でメニューバーの Host アイコンをクリックして「システムアクセス」を選ぶと開けます。</translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;お客様のプライバシーとセキュリティは私たちにとって大切です。これらの権限はアプリの動作に必要であり、他の目的には使用されません。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>ユーザーとアクセス制御</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>ユーザーとグループ:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>アクセス権:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>ユーザーまたはグループの選択</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>オブジェクト:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (グループ)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>サーバーにサインイン</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>サーバー: %1</translation>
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
        <translation>ユーザー:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>編集...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>権限:</translation>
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
        <translation>エラー</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>この名前のユーザーは既に存在します。</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>ユーザーの削除</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>ユーザー &apos;%1&apos; を削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>アドレス:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 を使用する</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN コード</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>サーバーの編集: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>新しいサーバー</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>サーバー一覧</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>編集...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Default server</source>
        <translation>既定のサーバー</translation>
    </message>
    <message>
        <source>default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>&quot;%1&quot; を一覧から削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>パスワードの設定</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>パスワードを再入力</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>パスワードが一致しません。</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>空のパスワードは使用できません。</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>パスワードは4文字以上必要です。</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>パスワードに同じ文字の繰り返し (例: &quot;1111&quot;) や単純な連続 (例: &quot;1234&quot;) は使用できません。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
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
        <translation>直接接続</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>コンピューター名:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP アドレス:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID 接続</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>ID サーバー:</translation>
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
        <translation>ポート</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 を使用する</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>プロキシ サーバー:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>プロキシ設定...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>単一パスワード</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>新しいパスワードを作成...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>パスワードを変更...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>ユーザー名 / パスワード</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>ユーザーとアクセス制御...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>カスタムサーバーのセキュリティ</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>サーバー...</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>ユーザーに許可を求める</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>タイムアウト後に自動的に拒否</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>タイムアウト後に自動的に許可</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>タイムアウト (秒):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>ユーザーがログオンしている場合のみ確認</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>クリップボードの転送を無効にする</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>ホストからビューアーのみ</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>双方向</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>次の接続モードを許可する:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>リモート操作</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>リモート画面</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>接続のリダイレクト</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>リモート実行</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>タスク マネージャー</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>電源管理</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>リモート アップグレード</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>画面キャプチャのプレビュー</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>デバイス マネージャー</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>画面レコーダー</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>テキストメッセージ</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>リモート レジストリ</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>音声とビデオのチャット</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>リモート設定</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>リモート印刷</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>すべてオン</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>すべてオフ</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>イベント ログ</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>技術ログを有効にする</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>ユーザー ログを有効にする</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;ログ フォルダーを表示&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>インターフェイスの言語:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>インストール:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>アンインストール</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>スタートアップの種類</translation>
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
        <translation>バージョン: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>ダッシュボード</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>サービスの状態</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>言語の変更はアプリケーションの再起動後に有効になります。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>パスワードを変更してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>パスワードを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>サーバー &quot;%1&quot; が、このホストがまだ知らない証明書を提示しました。

SHA-256 フィンガープリント:
%2

このサーバーについてこの証明書を信頼しますか?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>サーバーからユーザーを取得しています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>サーバーからユーザー一覧を取得できません。サーバーのアドレスと資格情報を確認してください。</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (既定)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (既定)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>パブリック (既定)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>サービスをインストールできませんでした。</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>サービスをアンインストールしますか?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>サービスをアンインストールできませんでした。</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>サービスを開始できませんでした。</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>サービスを停止できませんでした。</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>設定を &quot;%1&quot; に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>設定を &quot;%1&quot; から読み取れませんでした (%2)。このウィンドウには設定を表示せず、何も保存しません。</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>コンピューター全体の設定を変更できるのは管理者だけなので、ここでは何も保存できません。このウィンドウを root として開く (%1) か、トレイアイコンのメニューの「設定」から開いてください。管理者のパスワードを求められます。</translation>
    </message>
</context>
</TS>
