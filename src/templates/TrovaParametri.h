#pragma once

#include "common/ListWindow.h"

// The template search: every named template as a row, filled when the window is
// created. A double click loads the template into the template card window with its
// record number; the page of rows shown there does not change.
class TfrmTrovaParametri : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaParametri(QWidget* owner);

protected:
    void LoadRecord(const char* record, qint64 n) override;
    bool HasTarget() const override;

private:
    void FormCreate();
};

extern TfrmTrovaParametri* frmTrovaParametri;

// The template card's Find command.
void ApriTrovaParametri(QWidget* owner);
