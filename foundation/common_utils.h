#pragma once
// Small stateless helpers shared across the system: UTF-16 text, comma text, paths, Internet-IDs,
// passwords, IPC ids, the configuration folder, the user name and the executable's path.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

class TCommonUtils {
 public:
  // The string's UTF-16 code units in little-endian order, no byte-order mark.
  static QByteArray stringToUtf16ByteArray(const QString& text);
};
