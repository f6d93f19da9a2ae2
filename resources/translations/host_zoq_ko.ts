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
</TS>
