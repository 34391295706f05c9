#include "report_outputs/AnteprimaRap.h"

TfrmAnteprimaRap* frmAnteprimaRap = nullptr;

TfrmAnteprimaRap::TfrmAnteprimaRap(QWidget* owner)
    : RapportoSheetDialog(owner, Kind::Preview, QStringLiteral("frmAnteprimaRap"))
{
    imgLogo02 = kindPicture();
    FormCreate();
}

// Dates and decimals are set process-wide at start-up; nothing else to prepare.
void TfrmAnteprimaRap::FormCreate() {}

void ApriAnteprimaRap(QWidget* owner)
{
    auto* dlg = new TfrmAnteprimaRap(owner);
    dlg->ShowModal();
    delete dlg;
}
