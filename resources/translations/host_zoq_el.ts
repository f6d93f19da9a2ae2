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
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Ειδοποίηση εισερχόμενης σύνδεσης</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Απομακρυσμένη πρόσβαση&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Θέλετε να δώσετε στον συνεργάτη σας πρόσβαση για έλεγχο του υπολογιστή σας;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>Ναι [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>Όχι [%1]</translation>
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
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Δικαιώματα συστήματος για το Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Ρύθμιση δικαιωμάτων για το Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>Στις πρόσφατες εκδόσεις του macOS πρέπει να δίνετε χειροκίνητα δικαιώματα στις εφαρμογές απομακρυσμένου ελέγχου. Για να λειτουργεί σωστά το Kelvane, ακολουθήστε τα παρακάτω βήματα:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ενεργοποίηση προβολής και εγγραφής οθόνης&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Ρύθμιση εγγραφής οθόνης</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ενεργοποίηση ελέγχου ποντικιού και πληκτρολογίου&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Ρύθμιση προσβασιμότητας</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>Μπορείτε να ανοίξετε αυτό το παράθυρο αργότερα πατώντας το εικονίδιο Host στη γραμμή μενού και επιλέγοντας Πρόσβαση συστήματος. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Το απόρρητο και η ασφάλειά σας είναι σημαντικά για εμάς. Αυτά τα δικαιώματα χρειάζονται για τη λειτουργία της εφαρμογής και δεν θα χρησιμοποιηθούν για κανέναν άλλο σκοπό.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
</TS>
