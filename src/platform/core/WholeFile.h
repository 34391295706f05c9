#pragma once

#include <QString>
#include <functional>

class QIODevice;

// Files the program writes whole (settings, password, logo, PDF, spreadsheets).
namespace WholeFile {

// Writes into a new file beside `path` and puts it in place at the end, so that a failure
// leaves the old file as it was. Where the folder allows no new file but the file itself
// may be written, it is changed in place from a copy in memory, and a failure there puts
// its old bytes back. The writer puts the whole content into the device; false from it
// abandons the write. True only when every byte reached the file.
bool Write(const QString& path, const std::function<bool(QIODevice&)>& writer);

// The warning for a file that could not be written, naming it ("Logo.bmp").
QString ErroreScrittura(const QString& fileName);

} // namespace WholeFile
