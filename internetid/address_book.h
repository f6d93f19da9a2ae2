#pragma once
// The address books a custom server keeps for its users: books of saved connections arranged in groups. The
// server sends those of the signed-in user as one document; the host only reads and keeps them.
#include <QList>
#include <QString>

#include "foundation/xml_base.h"

// The books a server sends fill at most one of its messages (10 MiB), as base64.
constexpr qint64 kMaxAddressBookDocumentBytes = qint64(8) << 20;

// One saved connection of an address book.
class TMyABConnectionEntity : public TMyXmlBaseWithId {
 public:
  TMyABConnectionEntity();
  ~TMyABConnectionEntity() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  QString parent_id;
  QString ab_id;
  QString caption;
  bool read_only = false;
  bool sync_disabled = false;
  QString comment;
  int sort_order = 0;
  QString peer_host;
  int port = 0;
  bool use_ip_v6 = false;
  bool use_cascade_connect = false;
  QString cascade_host;
  bool allow_callback = false;
  bool use_internet_id = false;
  QString peer_id;
  bool use_custom_server = false;
  QString custom_server_address;
  int custom_server_port = 0;
  bool use_inet_id_ip_v6 = false;
  bool inet_id_use_pin = false;
  QString inet_id_pin;  // written re-encoded (UTF-16LE as base64), not encrypted
  QString proxy_settings;
  bool auto_logon = false;
  bool save_password = false;
  QString enc_pwd;  // written re-encoded
  bool need_my_user_name = false;
  QString my_user_name;
  QString my_user_password;  // written re-encoded
  bool my_user_save_password = false;
};

// One group of an address book.
class TMyABGroupEntity : public TMyXmlBaseWithId {
 public:
  TMyABGroupEntity();
  ~TMyABGroupEntity() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  QString parent_id;
  QString ab_id;
  QString caption;
  bool read_only = false;
  unsigned int flags = 0;
};

// One address book; owns its connections and groups.
class TMyABEntity : public TMyXmlBaseWithId {
 public:
  TMyABEntity();
  ~TMyABEntity() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  void clearConnections();
  void clearGroups();

  QString caption;
  QString description;
  bool read_only = false;
  unsigned int flags = 0;
  QList<TMyABConnectionEntity*> connections;
  QList<TMyABGroupEntity*> groups;
};

// The address books of one user; owns them.
class TMyABList : public TMyXmlBaseWithId {
 public:
  TMyABList();
  ~TMyABList() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  void clearAddressBookList();

  QList<TMyABEntity*> address_books;
};
