<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Attention</source>
        <translation>Chú ý</translation>
    </message>
    <message>
        <source>The settings dialog is not available in this build.</source>
        <translation>Hộp thoại cài đặt không có trong bản dựng này.</translation>
    </message>
    <message>
        <source>Unable to open. Mutex problem.</source>
        <translation>Không thể mở. Lỗi mutex.</translation>
    </message>
    <message>
        <source>Is already running.</source>
        <translation>Đang chạy rồi.</translation>
    </message>
    <message>
        <source>Host or Agent is already running.</source>
        <translation>Máy chủ hoặc tác tử đang chạy rồi.</translation>
    </message>
    <message>
        <source>The notification panel is not available in this build.</source>
        <translation>Bảng thông báo không có trong bản dựng này.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Kelvane: Host</source>
        <translation>Giới thiệu Kelvane: Host</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Góp ý</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</source>
        <translation>Trang web: &lt;a href=&quot;https://www.kelvane.net/&quot;&gt;www.kelvane.net&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Bản quyền</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Thỏa thuận cấp phép...</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Phiên bản: </translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Thư viện</translation>
    </message>
    <message>
        <source>&lt;p&gt;All components of the Host module.&lt;/p&gt;&lt;p&gt;Copyright © 2026 The Kelvane developers. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tất cả các thành phần của mô-đun Host.&lt;/p&gt;&lt;p&gt;Copyright © 2026 Các nhà phát triển Kelvane. Bảo lưu mọi quyền.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>THostSessionManager</name>
    <message>
        <source>Ready for connection</source>
        <translation>Sẵn sàng kết nối</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Đang kết nối...</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Không thể kết nối</translation>
    </message>
    <message>
        <source>Not configured</source>
        <translation>Chưa cấu hình</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Đã tắt</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Thỏa thuận cấp phép</translation>
    </message>
</context>
<context>
    <name>TTextMessageDialog</name>
    <message>
        <source>Text message</source>
        <translation>Tin nhắn văn bản</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Message from %1</source>
        <translation>Tin nhắn từ %1</translation>
    </message>
    <message>
        <source>Received: %1</source>
        <translation>Đã nhận: %1</translation>
    </message>
</context>
</TS>
