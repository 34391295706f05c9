#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Reading a record archive for a list: the whole file in file order, in large blocks,
// or one record. Both open the archive as every archive command does: for reading and
// writing, created empty when it is missing. Nothing is kept open between calls.
namespace ArchiveScan {

// Hands every whole record to visit with its 1-based number; an incomplete tail is no
// record. False when the archive cannot be opened or a read fails (the records handed
// over before the failure stay handed over).
bool Scan(const QString& path, int recordSize, const std::function<void(const char* record, qint64 n)>& visit);

// Reads record n (1-based) into record (resized to recordSize). False when the
// archive cannot be opened or holds no whole record n.
bool Read(const QString& path, int recordSize, qint64 n, QByteArray& record);

} // namespace ArchiveScan
