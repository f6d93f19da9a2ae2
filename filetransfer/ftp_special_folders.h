#pragma once
// Markers a viewer may name instead of a path, so it can open the documents or desktop folder of whichever account
// the task runs under (the service's own, or the console user's in the work process), and back from a folder to
// its marker.
#include <QHash>
#include <QString>

class TFtpSpecialFolders {
 public:
  // Marker -> folder (ending in "/") of the asking process: documents, desktop, application data. A location Qt
  // does not know has no entry; the computer and the common desktop never have one.
  static QHash<QString, QString> listAll();
  // The folder of `marker` in `table` (or in a fresh table when null); empty for the computer marker and for a
  // marker without an entry.
  static QString resolve(const QString& marker, const QHash<QString, QString>* table);
  // The marker whose folder is exactly `path` (a "/" appended when missing), the computer marker for an empty
  // path, empty when none; where two markers share a folder the first of documents, desktop, application data.
  static QString getMarkerByPath(const QString& path, const QHash<QString, QString>* table);
  // At least three characters between surrounding blanks, starting and ending with ":".
  static bool isSpecialMarker(const QString& text);
};
