/*
 * Builds the customer search on the shared search window, giving it its list setup, the customer
 * table and the ten customer filters. The opener writes the caller tag into lblMemory before the
 * modal run. HasTarget and LoadRecord then compare CallerTag with "clienti" or "rapporti" and act
 * only when that window exists.
 */
#include "customers/TrovaClienti.h"

#include "common/CardProtocol.h"
#include "customers/Clienti.h"
#include "customers/core/ElenchiClienti.h"
#include "customers/core/SchedaCliente.h"
#include "platform/Controls.h"
#include "platform/core/ProgramFolder.h"
#include "reports/Rapporti.h"

#include <QLabel>

TfrmTrovaClienti* frmTrovaClienti = nullptr;

namespace {

// The row format is RigaClienteNote, so each found customer shows its notes last. The file is
// resolved in the program folder on each call rather than once.
ListSetup Spec()
{
    return {QStringLiteral("frmTrovaClienti"),
            QStringLiteral(" Trova clienti in archivio"),
            QStringLiteral("elenco_trovaclienti"),
            QStringLiteral("Riepilogo clienti"),
            &ElenchiClienti::RigaClienteNote(),
            [] { return ProgramFolder::File(SchedaCliente::FileName()); }};
}

// Copies the customer filters into the form the search window takes, keeping their order.
std::vector<TSearchWindow::Filter> Filters()
{
    std::vector<TSearchWindow::Filter> out;
    for (const ElenchiClienti::FilterField& f : ElenchiClienti::Filters())
        out.push_back({f.edit, f.caption, f.field});
    return out;
}

} // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* owner)
    : TSearchWindow(owner, Spec(), SchedaCliente::Table(), Filters())
{
    FormCreate();
}

// Dates and decimals are set process-wide at start-up; the archive is not touched here.
void TfrmTrovaClienti::FormCreate() {}

// An unknown tag, or a named window not yet created, gives false.
bool TfrmTrovaClienti::HasTarget() const
{
    const QString tag = CallerTag();
    return (tag == QLatin1String("clienti") && frmClienti) || (tag == QLatin1String("rapporti") && frmRapporti);
}

void TfrmTrovaClienti::LoadRecord(const char* record, qint64 n)
{
    const QString tag = CallerTag();
    if (tag == QLatin1String("clienti") && frmClienti) {
        // The whole record goes to the customer window, which loads it along with its record
        // number.
        frmClienti->CaricaScheda(record, n);
    } else if (tag == QLatin1String("rapporti") && frmRapporti) {
        // Only the customer block: the report's number, dates, results and record
        // number stay as they are.
        for (const ElenchiClienti::ReportField& f : ElenchiClienti::CampiRapporto())
            ImportField(frmRapporti, SchedaCliente::Table(), record, f.field, f.control);
    }
}

// The window lives for one modal run and is deleted right after it.
void ApriTrovaClienti(QWidget* owner, const QString& callerTag)
{
    auto* dlg = new TfrmTrovaClienti(owner);
    dlg->lblMemory->setText(callerTag);
    dlg->ShowModal();
    delete dlg;
}
