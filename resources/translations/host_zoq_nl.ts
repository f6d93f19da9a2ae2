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
    <message>
        <source>The notification panel is not available in this build.</source>
        <translation>Het meldingenpaneel is niet beschikbaar in deze versie.</translation>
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
