#pragma once
// Access rights of a logged-on session, the rule that combines them with the host's disabled modes, and the
// built-in user list for logons by user name and password.
#include <QList>
#include <QString>
#include <cstdint>

#include "foundation/xml_base.h"

class TUserPwdAccessMap {
 public:
  struct TUserPwdAccessMapItem {
    const char* name;  // English; shown through displayName
    uint32_t bit;
  };

  static constexpr int AccessMapCount = 10;
  // Row 0 ("All Access") is built with bit 0; correctAccessMap gives it the OR of the other rows.
  static TUserPwdAccessMapItem AccessMap[AccessMapCount];

  static constexpr uint32_t arRemoteControl = 0x1;
  static constexpr uint32_t arViewOnly = 0x2;
  static constexpr uint32_t arFileTransfer = 0x4;
  static constexpr uint32_t arRedirect = 0x8;
  static constexpr uint32_t arRemoteAccessFeatures = 0x10;
  static constexpr uint32_t arCommunicationFeatures = 0x20;
  static constexpr uint32_t arPowerControl = 0x80;
  static constexpr uint32_t arRemoteUpgrade = 0x100;
  static constexpr uint32_t arRemoteSettings = 0x200;
  static constexpr uint32_t arAllAccess = 0x3BF;

  // Idempotent; every user of the table calls it first.
  static void correctAccessMap();
  // The row's name in the interface's language.
  static QString displayName(int row);
  // A row counts as granted when all of its bits are in `mask`.
  static bool isRowGranted(int row, uint32_t mask);
};

// The features whose use the host decides from rights and disabled modes.
enum class THostFeature {
  ScreenChannel,        // open the screen channel
  RemoteControl,        // control mouse and keyboard; otherwise the screen session is view only
  FileTransferChannel,  // open the file-transfer channel
  PowerCommand,
  TextMessage,
};

class THostAccessRule {
 public:
  struct TFeatureRule {
    uint32_t rightBits;    // any one of them grants the feature
    uint32_t disabledBit;  // host-wide switch in the disabled-mode mask
  };
  static TFeatureRule ruleOf(THostFeature feature);
  // Allowed when the feature's disabled bit is clear and either rights are not checked or the session holds
  // at least one of the feature's right bits.
  static bool isAllowed(uint32_t rightBits, uint32_t disabledBit, uint32_t disabledModes, bool checkRights,
                        uint32_t rights);
  static bool isFeatureAllowed(THostFeature feature, uint32_t disabledModes, bool checkRights, uint32_t rights);
};

class TUserPwdAccessItem : public TMyXmlBase {
 public:
  TUserPwdAccessItem();
  ~TUserPwdAccessItem() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  // A new entry gets a new braced UUID and is active; an entry read without these elements has an empty
  // identifier and is inactive.
  QString sid;
  QString user_name;
  QString password;  // the stored hash form, never the password itself
  uint32_t access_mask = 0;
  bool active = true;
  bool user_permissions_ask = false;
  int user_permissions_interval = 15000;
  bool user_permissions_allow_default = false;
  bool user_permissions_only_if_user_logged_on = false;
};

class TUserPwdAccessList : public TMyXmlBase {
 public:
  TUserPwdAccessList();
  ~TUserPwdAccessList() override;
  void serializeToNode(QDomElement& el) override;
  // Replaces the whole list; a document without "user_access_list" leaves it empty.
  void unSerializeFromNode(QDomElement& el) override;

  // First entry, in list order, whose name matches exactly (letter case counts); null for an empty name.
  // The entry stays owned by the list.
  TUserPwdAccessItem* getUserAccessByName(QString name);
  // First entry whose identifier matches exactly; null for an empty text.
  TUserPwdAccessItem* getUserAccessBySid(QString sid);
  // Appends an entry the list then owns.
  void addItem(TUserPwdAccessItem* item);
  void clearList();

  QList<TUserPwdAccessItem*> fList;
};
