<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Nie można otworzyć. Problem z muteksem.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Już działa.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>Host lub agent już działa.</translation>
    </message>
    <message>
        <source>A settings window is already open.</source>
        <translation>Okno ustawień jest już otwarte.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: żaden podgląd nie może się jeszcze zalogować: ten host nie ma hasła. Jako root otwórz jego ustawienia (%1 -config) i utwórz je w sekcji Bezpieczeństwo, Uwierzytelnianie albo użyj pozycji Ustawienia w menu jego ikony w zasobniku; obowiązuje od następnego logowania.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>O programie Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Strona internetowa: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Prawa autorskie</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Umowa licencyjna...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Wersja: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Biblioteki</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wszystkie składniki modułu Host.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Twórcy Kelvane. Wszelkie prawa zastrzeżone.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Alert połączenia przychodzącego</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Dostęp zdalny&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Czy chcesz przyznać partnerowi dostęp do sterowania Twoim komputerem?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>Tak [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>Nie [%1]</translation>
    </message>
</context>
<context>
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: nie można odczytać ustawień (%1); pozostają bez zmian, a host się nie uruchamia. Nadaj temu kontu prawo do ich odczytu albo przenieś je w inne miejsce.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: nie udało się zapisać ustawień w „%1” (%2). Ten host działa z pamięci na tym, co właśnie utworzył (swoim certyfikacie, a przy pierwszym uruchomieniu także swoim ID i haśle), i zapisze je, gdy tylko będzie mógł; do tego czasu ponowne uruchomienie utworzy nowe.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: nie można odczytać ustawień (%1); pozostają bez zmian, a host się nie uruchamia. Przywróć ich poprawną kopię albo przenieś je w inne miejsce, aby zacząć z nowymi ustawieniami.</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Gotowy do połączenia</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Połączenie niedostępne</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Nieskonfigurowany</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Wyłączony</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
</context>
<context>
    <name>TNotificationPanel</name>
    <message>
        <source>Sessions not listed: %1</source>
        <translation>Sesje niewymienione: %1</translation>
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
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Połączenie niedostępne</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>Uruchom ponownie hosta</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>Dostęp do systemu...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>Pokaż okno...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - Host</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Pulpit zdalny</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>Ustawienia hosta wymagają administratora, a uprawnienie do otwarcia ich jako administrator nie zostało udzielone. Otwórz je w terminalu poleceniem: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>Ustawienia hosta wymagają administratora, a program pkexec, który pyta o hasło administratora, nie jest zainstalowany lub nie dał się uruchomić (pakiet Debiana pkexec). Otwórz je w terminalu poleceniem: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>Nie udało się zapisać nowego hasła. Hasło nie zostało zmienione.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Ustawienia proxy</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Użyj serwera proxy</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Typ proxy:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Serwer proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Serwer proxy wymaga hasła</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autoryzacja</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Podaj adres serwera proxy.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>Podaj nazwę serwera.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Nazwa jest za długa: najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>Podaj adres serwera.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>Adres jest za długi: najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>Adres nie może zawierać spacji ani znaków sterujących.</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Użyj IPv6</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Edytuj serwer: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Nowy serwer</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>Odcisk SHA-256:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Menedżer serwerów</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Dodaj...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Czy na pewno usunąć &quot;%1&quot; z listy?</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Wiadomość tekstowa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Wiadomość od %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Odebrano: %1</translation>
    </message>
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>Ta wiadomość jest zbyt długa, aby wyświetlić ją w całości: wyświetlany jest tylko jej początek.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>Pełny dostęp</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Zdalne sterowanie</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Tylko podgląd</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Przekierowanie</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>Funkcje dostępu zdalnego</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>Funkcje komunikacji</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Sterowanie zasilaniem</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Zdalna aktualizacja</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Ustawienia zdalne</translation>
    </message>
</context>
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Konfiguracja</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Potwierdź hasło:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Pytaj użytkownika o zgodę</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Automatycznie odmów po upływie czasu</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Automatycznie zezwól po upływie czasu</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Limit czasu (s):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Pytaj tylko, gdy użytkownik jest zalogowany</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;Hasło&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Hasła nie są zgodne!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>Puste hasło jest niedozwolone!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>Hasło musi mieć co najmniej 4 znaki!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>Hasło nie jest wystarczająco bezpieczne!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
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
        <translation>Uzyskaj nowy ID</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Kopiuj&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serwer:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Wybierz serwer Internet-ID</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stan: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Serwer: %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>Nie udało się zapisać nowego ID. ID nie zostało zmienione.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>Nie udało się zapisać zmiany. Nic nie zostało zmienione.</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Uprawnienia systemowe dla Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Skonfiguruj uprawnienia dla Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>W nowszych wersjach macOS uprawnienia dla aplikacji do zdalnego sterowania trzeba nadać ręcznie. Aby Kelvane działał poprawnie, wykonaj poniższe kroki:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Włącz podgląd i nagrywanie ekranu&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Skonfiguruj nagrywanie ekranu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Włącz sterowanie myszą i klawiaturą&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Skonfiguruj dostępność</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>To okno możesz otworzyć później, klikając ikonę Host na pasku menu i wybierając Dostęp systemowy. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Twoja prywatność i bezpieczeństwo są dla nas ważne. Te uprawnienia są potrzebne do działania aplikacji i nie będą używane w żadnym innym celu.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>Użytkownicy i kontrola dostępu</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>Użytkownicy i grupy:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Dodaj...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>Prawa dostępu:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>Wybierz użytkowników lub grupy</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>Obiekty:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (grupa)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>Zaloguj się do serwera</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Serwer: %1</translation>
    </message>
</context>
<context>
    <name>TfmSecUsers</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Konfiguracja</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Użytkownicy:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Dodaj...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>Uprawnienia:</translation>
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
        <translation>Błąd</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>Użytkownik o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Usuń użytkownika</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>Czy na pewno usunąć użytkownika &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Użyj IPv6</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Kod PIN</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Edytuj serwer: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Nowy serwer</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>Lista serwerów</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Dodaj...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Default server</source>
        <translation>Serwer domyślny</translation>
    </message>
    <message>
        <source>default</source>
        <translation>domyślny</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Czy na pewno usunąć &quot;%1&quot; z listy?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>Ustaw hasło</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>Wpisz hasło ponownie</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Hasła nie są zgodne.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>Puste hasło jest niedozwolone.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>Hasło musi mieć co najmniej 4 znaki.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>Hasło nie może składać się z tego samego znaku (np. &quot;1111&quot;) ani z prostej sekwencji (np. &quot;1234&quot;).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Konfiguracja</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Połączenie bezpośrednie</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>Nazwa komputera:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Połączenie Internet-ID</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>Serwer ID:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Konfiguruj...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Użyj IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Serwer proxy:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Ustawienia proxy...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Pojedyncze hasło</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>Utwórz nowe hasło...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Zmień hasło...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>Nazwa użytkownika / hasło</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>Użytkownicy i kontrola dostępu...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Zabezpieczenia własnego serwera</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Serwery...</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Pytaj użytkownika o zgodę</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Automatycznie odmów po upływie czasu</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Automatycznie zezwól po upływie czasu</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Limit czasu (s):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Pytaj tylko, gdy użytkownik jest zalogowany</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Schowek</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>Wyłącz przesyłanie schowka</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>Tylko z hosta do przeglądarki</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>W obu kierunkach</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>Zezwalaj na następujące tryby połączenia:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Zdalne sterowanie</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Zdalny ekran</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>Przekierowanie połączeń</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>Zdalne uruchamianie</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>Menedżer zadań</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Sterowanie zasilaniem</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>Zdalna aktualizacja</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>Podgląd zrzutu ekranu</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Menedżer urządzeń</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>Rejestrator ekranu</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Wiadomość tekstowa</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>Zdalny rejestr</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>Czat audio i wideo</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>Zdalne ustawienia</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>Zdalne drukowanie</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Dziennik zdarzeń</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>Włącz dziennik techniczny</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>Włącz dziennik użytkownika</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;Pokaż folder dzienników&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Język interfejsu:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Usługa</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>Instalacja:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Odinstaluj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>Tryb uruchamiania</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Wersja: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>Stan usługi</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Dzienniki</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Uwierzytelnianie</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Tryby</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Domyślny systemu</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Zmiana języka zacznie obowiązywać po ponownym uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>Czy na pewno chcesz zmienić hasło?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>Czy na pewno chcesz usunąć hasło?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>Serwer „%1” przedstawił certyfikat, którego ten host jeszcze nie zna.

Odcisk SHA-256:
%2

Czy ufać temu certyfikatowi dla tego serwera?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>Pobieranie użytkowników z serwera…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>Nie można pobrać listy użytkowników z serwera. Sprawdź adres serwera i swoje dane logowania.</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (domyślny)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (domyślny)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>Publiczny (domyślny)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Zainstalowano</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nie zainstalowano</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Uruchomiona</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymana</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>Nie udało się zainstalować usługi.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>Odinstalować usługę?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>Nie udało się odinstalować usługi.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>Nie udało się uruchomić usługi.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>Nie udało się zatrzymać usługi.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać ustawień w „%1”: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>Nie można odczytać ustawień z „%1” (%2), więc to okno nie pokazuje żadnego z nich i niczego nie zapisuje.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>Tylko administrator może zmieniać ustawienia całego komputera, więc nie można tu niczego zapisać. Otwórz to okno jako root (%1) lub przez Ustawienia w menu ikony w zasobniku, które zapyta o hasło administratora.</translation>
    </message>
</context>
</TS>
