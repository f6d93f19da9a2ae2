<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>The settings dialog is not available in this build.</source>
        <translation>A janela de definições não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Não é possível abrir. Problema de mutex.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Já está em execução.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>O anfitrião ou o agente já está em execução.</translation>
    </message>
    <message>
        <source>The notification panel is not available in this build.</source>
        <translation>O painel de notificações não está disponível nesta versão.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>Acerca do Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Sítio web: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Direitos de autor</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Contrato de licença...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versão: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotecas</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Todos os componentes do módulo Host.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Os programadores do Kelvane. Todos os direitos reservados.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Pronto para ligação</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>A ligar...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Ligação indisponível</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Não configurado</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Contrato de licença</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Mensagem de texto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Mensagem de %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Recebida: %1</translation>
    </message>
</context>
</TS>
