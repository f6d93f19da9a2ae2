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
        <source>The settings dialog is not available in this build.</source>
        <translation>Okno ustawień nie jest dostępne w tej wersji.</translation>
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
</TS>
