#pragma once
// The objects every part of one host process reaches without being handed them. Each process (each role) has
// its own set; nothing here is shared between processes.
//
// The flags and strings are written on the main thread during start-up, before any reader thread starts, and
// only read afterwards. The three managers guard their own contents.
//
// The objects are made on first use and never destroyed: roles may end the process while worker threads still
// run, and those threads must never meet a destroyed object.
#include <QByteArray>
#include <QString>

#include "host/host_session.h"
#include "host/internet_id_manager.h"
#include "host/term_session_manager.h"

class TGlobalHost {
 public:
  TGlobalHost() = delete;

  // This process is the per-user agent rather than the root daemon.
  static inline bool fIsAgent = false;
  // This process is the settings dialog.
  static inline bool fIsConfig = false;
  // Folder of the options file and of the log folder, with a trailing path delimiter.
  static QString& fConfigPath;
  // Viewer sessions and the Internet-ID status.
  static THostSessionManager& fSessionManager;
  // The Internet-ID client; no parent.
  static TInternetIdManager& fInternetIdManager;
  // The machine's user sessions.
  static TTermSessionManager& fTermSessionManager;
  // Drawn anew at each start of the daemon or the agent and handed to its tray and work processes; never stored.
  static QByteArray& fGlobalHostId;
  // Resource path of the notification panel's window icon.
  static const QString& Main_Icon_Path;

  // The log folder, ending in "/", of a process of the machine-wide host whose options folder is `machineFolder`
  // (with its trailing delimiter): the log folder there when the process runs as root. No account but root may
  // change root's logs, so a process of any other account (the console user's tray and work processes, a settings
  // window without rights) logs to the log folder of its own application-data folder, the one its agent uses.
  static QString logFolderBeside(const QString& machineFolder);
  // The program this process starts its tray and work processes by: the path it was itself started by, kept
  // across Restart Host (after a rebuild, the new build there). Empty while that path holds no program (the build
  // moved or removed): that is said once, on standard error and in the technical log, and again once the program
  // was back and went again. `what` names what could not start.
  static QString programToStart(const QString& what);
  // Why a program asked of the console user's session agent did not start, from the failed start's exit code
  // (TMyProcessIpc's Err* codes; -1 when the wait ended first), naming the session agent when none answers.
  static QString whyNotStarted(int exitCode);

  // The log folder, ending in "/", in this account's own application-data folder (made, for this account alone,
  // when missing).
  static QString ownLogFolder();
};
