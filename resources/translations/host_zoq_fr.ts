<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Ouverture impossible. Problème de mutex.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Déjà en cours d’exécution.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>L’hôte ou l’agent est déjà en cours d’exécution.</translation>
    </message>
    <message>
        <source>A settings window is already open.</source>
        <translation>Une fenêtre de paramètres est déjà ouverte.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host : aucun visualiseur ne peut encore se connecter : cet hôte n’a pas de mot de passe. En tant que root, ouvrez ses paramètres (%1 -config) et créez-en un sous Sécurité, Authentification, ou utilisez Paramètres dans le menu de son icône de la zone de notification ; il s’applique dès la prochaine connexion.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>À propos de Kelvane: Host</translation>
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
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Site web : &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Contrat de licence...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliothèques</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tous les composants du module Host.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Les développeurs de Kelvane. Tous droits réservés.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Alerte de connexion entrante</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Accès à distance&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Voulez-vous autoriser votre partenaire à contrôler votre ordinateur ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>Oui [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>Non [%1]</translation>
    </message>
</context>
<context>
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host : les options ne peuvent pas être lues (%1) ; elles restent telles quelles et l’hôte ne démarre pas. Donnez à ce compte le droit de les lire, ou déplacez-les.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host : les options n’ont pas pu être enregistrées dans « %1 » (%2). Cet hôte fonctionne avec ce qu’il vient de créer (son certificat et, au premier démarrage, son ID et son mot de passe) depuis la mémoire et les enregistre dès que possible ; d’ici là, un redémarrage en crée de nouveaux.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host : les options ne peuvent pas être lues (%1) ; elles restent telles quelles et l’hôte ne démarre pas. Remettez-en une copie intacte, ou déplacez-les pour repartir avec de nouvelles options.</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Prêt pour la connexion</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Connexion indisponible</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Non configuré</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Contrat de licence</translation>
    </message>
</context>
<context>
    <name>TNotificationPanel</name>
    <message>
        <source>Sessions not listed: %1</source>
        <translation>Sessions non affichées : %1</translation>
    </message>
    <message>
        <source>Kelvane - Agent</source>
        <translation>Kelvane - Agent</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP :</translation>
    </message>
    <message>
        <source>Internet-ID:</source>
        <translation>Internet-ID :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Connexion non disponible</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>Redémarrer l&apos;hôte</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>Accès au système...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>Afficher la fenêtre...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - Hôte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Bureau à distance</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>Les paramètres de l’hôte nécessitent un administrateur, et l’autorisation de les ouvrir en tant que tel n’a pas été accordée. Ouvrez-les dans un terminal avec : %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>Les paramètres de l&apos;hôte nécessitent un administrateur, et pkexec, qui demande le mot de passe d&apos;un administrateur, n&apos;est pas installé ou n&apos;a pas pu être lancé (paquet Debian pkexec). Ouvrez-les dans un terminal avec : %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>Le nouveau mot de passe n&apos;a pas pu être enregistré. Le mot de passe n&apos;a pas changé.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Utiliser un serveur proxy</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Type de proxy :</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Serveur proxy :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Le serveur proxy exige un mot de passe</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Indiquez l&apos;adresse du serveur proxy.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>Indiquez un nom pour le serveur.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Le nom est trop long : %1 caractères au plus.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>Indiquez l&apos;adresse du serveur.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>L&apos;adresse est trop longue : %1 caractères au plus.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>L&apos;adresse ne doit contenir ni espaces ni caractères de contrôle.</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Utiliser IPv6</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Modifier le serveur : %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Nouveau serveur</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>Empreinte SHA-256 :</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Gestionnaire de serveurs</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Voulez-vous vraiment retirer « %1 » de la liste ?</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Message texte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Message de %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Reçu : %1</translation>
    </message>
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>Ce message est trop long pour être affiché en entier : seul son début est affiché.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>Accès complet</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Contrôle à distance</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Affichage seul</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Redirection</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>Fonctions d’accès à distance</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>Fonctions de communication</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Contrôle de l&apos;alimentation</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Mise à niveau à distance</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Paramètres à distance</translation>
    </message>
</context>
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Configuration</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Demander l&apos;autorisation de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Refuser automatiquement après le délai</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Autoriser automatiquement après le délai</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Délai (s) :</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Demander seulement si un utilisateur est connecté</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;Mot de passe&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Les mots de passe ne correspondent pas !</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>Un mot de passe vide n&apos;est pas autorisé !</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>Le mot de passe doit comporter au moins 4 caractères !</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>Le mot de passe n&apos;est pas assez sûr !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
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
        <translation>Obtenir un nouvel ID</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copier&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Choisir le serveur Internet-ID</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>État : %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Serveur : %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>Le nouvel ID n&apos;a pas pu être enregistré. L&apos;ID n&apos;a pas changé.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>La modification n&apos;a pas pu être enregistrée. Rien n&apos;a changé.</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Autorisations système pour Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Configurer les autorisations pour Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>Dans les versions récentes de macOS, vous devez accorder manuellement les autorisations aux applications de contrôle à distance. Pour que Kelvane fonctionne correctement, suivez les étapes ci-dessous :</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Activer l&apos;affichage et l&apos;enregistrement de l&apos;écran&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Configurer l&apos;enregistrement de l&apos;écran</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Activer le contrôle de la souris et du clavier&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Configurer l&apos;accessibilité</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>Vous pourrez rouvrir cette fenêtre en cliquant sur l&apos;icône Host dans la barre des menus puis sur Accès système. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Votre vie privée et votre sécurité nous importent. Ces autorisations sont nécessaires au fonctionnement de l&apos;application et ne servent à rien d&apos;autre.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>Utilisateurs et contrôle d&apos;accès</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>Utilisateurs et groupes :</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>Droits d&apos;accès :</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>Sélectionner des utilisateurs ou des groupes</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>Objets :</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (groupe)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>Se connecter au serveur</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Serveur : %1</translation>
    </message>
</context>
<context>
    <name>TfmSecUsers</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Configuration</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Utilisateurs :</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>Droits :</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>Un utilisateur portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Supprimer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;utilisateur &apos;%1&apos; ?</translation>
    </message>
</context>
<context>
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Utiliser IPv6</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Code PIN</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Modifier le serveur : %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Nouveau serveur</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>Liste des serveurs</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Default server</source>
        <translation>Serveur par défaut</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Voulez-vous vraiment retirer « %1 » de la liste ?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>Définir le mot de passe</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>Saisissez à nouveau le mot de passe</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>Un mot de passe vide n&apos;est pas autorisé.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>Le mot de passe doit comporter au moins 4 caractères.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>Le mot de passe ne peut pas être composé d&apos;un même symbole (p. ex. &quot;1111&quot;) ni d&apos;une suite simple (p. ex. &quot;1234&quot;).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Configuration</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Connexion directe</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>Nom de l&apos;ordinateur :</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Connexion Internet-ID</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>Serveur d&apos;ID :</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN :</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurer...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Utiliser IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Serveur proxy :</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Paramètres du proxy...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Mot de passe unique</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>Créer un nouveau mot de passe...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Modifier le mot de passe...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>Nom d&apos;utilisateur / mot de passe</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>Utilisateurs et contrôle d&apos;accès...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Sécurité par serveur personnalisé</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Serveurs...</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Demander l&apos;autorisation de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Refuser automatiquement après le délai</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Autoriser automatiquement après le délai</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Délai (s) :</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Demander seulement si un utilisateur est connecté</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>Désactiver le transfert du presse-papiers</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>Hôte vers visionneuse uniquement</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>Dans les deux sens</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>Autoriser les modes de connexion suivants :</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Contrôle à distance</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Écran distant</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>Redirection des connexions</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>Exécution à distance</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>Gestionnaire des tâches</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Contrôle de l&apos;alimentation</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>Mise à niveau à distance</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>Aperçu de la capture d&apos;écran</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Gestionnaire de périphériques</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>Enregistreur d&apos;écran</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Message texte</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>Registre à distance</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>Discussion audio et vidéo</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>Paramètres à distance</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>Impression à distance</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>Activer le journal technique</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>Activer le journal utilisateur</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;Afficher le dossier des journaux&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Langue de l&apos;interface :</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>Installation :</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>Mode de démarrage</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Version : %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>État du service</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modes</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Valeur par défaut du système</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Le changement de langue prendra effet après le redémarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>Voulez-vous vraiment modifier le mot de passe ?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>Voulez-vous vraiment supprimer le mot de passe ?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>Le serveur « %1 » a présenté un certificat que cet hôte ne connaît pas encore.

Empreinte SHA-256 :
%2

Faire confiance à ce certificat pour ce serveur ?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>Récupération des utilisateurs depuis le serveur…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>Impossible d&apos;obtenir la liste des utilisateurs du serveur. Vérifiez l&apos;adresse du serveur et vos identifiants.</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (par défaut)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (par défaut)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>Public (par défaut)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installé</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>Échec de l&apos;installation du service.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>Désinstaller le service ?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>Échec de la désinstallation du service.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>Échec du démarrage du service.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>Échec de l&apos;arrêt du service.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans « %1 » : %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>Les paramètres n&apos;ont pas pu être lus depuis « %1 » (%2) ; cette fenêtre n&apos;en affiche donc aucun et n&apos;enregistre rien.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>Seul un administrateur peut modifier les paramètres de toute la machine : rien ne peut donc être enregistré ici. Ouvrez cette fenêtre en tant que root (%1), ou par Paramètres dans le menu de l&apos;icône de la zone de notification, qui demande le mot de passe d&apos;un administrateur.</translation>
    </message>
</context>
</TS>
