#pragma once

#include "templates/ParametriSheetDialog.h"

class QWidget;

// The template sheet's print dialog: fills the sheet and prints it through the print dialog.
class TfrmStampaPar : public ParametriSheetDialog {
    Q_OBJECT
public:
    explicit TfrmStampaPar(QWidget* owner);

    TPicture* imgStampante;

private:
    void FormCreate();
};

extern TfrmStampaPar* frmStampaPar;

// The template window's print command.
void ApriStampaPar(QWidget* owner);
