#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;
class QFrame;
class TEdit;
class TPicture;

// The attachments dialog: three slots (path and description) of the card shown in a
// card window. "Applica e chiudi" writes them into the hidden attachment labels of the
// card window named by the caller tag; the card keeps them once it is saved there.
class TfrmAllegaCartella : public TForm {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget* owner);

    TPicture* imgLogo;
    QLabel* lblRigo01;
    QLabel* lblRigo02;
    QLabel* lblRigo03;

    QFrame* shpFile01;
    QLabel* lblCampo01;
    TEdit* txtFile01;
    TPicture* imgCancella01;
    QPushButton* btnSfoglia01;
    QPushButton* btnApri01;
    QLabel* lblCampo02;
    TEdit* txtDesc01;

    QFrame* shpFile02;
    QLabel* lblCampo03;
    TEdit* txtFile02;
    TPicture* imgCancella02;
    QPushButton* btnSfoglia02;
    QPushButton* btnApri02;
    QLabel* lblCampo04;
    TEdit* txtDesc02;

    QFrame* shpFile03;
    QLabel* lblCampo05;
    TEdit* txtFile03;
    TPicture* imgCancella03;
    QPushButton* btnSfoglia03;
    QPushButton* btnApri03;
    QLabel* lblCampo06;
    TEdit* txtDesc03;

    QPushButton* btnApplica;
    QPushButton* btnAnnulla;
    QLabel* lblMemory; // hidden: caller tag

    // The card window whose attachment labels a caller tag names, or none.
    static QWidget* CardWindowFor(const QString& tag);
    // Whether a chosen path fits a card record's field of that capacity byte for byte (no
    // blanks at its ends, no more characters than the field holds, all of them in
    // windows-1252); the warning shown for one that does not.
    static bool Storable(const QString& path, int capacity);
    static QString PercorsoNonAmmesso(int capacity);

private:
    struct Slot {
        TEdit* file;
        TPicture* erase;
        QPushButton* browse;
        QPushButton* open;
        TEdit* desc;
    };
    void buildSlot(int index, QFrame*& band, QLabel*& pathCaption, TEdit*& file, TPicture*& erase,
                   QPushButton*& browse, QPushButton*& open, QLabel*& descCaption, TEdit*& desc);
    Slot slot(int index) const;
    // Room of a slot's path in the record of the card the caller tag names.
    int pathCapacity(int index) const;

    void txtFileChange(int index);
    void btnSfogliaClick(int index);
    void imgCancellaClick(int index);
    void btnApriClick(int index);
    void btnApplicaClick();
    void btnAnnullaClick();
};

extern TfrmAllegaCartella* frmAllegaCartella;

// The attachment command of a card window: opens the dialog owned by the card window
// with the caller tag, filled from the card window's hidden labels lblFile01..lblDesc03,
// modally, and frees it when it closes.
void OpenAttachments(QWidget* cardWindow, const QString& tag);
