#include "platform/Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Pictures {

QPixmap Icon(const QString& glyph, const QSize& size, const QColor& background, const QColor& foreground)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, background.lighter(130));
    g.setColorAt(1, background);
    QPainterPath path;
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    path.addRoundedRect(r, size.width() / 6.0, size.height() / 6.0);
    p.fillPath(path, g);
    p.setPen(QPen(background.darker(140), 1));
    p.drawPath(path);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(qMax(6, int(size.height() * (glyph.size() > 2 ? 0.32 : 0.55))));
    p.setFont(f);
    p.setPen(foreground);
    p.drawText(r, Qt::AlignCenter, glyph);
    return pm;
}

QPixmap Banner(const QString& text, const QSize& size, const QColor& background,
               const QColor& foreground, int pointSize, bool bold, bool centred)
{
    QPixmap pm(size);
    pm.fill(background.alpha() == 0 ? QColor(Qt::transparent) : background);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pointSize);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(foreground);
    const int flags = (centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter)) | Qt::TextWordWrap;
    p.drawText(QRect(QPoint(4, 0), size - QSize(8, 0)), flags, text);
    return pm;
}

} // namespace Pictures
