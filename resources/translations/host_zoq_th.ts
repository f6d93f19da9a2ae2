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
        <source>A settings window is already open.</source>
        <translation>หน้าต่างการตั้งค่าเปิดอยู่แล้ว</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: ยังไม่มีผู้ชมคนใดเข้าสู่ระบบได้: โฮสต์นี้ไม่มีรหัสผ่าน ในฐานะ root ให้เปิดการตั้งค่าของโฮสต์ (%1 -config) แล้วสร้างรหัสผ่านที่ ความปลอดภัย, การยืนยันตัวตน หรือใช้ การตั้งค่า ในเมนูถาดระบบ โดยมีผลตั้งแต่การเข้าสู่ระบบครั้งถัดไป</translation>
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
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: ไม่สามารถอ่านตัวเลือกได้ (%1) ตัวเลือกจะคงไว้ตามเดิมและโฮสต์จะไม่เริ่มทำงาน ให้สิทธิ์บัญชีนี้ในการอ่าน หรือย้ายไฟล์ไปที่อื่น</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: ไม่สามารถบันทึกตัวเลือกลงใน &quot;%1&quot; ได้ (%2) โฮสต์นี้ทำงานจากหน่วยความจำด้วยสิ่งที่เพิ่งสร้างขึ้น (ใบรับรอง และในการเริ่มครั้งแรกคือ ID และรหัสผ่าน) และจะบันทึกทันทีที่ทำได้ ก่อนหน้านั้นการเริ่มใหม่จะสร้างค่าใหม่</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: ไม่สามารถอ่านตัวเลือกได้ (%1) ตัวเลือกจะคงไว้ตามเดิมและโฮสต์จะไม่เริ่มทำงาน นำสำเนาที่สมบูรณ์กลับมาวาง หรือย้ายไฟล์ไปที่อื่นเพื่อเริ่มด้วยตัวเลือกใหม่</translation>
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
        <source>Sessions not listed: %1</source>
        <translation>เซสชันที่ไม่ได้แสดง: %1</translation>
    </message>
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
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>การตั้งค่าของโฮสต์ต้องใช้ผู้ดูแลระบบ และไม่ได้รับอนุญาตให้เปิดในฐานะผู้ดูแลระบบ เปิดในเทอร์มินัลด้วยคำสั่ง: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>การตั้งค่าของโฮสต์ต้องใช้ผู้ดูแลระบบ และ pkexec ซึ่งถามรหัสผ่านของผู้ดูแลระบบ ไม่ได้ติดตั้งไว้หรือเริ่มทำงานไม่ได้ (แพ็กเกจ Debian pkexec) เปิดการตั้งค่าในเทอร์มินัลด้วย: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>ไม่สามารถบันทึกรหัสผ่านใหม่ได้ รหัสผ่านไม่มีการเปลี่ยนแปลง</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>การตั้งค่าพร็อกซี</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>ใช้พร็อกซีเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>ชนิดพร็อกซี:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>พร็อกซีเซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>พร็อกซีเซิร์ฟเวอร์ต้องใช้รหัสผ่าน</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>การอนุญาต</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>โปรดระบุที่อยู่ของพร็อกซีเซิร์ฟเวอร์</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>โปรดระบุชื่อของเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>ชื่อยาวเกินไป: ไม่เกิน %1 อักขระ</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>โปรดระบุที่อยู่ของเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>ที่อยู่ยาวเกินไป: ไม่เกิน %1 อักขระ</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>ที่อยู่ต้องไม่มีช่องว่างหรืออักขระควบคุม</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>ชื่อ:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>ที่อยู่:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>ใช้ IPv6</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>แก้ไขเซิร์ฟเวอร์: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>เซิร์ฟเวอร์ใหม่</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>ลายนิ้วมือ SHA-256:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>ตัวจัดการเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>แถบเครื่องมือ</translation>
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
        <source>Attention</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการนำ &quot;%1&quot; ออกจากรายการ</translation>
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
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>ข้อความนี้ยาวเกินกว่าจะแสดงทั้งหมดได้ จึงแสดงเฉพาะส่วนต้นเท่านั้น</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>เข้าถึงทั้งหมด</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>ควบคุมระยะไกล</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>ดูอย่างเดียว</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>เปลี่ยนเส้นทาง</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>คุณสมบัติการเข้าถึงระยะไกล</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>คุณสมบัติการสื่อสาร</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>การควบคุมพลังงาน</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>การอัปเกรดระยะไกล</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>การตั้งค่าระยะไกล</translation>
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
        <translation>รับ ID ใหม่</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;คัดลอก&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>เซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>สถานะ:</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>เลือกเซิร์ฟเวอร์ Internet-ID</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>สถานะ: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>เซิร์ฟเวอร์: %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>ไม่สามารถบันทึก ID ใหม่ได้ ID ไม่มีการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>ไม่สามารถบันทึกการเปลี่ยนแปลงได้ ไม่มีสิ่งใดเปลี่ยนแปลง</translation>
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
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>ที่อยู่:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>ชื่อ:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>ใช้ IPv6</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>รหัส PIN</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>แก้ไขเซิร์ฟเวอร์: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>เซิร์ฟเวอร์ใหม่</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>รายการเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>แถบเครื่องมือ</translation>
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
        <source>Default server</source>
        <translation>เซิร์ฟเวอร์เริ่มต้น</translation>
    </message>
    <message>
        <source>default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการนำ &quot;%1&quot; ออกจากรายการ</translation>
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
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - การกำหนดค่า</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>การเชื่อมต่อโดยตรง</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>ชื่อคอมพิวเตอร์:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>พอร์ต:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>การเชื่อมต่อ Internet-ID</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>สถานะ:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>เซิร์ฟเวอร์ ID:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>กำหนดค่า...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>ใช้ IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>พร็อกซีเซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>การตั้งค่าพร็อกซี...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>รหัสผ่านเดียว</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>สร้างรหัสผ่านใหม่...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>เปลี่ยนรหัสผ่าน...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>ชื่อผู้ใช้ / รหัสผ่าน</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>ผู้ใช้และการควบคุมการเข้าถึง...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>ความปลอดภัยของเซิร์ฟเวอร์กำหนดเอง</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>เซิร์ฟเวอร์...</translation>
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
        <source>Clipboard</source>
        <translation>คลิปบอร์ด</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>ปิดการถ่ายโอนคลิปบอร์ด</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>เฉพาะจากโฮสต์ไปยังผู้ดู</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>ทั้งสองทิศทาง</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>อนุญาตโหมดการเชื่อมต่อต่อไปนี้:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>ควบคุมระยะไกล</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>หน้าจอระยะไกล</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>เปลี่ยนเส้นทางการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>การเรียกใช้ระยะไกล</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>ตัวจัดการงาน</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>การควบคุมพลังงาน</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>การอัปเกรดระยะไกล</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>ดูตัวอย่างการจับภาพหน้าจอ</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>ตัวจัดการอุปกรณ์</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>แชท</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>ตัวบันทึกหน้าจอ</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>รีจิสทรีระยะไกล</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>แชทเสียงและวิดีโอ</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>การตั้งค่าระยะไกล</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>การพิมพ์ระยะไกล</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>ยกเลิกการเลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>บันทึกเหตุการณ์</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>เปิดใช้บันทึกทางเทคนิค</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>เปิดใช้บันทึกผู้ใช้</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;แสดงโฟลเดอร์บันทึก&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>ภาษาของอินเทอร์เฟซ:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>บริการ</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>การติดตั้ง:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>สถานะ:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>ติดตั้ง</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>ถอนการติดตั้ง</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>โหมดการเริ่มต้น</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>ด้วยตนเอง</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>เวอร์ชัน: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>แดชบอร์ด</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>สถานะบริการ</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>อื่นๆ</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>ความปลอดภัย</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>การยืนยันตัวตน</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>การยืนยัน</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>โหมด</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>ค่าเริ่มต้นของระบบ</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>การเปลี่ยนภาษาจะมีผลหลังจากรีสตาร์ทแอปพลิเคชัน</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>คำถาม</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการเปลี่ยนรหัสผ่าน</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบรหัสผ่าน</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>เซิร์ฟเวอร์ &quot;%1&quot; แสดงใบรับรองที่โฮสต์นี้ยังไม่รู้จัก

ลายนิ้วมือ SHA-256:
%2

เชื่อถือใบรับรองนี้สำหรับเซิร์ฟเวอร์นี้หรือไม่</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>กำลังดึงผู้ใช้จากเซิร์ฟเวอร์…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>ไม่สามารถดึงรายชื่อผู้ใช้จากเซิร์ฟเวอร์ได้ ตรวจสอบที่อยู่เซิร์ฟเวอร์และข้อมูลประจำตัวของคุณ</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>เปิดอยู่</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>ปิดอยู่</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>สาธารณะ (ค่าเริ่มต้น)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>ติดตั้งแล้ว</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>ยังไม่ได้ติดตั้ง</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>กำลังทำงาน</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>หยุดแล้ว</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>ติดตั้งบริการไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>ถอนการติดตั้งบริการหรือไม่</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>ถอนการติดตั้งบริการไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>เริ่มบริการไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>หยุดบริการไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>ไม่สามารถบันทึกการตั้งค่าลงใน &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>ไม่สามารถอ่านการตั้งค่าจาก &quot;%1&quot; (%2) ได้ หน้าต่างนี้จึงไม่แสดงการตั้งค่าใด ๆ และไม่บันทึกสิ่งใด</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>มีเพียงผู้ดูแลระบบเท่านั้นที่เปลี่ยนการตั้งค่าของทั้งเครื่องได้ จึงไม่สามารถบันทึกสิ่งใดที่นี่ได้ เปิดหน้าต่างนี้ในฐานะ root (%1) หรือผ่าน การตั้งค่า ในเมนูของไอคอนถาดระบบ ซึ่งจะขอรหัสผ่านของผู้ดูแลระบบ</translation>
    </message>
</context>
</TS>
