<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>No se puede abrir. Problema de mutex.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>El host o el agente ya se está ejecutando.</translation>
    </message>
    <message>
        <source>A settings window is already open.</source>
        <translation>Ya hay una ventana de configuración abierta.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: ningún visor puede iniciar sesión todavía: este host no tiene contraseña. Como root, abra su configuración (%1 -config) y cree una en Seguridad, Autenticación, o use Configuración en el menú de su icono de la bandeja; se aplica a partir del siguiente inicio de sesión.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>Acerca de Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Sitio web: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Acuerdo de licencia...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotecas</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Todos los componentes del módulo Host.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Los desarrolladores de Kelvane. Todos los derechos reservados.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Aviso de conexión entrante</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Acceso remoto&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>¿Quiere conceder a su interlocutor acceso para controlar su ordenador?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>Sí [%1]</translation>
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
        <translation>kelvane-host: no se pueden leer las opciones (%1); se dejan como están y el host no se inicia. Dé a esta cuenta permiso para leerlas o muévalas a otro lugar.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: no se pudieron guardar las opciones en «%1» (%2). Este host funciona desde la memoria con lo que acaba de crear (su certificado y, en el primer inicio, su ID y su contraseña) y lo guarda en cuanto puede; hasta entonces, un reinicio crea otros nuevos.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: no se pueden leer las opciones (%1); se dejan como están y el host no se inicia. Restaure una copia en buen estado o muévalas a otro lugar para empezar con opciones nuevas.</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Listo para conectar</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Conexión no disponible</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>No configurado</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Acuerdo de licencia</translation>
    </message>
</context>
<context>
    <name>TNotificationPanel</name>
    <message>
        <source>Sessions not listed: %1</source>
        <translation>Sesiones no mostradas: %1</translation>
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
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Conexión no disponible</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>Reiniciar host</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>Acceso al sistema...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>Mostrar ventana...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - Host</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Escritorio remoto</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>La configuración del host requiere un administrador y no se concedió el permiso para abrirla como tal. Ábrala en un terminal con: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>La configuración del host requiere un administrador, y pkexec, que pide la contraseña de un administrador, no está instalado o no se pudo iniciar (paquete de Debian pkexec). Ábrala en un terminal con: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>No se pudo guardar la nueva contraseña. La contraseña no ha cambiado.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Configuración del proxy</translation>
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
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>El servidor proxy requiere una contraseña</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorización</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Indique la dirección del servidor proxy.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>Indique un nombre para el servidor.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>El nombre es demasiado largo: como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>Indique la dirección del servidor.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>La dirección es demasiado larga: como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>La dirección no debe contener espacios ni caracteres de control.</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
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
        <translation>Nuevo servidor</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>Huella SHA-256:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Administrador de servidores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>¿Seguro que desea quitar &quot;%1&quot; de la lista?</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Mensaje de texto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Mensaje de %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Recibido: %1</translation>
    </message>
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>Este mensaje es demasiado largo para mostrarlo entero: solo se muestra su comienzo.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>Acceso completo</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Control remoto</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Solo ver</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Redirección</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>Funciones de acceso remoto</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>Funciones de comunicación</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Control de energía</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Actualización remota</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Configuración remota</translation>
    </message>
</context>
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Configuración</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Pedir permiso al usuario</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Denegar automáticamente tras el tiempo de espera</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Permitir automáticamente tras el tiempo de espera</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Tiempo de espera (s):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Preguntar solo si hay un usuario conectado</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;Contraseña&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>¡Las contraseñas no coinciden!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>¡No se permite una contraseña vacía!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>¡La contraseña debe tener al menos 4 caracteres!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>¡La contraseña no es lo bastante segura!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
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
        <translation>Obtener nuevo ID</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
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
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Seleccionar servidor de Internet-ID</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Servidor: %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>No se pudo guardar el nuevo ID. El ID no ha cambiado.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>No se pudo guardar el cambio. No ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Permisos del sistema para Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Configurar los permisos de Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>En las versiones recientes de macOS debe conceder manualmente los permisos a las aplicaciones de control remoto. Para que Kelvane funcione correctamente, siga estos pasos:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Activar la visualización y grabación de la pantalla&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Configurar la grabación de pantalla</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Activar el control del ratón y el teclado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Configurar la accesibilidad</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>Puede abrir esta ventana más tarde haciendo clic en el icono de Host en la barra de menús y eligiendo Acceso al sistema. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Su privacidad y su seguridad nos importan. Estos permisos son necesarios para que la aplicación funcione y no se usarán para nada más.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>Usuarios y control de acceso</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>Usuarios y grupos:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>Derechos de acceso:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>Seleccionar usuarios o grupos</translation>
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
        <translation>Iniciar sesión en el servidor</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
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
        <translation>Kelvane Host - Configuración</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Usuarios:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>Derechos:</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>Ya existe un usuario con este nombre.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Quitar usuario</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>¿Seguro que desea quitar el usuario &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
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
        <translation>Nuevo servidor</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Default server</source>
        <translation>Servidor predeterminado</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>¿Seguro que desea quitar &quot;%1&quot; de la lista?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>Establecer contraseña</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Escriba la contraseña</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>Vuelva a escribir la contraseña</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>No se permite una contraseña vacía.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>La contraseña debe tener al menos 4 caracteres.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>La contraseña no puede consistir en el mismo símbolo (p. ej. &quot;1111&quot;) ni en una secuencia simple (p. ej. &quot;1234&quot;).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Configuración</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Conexión directa</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>Nombre del equipo:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Conexión Internet-ID</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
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
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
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
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Configuración del proxy...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Contraseña única</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>Crear nueva contraseña...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Cambiar contraseña...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>Usuario / contraseña</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>Usuarios y control de acceso...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Seguridad de servidor propio</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Servidores...</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Pedir permiso al usuario</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Denegar automáticamente tras el tiempo de espera</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Permitir automáticamente tras el tiempo de espera</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Tiempo de espera (s):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Preguntar solo si hay un usuario conectado</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>Desactivar transferencia del portapapeles</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>Solo de host a visor</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>En ambas direcciones</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>Permitir los siguientes modos de conexión:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Control remoto</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Pantalla remota</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>Redirigir conexiones</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>Ejecución remota</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>Administrador de tareas</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Control de energía</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>Actualización remota</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>Vista previa de captura de pantalla</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Administrador de dispositivos</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>Grabador de pantalla</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Mensaje de texto</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>Registro remoto</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>Chat de audio y vídeo</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>Configuración remota</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>Impresión remota</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>Activar registro técnico</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>Activar registro de usuario</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;Mostrar carpeta de registros&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Idioma de la interfaz:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>Instalación:</translation>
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
        <translation>Detener</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>Modo de inicio</translation>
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
        <translation>Versión: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>Estado del servicio</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modos</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>El cambio de idioma se aplicará después de reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>¿Seguro que desea cambiar la contraseña?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>¿Seguro que desea quitar la contraseña?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>El servidor &quot;%1&quot; presentó un certificado que este host aún no conoce.

Huella SHA-256:
%2

¿Confiar en este certificado para este servidor?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>Obteniendo usuarios del servidor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>No se puede obtener la lista de usuarios del servidor. Compruebe la dirección del servidor y sus credenciales.</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (predeterminado)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predeterminado)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>Público (predeterminado)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>No instalado</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>No se pudo instalar el servicio.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>¿Desinstalar el servicio?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>No se pudo desinstalar el servicio.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>No se pudo iniciar el servicio.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>No se pudo detener el servicio.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar la configuración en «%1»: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>No se pudo leer la configuración de «%1» (%2), por lo que esta ventana no muestra ningún valor y no guarda nada.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>Solo un administrador puede cambiar la configuración de todo el equipo, así que aquí no se puede guardar nada. Abra esta ventana como root (%1) o con Configuración en el menú del icono de la bandeja, que pide la contraseña de un administrador.</translation>
    </message>
</context>
</TS>
