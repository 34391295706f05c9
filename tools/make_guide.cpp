// Writes the user guide "Guida.pdf" from the program's own help texts.
// Usage: make_guide <output.pdf>

#include "shell/core/Maker.h"
#include "shell/core/TestiGuida.h"

#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

namespace {

// Names one guide section and the inclusive range of help paragraphs it prints beneath its
// heading.
struct Section {
    const char* heading;
    int first; // 1-based paragraph numbers of the launcher's help, inclusive
    int last;
};

// The launcher's paragraphs read as a guide, one section per part of the program.
const Section kSections[] = {
    {"Presentazione", 1, 2},
    {"Anagrafica clienti", 3, 11},
    {"Modelli di analisi", 12, 17},
    {"Rapporti di prova", 18, 27},
    {"Installazione, copie di sicurezza e password", 28, 30},
    {"In sintesi", 31, 31},
};

// Builds the whole guide as HTML: a centred title page, then, for each entry of kSections, an h1
// heading followed by its paragraphs. Every help text is HTML-escaped, so the texts are never read
// as markup.
QString html()
{
    const HelpText help = TestiGuida::Avvio();
    QString h;
    h += QStringLiteral("<html><body>");
    h += QStringLiteral("<p style=\"margin-top: 220px; font-size: 40pt; font-weight: bold; color: #1F3A5C;\""
                        " align=\"center\">Labrivo</p>");
    h += QStringLiteral("<p style=\"font-size: 20pt; color: #5D85A6;\" align=\"center\">"
                        "Guida all'utilizzo del software</p>");
    h += QStringLiteral("<p style=\"margin-top: 40px; font-size: 12pt;\" align=\"center\">")
        + help.title.toHtmlEscaped() + QStringLiteral("</p>");
    h += QStringLiteral("<p style=\"margin-top: 260px; font-size: 11pt; color: #444444;\" align=\"center\">")
        + Maker::Name().toHtmlEscaped() + QStringLiteral("<br/>") + Maker::WebShown().toHtmlEscaped()
        + QStringLiteral(" &middot; ") + Maker::Contact().toHtmlEscaped() + QStringLiteral("</p>");

    // Only the first heading gets page-break-before, so the title page stands alone and later
    // sections follow on without forced breaks.
    bool firstSection = true;
    for (const Section& s : kSections) {
        h += QStringLiteral("<h1 style=\"font-size: 18pt; color: #1F3A5C; margin-top: 24px; margin-bottom: 10px;%1\">")
                 .arg(firstSection ? QStringLiteral(" page-break-before: always;") : QString())
            + QString::fromUtf8(s.heading).toHtmlEscaped() + QStringLiteral("</h1>");
        firstSection = false;
        // Converts 1-based numbers to list indices, e.g. section 3–11 reads paragraphs.at(2)
        // through at(10). The last range ends at 31, so help.paragraphs must hold at least 31
        // entries.
        for (int i = s.first; i <= s.last; ++i)
            h += QStringLiteral("<p style=\"font-size: 11pt; margin-bottom: 8px;\" align=\"justify\">")
                + help.paragraphs.at(i - 1).toHtmlEscaped() + QStringLiteral("</p>");
    }
    h += QStringLiteral("</body></html>");
    return h;
}

} // namespace

int main(int argc, char* argv[])
{
    // The application object is created before the argument check because QFont, QTextDocument and
    // QPdfWriter rely on a running GUI application.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_guide <output.pdf>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);

    QPdfWriter pdf(out);
    pdf.setTitle(QStringLiteral("Labrivo - Guida all'utilizzo del software"));
    pdf.setCreator(Maker::Name());
    pdf.setResolution(300);
    // A4 portrait with 20 mm margins on every side; print() paginates the text into this area.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                  QPageLayout::Millimeter));

    QTextDocument doc;
    QFont font(QStringLiteral("Liberation Sans"));
    // The style hint lets Qt pick a sans-serif substitute if Liberation Sans is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(11);
    doc.setDefaultFont(font);
    doc.setHtml(html());
    doc.print(&pdf);
    return 0;
}
