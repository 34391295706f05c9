#include "report_outputs/RapportoSheetDialog.h"

#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Text.h"
#include "reports/Rapporti.h"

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
    l->adjustSize();
    l->move(x, y);
    return l;
}

QFrame* shape(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(geometry);
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: none; }").arg(name, colour.name()));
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

RapportoSheetDialog::RapportoSheetDialog(QWidget* owner, const Texts& t)
    : TForm(owner, Frame::FixedOwner, QSize(364, 287))
{
    setObjectName(t.objectName);
    setWindowTitle(t.caption);
    Pictures::FillGradient(this, t.top, QColor(Qt::white));

    shpSfondo = shape(this, QStringLiteral("shpSfondo"), QRect(18, 18, 326, 215), QColor(Qt::white));
    lblTitolo = label(this, QStringLiteral("lblTitolo"), t.title, verdana(t.titleSize, true), 30, t.titleY);
    QPalette brown = lblTitolo->palette();
    brown.setColor(QPalette::WindowText, QColor(0xA5, 0x2A, 0x2A));
    lblTitolo->setPalette(brown);

    QLabel** info[] = {&lblInfo01, &lblInfo02, &lblInfo03};
    for (int i = 0; i < 3; ++i)
        *info[i] = label(this, QStringLiteral("lblInfo0%1").arg(i + 1), t.info.value(i), verdana(12), 30, 56 + 18 * i);
    shpSepara = shape(this, QStringLiteral("shpSepara"), QRect(26, 120, 311, 4), QColor(0x70, 0x80, 0x90));
    QLabel** lines[] = {&Label1, &Label2, &Label3, &Label4};
    for (int i = 0; i < 4; ++i)
        *lines[i] = label(this, QStringLiteral("Label%1").arg(i + 1), t.labels.value(i), verdana(12), 118, 140 + 16 * i);

    imgLogo01 = new TPicture(this, QStringLiteral("imgLogo01"), Pictures::Svg(QStringLiteral("tecnico_ritratto"), QSize(51, 81)));
    imgLogo01->setGeometry(280, 31, 51, 81);

    btnAnnulla = button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(18, 243, 145, 28));
    btnStampa = button(this, QStringLiteral("btnStampa"), t.button, QRect(200, 243, 145, 28));
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->resize(298, 186);
    imgLogo->hide();
    imgTemp = new QLabel(this);
    imgTemp->setObjectName(QStringLiteral("imgTemp"));
    imgTemp->resize(298, 186);
    imgTemp->setPixmap(QPixmap::fromImage(DefaultLogo()));
    imgTemp->hide();
}

// The logo is read again at every opening; any failure falls back to the built-in one.
void RapportoSheetDialog::FormShow()
{
    QImage logo;
    if (logo.load(ProgramFolder::File(QStringLiteral("Logo.bmp"))) && !logo.isNull())
        imgLogo->setPixmap(QPixmap::fromImage(logo));
    else
        imgLogo->setPixmap(imgTemp->pixmap());
}

Report::Document RapportoSheetDialog::repDocumento() const
{
    return RapportoSheet::Build(&RapportoSheetDialog::ReportField, imgLogo->pixmap().toImage());
}

void RapportoSheetDialog::btnStampaClick()
{
    // An engine failure stops here: the dialog stays open for another try or "Annulla".
    const Report::Document sheet = repDocumento();
    if (Output(sheet.name, sheet.Prepare()) == ReportOutput::Outcome::Failed)
        return;
    Close();
}

void RapportoSheetDialog::btnAnnullaClick() { Close(); }

QString RapportoSheetDialog::ReportField(const QString& controlName)
{
    if (!frmRapporti)
        return QString();
    QWidget* w = frmRapporti->findChild<QWidget*>(controlName);
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        text = edit->text();
    else if (auto* box = qobject_cast<QCheckBox*>(w))
        text = box->isChecked() ? QString::fromUtf8("Sì") : QStringLiteral("No");
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        text = memo->toPlainText();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        text = combo->currentText();
    else if (auto* l = qobject_cast<QLabel*>(w))
        text = l->text();
    return Text::Trim(text);
}

QImage RapportoSheetDialog::DefaultLogo()
{
    const QSize size(298, 186);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Rendered at exactly 1:1 whatever the screen, since the picture goes on the sheet.
    QSvgRenderer(QStringLiteral(":/pictures/logo_predefinito.svg")).render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}
