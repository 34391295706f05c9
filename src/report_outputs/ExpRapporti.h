#pragma once

#include "common/ExportWindow.h"

// The year's test reports (the archive the report window has open) in a grid,
// exported as "Rapporti_di_Prova.xls", the same file for every year.
class TfrmExpRapporti : public TExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpRapporti(QWidget* owner);
};

extern TfrmExpRapporti* frmExpRapporti;

// The report window's export command.
void ApriEsportaRapporti(QWidget* owner);
