#pragma once

#include "common/ListWindow.h"

// The customers to call back: every customer whose "Da ricontattare" flag is set,
// listed when the window is shown, with the pending questions at the end of the row.
// A double click brings the customer into the customer card window.
class TfrmRicontatta : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget* owner);

protected:
    void FormShow() override;
    void LoadRecord(const char* record, qint64 n) override;
    bool HasTarget() const override;

private:
    void FormCreate();
};

extern TfrmRicontatta* frmRicontatta;

// The customer card's recall command.
void ApriRicontatta(QWidget* owner);
