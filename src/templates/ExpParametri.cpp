/*
 * Sets up the export window for the template archive. Colonne builds the column list, which holds
 * the analysis name and the sample type followed by the parameter and the method of rows 1 to 10.
 * The constructor passes that list to TExportWindow together with the template table, the archive
 * file's path and the export help. ApriEsportaParametri shows the window modally and deletes it
 * once it closes.
 */
#include "templates/ExpParametri.h"

#include "common/core/GuidaEsporta.h"
#include "platform/core/ProgramFolder.h"
#include "templates/core/SchedaModello.h"

TfrmExpParametri* frmExpParametri = nullptr;

namespace {

std::vector<ExportColumn> Colonne()
{
    std::vector<ExportColumn> cols = {
        {QStringLiteral("colAnalisi"), QStringLiteral("Nome analisi"), 250, false, {QStringLiteral("Analisi")},
         QStringLiteral("Nome analisi"), 250},
        {QStringLiteral("colCampione"), QStringLiteral("Tipo campione"), 300, false, {QStringLiteral("Campione")},
         QStringLiteral("Tipo campione"), 300},
    };
    // Rows whose parameter and method may be typed over in the grid (the method of
    // row 7 stays closed).
    const bool parametroAperto[10] = {false, true, false, false, true, false, true, false, true, true};
    // Indexed by row - 1, like parametroAperto; the two tables differ only at row 7, whose
    // parameter is open and whose method is not.
    const bool metodoAperto[10] = {false, true, false, false, true, false, false, false, true, true};
    for (int row = 1; row <= 10; ++row) {
        const QString n = QString::number(row);
        // Zero-padded to two digits for the column names only, so row 3 gives colParametro03 and
        // colMetodo03, while the captions use the plain number, as in "Parametro 3".
        const QString nn = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
        // Each row adds two columns, so the finished list holds 2 + 2 × 10 = 22 columns in the
        // order name, sample, then parameter and method for each row in turn.
        cols.push_back({QStringLiteral("colParametro") + nn, QStringLiteral("Parametro ") + n, 250,
                        parametroAperto[row - 1], {SchedaModello::RowField(QStringLiteral("Parametro"), row)},
                        QStringLiteral("Parametro ") + n, 250});
        cols.push_back({QStringLiteral("colMetodo") + nn, QStringLiteral("Metodo di prova ") + n, 250,
                        metodoAperto[row - 1], {SchedaModello::RowField(QStringLiteral("Metodo"), row)},
                        QStringLiteral("Metodo di prova ") + n, 250});
    }
    return cols;
}

} // namespace

TfrmExpParametri::TfrmExpParametri(QWidget* owner)
    : TExportWindow(owner,
                    {QStringLiteral("frmExpParametri"),
                     QStringLiteral(" Esporta archivio modelli di analisi in Microsoft Excel"),
                     QStringLiteral("export_modelli"),
                     QStringLiteral("Modelli_Analisi.xls"),
                     QStringLiteral("Modelli Analisi"),
                     &SchedaModello::Table(),
                     Colonne(),
                     [] { return ProgramFolder::File(SchedaModello::FileName()); },
                     GuidaEsporta::Modelli})
{
}

void ApriEsportaParametri(QWidget* owner)
{
    auto* dlg = new TfrmExpParametri(owner);
    dlg->ShowModal();
    delete dlg;
}
