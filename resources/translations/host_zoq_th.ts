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
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>การแจ้งเตือนการเชื่อมต่อขาเข้า</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - การเข้าถึงระยะไกล&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>คุณต้องการให้คู่สนทนาเข้าถึงเพื่อควบคุมคอมพิวเตอร์ของคุณหรือไม่?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>ใช่ [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>ไม่ [%1]</translation>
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
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>สิทธิ์ของระบบสำหรับ Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;ตั้งค่าสิทธิ์สำหรับ Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>ใน macOS รุ่นใหม่ คุณต้องให้สิทธิ์แก่แอปควบคุมระยะไกลด้วยตนเอง เพื่อให้ Kelvane ทำงานได้ถูกต้อง โปรดทำตามขั้นตอนด้านล่าง:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;เปิดการดูและบันทึกหน้าจอ&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>ตั้งค่าการบันทึกหน้าจอ</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;เปิดการควบคุมเมาส์และแป้นพิมพ์&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>ตั้งค่าการช่วยการเข้าถึง</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>คุณเปิดหน้าต่างนี้ภายหลังได้โดยคลิกไอคอน Host ในแถบเมนูแล้วเลือกการเข้าถึงระบบ </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;ความเป็นส่วนตัวและความปลอดภัยของคุณสำคัญสำหรับเรา สิทธิ์เหล่านี้จำเป็นต่อการทำงานของแอปและจะไม่ถูกใช้เพื่อวัตถุประสงค์อื่น&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
</TS>
