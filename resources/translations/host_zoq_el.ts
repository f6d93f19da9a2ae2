<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Προσοχή</translation>
    </message>
    <message>
        <source>The settings dialog is not available in this build.</source>
        <translation>Το παράθυρο ρυθμίσεων δεν είναι διαθέσιμο σε αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Αδυναμία ανοίγματος. Πρόβλημα mutex.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Εκτελείται ήδη.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>Ο κεντρικός υπολογιστής ή ο πράκτορας εκτελείται ήδη.</translation>
    </message>
    <message>
        <source>The notification panel is not available in this build.</source>
        <translation>Ο πίνακας ειδοποιήσεων δεν είναι διαθέσιμος σε αυτή την έκδοση.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>Σχετικά με το Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Σχόλια</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Ιστότοπος: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Πνευματικά δικαιώματα</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Άδεια χρήσης...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Έκδοση: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Βιβλιοθήκες</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Όλα τα στοιχεία της μονάδας Host.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Οι προγραμματιστές του Kelvane. Με επιφύλαξη παντός δικαιώματος.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Έτοιμο για σύνδεση</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Σύνδεση...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Η σύνδεση δεν είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Δεν έχει ρυθμιστεί</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Απενεργοποιημένο</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Άδεια χρήσης</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Μήνυμα κειμένου</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Μήνυμα από %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Λήφθηκε: %1</translation>
    </message>
</context>
</TS>
