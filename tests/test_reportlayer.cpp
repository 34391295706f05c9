/*
 * Checks the report layer from the document model down to the page and the PDF file. Documents
 * built in code are passed to Prepare, whose pages are checked for text, position and page breaks.
 * LayOutText is measured against QFontMetricsF on a 1200 dpi image, so every expected position is
 * in device dots, about 47.24 to the millimetre. Render paints a picture onto an image whose
 * pixels are sampled. ExportPdf output is read back with the pdfinfo, pdftotext and pdffonts
 * tools, and also checked when the target cannot be written or a read fails partway.
 */
#include <QtTest>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextLayout>

#include "platform/ReportOutput.h"
#include "platform/core/Report.h"
#include "support/FailingSync.h"

namespace {

// A device of 1200 dots per inch for layout checks.
QImage device(int dpi = 1200, QSize size = QSize(8, 8))
{
    // The image's dots per metre set the resolution that font metrics and layout use. For example,
    // qRound(1200 / 0.0254) gives 47244 dots a metre, so one millimetre is 1200 / 25.4 ≈ 47.24
    // dots, the factor k used below.
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // A white background lets the picture test treat any non-red pixel as outside the drawn
    // picture.
    image.fill(Qt::white);
    return image;
}

// Returns the program's standard output as UTF-8. If the program is missing or does not finish
// within 30 seconds, it returns an empty string, so the PDF checks fail on their patterns instead
// of waiting forever.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Each private slot is one test case, and a slot ending in _data supplies the rows for the slot of
// the same name. Q_OBJECT in a .cpp file is why the generated .moc is included at the end.
class TestReportLayer : public QObject {
    Q_OBJECT
private slots:
    void findObjectTakesTextsAndPictures()
    {
        Report::Document d;
        d.addText(QStringLiteral("txtA"), QRectF(0, 0, 10, 4), 8);
        d.addPicture(QStringLiteral("imgA"), QRectF(0, 5, 10, 4), Report::Placement::TopLeft);
        d.addRect(QStringLiteral("shpA"), QRectF(0, 10, 10, 4));
        d.addLine(QStringLiteral("linA"), QPointF(0, 20), QPointF(10, 20));
        Report::Object footerText;
        footerText.name = QStringLiteral("txtPagina");
        d.footer.objects.push_back(footerText);

        // Each lookup is by exact, case-sensitive name ("txta" misses "txtA") and is filtered by
        // kind. Rectangles and lines are never returned, and an Object with only its name set,
        // sitting in the footer band, still counts as text.
        QVERIFY(d.FindText(QStringLiteral("txtA")));
        QVERIFY(d.FindPicture(QStringLiteral("imgA")));
        QVERIFY(!d.FindText(QStringLiteral("imgA")));
        QVERIFY(!d.FindObject(QStringLiteral("shpA")));
        QVERIFY(!d.FindObject(QStringLiteral("linA")));
        QVERIFY(!d.FindObject(QStringLiteral("txta")));
        QVERIFY(d.FindText(QStringLiteral("txtPagina")));
    }

    void textsArePrintedLiterally_data()
    {
        QTest::addColumn<bool>("substituteDate");
        QTest::addColumn<QString>("expected");
        // Without the option the text comes back character for character: brackets, tags and
        // entities are not interpreted. With it, only [DATE] is replaced by the date given to
        // Prepare, written as dd/MM/yyyy.
        QTest::newRow("plain") << false << QStringLiteral("[DATE] [Cliente] <b>x</b> &amp; [1+1]");
        QTest::newRow("date option") << true << QStringLiteral("15/03/2026 [Cliente] <b>x</b> &amp; [1+1]");
    }
    void textsArePrintedLiterally()
    {
        QFETCH(bool, substituteDate);
        QFETCH(QString, expected);
        Report::Document d;
        // addText returns the new object by reference, so substituteDate is set on the object
        // stored in the document.
        d.addText(QStringLiteral("txt"), QRectF(0, 0, 100, 5), 8, Qt::AlignLeft,
                  QStringLiteral("[DATE] [Cliente] <b>x</b> &amp; [1+1]"))
            .substituteDate = substituteDate;
        // The date is passed in explicitly so the expected string does not depend on the day the
        // test runs.
        const Report::Pages pages = d.Prepare(QDate(2026, 3, 15));
        QCOMPARE(pages.size(), size_t(1));
        QCOMPARE(pages[0].find(QStringLiteral("txt"))->text, expected);
    }

    // A summary: title on the first page, a block of lines that runs over pages, a
    // footer once after the last line.
    void blockRunsOverPages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pageCount");
        // Even with no rows, the title and footer still make exactly one page.
        QTest::newRow("empty") << 0 << 1;
        QTest::newRow("one page") << 40 << 1;
        QTest::newRow("100 rows") << 100 << 2;
        QTest::newRow("200 rows") << 200 << 4;
    }
    void blockRunsOverPages()
    {
        QFETCH(int, rows);
        QFETCH(int, pageCount);
        // A report unit is 1/96 inch, about 0.2646 mm, so a 12.822-unit line is about 3.39 mm. 40
        // rows take about 136 mm and fit on one page with the 8 mm title and 8 mm footer. 100 rows
        // take about 339 mm and 200 rows about 678 mm, so these need more pages.
        const double unit = 25.4 / 96; // one report unit in mm
        Report::Document d;
        d.page.orientation = QPageLayout::Landscape;
        d.title.height = 8;
        Report::Object title;
        title.name = QStringLiteral("txtTitolo");
        title.rect = QRectF(2, 1, 273, 5);
        title.text = QStringLiteral("Riepilogo");
        d.title.objects.push_back(title);
        QStringList lines;
        for (int i = 1; i <= rows; ++i)
            lines << QStringLiteral("row %1").arg(i);
        Report::Object block;
        block.name = QStringLiteral("txtRiepilogo");
        block.fontFamily = QStringLiteral("Courier New");
        block.fontSize = 8;
        block.lineHeight = 12.822 * unit;
        block.text = lines.join(QLatin1Char('\n'));
        // The rect is exactly rows line heights tall, so the block has no spare space to absorb a
        // cut.
        block.rect = QRectF(3, 0, 273, rows * 12.822 * unit);
        d.data.objects.push_back(block);
        // The data band is 10 units taller than its block.
        d.data.height = block.rect.height() + 10 * unit;
        d.footer.height = 8;
        Report::Object footer;
        footer.name = QStringLiteral("txtPagina");
        footer.rect = QRectF(3, 2, 272, 5);
        footer.text = QStringLiteral("Stampa eseguita in data [DATE]");
        footer.substituteDate = true;
        d.footer.objects.push_back(footer);

        const Report::Pages pages = d.Prepare(QDate(2026, 3, 15));
        QCOMPARE(int(pages.size()), pageCount);
        QStringList printed;
        int titles = 0;
        int footers = 0;
        for (size_t i = 0; i < pages.size(); ++i) {
            // The landscape orientation must hold on every page: 297 × 210 mm.
            QCOMPARE(pages[i].setup.paperMm(), QSizeF(297, 210));
            for (const Report::Object& o : pages[i].objects) {
                // No object may reach below 190 mm. The 1e-6 absorbs rounding from summing many
                // fractional line heights.
                QVERIFY2(o.rect.bottom() <= 190 + 1e-6, qPrintable(o.name));
                if (o.name == QLatin1String("txtTitolo")) {
                    QCOMPARE(i, size_t(0));
                    QCOMPARE(o.rect.top(), 1.0);
                    ++titles;
                } else if (o.name == QLatin1String("txtPagina")) {
                    QCOMPARE(i, pages.size() - 1);
                    QCOMPARE(o.text, QStringLiteral("Stampa eseguita in data 15/03/2026"));
                    ++footers;
                } else if (!o.text.isEmpty()) {
                    QCOMPARE(o.rect.top(), i == 0 ? 8.0 : 0.0);
                    printed << o.text.split(QLatin1Char('\n'));
                }
            }
        }
        QCOMPARE(titles, 1);
        QCOMPARE(footers, 1);
        // Joining the pieces of all pages must give back every row once, in order: nothing is lost
        // or repeated at a page break.
        QCOMPARE(printed, lines);
    }

    // Text that does not fit is cut at the object's edges: characters that would begin
    // beyond the right edge and lines that would barely show below the bottom are not drawn.
    void textIsCutAtItsEdges_data()
    {
        QTest::addColumn<Qt::Alignment>("align");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        const QString longText = QStringLiteral("Acqua potabile prelevata dal rubinetto della cucina al piano terra "
                                                "secondo la procedura interna numero 12 del laboratorio");
        QTest::newRow("left, single line") << Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter) << false << longText << 1;
        QTest::newRow("centred, single line") << Qt::Alignment(Qt::AlignCenter) << false << longText << 1;
        // Three copies of the long text wrap to more lines than the 9 mm height allows. Only three
        // lines are expected to be drawn, the third partly visible.
        QTest::newRow("wrapping") << Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter) << true
                                  << (longText + QLatin1Char(' ') + longText + QLatin1Char(' ') + longText) << 3;
    }
    void textIsCutAtItsEdges()
    {
        QFETCH(Qt::Alignment, align);
        QFETCH(bool, wrap);
        QFETCH(QString, text);
        QFETCH(int, lines);
        QImage image = device();
        Report::Object o;
        o.text = text;
        o.fontSize = 9;
        o.align = align;
        o.wordWrap = wrap;
        // k converts millimetres to dots on the 1200 dpi device.
        const double k = 1200 / 25.4;
        const QRectF r(10 * k, 10 * k, 60 * k, 9 * k); // 60 x 9 mm: two and a half lines of 9 pt
        const std::vector<Report::DrawnLine> drawn = Report::LayOutText(o, &image, r);
        QCOMPARE(int(drawn.size()), lines);
        const QFontMetricsF fm(Report::ResolveFont(o.fontFamily, o.fontSize), &image);
        // Too wide to fit: starts at the left whatever the alignment; too tall: at the top.
        QCOMPARE(drawn.front().origin.x(), r.left());
        if (wrap)
            QCOMPARE(drawn.front().origin.y(), r.top() + fm.ascent());
        QString shown;
        for (const Report::DrawnLine& line : drawn) {
            QVERIFY(!line.text.isEmpty());
            // The line's top (baseline minus ascent) must start above the object's bottom edge.
            QVERIFY(line.origin.y() - fm.ascent() < r.bottom());
            // The last character begins inside the object, the next one would not.
            QVERIFY(fm.horizontalAdvance(line.text.chopped(1)) < r.width());
            shown += line.text;
        }
        // The shown text is a strict prefix: the end is cut off, but nothing in the middle is
        // skipped.
        QVERIFY(shown.size() < text.size());
        QVERIFY(text.startsWith(shown));
        if (!wrap)
            QVERIFY(fm.horizontalAdvance(shown) >= r.width());
    }

    void shortTextIsAligned_data()
    {
        QTest::addColumn<Qt::Alignment>("align");
        // For example, centred means x = left + 0.5 × (width − text advance).
        QTest::addColumn<double>("x"); // share of the free width left of the text
        QTest::addColumn<double>("y"); // share of the free height above the text
        QTest::newRow("left top") << Qt::Alignment(Qt::AlignLeft | Qt::AlignTop) << 0.0 << 0.0;
        QTest::newRow("centred") << Qt::Alignment(Qt::AlignCenter) << 0.5 << 0.5;
        QTest::newRow("right bottom") << Qt::Alignment(Qt::AlignRight | Qt::AlignBottom) << 1.0 << 1.0;
    }
    void shortTextIsAligned()
    {
        QFETCH(Qt::Alignment, align);
        QFETCH(double, x);
        QFETCH(double, y);
        QImage image = device();
        Report::Object o;
        o.text = QStringLiteral("mg/l");
        o.fontSize = 8;
        o.align = align;
        const QRectF r(100, 200, 900, 300);
        const std::vector<Report::DrawnLine> drawn = Report::LayOutText(o, &image, r);
        QCOMPARE(drawn.size(), size_t(1));
        QCOMPARE(drawn[0].text, o.text);
        const QFontMetricsF fm(Report::ResolveFont(o.fontFamily, o.fontSize), &image);
        // The tolerance of 2 dots is about 0.04 mm at 1200 dpi.
        QVERIFY(qAbs(drawn[0].origin.x() - (r.left() + x * (r.width() - fm.horizontalAdvance(o.text)))) < 2);
        // The origin is the baseline, so the ascent is subtracted to compare the line's top with
        // the expected share of the free height.
        QVERIFY(qAbs(drawn[0].origin.y() - fm.ascent() - (r.top() + y * (r.height() - fm.height()))) < 2);
    }

    // An 8 pt line in a 3 mm cell is a little taller than the cell: centred, it loses
    // as much above as below, rather than the whole overflow off its descenders.
    void singleLineTallerThanItsObjectStaysCentred()
    {
        QImage image = device();
        Report::Object o;
        o.text = QStringLiteral("Magnesio mg/l");
        o.fontSize = 8;
        o.align = Qt::AlignLeft | Qt::AlignVCenter;
        const double k = 1200 / 25.4;
        // The cell is 3 mm, about 141.7 dots. The assertion below confirms the 8 pt line's ascent
        // plus descent is taller than that.
        const QRectF r(10 * k, 10 * k, 50 * k, 3 * k);
        const std::vector<Report::DrawnLine> drawn = Report::LayOutText(o, &image, r);
        QCOMPARE(drawn.size(), size_t(1));
        QCOMPARE(drawn[0].text, o.text);
        const QFontMetricsF fm(Report::ResolveFont(o.fontFamily, o.fontSize), &image);
        QVERIFY(fm.ascent() + fm.descent() > r.height());
        // above is how far the line's top rises over the cell, and below is how far its descent
        // drops past the bottom. Centring must split the overflow evenly, within 2 dots.
        const double above = r.top() - (drawn[0].origin.y() - fm.ascent());
        const double below = drawn[0].origin.y() + fm.descent() - r.bottom();
        QVERIFY2(qAbs(above - below) < 2, qPrintable(QStringLiteral("%1 above, %2 below").arg(above).arg(below)));
    }

    // A long text comes out as measuring every character's start one by one lays it
    // out: the same lines, cut after the same characters, at the same places.
    void longTextAsMeasuredOneByOne_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("length");
        QTest::addColumn<Qt::Alignment>("align");
        QTest::newRow("one line") << false << 5000 << Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("one line, centred") << false << 5000 << Qt::Alignment(Qt::AlignCenter);
        QTest::newRow("wrapped") << true << 20000 << Qt::Alignment(Qt::AlignLeft | Qt::AlignTop);
    }
    void longTextAsMeasuredOneByOne()
    {
        QFETCH(bool, wrap);
        QFETCH(int, length);
        QFETCH(Qt::Alignment, align);
        QImage image = device();
        Report::Object o;
        // The emoji lies outside the Basic Multilingual Plane and takes two UTF-16 units, so long
        // texts include surrogate pairs that a cut could split.
        const QString words = QString::fromUtf8("conducibilità elettrica a 20 °C µS/cm \U0001F9EA 0,5 mg/l ");
        while (o.text.size() < length)
            o.text += words;
        o.text.truncate(length);
        // The newline splits the text into two paragraphs. Without wrapping, that gives exactly
        // two lines.
        o.text.insert(length / 3, QLatin1Char('\n'));
        o.fontSize = 9;
        o.align = align;
        o.wordWrap = wrap;
        const double k = 1200 / 25.4;
        // The width 101.3 mm is not a whole number of millimetres.
        const QRectF r(10 * k, 10 * k, 101.3 * k, 30 * k);

        struct Line {
            QString text;
            QVector<qreal> starts;
            qreal width, ascent, height;
        };
        std::vector<Line> lines;
        for (const QString& paragraph : o.text.split(QLatin1Char('\n'))) {
            // The reference uses the same paragraph layout the report layer exposes. It then
            // applies the placement rules itself, so only the cutting and placing are being
            // compared.
            const std::unique_ptr<QTextLayout> layout
                = Report::LayOutParagraph(paragraph, Report::ResolveFont(o.fontFamily, o.fontSize), &image, r.width(), wrap);
            for (int n = 0; n < layout->lineCount(); ++n) {
                const QTextLine tl = layout->lineAt(n);
                Line line{paragraph.mid(tl.textStart(), tl.textLength()), {}, tl.naturalTextWidth(), tl.ascent(),
                          tl.height()};
                // Each character's start is taken from cursorToX relative to the line's own x, so
                // the starts do not depend on where the layout put the line.
                for (int i = 0; i < tl.textLength(); ++i)
                    line.starts.append(tl.cursorToX(tl.textStart() + i) - tl.x());
                lines.push_back(line);
            }
        }
        qreal total = 0;
        for (const Line& l : lines)
            total += l.height;
        qreal y = r.top();
        // Vertical centring needs AlignVCenter and applies only when all lines fit, or when there
        // is a single line. A single line taller than its box is still centred, as in the previous
        // test.
        if ((total <= r.height() || lines.size() == 1) && (align & Qt::AlignVCenter))
            y += (r.height() - total) / 2;
        std::vector<Report::DrawnLine> expected;
        for (const Line& l : lines) {
            // A line is dropped once its top plus a fifth of its height reaches the bottom. Every
            // later line sits lower, so the loop stops there.
            if (y + l.height * 0.2 >= r.bottom())
                break;
            qreal x = r.left();
            // Horizontal centring applies only to a line that fits. A wider line starts at the
            // left edge.
            if (l.width <= r.width() && (align & Qt::AlignHCenter))
                x += (r.width() - l.width) / 2;
            int keep = 0;
            // A character is kept while its start lies left of the right edge. The 1e-6 keeps a
            // start that lands exactly on the edge out.
            while (keep < l.text.size() && x + l.starts[keep] < r.right() - 1e-6)
                ++keep;
            // If the cut falls between the two halves of a surrogate pair, the high half is
            // dropped too, so half a character is never drawn.
            if (keep < l.text.size() && keep > 0 && l.text[keep - 1].isHighSurrogate())
                --keep;
            // The stored origin is the baseline, one ascent below the line's top.
            expected.push_back({l.text.left(keep), QPointF(x, y + l.ascent)});
            y += l.height;
        }

        const std::vector<Report::DrawnLine> drawn = Report::LayOutText(o, &image, r);
        QCOMPARE(drawn.size(), expected.size());
        // The row counts guarantee at least two lines unwrapped (one per paragraph) and at least
        // five wrapped, so the comparison is not trivially empty.
        QVERIFY(drawn.size() >= (wrap ? 5u : 2u));
        for (size_t i = 0; i < drawn.size(); ++i) {
            QCOMPARE(drawn[i].text, expected[i].text);
            QCOMPARE(drawn[i].origin, expected[i].origin);
        }
    }

    // A picture is scaled into its frame without distortion, at the corner or centred.
    void pictureKeepsItsProportions_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<int>("placement");
        QTest::addColumn<QRectF>("expectedMm"); // inside the printable area
        // Frame 1, 1, 69 x 39 mm.
        QTest::newRow("tall, top-left") << QSize(100, 300) << int(Report::Placement::TopLeft) << QRectF(1, 1, 13, 39);
        QTest::newRow("wide, top-left") << QSize(690, 100) << int(Report::Placement::TopLeft) << QRectF(1, 1, 69, 10);
        QTest::newRow("tall, centred") << QSize(100, 300) << int(Report::Placement::Centre) << QRectF(29, 1, 13, 39);
    }
    void pictureKeepsItsProportions()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(int, placement);
        QFETCH(QRectF, expectedMm);
        QImage red(pictureSize, QImage::Format_RGB32);
        red.fill(Qt::red);
        Report::PreparedPage page;
        // The 10 mm margins shift every object, so a position in millimetres maps to pixel (10 +
        // mm) × 10 on the 254 dpi sheet.
        page.setup.margins = QMarginsF(10, 10, 10, 10);
        Report::Object o;
        o.kind = Report::Kind::Picture;
        o.rect = QRectF(1, 1, 69, 39);
        o.picture = red;
        o.placement = Report::Placement(placement);
        page.objects.push_back(o);
        QImage sheet = device(254, QSize(1000, 600)); // 10 dots a millimetre
        {
            // The painter lives only in this block, so painting has ended before any pixel is
            // read.
            QPainter p(&sheet);
            Report::Render(p, page);
        }
        auto isRed = [&](double xMm, double yMm) {
            const QColor c = sheet.pixelColor(qRound((10 + xMm) * 10), qRound((10 + yMm) * 10));
            // The thresholds accept red that antialiasing has slightly softened, and reject the
            // white background.
            return c.red() > 200 && c.green() < 60;
        };
        const QRectF e = expectedMm;
        // Samples 0.5 mm inside two opposite corners and 0.5 mm outside three edges pin the
        // picture's extent to within about half a millimetre.
        QVERIFY(isRed(e.left() + 0.5, e.top() + 0.5));
        QVERIFY(isRed(e.right() - 0.5, e.bottom() - 0.5));
        QVERIFY(!isRed(e.left() - 0.5, e.center().y()));
        QVERIFY(!isRed(e.right() + 0.5, e.center().y()));
        QVERIFY(!isRed(e.center().x(), e.bottom() + 0.5));
    }

    void pdfIsWrittenAndReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        Report::Document d;
        d.addText(QStringLiteral("a"), QRectF(0, 0, 190, 6), 14, Qt::AlignLeft,
                  QString::fromUtf8("Laboratorio Città di Prova [Nome]"));
        d.addText(QStringLiteral("b"), QRectF(0, 10, 190, 6), 8, Qt::AlignLeft, QStringLiteral("Courier text"))
            .fontFamily = QStringLiteral("Courier New");
        const ReportOutput::PdfInfo info{QStringLiteral("Scheda di prova"), QStringLiteral("Labrivo")};
        // Prepare is called here without a date, and the bracketed [Nome] is expected to come
        // through literally.
        QCOMPARE(ReportOutput::ExportPdf(path, d.Prepare(), info), ReportOutput::Outcome::Done);

        const QString meta = run(QStringLiteral("pdfinfo"), {path});
        // The A4 height may be reported as 841 or 842 points, so both are accepted.
        QVERIFY2(meta.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(meta));
        QVERIFY(meta.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        QVERIFY(meta.contains(QRegularExpression(QStringLiteral("Title:\\s+Scheda di prova\\n"))));
        QVERIFY(meta.contains(QRegularExpression(QStringLiteral("Creator:\\s+Labrivo\\n"))));
        const QString text = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY2(text.contains(QString::fromUtf8("Laboratorio Città di Prova [Nome]")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Courier text")));
        const QString fonts = run(QStringLiteral("pdffonts"), {path});
        // The test expects the default family and "Courier New" to be embedded as the Liberation
        // Sans and Liberation Mono fonts.
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSans")), qPrintable(fonts));
        QVERIFY2(fonts.contains(QStringLiteral("LiberationMono")), qPrintable(fonts));
    }

    void pdfThatCannotBeWrittenFails()
    {
        QTemporaryDir dir;
        // A folder where the file should be: nothing can be written there.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("blocked.pdf")));
        Report::Document d;
        d.addText(QStringLiteral("a"), QRectF(0, 0, 190, 6), 14, Qt::AlignLeft, QStringLiteral("x"));
        QCOMPARE(ReportOutput::ExportPdf(dir.filePath(QStringLiteral("blocked.pdf")), d.Prepare(), {}),
                 ReportOutput::Outcome::Failed);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("blocked.pdf"))).isDir());
    }

    // QPdfWriter goes on after its device fails a write: a PDF with a hole (the part that
    // agreed with the last one could not be read back from it) is never put in its place.
    void pdfWithAFailedPieceIsNotSaved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Cliente.pdf"));
        const auto pdf = [&](const QString& text) {
            Report::Document d;
            d.addText(QStringLiteral("a"), QRectF(0, 0, 190, 6), 14, Qt::AlignLeft, text);
            return ReportOutput::ExportPdf(path, d.Prepare(), {});
        };
        // The first, successful export creates the file whose bytes must survive the failed second
        // one.
        QCOMPARE(pdf(QStringLiteral("Uno")), ReportOutput::Outcome::Done);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray old = file.readAll();
        file.close();
        {
            // The PDF's header agrees; the next read of the old file fails, and the copy's.
            FailingCall reads(FileSync::Call::Read, 2);
            QCOMPARE(pdf(QStringLiteral("Due")), ReportOutput::Outcome::Failed);
            // Exactly three reads must have been requested, so the export stopped right after the
            // failures.
            QCOMPARE(reads.asked(), 3);
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The old PDF must be byte for byte unchanged: a failed export never replaces an existing
        // file.
        QVERIFY(file.readAll() == old);
        // Hidden entries are listed too, so any temporary file left behind, whatever its name,
        // would make this comparison fail.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList {QStringLiteral("Cliente.pdf")});
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs every slot of the class.
QTEST_MAIN(TestReportLayer)
#include "test_reportlayer.moc"
