#pragma once

#include "common/SheetDialog.h"
#include "templates/core/ParametriSheet.h"

// What the template sheet's preview and print dialogs share: the sheet filled from the
// template window's current fields, all thirty rows whichever row page it shows.
class ParametriSheetDialog : public SheetDialog {
    Q_OBJECT
public:
    Report::Document repDocumento() const;
    Report::Document Sheet() const override { return repDocumento(); }

protected:
    using SheetDialog::SheetDialog;
};
