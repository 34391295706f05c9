#pragma once

#include "common/SearchWindow.h"

// The customer search: ten filters over "Clienti.pro", then the customers found. A
// double click brings the customer into the customer card window (caller tag
// "clienti") or its name, address and tax codes into the test report window
// ("rapporti").
class TfrmTrovaClienti : public TSearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget* owner);

protected:
    void LoadRecord(const char* record, qint64 n) override;
    bool HasTarget() const override;

private:
    void FormCreate();
};

extern TfrmTrovaClienti* frmTrovaClienti;

// The openers: the customer card's search ("clienti") and the test report window's
// customer import ("rapporti").
void ApriTrovaClienti(QWidget* owner, const QString& callerTag);
