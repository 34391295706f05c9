#pragma once

#include "common/ExportWindow.h"

// The customer archive in a grid, exported as "Clienti.xls".
class TfrmExpClienti : public TExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget* owner);
};

extern TfrmExpClienti* frmExpClienti;

// The customer card's export command.
void ApriEsportaClienti(QWidget* owner);
