#pragma once

#include <QString>
#include <functional>

class QIODevice;

// Files the program writes whole (settings, password, logo, PDF, spreadsheets).
namespace WholeFile {

// The writer puts the whole content into the device (sequential, no seeking); false from
// it abandons the write. A file that holds those bytes already is not written, only
// synced. Otherwise they go into a new file beside `path`, which takes the old one's
// place at the end; where the folder allows no new file but the file itself may be
// written, it is changed in place from a copy in memory. False means the old bytes are
// there as they were: any failure (the writer's, a read of the old file, the disk's)
// leaves them or puts them back. True means the new bytes are on the disk (synced and
// closed without error); once they have taken the old file's place they stay, even if
// the folder's sync then fails.
bool Write(const QString& path, const std::function<bool(QIODevice&)>& writer);

// The warning for a file that could not be written, naming it ("Logo.bmp").
QString ErroreScrittura(const QString& fileName);

} // namespace WholeFile
