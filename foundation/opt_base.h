#pragma once
// An options document bound to one file: loaded with fall-back to its ".bak" copy, saved atomically after
// keeping the previous file as the backup. Files are owner-only (0600): they hold password hashes and keys.
#include <QByteArray>
#include <QString>

#include "foundation/xml_base.h"

class TSafeFile {
 public:
  // `path` + ".bak", in the same folder.
  static QString backupFileName(const QString& path);
  // Creates missing folders, copies an existing file to its backup when `backup` is set (a failed copy is
  // silent and never disturbs the previous backup), then replaces the file atomically.
  static bool write(const QString& path, const QByteArray& data, bool backup);
  // The whole file, or an empty array when it is missing or unreadable.
  static QByteArray readAll(const QString& path);
};

// An options file is written by the host for its owner; a large site's users and servers stay far below this.
constexpr qint64 kMaxStoredOptionsBytes = qint64(64) << 20;

class TOptBase : public TMyXmlBase {
 public:
  // Binds to `fileName`, or to fDefaultFileName when it is empty; reads nothing.
  explicit TOptBase(const QString& fileName = QString());
  ~TOptBase() override;

  // The main file when it holds a document, else its backup, else nothing found (values stay as they are).
  bool load();
  // Writes at once when forced; otherwise, while saves are deferred, only marks a save as due.
  bool save(bool force);
  // True when the bytes (inflated first for a compressed record) parse as an XML document.
  bool isValidStoredData(const QByteArray& data);

  QString fFileName;
  bool fSaveDeferred = true;
  bool fSavePending = false;

  // Set once per role at start-up, before options objects are made; each object copies it when constructed.
  static QString fDefaultFileName;
};
