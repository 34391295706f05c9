#include "templates/ImportaParametri.h"

#include "common/CardProtocol.h"
#include "platform/Controls.h"
#include "platform/core/ProgramFolder.h"
#include "reports/Rapporti.h"
#include "templates/core/SchedaModello.h"

TfrmImportaParametri* frmImportaParametri = nullptr;

TfrmImportaParametri::TfrmImportaParametri(QWidget* owner)
    : TListWindow(owner,
                  {QStringLiteral("frmImportaParametri"),
                   QStringLiteral(" Importa dati da modello di analisi"),
                   QStringLiteral("modelli_importa"),
                   QStringLiteral("Riepilogo modelli di analisi"),
                   &SchedaModello::RigaModello(),
                   [] { return ProgramFolder::File(SchedaModello::FileName()); }})
{
    FormCreate();
}

// Filled once, when created (see TfrmTrovaParametri).
void TfrmImportaParametri::FormCreate()
{
    PrepareFind();
    FillList(SchedaModello::Elencato);
    txtTrova->setFocus();
}

bool TfrmImportaParametri::HasTarget() const { return frmRapporti != nullptr; }

// Every one of the 122 controls is set, empty values included, so that rows the
// template leaves empty do not keep an earlier analysis's parameters.
void TfrmImportaParametri::LoadRecord(const char* record, qint64)
{
    for (const auto& [field, control] : SchedaModello::Importazione())
        ImportField(frmRapporti, SchedaModello::Table(), record, field, control);
}

void ApriImportaParametri(QWidget* owner)
{
    auto* dlg = new TfrmImportaParametri(owner);
    dlg->ShowModal();
    delete dlg;
}
