#pragma once

#include "common/SheetDialog.h"
#include "report_outputs/core/RapportoSheet.h"

#include <QImage>

class QLabel;
class TPicture;

// What the test report's preview and print dialogs add to the sheet dialog: the logo
// and the sheet's fill.
class RapportoSheetDialog : public SheetDialog {
    Q_OBJECT
public:
    QLabel* imgLogo; // hidden: the logo that goes on the sheet
    TPicture* imgTemp; // hidden: the built-in logo, drawn when first asked for

    // The sheet filled from the report window's current fields and this dialog's logo.
    Report::Document repDocumento() const;
    Report::Document Sheet() const override { return repDocumento(); }

    // The built-in logo (298 x 186).
    static QImage DefaultLogo();
    // The report window's field of that name, trimmed ("" without the window or field).
    static QString ReportField(const QString& controlName);

protected:
    RapportoSheetDialog(QWidget* owner, Kind kind, const QString& objectName, const Title& title = Title());

    void FormShow() override;
};
