#include "report_outputs/StampaRap.h"

TfrmStampaRap* frmStampaRap = nullptr;

TfrmStampaRap::TfrmStampaRap(QWidget* owner)
    : RapportoSheetDialog(owner, Kind::Print, QStringLiteral("frmStampaRap"), Title{QStringLiteral("rapporto di prova"), 16, 32})
{
    imgStampante = kindPicture();
    FormCreate();
}

// Dates and decimals are set process-wide at start-up; nothing else to prepare.
void TfrmStampaRap::FormCreate() {}

void ApriStampaRap(QWidget* owner)
{
    auto* dlg = new TfrmStampaRap(owner);
    dlg->ShowModal();
    delete dlg;
}
