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
    <name>TNotificationPanel</name>
    <message>
        <source>Kelvane - Agent</source>
        <translation>Kelvane - Πράκτορας</translation>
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
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Η σύνδεση δεν είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Σχετικά...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>Επανεκκίνηση κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ρυθμίσεις...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>Πρόσβαση συστήματος...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>Εμφάνιση παραθύρου...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - Κεντρικός υπολογιστής</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Απομακρυσμένη επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Σχετικά με</translation>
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
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Ρυθμίσεις</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Επιβεβαίωση κωδικού:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Ερώτηση για άδεια χρήστη</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Αυτόματη άρνηση μετά το χρονικό όριο</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Αυτόματη αποδοχή μετά το χρονικό όριο</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Χρονικό όριο (δευτ.):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Ερώτηση μόνο αν έχει συνδεθεί χρήστης</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;Κωδικός&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Οι κωδικοί δεν ταιριάζουν!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>Δεν επιτρέπεται κενός κωδικός!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>Ο κωδικός πρέπει να έχει τουλάχιστον 4 χαρακτήρες!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>Ο κωδικός δεν είναι αρκετά ασφαλής!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>Χρήστες και έλεγχος πρόσβασης</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>Χρήστες και ομάδες:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Προσθήκη...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>Δικαιώματα πρόσβασης:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>Επιλογή χρηστών ή ομάδων</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>Αντικείμενα:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (ομάδα)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>Σύνδεση στον διακομιστή</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Διακομιστής: %1</translation>
    </message>
</context>
<context>
    <name>TfmSecUsers</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Χρήστες:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Προσθήκη...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Επεξεργασία...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>Δικαιώματα:</translation>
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
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>Υπάρχει ήδη χρήστης με αυτό το όνομα.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Αφαίρεση χρήστη</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>Θέλετε σίγουρα να αφαιρέσετε τον χρήστη &apos;%1&apos;;</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>Ορισμός κωδικού</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Πληκτρολογήστε τον κωδικό</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>Πληκτρολογήστε ξανά τον κωδικό</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Οι κωδικοί δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>Δεν επιτρέπεται κενός κωδικός.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>Ο κωδικός πρέπει να έχει τουλάχιστον 4 χαρακτήρες.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>Ο κωδικός δεν μπορεί να αποτελείται από το ίδιο σύμβολο (π.χ. &quot;1111&quot;) ή από απλή ακολουθία (π.χ. &quot;1234&quot;).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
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
