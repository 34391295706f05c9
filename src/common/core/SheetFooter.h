#pragma once

#include <QDateTime>
#include <QString>

// The footer of the customer and template sheets: when the sheet was produced.
namespace SheetFooter {

// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss".
QString StampaEseguita(const QDateTime& now);

} // namespace SheetFooter
