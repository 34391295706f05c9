#pragma once

#include "common/core/RowFormat.h"

#include <QString>
#include <vector>

// What the two test report lists add to the shared list parts: the report row, the
// ten search filters and the undelivered rule.
namespace ElenchiRapporti {

// RigaRapporto: customer (30), "  N. ", number (12), "  Data: ", date (10), "  ",
// analysis (35), "  Campione: ", then the sample whole; 114 characters before it.
const RowFormat& RigaRapporto();

// One search filter: its edit, its caption, the report field it looks in.
struct FilterField {
    QString edit;
    QString caption;
    QString field;
};
// In the order they are shown, chained by Return, counted and tested.
const std::vector<FilterField>& Filters();

// Whether the stored delivered flag, trimmed, is exactly "No" (an empty or any other
// value is not undelivered).
bool NonConsegnato(const char* record);

} // namespace ElenchiRapporti
