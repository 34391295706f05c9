/*
 * Builds the program's pictures as lazily drawn, process-cached pixmaps and sets widget colours
 * and style sheets. A Picture holds a key, a size and a drawing function; pixmap(ratio) joins the
 * key, size and ratio into one QPixmapCache key and runs the function only on a miss. The factory
 * functions capture their arguments in lambdas that paint on a transparent canvas at the given
 * ratio, and Header and Credits draw other Pictures inside their own. SVG files are parsed once
 * per name into renderers owned by the application object, and fitted font sizes are kept in a
 * static hash. StyleWhenShown defers a style sheet until the window's first Polish event through a
 * filter object parented to that window.
 */
#include "platform/Pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPointer>
#include <QPalette>
#include <QSvgRenderer>
#include <QWidget>
#include <utility>
#include <vector>

namespace {

// A transparent canvas of size device-independent pixels at the screen's pixel ratio:
// painting on it in those pixels fills all of its own.
QPixmap blank(const QSize& size, qreal ratio)
{
    // The pixmap has size × ratio device pixels (100×40 at ratio 2 gives 200×80); setting the
    // ratio lets painters work in the logical 100×40. The fill is needed because a new QPixmap's
    // contents are undefined.
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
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
    // int() truncates, and anything below 6 is raised to 6: 15.8 gives 15, 4.9 gives 6.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(qMax(6, int(pixelSize)));
    f.setBold(bold);
    return f;
}

// A key made of the parts a picture depends on; no part can run into the next.
QString keyOf(std::initializer_list<QString> parts)
{
    // Each part is preceded by its length, so {"ab","c"} gives "2:ab1:c" while {"a","bc"} gives
    // "1:a2:bc", and the two never share a key.
    QString key;
    for (const QString& part : parts)
        key += QString::number(part.size()) + QLatin1Char(':') + part;
    return key;
}

bool fits(const QFont& f, const QString& text, const QRect& r, int flags)
{
    // boundingRect with the rectangle and flags measures the text as drawText would lay it out
    // there, wrapping included; both the width and the height must fit.
    const QRect need = QFontMetrics(f).boundingRect(r, flags, text);
    return need.width() <= r.width() && need.height() <= r.height();
}

// The largest font (up to maxPixels, at least 6) whose text, drawn with these flags, fits
// the rectangle. Each size tried loads a font, so the sizes are searched by halves and the
// answer is kept for the next picture asking the same.
QFont fitted(const QString& text, const QRect& r, int flags, int maxPixels, bool bold)
{
    // The hash is never cleared, and its key covers every input that changes the answer.
    static QHash<QString, int> known;
    const QString key = keyOf({text, QString::number(r.width()), QString::number(r.height()), QString::number(flags),
                               QString::number(maxPixels), QString::number(bold)});
    // The same 6 px bold-or-not font serves both the cached answer and the search.
    QFont f = sans(6, bold);
    auto found = known.constFind(key);
    if (found != known.constEnd()) {
        f.setPixelSize(*found);
        return f;
    }
    // The answer lies in [low, high]: 6 when nothing larger fits.
    int low = 6, high = qMax(6, maxPixels);
    while (low < high) {
        // The midpoint rounds up so that low = px always moves: with low 6 and high 7, px is 7,
        // and either branch ends the loop; rounding down would give px 6 and loop forever when it
        // fits.
        const int px = (low + high + 1) / 2;
        f.setPixelSize(px);
        if (fits(f, text, r, flags))
            low = px;
        else
            high = px - 1;
    }
    // The answer is stored even when it is the 6 px floor, so the search is not run again for
    // those inputs.
    known.insert(key, low);
    f.setPixelSize(low);
    return f;
}

// Parsed pictures, one per file, kept while the application lives. The renderers and
// their index are the application object's children and end with it, even when it is a
// static one that outlives the statics made after it.
class Renderers : public QObject {
public:
    static QSvgRenderer* of(const QString& name)
    {
        // A QPointer drops to null when the Renderers object is destroyed along with its parent,
        // so a later call creates a fresh one.
        static QPointer<Renderers> kept;
        if (!kept)
            kept = new Renderers(qApp);
        return kept->parsed(name);
    }

private:
    using QObject::QObject;

    QSvgRenderer* parsed(const QString& name)
    {
        // operator[] inserts a null entry for a new name, and assigning through the reference
        // stores the renderer. A file that fails to parse still keeps its invalid renderer, so it
        // is not read again.
        QSvgRenderer*& renderer = m_byName[name];
        if (!renderer)
            renderer = new QSvgRenderer(QStringLiteral(":/pictures/%1.svg").arg(name), this);
        return renderer;
    }

    QHash<QString, QSvgRenderer*> m_byName; // children of this object
};

QPixmap drawSvg(const QString& name, const QSize& size, qreal ratio)
{
    QPixmap pm = blank(size, ratio);
    QSvgRenderer* renderer = Renderers::of(name);
    // An unparsed picture yields the blank transparent canvas of the requested size.
    if (!renderer->isValid())
        return pm;
    // A picture drawn for another shape is not stretched: it keeps its proportions, centred.
    QSizeF drawn = renderer->viewBoxF().size();
    // Without a view box, the target size is used, so the scale below leaves it unchanged.
    if (drawn.isEmpty())
        drawn = QSizeF(size);
    drawn.scale(QSizeF(size), Qt::KeepAspectRatio);
    // For example, a 100×50 view box in a 40×40 picture scales to 40×20 and is placed at (0, 10).
    const QPointF at((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer->render(&p, QRectF(at, drawn));
    return pm;
}

// The style sheets a window's widgets take when the window is first polished: the window
// is polished before its widgets, so each takes its sheet before its own polish.
class StylesAtPolish : public QObject {
public:
    static StylesAtPolish* of(QWidget* window)
    {
        static const QString name = QStringLiteral("labrivo_styles_at_polish");
        // The filter is found again by its object name among the window's direct children, so
        // every call made before the window is polished adds to the same list.
        if (QObject* kept = window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
            return static_cast<StylesAtPolish*>(kept);
        auto* styles = new StylesAtPolish(window);
        styles->setObjectName(name);
        window->installEventFilter(styles);
        return styles;
    }

    void add(QWidget* widget, const QString& sheet) { m_pending.push_back({widget, sheet}); }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Polish && watched == parent()) {
            // The filter is removed and the name cleared first, so a StyleWhenShown call arriving
            // before deleteLater takes effect does not find this spent object. Widgets destroyed
            // in the meantime are skipped through their QPointer. Returning false lets the window
            // handle its own Polish.
            watched->removeEventFilter(this);
            setObjectName(QString());
            for (const auto& [widget, sheet] : m_pending)
                if (widget)
                    widget->setStyleSheet(sheet);
            m_pending.clear();
            deleteLater();
        }
        return false;
    }

private:
    using QObject::QObject;
    std::vector<std::pair<QPointer<QWidget>, QString>> m_pending;
};

} // namespace

namespace Pictures {

Picture::Picture(QString key, QSize size, std::function<QPixmap(qreal ratio)> draw)
    : m_key(std::move(key))
    , m_size(size)
    , m_draw(std::move(draw))
{
}

// The ratio is ignored, but pixmap() still caches per ratio, so this function may run once for
// each distinct ratio.
Picture::Picture(QString key, QSize size, std::function<QPixmap()> draw)
    : Picture(std::move(key), size, [draw = std::move(draw)](qreal) { return draw(); })
{
}

// Without an application object the ratio is 1.0.
QPixmap Picture::pixmap() const { return pixmap(qApp ? qApp->devicePixelRatio() : 1.0); }

QPixmap Picture::pixmap(qreal ratio) const
{
    // A default-constructed Picture yields a null QPixmap and caches nothing.
    if (!m_draw)
        return QPixmap();
    // Size and ratio are part of the cache key, so the same picture at 32×32 on ratio 1 and ratio
    // 2 screens gets two entries. QPixmapCache may evict entries under its limit, in which case
    // the picture is simply drawn again.
    const QString key = QStringLiteral("labrivo|%1|%2x%3@%4").arg(m_key).arg(m_size.width()).arg(m_size.height()).arg(ratio);
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;
    pm = m_draw(ratio);
    QPixmapCache::insert(key, pm);
    return pm;
}

Picture Svg(const QString& name, const QSize& size)
{
    // Only the name goes into the key; pixmap() adds the size.
    return Picture(keyOf({QStringLiteral("svg"), name}), size, [name, size](qreal ratio) { return drawSvg(name, size, ratio); });
}

Picture Banner(const QString& text, const QSize& size, const QColor& background,
               const QColor& foreground, int pointSize, bool bold, bool centred)
{
    const QString key = keyOf({QStringLiteral("banner"), text, background.name(QColor::HexArgb),
                               foreground.name(QColor::HexArgb), QString::number(pointSize), QString::number(bold),
                               QString::number(centred)});
    return Picture(key, size, [=](qreal ratio) {
        QPixmap pm = blank(size, ratio);
        // The canvas is already transparent, so a fully transparent background skips the fill.
        if (background.alpha() != 0)
            pm.fill(background);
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
        // The text box starts 4 px in from the left and is 8 px narrower than the picture, leaving
        // 4 px on each side.
        p.drawText(QRect(QPoint(4, 0), size - QSize(8, 0)), flags, text);
        return pm;
    });
}

void FillGradient(QWidget* window, const QColor& top, const QColor& bottom)
{
    // In object mode, the 0-to-1 coordinates span the filled area, so the gradient runs from top
    // to bottom of the window at any size.
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    QPalette pal = window->palette();
    pal.setBrush(QPalette::Window, QBrush(g));
    window->setPalette(pal);
    // Without autoFillBackground, the palette's Window brush is not painted behind the widget.
    window->setAutoFillBackground(true);
}

void FillColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void TextColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    // foregroundRole() is included so that whatever role this widget draws its text with takes the
    // colour too.
    for (QPalette::ColorRole role : {QPalette::ButtonText, widget->foregroundRole(), QPalette::WindowText, QPalette::Text})
        pal.setColor(role, colour);
    QColor placeholder = colour;
    // Placeholder text is given half the alpha, rounded up: 255 gives 128 and 0 stays 0.
    placeholder.setAlpha((colour.alpha() + 1) / 2);
    pal.setColor(QPalette::PlaceholderText, placeholder);
    widget->setPalette(pal);
}

void StyleWhenShown(QWidget* widget, const QString& styleSheet)
{
    QWidget* window = widget->window();
    // An already polished window gets no further first Polish, so the sheet is applied at once.
    if (window->testAttribute(Qt::WA_WState_Polished))
        widget->setStyleSheet(styleSheet);
    else
        StylesAtPolish::of(window)->add(widget, styleSheet);
}

Picture Title(const QString& text, const QSize& size)
{
    return Picture(keyOf({QStringLiteral("title"), text}), size, [=](qreal ratio) {
        QPixmap pm = blank(size, ratio);
        QPainter p(&pm);
        smooth(p);
        QFont f = sans(size.height() * 0.8, true);
        f.setLetterSpacing(QFont::PercentageSpacing, 104);
        QPainterPath path;
        const QFontMetricsF fm(f);
        // This centres the ascent-to-descent span vertically: with height 40, ascent 30 and
        // descent 8, the baseline falls at 31.
        const qreal baseline = (size.height() + fm.ascent() - fm.descent()) / 2;
        path.addText(QPointF(4, baseline), f, text);
        // The shadow is the same path, offset by 2 px and filled in translucent black; the
        // translation is undone before the gradient fill so the text sits above its shadow.
        p.translate(2, 2);
        p.fillPath(path, QColor(0, 0, 0, 60));
        p.translate(-2, -2);
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, QColor(0x5D, 0x85, 0xA6));
        g.setColorAt(1, QColor(0x1F, 0x3A, 0x5C));
        p.fillPath(path, g);
        return pm;
    });
}

Picture Strip(const QString& text, const QSize& size)
{
    return Picture(keyOf({QStringLiteral("strip"), text}), size, [=](qreal ratio) {
        QPixmap pm = blank(size, ratio);
        QPainter p(&pm);
        smooth(p);
        QLinearGradient g(0, 0, size.width(), 0);
        g.setColorAt(0, QColor(0x3E, 0x64, 0x86));
        g.setColorAt(0.5, QColor(0x5D, 0x85, 0xA6));
        g.setColorAt(1, QColor(0x3E, 0x64, 0x86));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // A 4 px corner radius, with the text set at 58 % of the strip's height.
        p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), 4, 4);
        p.setFont(sans(size.height() * 0.58, true));
        p.setPen(Qt::white);
        p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
        return pm;
    });
}

Picture ButtonFace(const QString& text, const QSize& size)
{
    return Picture(keyOf({QStringLiteral("buttonface"), text}), size, [=](qreal ratio) {
        QPixmap pm = blank(size, ratio);
        QPainter p(&pm);
        smooth(p);
        // The 1 px inset keeps the outline pen inside the pixmap.
        const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, QColor(0x7E, 0xA6, 0xC8));
        g.setColorAt(0.5, QColor(0x5D, 0x85, 0xA6));
        g.setColorAt(1, QColor(0x3A, 0x5E, 0x80));
        p.setPen(QPen(QColor(0x2C, 0x4A, 0x66), 1));
        p.setBrush(g);
        p.drawRoundedRect(r, r.height() / 2.5, r.height() / 2.5);
        // Text is kept 8 px from the sides and 2 px from the top and bottom of the face, at no
        // more than half its height.
        const QRect box = r.toRect().adjusted(8, 2, -8, -2);
        QFont f = fitted(text, box, Qt::AlignCenter, int(size.height() * 0.5), true);
        p.setFont(f);
        // A translucent copy offset by 1 px is drawn first as a shadow, then the white text on
        // top.
        p.setPen(QColor(0, 0, 0, 80));
        p.drawText(box.translated(1, 1), Qt::AlignCenter, text);
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, text);
        return pm;
    });
}

Picture TextBlock(const QString& text, const QSize& size, const QColor& colour)
{
    return Picture(keyOf({QStringLiteral("textblock"), text, colour.name(QColor::HexArgb)}), size, [=](qreal ratio) {
        QPixmap pm = blank(size, ratio);
        QPainter p(&pm);
        smooth(p);
        const QRect box(QPoint(2, 2), size - QSize(4, 4));
        const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
        // The font is capped at 16 px and fitted to a box with a 2 px margin all round.
        p.setFont(fitted(text, box, flags, 16, false));
        p.setPen(colour);
        // Not clipped at the box: the font is chosen to fit it, and a text that still ran
        // over would show so in the margin rather than be cut unseen.
        p.drawText(box, flags | Qt::TextDontClip, text);
        return pm;
    });
}

Picture Header(const QString& picture, const QString& text, const QSize& size)
{
    return Picture(keyOf({QStringLiteral("header"), picture, text}), size, [=](qreal ratio) {
        QPixmap pm = blank(size, ratio);
        QPainter p(&pm);
        smooth(p);
        // A square icon of side height − 8 sits at (6, 4), leaving 4 px above and below. The text
        // box begins 12 px after it and ends 4 px from the right edge, since side + 18 + (width −
        // side − 22) = width − 4.
        const int side = size.height() - 8;
        p.drawPixmap(6, 4, Svg(picture, QSize(side, side)).pixmap(ratio));
        const QRect box(side + 18, 0, size.width() - side - 22, size.height());
        p.setFont(fitted(text, box, Qt::AlignLeft | Qt::AlignVCenter, int(size.height() * 0.5), true));
        p.setPen(QColor(0x1F, 0x3A, 0x5C));
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
        return pm;
    });
}

Picture Credits(const QSize& size, const QString& product, const QString& maker, const QString& web)
{
    return Picture(keyOf({QStringLiteral("credits"), product, maker, web}), size, [=](qreal ratio) {
        QPixmap pm = blank(size, ratio);
        QPainter p(&pm);
        smooth(p);
        const qreal w = size.width(), h = size.height();
        // The card and its artwork are a picture; the product, maker and address are set on it.
        p.drawPixmap(0, 0, Svg(QStringLiteral("crediti"), size).pixmap(ratio));
        // The icon's side is 30 % of the height, placed at 8 % of the width and 10 % of the
        // height. The title sits 16 px to its right, at 70 % of the icon's height and 15 % of an
        // icon lower.
        const int icon = int(h * 0.3);
        p.drawPixmap(QPointF(w * 0.08, h * 0.1), Svg(QStringLiteral("prodotto"), QSize(icon, icon)).pixmap(ratio));
        p.drawPixmap(QPointF(w * 0.08 + icon + 16, h * 0.1 + icon * 0.15),
                     Title(product, QSize(int(w * 0.6), int(icon * 0.7))).pixmap(ratio));
        // The lines below are centred across the full width in bands that start at 50 %, 66 %, 73
        // % and 84 % of the height.
        p.setFont(sans(h * 0.05, false));
        p.setPen(QColor(0x44, 0x44, 0x44));
        p.drawText(QRectF(0, h * 0.5, w, h * 0.08), Qt::AlignCenter,
                   QStringLiteral("Software per laboratori di analisi"));
        p.setPen(QColor(0x35, 0x25, 0x25));
        p.setFont(sans(h * 0.05, false));
        p.drawText(QRectF(0, h * 0.66, w, h * 0.07), Qt::AlignCenter, QStringLiteral("realizzato da"));
        p.setFont(sans(h * 0.07, true));
        p.drawText(QRectF(0, h * 0.73, w, h * 0.09), Qt::AlignCenter, maker);
        p.setFont(sans(h * 0.055, false));
        p.setPen(QColor(0x00, 0x00, 0x8B));
        p.drawText(QRectF(0, h * 0.84, w, h * 0.08), Qt::AlignCenter, web);
        return pm;
    });
}

} // namespace Pictures
