/*
 * Checks that a year typed as text is valid and maps it to its yearly archive file, named after
 * the year with a .rap extension.
 */
#include "reports/core/AnnoArchivio.h"

#include "platform/core/ProgramFolder.h"
#include "platform/core/Text.h"

namespace AnnoArchivio {

bool Valido(const QString& anno)
{
    return anno.size() == 4 && Text::IsStrANumber(anno);
}

QString File(const QString& anno)
{
    return ProgramFolder::File(anno + QStringLiteral(".rap"));
}

} // namespace AnnoArchivio
