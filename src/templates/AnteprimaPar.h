#pragma once

#include "templates/ParametriSheetDialog.h"

class QWidget;

// The template sheet's preview dialog: fills the sheet and shows it in the preview window.
class TfrmAnteprimaPar : public ParametriSheetDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaPar(QWidget* owner);

    TPicture* imgLogo02;

private:
    void FormCreate();
};

extern TfrmAnteprimaPar* frmAnteprimaPar;

// The template window's preview command.
void ApriAnteprimaPar(QWidget* owner);
