#pragma once

#include "common/core/RowFormat.h"

#include <QString>
#include <vector>

// What the two customer lists add to the shared list parts: the customer row, the ten
// search filters and the seven fields a customer brings into a test report.
namespace ElenchiClienti {

// RigaCliente: name, contact, occupation and products in fixed columns (115
// characters with their separators), then the notes (search) or the pending
// questions (recall list), whole.
const RowFormat& RigaClienteNote();
const RowFormat& RigaClienteQuestioni();

// One search filter: its edit, its caption, the customer field it looks in.
struct FilterField {
    QString edit;
    QString caption;
    QString field;
};
// In the order they are shown, chained by Return, counted and tested.
const std::vector<FilterField>& Filters();

// Whether the stored recall flag, trimmed, is exactly "Sì".
bool DaRicontattare(const char* record);

// The customer fields a test report takes over, each with the report's edit.
struct ReportField {
    QString field;
    QString control;
};
const std::vector<ReportField>& CampiRapporto();

} // namespace ElenchiClienti
