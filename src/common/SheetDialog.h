#pragma once

#include "platform/Form.h"
#include "platform/ReportOutput.h"

#include <QColor>
#include <QImage>
#include <QStringList>

class QFrame;
class QLabel;
class QPushButton;
class TPicture;

// The small preview and print dialogs of the printed sheets (test report and template):
// the same window with their own texts; "Mostra anteprima" or "Stampa" fills the sheet,
// hands it on and closes, "Annulla" closes. A subclass supplies the filled sheet and the
// last step.
class SheetDialog : public TForm {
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

    // The sheet filled from the card window's current fields.
    virtual Report::Document Sheet() const = 0;

    // The text a card window's control shows: edits, memos, combo boxes and labels as
    // they stand, a check box as "Sì" or "No"; "" without the window or the control.
    static QString ControlText(const QWidget* window, const QString& controlName);
    // A picture of ours at exactly that many pixels, for a sheet (transparent around it).
    static QImage SheetPicture(const QString& name, const QSize& size);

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
    SheetDialog(QWidget* owner, const Texts& texts);

    void btnStampaClick();
    void btnAnnullaClick();
    // Preview or print.
    virtual ReportOutput::Outcome Output(const QString& title, const Report::Pages& pages) = 0;
};
