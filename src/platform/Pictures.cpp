#include "platform/Pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QRadialGradient>
#include <QGuiApplication>
#include <QSvgRenderer>
#include <QWidget>
#include <cmath>

namespace Pictures {

QPixmap Svg(const QString& name, const QSize& size)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    if (renderer.isValid()) {
        QPainter p(&pm);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return pm;
}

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
    int px = qMax(6, int(size.height() * (glyph.size() > 2 ? 0.32 : 0.55)));
    f.setPixelSize(px);
    // Words shrink until they fit inside the tile.
    while (px > 6 && QFontMetrics(f).horizontalAdvance(glyph) > r.width() - 4)
        f.setPixelSize(--px);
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

QPixmap Padlock(const QSize& size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    // Shackle, then the body over its feet, then the keyhole.
    p.setPen(QPen(QColor(0x70, 0x70, 0x78), w * 0.1));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(w * 0.25, h * 0.08, w * 0.5, h * 0.55), 0, 180 * 16);
    p.drawLine(QPointF(w * 0.25, h * 0.35), QPointF(w * 0.25, h * 0.5));
    p.drawLine(QPointF(w * 0.75, h * 0.35), QPointF(w * 0.75, h * 0.5));
    QLinearGradient g(0, h * 0.45, 0, h);
    g.setColorAt(0, QColor(0xF5, 0xC8, 0x42));
    g.setColorAt(1, QColor(0xC8, 0x8A, 0x10));
    p.setPen(QPen(QColor(0x8A, 0x5E, 0x08), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(w * 0.12, h * 0.45, w * 0.76, h * 0.52), w * 0.08, w * 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x2A, 0x05));
    p.drawEllipse(QPointF(w * 0.5, h * 0.65), w * 0.07, w * 0.07);
    p.drawRect(QRectF(w * 0.47, h * 0.65, w * 0.06, h * 0.18));
    return pm;
}

QPixmap Key(const QSize& size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    // Drawn lying horizontally, then turned a little.
    p.translate(w / 2, h / 2);
    p.rotate(-35);
    p.translate(-w / 2, -h / 2);
    const QColor gold(0xE0, 0xA8, 0x20);
    const QColor edge(0x8A, 0x5E, 0x08);
    p.setPen(QPen(edge, 1));
    p.setBrush(gold);
    QPainterPath key;
    key.addEllipse(QPointF(w * 0.25, h * 0.5), w * 0.18, w * 0.18);
    key.addRect(QRectF(w * 0.4, h * 0.46, w * 0.52, h * 0.08));
    key.addRect(QRectF(w * 0.72, h * 0.54, w * 0.06, h * 0.1));
    key.addRect(QRectF(w * 0.84, h * 0.54, w * 0.06, h * 0.14));
    key.setFillRule(Qt::WindingFill);
    p.drawPath(key.simplified());
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(w * 0.2, h * 0.5), w * 0.06, w * 0.06);
    return pm;
}

} // namespace Pictures


namespace {

QPixmap blank(const QSize& size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

void smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont sans(qreal pixelSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(qMax(6, int(pixelSize)));
    f.setBold(bold);
    return f;
}

// The largest font (up to maxPixels) whose text, drawn with these flags, fits the rectangle.
QFont fitted(const QString& text, const QRect& r, int flags, int maxPixels, bool bold)
{
    for (int px = maxPixels; px > 6; --px) {
        const QFont f = sans(px, bold);
        const QRect need = QFontMetrics(f).boundingRect(r, flags, text);
        if (need.width() <= r.width() && need.height() <= r.height())
            return f;
    }
    return sans(6, bold);
}

void sphere(QPainter& p, const QPointF& c, qreal r, const QColor& colour)
{
    QRadialGradient g(c + QPointF(-r / 3, -r / 3), r * 1.3);
    g.setColorAt(0, colour.lighter(190));
    g.setColorAt(0.45, colour);
    g.setColorAt(1, colour.darker(170));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// A person seen from the front, standing; x is the centre line, top the crown of the head,
// h the height of the figure.
void person(QPainter& p, qreal x, qreal top, qreal h, const QColor& suit, const QColor& hair,
            const QColor& tie, bool coat)
{
    const qreal head = h * 0.13;
    const QColor skin(0xF2, 0xC6, 0xA0);
    const qreal shoulderY = top + head * 2.2;
    const qreal halfShoulders = h * 0.2;
    const qreal bottom = top + h;

    // body
    QPainterPath body;
    body.moveTo(x - halfShoulders * 0.55, shoulderY - head * 0.15);
    body.cubicTo(x - halfShoulders, shoulderY - head * 0.1, x - halfShoulders * 1.05, shoulderY + head * 0.5,
                 x - halfShoulders * 1.05, shoulderY + head);
    body.lineTo(x - halfShoulders * 0.95, bottom);
    body.lineTo(x + halfShoulders * 0.95, bottom);
    body.lineTo(x + halfShoulders * 1.05, shoulderY + head);
    body.cubicTo(x + halfShoulders * 1.05, shoulderY + head * 0.5, x + halfShoulders, shoulderY - head * 0.1,
                 x + halfShoulders * 0.55, shoulderY - head * 0.15);
    body.closeSubpath();
    QLinearGradient bg(x - halfShoulders, 0, x + halfShoulders, 0);
    bg.setColorAt(0, suit.lighter(125));
    bg.setColorAt(1, suit.darker(115));
    p.setPen(QPen(suit.darker(160), 1.2));
    p.setBrush(bg);
    p.drawPath(body);

    // shirt opening and tie (a lab coat shows a shirt collar instead)
    QPainterPath shirt;
    shirt.moveTo(x - halfShoulders * 0.42, shoulderY - head * 0.12);
    shirt.lineTo(x + halfShoulders * 0.42, shoulderY - head * 0.12);
    shirt.lineTo(x, shoulderY + head * (coat ? 1.2 : 1.9));
    shirt.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(coat ? QColor(0x8F, 0xB8, 0xDE) : QColor(Qt::white));
    p.drawPath(shirt);
    if (!coat) {
        QPainterPath t;
        t.moveTo(x - head * 0.16, shoulderY);
        t.lineTo(x + head * 0.16, shoulderY);
        t.lineTo(x + head * 0.24, shoulderY + head * 1.3);
        t.lineTo(x, shoulderY + head * 1.6);
        t.lineTo(x - head * 0.24, shoulderY + head * 1.3);
        t.closeSubpath();
        p.setBrush(tie);
        p.drawPath(t);
    } else {
        p.setPen(QPen(QColor(0xB0, 0xB8, 0xC0), 1.2));
        p.drawLine(QPointF(x, shoulderY + head * 1.2), QPointF(x, bottom));
    }

    // neck and head
    p.setPen(Qt::NoPen);
    p.setBrush(skin.darker(108));
    p.drawRect(QRectF(x - head * 0.35, top + head * 1.6, head * 0.7, head * 0.7));
    p.setBrush(skin);
    p.setPen(QPen(skin.darker(130), 1));
    p.drawEllipse(QPointF(x, top + head), head * 0.85, head);
    QPainterPath hairPath;
    hairPath.moveTo(x - head * 0.88, top + head * 0.95);
    hairPath.cubicTo(x - head * 0.95, top - head * 0.1, x + head * 0.95, top - head * 0.1, x + head * 0.88,
                     top + head * 0.95);
    hairPath.cubicTo(x + head * 0.6, top + head * 0.45, x - head * 0.3, top + head * 0.35, x - head * 0.88,
                     top + head * 0.95);
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    p.drawPath(hairPath);
}

void cardGround(QPainter& p, const QSize& size, const QColor& top, const QColor& bottom)
{
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(115), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 14, 14);
}

// A test tube standing upright, liquid up to the given fraction.
void tube(QPainter& p, const QRectF& r, const QColor& liquid, qreal level)
{
    QPainterPath glass;
    const qreal rad = r.width() / 2;
    glass.moveTo(r.left(), r.top());
    glass.lineTo(r.left(), r.bottom() - rad);
    glass.arcTo(QRectF(r.left(), r.bottom() - 2 * rad, 2 * rad, 2 * rad), 180, 180);
    glass.lineTo(r.right(), r.top());
    QPainterPath fill;
    const qreal y = r.bottom() - (r.height() - rad) * level;
    fill.moveTo(r.left(), y);
    fill.lineTo(r.left(), r.bottom() - rad);
    fill.arcTo(QRectF(r.left(), r.bottom() - 2 * rad, 2 * rad, 2 * rad), 180, 180);
    fill.lineTo(r.right(), y);
    fill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawPath(glass);
    p.setBrush(liquid);
    p.drawPath(fill);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x55, 0x66, 0x77), 1.2));
    p.drawPath(glass);
    p.drawLine(QPointF(r.left() - 2, r.top()), QPointF(r.right() + 2, r.top()));
}

// An Erlenmeyer flask in the rectangle.
void flask(QPainter& p, const QRectF& r, const QColor& liquid)
{
    const qreal w = r.width(), h = r.height();
    const qreal neck = w * 0.28;
    QPainterPath glass;
    glass.moveTo(r.center().x() - neck / 2, r.top());
    glass.lineTo(r.center().x() - neck / 2, r.top() + h * 0.35);
    glass.lineTo(r.left(), r.bottom() - h * 0.06);
    glass.quadTo(r.left(), r.bottom(), r.left() + w * 0.08, r.bottom());
    glass.lineTo(r.right() - w * 0.08, r.bottom());
    glass.quadTo(r.right(), r.bottom(), r.right(), r.bottom() - h * 0.06);
    glass.lineTo(r.center().x() + neck / 2, r.top() + h * 0.35);
    glass.lineTo(r.center().x() + neck / 2, r.top());
    glass.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawPath(glass);
    QPainterPath level;
    level.addRect(QRectF(r.left(), r.top() + h * 0.6, w, h * 0.4));
    QLinearGradient lg(r.left(), 0, r.right(), 0);
    lg.setColorAt(0, liquid.lighter(130));
    lg.setColorAt(1, liquid.darker(120));
    p.setBrush(lg);
    p.drawPath(glass.intersected(level));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x2F, 0x4F, 0x6F), qMax(1.0, w / 22)));
    p.drawPath(glass);
    p.drawLine(QPointF(r.center().x() - neck * 0.7, r.top()), QPointF(r.center().x() + neck * 0.7, r.top()));
}

} // namespace

namespace Pictures {

void FillGradient(QWidget* window, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    QPalette pal = window->palette();
    pal.setBrush(QPalette::Window, QBrush(g));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

QPixmap SymbolPicture(Symbol symbol, const QSize& size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const qreal w = size.width(), h = size.height();
    const qreal d = qMin(w, h) - 2;
    const QRectF disc((w - d) / 2, (h - d) / 2, d, d);

    auto roundSign = [&](const QColor& colour, const QString& glyph) {
        QRadialGradient g(disc.center() - QPointF(d / 5, d / 5), d * 0.75);
        g.setColorAt(0, colour.lighter(160));
        g.setColorAt(1, colour);
        p.setPen(QPen(colour.darker(140), 1));
        p.setBrush(g);
        p.drawEllipse(disc);
        QFont f = sans(d * 0.72, true);
        if (glyph == QLatin1String("i"))
            f.setFamily(QStringLiteral("Liberation Serif"));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(disc, Qt::AlignCenter, glyph);
    };

    switch (symbol) {
    case Symbol::Info:
        roundSign(QColor(0x1E, 0x64, 0xC8), QStringLiteral("i"));
        break;
    case Symbol::Help:
        roundSign(QColor(0x2E, 0x8B, 0x57), QStringLiteral("?"));
        break;
    case Symbol::Copyright: {
        const QColor c(0x33, 0x33, 0x33);
        p.setPen(QPen(c, qMax(1.5, d / 11)));
        p.setBrush(Qt::white);
        p.drawEllipse(disc.adjusted(1, 1, -1, -1));
        p.setFont(sans(d * 0.62, true));
        p.setPen(c);
        p.drawText(disc, Qt::AlignCenter, QStringLiteral("C"));
        break;
    }
    case Symbol::Exit: {
        p.setPen(QPen(QColor(0xD0, 0x10, 0x10), qMax(2.5, d / 5), Qt::SolidLine, Qt::RoundCap));
        const QRectF r = disc.adjusted(d * 0.15, d * 0.15, -d * 0.15, -d * 0.15);
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
        break;
    }
    case Symbol::Pdf: {
        const QRectF page(w * 0.15, 1, w * 0.7, h - 2);
        const qreal fold = page.width() * 0.3;
        QPainterPath sheet;
        sheet.moveTo(page.topLeft());
        sheet.lineTo(page.right() - fold, page.top());
        sheet.lineTo(page.right(), page.top() + fold);
        sheet.lineTo(page.bottomRight());
        sheet.lineTo(page.bottomLeft());
        sheet.closeSubpath();
        p.setPen(QPen(QColor(0x88, 0x88, 0x88), 1));
        p.setBrush(Qt::white);
        p.drawPath(sheet);
        p.setBrush(QColor(0xDD, 0xDD, 0xDD));
        QPainterPath corner;
        corner.moveTo(page.right() - fold, page.top());
        corner.lineTo(page.right() - fold, page.top() + fold);
        corner.lineTo(page.right(), page.top() + fold);
        corner.closeSubpath();
        p.drawPath(corner);
        const QRectF band(w * 0.05, h * 0.52, w * 0.75, h * 0.3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC8, 0x10, 0x10));
        p.drawRoundedRect(band, 2, 2);
        p.setFont(sans(band.height() * 0.8, true));
        p.setPen(Qt::white);
        p.drawText(band, Qt::AlignCenter, QStringLiteral("PDF"));
        break;
    }
    case Symbol::Envelope: {
        const QRectF r(1, h * 0.2, w - 2, h * 0.6);
        p.setPen(QPen(QColor(0x8B, 0x6B, 0x3D), 1.2));
        p.setBrush(QColor(0xFF, 0xF4, 0xD6));
        p.drawRect(r);
        QPainterPath flap;
        flap.moveTo(r.topLeft());
        flap.lineTo(r.center().x(), r.top() + r.height() * 0.58);
        flap.lineTo(r.topRight());
        p.setBrush(Qt::NoBrush);
        p.drawPath(flap);
        p.drawLine(r.bottomLeft(), QPointF(r.left() + r.width() * 0.38, r.top() + r.height() * 0.45));
        p.drawLine(r.bottomRight(), QPointF(r.right() - r.width() * 0.38, r.top() + r.height() * 0.45));
        break;
    }
    case Symbol::Web: {
        QRadialGradient g(disc.center() - QPointF(d / 5, d / 5), d * 0.8);
        g.setColorAt(0, QColor(0x9F, 0xD4, 0xFF));
        g.setColorAt(1, QColor(0x1F, 0x6F, 0xB8));
        p.setPen(QPen(QColor(0x14, 0x4A, 0x7A), 1));
        p.setBrush(g);
        p.drawEllipse(disc);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 200), qMax(1.0, d / 18)));
        p.drawEllipse(disc.center(), d * 0.22, d / 2 - 0.5);
        p.drawLine(QPointF(disc.center().x(), disc.top()), QPointF(disc.center().x(), disc.bottom()));
        p.drawLine(QPointF(disc.left(), disc.center().y()), QPointF(disc.right(), disc.center().y()));
        const qreal dy = d * 0.25;
        const qreal dx = std::sqrt(d * d / 4 - dy * dy);
        p.drawLine(QPointF(disc.center().x() - dx, disc.center().y() - dy),
                   QPointF(disc.center().x() + dx, disc.center().y() - dy));
        p.drawLine(QPointF(disc.center().x() - dx, disc.center().y() + dy),
                   QPointF(disc.center().x() + dx, disc.center().y() + dy));
        break;
    }
    }
    return pm;
}

QPixmap ProductIcon(const QSize& size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const qreal w = size.width(), h = size.height();
    // folder: back with its tab, then the front; the flask stands before it
    QPainterPath back;
    back.moveTo(w * 0.02, h * 0.14);
    back.lineTo(w * 0.3, h * 0.14);
    back.lineTo(w * 0.38, h * 0.22);
    back.lineTo(w * 0.8, h * 0.22);
    back.lineTo(w * 0.8, h * 0.85);
    back.lineTo(w * 0.02, h * 0.85);
    back.closeSubpath();
    p.setPen(QPen(QColor(0xB0, 0x7A, 0x10), 1));
    p.setBrush(QColor(0xE8, 0xA8, 0x30));
    p.drawPath(back);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(w * 0.08, h * 0.28, w * 0.64, h * 0.3));
    QPainterPath front;
    front.moveTo(w * 0.0, h * 0.38);
    front.lineTo(w * 0.86, h * 0.38);
    front.lineTo(w * 0.8, h * 0.88);
    front.lineTo(w * 0.04, h * 0.88);
    front.closeSubpath();
    QLinearGradient fg(0, h * 0.38, 0, h * 0.88);
    fg.setColorAt(0, QColor(0xFF, 0xD8, 0x6A));
    fg.setColorAt(1, QColor(0xF0, 0xA8, 0x20));
    p.setPen(QPen(QColor(0xB0, 0x7A, 0x10), 1));
    p.setBrush(fg);
    p.drawPath(front);
    flask(p, QRectF(w * 0.5, h * 0.3, w * 0.46, h * 0.68), QColor(0x2A, 0x8C, 0xE0));
    return pm;
}

QPixmap Title(const QString& text, const QSize& size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    QFont f = sans(size.height() * 0.8, true);
    f.setLetterSpacing(QFont::PercentageSpacing, 104);
    QPainterPath path;
    const QFontMetricsF fm(f);
    const qreal baseline = (size.height() + fm.ascent() - fm.descent()) / 2;
    path.addText(QPointF(4, baseline), f, text);
    p.translate(2, 2);
    p.fillPath(path, QColor(0, 0, 0, 60));
    p.translate(-2, -2);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0x5D, 0x85, 0xA6));
    g.setColorAt(1, QColor(0x1F, 0x3A, 0x5C));
    p.fillPath(path, g);
    return pm;
}

QPixmap Strip(const QString& text, const QSize& size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(0x3E, 0x64, 0x86));
    g.setColorAt(0.5, QColor(0x5D, 0x85, 0xA6));
    g.setColorAt(1, QColor(0x3E, 0x64, 0x86));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), 4, 4);
    p.setFont(sans(size.height() * 0.58, true));
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return pm;
}

QPixmap ButtonFace(const QString& text, const QSize& size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0x7E, 0xA6, 0xC8));
    g.setColorAt(0.5, QColor(0x5D, 0x85, 0xA6));
    g.setColorAt(1, QColor(0x3A, 0x5E, 0x80));
    p.setPen(QPen(QColor(0x2C, 0x4A, 0x66), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, r.height() / 2.5, r.height() / 2.5);
    const QRect box = r.toRect().adjusted(8, 2, -8, -2);
    QFont f = fitted(text, box, Qt::AlignCenter, int(size.height() * 0.5), true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 80));
    p.drawText(box.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
    return pm;
}

QPixmap TextBlock(const QString& text, const QSize& size, const QColor& colour)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const QRect box(QPoint(2, 2), size - QSize(4, 4));
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    p.setFont(fitted(text, box, flags, 16, false));
    p.setPen(colour);
    p.drawText(box, flags, text);
    return pm;
}

QPixmap Header(Symbol symbol, const QString& text, const QSize& size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const int side = size.height() - 8;
    p.drawPixmap(6, 4, SymbolPicture(symbol, QSize(side, side)));
    const QRect box(side + 18, 0, size.width() - side - 22, size.height());
    p.setFont(fitted(text, box, Qt::AlignLeft | Qt::AlignVCenter, int(size.height() * 0.5), true));
    p.setPen(QColor(0x1F, 0x3A, 0x5C));
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    return pm;
}

QPixmap BusinessPeople(const QSize& size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    cardGround(p, size, QColor(0xEA, 0xF2, 0xFA), QColor(0xC4, 0xD8, 0xEA));
    const qreal w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(QPointF(w / 2, h * 0.93), w * 0.42, h * 0.04);
    // two colleagues behind, the third in front
    person(p, w * 0.27, h * 0.14, h * 0.8, QColor(0x4A, 0x55, 0x68), QColor(0x6B, 0x44, 0x23),
           QColor(0x2E, 0x6F, 0xB0), false);
    person(p, w * 0.73, h * 0.14, h * 0.8, QColor(0x3B, 0x4E, 0x6E), QColor(0x22, 0x22, 0x22),
           QColor(0xA0, 0x28, 0x28), false);
    person(p, w * 0.5, h * 0.08, h * 0.88, QColor(0x2A, 0x33, 0x44), QColor(0x9A, 0x6A, 0x30),
           QColor(0x2E, 0x8B, 0x57), false);
    return pm;
}

QPixmap MolecularModel(const QSize& size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    cardGround(p, size, QColor(0xF1, 0xF7, 0xEE), QColor(0xCF, 0xE3, 0xC8));
    const qreal w = size.width(), h = size.height();
    const qreal s = qMin(w, h);
    const QPointF c(w / 2, h / 2);
    // a six-atom ring with side atoms, in slight perspective
    QList<QPointF> ring;
    for (int i = 0; i < 6; ++i) {
        const qreal a = (60.0 * i - 90) * M_PI / 180;
        ring.append(c + QPointF(std::cos(a) * s * 0.22, std::sin(a) * s * 0.19));
    }
    QList<QPointF> outer;
    for (int i = 0; i < 6; ++i) {
        const qreal a = (60.0 * i - 90) * M_PI / 180;
        outer.append(c + QPointF(std::cos(a) * s * 0.39, std::sin(a) * s * 0.34));
    }
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), s * 0.035, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        p.drawLine(ring[i], ring[(i + 1) % 6]);
        p.drawLine(ring[i], outer[i]);
    }
    const QColor carbon(0x45, 0x45, 0x45), oxygen(0xD0, 0x20, 0x20), hydrogen(0xE8, 0xE8, 0xE8),
        nitrogen(0x30, 0x50, 0xD0);
    const QColor outerColour[6] = {oxygen, hydrogen, nitrogen, hydrogen, oxygen, hydrogen};
    for (int i = 0; i < 6; ++i)
        sphere(p, outer[i], outerColour[i] == hydrogen ? s * 0.055 : s * 0.075, outerColour[i]);
    for (int i = 0; i < 6; ++i)
        sphere(p, ring[i], s * 0.085, carbon);
    return pm;
}

QPixmap Technician(const QSize& size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    cardGround(p, size, QColor(0xFB, 0xF3, 0xEA), QColor(0xEA, 0xD6, 0xC0));
    const qreal w = size.width(), h = size.height();
    // bench
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9A, 0xA8, 0xB4));
    p.drawRect(QRectF(w * 0.04, h * 0.74, w * 0.92, h * 0.06));
    p.setBrush(QColor(0x7A, 0x88, 0x94));
    p.drawRect(QRectF(w * 0.04, h * 0.8, w * 0.92, h * 0.03));
    // the technician in a white coat, with safety glasses
    person(p, w * 0.36, h * 0.08, h * 0.86, QColor(0xF4, 0xF6, 0xF8), QColor(0x3A, 0x2A, 0x1A),
           QColor(), true);
    const qreal head = h * 0.86 * 0.13;
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.4));
    p.setBrush(QColor(200, 230, 255, 120));
    const qreal eyeY = h * 0.08 + head * 1.05;
    p.drawRoundedRect(QRectF(w * 0.36 - head * 0.68, eyeY - head * 0.18, head * 0.6, head * 0.36), 3, 3);
    p.drawRoundedRect(QRectF(w * 0.36 + head * 0.08, eyeY - head * 0.18, head * 0.6, head * 0.36), 3, 3);
    // the raised hand holds a tube
    p.setPen(QPen(QColor(0xC8, 0xCC, 0xD0), 1));
    p.setBrush(QColor(0xF4, 0xF6, 0xF8));
    QPainterPath arm;
    arm.moveTo(w * 0.46, h * 0.46);
    arm.lineTo(w * 0.58, h * 0.38);
    arm.lineTo(w * 0.62, h * 0.44);
    arm.lineTo(w * 0.5, h * 0.55);
    arm.closeSubpath();
    p.drawPath(arm);
    tube(p, QRectF(w * 0.6, h * 0.2, w * 0.045, h * 0.26), QColor(0x2E, 0x8B, 0x57), 0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xC6, 0xA0));
    p.drawEllipse(QPointF(w * 0.61, h * 0.39), w * 0.03, h * 0.032);
    // a rack of tubes on the bench
    const QColor liquids[5] = {QColor(0xE0, 0x40, 0x40), QColor(0xF0, 0xB0, 0x20), QColor(0x30, 0x90, 0xE0),
                               QColor(0x9B, 0x59, 0xB6), QColor(0x2E, 0x8B, 0x57)};
    for (int i = 0; i < 5; ++i)
        tube(p, QRectF(w * (0.62 + i * 0.065), h * 0.5, w * 0.04, h * 0.23), liquids[i], 0.35 + 0.1 * (i % 3));
    p.setPen(QPen(QColor(0x5A, 0x68, 0x74), 1));
    p.setBrush(QColor(0xB8, 0xC4, 0xCE));
    p.drawRect(QRectF(w * 0.6, h * 0.62, w * 0.34, h * 0.04));
    p.drawRect(QRectF(w * 0.6, h * 0.7, w * 0.34, h * 0.04));
    return pm;
}

QPixmap Credits(const QSize& size, const QString& product, const QString& maker, const QString& web)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const qreal w = size.width(), h = size.height();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(1, QColor(0xE4, 0xDA, 0xD0));
    p.setPen(QPen(QColor(0x8B, 0x73, 0x60), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 10, 10);
    const int icon = int(h * 0.3);
    p.drawPixmap(QPointF(w * 0.08, h * 0.1), ProductIcon(QSize(icon, icon)));
    p.drawPixmap(QPointF(w * 0.08 + icon + 16, h * 0.1 + icon * 0.15),
                 Title(product, QSize(int(w * 0.6), int(icon * 0.7))));
    p.setFont(sans(h * 0.05, false));
    p.setPen(QColor(0x44, 0x44, 0x44));
    p.drawText(QRectF(0, h * 0.5, w, h * 0.08), Qt::AlignCenter,
               QStringLiteral("Software per laboratori di analisi"));
    p.setPen(QPen(QColor(0xC0, 0xA8, 0x90), 1));
    p.drawLine(QPointF(w * 0.2, h * 0.62), QPointF(w * 0.8, h * 0.62));
    p.setPen(QColor(0x35, 0x25, 0x25));
    p.setFont(sans(h * 0.05, false));
    p.drawText(QRectF(0, h * 0.66, w, h * 0.07), Qt::AlignCenter, QStringLiteral("realizzato da"));
    p.setFont(sans(h * 0.07, true));
    p.drawText(QRectF(0, h * 0.73, w, h * 0.09), Qt::AlignCenter, maker);
    p.setFont(sans(h * 0.055, false));
    p.setPen(QColor(0x00, 0x00, 0x8B));
    p.drawText(QRectF(0, h * 0.84, w, h * 0.08), Qt::AlignCenter, web);
    return pm;
}

} // namespace Pictures
