#include "templates/StampaPar.h"

TfrmStampaPar* frmStampaPar = nullptr;

TfrmStampaPar::TfrmStampaPar(QWidget* owner)
    : ParametriSheetDialog(owner, Kind::Print, QStringLiteral("frmStampaPar"), Title{QStringLiteral("modello analisi"), 18, 26})
{
    imgStampante = kindPicture();
    FormCreate();
}

// Dates and decimals are set process-wide at start-up; nothing else to prepare.
void TfrmStampaPar::FormCreate() {}

void ApriStampaPar(QWidget* owner)
{
    auto* dlg = new TfrmStampaPar(owner);
    dlg->ShowModal();
    delete dlg;
}
