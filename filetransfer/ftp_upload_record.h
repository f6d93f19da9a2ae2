#pragma once
// The mode an unfinished upload ends with, kept where only this process's account can write: a folder of its own
// beside the host's data, one small record per file. A resumed upload finds the file owner-only; the record lets it
// end with the mode the unbroken upload would have had, and only while the file is exactly as that upload left it
// (same file, same owner, owner-only, nothing changed on it since: a chmod the person made wins over the record).
// Nothing another account may set on the file, an extended attribute among others, decides its mode.
#include <QString>

#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

namespace ftpupload {

// Records kept at most: an upload abandoned for good leaves one behind, and the oldest give way past this.
constexpr int kMaxRecords = 256;
// Every record is one line padded to this length: a rewrite is one write of the same size, and a record cut short
// or longer than this is not one of ours. A word, a version and six numbers fit with room to spare.
constexpr int kRecordBytes = 96;

// The folder the records of this process's account live in: "uploads" in the role's own folder (the daemon's
// machine-wide one, an agent's data folder), or, in a process without one, in the machine-wide folder for root and
// the account's data folder otherwise. Tests point it elsewhere.
QString recordFolder();
void setRecordFolderForTests(const QString& folder);

// The mode recorded for the upload that left `fd` as it is now, when that record still counts; none otherwise.
std::optional<mode_t> recordedMode(int fd);
// Records `finalMode` for the upload writing `fd`, keyed to the file as it is now; called after every change the
// upload makes to it. False when no record could be kept (the resume then keeps the mode it finds).
bool record(int fd, mode_t finalMode);
// Removes the record of `fd`'s file, when there is one.
void forget(int fd);

}  // namespace ftpupload
