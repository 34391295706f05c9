#pragma once

#include "report_outputs/RapportoSheetDialog.h"

class QWidget;

// The test report's preview dialog: fills the sheet and shows it in the preview window.
class TfrmAnteprimaRap : public RapportoSheetDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaRap(QWidget* owner);

    TPicture* imgLogo02;

private:
    void FormCreate();
};

extern TfrmAnteprimaRap* frmAnteprimaRap;

// The report window's preview command.
void ApriAnteprimaRap(QWidget* owner);
