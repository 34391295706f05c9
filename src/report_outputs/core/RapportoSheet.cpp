/*
 * Builds the printable test report in two steps. Template lays out one A4 portrait page with 10 mm
 * margins, putting every picture, box, rule and text at a fixed place and writing the fixed
 * captions. Each filled text is named after the report window control it shows. Fill then writes
 * the logo and those texts through a FieldLookup, finding each object by name, so the two steps
 * share only the names and the Columns table.
 */
#include "report_outputs/core/RapportoSheet.h"

#include "platform/core/Text.h"

namespace RapportoSheet {

namespace {

// The light band colour behind the number box, the analysis and sample lines and the column
// headings.
const QColor Lavender(0xE6, 0xE6, 0xFA);
constexpr Qt::Alignment LeftTop = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment LeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Middle = Qt::AlignCenter;
constexpr Qt::Alignment CentreTop = Qt::AlignHCenter | Qt::AlignTop;

// One result column: the prefix of its 30 cell names, its left edge and width in mm, and its
// alignment. Template and Fill both walk Columns, so a column added here is laid out and filled
// alike.
struct Column {
    const char* prefix;
    double left;
    double width;
    Qt::Alignment align;
};

// Each left edge sits 0.6 mm right of a vertical rule drawn in Template and equals its heading's
// left. For example, txtMetodo starts at 54.0, beside Line2 at 53.4 and level with METODO DI
// PROVA.
const Column Columns[] = {
    {"txtParametro", 2.0, 51.0, LeftMiddle},
    {"txtMetodo", 54.0, 72.0, LeftMiddle},
    {"txtUM", 127.0, 20.0, Middle},
    {"txtRisultato", 148.0, 20.0, Middle},
    {"txtLimite", 169.0, 20.0, Middle},
};

// The row number is padded to two digits: ("txtUM", 7) gives "txtUM07" and row 30 gives "txtUM30".
// Fill reads each cell from the report window and writes it on the sheet under this one name, so
// the names must match the window's controls.
QString cellName(const char* prefix, int row)
{
    return QString::fromLatin1(prefix) + QString::number(row).rightJustified(2, QLatin1Char('0'));
}

} // namespace

// Rows are 4.2 mm apart starting at 98 mm. Row 1 is at 98.0 and row 30 at 98 + 4.2 × 29 = 219.8,
// so the last 3 mm cell ends at 222.8, inside Shape1, which ends at 225.
double RowTop(int row) { return 98.0 + 4.2 * (row - 1); }

Report::Document Template()
{
    Report::Document d;
    d.name = QStringLiteral("Rapporto di prova");
    d.page.size = QPageSize(QPageSize::A4);
    d.page.orientation = QPageLayout::Portrait;
    d.page.margins = QMarginsF(10, 10, 10, 10);

    // These helpers take Latin-1 names. text returns the object so the caller can set fill or
    // wordWrap on it afterwards.
    auto text = [&d](const char* name, double x, double y, double w, double h, double pt,
                     Qt::Alignment align, const QString& fixed = QString()) -> Report::Object& {
        return d.addText(QString::fromLatin1(name), QRectF(x, y, w, h), pt, align, fixed);
    };
    auto rect = [&d](const char* name, double x, double y, double w, double h, const QColor& fill = QColor()) {
        d.addRect(QString::fromLatin1(name), QRectF(x, y, w, h), fill);
    };
    auto line = [&d](const char* name, double x1, double y1, double x2, double y2) {
        d.addLine(QString::fromLatin1(name), QPointF(x1, y1), QPointF(x2, y2));
    };

    // The 69 × 39 mm logo frame is left empty here; Fill puts the picture in it.
    d.addPicture(QStringLiteral("imgLogo"), QRectF(1.0, 1.0, 69.0, 39.0), Report::Placement::TopLeft);
    text("txtLaboratorio", 75.0, 1.0, 115.0, 6.0, 14, LeftMiddle);
    text("txtIndirizzoLab", 75.0, 7.6, 115.0, 4.0, 8, LeftMiddle);
    text("txtFiscale", 75.0, 12.2, 115.0, 4.0, 8, LeftMiddle);
    text("txtEmail", 75.0, 16.8, 115.0, 4.0, 8, LeftMiddle);
    text("txtLibero", 75.0, 21.4, 115.0, 4.0, 8, LeftMiddle);
    // A lavender box spanning 75..189 by 27..40 mm, around the number and date lines laid just
    // after it.
    rect("shpNumFatt", 75.0, 27.0, 114.0, 13.0, Lavender);
    text("txtNumRap", 78.0, 28.5, 108.0, 4.0, 9, LeftTop);
    text("txtData", 78.0, 34.4, 108.0, 4.0, 9, LeftTop);
    text("txtAnalisi", 1.0, 42.8, 188.0, 4.4, 9, Middle).fill = Lavender;
    text("Memo5", 1.0, 49.0, 26.0, 4.0, 8, LeftMiddle, QStringLiteral("COMMITTENTE:"));
    text("txtCliente", 34.0, 49.0, 155.0, 4.0, 8, LeftMiddle);
    text("txtIndirizzoCli", 34.0, 53.0, 155.0, 4.0, 8, LeftMiddle);
    text("txtFiscaleCli", 34.0, 57.0, 155.0, 4.0, 8, LeftMiddle);
    // The sample line is 11 mm high and wraps, so a long description can use that whole height.
    Report::Object& campione = text("txtCampione", 1.0, 62.0, 188.0, 11.0, 9, LeftMiddle);
    campione.wordWrap = true;
    campione.fill = Lavender;
    text("Memo6", 1.0, 74.0, 40.0, 3.0, 8, LeftMiddle, QStringLiteral("Luogo prelievo:"));
    text("txtLuogoPrel", 49.0, 74.0, 95.0, 3.0, 8, LeftMiddle);
    text("txtDataPrel", 145.0, 74.0, 44.0, 3.0, 8, LeftMiddle);
    text("Memo7", 1.0, 78.0, 40.0, 3.0, 8, LeftMiddle, QStringLiteral("Campionamento a cura di:"));
    text("txtCura", 49.0, 78.0, 140.0, 3.0, 8, LeftMiddle);
    text("Memo8", 1.0, 82.0, 40.0, 3.0, 8, LeftMiddle, QStringLiteral("Contenitore utilizzato:"));
    text("txtContenitore", 49.0, 82.0, 140.0, 3.0, 8, LeftMiddle);
    line("Line1", 1.0, 86.0, 189.0, 86.0);
    text("txtDataRic", 1.0, 87.0, 44.0, 3.0, 8, LeftMiddle);
    text("txtOraRic", 49.0, 87.0, 44.0, 3.0, 8, LeftMiddle);
    text("txtDataInizio", 97.0, 87.0, 44.0, 3.0, 8, LeftMiddle);
    text("txtDataFine", 145.0, 87.0, 44.0, 3.0, 8, LeftMiddle);
    // A white frame from 91 to 225 mm holding the headings at 92, the 30 result rows and the four
    // column rules, which run its full height.
    rect("Shape1", 1.0, 91.0, 188.0, 134.0, QColor(Qt::white));
    text("Memo9", 2.0, 92.0, 51.0, 4.0, 8, Middle, QStringLiteral("PARAMETRO")).fill = Lavender;
    text("Memo10", 54.0, 92.0, 72.0, 4.0, 8, Middle, QStringLiteral("METODO DI PROVA")).fill = Lavender;
    text("Memo14", 127.0, 92.0, 20.0, 4.0, 8, Middle, QStringLiteral("U.M.")).fill = Lavender;
    text("Memo12", 148.0, 92.0, 20.0, 4.0, 8, Middle, QStringLiteral("RISULTATO")).fill = Lavender;
    text("Memo13", 169.0, 92.0, 19.0, 4.0, 8, Middle, QStringLiteral("LIMITE")).fill = Lavender;
    // 5 columns × 30 rows = 150 cells, each 8 pt and 3 mm high, left empty for Fill.
    for (const Column& c : Columns) {
        for (int row = 1; row <= 30; ++row)
            d.addText(cellName(c.prefix, row), QRectF(c.left, RowTop(row), c.width, 3.0), 8, c.align);
    }
    line("Line2", 53.4, 91.0, 53.4, 225.0);
    line("Line3", 126.4, 91.0, 126.4, 225.0);
    line("Line4", 147.4, 91.0, 147.4, 225.0);
    line("Line5", 168.4, 91.0, 168.4, 225.0);
    rect("Shape21", 1.0, 227.0, 188.0, 5.8, Lavender);
    text("titAnnotazioni", 2.0, 228.0, 185.8, 4.2, 9, CentreTop, QStringLiteral("OSSERVAZIONI"));
    rect("Shape22", 1.0, 233.0, 188.0, 13.0);
    text("txtOsservazioni", 2.0, 234.0, 185.9, 11.0, 9, LeftMiddle).wordWrap = true;
    rect("Shape18", 1.0, 249.0, 103.0, 20.0);
    text("Memo2", 3.0, 251.4, 100.0, 4.0, 8, LeftMiddle,
         QStringLiteral("I dati anatitici si riferiscono esclusivamente al campione sottoposto a prova."));
    text("Memo3", 3.0, 258.4, 100.0, 4.0, 8, LeftMiddle,
         QString::fromUtf8("Il presente rapporto di prova non può essere riprodotto né integralmente"));
    text("Memo4", 3.0, 262.4, 100.0, 4.0, 8, LeftMiddle,
         QString::fromUtf8("né parzialmente senza il consenso scritto del Laboratorio."));
    text("titFirmaCliente", 111.0, 250.0, 80.0, 5.0, 9, LeftTop,
         QStringLiteral("FIRMA DEL RESPONSABILE DI LABORATORIO"));
    line("Line11", 111.0, 269.0, 189.0, 269.0);
    text("titPrivacy", 2.0, 271.0, 186.0, 3.8, 7, LeftMiddle,
         QStringLiteral("I dati personali del committente saranno trattati in base al D.Lgs. 196/2003 "
                        "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi o utilizzati"));
    text("Memo1", 2.0, 274.0, 186.0, 3.8, 7, LeftMiddle, QString::fromUtf8("per l'invio di pubblicità."));
    return d;
}

// Writes through set, which skips any name the sheet lacks, so a sheet missing an object is still
// filled. Composed lines keep every caption and separator even when values are empty. For example,
// with street S, an empty postcode and town T, txtIndirizzoCli becomes S, three blanks, nothing,
// three blanks, T: six blanks between S and T.
void Fill(Report::Document& sheet, const FieldLookup& field, const QImage& logo)
{
    // Each box is one line: a control character stored in a field prints as a blank.
    auto cell = [&field](const QString& name) { return Text::ControlsAsBlanks(Text::Trim(field(name))); };
    auto value = [&cell](const char* name) { return cell(QString::fromLatin1(name)); };
    auto set = [&sheet](const QString& name, const QString& text) {
        if (Report::Object* o = sheet.FindText(name))
            o->text = text;
    };
    auto setL = [&set](const char* name, const QString& text) { set(QString::fromLatin1(name), text); };
    // dash separates two captioned values on one line, as in "Partita IVA:  X   -   Codice
    // fiscale:  Y"; gap joins the address parts.
    const QString dash = QStringLiteral("   -   ");
    const QString gap = QStringLiteral("   ");

    // The orientation is set again, so a sheet passed in with another orientation comes out
    // portrait.
    sheet.page.orientation = QPageLayout::Portrait;
    // The logo goes only onto a sheet that has an imgLogo picture.
    if (Report::Object* picture = sheet.FindPicture(QStringLiteral("imgLogo")))
        picture->picture = logo;

    setL("txtNumRap", QStringLiteral("RAPPORTO DI PROVA N. ") + value("txtNumRap"));
    setL("txtData", QStringLiteral("Data emissione:  ") + value("txtData"));
    setL("txtLaboratorio", value("txtLaboratorio"));
    setL("txtIndirizzoLab", value("txtIndirizzoLab") + dash + value("txtCittaLab"));
    setL("txtFiscale", QStringLiteral("Partita IVA:  ") + value("txtPartitaIvaLab") + dash
             + QStringLiteral("Codice fiscale:  ") + value("txtCodFiscLab"));
    setL("txtEmail", QStringLiteral("E-mail:  ") + value("txtEmailLab") + dash + QStringLiteral("Tel.  ")
             + value("txtTelLab"));
    setL("txtLibero", value("txtLiberoLab"));
    setL("txtAnalisi", value("txtAnalisi"));
    setL("txtCliente", value("txtCliente"));
    setL("txtIndirizzoCli", value("txtIndirizzoRes") + gap + value("txtCapRes") + gap + value("txtComuneRes")
             + gap + value("txtProvRes"));
    setL("txtFiscaleCli", QStringLiteral("Partita IVA:  ") + value("txtPartitaIva") + dash
             + QStringLiteral("Codice fiscale:  ") + value("txtCodFisc"));
    setL("txtCampione", QStringLiteral("CAMPIONE ANALIZZATO:  ") + value("txtCampione"));
    setL("txtLuogoPrel", value("txtLuogoPrel"));
    setL("txtDataPrel", QStringLiteral("Data prelievo:  ") + value("txtDataPrel"));
    setL("txtCura", value("txtCura"));
    setL("txtContenitore", value("txtContenitore"));
    setL("txtDataRic", QStringLiteral("Data ricezione:  ") + value("txtDataRic"));
    setL("txtOraRic", QStringLiteral("Ora ricezione:  ") + value("txtOraRic"));
    setL("txtDataInizio", QStringLiteral("Inizio analisi:  ") + value("txtDataInizio"));
    setL("txtDataFine", QStringLiteral("Fine analisi:  ") + value("txtDataFine"));
    // Each of the 150 cells takes the trimmed control of the same name; for example,
    // txtRisultato12 comes from the window's txtRisultato12.
    for (const Column& c : Columns) {
        for (int row = 1; row <= 30; ++row) {
            const QString name = cellName(c.prefix, row);
            set(name, cell(name));
        }
    }
    setL("txtOsservazioni", value("txtOsservazioni"));
}

// Each call starts from a new Template, so the returned sheet depends only on field and logo.
Report::Document Build(const FieldLookup& field, const QImage& logo)
{
    Report::Document sheet = Template();
    Fill(sheet, field, logo);
    return sheet;
}

} // namespace RapportoSheet
