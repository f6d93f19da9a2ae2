#pragma once
// The access-control list a custom server evaluates for the host, and the users and groups it reports.
// The host stores, edits and sends these records; it never evaluates them itself.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "foundation/xml_base.h"

class TMyACE : public TMyXmlBase {
 public:
  TMyACE();
  ~TMyACE() override;
  // Identifiers are upper-cased when written and again when read, so stored ones are always in capitals.
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  QString id;  // the "id" attribute of the entry's element
  QString sid;
  quint64 access_mask = 0;
  bool allowed = true;
  bool inherited_ace = false;
  QString inherited_object_id;
  int applies_to = 0;
};

class TMyACL : public TMyXmlBase {
 public:
  TMyACL();
  ~TMyACL() override;
  void serializeToNode(QDomElement& el) override;
  // Replaces every entry; a document without "vyx_aces" gives an empty list.
  void unSerializeFromNode(QDomElement& el) override;

  // Appends and takes ownership; null is ignored and returned.
  TMyACE* addAce(TMyACE* ace);
  // First entry whose SID equals `sid` upper-cased; inherited entries are skipped unless `includeInherited`.
  TMyACE* getFirstAceBySid(const QString& sid, bool includeInherited);
  void clearAces();

  QList<TMyACE*> aces;
  bool enable_inherit = false;
};

class TUserAccessUser : public TMyXmlBase {
 public:
  TUserAccessUser();
  ~TUserAccessUser() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  QString id;  // the user's SID, in capitals
  bool active = true;
  QString name;
  QString description;
  bool force_custom_server_sec = false;
};

class TUserAccessGroup : public TMyXmlBase {
 public:
  TUserAccessGroup();
  ~TUserAccessGroup() override;
  void serializeToNode(QDomElement& el) override;
  // Members are read trimmed, without double quotes and in capitals; empty parts are dropped.
  void unSerializeFromNode(QDomElement& el) override;

  QString id;
  bool active = true;
  QString name;
  QString description;
  QStringList members;
};

class TUserAccessContext : public TMyXmlBase {
 public:
  TUserAccessContext();
  ~TUserAccessContext() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  void clearContext();
  // The name of the first user with the SID, else of the first group with it, else empty.
  QString nameBySid(const QString& sid);

  QList<TUserAccessUser*> users;
  QList<TUserAccessGroup*> groups;
};
