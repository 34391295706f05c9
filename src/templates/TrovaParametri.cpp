#include "templates/TrovaParametri.h"

#include "platform/Controls.h"
#include "platform/core/ProgramFolder.h"
#include "templates/Parametri.h"
#include "templates/core/SchedaModello.h"

TfrmTrovaParametri* frmTrovaParametri = nullptr;

TfrmTrovaParametri::TfrmTrovaParametri(QWidget* owner)
    : TListWindow(owner,
                  {QStringLiteral("frmTrovaParametri"),
                   QStringLiteral(" Trova modelli di analisi in archivio"),
                   QStringLiteral("modelli_trova"),
                   QStringLiteral("Riepilogo modelli di analisi"),
                   &SchedaModello::RigaModello(),
                   [] { return ProgramFolder::File(SchedaModello::FileName()); }})
{
    FormCreate();
}

// Filled once, when created: every opening is a new window, so the list is the archive
// as it is at that moment. A failing archive ends the filling silently, keeping the
// rows read so far.
void TfrmTrovaParametri::FormCreate()
{
    PrepareFind();
    FillList(SchedaModello::Elencato);
    txtTrova->setFocus();
}

bool TfrmTrovaParametri::HasTarget() const { return frmParametri != nullptr; }

void TfrmTrovaParametri::LoadRecord(const char* record, qint64 n) { frmParametri->CaricaScheda(record, n); }

void ApriTrovaParametri(QWidget* owner)
{
    auto* dlg = new TfrmTrovaParametri(owner);
    dlg->ShowModal();
    delete dlg;
}
