<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Não foi possível abrir. Problema de mutex.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Já está em execução.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>O host ou o agente já está em execução.</translation>
    </message>
    <message>
        <source>A settings window is already open.</source>
        <translation>Uma janela de configurações já está aberta.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: nenhum visualizador pode fazer logon ainda: este host não tem senha. Como root, abra as configurações dele (%1 -config) e crie uma em Segurança, Autenticação, ou use Configurações no menu do ícone da bandeja; ela vale a partir do próximo logon.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>Sobre o Kelvane: Host</translation>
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
        <translation>Site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Direitos autorais</translation>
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
        <translation>&lt;p&gt;Todos os componentes do módulo Host.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Os desenvolvedores do Kelvane. Todos os direitos reservados.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Alerta de conexão recebida</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Acesso remoto&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Deseja conceder ao seu parceiro acesso para controlar o seu computador?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>Sim [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>Não [%1]</translation>
    </message>
</context>
<context>
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: não é possível ler as opções (%1); elas ficam como estão e o host não inicia. Dê a esta conta o direito de lê-las ou mova-as para outro lugar.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: não foi possível salvar as opções em &quot;%1&quot; (%2). Este host funciona a partir da memória com o que acabou de criar (seu certificado e, na primeira inicialização, seu ID e sua senha) e os salva assim que puder; até lá, uma reinicialização cria novos.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: não é possível ler as opções (%1); elas ficam como estão e o host não inicia. Restaure uma cópia íntegra delas ou mova-as para outro lugar para começar com opções novas.</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Pronto para conexão</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Conexão indisponível</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Não configurado</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Desativado</translation>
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
    <name>TNotificationPanel</name>
    <message>
        <source>Sessions not listed: %1</source>
        <translation>Sessões não listadas: %1</translation>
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
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Conexão não disponível</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>Reiniciar host</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configurações...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>Acesso ao sistema...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>Mostrar janela...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - Host</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Área de trabalho remota</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>As configurações do host exigem um administrador, e a permissão para abri-las como tal não foi concedida. Abra-as em um terminal com: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>As configurações do host exigem um administrador, e o pkexec, que pede a senha de um administrador, não está instalado ou não pôde ser iniciado (pacote do Debian pkexec). Abra-as em um terminal com: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>Não foi possível salvar a nova senha. A senha não foi alterada.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Configurações de proxy</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Usar servidor proxy</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Tipo de proxy:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Servidor proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>O servidor proxy requer uma senha</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorização</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Informe o endereço do servidor proxy.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>Informe um nome para o servidor.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>O nome é longo demais: no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>Informe o endereço do servidor.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>O endereço é longo demais: no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>O endereço não pode conter espaços nem caracteres de controle.</translation>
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
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Usar IPv6</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Editar servidor: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Novo servidor</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>Impressão digital SHA-256:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Gerenciador de servidores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Tem certeza de que deseja remover &quot;%1&quot; da lista?</translation>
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
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>Esta mensagem é longa demais para ser exibida por inteiro: só o início dela é exibido.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>Acesso total</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Controle remoto</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Somente visualização</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Redirecionamento</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>Recursos de acesso remoto</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>Recursos de comunicação</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Controle de energia</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Atualização remota</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Configurações remotas</translation>
    </message>
</context>
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Configuração</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar senha:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Pedir permissão ao usuário</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Negar automaticamente após o tempo limite</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Permitir automaticamente após o tempo limite</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Tempo limite (s):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Perguntar apenas se houver um usuário conectado</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;Senha&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>As senhas não coincidem!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>Senha vazia não é permitida!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>A senha deve ter pelo menos 4 caracteres!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>A senha não é segura o suficiente!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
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
        <translation>Obter novo ID</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copiar&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Selecionar servidor de Internet-ID</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Servidor: %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>Não foi possível salvar o novo ID. O ID não foi alterado.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>Não foi possível salvar a alteração. Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Permissões do sistema para o Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Configurar as permissões do Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>Nas versões recentes do macOS, você precisa conceder manualmente as permissões aos apps de controle remoto. Para que o Kelvane funcione corretamente, siga os passos abaixo:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ativar a visualização e gravação da tela&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Configurar a gravação de tela</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ativar o controle do mouse e do teclado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Configurar a acessibilidade</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>Você pode abrir esta janela depois clicando no ícone Host na barra de menus e escolhendo Acesso ao sistema. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Sua privacidade e segurança são importantes para nós. Estas permissões são necessárias para o app funcionar e não serão usadas para nenhum outro fim.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>Usuários e controle de acesso</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>Usuários e grupos:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>Direitos de acesso:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>Selecionar usuários ou grupos</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>Objetos:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (grupo)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>Entrar no servidor</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Servidor: %1</translation>
    </message>
</context>
<context>
    <name>TfmSecUsers</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Configuração</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Usuários:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>Direitos:</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>Já existe um usuário com este nome.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Remover usuário</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>Tem certeza de que deseja remover o usuário &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Usar IPv6</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Código PIN</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Editar servidor: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Novo servidor</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>Lista de servidores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Default server</source>
        <translation>Servidor padrão</translation>
    </message>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Tem certeza de que deseja remover &quot;%1&quot; da lista?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>Definir senha</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>Digite a senha novamente</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>As senhas não coincidem.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>Senha vazia não é permitida.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>A senha deve ter pelo menos 4 caracteres.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>A senha não pode consistir no mesmo símbolo (por ex. &quot;1111&quot;) nem em uma sequência simples (por ex. &quot;1234&quot;).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Configuração</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Conexão direta</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>Nome do computador:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Endereço IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Conexão Internet-ID</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>Servidor de ID:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurar...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Usar IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Servidor proxy:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Configurações de proxy...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Senha única</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>Criar nova senha...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Alterar senha...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>Nome de usuário / senha</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>Usuários e controle de acesso...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Segurança de servidor próprio</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Servidores...</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Pedir permissão ao usuário</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Negar automaticamente após o tempo limite</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Permitir automaticamente após o tempo limite</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Tempo limite (s):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Perguntar apenas se houver um usuário conectado</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>Desativar transferência da área de transferência</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>Somente do host para o visualizador</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>Em ambas as direções</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>Permitir os seguintes modos de conexão:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Controle remoto</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Tela remota</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>Redirecionar conexões</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>Execução remota</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>Gerenciador de tarefas</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Controle de energia</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>Atualização remota</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>Visualização da captura de tela</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Gerenciador de dispositivos</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Bate-papo</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>Gravador de tela</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Mensagem de texto</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>Registro remoto</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>Bate-papo de áudio e vídeo</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>Configurações remotas</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>Impressão remota</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Log de eventos</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>Ativar log técnico</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>Ativar log do usuário</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;Mostrar pasta de logs&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Idioma da interface:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>Instalação:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>Modo de inicialização</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Versão: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Painel</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>Estado do serviço</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticação</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modos</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>A alteração de idioma terá efeito após reiniciar o aplicativo.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>Tem certeza de que deseja alterar a senha?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>Tem certeza de que deseja remover a senha?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>O servidor &quot;%1&quot; apresentou um certificado que este host ainda não conhece.

Impressão digital SHA-256:
%2

Confiar neste certificado para este servidor?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>Obtendo usuários do servidor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>Não foi possível obter a lista de usuários do servidor. Verifique o endereço do servidor e suas credenciais.</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (padrão)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (padrão)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>Público (padrão)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Não instalado</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>Falha ao instalar o serviço.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>Desinstalar o serviço?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>Falha ao desinstalar o serviço.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>Falha ao iniciar o serviço.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>Falha ao parar o serviço.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar as configurações em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>Não foi possível ler as configurações de &quot;%1&quot; (%2), portanto esta janela não mostra nenhuma delas e não salva nada.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>Somente um administrador pode alterar as configurações de todo o computador, portanto nada pode ser salvo aqui. Abra esta janela como root (%1) ou por Configurações no menu do ícone da bandeja, que pede a senha de um administrador.</translation>
    </message>
</context>
</TS>
