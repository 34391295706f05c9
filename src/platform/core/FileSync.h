#pragma once

#include <QString>

class QFileDevice;

// Putting written bytes on the disk before a write is reported done: a power cut after
// "saved" must not lose them.
namespace FileSync {

// The open file's data reach the disk (fdatasync). False when the system says they may not.
bool Data(QFileDevice& file);
// The folder's entries (a file just renamed into it) reach the disk. False only when the
// disk fails to confirm them; a folder that cannot be opened or synced at all is no failure.
bool Folder(const QString& path);

// Seam: the call that syncs a descriptor, fdatasync by default; tests make it fail.
// Returns 0 on success, like fdatasync. Null restores the default.
using Hook = int (*)(int fd);
void SetHook(Hook hook);

} // namespace FileSync
