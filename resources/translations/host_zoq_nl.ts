<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>The settings dialog is not available in this build.</source>
        <translation>Het instellingenvenster is niet beschikbaar in deze versie.</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Kan niet openen. Mutex-probleem.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Wordt al uitgevoerd.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>Host of agent wordt al uitgevoerd.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>Over Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Website: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Auteursrecht</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Licentieovereenkomst...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versie: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Alle onderdelen van de Host-module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 De Kelvane-ontwikkelaars. Alle rechten voorbehouden.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Melding inkomende verbinding</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Toegang op afstand&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Wilt u uw partner toegang geven om uw computer te bedienen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>Ja [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>Nee [%1]</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Klaar voor verbinding</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Verbinding niet beschikbaar</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Uitgeschakeld</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Licentieovereenkomst</translation>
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
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Verbinding niet beschikbaar</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>Host opnieuw starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>Systeemtoegang...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>Venster tonen...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - Host</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Extern bureaublad</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Tekstbericht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Bericht van %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Ontvangen: %1</translation>
    </message>
</context>
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Configuratie</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Wachtwoord bevestigen:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Gebruiker om toestemming vragen</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Automatisch weigeren na time-out</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Automatisch toestaan na time-out</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Time-out (sec):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Alleen vragen als een gebruiker is aangemeld</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;Wachtwoord&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>De wachtwoorden komen niet overeen!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>Een leeg wachtwoord is niet toegestaan!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>Het wachtwoord moet minstens 4 tekens lang zijn!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>Het wachtwoord is niet veilig genoeg!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>Gebruikers en toegangsbeheer</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>Gebruikers en groepen:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>Toegangsrechten:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>Gebruikers of groepen selecteren</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>Objecten:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (groep)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>Aanmelden bij server</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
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
        <translation>Kelvane Host - Configuratie</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Gebruikers:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bewerken...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>Rechten:</translation>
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
        <translation>Fout</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>Er bestaat al een gebruiker met deze naam.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>Weet u zeker dat u gebruiker &apos;%1&apos; wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>Wachtwoord instellen</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Typ het wachtwoord</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>Typ het wachtwoord opnieuw</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>De wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>Een leeg wachtwoord is niet toegestaan.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>Het wachtwoord moet minstens 4 tekens lang zijn.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>Het wachtwoord mag niet uit hetzelfde teken (bijv. &quot;1111&quot;) of een eenvoudige reeks (bijv. &quot;1234&quot;) bestaan.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Systeemrechten voor Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Rechten instellen voor Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>In recente versies van macOS moet u apps voor bediening op afstand handmatig rechten geven. Volg de onderstaande stappen zodat Kelvane goed werkt:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Schermweergave en -opname inschakelen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Schermopname instellen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Muis- en toetsenbordbediening inschakelen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Toegankelijkheid instellen</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>U kunt dit venster later openen door op het Host-pictogram in de menubalk te klikken en Systeemtoegang te kiezen. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Uw privacy en veiligheid zijn belangrijk voor ons. Deze rechten zijn nodig om de app te laten werken en worden nergens anders voor gebruikt.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
