<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>The settings dialog is not available in this build.</source>
        <translation>Dialog nastavení není v tomto sestavení k dispozici.</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Nelze otevřít. Problém s mutexem.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Již běží.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>Hostitel nebo agent již běží.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>O aplikaci Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Zpětná vazba</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Webové stránky: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Autorská práva</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Licenční smlouva...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Verze: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Knihovny</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Všechny součásti modulu Host.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Vývojáři Kelvane. Všechna práva vyhrazena.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Upozornění na příchozí připojení</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Vzdálený přístup&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Chcete partnerovi povolit přístup k ovládání vašeho počítače?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>Ano [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>Ne [%1]</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Připraveno k připojení</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Připojování...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Připojení není k dispozici</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Nenastaveno</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Vypnuto</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Licenční smlouva</translation>
    </message>
</context>
<context>
    <name>TNotificationPanel</name>
    <message>
        <source>Kelvane - Agent</source>
        <translation>Kelvane - Agent</translation>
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
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Připojení není k dispozici</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O aplikaci...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>Restartovat hostitele</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Nastavení...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>Přístup k systému...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>Zobrazit okno...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - Hostitel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Vzdálená plocha</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Textová zpráva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Zpráva od %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Přijato: %1</translation>
    </message>
</context>
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Konfigurace</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Potvrzení hesla:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Žádat o svolení uživatele</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Po vypršení času automaticky odmítnout</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Po vypršení času automaticky povolit</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Časový limit (s):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Ptát se jen, je-li uživatel přihlášen</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;Heslo&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Hesla se neshodují!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>Prázdné heslo není povoleno!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>Heslo musí mít alespoň 4 znaky!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>Heslo není dostatečně bezpečné!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>Uživatelé a řízení přístupu</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>Uživatelé a skupiny:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Přidat...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>Přístupová práva:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>Vybrat uživatele nebo skupiny</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>Objekty:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (skupina)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>Přihlásit se k serveru</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
</context>
<context>
    <name>TfmSecUsers</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Konfigurace</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Uživatelé:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Přidat...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Upravit...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>Práva:</translation>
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
        <translation>Chyba</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>Uživatel s tímto jménem již existuje.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Odebrat uživatele</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>Opravdu chcete odebrat uživatele &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>Nastavit heslo</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>Zadejte heslo znovu</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Hesla se neshodují.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>Prázdné heslo není povoleno.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>Heslo musí mít alespoň 4 znaky.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>Heslo nesmí být tvořeno stejným znakem (např. &quot;1111&quot;) ani jednoduchou řadou (např. &quot;1234&quot;).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Systémová oprávnění pro Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Nastavení oprávnění pro Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>V novějších verzích macOS musíte aplikacím pro vzdálené ovládání udělit oprávnění ručně. Aby Kelvane fungoval správně, postupujte podle následujících kroků:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Povolit zobrazení a nahrávání obrazovky&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Nastavit nahrávání obrazovky</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Povolit ovládání myši a klávesnice&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Nastavit zpřístupnění</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>Toto okno můžete později otevřít kliknutím na ikonu Host na řádku nabídek a volbou Systémový přístup. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Vaše soukromí a bezpečnost jsou pro nás důležité. Tato oprávnění jsou nutná pro fungování aplikace a nebudou použita k žádnému jinému účelu.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
</TS>
