/*
 * Tests the one-page laboratory report sheet and the two dialogs that preview or print it.
 * RapportoSheet::Build turns a field lookup and a logo into a document, which is checked three
 * ways: its texts and geometry on the prepared page, the PDF it becomes as read back by the
 * pdftotext and pdfinfo tools, and the jobs a PrintDouble records when the dialogs are driven
 * through the report window. init gives each test a fresh TestEnv, PrintDouble and pair of forms,
 * and cleanup tears them down, so no state passes between tests. Dialog tests queue a handler in
 * env->dialogs before opening a dialog, and that handler clicks its buttons while it is shown.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "platform/Controls.h"
#include "platform/ReportOutput.h"
#include "report_outputs/AnteprimaRap.h"
#include "report_outputs/StampaRap.h"
#include "report_outputs/core/RapportoSheet.h"
#include "reports/Rapporti.h"
#include "shell/Avvio.h"
#include "support/PageModel.h"
#include "support/PrintDouble.h"
#include "support/TestEnv.h"

namespace {

using Fields = QHash<QString, QString>;

// Wraps a field table as the lookup Build expects; the lambda holds its own copy of the table, and
// a name not in it yields an empty QString, which is how the blank-report tests supply no fields
// at all.
RapportoSheet::FieldLookup lookup(const Fields& fields)
{
    return [fields](const QString& name) { return fields.value(name); };
}

// Pads a row number to two digits to form cell names: 7 gives "07" and 30 stays "30", so txtUM07
// and txtUM30.
QString two(int row) { return QString::number(row).rightJustified(2, QLatin1Char('0')); }

// The five columns of the results table; with rows 01 to 30 each they name the 150 result cells
// counted in everyFieldComesFromTheReportWindow.
const char* const kColumns[] = {"txtParametro", "txtMetodo", "txtUM", "txtRisultato", "txtLimite"};

// Every field of a filled report, most with blanks around them.
Fields fullReport()
{
    // Keyed by field name as the report window names its edits; the blanks, tab and bracketed or
    // tagged text let the tests check what is trimmed and what is printed as it stands.
    Fields f;
    f[QStringLiteral("txtNumRap")] = QStringLiteral("  12/2026 ");
    f[QStringLiteral("txtData")] = QStringLiteral("15/03/2026");
    f[QStringLiteral("txtLaboratorio")] = QStringLiteral(" Laboratorio Alfa [Nome] ");
    f[QStringLiteral("txtIndirizzoLab")] = QStringLiteral("Via Roma 1");
    f[QStringLiteral("txtCittaLab")] = QStringLiteral("\t00100 Roma RM");
    f[QStringLiteral("txtPartitaIvaLab")] = QStringLiteral("01234567890");
    f[QStringLiteral("txtCodFiscLab")] = QStringLiteral("RSSMRA80A01H501U");
    f[QStringLiteral("txtEmailLab")] = QStringLiteral("lab@example.it");
    f[QStringLiteral("txtTelLab")] = QStringLiteral("06 1234");
    f[QStringLiteral("txtLiberoLab")] = QStringLiteral(" Accreditato  n. 1 ");
    f[QStringLiteral("txtCliente")] = QStringLiteral("Rossi <b>Mario</b>");
    f[QStringLiteral("txtIndirizzoRes")] = QStringLiteral("Via Po 2");
    f[QStringLiteral("txtCapRes")] = QStringLiteral("00199");
    f[QStringLiteral("txtComuneRes")] = QStringLiteral("Roma");
    f[QStringLiteral("txtProvRes")] = QStringLiteral("RM");
    f[QStringLiteral("txtPartitaIva")] = QStringLiteral("09876543210");
    f[QStringLiteral("txtCodFisc")] = QStringLiteral("VRDLGU70B02F205Z");
    f[QStringLiteral("txtAnalisi")] = QStringLiteral("Analisi chimica");
    f[QStringLiteral("txtCampione")] = QStringLiteral("Acqua [DATE]");
    f[QStringLiteral("txtLuogoPrel")] = QStringLiteral("Pozzo");
    f[QStringLiteral("txtDataPrel")] = QStringLiteral("10/03/2026");
    f[QStringLiteral("txtCura")] = QStringLiteral("Committente");
    f[QStringLiteral("txtContenitore")] = QStringLiteral("Vetro");
    f[QStringLiteral("txtDataRic")] = QStringLiteral("11/03/2026");
    f[QStringLiteral("txtOraRic")] = QStringLiteral("09:05");
    f[QStringLiteral("txtDataInizio")] = QStringLiteral("12/03/2026");
    f[QStringLiteral("txtDataFine")] = QStringLiteral("14/03/2026");
    f[QStringLiteral("txtResponsabile")] = QStringLiteral("Dott. Bianchi");
    // Neither this nor txtResponsabile may reach the sheet; resultCellsAndWhatIsNotPrinted checks
    // that neither value is printed.
    f[QStringLiteral("chkConsegnato")] = QString::fromUtf8("Sì");
    f[QStringLiteral("txtOsservazioni")] = QStringLiteral(" Nessuna ");
    // Fills all 150 cells: column + 3 skips the "txt" prefix, so txtUM07 holds " UM 07 ", which
    // the sheet must show trimmed as "UM 07".
    for (const char* column : kColumns) {
        for (int row = 1; row <= 30; ++row)
            f[QLatin1String(column) + two(row)] = QStringLiteral(" %1 %2 ").arg(QLatin1String(column + 3), two(row));
    }
    return f;
}

// Runs an external tool and returns its standard output; if it does not finish within 30 seconds
// the result is empty, so the caller's contains or match checks fail instead of the test hanging.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One word found in the PDF, with the box pdftotext reports for it.
struct Word {
    QString text;
    // Left, top, right and bottom of the word in PDF points, with the top of the page as y = 0.
    QRectF box; // points
};

// The words of a PDF page with their boxes, as pdftotext -bbox finds them.
QList<Word> words(const QString& pdf)
{
    // Captures 1 to 4 are xMin, yMin, xMax and yMax, capture 5 the word; the static regex is
    // compiled once for all calls.
    QList<Word> out;
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return out;
}

// Converts millimetres measured from the printable area to PDF points: the 10 mm margin is added
// before the 72/25.4 scale, so pt(219.8) = 229.8 * 72 / 25.4 ≈ 651.4 pt.
double pt(double mmFromPrintableArea) { return (10 + mmFromPrintableArea) * 72 / 25.4; }

} // namespace

// Each private slot is a Qt Test case; a slot named with _data supplies the rows that the slot of
// the same name runs once each.
class TestStampaRap : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    // Stands in for the print engine; tests read the jobs it records, the sheets it counts as
    // printed, the outcomes queued in answers and the last text drawn for an object.
    std::unique_ptr<PrintDouble> printer;

private slots:
    // Runs before every test: the doubles are created first, then the start window and report
    // window, into the globals frmAvvio and frmRapporti.
    void init()
    {
        env = std::make_unique<TestEnv>();
        printer = std::make_unique<PrintDouble>();
        frmAvvio = new TfrmAvvio(nullptr);
        frmRapporti = new TfrmRapporti(nullptr);
    }
    // Runs after every test: the forms go in reverse order of creation and their globals are reset
    // to nullptr so no later test sees a deleted window, and only then are the doubles released.
    void cleanup()
    {
        delete frmRapporti;
        delete frmAvvio;
        frmRapporti = nullptr;
        frmAvvio = nullptr;
        printer.reset();
        env.reset();
    }

    // ---- the sheet ----

    void sheetTexts_data()
    {
        // full selects fullReport() or an empty table, object names the box on the page and
        // expected is its exact text; the blank rows show the fixed labels and separators that
        // stay when every field is empty.
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("expected");
        auto blank = [](const char* object, const QString& text) {
            QTest::addRow("blank %s", object) << false << QString::fromLatin1(object) << text;
        };
        auto full = [](const char* object, const QString& text) {
            QTest::addRow("full %s", object) << true << QString::fromLatin1(object) << text;
        };
        blank("txtNumRap", QStringLiteral("RAPPORTO DI PROVA N. "));
        blank("txtData", QStringLiteral("Data emissione:  "));
        blank("txtLaboratorio", QString());
        // With both parts empty only the separator is left: address, "   -   ", city, so "Via Roma
        // 1   -   00100 Roma RM" when full, the tab before the city trimmed away.
        blank("txtIndirizzoLab", QStringLiteral("   -   "));
        blank("txtFiscale", QStringLiteral("Partita IVA:     -   Codice fiscale:  "));
        blank("txtEmail", QStringLiteral("E-mail:     -   Tel.  "));
        blank("txtIndirizzoCli", QStringLiteral("         "));
        blank("txtFiscaleCli", QStringLiteral("Partita IVA:     -   Codice fiscale:  "));
        blank("txtCampione", QStringLiteral("CAMPIONE ANALIZZATO:  "));
        blank("txtDataPrel", QStringLiteral("Data prelievo:  "));
        blank("txtDataRic", QStringLiteral("Data ricezione:  "));
        blank("txtOraRic", QStringLiteral("Ora ricezione:  "));
        blank("txtDataInizio", QStringLiteral("Inizio analisi:  "));
        blank("txtDataFine", QStringLiteral("Fine analisi:  "));
        blank("txtOsservazioni", QString());
        blank("Memo5", QStringLiteral("COMMITTENTE:"));
        blank("Memo2", QStringLiteral("I dati anatitici si riferiscono esclusivamente al campione sottoposto a prova."));
        blank("Memo3", QString::fromUtf8("Il presente rapporto di prova non può essere riprodotto né integralmente"));
        blank("Memo4", QString::fromUtf8("né parzialmente senza il consenso scritto del Laboratorio."));
        blank("titFirmaCliente", QStringLiteral("FIRMA DEL RESPONSABILE DI LABORATORIO"));
        blank("titPrivacy", QStringLiteral("I dati personali del committente saranno trattati in base al D.Lgs. 196/2003 "
                                           "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi "
                                           "o utilizzati"));
        blank("Memo1", QString::fromUtf8("per l'invio di pubblicità."));
        blank("titAnnotazioni", QStringLiteral("OSSERVAZIONI"));
        blank("Memo10", QStringLiteral("METODO DI PROVA"));

        full("txtNumRap", QStringLiteral("RAPPORTO DI PROVA N. 12/2026"));
        full("txtData", QStringLiteral("Data emissione:  15/03/2026"));
        // Bracketed text and tags are kept as typed, with no substitution or markup; the outer
        // blanks are trimmed but inner double blanks, as in "Accreditato  n. 1", stay.
        full("txtLaboratorio", QStringLiteral("Laboratorio Alfa [Nome]"));
        full("txtIndirizzoLab", QStringLiteral("Via Roma 1   -   00100 Roma RM"));
        full("txtFiscale", QStringLiteral("Partita IVA:  01234567890   -   Codice fiscale:  RSSMRA80A01H501U"));
        full("txtEmail", QStringLiteral("E-mail:  lab@example.it   -   Tel.  06 1234"));
        full("txtLibero", QStringLiteral("Accreditato  n. 1"));
        full("txtAnalisi", QStringLiteral("Analisi chimica"));
        full("txtCliente", QStringLiteral("Rossi <b>Mario</b>"));
        full("txtIndirizzoCli", QStringLiteral("Via Po 2   00199   Roma   RM"));
        full("txtFiscaleCli", QStringLiteral("Partita IVA:  09876543210   -   Codice fiscale:  VRDLGU70B02F205Z"));
        full("txtCampione", QStringLiteral("CAMPIONE ANALIZZATO:  Acqua [DATE]"));
        full("txtLuogoPrel", QStringLiteral("Pozzo"));
        full("txtDataPrel", QStringLiteral("Data prelievo:  10/03/2026"));
        full("txtCura", QStringLiteral("Committente"));
        full("txtContenitore", QStringLiteral("Vetro"));
        full("txtDataRic", QStringLiteral("Data ricezione:  11/03/2026"));
        full("txtOraRic", QStringLiteral("Ora ricezione:  09:05"));
        full("txtDataInizio", QStringLiteral("Inizio analisi:  12/03/2026"));
        full("txtDataFine", QStringLiteral("Fine analisi:  14/03/2026"));
        full("txtOsservazioni", QStringLiteral("Nessuna"));
        full("Memo9", QStringLiteral("PARAMETRO"));
    }
    // Builds and prepares the sheet, expects exactly one page, and compares one box's text on it.
    void sheetTexts()
    {
        QFETCH(bool, full);
        QFETCH(QString, object);
        QFETCH(QString, expected);
        const Report::Pages pages = RapportoSheet::Build(lookup(full ? fullReport() : Fields()), QImage()).Prepare();
        QCOMPARE(pages.size(), size_t(1));
        const Report::Object* o = pages[0].find(object);
        QVERIFY(o);
        QCOMPARE(o->text, expected);
    }

    // Build keeps the template's objects in the same order, so index i names the same object in
    // the design and in the filled document.
    void resultCellsAndWhatIsNotPrinted()
    {
        Report::Document blank = RapportoSheet::Build(lookup(Fields()), QImage());
        Report::Document full = RapportoSheet::Build(lookup(fullReport()), QImage());
        const Report::Document design = RapportoSheet::Template();
        int filled = 0;
        for (size_t i = 0; i < design.objects.size(); ++i) {
            if (design.objects[i].kind == Report::Kind::Text && full.objects[i].text != design.objects[i].text)
                ++filled;
        }
        // 171 text boxes differ from the template when every field is filled, of which 150 are the
        // result cells checked below.
        QCOMPARE(filled, 171);
        for (const char* column : kColumns) {
            for (int row = 1; row <= 30; ++row) {
                const QString name = QLatin1String(column) + two(row);
                QCOMPARE(full.FindText(name)->text, QStringLiteral("%1 %2").arg(QLatin1String(column + 3), two(row)));
                QCOMPARE(blank.FindText(name)->text, QString());
            }
        }
        // The responsible person and the delivered flag are set in fullReport but appear in no
        // object, and no object named txtResponsabile exists.
        for (const Report::Object& o : full.objects) {
            QVERIFY(!o.text.contains(QStringLiteral("Bianchi")));
            QVERIFY(!o.text.contains(QString::fromUtf8("Sì")));
        }
        QVERIFY(!full.FindObject(QStringLiteral("txtResponsabile")));
    }

    // A name the report window does not have would print blank without a word; a
    // field read twice would stand in for one never read.
    void everyFieldComesFromTheReportWindow()
    {
        // Records each name Build asks for; the empty answers make Build run as for a blank
        // report.
        QStringList asked;
        RapportoSheet::Build(
            [&asked](const QString& name) {
                asked << name;
                return QString();
            },
            QImage());
        asked.removeDuplicates();
        // 150 of the distinct names are the result cells; the other 28 are the header fields,
        // fewer than the 30 non-cell entries fullReport sets.
        QCOMPARE(asked.size(), 28 + 150);
        for (const QString& name : asked)
            QVERIFY2(frmRapporti->findChild<QLineEdit*>(name), qPrintable(name));
    }

    // rect is in millimetres from the printable area, points the font size and align a
    // Qt::Alignment as int.
    void sheetGeometry_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<QColor>("fill"); // invalid: none
        const int leftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
        const int centred = Qt::AlignCenter;
        QTest::newRow("txtLaboratorio") << "txtLaboratorio" << QRectF(75, 1, 115, 6) << 14.0 << leftMiddle << false << QColor();
        QTest::newRow("txtNumRap") << "txtNumRap" << QRectF(78, 28.5, 108, 4) << 9.0 << int(Qt::AlignLeft | Qt::AlignTop) << false << QColor();
        QTest::newRow("txtAnalisi") << "txtAnalisi" << QRectF(1, 42.8, 188, 4.4) << 9.0 << centred << false << QColor(0xE6, 0xE6, 0xFA);
        QTest::newRow("txtCampione") << "txtCampione" << QRectF(1, 62, 188, 11) << 9.0 << leftMiddle << true << QColor(0xE6, 0xE6, 0xFA);
        QTest::newRow("txtDataFine") << "txtDataFine" << QRectF(145, 87, 44, 3) << 8.0 << leftMiddle << false << QColor();
        // Result rows step by 4.2 mm from 98: row 2 at 102.2, row 15 at 98 + 14 * 4.2 = 156.8 and
        // row 30 at 98 + 29 * 4.2 = 219.8.
        QTest::newRow("txtParametro01") << "txtParametro01" << QRectF(2, 98, 51, 3) << 8.0 << leftMiddle << false << QColor();
        QTest::newRow("txtMetodo02") << "txtMetodo02" << QRectF(54, 102.2, 72, 3) << 8.0 << leftMiddle << false << QColor();
        QTest::newRow("txtUM15") << "txtUM15" << QRectF(127, 156.8, 20, 3) << 8.0 << centred << false << QColor();
        QTest::newRow("txtRisultato30") << "txtRisultato30" << QRectF(148, 219.8, 20, 3) << 8.0 << centred << false << QColor();
        QTest::newRow("txtLimite30") << "txtLimite30" << QRectF(169, 219.8, 20, 3) << 8.0 << centred << false << QColor();
        QTest::newRow("titAnnotazioni") << "titAnnotazioni" << QRectF(2, 228, 185.8, 4.2) << 9.0 << int(Qt::AlignHCenter | Qt::AlignTop) << false << QColor();
        QTest::newRow("txtOsservazioni") << "txtOsservazioni" << QRectF(2, 234, 185.9, 11) << 9.0 << leftMiddle << true << QColor();
        QTest::newRow("Memo13") << "Memo13" << QRectF(169, 92, 19, 4) << 8.0 << centred << false << QColor(0xE6, 0xE6, 0xFA);
        QTest::newRow("Memo1") << "Memo1" << QRectF(2, 274, 186, 3.8) << 7.0 << leftMiddle << false << QColor();
    }
    // Checks one box's geometry and style on the prepared full sheet; every listed box must be
    // plain black Arial with no date substitution.
    void sheetGeometry()
    {
        QFETCH(QString, object);
        QFETCH(QRectF, rect);
        QFETCH(double, points);
        QFETCH(int, align);
        QFETCH(bool, wraps);
        QFETCH(QColor, fill);
        const Report::Pages pages = RapportoSheet::Build(lookup(fullReport()), QImage()).Prepare();
        const Report::Object* o = pages[0].find(object);
        QVERIFY(o);
        // Each of left, top, width and height must match within 1e-9, and on failure the message
        // gives the values actually found.
        QVERIFY2(qAbs(o->rect.left() - rect.left()) < 1e-9 && qAbs(o->rect.top() - rect.top()) < 1e-9
                     && qAbs(o->rect.width() - rect.width()) < 1e-9 && qAbs(o->rect.height() - rect.height()) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(o->rect.left()).arg(o->rect.top()).arg(o->rect.width()).arg(o->rect.height())));
        QCOMPARE(o->fontSize, points);
        QCOMPARE(o->fontFamily, QStringLiteral("Arial"));
        QVERIFY(!o->bold && !o->italic);
        QCOMPARE(int(o->align), align);
        QCOMPARE(o->wordWrap, wraps);
        QCOMPARE(o->fill, fill);
        QCOMPARE(o->color, QColor(Qt::black));
        QVERIFY(!o->substituteDate);
    }

    // Checks the page setup, the object count and the stacking order of the unprepared sheet.
    void sheetPageAndOrder()
    {
        const Report::Document sheet = RapportoSheet::Build(lookup(Fields()), QImage());
        QCOMPARE(sheet.name, QStringLiteral("Rapporto di prova"));
        QCOMPARE(sheet.page.paperMm(), QSizeF(210, 297));
        // A4 less a 10 mm margin on each side: 210 - 20 = 190 wide and 297 - 20 = 277 high, the
        // origin that pt() adds back.
        QCOMPARE(sheet.page.printableMm(), QRectF(10, 10, 190, 277));
        QStringList order;
        int wrapping = 0;
        for (const Report::Object& o : sheet.objects) {
            order << o.name;
            wrapping += o.wordWrap ? 1 : 0;
        }
        // The two wrapping boxes are txtCampione and txtOsservazioni, the rows that wrap in
        // sheetGeometry_data.
        QCOMPARE(wrapping, 2);
        QCOMPARE(order.size(), 1 + 187 + 5 + 6); // a picture, texts, rectangles, lines
        // Filled rectangles lie under their texts; the column lines over the cells.
        QVERIFY(order.indexOf(QStringLiteral("shpNumFatt")) < order.indexOf(QStringLiteral("txtNumRap")));
        QVERIFY(order.indexOf(QStringLiteral("Shape1")) < order.indexOf(QStringLiteral("Memo9")));
        QVERIFY(order.indexOf(QStringLiteral("Shape1")) < order.indexOf(QStringLiteral("txtParametro01")));
        QVERIFY(order.indexOf(QStringLiteral("txtLimite30")) < order.indexOf(QStringLiteral("Line2")));
        QVERIFY(order.indexOf(QStringLiteral("Shape21")) < order.indexOf(QStringLiteral("titAnnotazioni")));
        const Report::Object& line3 = sheet.objects[order.indexOf(QStringLiteral("Line3"))];
        // A zero-width vertical line at x = 126.4, between the method cells ending at 54 + 72 =
        // 126 and the unit cells starting at 127, running from 91 to 225 mm.
        QCOMPARE(line3.rect, QRectF(QPointF(126.4, 91), QPointF(126.4, 225)));
        const Report::Object& shape21 = sheet.objects[order.indexOf(QStringLiteral("Shape21"))];
        QCOMPARE(shape21.fill, QColor(0xE6, 0xE6, 0xFA));
    }

    // ---- the sheet on paper ----

    void pdfOfAFullReport()
    {
        // Overfills two boxes: the place of sampling must be cut at its right edge and the
        // observations cut at their bottom edge.
        Fields f = fullReport();
        QStringList luogo;
        for (int i = 1; i <= 24; ++i)
            luogo << QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0'));
        f[QStringLiteral("txtLuogoPrel")] = luogo.join(QLatin1Char(' ')); // 24 x 5 = 119 characters
        QStringList note;
        for (int i = 1; i <= 80; ++i)
            note << QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0'));
        // 80 tokens N001 to N080, 80 * 5 - 1 = 399 characters, more than the 11 mm high wrapping
        // box can hold.
        f[QStringLiteral("txtOsservazioni")] = note.join(QLatin1Char(' '));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rapporto.pdf"));
        // The picture is a solid colour; only its presence and size matter here.
        QImage logo(298, 186, QImage::Format_RGB32);
        logo.fill(Qt::darkCyan);
        // WritePdf takes the prepared pages and a title with a second string, and returns whether
        // the file was written.
        QVERIFY(ReportOutput::WritePdf(path, RapportoSheet::Build(lookup(f), logo).Prepare(),
                                       {QStringLiteral("Rapporto di prova"), QStringLiteral("Labrivo")}));

        const QString meta = run(QStringLiteral("pdfinfo"), {path});
        // A4 in points is about 595 x 842; the pattern accepts 841 or 842 for the height, with or
        // without decimals.
        QVERIFY2(meta.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(meta));
        QVERIFY(meta.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        // -raw keeps the content order; the expected strings carry one blank where the sheet text
        // has two, as in "CAMPIONE ANALIZZATO: Acqua [DATE]".
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
        for (const QString& expected :
             {QStringLiteral("RAPPORTO DI PROVA N. 12/2026"), QStringLiteral("Laboratorio Alfa [Nome]"),
              QStringLiteral("Rossi <b>Mario</b>"), QStringLiteral("CAMPIONE ANALIZZATO: Acqua [DATE]"),
              QString::fromUtf8("per l'invio di pubblicità."), QStringLiteral("FIRMA DEL RESPONSABILE DI LABORATORIO")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in\n") + text));

        const QList<Word> all = words(path);
        QVERIFY(!all.isEmpty());
        // Returns a pointer into all, valid while all lives, or nullptr when no word matches
        // exactly.
        auto find = [&](const QString& w) -> const Word* {
            for (const Word& word : all) {
                if (word.text == w)
                    return &word;
            }
            return nullptr;
        };
        // Row 30 at 219.8 mm, its unit centred in its cell.
        double row30 = -1;
        // Only the parameter column lies left of pt(53), so the "30" found there is the one in
        // "Parametro 30"; its top must fall within 1.5 pt above or 3 pt below pt(219.8) ≈ 651.4.
        for (const Word& w : all) {
            if (w.text == QLatin1String("30") && w.box.left() < pt(53))
                row30 = w.box.top();
        }
        QVERIFY(row30 > pt(219.8) - 1.5 && row30 < pt(219.8) + 3);
        // The place of sampling is cut at its right edge, before the date of sampling beside it.
        int luogoShown = 0;
        for (const Word& w : all) {
            if (luogo.contains(w.text)) {
                ++luogoShown;
                QVERIFY2(w.box.right() < pt(49 + 95), qPrintable(w.text));
            }
        }
        QVERIFY(luogoShown > 5 && luogoShown < luogo.size());
        for (const Word& w : all)
            QVERIFY2(!w.text.contains(luogo[luogoShown + 1]), qPrintable(w.text));
        bool dataPrel = false;
        for (const Word& w : all)
            dataPrel = dataPrel || (w.text == QLatin1String("10/03/2026") && w.box.left() > pt(145));
        QVERIFY(dataPrel);
        // The observations wrap and are cut at the bottom of their box.
        int noteShown = 0;
        for (const Word& w : all) {
            if (note.contains(w.text)) {
                ++noteShown;
                // Every note word shown must start above the box bottom pt(234 + 11) ≈ 722.8 pt,
                // and more than 40 but fewer than all 80 may show.
                QVERIFY2(w.box.top() < pt(234 + 11), qPrintable(w.text));
            }
        }
        QVERIFY(noteShown > 40 && noteShown < note.size());
        // The first token is always kept, so the cut drops the tail, not the start.
        QVERIFY(find(QStringLiteral("N001")));
    }

    // ---- the dialogs ----

    void dialogLayout_data()
    {
        // preview picks the preview dialog or the print dialog; both share most controls and
        // positions but differ in their texts.
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QString>("control");
        // Positions and sizes are in pixels within the dialog.
        QTest::addColumn<QRect>("geometry"); // an empty size: only the position counts
        QTest::addColumn<QString>("text");
        // Adds one preview row and one print row for a control with the same geometry and a text
        // for each dialog.
        auto both = [](const char* control, const QRect& g, const QString& previewText, const QString& printText) {
            QTest::addRow("preview %s", control) << true << QString::fromLatin1(control) << g << previewText;
            QTest::addRow("print %s", control) << false << QString::fromLatin1(control) << g << printText;
        };
        QTest::addRow("preview lblTitolo") << true << "lblTitolo" << QRect(30, 26, 0, 0) << "Anteprima di stampa";
        QTest::addRow("print lblTitolo") << false << "lblTitolo" << QRect(30, 32, 0, 0) << "Stampa rapporto di prova";
        both("lblInfo01", QRect(30, 56, 0, 0), QStringLiteral("Questa operazione consente di"),
             QString::fromUtf8("Questa operazione provvederà a"));
        both("lblInfo02", QRect(30, 74, 0, 0), QStringLiteral("visualizzare in anteprima i dati che"),
             QStringLiteral("stampare la scheda corrente su carta"));
        both("lblInfo03", QRect(30, 92, 0, 0), QStringLiteral("appariranno in stampa."),
             QStringLiteral("con i dati immessi dall'utente."));
        both("Label1", QRect(118, 140, 0, 0), QStringLiteral("Fare clic su Mostra anteprima"),
             QStringLiteral("Premere il pulsante Stampa per"));
        both("Label2", QRect(118, 156, 0, 0), QStringLiteral("per visualizzare il documento"),
             QStringLiteral("dare avvio alla stampa oppure"));
        both("Label3", QRect(118, 172, 0, 0), QStringLiteral("sullo schermo prima di eseguire"),
             QStringLiteral("premere Annulla per annullare"));
        both("Label4", QRect(118, 188, 0, 0), QStringLiteral("la stampa su carta."), QStringLiteral("l'operazione."));
        both("btnAnnulla", QRect(18, 243, 145, 28), QStringLiteral("Annulla"), QStringLiteral("Annulla"));
        both("btnStampa", QRect(200, 243, 145, 28), QStringLiteral("Mostra anteprima"), QStringLiteral("Stampa"));
        // Frame of the content area, whose right edge 18 + 326 = 344 bounds every label checked in
        // dialogLayout.
        both("shpSfondo", QRect(18, 18, 326, 215), QString(), QString());
        both("shpSepara", QRect(26, 120, 311, 4), QString(), QString());
        both("imgLogo01", QRect(280, 31, 51, 81), QString(), QString());
        QTest::addRow("preview imgLogo02") << true << "imgLogo02" << QRect(30, 140, 66, 69) << QString();
        QTest::addRow("print imgStampante") << false << "imgStampante" << QRect(30, 139, 72, 76) << QString();
    }
    void dialogLayout()
    {
        QFETCH(bool, preview);
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        // The dialog is parented to the report window but owned here, so it is deleted at the end
        // of each row.
        std::unique_ptr<TForm> dlg(preview ? static_cast<TForm*>(new TfrmAnteprimaRap(frmRapporti))
                                           : static_cast<TForm*>(new TfrmStampaRap(frmRapporti)));
        // Both titles start with a blank.
        QCOMPARE(dlg->windowTitle(), preview ? QStringLiteral(" Anteprima di stampa") : QStringLiteral(" Stampa rapporto di prova"));
        QCOMPARE(dlg->size(), QSize(364, 287));
        QCOMPARE(dlg->frame(), Frame::FixedOwner);
        QWidget* w = dlg->findChild<QWidget*>(control);
        QVERIFY(w);
        QCOMPARE(w->pos(), geometry.topLeft());
        // Sizes are checked only for rows that give one.
        if (!geometry.size().isEmpty())
            QCOMPARE(w->size(), geometry.size());
        if (auto* l = qobject_cast<QLabel*>(w); l && !text.isEmpty()) {
            QCOMPARE(l->text(), text);
            // No label text may reach past the right edge of shpSfondo at x = 344.
            QVERIFY(l->x() + l->width() <= 344);
        }
        // Every button must show a pointing-hand cursor.
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(b->text(), text);
            QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    void logoOnEveryOpening_data()
    {
        // file holds the bytes written as Logo.bmp and logo the size the printed picture must
        // have.
        QTest::addColumn<QByteArray>("file"); // "" = no file
        QTest::addColumn<QSize>("logo");
        QByteArray bmp;
        {
            QBuffer buffer(&bmp);
            buffer.open(QIODevice::WriteOnly);
            QImage image(40, 10, QImage::Format_RGB32);
            image.fill(Qt::red);
            image.save(&buffer, "BMP");
        }
        QTest::newRow("logo") << bmp << QSize(40, 10);
        // With no file, or with one that only starts like a bitmap, the sheet falls back to a 298
        // x 186 picture and no message is shown.
        QTest::newRow("missing") << QByteArray() << QSize(298, 186);
        QTest::newRow("not a picture") << QByteArray("BM this is no picture") << QSize(298, 186);
    }
    void logoOnEveryOpening()
    {
        QFETCH(QByteArray, file);
        QFETCH(QSize, logo);
        // An empty row writes nothing, so Logo.bmp is absent.
        if (!file.isEmpty())
            env->write(QStringLiteral("Logo.bmp"), file);
        // Clicking Mostra anteprima is what sends the sheet to the print double.
        env->dialogs.push_back([](QDialog* d) {
            QTest::mouseClick(static_cast<TfrmAnteprimaRap*>(d)->btnStampa, Qt::LeftButton);
        });
        ApriAnteprimaRap(frmRapporti);
        QCOMPARE(printer->jobs.size(), size_t(1));
        const Report::Object* picture = printer->jobs[0].pages[0].find(QStringLiteral("imgLogo"));
        QVERIFY(picture);
        QCOMPARE(picture->picture.size(), logo);
        // The logo box stays at 69 x 39 mm whatever the picture's own size.
        QCOMPARE(picture->rect, QRectF(1, 1, 69, 39));
        QVERIFY(env->messages.isEmpty());

        // The file is read again at the next opening.
        QImage other(20, 20, QImage::Format_RGB32);
        other.fill(Qt::blue);
        // Overwrites the logo between openings, so a picture kept from the first opening would
        // show up as a wrong size.
        QVERIFY(other.save(env->file(QStringLiteral("Logo.bmp")), "BMP"));
        env->dialogs.push_back([](QDialog* d) {
            auto* dlg = static_cast<TfrmStampaRap*>(d);
            // The dialog's own logo is the new file while imgTemp keeps the 298 x 186 default
            // picture.
            QCOMPARE(dlg->imgLogo->pixmap().size(), QSize(20, 20));
            QCOMPARE(dlg->imgTemp->drawnPixmap().size(), QSize(298, 186));
            QTest::mouseClick(dlg->btnStampa, Qt::LeftButton);
        });
        ApriStampaRap(frmRapporti);
        QCOMPARE(printer->jobs.size(), size_t(2));
        QCOMPARE(printer->jobs[1].pages[0].find(QStringLiteral("imgLogo"))->picture.size(), QSize(20, 20));
    }

    // The sheet shows the report window's fields as they are now, saved or not.
    void previewShowsTheWindowsUnsavedFields()
    {
        // Looks up an edit of the report window by name and warns when it is missing, so a failing
        // check names the field.
        auto edit = [](const char* name) {
            QLineEdit* e = frmRapporti->findChild<QLineEdit*>(QLatin1String(name));
            if (!e)
                qWarning("no field %s", name);
            return e;
        };
        QVERIFY(edit("txtCliente") && edit("txtParametro30") && edit("txtOsservazioni"));
        // setText and typed keys both count: the sheet reads what the edit holds, not what was
        // saved.
        edit("txtNumRap")->setText(QStringLiteral("7/2026"));
        QTest::keyClicks(edit("txtCliente"), QStringLiteral("  Rossi [Mario]  "));
        QTest::keyClicks(edit("txtCapRes"), QStringLiteral("00100"));
        QTest::keyClicks(edit("txtParametro30"), QStringLiteral(" pH "));
        QTest::keyClicks(edit("txtRisultato30"), QStringLiteral("7,2"));
        QTest::keyClicks(edit("txtOsservazioni"), QStringLiteral("Campione integro"));
        // Typed into the window but never printed, as the check on Verdi below shows.
        QTest::keyClicks(edit("txtResponsabile"), QStringLiteral("Dott. Verdi"));

        bool shown = false;
        // The dialog must be visible while the handler runs and hidden once Mostra anteprima is
        // clicked.
        env->dialogs.push_back([&shown](QDialog* d) {
            auto* dlg = qobject_cast<TfrmAnteprimaRap*>(d);
            QVERIFY(dlg);
            shown = dlg->isVisible();
            QTest::mouseClick(dlg->btnStampa, Qt::LeftButton);
            QVERIFY(!dlg->isVisible());
        });
        // The report window's preview picture opens the dialog.
        QTest::mouseClick(frmRapporti->cmdAnteprima, Qt::LeftButton);
        QVERIFY(shown);
        // Exactly one modal run, of the preview dialog, opened by the window's preview button.
        QCOMPARE(env->modalRuns, QStringList{QStringLiteral("TfrmAnteprimaRap")});
        QCOMPARE(printer->jobs.size(), size_t(1));
        QCOMPARE(printer->jobs[0].action, ReportOutput::Action::Preview);
        QCOMPARE(printer->jobs[0].title, QStringLiteral("Rapporto di prova"));
        QCOMPARE(printer->lastText(QStringLiteral("txtNumRap")), QStringLiteral("RAPPORTO DI PROVA N. 7/2026"));
        QCOMPARE(printer->lastText(QStringLiteral("txtCliente")), QStringLiteral("Rossi [Mario]"));
        // Address, postcode, town and province are joined by three blanks each, so with only the
        // postcode filled the text is "" + "   " + "00100" + "   " + "" + "   " + "".
        QCOMPARE(printer->lastText(QStringLiteral("txtIndirizzoCli")), QStringLiteral("   00100      "));
        QCOMPARE(printer->lastText(QStringLiteral("txtParametro30")), QStringLiteral("pH"));
        QCOMPARE(printer->lastText(QStringLiteral("txtRisultato30")), QStringLiteral("7,2"));
        QCOMPARE(printer->lastText(QStringLiteral("txtOsservazioni")), QStringLiteral("Campione integro"));
        QCOMPARE(printer->lastText(QStringLiteral("txtParametro01")), QString());
        for (const Report::Object& o : printer->jobs[0].pages[0].objects)
            QVERIFY(!o.text.contains(QStringLiteral("Verdi")));
        // Trimming applies only to the sheet; the window keeps the blanks that were typed.
        QCOMPARE(edit("txtCliente")->text(), QStringLiteral("  Rossi [Mario]  "));
        // A preview job never counts as printed.
        QVERIFY(printer->printed.empty());
    }

    // A report stored with a line break, a tab or another control character (an old
    // archive, loaded into the window as it stands): the preview and the printed sheet
    // show each box on its one line, a blank in place of each.
    void storedControlCharactersPrintAsBlanks()
    {
        const QList<QPair<const char*, QString>> stored = {
            {"txtNumRap", QStringLiteral("2\n/2026")},
            {"txtCliente", QStringLiteral("Rossi\r\nMario")},
            {"txtLuogoPrel", QStringLiteral("Pozzo\tnord")},
            {"txtRisultato01", QString::fromUtf8("7,2\n(±0,1)")},
            {"txtParametro01", QStringLiteral("Ferro\x01totale")},
            {"txtOsservazioni", QStringLiteral("Campione\u2029integro")},
        };
        // setValue puts the stored value into the edit as it stands, with no typing to strip the
        // control characters.
        for (const auto& [name, value] : stored)
            frmRapporti->findChild<TEdit*>(QLatin1String(name))->setValue(value);
        // Clicks the dialog's confirm button found by name, whichever dialog class opened.
        env->dialogs.push_back([](QDialog* d) { QTest::mouseClick(d->findChild<QPushButton*>("btnStampa"), Qt::LeftButton); });
        QTest::mouseClick(frmRapporti->cmdAnteprima, Qt::LeftButton);
        QCOMPARE(printer->jobs.size(), size_t(1));
        const Report::Pages& pages = printer->jobs[0].pages;
        // Each control character becomes one blank, so the two characters of "\r\n" give two
        // blanks in "Rossi  Mario", and the paragraph separator one.
        const QList<QPair<QString, QString>> printed = {
            {"txtNumRap", QStringLiteral("RAPPORTO DI PROVA N. 2 /2026")},
            {"txtCliente", QStringLiteral("Rossi  Mario")},
            {"txtLuogoPrel", QStringLiteral("Pozzo nord")},
            {"txtRisultato01", QString::fromUtf8("7,2 (±0,1)")},
            {"txtParametro01", QStringLiteral("Ferro totale")},
            {"txtOsservazioni", QStringLiteral("Campione integro")},
        };
        for (const auto& [object, text] : printed) {
            QCOMPARE(printer->lastText(object), text);
            // DrawnLines must give exactly one line per box, so no control character broke a line.
            QCOMPARE(DrawnLines(pages, object), QStringList{text});
        }

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rapporto.pdf"));
        QVERIFY(ReportOutput::WritePdf(path, pages, {QStringLiteral("Rapporto di prova"), QStringLiteral("Labrivo")}));
        const QStringList lines = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")})
                                      .split(QLatin1Char('\n'));
        // The label and the client, and the parameter and its result, must each come out on one
        // extracted line.
        for (const QString& line : {QStringLiteral("RAPPORTO DI PROVA N. 2 /2026"), QStringLiteral("COMMITTENTE: Rossi Mario"),
                                    QString::fromUtf8("Ferro totale 7,2 (±0,1)")})
            QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral(" not a line of\n") + lines.join('\n')));
    }

    void printOutcomes_data()
    {
        // answer is the outcome the print double returns, closes whether the dialog then closes,
        // and printed the number of printed sheets expected.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("printed");
        QTest::newRow("printed") << int(ReportOutput::Outcome::Done) << true << 1;
        QTest::newRow("print dialog cancelled") << int(ReportOutput::Outcome::Cancelled) << true << 0;
        // On failure the dialog stays open, so the handler then closes it with Annulla.
        QTest::newRow("engine failure") << int(ReportOutput::Outcome::Failed) << false << 0;
    }
    void printOutcomes()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(int, printed);
        // Queued before the dialog opens, so the Stampa click receives it.
        printer->answers.push_back(ReportOutput::Outcome(answer));
        bool openAfterPrint = false;
        env->dialogs.push_back([&](QDialog* d) {
            auto* dlg = qobject_cast<TfrmStampaRap*>(d);
            QVERIFY(dlg);
            QTest::mouseClick(dlg->btnStampa, Qt::LeftButton);
            openAfterPrint = dlg->isVisible();
            if (openAfterPrint) {
                QTest::mouseClick(dlg->btnAnnulla, Qt::LeftButton);
                QVERIFY(!dlg->isVisible());
            }
        });
        ApriStampaRap(frmRapporti);
        QCOMPARE(openAfterPrint, !closes);
        QCOMPARE(printer->jobs.size(), size_t(1));
        QCOMPARE(printer->jobs[0].action, ReportOutput::Action::Print);
        QCOMPARE(int(printer->printed.size()), printed);
        // No outcome, failure included, shows a message.
        QVERIFY(env->messages.isEmpty());
    }

    void annullaFillsNothing_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::newRow("preview") << true;
        QTest::newRow("print") << false;
    }
    // Annulla must close either dialog without sending any job to the print double.
    void annullaFillsNothing()
    {
        QFETCH(bool, preview);
        env->dialogs.push_back([](QDialog* d) {
            auto* button = d->findChild<QPushButton*>(QStringLiteral("btnAnnulla"));
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        });
        // The window's preview or print button opens the dialog, which must be the only modal run.
        QTest::mouseClick(preview ? frmRapporti->cmdAnteprima : frmRapporti->cmdStampa, Qt::LeftButton);
        QCOMPARE(env->modalRuns,
                 QStringList{preview ? QStringLiteral("TfrmAnteprimaRap") : QStringLiteral("TfrmStampaRap")});
        QVERIFY(printer->jobs.empty());
    }
};

// Builds the application and runs each test slot; the .moc include is needed because the Q_OBJECT
// class lives in this source file.
QTEST_MAIN(TestStampaRap)
#include "test_stamparap.moc"
