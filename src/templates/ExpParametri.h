#pragma once

#include "common/ExportWindow.h"

// The template archive in a grid (name, sample and the first ten rows' parameter and
// method), exported as "Modelli_Analisi.xls".
class TfrmExpParametri : public TExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpParametri(QWidget* owner);
};

extern TfrmExpParametri* frmExpParametri;

// The template card's export command.
void ApriEsportaParametri(QWidget* owner);
