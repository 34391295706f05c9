/*
 * Holds three pieces the report lists share, each built once on first use and kept for the rest of
 * the run: the row format over the report table, the filter list, and the undelivered test the
 * undelivered list fills with.
 */
#include "report_outputs/core/ElenchiRapporti.h"

#include "platform/core/ShortString.h"
#include "reports/core/SchedaRapporto.h"

#include <algorithm>

namespace ElenchiRapporti {

// Built on the first call and returned by reference after that. With each column padded to its
// width, a row has the number at character 35, the date at 55 and the analysis at 67.
const RowFormat& RigaRapporto()
{
    static const RowFormat format(SchedaRapporto::Table(), {
        {QString(), QStringLiteral("Cliente"), 30},
        {QStringLiteral("  N. "), QStringLiteral("NumRap"), 12},
        {QStringLiteral("  Data: "), QStringLiteral("Data"), 10},
        {QStringLiteral("  "), QStringLiteral("Analisi"), 35},
        {QStringLiteral("  Campione: "), QStringLiteral("Campione"), -1},
    });
    return format;
}

const std::vector<FilterField>& Filters()
{
    // CodFisc, LuogoPrel, Cura, Contenitore and Osservazioni can be searched, though the row does
    // not show them.
    static const std::vector<FilterField> filters = {
        {QStringLiteral("txtNumRap"), QStringLiteral("Rapporto di prova n."), QStringLiteral("NumRap")},
        {QStringLiteral("txtData"), QStringLiteral("Data emissione (gg/mm/aaaa):"), QStringLiteral("Data")},
        {QStringLiteral("txtAnalisi"), QStringLiteral("Tipologia di analisi effettuata:"), QStringLiteral("Analisi")},
        {QStringLiteral("txtCampione"), QStringLiteral("Campione analizzato:"), QStringLiteral("Campione")},
        {QStringLiteral("txtCliente"), QStringLiteral("Committente:"), QStringLiteral("Cliente")},
        {QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"), QStringLiteral("CodFisc")},
        {QStringLiteral("txtLuogoPrel"), QStringLiteral("Luogo prelievo:"), QStringLiteral("LuogoPrel")},
        {QStringLiteral("txtCura"), QStringLiteral("Campionamento a cura di:"), QStringLiteral("Cura")},
        {QStringLiteral("txtContenitore"), QStringLiteral("Contenitore utilizzato:"), QStringLiteral("Contenitore")},
        {QStringLiteral("txtOsservazioni"), QStringLiteral("Osservazioni:"), QStringLiteral("Osservazioni")},
    };
    return filters;
}

bool NonConsegnato(const char* record)
{
    // The flag's offset is looked up only on the first call. The table must have a Consegnato
    // field, and record must be a whole stored report row.
    static const int offset = SchedaRapporto::Table().find(QStringLiteral("Consegnato"))->offset;
    return ShortString::LeggiFlag(record + offset) == false;
}

} // namespace ElenchiRapporti
