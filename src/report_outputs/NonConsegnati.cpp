#include "report_outputs/NonConsegnati.h"

#include "platform/Controls.h"
#include "platform/core/Text.h"
#include "report_outputs/core/ElenchiRapporti.h"
#include "reports/Rapporti.h"

#include <QLabel>

TfrmNonConsegnati* frmNonConsegnati = nullptr;

namespace {

QString Anno() { return frmRapporti ? Text::Trim(frmRapporti->lblFile->text()) : QString(); }

} // namespace

TfrmNonConsegnati::TfrmNonConsegnati(QWidget* owner)
    : TListWindow(owner,
                  {QStringLiteral("frmNonConsegnati"),
                   QStringLiteral(" Riepilogo rapporti di prova non consegnati ai committenti"),
                   QStringLiteral("elenco_nonconsegnati"),
                   QStringLiteral("Riepilogo rapporti di prova non consegnati ai committenti"),
                   &ElenchiRapporti::RigaRapporto(),
                   Anno})
{
    FormCreate();
}

// Dates and decimals are set process-wide at start-up. The list is filled here, once.
// With no year chosen yet (the instance made at start-up) nothing is opened or created.
void TfrmNonConsegnati::FormCreate()
{
    PrepareFind();
    if (Anno().isEmpty())
        return;
    // A failing archive ends the filling silently; the rows read so far stay listed.
    FillList(ElenchiRapporti::NonConsegnato);
    txtTrova->setFocus();
}

bool TfrmNonConsegnati::HasTarget() const { return frmRapporti != nullptr; }

void TfrmNonConsegnati::LoadRecord(const char* record, qint64 n) { frmRapporti->CaricaScheda(record, n); }

void ApriNonConsegnati(QWidget* owner)
{
    auto* dlg = new TfrmNonConsegnati(owner);
    dlg->ShowModal();
    delete dlg;
}
