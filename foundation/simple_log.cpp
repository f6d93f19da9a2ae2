#include "foundation/simple_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "foundation/common_utils.h"

std::recursive_mutex TSimpleLogBase::fLogMutex;
std::atomic<bool> TSimpleLogBase::fEnable{true};
TSimpleLogBase::Clock TSimpleLogBase::fClock;

std::string TSimpleLogTech::fLogPath;
std::atomic<bool> TSimpleLogTech::fLogEnabled{true};
std::string TSimpleLogUser::fLogPath;
std::atomic<bool> TSimpleLogUser::fLogEnabled{true};

namespace {

// Readable by all, writable by the owner alone: nobody else can forge, change or empty a line. Processes of
// another account log to a folder of their own.
constexpr mode_t kLogFileMode = 0644;
// Made by the role that logs first; readable by all, like the folder of options it sits in.
constexpr unsigned int kLogFolderMode = 0755;

void writeStderr(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

// The path in double quotes, with a backslash before any double quote or backslash inside.
std::string quoted(const std::string& path) {
  std::string out = "\"";
  for (char c : path) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

std::string formatTime(const char* format, const std::tm& local) {
  char buffer[64];
  const size_t n = std::strftime(buffer, sizeof buffer, format, &local);
  return std::string(buffer, n);
}

// Log files this process left ending inside a line (a write cut short that could not be taken back); the next line
// there starts with a line end. Guarded by the log lock.
std::set<std::string> gEndsInsideALine;

enum class TAppended { Whole, Nothing, Fragment };

// One write of the whole line, so that lines of processes sharing the file never interleave. A line is written
// whole or not at all: room for it is reserved first, so a full disk or a size limit refuses it before any byte
// is written; a write cut short all the same (a file system that cannot reserve, another writer appending in
// between) is taken back while the file still ends with it. `startOnNewLine`: the file may end inside a line, so
// its last byte is read (the file is open for reading too) and a line end goes first where it is needed.
TAppended appendLine(int fd, std::string line, bool startOnNewLine) {
  struct stat st {};
  const bool sized = ::fstat(fd, &st) == 0;
  if (startOnNewLine && sized && st.st_size > 0) {
    char last = '\n';
    if (::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') line.insert(line.begin(), '\n');
  }
  if (sized) {
    int reserved = 0;
    do {
      reserved = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, st.st_size, off_t(line.size()));
    } while (reserved != 0 && errno == EINTR);
    // No room, or past a size limit: nothing is written. Any other answer (a file system that cannot reserve)
    // leaves it to the write.
    if (reserved != 0 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) return TAppended::Nothing;
  }
  size_t done = 0;
  int error = 0;
  while (done < line.size()) {
    const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      break;
    }
    done += size_t(n);
  }
  if (done == line.size()) return TAppended::Whole;
  TAppended result = TAppended::Nothing;
  if (done > 0) {
    // Appending leaves the offset at the end of what was written; a writer that appended since then keeps its
    // line, and ours stays as the cut start of a line.
    result = TAppended::Fragment;
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    struct stat now {};
    if (end >= off_t(done) && ::fstat(fd, &now) == 0 && now.st_size == end &&
        ::ftruncate(fd, end - off_t(done)) == 0) {
      result = TAppended::Nothing;
    }
  }
  errno = error;
  return result;
}

// The code point of the direction control (U+061C, U+200E/F, U+202A-202E, U+2066-2069) or the line or paragraph
// separator (U+2028/9) whose UTF-8 starts at text[i], or 0.
unsigned int layoutControlAt(const std::string& text, size_t i) {
  const auto byte = [&](size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
  if (byte(i) == 0xd8 && byte(i + 1) == 0x9c) return 0x061c;
  if (byte(i) != 0xe2) return 0;
  const unsigned int code = 0x2000u | ((byte(i + 1) & 0x3fu) << 6) | (byte(i + 2) & 0x3fu);
  if ((byte(i + 1) & 0xc0) != 0x80 || (byte(i + 2) & 0xc0) != 0x80) return 0;
  const bool control = code == 0x200e || code == 0x200f || code == 0x2028 || code == 0x2029 ||
                       (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
  return control ? code : 0;
}

}  // namespace

void TSimpleLogBase::log(const std::string& message, const std::string& filePath) {
  logUnix(message, filePath);
}

void TSimpleLogBase::logUnix(const std::string& message, const std::string& filePath) {
  if (!fEnable.load()) return;
  try {
    std::lock_guard<std::recursive_mutex> lock(fLogMutex);
    if (filePath.empty()) {
      writeStderr("File path is empty. Cannot log message.\n");
      return;
    }
    const std::time_t now = std::chrono::system_clock::to_time_t(fClock ? fClock() : std::chrono::system_clock::now());
    std::tm local{};
    if (!localtime_r(&now, &local)) {
      writeStderr("Failed to read the local time for log file: " + quoted(filePath) + "\n");
      return;
    }
    const std::string path = monthlyFilePath(filePath, local);

    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
      errno = 0;
      if (!TCommonUtils::makeFolderPath(folder.string(), kLogFolderMode)) {
        const int error = errno;
        writeStderr("Failed to create directories for path: " + quoted(path) + "\nReason: " +
                    (error != 0 ? std::strerror(error) : "not a folder") + "\n");
        return;
      }
    }

    // Non-blocking open: a FIFO planted at the path must not stall the calling thread. No links followed: a
    // link planted in the folder must not lend its target our mode or our lines.
    const int fd = ::open(path.c_str(),
                          O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW, kLogFileMode);
    if (fd < 0) {
      writeStderr("Failed to open or create file: " + quoted(path) + "\n");
      return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      writeStderr("Failed to open or create file: " + quoted(path) + "\n");
      return;
    }
    // A file another account made (in a folder it could once write) stays that account's to change or empty:
    // no line goes into it.
    if (st.st_uid != ::geteuid()) {
      ::close(fd);
      writeStderr("Log file belongs to another account: " + quoted(path) + "\n");
      return;
    }
    // The umask narrowed the mode at creation, or the file was made open to all by an earlier version.
    if ((st.st_mode & 07777) != kLogFileMode) ::fchmod(fd, kLogFileMode);

    const TAppended appended = appendLine(fd, formatLine(escapeControlChars(message), local),
                                          gEndsInsideALine.count(path) > 0);
    if (appended == TAppended::Fragment) {
      gEndsInsideALine.insert(path);
    } else if (appended == TAppended::Whole) {
      gEndsInsideALine.erase(path);
    }
    const bool written = appended == TAppended::Whole;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) writeStderr("Failed to write to log file: " + quoted(path) + "\n");
  } catch (...) {
    // Out of memory or a lock failure: the line is lost, the caller goes on.
  }
}

std::string TSimpleLogBase::escapeControlChars(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    } else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      const unsigned char c1 = static_cast<unsigned char>(text[++i]);
      out += "\\u00";
      out += kHex[c1 >> 4];
      out += kHex[c1 & 0xf];
    } else if (const unsigned int mark = layoutControlAt(text, i); mark != 0) {
      // A direction control would reorder what a right-to-left-aware reader shows of the line, so a peer's text
      // could make a forged address read as the real one, and a line or paragraph separator starts a new line in
      // editors that follow Unicode's line breaks: either is written as its code instead.
      out += "\\u";
      out += kHex[(mark >> 12) & 0xf];
      out += kHex[(mark >> 8) & 0xf];
      out += kHex[(mark >> 4) & 0xf];
      out += kHex[mark & 0xf];
      i += mark < 0x800 ? 1 : 2;
    } else {
      out += char(c);
    }
  }
  return out;
}

std::string TSimpleLogBase::monthlyFilePath(const std::string& filePath, const std::tm& local) {
  const std::filesystem::path path(filePath);
  const std::string name = path.stem().string() + "_" + formatTime("%Y-%m", local) + path.extension().string();
  return (path.parent_path() / name).string();
}

std::string TSimpleLogBase::formatLine(const std::string& message, const std::tm& local) {
  // Appended piece by piece: GCC 12 warns (-Wrestrict, wrongly) about a chain of + starting at a literal.
  const std::string stamp = formatTime("%Y-%m-%d %H:%M:%S", local);
  std::string line;
  line.reserve(stamp.size() + message.size() + 4);
  line += '[';
  line += stamp;
  line += "] ";
  line += message;
  line += '\n';
  return line;
}

void TSimpleLogBase::setClock(Clock clock) {
  std::lock_guard<std::recursive_mutex> lock(fLogMutex);
  fClock = std::move(clock);
}

std::string TSimpleLogBase::joinLogFile(const std::string& folder, const std::string& fileName) {
  if (folder.empty()) return {};
  return folder.back() == '/' ? folder + fileName : folder + "/" + fileName;
}

void TSimpleLogTech::log(const std::string& message) {
  if (!fLogEnabled.load()) return;
  try {
    std::lock_guard<std::recursive_mutex> lock(fLogMutex);
    const std::string file = joinLogFile(fLogPath, fProductAbbr + "_tech.log");
    if (!file.empty()) TSimpleLogBase::log(message, file);
  } catch (...) {
    // Logging never throws into the caller.
  }
}

void TSimpleLogTech::setLogPath(const std::string& path) {
  std::lock_guard<std::recursive_mutex> lock(fLogMutex);
  fLogPath = path;
}

void TSimpleLogTech::setEnabled(bool enabled) { fLogEnabled.store(enabled); }
bool TSimpleLogTech::isEnabled() { return fLogEnabled.load(); }

void TSimpleLogUser::log(const std::string& message) {
  if (!fLogEnabled.load()) return;
  try {
    std::lock_guard<std::recursive_mutex> lock(fLogMutex);
    const std::string file = joinLogFile(fLogPath, fProductAbbr + "_user.log");
    if (!file.empty()) TSimpleLogBase::log(message, file);
  } catch (...) {
    // Logging never throws into the caller.
  }
}

void TSimpleLogUser::setEnabled(bool enabled) { fLogEnabled.store(enabled); }
bool TSimpleLogUser::isEnabled() { return fLogEnabled.load(); }
