#pragma once
// The tray role's module. This build has no notification panel yet: the module says so in the technical log
// and the tray process waits for its end (SIGTERM or its host's request).
#include <QObject>
#include <QString>

class THostTrayModule : public QObject {
  Q_OBJECT
 public:
  explicit THostTrayModule(QObject* parent = nullptr);
  ~THostTrayModule() override;

  // `agent`: the tray of the per-user agent rather than of the daemon.
  void init(bool agent);

  // Names the tray's local IPC server.
  QString fIpcId;
};
