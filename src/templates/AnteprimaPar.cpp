#include "templates/AnteprimaPar.h"

TfrmAnteprimaPar* frmAnteprimaPar = nullptr;

TfrmAnteprimaPar::TfrmAnteprimaPar(QWidget* owner)
    : ParametriSheetDialog(owner, Kind::Preview, QStringLiteral("frmAnteprimaPar"))
{
    imgLogo02 = kindPicture();
    FormCreate();
}

// Dates and decimals are set process-wide at start-up; nothing else to prepare.
void TfrmAnteprimaPar::FormCreate() {}

void ApriAnteprimaPar(QWidget* owner)
{
    auto* dlg = new TfrmAnteprimaPar(owner);
    dlg->ShowModal();
    delete dlg;
}
