/*
 * Turns prepared report pages into plain text for comparing with reviewed expectation files, and
 * lays out text objects to see which lines get drawn. DescribePages writes a header line for each
 * page and one line for each object through describe(), whose number, colour, alignment and
 * quoting helpers keep every value in a fixed form. PageModelDifference compares that text with
 * the expectation, writes the actual model out for review and names the first differing line;
 * CompareWithExpected turns the result into a test failure. DrawnLines measures text on an
 * in-memory image set to 1200 dots per inch.
 */
#include "support/PageModel.h"

#include <QImage>

namespace {

// Six significant digits, so 10.0 prints as "10" and 1.0/3 as "0.333333".
QString num(double v) { return QString::number(v, 'g', 6); }

// Set flags are joined in a fixed order, e.g. AlignLeft|AlignVCenter gives "left|vcenter"; no
// flags give an empty string.
QString alignment(Qt::Alignment a)
{
    QStringList parts;
    if (a & Qt::AlignLeft)
        parts << "left";
    if (a & Qt::AlignRight)
        parts << "right";
    if (a & Qt::AlignHCenter)
        parts << "hcenter";
    if (a & Qt::AlignJustify)
        parts << "justify";
    if (a & Qt::AlignTop)
        parts << "top";
    if (a & Qt::AlignBottom)
        parts << "bottom";
    if (a & Qt::AlignVCenter)
        parts << "vcenter";
    return parts.join(QLatin1Char('|'));
}

// An invalid colour prints "none", and any other colour prints as #AARRGGBB so that differences in
// alpha show.
QString colour(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("none"); }

QString quoted(QString s)
{
    // Backslashes are escaped first so the ones added below are not doubled; e.g. a"b becomes
    // "a\"b", and line breaks become \n, which keeps each object on one line.
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    s.replace(QLatin1Char('"'), QLatin1String("\\\""));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    s.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString describe(const Report::Object& o)
{
    const QRectF& r = o.rect;
    // Left, top, then width x height, all in mm.
    const QString place = QStringLiteral("%1 %2 %3x%4").arg(num(r.left()), num(r.top()), num(r.width()), num(r.height()));
    switch (o.kind) {
    case Report::Kind::Text:
        return QStringLiteral("text %1 %2 font=%3/%4%5%6 align=%7 wrap=%8 line=%9 fill=%10 colour=%11 date=%12 %13")
            .arg(o.name, place, o.fontFamily, num(o.fontSize), o.bold ? "/bold" : "", o.italic ? "/italic" : "",
                 alignment(o.align), o.wordWrap ? "yes" : "no", num(o.lineHeight), colour(o.fill), colour(o.color),
                 o.substituteDate ? "yes" : "no", quoted(o.text));
    case Report::Kind::Picture:
        return QStringLiteral("picture %1 %2 at=%3 picture=%4x%5")
            .arg(o.name, place, o.placement == Report::Placement::TopLeft ? "top-left" : "centre")
            .arg(o.picture.width())
            .arg(o.picture.height());
    case Report::Kind::Line:
        // A line runs from the rect's left,top corner to its right,bottom corner, so a rect of
        // width 0 describes a vertical line.
        return QStringLiteral("line %1 from %2,%3 to %4,%5 pen=%6 %7")
            .arg(o.name, num(r.left()), num(r.top()), num(r.right()), num(r.bottom()), colour(o.outline),
                 num(o.penWidth));
    case Report::Kind::Rect:
        return QStringLiteral("rect %1 %2 fill=%3 outline=%4 pen=%5")
            .arg(o.name, place, colour(o.fill), colour(o.outline), num(o.penWidth));
    }
    // Reached only for a kind not listed above, which gives an empty line.
    return QString();
}

} // namespace

QString DescribePages(const Report::Pages& pages)
{
    QStringList lines;
    for (size_t i = 0; i < pages.size(); ++i) {
        const Report::PageSetup& s = pages[i].setup;
        const QMarginsF m = s.margins;
        // Pages are numbered from 1, and margins are listed as left, top, right, bottom.
        lines << QStringLiteral("page %1 %2 %3x%4 %5 margins=%6,%7,%8,%9")
                     .arg(i + 1)
                     .arg(s.size.name(), num(s.paperMm().width()), num(s.paperMm().height()),
                          s.orientation == QPageLayout::Portrait ? "portrait" : "landscape", num(m.left()),
                          num(m.top()), num(m.right()), num(m.bottom()));
        for (const Report::Object& o : pages[i].objects)
            lines << describe(o);
    }
    // Every line, the last included, ends with a newline.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString PageModelDifference(const QString& actual, const QString& name, const QString& expectedDir)
{
    QFile in(expectedDir + QStringLiteral("/") + name);
    // A missing or unreadable expectation reads as empty, so the comparison reports a difference.
    const QString expected = in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
    if (actual == expected)
        return QString();
    // The model goes to the folder named by the build-directory environment variable, or to the
    // temporary folder when it is unset; a failed write is ignored, and the message still names
    // that path.
    const QString dir = qEnvironmentVariable("LABRIVO_BUILD_DIR", QDir::tempPath());
    const QString written = dir + QStringLiteral("/") + name;
    QFile out(written);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(actual.toUtf8());
    const QStringList a = actual.split(QLatin1Char('\n'));
    const QStringList e = expected.split(QLatin1Char('\n'));
    int i = 0;
    while (i < a.size() && i < e.size() && a[i] == e[i])
        ++i;
    return QStringLiteral("%1 differs at line %2 (the model is in %3):\n  expected: %4\n  actual:   %5")
        .arg(name)
        .arg(i + 1)
        .arg(written, i < e.size() ? e[i] : QStringLiteral("(end)"), i < a.size() ? a[i] : QStringLiteral("(end)"));
}

void CompareWithExpected(const QString& actual, const QString& name, const QString& expectedDir)
{
    const QString failure = PageModelDifference(actual, name, expectedDir);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QStringList DrawnLines(const Report::Pages& pages, const QString& objectName)
{
    // An 8x8 image is enough because only its resolution matters: 1200/0.0254 rounds to 47244 dots
    // per metre, which is 1200 dpi.
    QImage device(8, 8, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(1200 / 0.0254));
    device.setDotsPerMeterY(qRound(1200 / 0.0254));
    // k converts mm to dots, about 47.24 per mm; e.g. an object at x = 10 mm with a 20 mm left
    // margin starts near 1417 dots.
    const double k = 1200 / 25.4;
    QStringList lines;
    for (const Report::PreparedPage& page : pages) {
        const QMarginsF m = page.setup.margins;
        for (const Report::Object& o : page.objects) {
            if (o.kind != Report::Kind::Text || o.name != objectName)
                continue;
            // The page margins are added because object rects are placed relative to them.
            const QRectF r((m.left() + o.rect.x()) * k, (m.top() + o.rect.y()) * k, o.rect.width() * k,
                           o.rect.height() * k);
            // Collects the lines LayOutText returns for this rect, across all pages and every text
            // object with this name.
            for (const Report::DrawnLine& line : Report::LayOutText(o, &device, r))
                lines.append(line.text);
        }
    }
    return lines;
}
