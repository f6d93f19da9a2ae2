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
    <name>TNotificationPanel</name>
    <message>
        <source>Kelvane - Agent</source>
        <translation>Kelvane - เอเจนต์</translation>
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
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>ไม่สามารถเชื่อมต่อได้</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>เกี่ยวกับ...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>รีสตาร์ทโฮสต์</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>การตั้งค่า...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>การเข้าถึงระบบ...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>แสดงหน้าต่าง...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - โฮสต์</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>เดสก์ท็อประยะไกล</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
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
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - การกำหนดค่า</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>ยืนยันรหัสผ่าน:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>ขออนุญาตจากผู้ใช้</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>ปฏิเสธอัตโนมัติเมื่อหมดเวลา</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>อนุญาตอัตโนมัติเมื่อหมดเวลา</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>หมดเวลา (วินาที):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>ถามเฉพาะเมื่อมีผู้ใช้เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;รหัสผ่าน&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>รหัสผ่านไม่ตรงกัน!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>ไม่อนุญาตให้ใช้รหัสผ่านว่าง!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>รหัสผ่านต้องมีอย่างน้อย 4 ตัวอักษร!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>รหัสผ่านไม่ปลอดภัยพอ!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>ผู้ใช้และการควบคุมการเข้าถึง</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>ผู้ใช้และกลุ่ม:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>เพิ่ม...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>สิทธิ์การเข้าถึง:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>เลือกผู้ใช้หรือกลุ่ม</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>ออบเจกต์:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (กลุ่ม)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>ลงชื่อเข้าใช้เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>เซิร์ฟเวอร์: %1</translation>
    </message>
</context>
<context>
    <name>TfmSecUsers</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - การกำหนดค่า</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>ผู้ใช้:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>เพิ่ม...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>แก้ไข...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>สิทธิ์:</translation>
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
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>มีผู้ใช้ชื่อนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>ลบผู้ใช้</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>แน่ใจหรือไม่ว่าต้องการลบผู้ใช้ &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>ตั้งรหัสผ่าน</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>พิมพ์รหัสผ่าน</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>พิมพ์รหัสผ่านอีกครั้ง</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>รหัสผ่านไม่ตรงกัน</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>ไม่อนุญาตให้ใช้รหัสผ่านว่าง</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>รหัสผ่านต้องมีอย่างน้อย 4 ตัวอักษร</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>รหัสผ่านต้องไม่ประกอบด้วยสัญลักษณ์เดียวกัน (เช่น &quot;1111&quot;) หรือลำดับง่าย ๆ (เช่น &quot;1234&quot;)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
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
