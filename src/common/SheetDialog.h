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

// The title of a sheet dialog: what a print dialog prints ("rapporto di prova"), and
// the title's size and height.
struct SheetDialogTitle {
    QString printed;
    int size = 18;
    int y = 26;
};

// The small preview and print dialogs of the printed sheets (test report and template):
// "Mostra anteprima" shows the filled sheet in the preview, "Stampa" sends it to the
// print dialog, and either closes the dialog; "Annulla" closes it. A subclass supplies
// the filled sheet.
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
    // The preview dialog ("Mostra anteprima") and the print dialog ("Stampa"); a print
    // dialog names what it prints in its caption and title.
    enum class Kind { Preview, Print };
    using Title = SheetDialogTitle;
    SheetDialog(QWidget* owner, Kind kind, const QString& objectName, const Title& title = Title());

    // The printer picture beside the lines (with a magnifier on the preview's).
    TPicture* kindPicture() const { return m_kindPicture; }

    void btnStampaClick();
    void btnAnnullaClick();

private:
    Kind m_kind;
    TPicture* m_kindPicture;
};
