#include "reports/Logo.h"

#include "platform/Controls.h"
#include "platform/FilePicker.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/core/Fonts.h"
#include "platform/core/PictureFile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/WholeFile.h"
#include "report_outputs/RapportoSheetDialog.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

TfrmLogo* frmLogo = nullptr;

namespace {

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(Fonts::Of(QStringLiteral("Verdana"), 9));
    b->setCursor(Qt::PointingHandCursor);
    b->setGeometry(geometry);
    return b;
}

QLabel* line(QWidget* parent, const QString& name, const QString& text, int y)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(Fonts::Of(QStringLiteral("Verdana"), 8));
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(0, y, parent->width(), 16);
    return l;
}

} // namespace

TLogoImage::TLogoImage(QWidget* parent, const QString& name)
    : QFrame(parent)
{
    setObjectName(name);
}

void TLogoImage::setBitmap(const QImage& picture)
{
    // Shared until either side changes, which then copies: no second copy of a large photograph.
    m_bitmap = picture;
    m_view = QImage();
    update();
}

void TLogoImage::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    if (m_bitmap.isNull())
        return;
    // Scaled once, not at every paint: the picture may be a photograph of many megapixels.
    QSize fitted = m_bitmap.size();
    fitted.scale(contentsRect().size(), Qt::KeepAspectRatio);
    if (m_view.size() != fitted)
        m_view = m_bitmap.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QRect target(QPoint(0, 0), fitted);
    target.moveCenter(contentsRect().center());
    QPainter p(this);
    p.drawImage(target, m_view);
}

TfrmLogo::TfrmLogo(QWidget* owner)
    : TForm(owner, Frame::FixedOwner, QSize(362, 371))
{
    setObjectName(QStringLiteral("frmLogo"));
    setWindowTitle(QStringLiteral(" Impostazione Logo Ditta"));
    Pictures::FillGradient(this, QColor(0x70, 0x80, 0x90), QColor(Qt::white));

    shpIstruzioni = new QFrame(this);
    shpIstruzioni->setObjectName(QStringLiteral("shpIstruzioni"));
    shpIstruzioni->setGeometry(12, 10, 338, 90);
    shpIstruzioni->setStyleSheet(QStringLiteral("QFrame#shpIstruzioni { background: #ffffff; border: 1px solid #a9b4bf;"
                                                " border-radius: 4px; }"));
    imgTitolo = new TPicture(shpIstruzioni, QStringLiteral("imgTitolo"),
                             Pictures::Banner(QStringLiteral("Impostazione Logo Ditta"), QSize(330, 36),
                                              QColor(Qt::transparent), QColor(0x8B, 0x00, 0x00), 22));
    imgTitolo->setGeometry(4, 6, 330, 36);
    lblRigo01 = line(shpIstruzioni, QStringLiteral("lblRigo01"),
                     QStringLiteral("Caricare il logo della Ditta in formato Jpeg o Bitmap"), 48);
    lblRigo02 = line(shpIstruzioni, QStringLiteral("lblRigo02"), QStringLiteral("con dimensioni uguali a 298x186 pixel."),
                     66);

    shpCornice = new QFrame(this);
    shpCornice->setObjectName(QStringLiteral("shpCornice"));
    shpCornice->setGeometry(26, 110, 310, 198);
    shpCornice->setStyleSheet(QStringLiteral("QFrame#shpCornice { border: none; border-radius: 3px; background:"
                                             " qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a5560, stop:1 #1c232b); }"));
    imgLogo = new TLogoImage(shpCornice, QStringLiteral("imgLogo"));
    imgLogo->setGeometry(6, 6, 298, 186);

    // Over the bottom corners of the picture: the built-in picture at the left, the eraser at the right.
    imgEuro = new TPicture(shpCornice, QStringLiteral("imgEuro"), Pictures::Svg(QStringLiteral("logo_badge"), QSize(24, 24)));
    imgEuro->setGeometry(10, 164, 24, 24);
    imgEuro->setClick([this] { imgEuroClick(); });
    btnCancLogo = new TPicture(shpCornice, QStringLiteral("btnCancLogo"),
                               Pictures::Svg(QStringLiteral("logo_gomma"), QSize(24, 24)));
    btnCancLogo->setGeometry(276, 164, 24, 24);
    btnCancLogo->setClick([this] { btnCancLogoClick(); });

    // Made in their Tab order, so that "Applica e chiudi" holds the focus at opening.
    btnApplica = button(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), QRect(232, 322, 118, 34));
    btnAnnulla = button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(12, 322, 100, 34));
    btnSfoglia = button(this, QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."), QRect(122, 322, 100, 34));
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    connect(btnSfoglia, &QPushButton::clicked, this, [this] { btnSfogliaClick(); });
    connect(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
    setTabOrder(btnApplica, btnAnnulla);
    setTabOrder(btnAnnulla, btnSfoglia);

    imgTemp = new TLogoImage(this, QStringLiteral("imgTemp"));
    imgTemp->setBitmap(RapportoSheetDialog::DefaultLogo());
    imgTemp->hide();
    imgBianco = new TLogoImage(this, QStringLiteral("imgBianco"));
    QImage bianco(2, 2, QImage::Format_RGB32);
    bianco.fill(Qt::white);
    imgBianco->setBitmap(bianco);
    imgBianco->hide();

    // The built-in picture until the form shows the stored one.
    imgLogo->setBitmap(imgTemp->Bitmap());
}

bool TfrmLogo::CaricaLogo(const QString& path)
{
    // Laid on white when taken in: what is shown is what the bitmap stores and the report prints.
    const QImage picture = PictureFile::Read(path);
    takePicture(picture.isNull() ? imgTemp->Bitmap() : picture);
    return !picture.isNull();
}

void TfrmLogo::takePicture(const QImage& picture)
{
    imgLogo->setBitmap(picture);
    m_storedUnread = false;
}

void TfrmLogo::FormShow()
{
    const QString path = ProgramFolder::File(LogoFileName());
    m_storedUnread = !CaricaLogo(path) && QFileInfo::exists(path);
}

void TfrmLogo::btnSfogliaClick()
{
    const std::optional<QString> path
        = FilePicker::Open(this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
                           QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    if (path)
        CaricaLogo(*path);
}

void TfrmLogo::btnCancLogoClick() { takePicture(imgBianco->Bitmap()); }

void TfrmLogo::imgEuroClick() { takePicture(imgTemp->Bitmap()); }

void TfrmLogo::btnApplicaClick()
{
    // A stored logo that could not be read (a passing read error, a picture too large) is
    // not replaced by the built-in picture shown in its stead, unless the user picks that.
    if (m_storedUnread) {
        Close();
        return;
    }
    // A logo that could not be stored is said so, and the dialog stays open with the
    // picture, so that the user may free the disk or the folder and apply again.
    if (!SalvaLogo(imgLogo->Bitmap(), ProgramFolder::File(LogoFileName()))) {
        Msg::Error(WholeFile::ErroreScrittura(LogoFileName()));
        return;
    }
    Close();
}

void TfrmLogo::btnAnnullaClick() { Close(); }

bool TfrmLogo::SalvaLogo(const QImage& picture, const QString& path)
{
    if (picture.isNull())
        return false;
    return WholeFile::Write(path, [&](QIODevice& file) { return QImageWriter(&file, "bmp").write(picture); });
}

void ApriLogo(QWidget* owner)
{
    auto* dlg = new TfrmLogo(owner);
    dlg->ShowModal();
    delete dlg;
}
