#pragma once

#include "report_outputs/RapportoSheetDialog.h"

class QWidget;

// The test report's print dialog: fills the sheet and prints it through the print dialog.
class TfrmStampaRap : public RapportoSheetDialog {
    Q_OBJECT
public:
    explicit TfrmStampaRap(QWidget* owner);

    TPicture* imgStampante;

private:
    void FormCreate();
};

extern TfrmStampaRap* frmStampaRap;

// The report window's print command.
void ApriStampaRap(QWidget* owner);
