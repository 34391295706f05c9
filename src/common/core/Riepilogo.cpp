/*
 * Builds the summary's report layout and lays rows into pages. Layout sets a title band, one text
 * block sized for a given line count, and a footer. Paginate puts the title on the first page and
 * feeds the rows into the block, splitting it at whole lines over as many pages as needed. It then
 * places the footer once below the last line, on a fresh page when it would overflow. Positions
 * are in millimetres, and Placed shifts each object down its page.
 */
#include "common/core/Riepilogo.h"

#include "platform/core/Text.h"

#include <QStringList>

#include <cmath>

namespace Riepilogo {

namespace {

// Layout units are 1/96 inch: 96 units give 25.4 mm, and one block line of 12.822 units gives
// about 3.39 mm.
constexpr double mm(double units) { return units * UnitMm; }

const QColor SlateGray(0x70, 0x80, 0x90);

Report::Object Placed(const Report::Object& o, double dy, const QDate& today)
{
    Report::Object out = o;
    out.rect.translate(0, dy);
    // The date goes in only where the object asks for it, as the footer does; the title's text is
    // copied as it stands.
    if (out.substituteDate)
        out.text.replace(QStringLiteral("[DATE]"), today.toString(QStringLiteral("dd/MM/yyyy")));
    return out;
}

} // namespace

Report::Document Layout(const QString& title, int lines)
{
    Report::Document d;
    d.name = QStringLiteral("Riepilogo dati");
    d.page.orientation = QPageLayout::Landscape;
    d.page.margins = QMarginsF(10, 10, 10, 10);

    d.title.height = mm(30.23624);
    Report::Object titolo;
    titolo.name = QStringLiteral("txtTitolo");
    titolo.rect = QRectF(mm(7.55906), mm(3.77953), mm(1031.81169), mm(18.89765));
    titolo.text = title;
    titolo.fontFamily = QStringLiteral("Verdana");
    titolo.fontSize = 9;
    titolo.bold = true;
    titolo.color = Qt::white;
    titolo.fill = SlateGray;
    titolo.align = Qt::AlignCenter;
    d.title.objects.push_back(titolo);

    // The band is the lines plus 10 units of padding; e.g. 40 lines give 512.88 + 10 = 522.88
    // units.
    d.data.height = mm(BandHeightUnits(lines));
    Report::Object riepilogo;
    riepilogo.name = QStringLiteral("txtRiepilogo");
    riepilogo.rect = QRectF(mm(11.33859), 0, mm(1031.81169), mm(TextHeightUnits(lines)));
    riepilogo.fontFamily = QStringLiteral("Courier New");
    riepilogo.fontSize = 8;
    riepilogo.color = Qt::black;
    riepilogo.wordWrap = false; // a longer line is cut at the right edge
    riepilogo.lineHeight = mm(LineUnits);
    d.data.objects.push_back(riepilogo);

    d.footer.height = mm(30.23624);
    Report::Object pagina;
    pagina.name = QStringLiteral("txtPagina");
    pagina.rect = QRectF(mm(11.33859), mm(7.55906), mm(1028.03216), mm(18.89765));
    pagina.text = QStringLiteral("Stampa eseguita in data [DATE]");
    pagina.substituteDate = true;
    pagina.fontFamily = QStringLiteral("Verdana");
    pagina.fontSize = 8;
    pagina.bold = true;
    pagina.color = Qt::white;
    pagina.fill = SlateGray;
    pagina.align = Qt::AlignCenter;
    d.footer.objects.push_back(pagina);
    return d;
}

Report::Pages Paginate(const Report::Document& layout, int count, const std::function<QString(int)>& row,
                       const QDate& today)
{
    Report::Pages pages;
    const double pageHeight = layout.page.printableMm().height();
    auto newPage = [&]() -> Report::PreparedPage& {
        pages.push_back(Report::PreparedPage{layout.page, {}});
        return pages.back();
    };
    // Rows are joined by line breaks with none after the last; zero rows give an empty text.
    auto lines = [&](int from, int n) {
        QString text;
        for (int i = from; i < from + n; ++i) {
            if (i > from)
                text += QLatin1Char('\n');
            text += Text::ControlsAsBlanks(row(i));
        }
        return text;
    };

    Report::PreparedPage* current = &newPage();
    for (const Report::Object& o : layout.objects)
        current->objects.push_back(Placed(o, 0, today));
    for (const Report::Object& o : layout.title.objects)
        current->objects.push_back(Placed(o, 0, today));
    double y = layout.title.height;

    // The block is the data band's first object, the only one Layout puts there.
    const Report::Object& block = layout.data.objects.front();
    // The 1e-6 lets a block that fills the page exactly stay on it despite rounding.
    if (y + layout.data.height <= pageHeight + 1e-6) {
        Report::Object whole = Placed(block, y, today);
        whole.text = lines(0, count);
        current->objects.push_back(whole);
        y += layout.data.height;
    } else {
        // The block continues at the top of the following pages, whole lines only.
        const double padding = std::max(0.0, layout.data.height - block.rect.bottom());
        double bandTop = y;
        bool first = true;
        int next = 0;
        for (;;) {
            const double room = pageHeight - bandTop - block.rect.top();
            // Whole lines that fit below the block's top; e.g. 100 mm of room at about 3.39 mm a
            // line gives 29.
            int fit = std::max(0, int(std::floor(room / block.lineHeight + 1e-6)));
            // A fresh page always takes at least one line, so the loop moves forward even when a
            // line is taller than the page.
            if (fit == 0 && bandTop == 0)
                fit = 1;
            const int n = std::min(fit, count - next);
            Report::Object part = Placed(block, bandTop, today);
            part.text = lines(next, n);
            part.rect.setHeight(n * block.lineHeight);
            // The first part is kept even with no line, so the block is on the first page; a later
            // part always holds at least one row.
            if (first || n > 0)
                current->objects.push_back(part);
            next += n;
            first = false;
            if (next >= count) {
                // The padding is the band's height past the block's bottom, 10 units with Layout's
                // block. It keeps the footer as far below the last line as a single-page band
                // would.
                y = part.rect.bottom() + padding;
                break;
            }
            current = &newPage();
            bandTop = 0;
        }
    }

    // The y > 0 test stops a footer taller than the page from opening another page when the
    // current one is still empty.
    if (y + layout.footer.height > pageHeight + 1e-6 && y > 0) {
        current = &newPage();
        y = 0;
    }
    for (const Report::Object& o : layout.footer.objects)
        current->objects.push_back(Placed(o, y, today));
    return pages;
}

} // namespace Riepilogo
