#pragma once

#include <QString>

namespace AnnoArchivio {

// Exactly four digits 0-9, nothing around them.
bool Valido(const QString& anno);
// The yearly archive of a valid year, in the program folder.
QString File(const QString& anno);

} // namespace AnnoArchivio
