#pragma once

#include "platform/Form.h"

#include <QFrame>
#include <QImage>

class QLabel;
class QPushButton;
class TPicture;

// A picture area that shows its picture fitted inside it, proportions kept and centred,
// while keeping the picture itself whole: what is saved is the picture, not the view.
class TLogoImage : public QFrame {
    Q_OBJECT
public:
    TLogoImage(QWidget* parent, const QString& name);

    const QImage& Bitmap() const { return m_bitmap; }
    // Takes a copy: later changes here never touch the picture it came from.
    void setBitmap(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage m_bitmap;
    QImage m_view; // the picture as fitted into the area, made at the first paint
};

// The laboratory logo in the program's folder: the logo dialog writes it, the report
// sheets read it.
inline QString LogoFileName() { return QStringLiteral("Logo.bmp"); }

// The laboratory logo dialog: shows "Logo.bmp" (or the built-in picture), lets the user
// pick a JPEG or bitmap, blank it or go back to the built-in picture, and stores the
// picture shown as "Logo.bmp" in the program's folder.
class TfrmLogo : public TForm {
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget* owner);

    QFrame* shpIstruzioni;
    QLabel* imgTitolo;
    QLabel* lblRigo01;
    QLabel* lblRigo02;
    QFrame* shpCornice;
    TLogoImage* imgLogo;
    TPicture* imgEuro;
    TPicture* btnCancLogo;
    QPushButton* btnAnnulla;
    QPushButton* btnSfoglia;
    QPushButton* btnApplica;
    TLogoImage* imgTemp;   // hidden: the built-in picture (298 x 186)
    TLogoImage* imgBianco; // hidden: 2 x 2 white

    void btnSfogliaClick();
    void btnCancLogoClick();
    void imgEuroClick();
    void btnApplicaClick();
    void btnAnnullaClick();

    // Writes the picture as a BMP file; false when it could not be written whole.
    static bool SalvaLogo(const QImage& picture, const QString& path);

protected:
    void FormShow() override;

private:
    // Loads a picture file into imgLogo; any failure shows the built-in picture (false).
    bool CaricaLogo(const QString& path);
    // Shows a picture the user has taken (chosen, erased, the built-in one).
    void takePicture(const QImage& picture);

    // "Logo.bmp" is there but could not be read, and the user has taken no other picture.
    bool m_storedUnread = false;
};

extern TfrmLogo* frmLogo;

// The report window's logo command.
void ApriLogo(QWidget* owner);
