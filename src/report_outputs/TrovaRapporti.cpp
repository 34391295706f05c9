/*
 * Sets up the report search window over the test report table, for the year the report window has
 * open, using the shared report row and filters. A double-clicked report is passed back to the
 * report window.
 */
#include "report_outputs/TrovaRapporti.h"

#include "platform/core/Text.h"
#include "report_outputs/core/ElenchiRapporti.h"
#include "reports/Rapporti.h"
#include "reports/core/SchedaRapporto.h"

#include <QLabel>

TfrmTrovaRapporti* frmTrovaRapporti = nullptr;

namespace {

// The year the report window has open, read again at every use.
QString Anno() { return frmRapporti ? Text::Trim(frmRapporti->lblFile->text()) : QString(); }

// Copies the shared filter list into the search window's own form, keeping its order and each
// edit, caption and field.
std::vector<TSearchWindow::Filter> Filters()
{
    std::vector<TSearchWindow::Filter> out;
    for (const ElenchiRapporti::FilterField& f : ElenchiRapporti::Filters())
        out.push_back({f.edit, f.caption, f.field});
    return out;
}

} // namespace

TfrmTrovaRapporti::TfrmTrovaRapporti(QWidget* owner)
    : TSearchWindow(owner,
                    {QStringLiteral("frmTrovaRapporti"),
                     QStringLiteral(" Trova rapporti di prova in archivio"),
                     QStringLiteral("elenco_trovarapporti"),
                     QStringLiteral("Riepilogo rapporti di prova"),
                     &ElenchiRapporti::RigaRapporto(),
                     Anno},
                    SchedaRapporto::Table(), Filters())
{
    FormCreate();
}

// Dates and decimals are set process-wide at start-up; the archive is not touched here.
void TfrmTrovaRapporti::FormCreate() {}

// Both must hold: the window was opened with the tag "rapporti", and the report window exists to
// take the record.
bool TfrmTrovaRapporti::HasTarget() const { return CallerTag() == QLatin1String("rapporti") && frmRapporti; }

void TfrmTrovaRapporti::LoadRecord(const char* record, qint64 n) { frmRapporti->CaricaScheda(record, n); }

void ApriTrovaRapporti(QWidget* owner)
{
    // A fresh dialog for each command. It is tagged before it is shown and deleted when its modal
    // run ends.
    auto* dlg = new TfrmTrovaRapporti(owner);
    dlg->lblMemory->setText(QStringLiteral("rapporti"));
    dlg->ShowModal();
    delete dlg;
}
