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
        <source>The settings dialog is not available in this build.</source>
        <translation>La fenêtre des paramètres n’est pas disponible dans cette version.</translation>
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
        <translation>Redémarrer l'hôte</translation>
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
        <translation>&lt;b&gt;Activer l'affichage et l'enregistrement de l'écran&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Configurer l'enregistrement de l'écran</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Activer le contrôle de la souris et du clavier&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Configurer l'accessibilité</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>Vous pourrez rouvrir cette fenêtre en cliquant sur l'icône Host dans la barre des menus puis sur Accès système. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Votre vie privée et votre sécurité nous importent. Ces autorisations sont nécessaires au fonctionnement de l'application et ne servent à rien d'autre.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
