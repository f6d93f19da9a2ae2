/*
 * Maps folder markers to the writable standard locations of the running account and back. The
 * fixed table gives the order in which known markers are tried. Callers may pass one table from
 * listAll to several calls so the locations are looked up once. Folders are compared with a
 * trailing "/" on both sides.
 */
#include "filetransfer/ftp_special_folders.h"

#include <QStandardPaths>

#include "filetransfer/ftp_file_header.h"

namespace {

// Holds a reference to a static marker string of TMyFtpFileHeader, not a copy.
struct TMarkerLocation {
  const QString& marker;
  QStandardPaths::StandardLocation location;
};

// The table's order, which also decides between markers that share a folder.
const TMarkerLocation kMarkerLocations[] = {
    {TMyFtpFileHeader::Special_Folder_User_Documents, QStandardPaths::DocumentsLocation},
    {TMyFtpFileHeader::Special_Folder_User_Desktop, QStandardPaths::DesktopLocation},
    {TMyFtpFileHeader::Special_Folder_Program_Data, QStandardPaths::AppDataLocation},
};

// Makes "/home/u" and "/home/u/" compare equal.
QString withTrailingSlash(const QString& path) { return path.endsWith('/') ? path : path + '/'; }

}  // namespace

QHash<QString, QString> TFtpSpecialFolders::listAll() {
  QHash<QString, QString> table;
  for (const TMarkerLocation& entry : kMarkerLocations) {
    const QString folder = QStandardPaths::writableLocation(entry.location);
    // Qt gives an empty path for a location it cannot determine; such a marker gets no entry.
    if (!folder.isEmpty()) table.insert(entry.marker, withTrailingSlash(folder));
  }
  return table;
}

QString TFtpSpecialFolders::resolve(const QString& marker, const QHash<QString, QString>* table) {
  // The computer marker stands for no folder, so it resolves to an empty path even if a table
  // holds it.
  if (marker == TMyFtpFileHeader::Special_Folder_Computer) return QString();
  if (table) return table->value(marker);
  return listAll().value(marker);
}

QString TFtpSpecialFolders::getMarkerByPath(const QString& path, const QHash<QString, QString>* table) {
  if (path.isEmpty()) return TMyFtpFileHeader::Special_Folder_Computer;
  // A fresh table is built only when the caller gave none.
  const QHash<QString, QString> fresh = table ? QHash<QString, QString>() : listAll();
  const QHash<QString, QString>& folders = table ? *table : fresh;
  const QString folder = withTrailingSlash(path);
  for (const TMarkerLocation& entry : kMarkerLocations) {
    const auto it = folders.constFind(entry.marker);
    if (it != folders.constEnd() && it.value() == folder) return entry.marker;
  }
  // A caller's table may hold markers of its own; those come after the known ones, in a fixed order.
  QStringList others;
  for (auto it = folders.constBegin(); it != folders.constEnd(); ++it) {
    if (it.value() == folder) others.append(it.key());
  }
  // Sorting keeps the answer from depending on QHash order; value(0) is empty when no folder
  // matched.
  others.sort();
  return others.value(0);
}

bool TFtpSpecialFolders::isSpecialMarker(const QString& text) {
  const QString trimmed = text.trimmed();
  // For example, " :d: " passes, while "::" and ":d" fail.
  return trimmed.size() >= 3 && trimmed.startsWith(':') && trimmed.endsWith(':');
}
