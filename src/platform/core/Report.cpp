/*
 * Turns a report document into pages and paints them. Document keeps free objects plus title, data
 * and footer bands, all in millimetres from the printable area's corner. Prepare copies them onto
 * PreparedPage lists, moving band objects down by a running y, opening a new page when a band does
 * not fit, and running a data band's fixed-line texts over several pages. Render then converts
 * each page's millimetres to device units through the margins and logical DPI and paints each
 * kind. Text goes through LayOutText, which takes its font from ResolveFont just as Render does.
 */
#include "platform/core/Report.h"

#include "platform/core/Fonts.h"

#include "platform/core/Clock.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Report {

namespace {

// Only text and picture objects answer to a name here, so a line or rectangle with that name is
// passed over and the search goes on.
Object* findIn(std::vector<Object>& objects, const QString& name)
{
    for (Object& o : objects) {
        if (o.name == name && (o.kind == Kind::Text || o.kind == Kind::Picture))
            return &o;
    }
    return nullptr;
}

// CR LF is replaced before a lone CR, or each such break would count twice: "a\r\nb\rc" gives a,
// b, c. Empty text still gives one empty line.
QStringList linesOf(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// A copy moved down by dy millimetres; only a text that asks for it gets [DATE] filled in, day and
// month as two digits, year as four.
Object finalObject(const Object& o, double dy, const QDate& today)
{
    Object out = o;
    out.rect.translate(0, dy);
    if (out.kind == Kind::Text && out.substituteDate)
        out.text.replace(QStringLiteral("[DATE]"), today.toString(QStringLiteral("dd/MM/yyyy")));
    return out;
}

// A data band text can run over pages line by line when its line distance is known.
bool splits(const Object& o) { return o.kind == Kind::Text && o.lineHeight > 0 && !o.wordWrap; }

} // namespace

// Landscape swaps the sides: 210 x 297 mm becomes 297 x 210 mm.
QSizeF PageSetup::paperMm() const
{
    QSizeF s = size.size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape)
        s.transpose();
    return s;
}

// Origin at the top-left margin; nothing is clamped, so margins wider than the paper give a
// negative size.
QRectF PageSetup::printableMm() const
{
    const QSizeF p = paperMm();
    return QRectF(margins.left(), margins.top(), p.width() - margins.left() - margins.right(),
                  p.height() - margins.top() - margins.bottom());
}

const Object* PreparedPage::find(const QString& name) const
{
    for (const Object& o : objects) {
        if (o.name == name)
            return &o;
    }
    return nullptr;
}

Object* Document::FindObject(const QString& objectName)
{
    // Searched in order: free objects, then the title, data and footer bands; the first text or
    // picture of that name wins.
    for (std::vector<Object>* list : {&objects, &title.objects, &data.objects, &footer.objects}) {
        if (Object* o = findIn(*list, objectName))
            return o;
    }
    return nullptr;
}

Object* Document::FindText(const QString& objectName)
{
    Object* o = FindObject(objectName);
    return o && o->kind == Kind::Text ? o : nullptr;
}

Object* Document::FindPicture(const QString& objectName)
{
    Object* o = FindObject(objectName);
    return o && o->kind == Kind::Picture ? o : nullptr;
}

// The reference points into objects and holds only until the next add, which may move the vector's
// elements.
Object& Document::add(Kind kind, const QString& objectName, const QRectF& rectMm)
{
    Object o;
    o.kind = kind;
    o.name = objectName;
    o.rect = rectMm;
    objects.push_back(o);
    return objects.back();
}

Object& Document::addText(const QString& objectName, const QRectF& rectMm, double fontSize,
                          Qt::Alignment align, const QString& text)
{
    Object& o = add(Kind::Text, objectName, rectMm);
    o.fontSize = fontSize;
    o.align = align;
    o.text = text;
    return o;
}

Object& Document::addPicture(const QString& objectName, const QRectF& rectMm, Placement placement)
{
    Object& o = add(Kind::Picture, objectName, rectMm);
    o.placement = placement;
    return o;
}

Object& Document::addLine(const QString& objectName, const QPointF& fromMm, const QPointF& toMm)
{
    // Kept as a rectangle from one point to the other, not normalised: its top-left and
    // bottom-right give back the two ends when drawn.
    return add(Kind::Line, objectName, QRectF(fromMm, toMm));
}

Object& Document::addRect(const QString& objectName, const QRectF& rectMm, const QColor& fill)
{
    Object& o = add(Kind::Rect, objectName, rectMm);
    o.fill = fill;
    return o;
}

Pages Document::Prepare() const { return Prepare(Clock::Today()); }

Pages Document::Prepare(const QDate& today) const
{
    Pages pages;
    const double pageHeight = page.printableMm().height();
    auto newPage = [&]() -> PreparedPage& {
        pages.push_back(PreparedPage{page, {}});
        return pages.back();
    };
    PreparedPage* current = &newPage();
    double y = 0;

    // Free objects land on the first page only, unshifted.
    for (const Object& o : objects)
        current->objects.push_back(finalObject(o, 0, today));

    for (const Object& o : title.objects)
        current->objects.push_back(finalObject(o, y, today));
    // y is where the next band starts, in millimetres below the printable area's top.
    y += title.height;

    if (!data.isEmpty()) {
        const bool splittable = std::any_of(data.objects.begin(), data.objects.end(), splits);
        // The 1e-6 slack lets a band that fills the page exactly, up to rounding, still count as
        // fitting.
        const bool fits = y + data.height <= pageHeight + 1e-6;
        if (fits || !splittable) {
            // A band that cannot split moves whole to a fresh page, unless it already starts at
            // the top, where it is placed anyway and runs past the bottom.
            if (!fits && y > 0) {
                current = &newPage();
                y = 0;
            }
            for (const Object& o : data.objects)
                current->objects.push_back(finalObject(o, y, today));
            y += data.height;
        } else {
            // Split the band: its line texts continue at the top of the next pages.
            std::vector<QStringList> rest(data.objects.size());
            // The smallest gap below a running text inside the band, kept after its last line:
            // band 20 mm, text bottom 15 mm gives 5 mm.
            double padding = data.height;
            for (size_t i = 0; i < data.objects.size(); ++i) {
                const Object& o = data.objects[i];
                if (!splits(o))
                    continue;
                if (!o.text.isEmpty())
                    rest[i] = linesOf(o.text);
                padding = std::min(padding, std::max(0.0, data.height - o.rect.bottom()));
            }
            bool first = true;
            double bandTop = y;
            // One pass per page: every running text takes as many of its remaining lines as fit
            // below bandTop.
            for (;;) {
                bool more = false;
                double bottom = bandTop;
                for (size_t i = 0; i < data.objects.size(); ++i) {
                    const Object& o = data.objects[i];
                    if (!splits(o)) {
                        // Objects that do not run are placed once, on the band's first page.
                        if (first) {
                            current->objects.push_back(finalObject(o, bandTop, today));
                            bottom = std::max(bottom, bandTop + o.rect.bottom());
                        }
                        continue;
                    }
                    const double room = pageHeight - bandTop - o.rect.top();
                    // Example: page 250 mm, bandTop 240, text top 2, lines of 4 mm: room 8 mm, two
                    // lines fit.
                    int fit = std::max(0, int(std::floor(room / o.lineHeight + 1e-6)));
                    if (fit == 0 && bandTop == 0)
                        fit = 1; // a page always takes at least one line
                    const int n = std::min<int>(fit, rest[i].size());
                    Object part = finalObject(o, bandTop, today);
                    part.text = QStringList(rest[i].mid(0, n)).join(QLatin1Char('\n'));
                    // The part is only as tall as the lines it holds, so bottom follows the last
                    // line placed.
                    part.rect.setHeight(n * o.lineHeight);
                    // On later pages a text that has run out places no empty part.
                    if (first || n > 0)
                        current->objects.push_back(part);
                    rest[i] = rest[i].mid(n);
                    bottom = std::max(bottom, part.rect.bottom());
                    more = more || !rest[i].isEmpty();
                }
                first = false;
                if (!more) {
                    // The band ends below the lowest part or fixed object on its last page, plus
                    // the padding.
                    y = bottom + padding;
                    break;
                }
                current = &newPage();
                bandTop = 0;
            }
        }
    }

    if (!footer.isEmpty()) {
        // The footer follows straight after the data, not at the page's foot; only when it would
        // cross the bottom, with y past the top, does it move to a new page.
        if (y + footer.height > pageHeight + 1e-6 && y > 0) {
            current = &newPage();
            y = 0;
        }
        for (const Object& o : footer.objects)
            current->objects.push_back(finalObject(o, y, today));
    }
    return pages;
}

QFont ResolveFont(const QString& family, double pointSize, bool bold, bool italic)
{
    QFont f = Fonts::Of(family, pointSize, bold, italic);
    // The same advances on screen, printer and PDF.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

std::unique_ptr<QTextLayout> LayOutParagraph(const QString& paragraph, const QFont& font, QPaintDevice* device,
                                             qreal width, bool wrap)
{
    auto layout = std::make_unique<QTextLayout>(paragraph, font, device);
    QTextOption option;
    // Wrapping breaks inside a word only when the word alone is wider than the line; with wrap off
    // the paragraph is a single line however long.
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
        line.setLineWidth(width);
    layout->endLayout();
    return layout;
}

// Returns the visible part of each line with its baseline origin in device units. Lines hold
// QTextLine handles into layouts owned by unique_ptr, so growing the vector leaves those layouts
// where they are.
std::vector<DrawnLine> LayOutText(const Object& text, QPaintDevice* device, const QRectF& r)
{
    struct Line {
        QTextLine line; // of the layout its paragraph keeps below
        const QString* paragraph;
        qreal width;
        qreal ascent;
        qreal height;
    };
    const QFont font = ResolveFont(text.fontFamily, text.fontSize, text.bold, text.italic);
    // Without a device 96 dpi is assumed; a fixed line height of 4 mm then takes 4 × 96 / 25.4 ≈
    // 15.1 units.
    const double unitsPerMm = device ? device->logicalDpiY() / 25.4 : 96 / 25.4;
    const QStringList paragraphs = linesOf(text.text);
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<Line> lines;
    for (const QString& paragraph : paragraphs) {
        layouts.push_back(LayOutParagraph(paragraph, font, device, r.width(), text.wordWrap));
        const QTextLayout& layout = *layouts.back();
        for (int n = 0; n < layout.lineCount(); ++n) {
            const QTextLine tl = layout.lineAt(n);
            lines.push_back({tl, &paragraph, tl.naturalTextWidth(), tl.ascent(),
                             text.lineHeight > 0 ? text.lineHeight * unitsPerMm : tl.height()});
        }
    }

    qreal total = 0;
    for (const Line& l : lines)
        total += l.height;
    // Lines taller together than their object start at the top and are cut at the
    // bottom edge. A single line keeps its alignment even when a little too tall (8 pt
    // in a 3 mm cell): centred, it loses a sliver at both edges instead of its descenders.
    qreal y = r.top();
    if (total <= r.height() || lines.size() == 1) {
        if (text.align & Qt::AlignVCenter)
            y += (r.height() - total) / 2;
        else if (text.align & Qt::AlignBottom)
            y += r.height() - total;
    }

    std::vector<DrawnLine> out;
    for (const Line& l : lines) {
        // A line with less than a fifth of its height inside would show nothing of it.
        if (y + l.height * 0.2 >= r.bottom())
            break;
        // A line wider than its object starts at the left and is cut at the right edge.
        qreal x = r.left();
        if (l.width <= r.width()) {
            if (text.align & Qt::AlignHCenter)
                x += (r.width() - l.width) / 2;
            else if (text.align & Qt::AlignRight)
                x += r.width() - l.width;
        }
        // Characters are kept while they start inside; asking only as far as the edge
        // keeps a long line's cost to what shows of it.
        const int start = l.line.textStart();
        const int length = l.line.textLength();
        int keep = 0;
        // Example: with the right edge at 50, characters are kept while each one's start lies left
        // of 50, stopping at the first that does not.
        while (keep < length && x + l.line.cursorToX(start + keep) - l.line.x() < r.right() - 1e-6)
            ++keep;
        // A high surrogate kept without its low half would draw a broken character, so the pair is
        // dropped together.
        if (keep < length && keep > 0 && l.paragraph->at(start + keep - 1).isHighSurrogate())
            --keep;
        // The origin is the baseline: the line's top plus its ascent.
        out.push_back({l.paragraph->mid(start, keep), QPointF(x, y + l.ascent)});
        y += l.height;
    }
    return out;
}

void Render(QPainter& painter, const PreparedPage& page)
{
    QPaintDevice* device = painter.device();
    // At 300 dpi one millimetre is 300 / 25.4 ≈ 11.8 units, so a 10 mm left margin puts x 0 at
    // about 118 units.
    const double kx = device->logicalDpiX() / 25.4;
    const double ky = device->logicalDpiY() / 25.4;
    const QMarginsF m = page.setup.margins;
    auto toDevice = [&](const QRectF& mm) {
        return QRectF((m.left() + mm.x()) * kx, (m.top() + mm.y()) * ky, mm.width() * kx, mm.height() * ky);
    };

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Object& o : page.objects) {
        const QRectF r = toDevice(o.rect);
        // Each object's clip, pen, brush and font are undone by restore before the next.
        painter.save();
        switch (o.kind) {
        case Kind::Text: {
            if (o.fill.isValid() && o.fill.alpha() > 0)
                painter.fillRect(r, o.fill);
            // IntersectClip keeps any clip the caller set; text past the object's edges is cut.
            painter.setClipRect(r, Qt::IntersectClip);
            painter.setFont(ResolveFont(o.fontFamily, o.fontSize, o.bold, o.italic));
            painter.setPen(o.color);
            for (const DrawnLine& line : LayOutText(o, device, r)) {
                if (!line.text.isEmpty())
                    painter.drawText(line.origin, line.text);
            }
            break;
        }
        case Kind::Picture: {
            if (o.picture.isNull() || r.isEmpty())
                break;
            const QSizeF image = o.picture.size();
            // The smaller ratio fits the whole picture inside, proportions kept, enlarging a small
            // one too: 200 x 100 in a 100 x 100 rectangle gives scale 0.5 and 100 x 50, at the top
            // left unless centred.
            const double scale = std::min(r.width() / image.width(), r.height() / image.height());
            QRectF target(r.topLeft(), image * scale);
            if (o.placement == Placement::Centre)
                target.moveCenter(r.center());
            painter.drawImage(target, o.picture);
            break;
        }
        case Kind::Line:
            // The width in millimetres is scaled by the horizontal factor; flat caps end the line
            // exactly at its two points.
            painter.setPen(QPen(o.outline, o.penWidth * kx, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case Kind::Rect:
            // An invalid outline or fill colour means no border or no filling.
            painter.setPen(o.outline.isValid() ? QPen(o.outline, o.penWidth * kx) : QPen(Qt::NoPen));
            painter.setBrush(o.fill.isValid() ? QBrush(o.fill) : QBrush(Qt::NoBrush));
            painter.drawRect(r);
            break;
        }
        painter.restore();
    }
}

} // namespace Report
