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
    <message>
        <source>The notification panel is not available in this build.</source>
        <translation>Il pannello delle notifiche non è disponibile in questa versione.</translation>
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
</TS>
