#include "foundation/common_utils.h"

#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QUuid>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system_info.h"

QByteArray TCommonUtils::stringToUtf16ByteArray(const QString& text) {
  QByteArray out(text.size() * 2, Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) qToLittleEndian<quint16>(text.at(i).unicode(), out.data() + 2 * i);
  return out;
}

QString TCommonUtils::utf16ByteArrayToString(const QByteArray& data) {
  const qsizetype units = data.size() / 2;
  QString text(units, Qt::Uninitialized);
  for (qsizetype i = 0; i < units; ++i) text[i] = QChar(qFromLittleEndian<quint16>(data.constData() + 2 * i));
  return text;
}

bool TCommonUtils::isByteArrayEqual(const QByteArray& a, const QByteArray& b) {
  return a.size() == b.size() && std::equal(a.cbegin(), a.cend(), b.cbegin());
}

QByteArray TCommonUtils::saveTextAsStringListUtf16(const QStringList& lines) {
  if (lines.isEmpty()) return QByteArray();
  QByteArray out("\xFF\xFE", 2);
  for (const QString& line : lines) out += stringToUtf16ByteArray(line + QStringLiteral("\r\n"));
  return out;
}

QStringList TCommonUtils::parseStringListUtf16(const QByteArray& data) {
  return *parseStringListUtf16(QByteArrayView(data), -1, {}, kListDecodeStepBytes);
}

std::optional<QStringList> TCommonUtils::parseStringListUtf16(QByteArrayView data, qsizetype maxItems,
                                                              const std::function<bool(int64_t)>& mayHold,
                                                              qsizetype stepBytes) {
  // Decoded a step at a time and split as it goes: a count over the cap is seen after a few lines, never after
  // millions of them are built (a few hundred kilobytes of compressed line feeds are a hundred million lines).
  // A text stream read line by line instead moved its buffer for every block it added to a long line.
  QStringDecoder decoder(QStringConverter::encodingForData(data).value_or(QStringConverter::Utf8));
  if (stepBytes <= 0) stepBytes = kListDecodeStepBytes;
  QStringList lines;
  QString line;
  bool anyText = false;
  int64_t finishedBytes = 0;  // what the finished lines hold
  // A line ends at a line feed; a carriage return right before it, or at the very end, is not part of it.
  auto finishLine = [&]() -> bool {
    if (line.endsWith(u'\r')) line.chop(1);
    if (maxItems >= 0 && lines.size() >= maxItems) return false;
    finishedBytes += int64_t(sizeof(QString)) + int64_t(line.size()) * 2;
    lines << line;
    line = QString();
    return true;
  };
  for (qsizetype at = 0; at < data.size(); at += stepBytes) {
    const QString part = decoder(data.sliced(at, std::min(stepBytes, data.size() - at)));
    anyText = anyText || !part.isEmpty();
    qsizetype start = 0;
    while (start < part.size()) {
      const qsizetype end = part.indexOf(u'\n', start);
      line += QStringView(part).sliced(start, (end < 0 ? part.size() : end) - start);
      if (end < 0) break;
      if (!finishLine()) return std::nullopt;
      start = end + 1;
    }
    if (mayHold && !mayHold(finishedBytes + int64_t(line.capacity()) * 2)) return std::nullopt;
  }
  // Bytes that decode to nothing (a byte-order mark alone, a cut sequence) still make one empty line.
  if (!anyText) {
    if (data.isEmpty()) return QStringList();
    if (maxItems == 0) return std::nullopt;
    return QStringList(QString());
  }
  if (!line.isEmpty() && !finishLine()) return std::nullopt;
  return lines;
}

QStringList TCommonUtils::delphiCommaTextToStrings(const QString& text) {
  return *delphiCommaTextToStrings(text, -1);
}

std::optional<QStringList> TCommonUtils::delphiCommaTextToStrings(const QString& text, qsizetype maxItems) {
  QStringList items;
  // Checked before each item is added, so a text of commas alone stops at the cap.
  auto add = [&](QString item) {
    if (maxItems >= 0 && items.size() >= maxItems) return false;
    items << std::move(item);
    return true;
  };
  const qsizetype n = text.size();
  // Older peers' texts end at the first zero character; one outside a quoted item ends the text here too,
  // so the parser never stalls on a character that can neither start an item nor separate two.
  auto atEnd = [&](qsizetype i) { return i >= n || text.at(i).unicode() == 0; };
  auto isBlank = [&](qsizetype i) {
    const char16_t c = text.at(i).unicode();
    return c >= 1 && c <= 32;
  };
  qsizetype i = 0;
  while (!atEnd(i) && isBlank(i)) ++i;
  while (!atEnd(i)) {
    QString item;
    if (text.at(i) == u'"') {
      ++i;
      while (i < n) {
        if (text.at(i) == u'"') {
          if (i + 1 < n && text.at(i + 1) == u'"') {
            item += u'"';
            i += 2;
            continue;
          }
          ++i;  // the closing quote
          break;
        }
        item += text.at(i++);
      }
    } else {
      const qsizetype start = i;
      while (i < n && text.at(i).unicode() >= 33 && text.at(i) != u',') ++i;
      item = text.mid(start, i - start);
    }
    if (!add(std::move(item))) return std::nullopt;
    while (!atEnd(i) && isBlank(i)) ++i;
    if (!atEnd(i) && text.at(i) == u',') {
      ++i;
      if (atEnd(i) && !add(QString())) return std::nullopt;
      while (!atEnd(i) && isBlank(i)) ++i;
    }
  }
  return items;
}

TCommonUtils::TVclPixelFormat TCommonUtils::intToPixelFormat(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    case 15: return pf15bit;
    case 16: return pf16bit;
    case 24: return pf24bit;
    default: return pf32bit;
  }
}

QImage::Format TCommonUtils::vclPixelFormatToQImageFormat(TVclPixelFormat format) {
  switch (format) {
    case pf1bit: return QImage::Format_Mono;
    case pf4bit:
    case pf8bit: return QImage::Format_Indexed8;
    case pf15bit: return QImage::Format_RGB555;
    case pf16bit: return QImage::Format_RGB16;
    default: return QImage::Format_RGB888;
  }
}

QString TCommonUtils::includeTrailingPathDelimiter(const QString& path) {
  if (path.endsWith(u'/') || path.endsWith(u'\\')) return path;
  return path + u'/';
}

QString TCommonUtils::excludeTrailingPathDelimiter(const QString& path) {
  QString result = path;
  while (result.size() >= 2 && (result.endsWith(u'/') || result.endsWith(u'\\'))) result.chop(1);
  return result;
}

std::string TCommonUtils::toFsPath(const QString& path) { return path.toUtf8().toStdString(); }

QString TCommonUtils::generateCheckDigit(const QString& digits) {
  const QString trimmed = digits.trimmed();
  if (trimmed.isEmpty()) return QString();
  int sum = 0;
  for (qsizetype i = 0; i < trimmed.size(); ++i) {
    const QChar c = trimmed.at(i);
    if (!c.isDigit()) return QString();
    sum += c.digitValue() * static_cast<int>(i + 1);
  }
  return QString::number(sum % 11).right(1);  // 10 is written as its last digit, 0
}

QString TCommonUtils::normalizeInternetId(const QString& id) {
  QString result = id.trimmed().toUpper();
  result.removeIf([](QChar c) { return QStringView(u" -;:\"'").contains(c); });
  return result;
}

bool TCommonUtils::isPasswordSecure(const QString& password) {
  if (password.trimmed().isEmpty()) return false;
  const QChar first = password.at(0);
  bool allSame = true;
  for (QChar c : password) {
    if (c != first) {
      allSame = false;
      break;
    }
  }
  if (allSame) return false;
  if (!first.isDigit()) return true;
  bool ok = false;
  const int d = QString(first).toInt(&ok);
  if (!ok) return true;
  // A run of digits rising or falling by one over the whole password is easy to guess.
  auto isRun = [&](int step) {
    for (qsizetype j = 0; j < password.size(); ++j) {
      bool digitOk = false;
      const int v = QString(password.at(j)).toInt(&digitOk);
      if (!digitOk || v != d + step * static_cast<int>(j)) return false;
    }
    return true;
  };
  return !isRun(1) && !isRun(-1);
}

QString TCommonUtils::generateNewPassword(bool strong) {
  if (strong) return QUuid::createUuid().toString(QUuid::Id128);
  return QString::number(QRandomGenerator::global()->bounded(8999u) + 1000u);
}

QString TCommonUtils::generateInternetId(const QString& separator) {
  QRandomGenerator* random = QRandomGenerator::global();
  const QString a = QString::number(random->bounded(100, 1000));
  const QString b = QString::number(random->bounded(100, 1000));
  const QString c = QString::number(random->bounded(100, 1000));
  const QString d = QString::number(random->bounded(10, 100));
  return a + separator + b + separator + c + separator + d + separator + generateCheckDigit(a + b + c + d);
}

QString TCommonUtils::decorateInternetId(const QString& id) {
  const QString normal = normalizeInternetId(id);
  if ((normal.size() != 9 && normal.size() != 12) || normal.trimmed().isEmpty()) return id;
  for (QChar c : normal)
    if (!c.isDigit()) return id;
  QString result = normal.left(3) + u'-' + normal.mid(3, 3) + u'-' + normal.mid(6, 3);
  if (normal.size() == 12) result += u'-' + normal.mid(9, 3);
  return result.toUpper();
}

QString TCommonUtils::generateIpcIdWork() { return QString::number(QRandomGenerator::global()->generate64()); }

QString TCommonUtils::getGlobalConfigDir(const QString& applicationName) {
  return platform::machineOptionsDir(applicationName);
}

QString TCommonUtils::getCurrentUserName() {
  QString name = platform::passwordDatabaseUserName();
  if (!name.isEmpty()) return name;
  for (const char* variable : {"USER", "LOGNAME"}) {
    name = qEnvironmentVariable(variable);
    if (!name.isEmpty()) return name;
  }
  const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
  name = QDir(home).dirName();
  if (!home.isEmpty() && !name.isEmpty()) return name;
  return QString();
}

std::string TCommonUtils::getExecutablePath() { return platform::executablePath(); }

bool TCommonUtils::makeFolderPath(const std::string& path, unsigned int mode) {
  if (path.empty()) return false;
  // Each component from the top down; only the ones made here get their mode set.
  size_t pos = 0;
  for (;;) {
    pos = path.find('/', pos + 1);
    const std::string folder = path.substr(0, pos);
    if (folder.back() != '/') {
      if (::mkdir(folder.c_str(), mode_t(mode)) == 0) {
        // Changed through a descriptor of the folder just made, never through a link put in its place.
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return false;
        const bool changed = ::fchmod(fd, mode_t(mode)) == 0;
        ::close(fd);
        if (!changed) return false;
      } else if (errno != EEXIST) {
        return false;
      }
    }
    if (pos == std::string::npos) break;
  }
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
