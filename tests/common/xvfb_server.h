#pragma once
// A private Xvfb for tests (and benchmarks) that read or draw on a screen or show windows: started on a free
// display number (the server picks it and names it on a pipe), local connections only, stopped with its owner.
// A fixture that needs it starts it through testsupport::startXvfbForTest, which skips or fails the test.
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

class TXvfbServer {
 public:
  // `screen` as Xvfb takes it, e.g. "1920x1080x24". The root window is plain black (-br), so pictures compare
  // without the default stipple. -noreset: by default the server resets when its last client leaves, and a client
  // connecting during that reset is dropped ("could not connect to display"), as when a window checker's short
  // connection ends just as the program under test starts. False when Xvfb cannot be started or names no display.
  // `resets`: without -noreset, as a display server runs by default (tests of a start against such a server).
  bool start(const QString& screen = QStringLiteral("1920x1080x24"), bool resets = false) {
    fProcess.setProgram(QStringLiteral("Xvfb"));
    QStringList arguments{"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-br"};
    if (!resets) arguments << QStringLiteral("-noreset");
    fProcess.setArguments(arguments);
    fProcess.setProcessChannelMode(QProcess::SeparateChannels);
    fProcess.start();
    if (!fProcess.waitForStarted()) return false;
    constexpr int kStartWaitMs = 30000;  // a loaded machine may take a while to bring the server up
    QElapsedTimer timer;
    timer.start();
    while (!fProcess.canReadLine() && timer.elapsed() < kStartWaitMs && fProcess.state() == QProcess::Running)
      fProcess.waitForReadyRead(200);
    const QString number = QString::fromLatin1(fProcess.readLine()).trimmed();
    if (number.isEmpty()) return false;
    fDisplay = QStringLiteral(":") + number;
    return true;
  }

  QString display() const { return fDisplay; }
  qint64 processId() const { return fProcess.processId(); }

  // Ends the server (as a crash of the display would).
  void stop() {
    if (fProcess.state() == QProcess::NotRunning) return;
    fProcess.terminate();
    if (!fProcess.waitForFinished(5000)) {
      fProcess.kill();
      fProcess.waitForFinished();
    }
  }

  ~TXvfbServer() { stop(); }

 private:
  QProcess fProcess;
  QString fDisplay;
};

}  // namespace testsupport
