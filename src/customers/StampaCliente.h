#pragma once

#include "platform/core/Report.h"

class QWidget;

// The customer sheet of the customer window's current fields, saved or not: previewed,
// printed or written as "Cliente.pdf" in the program's folder. Nothing is read from the
// archive and nothing in the window changes.
namespace StampaCliente {

// `repScheda` filled from the window's fields and the clock's moment.
Report::Document repScheda(const QWidget* window);

void Anteprima(QWidget* window);
void Stampa(QWidget* window);
// Overwrites "Cliente.pdf"; after a successful export asks whether to open it.
void Pdf(QWidget* window);

} // namespace StampaCliente
