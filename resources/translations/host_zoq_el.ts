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
        <source>A settings window is already open.</source>
        <translation>Ένα παράθυρο ρυθμίσεων είναι ήδη ανοιχτό.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: κανένας θεατής δεν μπορεί ακόμη να συνδεθεί: αυτός ο κεντρικός υπολογιστής δεν έχει κωδικό πρόσβασης. Ως root, ανοίξτε τις ρυθμίσεις του (%1 -config) και δημιουργήστε έναν στην ενότητα Ασφάλεια, Έλεγχος ταυτότητας, ή χρησιμοποιήστε τις Ρυθμίσεις στο μενού του εικονιδίου του· ισχύει από την επόμενη σύνδεση.</translation>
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
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: οι ρυθμίσεις δεν μπορούν να διαβαστούν (%1)· μένουν όπως είναι και ο κεντρικός υπολογιστής δεν ξεκινά. Δώστε σε αυτόν τον λογαριασμό το δικαίωμα να τις διαβάζει ή μετακινήστε τις αλλού.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: οι ρυθμίσεις δεν ήταν δυνατό να αποθηκευτούν στο «%1» (%2). Αυτός ο κεντρικός υπολογιστής λειτουργεί από τη μνήμη με ό,τι μόλις δημιούργησε (το πιστοποιητικό του και, στην πρώτη εκκίνηση, το ID και τον κωδικό του) και τα αποθηκεύει μόλις μπορέσει· μέχρι τότε μια επανεκκίνηση δημιουργεί νέα.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: οι ρυθμίσεις δεν μπορούν να διαβαστούν (%1)· μένουν όπως είναι και ο κεντρικός υπολογιστής δεν ξεκινά. Επαναφέρετε ένα σωστό αντίγραφό τους ή μετακινήστε τις αλλού για να ξεκινήσετε με νέες ρυθμίσεις.</translation>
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
        <source>Sessions not listed: %1</source>
        <translation>Συνεδρίες που δεν εμφανίζονται: %1</translation>
    </message>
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
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>Οι ρυθμίσεις του κεντρικού υπολογιστή απαιτούν διαχειριστή και δεν δόθηκε η άδεια να ανοίξουν ως διαχειριστής. Ανοίξτε τις σε ένα τερματικό με: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>Οι ρυθμίσεις του κεντρικού υπολογιστή απαιτούν διαχειριστή, και το pkexec, που ζητά τον κωδικό πρόσβασης διαχειριστή, δεν είναι εγκατεστημένο ή δεν ήταν δυνατό να ξεκινήσει (πακέτο Debian pkexec). Ανοίξτε τις σε τερματικό με: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του νέου κωδικού πρόσβασης. Ο κωδικός πρόσβασης δεν άλλαξε.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Ρυθμίσεις διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Χρήση διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Τύπος διακομιστή μεσολάβησης:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Διακομιστής μεσολάβησης:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Ο διακομιστής μεσολάβησης απαιτεί κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Εξουσιοδότηση</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Καθορίστε τη διεύθυνση του διακομιστή μεσολάβησης.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>Καθορίστε ένα όνομα για τον διακομιστή.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Το όνομα είναι πολύ μεγάλο: έως %1 χαρακτήρες.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>Καθορίστε τη διεύθυνση του διακομιστή.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>Η διεύθυνση είναι πολύ μεγάλη: έως %1 χαρακτήρες.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>Η διεύθυνση δεν πρέπει να περιέχει κενά ή χαρακτήρες ελέγχου.</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Χρήση IPv6</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Επεξεργασία διακομιστή: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Νέος διακομιστής</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>Αποτύπωμα SHA-256:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Διαχείριση διακομιστών</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Γραμμή εργαλείων</translation>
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
        <source>Attention</source>
        <translation>Προσοχή</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να αφαιρέσετε το &quot;%1&quot; από τη λίστα;</translation>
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
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>Αυτό το μήνυμα είναι πολύ μεγάλο για να εμφανιστεί ολόκληρο: εμφανίζεται μόνο η αρχή του.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>Πλήρης πρόσβαση</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Απομακρυσμένος έλεγχος</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Μόνο προβολή</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Ανακατεύθυνση</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>Λειτουργίες απομακρυσμένης πρόσβασης</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>Λειτουργίες επικοινωνίας</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Έλεγχος τροφοδοσίας</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Απομακρυσμένη αναβάθμιση</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Απομακρυσμένες ρυθμίσεις</translation>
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
        <translation>Λήψη νέου ID</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Για προχωρημένους</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Αντιγραφή&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Διακομιστής:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Επιλογή διακομιστή Internet-ID</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Κατάσταση: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Διακομιστής: %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του νέου ID. Το ID δεν άλλαξε.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της αλλαγής. Τίποτα δεν άλλαξε.</translation>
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
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Χρήση IPv6</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Κωδικός PIN</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Επεξεργασία διακομιστή: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Νέος διακομιστής</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>Λίστα διακομιστών</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Γραμμή εργαλείων</translation>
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
        <source>Default server</source>
        <translation>Προεπιλεγμένος διακομιστής</translation>
    </message>
    <message>
        <source>default</source>
        <translation>προεπιλογή</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Προσοχή</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να αφαιρέσετε το &quot;%1&quot; από τη λίστα;</translation>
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
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Ρυθμίσεις</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Άμεση σύνδεση</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>Όνομα υπολογιστή:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Σύνδεση Internet-ID</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>Διακομιστής ID:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Ρύθμιση...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Χρήση IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Διακομιστής μεσολάβησης:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>κανένας</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Ρυθμίσεις διακομιστή μεσολάβησης...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Ενιαίος κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>Δημιουργία νέου κωδικού...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Αλλαγή κωδικού...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>Όνομα χρήστη / κωδικός</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>Χρήστες και έλεγχος πρόσβασης...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Ασφάλεια προσαρμοσμένου διακομιστή</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Διακομιστές...</translation>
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
        <source>Clipboard</source>
        <translation>Πρόχειρο</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>Απενεργοποίηση μεταφοράς προχείρου</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>Μόνο από κεντρικό υπολογιστή προς προβολή</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>Και προς τις δύο κατευθύνσεις</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>Να επιτρέπονται οι εξής λειτουργίες σύνδεσης:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Απομακρυσμένος έλεγχος</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Απομακρυσμένη οθόνη</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>Ανακατεύθυνση συνδέσεων</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>Απομακρυσμένη εκτέλεση</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>Διαχείριση εργασιών</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Έλεγχος τροφοδοσίας</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>Απομακρυσμένη αναβάθμιση</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>Προεπισκόπηση λήψης οθόνης</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Διαχείριση συσκευών</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>Εγγραφή οθόνης</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Μήνυμα κειμένου</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>Απομακρυσμένο μητρώο</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>Συνομιλία ήχου και βίντεο</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>Απομακρυσμένες ρυθμίσεις</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>Απομακρυσμένη εκτύπωση</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Αποεπιλογή όλων</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Αρχείο καταγραφής συμβάντων</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>Ενεργοποίηση τεχνικού αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>Ενεργοποίηση αρχείου καταγραφής χρήστη</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;Εμφάνιση φακέλου αρχείων καταγραφής&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Γλώσσα περιβάλλοντος:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Υπηρεσία</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>Εγκατάσταση:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Εγκατάσταση</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Απεγκατάσταση</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>Λειτουργία εκκίνησης</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Αυτόματη</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητη</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Έκδοση: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Πίνακας ελέγχου</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>Κατάσταση υπηρεσίας</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Αρχεία καταγραφής</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλα</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Ασφάλεια</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Έλεγχος ταυτότητας</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Λειτουργίες</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Προεπιλογή συστήματος</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Η αλλαγή γλώσσας θα ισχύσει μετά την επανεκκίνηση της εφαρμογής.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να αλλάξετε τον κωδικό πρόσβασης;</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να καταργήσετε τον κωδικό πρόσβασης;</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>Ο διακομιστής &quot;%1&quot; παρουσίασε πιστοποιητικό που αυτός ο κεντρικός υπολογιστής δεν γνωρίζει ακόμη.

Αποτύπωμα SHA-256:
%2

Να θεωρείται αξιόπιστο αυτό το πιστοποιητικό για αυτόν τον διακομιστή;</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>Λήψη χρηστών από τον διακομιστή…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>Δεν ήταν δυνατή η λήψη της λίστας χρηστών από τον διακομιστή. Ελέγξτε τη διεύθυνση του διακομιστή και τα διαπιστευτήριά σας.</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (προεπιλογή)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (προεπιλογή)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Απενεργοποιημένο</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>Δημόσιος (προεπιλογή)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Εγκατεστημένο</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Μη εγκατεστημένο</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Εκτελείται</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Σταματημένη</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>Η εγκατάσταση της υπηρεσίας απέτυχε.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>Απεγκατάσταση της υπηρεσίας;</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>Η απεγκατάσταση της υπηρεσίας απέτυχε.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>Η εκκίνηση της υπηρεσίας απέτυχε.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>Η διακοπή της υπηρεσίας απέτυχε.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Οι ρυθμίσεις δεν ήταν δυνατό να αποθηκευτούν στο «%1»: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>Οι ρυθμίσεις δεν ήταν δυνατό να διαβαστούν από το «%1» (%2), οπότε αυτό το παράθυρο δεν εμφανίζει καμία και δεν αποθηκεύει τίποτα.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>Μόνο ένας διαχειριστής μπορεί να αλλάξει τις ρυθμίσεις όλου του υπολογιστή, γι&apos; αυτό τίποτα δεν μπορεί να αποθηκευτεί εδώ. Ανοίξτε αυτό το παράθυρο ως root (%1) ή από τις Ρυθμίσεις στο μενού του εικονιδίου της περιοχής ειδοποιήσεων, που ζητά τον κωδικό ενός διαχειριστή.</translation>
    </message>
</context>
</TS>
