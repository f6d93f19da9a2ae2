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
        <source>The settings dialog is not available in this build.</source>
        <translation>このビルドでは設定ダイアログを利用できません。</translation>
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
</TS>
