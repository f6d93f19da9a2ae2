#pragma once
// An options document bound to one file: loaded with fall-back to its ".bak" copy, saved atomically after
// keeping the previous file as the backup. Files are owner-only (0600): they hold password hashes and keys.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "foundation/xml_base.h"

class TSafeFile {
 public:
  // `path` + ".bak", in the same folder.
  static QString backupFileName(const QString& path);
  // Creates missing folders, then replaces the file, and with `backup` its backup by a copy of the file as it was.
  // Nothing is replaced until every new byte is written and synced: on any failure (a full disk among others) the
  // file and its backup stay as they were and the result is false, with `error`, when given, saying why in the
  // system's words. Where the folder takes no new file the file is rewritten where it lies, and only once its
  // backup holds a whole copy of it.
  static bool write(const QString& path, const QByteArray& data, bool backup, QString* error = nullptr);
  // The whole file, or an empty array when it is missing or unreadable.
  static QByteArray readAll(const QString& path);
  // Missing: nothing under that name (or no folder for it). Unreadable: something is there that this process
  // cannot read whole (no rights, an I/O error, a folder, a file beyond kMaxStoredOptionsBytes), with `error`
  // saying why in the system's words and `errorCode`, when given, the errno behind it.
  enum class TRead { Read, Missing, Unreadable };
  static TRead read(const QString& path, QByteArray& data, QString* error = nullptr, int* errorCode = nullptr);
  // Removes the temporary files a save of `path` (or of its backup) left when it was killed before its renames;
  // one whose save still runs is left alone.
  static void removeLeftovers(const QString& path);
  // Whether this process may write `path` by the checks write() makes: into its folder (or, where the folder
  // is missing, the nearest one that exists), or else over the file itself. Judged for the effective user.
  static bool canWrite(const QString& path);
};

// Serialises load, change and save of one options file between every writer, in this process or another: each
// holds it from its load to its save, so none writes back a copy older than what another saved meanwhile. It
// locks the file kOptionsLockName (0600, the options' owner's) in the folder that holds the options, which no
// other account can open, so no other account can hold a writer up. Without that folder (nothing to lose yet), or
// where that file is not the owner's alone, it locks nothing.
class TOptFileLock {
 public:
  static constexpr const char* kOptionsLockName = ".options.lock";
  explicit TOptFileLock(const QString& fileName);
  ~TOptFileLock();
  TOptFileLock(const TOptFileLock&) = delete;
  TOptFileLock& operator=(const TOptFileLock&) = delete;
  bool isLocked() const { return fFd >= 0; }

 private:
  int fFd = -1;
};

// An options file is written by the host for its owner; a large site's users and servers stay far below this.
constexpr qint64 kMaxStoredOptionsBytes = qint64(64) << 20;

class TOptBase : public TMyXmlBase {
 public:
  // Binds to `fileName`, or to fDefaultFileName when it is empty; reads nothing.
  explicit TOptBase(const QString& fileName = QString());
  ~TOptBase() override;

  // The main file when it holds options and no fewer sections than its backup, else the backup when that holds
  // options, else nothing found (values stay as they are).
  bool load();
  // The first of the main file and its backup that is there but cannot be read, as "file: why"; the main file
  // when it holds bytes but no options and no backup holds them; the backup when it is there but damaged and the
  // main file holds no options (missing, empty, or a document without a section); empty when there is none. Such
  // a file is never replaced: save() refuses while there is one. With `main`, the main file's bytes as read (empty
  // when it is missing); with `cause`, why the file was named, so the person can be told what helps.
  enum class TUnreadable { None, NoRight, Damaged, Other };
  QString unreadableFile(QByteArray* main = nullptr, TUnreadable* cause = nullptr);
  // Writes at once when forced; otherwise, while saves are deferred, only marks a save as due.
  bool save(bool force);
  // How many of the kind's sections (fSections) the bytes hold, inflated first for a compressed record: -1 when
  // they are not a document of this kind (cut short, damaged, another root), 0 when they hold none (no bytes, a
  // bare root). A kind that names no sections counts any document as one.
  int sectionsHeld(const QByteArray& data);
  // True when the bytes hold options: a document of this kind with at least one of its sections.
  bool isValidStoredData(const QByteArray& data);

 protected:
  // Called at the end of every load(), and after every save() that wrote the file, under the object's mutex.
  virtual void loaded() {}
  virtual void saved() {}

 public:
  QString fFileName;
  // Why the last save failed, in the system's words; empty after one that worked.
  QString fSaveError;
  bool fSaveDeferred = true;
  bool fSavePending = false;

  // Set once per role at start-up, before options objects are made; each object copies it when constructed.
  static QString fDefaultFileName;

 protected:
  // The root's child elements a save of this kind always writes. A document with none of them holds no options
  // (a stub, whatever it was written by); one with some of them is read, the others keeping their defaults.
  QStringList fSections;
};
