#include "report_outputs/RapportoSheetDialog.h"

#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/core/PictureFile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Text.h"
#include "reports/Logo.h"
#include "reports/Rapporti.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace {
// The sheet's logo frame is 69 x 39 mm: this is about 900 dots per inch there.
const QSize LogoReadSize(2400, 2400);
} // namespace

RapportoSheetDialog::RapportoSheetDialog(QWidget* owner, Kind kind, const QString& objectName, const Title& title)
    : SheetDialog(owner, kind, objectName, title)
{
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->resize(298, 186);
    imgLogo->hide();
    imgTemp = new TPicture(this, QStringLiteral("imgTemp"),
                           Pictures::Picture(QStringLiteral("logo_predefinito|sheet"), QSize(298, 186),
                                             [] { return QPixmap::fromImage(DefaultLogo()); }));
    imgTemp->hide();
}

// The logo is read again at every opening; any failure falls back to the built-in one.
void RapportoSheetDialog::FormShow()
{
    // Read as the logo dialog reads it, and no larger than the sheet can use.
    const QImage logo = PictureFile::Read(ProgramFolder::File(LogoFileName()), LogoReadSize);
    if (!logo.isNull())
        imgLogo->setPixmap(QPixmap::fromImage(logo));
    else
        imgLogo->setPixmap(imgTemp->drawnPixmap());
}

Report::Document RapportoSheetDialog::repDocumento() const
{
    return RapportoSheet::Build(&RapportoSheetDialog::ReportField, imgLogo->pixmap().toImage());
}

QString RapportoSheetDialog::ReportField(const QString& controlName)
{
    return Text::Trim(ControlText(frmRapporti, controlName));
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
