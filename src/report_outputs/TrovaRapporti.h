#pragma once

#include "common/SearchWindow.h"

// The report search: ten filters over the year's archive that the report window has
// open, then the reports found. With the caller tag "rapporti" a double click brings
// the report, with its number, into the report window.
class TfrmTrovaRapporti : public TSearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaRapporti(QWidget* owner);

protected:
    void LoadRecord(const char* record, qint64 n) override;
    bool HasTarget() const override;

private:
    void FormCreate();
};

extern TfrmTrovaRapporti* frmTrovaRapporti;

// The report window's search command.
void ApriTrovaRapporti(QWidget* owner);
