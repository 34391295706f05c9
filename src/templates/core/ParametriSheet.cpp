/*
 * Lays out the template sheet as a report document in millimetres, then fills its text boxes from
 * named window fields. Template places the fixed titles, rectangles, column lines and 120 empty
 * row cells. Fill looks each box up by name and copies the trimmed field text into it, and Build
 * runs the two in that order. One column table drives both the layout loop and the fill loop, so
 * the cell names match between them.
 */
#include "templates/core/ParametriSheet.h"

#include "common/core/SheetFooter.h"
#include "platform/core/Text.h"

namespace ParametriSheet {

namespace {

const QColor Lavender(0xE6, 0xE6, 0xFA);
const QColor Wheat(0xF5, 0xDE, 0xB3);
const QColor Gold(0xFF, 0xD7, 0x00);

// One column of parameter rows. The prefix, with a two-digit row number, names both the sheet cell
// and the window field it is filled from. The other members give its left edge and width in mm and
// its alignment.
struct Column {
    const char* prefix;
    double left;
    double width;
    Qt::Alignment align;
};

// Each left edge sits just right of a vertical separator: Line1 is at 57.8, Line2 at 131 and Line3
// at 160, against the Metodo, UM and Limite cells at 59, 132 and 161. This keeps every cell inside
// its column.
const Column Columns[] = {
    {"txtParametro", 2.0, 54.9, Qt::AlignLeft | Qt::AlignTop},
    {"txtMetodo", 59.0, 71.0, Qt::AlignLeft | Qt::AlignTop},
    {"txtUM", 132.0, 27.0, Qt::AlignHCenter | Qt::AlignTop},
    {"txtLimite", 161.0, 27.0, Qt::AlignHCenter | Qt::AlignTop},
};

QString cellName(const char* prefix, int row)
{
    // Prefix txtUM with row 3 gives "txtUM03", and with row 30 gives "txtUM30". The same name is
    // used for the sheet cell and for the field lookup.
    return QString::fromLatin1(prefix) + QString::number(row).rightJustified(2, QLatin1Char('0'));
}

} // namespace

QString Nome() { return QStringLiteral("Modello di analisi"); }

// Rows are 6 mm apart, starting at 62 mm: row 1 at 62, row 15 at 146 and row 30 at 236. Row 30's 4
// mm box ends at 240, inside the frame Shape8, which runs from 61 to 242.
double RowTop(int row) { return 62.0 + 6.0 * (row - 1); }

Report::Document Template(const QImage& picture)
{
    Report::Document d;
    d.name = Nome();
    d.page.size = QPageSize(QPageSize::A4);
    d.page.orientation = QPageLayout::Portrait;
    d.page.margins = QMarginsF(10, 10, 10, 10);

    constexpr Qt::Alignment LeftTop = Qt::AlignLeft | Qt::AlignTop;
    constexpr Qt::Alignment Middle = Qt::AlignCenter;
    constexpr Qt::Alignment CentreTop = Qt::AlignHCenter | Qt::AlignTop;
    // These helpers add objects under fixed names. The text helper returns the object so the
    // caller can set a fill or word wrap on it.
    auto text = [&d](const char* name, double x, double y, double w, double h, double pt, Qt::Alignment align,
                     const QString& fixed = QString()) -> Report::Object& {
        return d.addText(QString::fromLatin1(name), QRectF(x, y, w, h), pt, align, fixed);
    };
    auto rect = [&d](const char* name, double x, double y, double w, double h, const QColor& fill = QColor()) {
        d.addRect(QString::fromLatin1(name), QRectF(x, y, w, h), fill);
    };
    auto line = [&d](const char* name, double x1, double y1, double x2, double y2) {
        d.addLine(QString::fromLatin1(name), QPointF(x1, y1), QPointF(x2, y2));
    };

    d.addPicture(QStringLiteral("imgLogo"), QRectF(50.0, 0.8, 14.0, 14.0), Report::Placement::Centre).picture = picture;
    text("titImporto", 65.0, 0.8, 79.0, 12.0, 20, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("MODELLO DI ANALISI"));
    text("titAccettazione", 1.0, 17.2, 188.0, 4.6, 9, Middle, QStringLiteral("NOME ANALISI")).fill = Lavender;
    rect("Shape6", 1.0, 22.0, 188.0, 6.0);
    text("txtAnalisi", 2.0, 23.0, 185.4, 4.0, 8, LeftTop);
    text("Memo5", 1.0, 34.2, 188.0, 4.6, 9, Middle, QStringLiteral("TIPO CAMPIONE")).fill = Lavender;
    rect("Shape10", 1.0, 39.0, 188.0, 6.0);
    text("txtCampione", 2.0, 40.0, 185.9, 4.0, 8, LeftTop);
    text("Memo1", 1.0, 49.0, 188.0, 5.0, 11, Middle, QStringLiteral("ESAMI DA EFFETTUARE")).fill = Wheat;
    rect("Shape7", 1.0, 55.0, 188.0, 5.8, Lavender);
    text("titAnomalie", 2.0, 56.0, 54.8, 4.2, 8, CentreTop, QStringLiteral("Parametro"));
    text("Memo2", 59.0, 56.0, 70.8, 4.2, 8, CentreTop, QStringLiteral("Metodo di prova"));
    text("Memo3", 132.0, 56.0, 26.8, 4.2, 8, CentreTop, QStringLiteral("U.M."));
    text("Memo4", 161.0, 56.0, 26.8, 4.2, 8, CentreTop, QStringLiteral("Limite"));
    // This frame encloses all thirty rows. Its bottom at 242 mm is also where the three column
    // lines end.
    rect("Shape8", 1.0, 61.0, 188.0, 181.0);
    for (const Column& c : Columns) {
        for (int row = 1; row <= 30; ++row)
            d.addText(cellName(c.prefix, row), QRectF(c.left, RowTop(row), c.width, 4.0), 7, c.align);
    }
    line("Line1", 57.8, 55.0, 57.8, 242.0);
    line("Line2", 131.0, 55.0, 131.0, 242.0);
    line("Line3", 160.0, 55.0, 160.0, 242.0);
    text("titPrivacy", 1.0, 244.0, 188.0, 4.5, 8, Middle,
         QString::fromUtf8("Il presente modello di analisi può essere importato all'interno dei rapporti di prova per "
                           "facilitarne la compilazione."));
    line("Line4", 1.0, 250.0, 189.0, 250.0);
    text("Memo6", 1.0, 252.0, 187.0, 15.5, 7, Qt::AlignLeft | Qt::AlignVCenter,
         QString::fromUtf8("N.B. E' possibile creare un modello di analisi per ogni tipologia di esame eseguito dal "
                        "laboratorio con l'elenco dei parametri da analizzare. In fase di compilazione del rapporto di "
                        "prova, si potrà completare velocemente l'inserimento dei dati importando la scheda di "
                        "interesse dall'archivio dei modelli di analisi."))
        .wordWrap = true;
    rect("Shape23", 1.0, 270.0, 188.0, 5.8, Gold);
    text("txtCalce", 2.0, 271.0, 185.8, 4.2, 8, CentreTop);
    return d;
}

void Fill(Report::Document& sheet, const FieldLookup& field, const QDateTime& now)
{
    // The orientation is reset to portrait here, whatever orientation the passed document had.
    sheet.page.orientation = QPageLayout::Portrait;
    // Each box is one line: a control character stored in a field prints as a blank.
    auto copy = [&](const QString& name) {
        // A name with no text object on the sheet is skipped, so Fill never adds boxes and only
        // writes into existing ones.
        if (Report::Object* o = sheet.FindText(name))
            o->text = Text::ControlsAsBlanks(Text::Trim(field(name)));
    };
    copy(QStringLiteral("txtAnalisi"));
    copy(QStringLiteral("txtCampione"));
    for (const Column& c : Columns) {
        for (int row = 1; row <= 30; ++row)
            copy(cellName(c.prefix, row));
    }
    // The footer uses the moment passed in rather than reading the clock, so the same inputs
    // always give the same text.
    if (Report::Object* o = sheet.FindText(QStringLiteral("txtCalce")))
        o->text = SheetFooter::StampaEseguita(now);
}

Report::Document Build(const FieldLookup& field, const QDateTime& now, const QImage& picture)
{
    // Template must run first, because Fill only writes into objects that already exist.
    Report::Document d = Template(picture);
    Fill(d, field, now);
    return d;
}

} // namespace ParametriSheet
