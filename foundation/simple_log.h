#pragma once
// The two plain-text logs of the host: the technical log (internal events and failures) and the user log
// (what a person at the host should see: connections, authorisations, denials). One file per calendar month,
// one line per call. Any thread of any role may log; a failure of the logging itself goes to stderr and never
// reaches the caller. Callers never pass passwords, PINs or keys: the logs are readable by other processes. Files
// are the writing account's alone (mode 0644), and a file another account owns is never written to.
#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include <mutex>
#include <string>

class TSimpleLogBase {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // Stem of both file names.
  static inline const std::string fProductAbbr = "zoq";
  // One lock for both logs; the host takes it to assign the folders directly.
  static std::recursive_mutex fLogMutex;
  // Switch of all logging in this process; the roles set it at start-up. Read without the lock.
  static std::atomic<bool> fEnable;

  static void log(const std::string& message, const std::string& filePath);
  // Writes one line to the monthly file derived from `filePath` (folder/stem.ext -> folder/stem_YYYY-MM.ext).
  static void logUnix(const std::string& message, const std::string& filePath);

  // Control characters would let text from a viewer forge or split log lines (or drive a terminal that shows
  // the log): CR, LF and TAB become \r \n \t, other C0 bytes and DEL become \xHH, C1 characters (UTF-8
  // C2 80..C2 9F) become \u00HH, and direction controls (U+061C, U+200E/F, U+202A-202E, U+2066-2069), which
  // reorder what a reader sees, and the line and paragraph separators (U+2028/9), which some editors break a line
  // at, become \uHHHH. Everything else, including invalid UTF-8, passes through unchanged.
  static std::string escapeControlChars(const std::string& text);
  // "folder/stem_YYYY-MM.ext" for the month of `local`.
  static std::string monthlyFilePath(const std::string& filePath, const std::tm& local);
  // "[YYYY-MM-DD HH:MM:SS] " + message + "\n"; the message is taken as given (already escaped).
  static std::string formatLine(const std::string& message, const std::tm& local);

  // Replaces the wall clock (tests move it across a month end); an empty function restores the system clock.
  static void setClock(Clock clock);

 protected:
  // Joins the folder and the file name with exactly one "/"; empty when the folder is unset.
  static std::string joinLogFile(const std::string& folder, const std::string& fileName);

 private:
  static Clock fClock;
};

class TSimpleLogTech : public TSimpleLogBase {
 public:
  // Folder of the technical log (normally ending in "/"); empty = the log is off. Guarded by fLogMutex.
  static std::string fLogPath;

  static void log(const std::string& message);
  static void setLogPath(const std::string& path);
  // The host's "use_log_tech" option; on by default.
  static void setEnabled(bool enabled);
  static bool isEnabled();

 private:
  static std::atomic<bool> fLogEnabled;
};

class TSimpleLogUser : public TSimpleLogBase {
 public:
  // Folder of the user log; empty = the log is off. Guarded by fLogMutex.
  static std::string fLogPath;

  static void log(const std::string& message);
  // The host's "use_log_user" option; on by default.
  static void setEnabled(bool enabled);
  static bool isEnabled();

 private:
  static std::atomic<bool> fLogEnabled;
};
