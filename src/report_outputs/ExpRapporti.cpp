/*
 * Sets up the export window for the test-report archive. It builds the column list, which ties
 * each column to a record field and gives it titles and widths, and names the report table as the
 * source. It also passes the year currently open in the report window as the part to read.
 * ApriEsportaRapporti shows the window modally and deletes it once it is closed.
 */
#include "report_outputs/ExpRapporti.h"

#include "common/core/GuidaEsporta.h"
#include "platform/core/Text.h"
#include "reports/Rapporti.h"
#include "reports/core/SchedaRapporto.h"

#include <QLabel>

TfrmExpRapporti* frmExpRapporti = nullptr;

namespace {

// Columns come in this order: 14 fixed ones, then five Parametro/Risultato pairs, then
// Osservazioni, 25 in all.
std::vector<ExportColumn> Colonne()
{
    // Names are read as Latin-1 and titles as UTF-8. Each column is bound to exactly one field.
    auto c = [](const char* name, const char* title, int width, bool editable, const QString& field,
                const char* exportTitle, int exportWidth) {
        return ExportColumn{QString::fromLatin1(name), QString::fromUtf8(title), width, editable, {field},
                            QString::fromUtf8(exportTitle), exportWidth};
    };
    std::vector<ExportColumn> cols = {
        c("colNumRap", "Rapporto n.", 180, true, "NumRap", "Rapporto n.", 200),
        c("colData", "Data", 150, true, "Data", "Data emissione", 180),
        c("colCommittente", "Committente", 250, false, "Cliente", "Committente", 250),
        c("colComuneRes", "Comune di residenza", 250, false, "ComuneRes", "Comune di residenza", 250),
        c("colPartitaIva", "Partita IVA", 150, true, "PartitaIva", "Partita IVA", 180),
        c("colCodFisc", "Codice fiscale", 180, true, "CodFisc", "Codice fiscale", 200),
        c("colAnalisi", "Tipo analisi", 250, true, "Analisi", "Tipo analisi", 250),
        c("colCampione", "Campione analizzato", 300, true, "Campione", "Campione analizzato", 300),
        c("colLuogoPrel", "Luogo prelievo", 250, true, "LuogoPrel", "Luogo prelievo", 250),
        c("colDataPrel", "Data prelievo", 150, false, "DataPrel", "Data prelievo", 180),
        c("colCura", "Campionamento a cura di", 250, true, "Cura", "Campionamento a cura di", 250),
        c("colContenitore", "Contenitore utilizzato", 250, true, "Contenitore", "Contenitore utilizzato", 250),
        c("colDataInizio", "Inizio analisi", 150, false, "DataInizio", "Inizio analisi", 180),
        c("colDataFine", "Fine analisi", 150, true, "DataFine", "Fine analisi", 180),
    };
    for (int row = 1; row <= 5; ++row) {
        const QString n = QString::number(row);
        // The number is padded to two digits: row 3 gives "03", hence colParametro03 and field
        // Parametro03, while both titles read "Parametro 3".
        const QString nn = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
        cols.push_back({QStringLiteral("colParametro") + nn, QStringLiteral("Parametro ") + n, 250, true,
                        {QStringLiteral("Parametro") + nn}, QStringLiteral("Parametro ") + n, 250});
        cols.push_back({QStringLiteral("colRisultato") + nn, QStringLiteral("Risultato ") + n, 180, true,
                        {QStringLiteral("Risultato") + nn}, QStringLiteral("Risultato ") + n, 200});
    }
    // Osservazioni is pushed after the loop, so it stays the last column.
    cols.push_back(c("colOsservazioni", "Osservazioni", 350, true, "Osservazioni", "Osservazioni", 400));
    return cols;
}

} // namespace

// Everything the generic export window needs is given in one list: form name, caption, settings
// key, default file name, sheet name, table, columns, year source and guide.
TfrmExpRapporti::TfrmExpRapporti(QWidget* owner)
    : TExportWindow(owner,
                    {QStringLiteral("frmExpRapporti"),
                     QStringLiteral(" Esporta archivio rapporti di prova in Microsoft Excel"),
                     QStringLiteral("export_rapporti"),
                     QStringLiteral("Rapporti_di_Prova.xls"),
                     QStringLiteral("Rapporti di Prova"),
                     &SchedaRapporto::Table(),
                     Colonne(),
                     // The year the report window has open; none chosen, nothing is read.
                     [] { return frmRapporti ? Text::Trim(frmRapporti->lblFile->text()) : QString(); },
                     GuidaEsporta::Rapporti})
{
}

void ApriEsportaRapporti(QWidget* owner)
{
    // Shown modally and deleted as soon as it closes, so no window outlives the command.
    auto* dlg = new TfrmExpRapporti(owner);
    dlg->ShowModal();
    delete dlg;
}
