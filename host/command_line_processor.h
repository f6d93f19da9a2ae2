#pragma once
// The program entry of every role: what each start does first, the command line, the interface language, the
// choice of role, each role's single-instance protection, its start-up and its end.
#include <QString>
#include <QStringList>
#include <functional>

class QTranslator;
class QWidget;

// The command line as the entry reads it.
struct TCommandLine {
  enum class TRole { Daemon, Settings, Tray, Work, Agent };

  TRole role = TRole::Agent;
  bool agent = false;    // "-agent": agent mode of the settings dialog and the tray
  bool langSet = false;  // "-lang" given (an empty value included)
  QString lang;
  QString ipc;
  QString captureRes;  // the raw "-capture-res" text

  // The capture-resolution mode: a decimal 32-bit integer, 0 when absent or not such a number.
  int captureResMode() const;
};

class TCommandLineProcessor {
 public:
  TCommandLineProcessor() = delete;

  // The process's arguments, argv[0] included, each from the local 8-bit encoding; what the parser reads.
  static QStringList fArgumentList;

  // The settings dialog of the desktop interface, made with its agent mode and no parent; the executable sets
  // it before mainProcess when that interface is built in. Without it a small window says the dialog is not
  // available.
  static std::function<QWidget*(bool agentMode)> fSettingsDialogFactory;

  // Parses a command line (argv[0] first). False with the parser's message for an unknown option, a value
  // after an option that takes none, or a value option without its value.
  static bool parseCommandLine(const QStringList& arguments, TCommandLine& out, QString& error);

  // The entry of every role; see the role functions below for how each ends.
  static int mainProcess(int argc, char** argv);
  // The daemon role: ends the process itself; returns only when another daemon is alive.
  static int processDaemonMac(QTranslator& translator, int argc, char** argv);

  // The hand-over of the SIGTERM handler to the main thread: the handler only wakes it.
  static void installTermHandler(int signalNumber);

 private:
  static int processSettings(const TCommandLine& line, QTranslator& translator, QTranslator& qtTranslator,
                             bool qtLoaded, int argc, char** argv);
  static int processTray(const TCommandLine& line, QTranslator& translator, QTranslator& qtTranslator,
                         bool qtLoaded, int argc, char** argv);
  static int processWork(const TCommandLine& line, QTranslator& translator, QTranslator& qtTranslator,
                         bool qtLoaded, int argc, char** argv);
  static int processAgent(const TCommandLine& line, QTranslator& translator, QTranslator& qtTranslator,
                          bool qtLoaded, int argc, char** argv);
};

// Flushes the logs and the standard streams and ends the process without running exit handlers, so threads
// still running never meet destroyed objects.
[[noreturn]] void leaveProcess(int status);
