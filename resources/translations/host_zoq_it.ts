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
    <message>
        <source>A settings window is already open.</source>
        <translation>Una finestra delle impostazioni è già aperta.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: nessun visualizzatore può ancora accedere: questo host non ha una password. Come root, apri le sue impostazioni (%1 -config) e creane una in Sicurezza, Autenticazione, oppure usa Impostazioni nel menu della sua icona nell’area di notifica; vale dal prossimo accesso.</translation>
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
        <translation>Vuoi concedere al tuo partner l&apos;accesso per controllare il computer?</translation>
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
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: impossibile leggere le opzioni (%1); restano come sono e l’host non si avvia. Dai a questo account il diritto di leggerle, oppure spostale altrove.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: impossibile salvare le opzioni in «%1» (%2). Questo host funziona dalla memoria con ciò che ha appena creato (il suo certificato e, al primo avvio, il suo ID e la sua password) e li salva appena possibile; fino ad allora un riavvio ne crea di nuovi.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: impossibile leggere le opzioni (%1); restano come sono e l’host non si avvia. Rimetti al loro posto una copia integra, oppure spostale altrove per ripartire con nuove opzioni.</translation>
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
        <source>Sessions not listed: %1</source>
        <translation>Sessioni non elencate: %1</translation>
    </message>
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
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>Le impostazioni dell&apos;host richiedono un amministratore e l&apos;autorizzazione ad aprirle come tale non è stata concessa. Aprile in un terminale con: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>Le impostazioni dell&apos;host richiedono un amministratore, e pkexec, che chiede la password di un amministratore, non è installato o non è stato possibile avviarlo (pacchetto Debian pkexec). Aprile in un terminale con: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>Non è stato possibile salvare la nuova password. La password non è cambiata.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Impostazioni proxy</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Usa server proxy</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Tipo di proxy:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Server proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Il server proxy richiede una password</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizzazione</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Specificare l&apos;indirizzo del server proxy.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>Specificare un nome per il server.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Il nome è troppo lungo: al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>Specificare l&apos;indirizzo del server.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>L&apos;indirizzo è troppo lungo: al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>L&apos;indirizzo non deve contenere spazi o caratteri di controllo.</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Usa IPv6</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Modifica server: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Nuovo server</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>Impronta SHA-256:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Gestione server</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra degli strumenti</translation>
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
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Rimuovere &quot;%1&quot; dall&apos;elenco?</translation>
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
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>Questo messaggio è troppo lungo per essere mostrato per intero: ne viene mostrato solo l&apos;inizio.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>Accesso completo</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Controllo remoto</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Solo visualizzazione</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Reindirizzamento</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>Funzioni di accesso remoto</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>Funzioni di comunicazione</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Controllo alimentazione</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Aggiornamento remoto</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Impostazioni remote</translation>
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
        <translation>Ottieni nuovo ID</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copia&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Seleziona server Internet-ID</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stato: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>Non è stato possibile salvare il nuovo ID. L&apos;ID non è cambiato.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>Non è stato possibile salvare la modifica. Non è cambiato nulla.</translation>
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
        <translation>Configura l&apos;accessibilità</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>Puoi riaprire questa finestra facendo clic sull&apos;icona Host nella barra dei menu e scegliendo Accesso al sistema. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;La tua privacy e la tua sicurezza sono importanti per noi. Queste autorizzazioni servono al funzionamento dell&apos;app e non saranno usate per altri scopi.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Usa IPv6</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Codice PIN</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Modifica server: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Nuovo server</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>Elenco server</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra degli strumenti</translation>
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
        <source>Default server</source>
        <translation>Server predefinito</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Rimuovere &quot;%1&quot; dall&apos;elenco?</translation>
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
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Configurazione</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Connessione diretta</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>Nome del computer:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Connessione Internet-ID</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>Server ID:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configura...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Usa IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Server proxy:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Impostazioni proxy...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Password unica</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>Crea nuova password...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Cambia password...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>Nome utente / password</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>Utenti e controllo accessi...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Sicurezza server personalizzato</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Server...</translation>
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
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>Disattiva trasferimento appunti</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>Solo da host a visualizzatore</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>In entrambe le direzioni</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>Consenti le seguenti modalità di connessione:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Controllo remoto</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Schermo remoto</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>Reindirizzamento connessioni</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>Esecuzione remota</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>Gestione attività</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Controllo alimentazione</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>Aggiornamento remoto</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>Anteprima acquisizione schermo</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Gestione dispositivi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>Registratore schermo</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Messaggio di testo</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>Registro remoto</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>Chat audio e video</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>Impostazioni remote</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>Stampa remota</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>Attiva registro tecnico</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>Attiva registro utente</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;Mostra cartella registri&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Lingua dell&apos;interfaccia:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servizio</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>Installazione:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>Modalità di avvio</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versione: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Pannello</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>Stato del servizio</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registri</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticazione</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Il cambio di lingua avrà effetto dopo il riavvio dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>Cambiare davvero la password?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>Rimuovere davvero la password?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>Il server &quot;%1&quot; ha presentato un certificato che questo host non conosce ancora.

Impronta SHA-256:
%2

Considerare attendibile questo certificato per questo server?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>Recupero degli utenti dal server…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>Impossibile ottenere l&apos;elenco utenti dal server. Controllare l&apos;indirizzo del server e le credenziali.</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (predefinito)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predefinito)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>Pubblico (predefinito)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installato</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>Impossibile installare il servizio.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>Disinstallare il servizio?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>Impossibile disinstallare il servizio.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>Impossibile avviare il servizio.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>Impossibile arrestare il servizio.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare le impostazioni in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>Impossibile leggere le impostazioni da &quot;%1&quot; (%2), quindi questa finestra non ne mostra nessuna e non salva nulla.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>Solo un amministratore può modificare le impostazioni dell&apos;intero computer, quindi qui non è possibile salvare nulla. Apri questa finestra come root (%1) oppure con Impostazioni nel menu dell&apos;icona nell&apos;area di notifica, che chiede la password di un amministratore.</translation>
    </message>
</context>
</TS>
