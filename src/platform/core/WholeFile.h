#pragma once

#include <QString>
#include <functional>

class QIODevice;

// Files the program writes whole (settings, password, logo, PDF, spreadsheets).
namespace WholeFile {

// The writer puts the whole content into the device (sequential, no seeking); false from
// it abandons the write. A file that holds those bytes already is only read, never
// written. Otherwise they go into a new file beside `path`, which takes the old one's
// place at the end, so that a failure leaves the old file as it was. Where the folder
// allows no new file but the file itself may be written, it is changed in place from a
// copy in memory, and a failure there puts its old bytes back. True only when every byte
// is on the disk (synced, see FileSync).
bool Write(const QString& path, const std::function<bool(QIODevice&)>& writer);

// The warning for a file that could not be written, naming it ("Logo.bmp").
QString ErroreScrittura(const QString& fileName);

} // namespace WholeFile
