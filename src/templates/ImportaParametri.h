#pragma once

#include "common/ListWindow.h"

// The template import: every named template as a row, filled when the window is
// created. A double click copies the template's analysis, sample and the parameter,
// method, unit and limit of its thirty rows into the test report window; the report's
// results, other fields and record number stay as they are.
class TfrmImportaParametri : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmImportaParametri(QWidget* owner);

protected:
    void LoadRecord(const char* record, qint64 n) override;
    bool HasTarget() const override;

private:
    void FormCreate();
};

extern TfrmImportaParametri* frmImportaParametri;

// The report window's template import command.
void ApriImportaParametri(QWidget* owner);
