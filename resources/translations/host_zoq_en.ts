<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>The settings dialog is not available in this build.</source>
        <translation>The settings dialog is not available in this build.</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Unable to open. Mutex problem.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Is already running.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>Host or Agent is already running.</translation>
    </message>
    <message>
        <source>The notification panel is not available in this build.</source>
        <translation>The notification panel is not available in this build.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>About Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>License agreement...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Libraries</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Incoming Connection Alert</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Do you want to grant your partner access to control your computer?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>Yes [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>No [%1]</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Ready for connection</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Connection not available</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Not configured</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Turned off</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>License agreement</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Text message</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Message from %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Received: %1</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>System permissions for Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Set up Screen Recording</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Set up Accessibility</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
