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
        <source>The settings dialog is not available in this build.</source>
        <translation>이 빌드에서는 설정 대화 상자를 사용할 수 없습니다.</translation>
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
        <source>The notification panel is not available in this build.</source>
        <translation>이 빌드에서는 알림 패널을 사용할 수 없습니다.</translation>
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
</TS>
