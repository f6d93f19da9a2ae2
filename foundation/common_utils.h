#pragma once
// Small stateless helpers shared across the system: UTF-16 text, comma text, paths, Internet-IDs,
// passwords, IPC ids, the configuration folder, the user name and the executable's path.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TCommonUtils {
 public:
  // Pixel depths numbered as older peers number the pixel formats of their bitmaps.
  enum TVclPixelFormat {
    pfDevice = 0,
    pf1bit = 1,
    pf4bit = 2,
    pf8bit = 3,
    pf15bit = 4,
    pf16bit = 5,
    pf24bit = 6,
    pf32bit = 7,  // also every depth without a format of its own
  };

  // The string's UTF-16 code units in little-endian order, no byte-order mark.
  static QByteArray stringToUtf16ByteArray(const QString& text);
  // The reverse; an odd last byte is ignored.
  static QString utf16ByteArrayToString(const QByteArray& data);
  static bool isByteArrayEqual(const QByteArray& a, const QByteArray& b);

  // UTF-16LE with a byte-order mark, every line ended by CR LF; no lines give no bytes at all.
  static QByteArray saveTextAsStringListUtf16(const QStringList& lines);
  // Lines of a text whose encoding follows its byte-order mark (UTF-8 without one).
  static QStringList parseStringListUtf16(const QByteArray& data);
  // The same for text a peer sent: nothing when it has more than `maxItems` lines (no cap when negative) or when
  // `mayHold` refuses what the lines built so far hold, in bytes (asked once a step). `stepBytes`: how much is
  // decoded at a time; tests vary it.
  static constexpr qsizetype kListDecodeStepBytes = 64 << 10;
  static std::optional<QStringList> parseStringListUtf16(QByteArrayView data, qsizetype maxItems,
                                                         const std::function<bool(int64_t)>& mayHold,
                                                         qsizetype stepBytes = kListDecodeStepBytes);
  // Items of comma text as older peers write it: separated by commas and blanks, optionally in double
  // quotes with doubled inner quotes.
  static QStringList delphiCommaTextToStrings(const QString& text);
  // The same with a cap: nothing when the text has more than `maxItems` items.
  static std::optional<QStringList> delphiCommaTextToStrings(const QString& text, qsizetype maxItems);

  static TVclPixelFormat intToPixelFormat(int bitsPerPixel);
  static QImage::Format vclPixelFormatToQImageFormat(TVclPixelFormat format);

  static QString includeTrailingPathDelimiter(const QString& path);
  static QString excludeTrailingPathDelimiter(const QString& path);
  // UTF-8 form of a path for file-system and POSIX calls.
  static std::string toFsPath(const QString& path);

  // Check digit of an Internet-ID's digits; empty for empty or non-digit text.
  static QString generateCheckDigit(const QString& digits);
  static QString normalizeInternetId(const QString& id);
  static bool isPasswordSecure(const QString& password);
  // strong: 32 hex digits of a new UUID; otherwise a number from 1000 to 9998.
  static QString generateNewPassword(bool strong);
  // Four random groups joined by `separator`, then the check digit: 12 digits when the separator is empty.
  static QString generateInternetId(const QString& separator);
  // "123-456-789[-012]" for 9 or 12 digits; any other text comes back unchanged.
  static QString decorateInternetId(const QString& id);
  static QString generateIpcIdWork();

  // The machine-wide options folder of an application (no trailing "/").
  static QString getGlobalConfigDir(const QString& applicationName);
  // Login name of the process's user; null when the system has no answer.
  static QString getCurrentUserName();
  // Absolute path of the running executable; empty when the system has no answer.
  static std::string getExecutablePath();
  // Creates every missing folder of `path` with exactly `mode` (the file-creation mask does not narrow it);
  // folders that exist keep their mode. True when the whole path is a folder afterwards.
  static bool makeFolderPath(const std::string& path, unsigned int mode);
  static bool makeFolderPath(const QString& path, unsigned int mode) { return makeFolderPath(toFsPath(path), mode); }
};
