#pragma once
// The work role's module: one per session, serving the host's requests that need the user's graphical
// session. This build serves none yet: the module says so in the technical log and the process waits for its
// end (SIGTERM or its launcher).
#include <QObject>
#include <QString>

class THostWorkModule : public QObject {
  Q_OBJECT
 public:
  explicit THostWorkModule(QObject* parent = nullptr);
  ~THostWorkModule() override;

  void init();

  // Names the work process's local IPC server.
  QString fIpcId;
  // The capture-resolution mode from the command line.
  int fCaptureResMode = 0;
};
