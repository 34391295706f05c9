#pragma once

#include "common/ListWindow.h"

// The reports of the open year not yet handed to their customers (delivered flag
// exactly "No"), listed when the window is created. A double click brings the report,
// with its number, into the report window.
class TfrmNonConsegnati : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmNonConsegnati(QWidget* owner);

protected:
    void LoadRecord(const char* record, qint64 n) override;
    bool HasTarget() const override;

private:
    void FormCreate();
};

extern TfrmNonConsegnati* frmNonConsegnati;

// The report window's undelivered command.
void ApriNonConsegnati(QWidget* owner);
