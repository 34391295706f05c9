#include "common/core/SheetFooter.h"

namespace SheetFooter {

QString StampaEseguita(const QDateTime& now)
{
    // The long time of an Italian desktop: hours, minutes and seconds, two digits each.
    return QStringLiteral("Stampa eseguita in data ") + now.date().toString(QStringLiteral("dd/MM/yyyy"))
        + QStringLiteral(" alle ore ") + now.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace SheetFooter
