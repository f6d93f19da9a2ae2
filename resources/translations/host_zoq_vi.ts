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
    <name>TConfirmConnectionDialog</name>
    <message>
        <source>Incoming Connection Alert</source>
        <translation>Cảnh báo kết nối đến</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kelvane - Remote Access&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Truy cập từ xa&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Do you want to grant your partner access to control your computer?</source>
        <translation>Bạn có muốn cho đối tác quyền điều khiển máy tính của bạn không?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Yes [%1]</source>
        <translation>Có [%1]</translation>
    </message>
    <message>
        <source>No [%1]</source>
        <translation>Không [%1]</translation>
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
    <name>TNotificationPanel</name>
    <message>
        <source>Kelvane - Agent</source>
        <translation>Kelvane - Tác nhân</translation>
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
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>Connection not available</source>
        <translation>Không có kết nối</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Giới thiệu...</translation>
    </message>
    <message>
        <source>Restart Host</source>
        <translation>Khởi động lại máy chủ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Cài đặt...</translation>
    </message>
    <message>
        <source>System access...</source>
        <translation>Truy cập hệ thống...</translation>
    </message>
    <message>
        <source>Show window...</source>
        <translation>Hiện cửa sổ...</translation>
    </message>
    <message>
        <source>Kelvane - Host</source>
        <translation>Kelvane - Máy chủ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Remote desktop</source>
        <translation>Màn hình từ xa</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Giới thiệu</translation>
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
<context>
    <name>TfmAddEditUserPwd</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Cấu hình</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Xác nhận mật khẩu:</translation>
    </message>
    <message>
        <source>Ask user permission</source>
        <translation>Hỏi quyền người dùng</translation>
    </message>
    <message>
        <source>Auto deny after timeout</source>
        <translation>Tự động từ chối khi hết thời gian</translation>
    </message>
    <message>
        <source>Auto allow after timeout</source>
        <translation>Tự động cho phép khi hết thời gian</translation>
    </message>
    <message>
        <source>Timeout (sec):</source>
        <translation>Thời gian chờ (giây):</translation>
    </message>
    <message>
        <source>Ask only if user logged on</source>
        <translation>Chỉ hỏi khi có người dùng đăng nhập</translation>
    </message>
    <message>
        <source>&lt;Password&gt;</source>
        <translation>&lt;Mật khẩu&gt;</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>Mật khẩu không khớp!</translation>
    </message>
    <message>
        <source>Empty password is not allowed!</source>
        <translation>Không cho phép mật khẩu trống!</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long!</source>
        <translation>Mật khẩu phải dài ít nhất 4 ký tự!</translation>
    </message>
    <message>
        <source>Password is not secure enough!</source>
        <translation>Mật khẩu không đủ an toàn!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
</context>
<context>
    <name>TfmSecCustomServer</name>
    <message>
        <source>Users and access control</source>
        <translation>Người dùng và kiểm soát truy cập</translation>
    </message>
    <message>
        <source>Users and groups:</source>
        <translation>Người dùng và nhóm:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Thêm...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Access rights:</source>
        <translation>Quyền truy cập:</translation>
    </message>
</context>
<context>
    <name>TfmSecSelectUsers</name>
    <message>
        <source>Select users or groups</source>
        <translation>Chọn người dùng hoặc nhóm</translation>
    </message>
    <message>
        <source>Objects:</source>
        <translation>Đối tượng:</translation>
    </message>
    <message>
        <source>%1 (group)</source>
        <translation>%1 (nhóm)</translation>
    </message>
</context>
<context>
    <name>TfmSecServerSignIn</name>
    <message>
        <source>Sign in to server</source>
        <translation>Đăng nhập vào máy chủ</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Máy chủ: %1</translation>
    </message>
</context>
<context>
    <name>TfmSecUsers</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Cấu hình</translation>
    </message>
    <message>
        <source>Users:</source>
        <translation>Người dùng:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Thêm...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Sửa...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Rights:</source>
        <translation>Quyền:</translation>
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
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>User with this name already exists.</source>
        <translation>Đã có người dùng với tên này.</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Xóa người dùng</translation>
    </message>
    <message>
        <source>Are you sure you want to remove user &apos;%1&apos;?</source>
        <translation>Bạn có chắc muốn xóa người dùng &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>TfmSetPassword</name>
    <message>
        <source>Set password</source>
        <translation>Đặt mật khẩu</translation>
    </message>
    <message>
        <source>Type the password</source>
        <translation>Nhập mật khẩu</translation>
    </message>
    <message>
        <source>Re-type the password</source>
        <translation>Nhập lại mật khẩu</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Mật khẩu không khớp.</translation>
    </message>
    <message>
        <source>Empty password is not allowed.</source>
        <translation>Không cho phép mật khẩu trống.</translation>
    </message>
    <message>
        <source>Password must be at least 4 characters long.</source>
        <translation>Mật khẩu phải dài ít nhất 4 ký tự.</translation>
    </message>
    <message>
        <source>Password cannot consist of the same symbol (e.g. &quot;1111&quot;) or a simple sequence (e.g. &quot;1234&quot;).</source>
        <translation>Mật khẩu không được chỉ gồm cùng một ký hiệu (ví dụ &quot;1111&quot;) hoặc một dãy đơn giản (ví dụ &quot;1234&quot;).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
</context>
<context>
    <name>TfmMacSystemPermissions</name>
    <message>
        <source>System permissions for Kelvane</source>
        <translation>Quyền hệ thống cho Kelvane</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Set up permissions for Kelvane&lt;/h&gt;</source>
        <translation>&lt;h1&gt;Thiết lập quyền cho Kelvane&lt;/h&gt;</translation>
    </message>
    <message>
        <source>In recent versions of macOS, you need to manually grant permissions for remote control apps. To ensure Kelvane functions correctly, please follow the steps below:</source>
        <translation>Trên các phiên bản macOS gần đây, bạn cần tự cấp quyền cho ứng dụng điều khiển từ xa. Để Kelvane hoạt động đúng, vui lòng làm theo các bước dưới đây:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable screen view and recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bật xem và ghi màn hình&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Screen Recording</source>
        <translation>Thiết lập ghi màn hình</translation>
    </message>
    <message>
        <source>&lt;b&gt;Enable mouse and keyboard control&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bật điều khiển chuột và bàn phím&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Set up Accessibility</source>
        <translation>Thiết lập trợ năng</translation>
    </message>
    <message>
        <source>You can access this window later by clicking on the Host icon in the menu bar and selecting System access. </source>
        <translation>Bạn có thể mở lại cửa sổ này bằng cách bấm biểu tượng Host trên thanh menu và chọn Truy cập hệ thống. </translation>
    </message>
    <message>
        <source>&lt;i&gt;Your privacy and security are important to us. These permissions are necessary for the app to work and will not be used for any other purpose.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Quyền riêng tư và bảo mật của bạn rất quan trọng với chúng tôi. Các quyền này cần cho ứng dụng hoạt động và sẽ không được dùng cho mục đích nào khác.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
</TS>
