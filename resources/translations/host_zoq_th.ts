<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>The settings dialog is not available in this build.</source>
        <translation>หน้าต่างการตั้งค่าไม่มีในรุ่นนี้</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>ไม่สามารถเปิดได้ ปัญหา mutex</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>กำลังทำงานอยู่แล้ว</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>โฮสต์หรือเอเจนต์กำลังทำงานอยู่แล้ว</translation>
    </message>
    <message>
        <source>The notification panel is not available in this build.</source>
        <translation>แผงการแจ้งเตือนไม่มีในรุ่นนี้</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>เกี่ยวกับ Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>รุ่น</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>ข้อเสนอแนะ</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>เว็บไซต์: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>ลิขสิทธิ์</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>ข้อตกลงสิทธิ์การใช้งาน...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>รุ่น: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>ไลบรารี</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ส่วนประกอบทั้งหมดของโมดูล Host&lt;/p&gt;&lt;p&gt;Copyright © 2026 ผู้พัฒนา Kelvane สงวนลิขสิทธิ์&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>พร้อมสำหรับการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>ไม่สามารถเชื่อมต่อได้</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>ยังไม่ได้ตั้งค่า</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>ปิดอยู่</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>ข้อตกลงสิทธิ์การใช้งาน</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>ข้อความจาก %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>ได้รับเมื่อ: %1</translation>
    </message>
</context>
</TS>
