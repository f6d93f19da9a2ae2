<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>열 수 없습니다. 뮤텍스 문제입니다.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>호스트 또는 에이전트가 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>A settings window is already open.</source>
        <translation>설정 창이 이미 열려 있습니다.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: 아직 어떤 뷰어도 로그온할 수 없습니다: 이 호스트에는 암호가 없습니다. root로 설정(%1 -config)을 열어 보안, 인증에서 암호를 만들거나 트레이 메뉴의 설정을 사용하십시오. 다음 로그온부터 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>Kelvane: Host 정보</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>웹 사이트: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>저작권</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>사용권 계약...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>버전: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Host 모듈의 모든 구성 요소.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Kelvane 개발자. 모든 권리 보유.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>수신 연결 알림</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - 원격 액세스&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>상대방에게 이 컴퓨터를 제어할 수 있는 권한을 주시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>예 [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>아니요 [%1]</translation>
    </message>
</context>
<context>
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: 옵션을 읽을 수 없습니다 (%1). 옵션은 그대로 두며 호스트는 시작하지 않습니다. 이 계정에 읽기 권한을 주거나 파일을 다른 곳으로 옮기십시오.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: 옵션을 &quot;%1&quot;에 저장할 수 없습니다 (%2). 이 호스트는 방금 만든 것(인증서, 첫 시작 시에는 ID와 비밀번호)을 메모리에서 사용하여 실행되며, 가능해지는 즉시 저장합니다. 그 전에 다시 시작하면 새로 만들어집니다.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: 옵션을 읽을 수 없습니다 (%1). 옵션은 그대로 두며 호스트는 시작하지 않습니다. 정상적인 사본을 되돌려 놓거나, 파일을 다른 곳으로 옮겨 새 옵션으로 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>연결 준비됨</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>연결 중...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>연결할 수 없음</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>구성되지 않음</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>꺼짐</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>사용권 계약</translation>
    </message>
</context>
<context>
    <name>TNotificationPanel</name>
    <message>
        <source>Sessions not listed: %1</source>
        <translation>목록에 없는 세션: %1</translation>
    </message>
    <message>
        <source>Kelvane - Agent</source>
        <translation>Kelvane - 에이전트</translation>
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
        <translation>암호:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>연결할 수 없음</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>정보...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>호스트 다시 시작</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>시스템 접근...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>창 표시...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - 호스트</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>원격 데스크톱</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>호스트 설정에는 관리자가 필요하지만 관리자로 여는 권한이 주어지지 않았습니다. 터미널에서 다음 명령으로 여십시오: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>호스트 설정에는 관리자가 필요하지만, 관리자 암호를 묻는 pkexec가 설치되어 있지 않거나 시작할 수 없습니다(Debian 패키지 pkexec). 터미널에서 다음 명령으로 여십시오: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>새 비밀번호를 저장할 수 없습니다. 비밀번호는 변경되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>프록시 설정</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>프록시 서버 사용</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>프록시 유형:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>프록시 서버:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>프록시 서버에 암호가 필요함</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>인증</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>프록시 서버 주소를 지정하십시오.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>서버 이름을 지정하십시오.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>이름이 너무 깁니다. 최대 %1자입니다.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>서버 주소를 지정하십시오.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>주소가 너무 깁니다. 최대 %1자입니다.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>주소에 공백이나 제어 문자를 포함할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>주소:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 사용</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>서버 편집: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>새 서버</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>SHA-256 지문:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>서버 관리자</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>추가...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>편집...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>목록에서 &quot;%1&quot;을(를) 제거하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>문자 메시지</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>%1의 메시지</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>받은 시각: %1</translation>
    </message>
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>이 메시지는 너무 길어 전체를 표시할 수 없습니다. 앞부분만 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>전체 액세스</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>원격 제어</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>보기 전용</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>리디렉션</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>원격 액세스 기능</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>통신 기능</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>전원 제어</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>원격 업그레이드</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>원격 설정</translation>
    </message>
</context>
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - 구성</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>암호 확인:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>사용자 허가 요청</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>시간 초과 후 자동 거부</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>시간 초과 후 자동 허용</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>시간 제한(초):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>사용자가 로그온한 경우에만 요청</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;암호&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>암호가 일치하지 않습니다!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>빈 암호는 허용되지 않습니다!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>암호는 4자 이상이어야 합니다!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>암호가 충분히 안전하지 않습니다!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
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
        <translation>새 ID 받기</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;복사&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>서버:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Internet-ID 서버 선택</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>상태: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>서버: %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>새 ID를 저장할 수 없습니다. ID는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>변경 사항을 저장할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Kelvane 시스템 권한</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Kelvane 권한 설정&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>최신 macOS에서는 원격 제어 앱에 권한을 직접 부여해야 합니다. Kelvane이 올바르게 작동하도록 아래 단계를 따르십시오:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;화면 보기 및 녹화 허용&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>화면 기록 설정</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;마우스 및 키보드 제어 허용&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>손쉬운 사용 설정</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>나중에 메뉴 막대의 Host 아이콘을 클릭하고 시스템 액세스를 선택하면 이 창을 다시 열 수 있습니다. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;사용자의 개인정보와 보안은 저희에게 중요합니다. 이 권한은 앱 작동에 필요하며 다른 용도로는 사용되지 않습니다.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>사용자 및 액세스 제어</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>사용자 및 그룹:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>추가...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>액세스 권한:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>사용자 또는 그룹 선택</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>개체:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (그룹)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>서버에 로그인</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>서버: %1</translation>
    </message>
</context>
<context>
    <name>TfmSecUsers</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - 구성</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>사용자:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>추가...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>편집...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>권한:</translation>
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
        <translation>오류</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>이 이름의 사용자가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>사용자 제거</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>사용자 &apos;%1&apos;을(를) 제거하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>주소:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 사용</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN 코드</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>서버 편집: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>새 서버</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>서버 목록</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>추가...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>편집...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Default server</source>
        <translation>기본 서버</translation>
    </message>
    <message>
        <source>default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>목록에서 &quot;%1&quot;을(를) 제거하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>암호 설정</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>암호 입력</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>암호 다시 입력</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>암호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>빈 암호는 허용되지 않습니다.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>암호는 4자 이상이어야 합니다.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>암호는 같은 기호(예: &quot;1111&quot;)나 단순한 순서(예: &quot;1234&quot;)로만 구성될 수 없습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - 구성</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>직접 연결</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>컴퓨터 이름:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Internet-ID 연결</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>ID 서버:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>구성...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>IPv6 사용</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>프록시 서버:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>프록시 설정...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>단일 암호</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>새 암호 만들기...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>암호 변경...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>사용자 이름 / 암호</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>사용자 및 액세스 제어...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>사용자 지정 서버 보안</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>서버...</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>사용자 허가 요청</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>시간 초과 후 자동 거부</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>시간 초과 후 자동 허용</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>시간 제한(초):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>사용자가 로그온한 경우에만 요청</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>클립보드 전송 사용 안 함</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>호스트에서 뷰어로만</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>양방향</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>다음 연결 모드 허용:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>원격 제어</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>원격 화면</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>연결 리디렉션</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>원격 실행</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>작업 관리자</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>전원 제어</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>원격 업그레이드</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>화면 캡처 미리 보기</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>장치 관리자</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>화면 녹화기</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>문자 메시지</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>원격 레지스트리</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>음성 및 영상 채팅</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>원격 설정</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>원격 인쇄</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>이벤트 로그</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>기술 로그 사용</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>사용자 로그 사용</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;로그 폴더 표시&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>인터페이스 언어:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>설치:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>시작 모드</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>버전: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>대시보드</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>서비스 상태</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>인증</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>언어 변경은 응용 프로그램을 다시 시작한 후에 적용됩니다.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>암호를 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>암호를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>서버 &quot;%1&quot;이(가) 이 호스트가 아직 모르는 인증서를 제시했습니다.

SHA-256 지문:
%2

이 서버에 대해 이 인증서를 신뢰하시겠습니까?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>서버에서 사용자를 가져오는 중…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>서버에서 사용자 목록을 가져올 수 없습니다. 서버 주소와 자격 증명을 확인하십시오.</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (기본값)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (기본값)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>공용 (기본값)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>설치되지 않음</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>서비스를 설치하지 못했습니다.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>서비스를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>서비스를 제거하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>서비스를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>서비스를 중지하지 못했습니다.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>설정을 &quot;%1&quot;에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>&quot;%1&quot;에서 설정을 읽을 수 없습니다(%2). 따라서 이 창은 설정을 표시하지 않으며 아무것도 저장하지 않습니다.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>컴퓨터 전체 설정은 관리자만 변경할 수 있으므로 여기서는 아무것도 저장할 수 없습니다. 이 창을 root로 열거나(%1) 트레이 아이콘 메뉴의 설정에서 여십시오. 관리자 암호를 묻습니다.</translation>
    </message>
</context>
</TS>
