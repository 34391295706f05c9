/*
 * Builds a fixed 364 by 287 dialog in one of two kinds, preview or print; the constructor picks
 * the texts, colours and picture for that kind once. Stampa asks Sheet() for the document,
 * prepares it and sends it to ReportOutput's preview or print, and only a failed outcome keeps the
 * dialog open. ControlText and SheetPicture are static helpers for building sheets. The first
 * reads a named control of another window as text, and the second renders a resource SVG into an
 * image of a given size.
 */
#include "common/SheetDialog.h"

#include "platform/Controls.h"
#include "platform/Pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>

namespace {

// A sans-serif font sized in pixels rather than points, so the dialog's fixed pixel layout keeps
// its text sizes.
QFont verdana(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QFont& font, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    // The label takes the size of its text, so only its position is given.
    l->adjustSize();
    l->move(x, y);
    return l;
}

QFrame* shape(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(geometry);
    Pictures::FillColour(f, colour);
    return f;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(verdana(12));
    b->setCursor(Qt::PointingHandCursor);
    b->setGeometry(geometry);
    return b;
}

} // namespace

SheetDialog::SheetDialog(QWidget* owner, Kind kind, const QString& objectName, const Title& title)
    : TForm(owner, Frame::FixedOwner, QSize(364, 287))
    , m_kind(kind)
{
    // Every text and size that differs between the two kinds, picked once into t below.
    struct Texts {
        QString caption;
        QColor top;
        QString title;
        int titleSize;
        int titleY;
        QStringList info;   // three lines
        QStringList labels; // four lines
        QString button;
    };
    // The preview kind has a fixed title size of 18 at y 26; the print kind takes the size and
    // height from the caller's Title, with its printed name after "Stampa ".
    const Texts t = kind == Kind::Preview
        ? Texts{QStringLiteral(" Anteprima di stampa"),
                QColor(0x5F, 0x9E, 0xA0),
                QStringLiteral("Anteprima di stampa"),
                18,
                26,
                {QStringLiteral("Questa operazione consente di"),
                 QStringLiteral("visualizzare in anteprima i dati che"),
                 QStringLiteral("appariranno in stampa.")},
                {QStringLiteral("Fare clic su Mostra anteprima"),
                 QStringLiteral("per visualizzare il documento"),
                 QStringLiteral("sullo schermo prima di eseguire"),
                 QStringLiteral("la stampa su carta.")},
                QStringLiteral("Mostra anteprima")}
        : Texts{QStringLiteral(" Stampa ") + title.printed,
                QColor(0x42, 0x7A, 0xA8),
                QStringLiteral("Stampa ") + title.printed,
                title.size,
                title.y,
                {QString::fromUtf8("Questa operazione provvederà a"),
                 QStringLiteral("stampare la scheda corrente su carta"),
                 QStringLiteral("con i dati immessi dall'utente.")},
                {QStringLiteral("Premere il pulsante Stampa per"),
                 QStringLiteral("dare avvio alla stampa oppure"),
                 QStringLiteral("premere Annulla per annullare"),
                 QStringLiteral("l'operazione.")},
                QStringLiteral("Stampa")};
    setObjectName(objectName);
    setWindowTitle(t.caption);
    Pictures::FillGradient(this, t.top, QColor(Qt::white));

    shpSfondo = shape(this, QStringLiteral("shpSfondo"), QRect(18, 18, 326, 215), QColor(Qt::white));
    lblTitolo = label(this, QStringLiteral("lblTitolo"), t.title, verdana(t.titleSize, true), 30, t.titleY);
    // The title's text colour is set through its palette.
    QPalette brown = lblTitolo->palette();
    brown.setColor(QPalette::WindowText, QColor(0xA5, 0x2A, 0x2A));
    lblTitolo->setPalette(brown);

    // Pointers to the members let one loop create and assign the three info lines at y 56, 74 and
    // 92; value(i) gives an empty text if a list is shorter.
    QLabel** info[] = {&lblInfo01, &lblInfo02, &lblInfo03};
    for (int i = 0; i < 3; ++i)
        *info[i] = label(this, QStringLiteral("lblInfo0%1").arg(i + 1), t.info.value(i), verdana(12), 30, 56 + 18 * i);
    shpSepara = shape(this, QStringLiteral("shpSepara"), QRect(26, 120, 311, 4), QColor(0x70, 0x80, 0x90));
    // The four lines start at x 118, right of the kind picture at x 30, and step 16 pixels: y 140,
    // 156, 172 and 188.
    QLabel** lines[] = {&Label1, &Label2, &Label3, &Label4};
    for (int i = 0; i < 4; ++i)
        *lines[i] = label(this, QStringLiteral("Label%1").arg(i + 1), t.labels.value(i), verdana(12), 118, 140 + 16 * i);

    imgLogo01 = new TPicture(this, QStringLiteral("imgLogo01"), Pictures::Svg(QStringLiteral("tecnico_ritratto"), QSize(51, 81)));
    imgLogo01->setGeometry(280, 31, 51, 81);
    // The two kinds differ in picture, object name and size; m_kindPicture holds whichever one is
    // made.
    if (kind == Kind::Preview) {
        m_kindPicture = new TPicture(this, QStringLiteral("imgLogo02"),
                                     Pictures::Svg(QStringLiteral("stampante_anteprima"), QSize(66, 69)));
        m_kindPicture->setGeometry(30, 140, 66, 69);
    } else {
        m_kindPicture = new TPicture(this, QStringLiteral("imgStampante"),
                                     Pictures::Svg(QStringLiteral("stampante"), QSize(72, 76)));
        m_kindPicture->setGeometry(30, 139, 72, 76);
    }

    btnAnnulla = button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(18, 243, 145, 28));
    btnStampa = button(this, QStringLiteral("btnStampa"), t.button, QRect(200, 243, 145, 28));
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
}

void SheetDialog::btnStampaClick()
{
    // An engine failure stops here: the dialog stays open for another try or "Annulla".
    const Report::Document sheet = Sheet();
    // Printed or cancelled in the print dialog: the dialog closes alike.
    const ReportOutput::Outcome outcome = m_kind == Kind::Preview
        ? ReportOutput::Preview(sheet.name, sheet.Prepare(), this)
        : ReportOutput::Print(sheet.name, sheet.Prepare(), this);
    if (outcome == ReportOutput::Outcome::Failed)
        return;
    Close();
}

void SheetDialog::btnAnnullaClick() { Close(); }

QString SheetDialog::ControlText(const QWidget* window, const QString& controlName)
{
    // No window, no control of that name or a control of another type all give an empty string.
    // qobject_cast of a null widget is null, so a missing name falls through every test.
    if (!window)
        return QString();
    QWidget* w = window->findChild<QWidget*>(controlName);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    // A check box reads as "Sì" or "No".
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->isChecked() ? QString::fromUtf8("Sì") : QStringLiteral("No");
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return memo->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    return QString();
}

QImage SheetDialog::SheetPicture(const QString& name, const QSize& size)
{
    // The image is made transparent before any drawing, so an invalid SVG still returns an empty
    // picture of the size asked for.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Pictures are taken from the :/pictures resource folder by name.
    QSvgRenderer svg(QStringLiteral(":/pictures/%1.svg").arg(name));
    if (!svg.isValid())
        return image;
    // Rendered at exactly 1:1 whatever the screen, its proportions kept and centred.
    QSizeF box = svg.viewBoxF().size();
    // An SVG without a view box is laid over the whole size.
    if (box.isEmpty())
        box = QSizeF(size);
    box.scale(QSizeF(size), Qt::KeepAspectRatio);
    // Example: a 40 by 40 view box in a 100 by 50 size scales to 50 by 50 and is placed at (25,
    // 0).
    const QRectF target(QPointF((size.width() - box.width()) / 2, (size.height() - box.height()) / 2), box);
    QPainter p(&image);
    svg.render(&p, target);
    return image;
}
