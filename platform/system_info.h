#pragma once
// Facts about the running system that the host asks of the OS.
#include <QString>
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

}  // namespace platform
