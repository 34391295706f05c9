#include "customers/Ricontatta.h"

#include "customers/Clienti.h"
#include "customers/core/ElenchiClienti.h"
#include "customers/core/SchedaCliente.h"
#include "platform/Controls.h"
#include "platform/core/ProgramFolder.h"

TfrmRicontatta* frmRicontatta = nullptr;

TfrmRicontatta::TfrmRicontatta(QWidget* owner)
    : TListWindow(owner,
                  {QStringLiteral("frmRicontatta"),
                   QStringLiteral(" Riepilogo clienti da ricontattare"),
                   QStringLiteral("elenco_ricontatta"),
                   QStringLiteral("Riepilogo clienti da ricontattare"),
                   &ElenchiClienti::RigaClienteQuestioni(),
                   [] { return ProgramFolder::File(SchedaCliente::FileName()); }})
{
    FormCreate();
}

// Dates and decimals are set process-wide at start-up; the list is filled when shown.
void TfrmRicontatta::FormCreate() {}

void TfrmRicontatta::FormShow()
{
    PrepareFind();
    // A failing archive ends the filling silently; the rows read so far stay listed.
    FillList(ElenchiClienti::DaRicontattare);
    txtTrova->setFocus();
}

bool TfrmRicontatta::HasTarget() const { return frmClienti != nullptr; }

void TfrmRicontatta::LoadRecord(const char* record, qint64 n) { frmClienti->CaricaScheda(record, n); }

void ApriRicontatta(QWidget* owner)
{
    auto* dlg = new TfrmRicontatta(owner);
    dlg->ShowModal();
    delete dlg;
}
