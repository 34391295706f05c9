/*
 * Holds the customer-specific tables the shared list windows use: two row formats that differ only
 * in their last column, the ten search filters, the recall-flag test and the fields copied into a
 * test report. Each is built once, on its first call, into a function-local static and returned by
 * reference, so callers may keep the reference for the life of the program.
 */
#include "customers/core/ElenchiClienti.h"

#include "customers/core/SchedaCliente.h"
#include "platform/core/ShortString.h"

#include <algorithm>

namespace ElenchiClienti {

namespace {

// Each column is prefix, field and width over the customer table, and -1 leaves the last field
// whole. The fixed part is 26 + 7 + 15 + 2 + 25 + 8 + 30 + 2 = 115 characters before that field.
RowFormat Riga(const QString& last)
{
    return RowFormat(SchedaCliente::Table(), {
        {QString(), QStringLiteral("Cliente"), 26},
        {QStringLiteral("  Tel. "), QStringLiteral("Recapito"), 15},
        {QStringLiteral("  "), QStringLiteral("Occupazione"), 25},
        {QStringLiteral("  Prod. "), QStringLiteral("Prodotti"), 30},
        {QStringLiteral("  "), last, -1},
    });
}

} // namespace

const RowFormat& RigaClienteNote()
{
    static const RowFormat format = Riga(QStringLiteral("Note"));
    return format;
}

const RowFormat& RigaClienteQuestioni()
{
    static const RowFormat format = Riga(QStringLiteral("Questioni"));
    return format;
}

const std::vector<FilterField>& Filters()
{
    static const std::vector<FilterField> filters = {
        {QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome cliente:"), QStringLiteral("Cliente")},
        {QStringLiteral("txtComuneRes"), QStringLiteral("Comune di residenza:"), QStringLiteral("ComuneRes")},
        {QStringLiteral("txtPartitaIva"), QStringLiteral("Partita IVA:"), QStringLiteral("PartitaIva")},
        {QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"), QStringLiteral("CodFisc")},
        {QStringLiteral("txtDocumento"), QStringLiteral("Estremi documento:"), QStringLiteral("Documento")},
        {QStringLiteral("txtOccupazione"), QStringLiteral("Occupazione:"), QStringLiteral("Occupazione")},
        {QStringLiteral("txtProdotti"), QStringLiteral("Prodotti e servizi di interesse:"), QStringLiteral("Prodotti")},
        {QStringLiteral("txtZona"), QStringLiteral("Zona di appartenenza:"), QStringLiteral("Zona")},
        {QStringLiteral("txtQuestioni"), QStringLiteral("Questioni in sospeso:"), QStringLiteral("Questioni")},
        {QStringLiteral("txtNote"), QStringLiteral("Note:"), QStringLiteral("Note")},
    };
    return filters;
}

bool DaRicontattare(const char* record)
{
    // The field's offset is looked up once, and the flag is read at that offset within the raw
    // record, so the record must reach past the Ricontatta field.
    static const int offset = SchedaCliente::Table().find(QStringLiteral("Ricontatta"))->offset;
    return ShortString::LeggiFlag(record + offset) == true;
}

const std::vector<ReportField>& CampiRapporto()
{
    // Only the name, residence and tax codes are listed; the search window copies each into the
    // test report's edit of that name.
    static const std::vector<ReportField> fields = {
        {QStringLiteral("Cliente"), QStringLiteral("txtCliente")},
        {QStringLiteral("IndirizzoRes"), QStringLiteral("txtIndirizzoRes")},
        {QStringLiteral("ComuneRes"), QStringLiteral("txtComuneRes")},
        {QStringLiteral("ProvRes"), QStringLiteral("txtProvRes")},
        {QStringLiteral("CapRes"), QStringLiteral("txtCapRes")},
        {QStringLiteral("CodFisc"), QStringLiteral("txtCodFisc")},
        {QStringLiteral("PartitaIva"), QStringLiteral("txtPartitaIva")},
    };
    return fields;
}

} // namespace ElenchiClienti
