#pragma once

#include <QString>
#include <QtGlobal>

class QFileDevice;

// The calls that tell whether written bytes stand: a power cut after "saved" must not
// lose them, and an error the system reports late (at the sync, at the close) is an error.
namespace FileSync {

// The open file's data reach the disk (fdatasync). False when the system says they may not.
bool Data(QFileDevice& file);
// The folder entry that names the file (just created, or renamed into place) reaches the
// disk: the link's target's folder, where the path is a link. False only when the disk
// fails to confirm it; a folder that cannot be opened or synced at all is no failure.
bool Entry(const QString& path);
// Closes the file; false when the close reports an error (a network file system reports
// a failed write there and nowhere else).
bool Close(QFileDevice& file);
// What closing the file would report, for a file another owner closes later without
// looking (QSaveFile, after its rename). The file stays open.
bool CheckClose(QFileDevice& file);
// Reads from a file whose content is relied on whole (the one a write replaces, an
// archive exported); -1 on failure.
qint64 Read(QFileDevice& file, char* data, qint64 size);

// Seam: tests make these calls fail. The hook is asked before each call with its
// descriptor; 0 lets the call go on, -1 (errno set) fails it. Null: no hook.
enum class Call { Sync, Close, Read };
using Hook = int (*)(Call call, int fd);
void SetHook(Hook hook);

} // namespace FileSync
