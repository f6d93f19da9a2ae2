#pragma once
// The machine's terminal (console) sessions: who sits at the console, or the login window when nobody does.
// Kept current by the console-user tracker in the daemon and filled once with the agent's own user in the agent.
#include <QList>
#include <QString>

#include "foundation/xml_base.h"

class TTermSessionManager : public TMyXmlBase {
 public:
  class TTermSession : public TMyXmlBase {
   public:
    TTermSession();
    ~TTermSession() override;
    void serializeToNode(QDomElement& el) override;
    void unSerializeFromNode(QDomElement& el) override;

    QString session_id;       // the console user's short name, or "loginwindow"
    bool active = false;      // the console's current session
    bool login_screen = false;
    QString user_name;        // the user to act for ("root" for the login window)
    unsigned long long uid = 0;
    QString session_type;     // not filled on this platform
  };

  // The id of the login window's session.
  static const QString LoginWindowSessionId;

  TTermSessionManager();
  ~TTermSessionManager() override;
  // The list is never stored or sent: both do nothing.
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  void clearSessions();
  // Exact match, letter case counts.
  TTermSession* getSessionById(QString id);
  TTermSession* getCurrentSession();
  QString getCurrentSessionId();

  // Owned; changed only under fMutex. Returned pointers live until the list next changes: callers that use an
  // entry for more than a field or two hold fMutex around lookup and use, or copy the record with assign.
  QList<TTermSession*> sessions;
};
