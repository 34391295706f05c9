#include "templates/ImportaParametri.h"

#include "platform/Controls.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/ShortString.h"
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
    const RecordTable& table = SchedaModello::Table();
    for (const auto& [field, control] : SchedaModello::Importazione()) {
        const FieldDef* def = table.find(field);
        auto* edit = frmRapporti->findChild<TEdit*>(control);
        if (def && edit)
            edit->setValue(ShortString::LeggiCampo(record + def->offset, def->capacity));
    }
}

void ApriImportaParametri(QWidget* owner)
{
    auto* dlg = new TfrmImportaParametri(owner);
    dlg->ShowModal();
    delete dlg;
}
