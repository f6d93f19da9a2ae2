#pragma once
// The host's options document "host_settings.xml": network and log switches, logon settings and passwords,
// disabled modes, the built-in user list, custom-server access, the host's TLS identity and the Internet-ID
// settings. Every user creates its own object, loads it, reads what it needs and drops it.
#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

#include "foundation/opt_base.h"
#include "foundation/xml_base.h"
#include "host/user_access.h"

// A settings section sent alone (over the settings socket): a server list of a few hundred entries fits many times.
constexpr qint64 kMaxSettingsSectionBytes = qint64(1) << 20;

class THostOptNotificationPanel : public TMyXmlBase {
 public:
  THostOptNotificationPanel();
  ~THostOptNotificationPanel() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  int notification_panel_x = 0;
  int notification_panel_y = 0;
  bool notification_panel_mini = false;
  bool do_not_show_x11_permissions = false;
};

class THostOptGeneral : public TMyXmlBase {
 public:
  static constexpr int DefaultPort = 5650;

  THostOptGeneral();
  ~THostOptGeneral() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  int port = DefaultPort;
  bool use_ipv6 = false;
  bool use_log_tech = true;
  bool use_log_user = true;
  // 0 passes clipboard requests and new content; 2 passes only new content for the host's clipboard.
  int clipboard_transfer_mode = 0;
  int linux_input_backend = 0;
  int linux_capture_backend = 0;
  int mac_capture_resolution = 0;
  QString proxy_settings;  // base64 of a proxy record document; empty = no proxy
  QString language;
  THostOptNotificationPanel notification_panel;
};

class THostOptSecurity : public TMyXmlBase {
 public:
  // Logon kinds of "auth_kind".
  static constexpr unsigned akSinglePassword = 1;
  static constexpr unsigned akUserList = 2;
  static constexpr unsigned akCustomServer = 8;

  // Disabled-mode bits; the host itself tests 0x1, 0x2, 0x4, 0x80 and 0x2000.
  static constexpr uint32_t dmDisableRemoteControl = 0x1;
  static constexpr uint32_t dmDisableRemoteScreen = 0x2;
  static constexpr uint32_t dmDisableFileTransfer = 0x4;
  static constexpr uint32_t dmDisableShutdown = 0x80;
  static constexpr uint32_t dmDisableSendMessage = 0x2000;

  struct TDisabledModeItem {
    uint32_t bit;
    const char* key;
  };
  static constexpr int DisabledModeCount = 19;
  // In file order.
  static const TDisabledModeItem DisabledModeMap[DisabledModeCount];

  THostOptSecurity();
  ~THostOptSecurity() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  // The stored form of a password: lower-case hex of its 64-byte scrypt hash; empty for an empty password
  // and when hashing fails.
  static QString makePasswordHash(QString password);
  // Compares two stored forms without revealing where they differ.
  static bool passwordHashEquals(const QString& a, const QString& b);

  // True when every given bit is set (true for 0).
  bool isAuthKindActive(unsigned bits);
  void setAuthKindActive(unsigned bits, bool on);

  // Turns an offered password (empty too) into the stored form's text; false when it could not be hashed. The
  // logon hashes on its checking threads; tests count or replace the hashes.
  using TPasswordHasher = std::function<bool(const QString& password, QString& hash)>;
  // Hashes on the calling thread.
  static bool hashHere(const QString& password, QString& hash);

  // Each check hashes the offered password exactly once, whatever the outcome: where there is no stored hash to
  // compare with (no password set, an unknown or inactive user, an empty password) it is compared with a fixed
  // stand-in that never matches, so the time of a refusal does not tell which names exist.
  // The single-password check of a logon: refused while no password is set.
  bool checkSinglePassword(const QString& password, const TPasswordHasher& hasher = hashHere);
  // The user-list check of a logon: a non-empty name and password, an active entry of that exact name and a
  // matching hash. On success `entry` becomes a copy of the user's entry.
  bool checkUserPassword(const QString& userName, const QString& password, TUserPwdAccessItem& entry,
                         const TPasswordHasher& hasher = hashHere);

  // Keeps the single password recoverable for the agent's status: encrypted under the built-in key. False
  // (and "ap" emptied) when encryption fails.
  bool setAgentPwd(QString password);
  // Empty when "ap" is empty or does not decrypt.
  QString agentPwd();

  int auth_kind = 0;
  QString pwd_hash;
  QString ap;
  bool user_permissions_ask = false;
  int user_permissions_interval = 10000;
  bool user_permissions_allow_default = false;
  bool user_permissions_only_if_user_logged_on = false;
  // One bit per row of DisabledModeMap; bits outside the table are never stored.
  uint32_t disabled_modes = 0;
  QString custom_server_list;  // base64 of a custom-server list document
  QString selected_custom_server_id;
  QByteArray custom_server_access;  // the access-control list document "vyx_acl"
  TUserPwdAccessList my_user_access_list;
};

class THostOptCertificte : public TMyXmlBase {
 public:
  THostOptCertificte();
  ~THostOptCertificte() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  QByteArray certificate;  // PEM
  QByteArray private_key;  // PEM
};

class THostOptInternetIdServerEntity : public TMyXmlBaseWithId {
 public:
  static constexpr int DefaultPort = 5655;

  THostOptInternetIdServerEntity();
  ~THostOptInternetIdServerEntity() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  // The port to connect to: 0 stands for the default.
  int connectPort() const;

  QString host_name;
  QString host_address;
  int port = DefaultPort;
  bool use_ipv6 = false;
  bool use_pin = false;
  QString pin;
  // In memory only, neither stored nor copied: the server list's entry that stands for the public server.
  bool built_in = false;
};

class THostOptInternetId : public TMyXmlBase {
 public:
  THostOptInternetId();
  ~THostOptInternetId() override;
  void serializeToNode(QDomElement& el) override;
  // Replaces the server list.
  void unSerializeFromNode(QDomElement& el) override;

  // First entry whose id matches without regard to letter case; the entry stays owned by the section.
  THostOptInternetIdServerEntity* getServerById(QString id);
  // The entry named by "selected_server_id"; null when the list is empty or nothing matches (the public
  // server is used then).
  THostOptInternetIdServerEntity* getCurrentServer();
  void clearServerList();

  bool use_internet_id = false;
  QString internet_id;
  QString selected_server_id;
  QList<THostOptInternetIdServerEntity*> server_list;
};

class THostOpt : public TOptBase {
 public:
  static const QString OptionsFileName;

  static constexpr uint32_t smGeneral = 1;
  static constexpr uint32_t smSecurity = 2;
  static constexpr uint32_t smCertificate = 4;
  static constexpr uint32_t smInternetId = 8;

  // An empty path binds to TOptBase::fDefaultFileName. Reads nothing: call load().
  explicit THostOpt(QString path = QString());
  ~THostOpt() override;
  // A missing section leaves that section as it is. Elements this build does not know are kept from the last
  // read and written back, so a file edited by a newer build loses nothing through a load and save here.
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  // Takes every value in which `edited` differs from `original` (an earlier copy of the same options), and
  // only those: what the two agree on stays as this object holds it. Lists and documents count as one value.
  // How a window that edited a copy saves over a file that others changed meanwhile.
  void takeChanges(THostOpt& original, THostOpt& edited);

  // The identity a start generated (certificate, Internet ID, single password) when it could not be saved: from
  // then on every load of that file in this process takes them where the file has none, so the host runs on what
  // it generated and the next save that works writes them. Dropped once a save wrote them.
  static void holdUnsaved(THostOpt& generated);
  static bool hasUnsaved(const QString& fileName);

  THostOptGeneral general;
  THostOptSecurity security;
  THostOptCertificte certificate;
  THostOptInternetId internet_id;
  uint32_t fSectionMask = smGeneral | smSecurity | smCertificate | smInternetId;

 protected:
  void loaded() override;
  void saved() override;

 private:
  // The root element as last read, for the elements this build does not write itself.
  QDomDocument fReadDocument;
};
