#pragma once

#include "platform/Form.h"
#include "platform/ReportOutput.h"
#include "report_outputs/core/RapportoSheet.h"

#include <QColor>
#include <QImage>
#include <QStringList>

class QFrame;
class QLabel;
class QPushButton;
class TPicture;

// What the test report's preview and print dialogs share: the window, the logo and
// the sheet's fill. The twins supply their texts and the last step.
class RapportoSheetDialog : public TForm {
    Q_OBJECT
public:
    QFrame* shpSfondo;
    QLabel* lblTitolo;
    QLabel* lblInfo01;
    QLabel* lblInfo02;
    QLabel* lblInfo03;
    QFrame* shpSepara;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    TPicture* imgLogo01;
    QPushButton* btnAnnulla;
    QPushButton* btnStampa;
    QLabel* imgLogo; // hidden: the logo that goes on the sheet
    QLabel* imgTemp; // hidden: the built-in logo

    // The sheet filled from the report window's current fields and this dialog's logo.
    Report::Document repDocumento() const;

    // The built-in logo (298 x 186).
    static QImage DefaultLogo();
    // The report window's field of that name, trimmed ("" without the window or field).
    static QString ReportField(const QString& controlName);

protected:
    struct Texts {
        QString objectName;
        QString caption;
        QColor top;
        QString title;
        int titleSize;
        int titleY;
        QStringList info;   // three lines
        QStringList labels; // four lines
        QString button;
    };
    RapportoSheetDialog(QWidget* owner, const Texts& texts);

    void FormShow() override;
    void btnStampaClick();
    void btnAnnullaClick();
    // Preview or print.
    virtual ReportOutput::Outcome Output(const QString& title, const Report::Pages& pages) = 0;
};
