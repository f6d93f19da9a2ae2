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
        <source>A settings window is already open.</source>
        <translation>Một cửa sổ cài đặt đã được mở.</translation>
    </message>
    <message>
        <source>kelvane-host: no viewer can log on yet: this host has no password. As root, open its settings (%1 -config) and create one under Security, Authentication, or use Settings in its tray menu; it applies from the next logon on.</source>
        <translation>kelvane-host: chưa trình xem nào đăng nhập được: máy chủ này chưa có mật khẩu. Với quyền root, hãy mở phần cài đặt của nó (%1 -config) và tạo mật khẩu trong Bảo mật, Xác thực, hoặc dùng Cài đặt trong menu khay hệ thống; mật khẩu có hiệu lực từ lần đăng nhập tiếp theo.</translation>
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
    <name>THostModule</name>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Give this account the right to read them, or move them away.</source>
        <translation>kelvane-host: không thể đọc các tùy chọn (%1); chúng được giữ nguyên và máy chủ không khởi động. Hãy cấp cho tài khoản này quyền đọc chúng, hoặc chuyển chúng đi nơi khác.</translation>
    </message>
    <message>
        <source>kelvane-host: the options could not be saved to &quot;%1&quot; (%2). This host runs on what it made now (its certificate, and on a first start its ID and password) from memory and saves them as soon as it can; until then a restart makes new ones.</source>
        <translation>kelvane-host: không thể lưu các tùy chọn vào &quot;%1&quot; (%2). Máy chủ này chạy từ bộ nhớ với những gì vừa tạo (chứng chỉ của nó và, ở lần khởi động đầu tiên, ID và mật khẩu của nó) và sẽ lưu chúng ngay khi có thể; trước đó, khởi động lại sẽ tạo cái mới.</translation>
    </message>
    <message>
        <source>kelvane-host: the options cannot be read (%1); they are left as they are and the host does not start. Put back a good copy of them, or move them away to start with new options.</source>
        <translation>kelvane-host: không thể đọc các tùy chọn (%1); chúng được giữ nguyên và máy chủ không khởi động. Hãy đặt lại một bản sao còn nguyên vẹn, hoặc chuyển chúng đi nơi khác để bắt đầu với các tùy chọn mới.</translation>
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
        <source>Sessions not listed: %1</source>
        <translation>Phiên không được liệt kê: %1</translation>
    </message>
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
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and the permission to open them as one was not given. Open them in a terminal with: %1</source>
        <translation>Cài đặt của máy chủ cần quyền quản trị viên, và quyền mở chúng với tư cách quản trị viên chưa được cấp. Hãy mở chúng trong terminal bằng: %1</translation>
    </message>
    <message>
        <source>The host&apos;s settings need an administrator, and pkexec, which asks for an administrator&apos;s password, is not installed or could not be started (Debian package pkexec). Open them in a terminal with: %1</source>
        <translation>Cài đặt của máy chủ cần quản trị viên, và pkexec, chương trình hỏi mật khẩu quản trị viên, chưa được cài đặt hoặc không khởi động được (gói Debian pkexec). Hãy mở chúng trong terminal bằng: %1</translation>
    </message>
    <message>
        <source>The new password could not be saved. The password has not changed.</source>
        <translation>Không thể lưu mật khẩu mới. Mật khẩu không thay đổi.</translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Cài đặt proxy</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Dùng máy chủ proxy</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Loại proxy:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Máy chủ proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Cổng:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Máy chủ proxy yêu cầu mật khẩu</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Xác thực</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Tên người dùng:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Hãy nhập địa chỉ máy chủ proxy.</translation>
    </message>
</context>
<context>
    <name>TServerEntryCheck</name>
    <message>
        <source>Specify a name for the server.</source>
        <translation>Hãy nhập tên cho máy chủ.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Tên quá dài: tối đa %1 ký tự.</translation>
    </message>
    <message>
        <source>Specify the server address.</source>
        <translation>Hãy nhập địa chỉ máy chủ.</translation>
    </message>
    <message>
        <source>The address is too long: at most %1 characters.</source>
        <translation>Địa chỉ quá dài: tối đa %1 ký tự.</translation>
    </message>
    <message>
        <source>The address must not contain blanks or control characters.</source>
        <translation>Địa chỉ không được chứa khoảng trắng hoặc ký tự điều khiển.</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Địa chỉ:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Cổng:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Dùng IPv6</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Sửa máy chủ: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Máy chủ mới</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>Dấu vân tay SHA-256:</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Trình quản lý máy chủ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Thanh công cụ</translation>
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
        <source>Attention</source>
        <translation>Chú ý</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Bạn có chắc muốn xóa &quot;%1&quot; khỏi danh sách?</translation>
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
    <message>
        <source>This message is too long to show whole: only its beginning is shown.</source>
        <translation>Tin nhắn này quá dài để hiển thị toàn bộ: chỉ phần đầu được hiển thị.</translation>
    </message>
</context>
<context>
    <name>TUserPwdAccessMap</name>
    <message>
        <source>All Access</source>
        <translation>Toàn quyền truy cập</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Điều khiển từ xa</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Chỉ xem</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Redirect</source>
        <translation>Chuyển hướng</translation>
    </message>
    <message>
        <source>Remote Access Features</source>
        <translation>Tính năng truy cập từ xa</translation>
    </message>
    <message>
        <source>Communication Features</source>
        <translation>Tính năng liên lạc</translation>
    </message>
    <message>
        <source>Power Control</source>
        <translation>Điều khiển nguồn</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Nâng cấp từ xa</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Cài đặt từ xa</translation>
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
        <translation>Lấy ID mới</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Nâng cao</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Copy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;111&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Sao chép&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Máy chủ:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Chọn máy chủ Internet-ID</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Trạng thái: %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Máy chủ: %1</translation>
    </message>
    <message>
        <source>The new ID could not be saved. The ID has not changed.</source>
        <translation>Không thể lưu ID mới. ID không thay đổi.</translation>
    </message>
    <message>
        <source>The change could not be saved. Nothing has changed.</source>
        <translation>Không thể lưu thay đổi. Không có gì thay đổi.</translation>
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
    <name>TfmServerAddEdit</name>
    <message>
        <source>Address:</source>
        <translation>Địa chỉ:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Cổng:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tên:</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Dùng IPv6</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>Mã PIN</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Sửa máy chủ: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Máy chủ mới</translation>
    </message>
</context>
<context>
    <name>TfmServerList</name>
    <message>
        <source>Server list</source>
        <translation>Danh sách máy chủ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Thanh công cụ</translation>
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
        <source>Default server</source>
        <translation>Máy chủ mặc định</translation>
    </message>
    <message>
        <source>default</source>
        <translation>mặc định</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Chú ý</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Bạn có chắc muốn xóa &quot;%1&quot; khỏi danh sách?</translation>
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
    <name>TfmSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Kelvane Host - Cấu hình</translation>
    </message>
    <message>
        <source>&lt;h1&gt;VYX - Host&lt;/h1&gt;</source>
        <translation>&lt;h1&gt;Kelvane - Host&lt;/h1&gt;</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Kết nối trực tiếp</translation>
    </message>
    <message>
        <source>Computer name:</source>
        <translation>Tên máy tính:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Địa chỉ IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Cổng:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Kết nối Internet-ID</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>ID server:</source>
        <translation>Máy chủ ID:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Cấu hình...</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Dùng IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Máy chủ proxy:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>không có</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Cài đặt proxy...</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Mật khẩu đơn</translation>
    </message>
    <message>
        <source>Create new password...</source>
        <translation>Tạo mật khẩu mới...</translation>
    </message>
    <message>
        <source>Change password...</source>
        <translation>Đổi mật khẩu...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Username / password</source>
        <translation>Tên người dùng / mật khẩu</translation>
    </message>
    <message>
        <source>Users and access control...</source>
        <translation>Người dùng và kiểm soát truy cập...</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Bảo mật máy chủ tùy chỉnh</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Máy chủ...</translation>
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
        <source>Clipboard</source>
        <translation>Bảng tạm</translation>
    </message>
    <message>
        <source>Disable clipboard transfer</source>
        <translation>Tắt truyền bảng tạm</translation>
    </message>
    <message>
        <source>Host-to-Viewer only</source>
        <translation>Chỉ từ máy chủ đến người xem</translation>
    </message>
    <message>
        <source>In both directions</source>
        <translation>Cả hai chiều</translation>
    </message>
    <message>
        <source>Allow the following connection modes:</source>
        <translation>Cho phép các chế độ kết nối sau:</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>Điều khiển từ xa</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Màn hình từ xa</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Redirect connections</source>
        <translation>Chuyển hướng kết nối</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Remote execute</source>
        <translation>Thực thi từ xa</translation>
    </message>
    <message>
        <source>Task manager</source>
        <translation>Trình quản lý tác vụ</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Điều khiển nguồn</translation>
    </message>
    <message>
        <source>Remote upgrade</source>
        <translation>Nâng cấp từ xa</translation>
    </message>
    <message>
        <source>Preview screen capture</source>
        <translation>Xem trước ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>Device manager</source>
        <translation>Trình quản lý thiết bị</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Screen recorder</source>
        <translation>Trình ghi màn hình</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Tin nhắn văn bản</translation>
    </message>
    <message>
        <source>Remote registry</source>
        <translation>Registry từ xa</translation>
    </message>
    <message>
        <source>Audio and video chat</source>
        <translation>Trò chuyện âm thanh và video</translation>
    </message>
    <message>
        <source>Remote settings</source>
        <translation>Cài đặt từ xa</translation>
    </message>
    <message>
        <source>Remote printing</source>
        <translation>In từ xa</translation>
    </message>
    <message>
        <source>RDP</source>
        <translation>RDP</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Bỏ chọn tất cả</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Nhật ký sự kiện</translation>
    </message>
    <message>
        <source>Enable technical log</source>
        <translation>Bật nhật ký kỹ thuật</translation>
    </message>
    <message>
        <source>Enable user log</source>
        <translation>Bật nhật ký người dùng</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;logs&quot;&gt;Show logs folder&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;logs&quot;&gt;Hiển thị thư mục nhật ký&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Ngôn ngữ giao diện:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dịch vụ</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>Cài đặt:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Trạng thái:</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Gỡ cài đặt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Startup mode</source>
        <translation>Chế độ khởi động</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <translation>Phiên bản: %1 (%2)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Bảng điều khiển</translation>
    </message>
    <message>
        <source>Service state</source>
        <translation>Trạng thái dịch vụ</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Nhật ký</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Mạng</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Bảo mật</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Xác thực</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Chế độ</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Mặc định hệ thống</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Thay đổi ngôn ngữ sẽ có hiệu lực sau khi khởi động lại ứng dụng.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Câu hỏi</translation>
    </message>
    <message>
        <source>Are you sure you want to change the password?</source>
        <translation>Bạn có chắc muốn đổi mật khẩu không?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the password?</source>
        <translation>Bạn có chắc muốn xóa mật khẩu không?</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; presented a certificate that this host does not know yet.

SHA-256 fingerprint:
%2

Trust this certificate for this server?</source>
        <translation>Máy chủ &quot;%1&quot; đã xuất trình một chứng chỉ mà máy chủ này chưa biết.

Dấu vân tay SHA-256:
%2

Tin cậy chứng chỉ này cho máy chủ này?</translation>
    </message>
    <message>
        <source>Getting users from the server…</source>
        <translation>Đang lấy người dùng từ máy chủ…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Unable to get the user list from the server. Check the server address and your credentials.</source>
        <translation>Không thể lấy danh sách người dùng từ máy chủ. Hãy kiểm tra địa chỉ máy chủ và thông tin đăng nhập.</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation> (mặc định)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (mặc định)</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Đã bật</translation>
    </message>
    <message>
        <source>Turned off</source>
        <translation>Đã tắt</translation>
    </message>
    <message>
        <source>Public (default)</source>
        <translation>Công cộng (mặc định)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Đã cài đặt</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Chưa cài đặt</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Đang chạy</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>Failed to install the service.</source>
        <translation>Không cài đặt được dịch vụ.</translation>
    </message>
    <message>
        <source>Uninstall the service?</source>
        <translation>Gỡ cài đặt dịch vụ?</translation>
    </message>
    <message>
        <source>Failed to uninstall the service.</source>
        <translation>Không gỡ cài đặt được dịch vụ.</translation>
    </message>
    <message>
        <source>Failed to start the service.</source>
        <translation>Không khởi động được dịch vụ.</translation>
    </message>
    <message>
        <source>Failed to stop the service.</source>
        <translation>Không dừng được dịch vụ.</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation>Không thể lưu cài đặt vào &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The settings could not be read from &quot;%1&quot; (%2), so this window shows none of them and saves nothing.</source>
        <translation>Không thể đọc cài đặt từ &quot;%1&quot; (%2), vì vậy cửa sổ này không hiển thị cài đặt nào và không lưu gì.</translation>
    </message>
    <message>
        <source>Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this window as root (%1), or with Settings in the tray icon&apos;s menu, which asks for an administrator&apos;s password.</source>
        <translation>Chỉ quản trị viên mới có thể thay đổi cài đặt của toàn bộ máy, vì vậy không thể lưu gì ở đây. Hãy mở cửa sổ này với quyền root (%1), hoặc bằng Cài đặt trong menu của biểu tượng khay hệ thống, mục này sẽ hỏi mật khẩu của quản trị viên.</translation>
    </message>
</context>
</TS>
