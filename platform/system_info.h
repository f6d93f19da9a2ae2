#pragma once
// Facts about the running system that the host asks of the OS.
#include <QString>
#include <memory>
#include <string>

namespace platform {

// Absolute path of the running executable; empty when the system has no answer.
std::string executablePath();

// The machine-wide options folder of an application, without a trailing "/":
// "/var/lib/" + the name lower-cased with spaces turned into "-" (sysroot-prefixed).
QString machineOptionsDir(const QString& applicationName);

// Login name of the process's real user from the password database; empty when there is none.
QString passwordDatabaseUserName();

struct OsVersion {
  int major = 0;
  int minor = 0;
};

// The system's version for the version record: the kernel release's major.minor (never 0.0).
OsVersion osVersion();

// Whether a program with windows can start here: Qt ends the process when its platform plugin finds no display,
// so roles that take anything first ask this before. True when one of the platforms Qt would try (QT_QPA_PLATFORM,
// or the session type's) reaches its display server, or needs none (offscreen, for instance); otherwise false with
// `reason` saying what is missing.
bool guiDisplayAvailable(QString* reason = nullptr);
// The same check, with its connection to the X display held open while the result lives: an X server resets when
// its last client leaves (unless told not to), and drops a client connecting meanwhile, so the toolkit's own
// connection, made just after the check's ended, could be refused. Null when there is no display.
std::shared_ptr<void> holdGuiDisplay(QString* reason = nullptr);

}  // namespace platform
