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
    <message>
        <source>A settings window is already open.</source>
        <translation>Okno nastavení je již otevřené.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: zatím se nemůže přihlásit žádný prohlížeč: tento hostitel nemá heslo. Jako root otevřete jeho nastavení (%1 -config) a vytvořte je v části Zabezpečení, Ověřování, nebo použijte Nastavení v nabídce jeho ikony v oznamovací oblasti; platí od příštího přihlášení.</translation>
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
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: nastavení nelze přečíst (%1); zůstává beze změny a hostitel se nespustí. Dejte tomuto účtu právo je číst, nebo je přesuňte jinam.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: nastavení se nepodařilo uložit do „%1“ (%2). Tento hostitel běží z paměti s tím, co právě vytvořil (svůj certifikát a při prvním spuštění své ID a heslo), a uloží to, jakmile to půjde; do té doby restart vytvoří nové.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: nastavení nelze přečíst (%1); zůstává beze změny a hostitel se nespustí. Vraťte na místo jejich neporušenou kopii, nebo je přesuňte jinam a začněte s novým nastavením.</translation>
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
        <source>Sessions not listed: %1</source>
        <translation>Neuvedené relace: %1</translation>
    </message>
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
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>Nastavení hostitele vyžadují správce a oprávnění otevřít je jako správce nebylo uděleno. Otevřete je v terminálu příkazem: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>Nastavení hostitele vyžaduje správce a program pkexec, který se ptá na heslo správce, není nainstalován nebo jej nelze spustit (balíček Debianu pkexec). Otevřete je v terminálu příkazem: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>Nové heslo se nepodařilo uložit. Heslo se nezměnilo.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Nastavení proxy</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Použít proxy server</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Typ proxy:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxy server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Proxy server vyžaduje heslo</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Ověření</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Zadejte adresu proxy serveru.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>Zadejte název serveru.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Název je příliš dlouhý: nejvýše %1 znaků.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>Zadejte adresu serveru.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>Adresa je příliš dlouhá: nejvýše %1 znaků.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>Adresa nesmí obsahovat mezery ani řídicí znaky.</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Použít IPv6</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Upravit server: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Nový server</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>Otisk SHA-256:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Správce serverů</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Panel nástrojů</translation>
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
        <source>Attention</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Opravdu chcete odebrat &quot;%1&quot; ze seznamu?</translation>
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
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>Tato zpráva je příliš dlouhá na to, aby se zobrazila celá: zobrazuje se jen její začátek.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>Úplný přístup</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Vzdálené ovládání</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Pouze zobrazení</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Přesměrování</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>Funkce vzdáleného přístupu</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>Komunikační funkce</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Řízení napájení</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Vzdálená aktualizace</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Vzdálená nastavení</translation>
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
        <translation>Získat nové ID</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Upřesnit</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Kopírovat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Vybrat server Internet-ID</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stav: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>Nové ID se nepodařilo uložit. ID se nezměnilo.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>Změnu se nepodařilo uložit. Nic se nezměnilo.</translation>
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
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Použít IPv6</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Kód PIN</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Upravit server: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Nový server</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>Seznam serverů</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Panel nástrojů</translation>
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
        <source>Default server</source>
        <translation>Výchozí server</translation>
    </message>
    <message>
        <source>default</source>
        <translation>výchozí</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Opravdu chcete odebrat &quot;%1&quot; ze seznamu?</translation>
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
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Konfigurace</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Přímé připojení</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>Název počítače:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP adresa:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Připojení Internet-ID</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>Server ID:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Nastavit...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Použít IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Proxy server:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádný</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Nastavení proxy...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Jedno heslo</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>Vytvořit nové heslo...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Změnit heslo...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>Uživatelské jméno / heslo</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>Uživatelé a řízení přístupu...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Zabezpečení vlastního serveru</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Servery...</translation>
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
        <source>Clipboard</source>
        <translation>Schránka</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>Zakázat přenos schránky</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>Pouze z hostitele do prohlížeče</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>V obou směrech</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>Povolit následující režimy připojení:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Vzdálené ovládání</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Vzdálená obrazovka</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>Přesměrování připojení</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>Vzdálené spuštění</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>Správce úloh</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Řízení napájení</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>Vzdálená aktualizace</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>Náhled snímku obrazovky</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Správce zařízení</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>Záznam obrazovky</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Textová zpráva</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>Vzdálený registr</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>Audio a video chat</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>Vzdálená nastavení</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>Vzdálený tisk</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Zaškrtnout vše</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Zrušit vše</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Protokol událostí</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>Povolit technický protokol</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>Povolit uživatelský protokol</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;Zobrazit složku protokolů&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Jazyk rozhraní:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Služba</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>Instalace:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Nainstalovat</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odinstalovat</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>Režim spouštění</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Verze: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Přehled</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>Stav služby</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokoly</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpečení</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Ověřování</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Režimy</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Výchozí nastavení systému</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Změna jazyka se projeví po restartu aplikace.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Dotaz</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>Opravdu chcete změnit heslo?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>Opravdu chcete odebrat heslo?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>Server „%1“ předložil certifikát, který tento hostitel zatím nezná.

Otisk SHA-256:
%2

Důvěřovat tomuto certifikátu pro tento server?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>Načítání uživatelů ze serveru…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>Seznam uživatelů nelze ze serveru získat. Zkontrolujte adresu serveru a své přihlašovací údaje.</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (výchozí)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (výchozí)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>Veřejný (výchozí)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Nainstalováno</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nenainstalováno</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Spuštěno</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>Službu se nepodařilo nainstalovat.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>Odinstalovat službu?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>Službu se nepodařilo odinstalovat.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>Službu se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>Službu se nepodařilo zastavit.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Nastavení nelze uložit do „%1“: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>Nastavení nelze načíst z „%1“ (%2), proto toto okno žádné z nich nezobrazuje a nic neukládá.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>Nastavení celého počítače může měnit jen správce, proto zde nelze nic uložit. Otevřete toto okno jako root (%1) nebo přes Nastavení v nabídce ikony v oznamovací oblasti, která si vyžádá heslo správce.</translation>
    </message>
</context>
</TS>
