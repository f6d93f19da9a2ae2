<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The settings dialog is not available in this build.</source>
        <translation>La finestra delle impostazioni non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Impossibile aprire. Problema di mutex.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>È già in esecuzione.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>Host o agente già in esecuzione.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>Informazioni su Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Sito web: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Contratto di licenza...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Librerie</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tutti i componenti del modulo Host.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Gli sviluppatori di Kelvane. Tutti i diritti riservati.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Avviso di connessione in entrata</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Accesso remoto&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Vuoi concedere al tuo partner l'accesso per controllare il computer?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>Sì [%1]</translation>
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
        <translation>Pronto per la connessione</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Connessione non disponibile</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Non configurato</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Disattivato</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
</context>
<context>
    <name>TNotificationPanel</name>
    <message>
        <source>Kelvane - Agent</source>
        <translation>Kelvane - Agente</translation>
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
        <translation>Password:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Connessione non disponibile</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>Riavvia host</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>Accesso al sistema...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>Mostra finestra...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - Host</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Desktop remoto</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni su</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Messaggio di testo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Messaggio da %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Ricevuto: %1</translation>
    </message>
</context>
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Configurazione</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Conferma password:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Chiedi il permesso all&apos;utente</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Nega automaticamente allo scadere del tempo</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Consenti automaticamente allo scadere del tempo</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Timeout (sec):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Chiedi solo se un utente è connesso</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;Password&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Le password non corrispondono!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>La password vuota non è consentita!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>La password deve contenere almeno 4 caratteri!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>La password non è abbastanza sicura!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>Utenti e controllo di accesso</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>Utenti e gruppi:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Aggiungi...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>Diritti di accesso:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>Seleziona utenti o gruppi</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>Oggetti:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (gruppo)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>Accedi al server</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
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
        <translation>Kelvane Host - Configurazione</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Utenti:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Aggiungi...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>Diritti:</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>Esiste già un utente con questo nome.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Rimuovi utente</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>Rimuovere davvero l&apos;utente &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Digita la password</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>Digita di nuovo la password</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Le password non corrispondono.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>La password vuota non è consentita.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>La password deve contenere almeno 4 caratteri.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>La password non può essere formata dallo stesso simbolo (ad es. &quot;1111&quot;) o da una sequenza semplice (ad es. &quot;1234&quot;).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Autorizzazioni di sistema per Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Configura le autorizzazioni per Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>Nelle versioni recenti di macOS è necessario concedere manualmente le autorizzazioni alle app di controllo remoto. Perché Kelvane funzioni correttamente, segui i passaggi seguenti:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Abilita la visualizzazione e la registrazione dello schermo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Configura la registrazione dello schermo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Abilita il controllo di mouse e tastiera&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Configura l'accessibilità</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>Puoi riaprire questa finestra facendo clic sull'icona Host nella barra dei menu e scegliendo Accesso al sistema. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;La tua privacy e la tua sicurezza sono importanti per noi. Queste autorizzazioni servono al funzionamento dell'app e non saranno usate per altri scopi.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
