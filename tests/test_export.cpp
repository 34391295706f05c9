/*
 * Drives the three export windows (customers, templates, reports) from end to end and checks the
 * workbook file each one writes byte for byte. Each test writes archive bytes into a fresh TestEnv
 * folder and sets env->answers to script the replies to the two questions. It then opens a window
 * through `with`, whose hook receives the shown dialog, and clicks its export picture. The file
 * read back is compared with a document rebuilt from head, headerRow, dataRow and Tail, while
 * env->messages and env->opened record what was shown and launched. init and cleanup give every
 * test its own environment and its own reports card.
 */
#include <QtTest>

#include "common/ExportWindow.h"
#include "customers/Clienti.h"
#include "customers/ExpClienti.h"
#include "customers/core/SchedaCliente.h"
#include "platform/Controls.h"
#include "platform/core/Cp1252.h"
#include "report_outputs/ExpRapporti.h"
#include "reports/Rapporti.h"
#include "reports/core/SchedaRapporto.h"
#include "shell/Guida.h"
#include "support/EveryControl.h"
#include "support/FailingSync.h"
#include "support/FileSizeLimit.h"
#include "support/NoNewFiles.h"
#include "support/Paste.h"
#include "support/TestEnv.h"
#include "templates/ExpParametri.h"
#include "templates/Parametri.h"
#include "templates/core/SchedaModello.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Stored in the full customer's Ricontatta field, which has no column among the 25 exported.
const QString Si = QString::fromUtf8("Sì");
// The notice expected whenever the workbook cannot be written: a directory in its place, a full
// disk, or a locked folder with no earlier file.
const QString Errore = QString::fromUtf8("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                         "Accertarsi che il file di Excel non sia già aperto.");
// What every archive's card says when it cannot open its archive.
const QString ErroreAccesso = QString::fromUtf8("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                                "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                                "installazione del programma.");
// The first question, asked before anything is written; answering false ends the export with this
// as the only message.
const QString Domanda1 = QString::fromUtf8("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda "
                                           "del numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i "
                                           "dati adesso?");
// Asked only after a successful write; a true answer puts the quoted file path into env->opened.
const QString Domanda2 = QString::fromUtf8("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                                           "Si vuole aprire il file di Excel?");

// The document around the rows, exactly as a spreadsheet program expects it.
QByteArray head(const QByteArray& sheet)
{
    // Only the sheet name varies, so every export's bytes before the header row differ by that
    // name alone, e.g. "Riepilogo Clienti" for customers.
    return "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
           "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
           "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
           "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>"
        + sheet
        + "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
          "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
          "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
          "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]-->"
          "</head><body><table x:str>";
}
// Nothing follows it, not even a newline, as emptyArchiveHeaderOnly checks.
const QByteArray Tail = "</table></body></html>";

// Export titles and widths, in column order; titles as windows-1252 bytes.
using Headings = QList<QPair<QByteArray, int>>;

// One bold, left-aligned cell per heading, with the heading's width as a bare attribute value.
QByteArray headerRow(const Headings& h)
{
    QByteArray r = "<tr>";
    for (const auto& [title, width] : h)
        r += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">" + title
            + "</td>";
    return r + "</tr>";
}

// Adds no escaping or encoding, so each expected cell must already hold windows-1252 bytes and
// entities such as "&amp;".
QByteArray dataRow(const QList<QByteArray>& cells)
{
    QByteArray r = "<tr>";
    for (const QByteArray& c : cells)
        r += "<td style=\"text-align: left;\">" + c + "</td>";
    return r + "</tr>";
}

// 25 columns; tests that build a row by index rely on this order, e.g. index 5 is the residence
// town and 24 the notes.
const Headings CustomerHeadings = {
    {"Cognome e nome cliente", 250}, {"Data di nascita", 200}, {"Comune di nascita", 250},
    {"Recapito preferenziale", 250}, {"Indirizzo di residenza", 300}, {"Comune di residenza", 250},
    {"Modalit\xE0 di pagamento", 250}, {"Tel. casa", 250}, {"Tel. ufficio", 250}, {"Tel. cellulare", 250},
    {"Fax", 250}, {"E-mail", 250}, {"Codice fiscale", 250}, {"Partita IVA", 250}, {"Carta di credito n.", 300},
    {"Scadenza", 150}, {"IBAN", 300}, {"Estremi documento", 280}, {"Occupazione", 250}, {"Stato civile", 250},
    {"Titoli e qualifiche", 280}, {"Prodotti e servizi di interesse", 300}, {"Zona di appartenenza", 250},
    {"Questioni in sospeso", 300}, {"Note", 300},
};

// Two fixed columns and ten parameter/method pairs, 22 columns in all.
Headings templateHeadings()
{
    Headings h = {{"Nome analisi", 250}, {"Tipo campione", 300}};
    for (int i = 1; i <= 10; ++i) {
        h.append({"Parametro " + QByteArray::number(i), 250});
        h.append({"Metodo di prova " + QByteArray::number(i), 250});
    }
    return h;
}

// 14 fixed columns, five parameter/result pairs and the remarks: 25 columns.
Headings reportHeadings()
{
    Headings h = {{"Rapporto n.", 200}, {"Data emissione", 180}, {"Committente", 250},
                  {"Comune di residenza", 250}, {"Partita IVA", 180}, {"Codice fiscale", 200},
                  {"Tipo analisi", 250}, {"Campione analizzato", 300}, {"Luogo prelievo", 250},
                  {"Data prelievo", 180}, {"Campionamento a cura di", 250}, {"Contenitore utilizzato", 250},
                  {"Inizio analisi", 180}, {"Fine analisi", 180}};
    for (int i = 1; i <= 5; ++i) {
        h.append({"Parametro " + QByteArray::number(i), 250});
        h.append({"Risultato " + QByteArray::number(i), 200});
    }
    h.append({"Osservazioni", 400});
    return h;
}

// A customer with every field filled, some stored with blanks around them; the name
// carries the markup characters.
FieldValues fullCustomer()
{
    // The expected row below shows how each value reaches the file: birth town and residence town
    // are joined to their provinces ("Lodi LO"), IndirizzoRes loses its leading blanks, and the
    // note's tab and \x01 become blanks that are then trimmed. Sesso, CapRes, Ricontatta and the
    // File/Desc fields appear nowhere in it.
    return {{"Cliente", "Rossi <Figli> & C."}, {"DataNasc", "12/05/1961"}, {"ComuneNasc", "Lodi"},
            {"ProvNasc", "LO"}, {"Sesso", "M"}, {"Recapito", "Ufficio"}, {"IndirizzoRes", "  Via Roma 5"},
            {"ProvRes", "RM"}, {"ComuneRes", "Roma"}, {"CapRes", "00100"}, {"Pagamento", "Bonifico a 30 giorni"},
            {"TelCasa", "0371 1"}, {"TelUff", "0371 2"}, {"TelCel", "333 3"}, {"Fax", "0371 4"},
            {"Email", "rossi@example.it"}, {"CodFisc", "RSSMRA61E12E648X"}, {"Carta", "4111111111111111"},
            {"ScadeCarta", "05/2028"}, {"PartitaIva", "01234567890"}, {"Iban", "IT60X0542811101000000123456"},
            {"Documento", "C.I. AB123"}, {"Occupazione", "Agronomo"}, {"StatoCivile", "Coniugato"},
            {"Titoli", "Dott."}, {"Prodotti", "Acque"}, {"Zona", "Nord"}, {"Questioni", "Preventivo"},
            {"Note", QString::fromUtf8("\tCittà >2 \x01")}, {"Ricontatta", Si}, {"File01", "/a.pdf"},
            {"File02", "/b.pdf"}, {"File03", "/c.pdf"}, {"Desc01", "Contratto"}, {"Desc02", "Visura"},
            {"Desc03", "Fattura"}};
}

// Its exported row.
const QList<QByteArray> FullCustomerRow = {
    "Rossi &lt;Figli&gt; &amp; C.", "12/05/1961", "Lodi LO", "Ufficio", "Via Roma 5", "Roma RM",
    "Bonifico a 30 giorni", "0371 1", "0371 2", "333 3", "0371 4", "rossi@example.it", "RSSMRA61E12E648X",
    "01234567890", "4111111111111111", "05/2028", "IT60X0542811101000000123456", "C.I. AB123", "Agronomo",
    "Coniugato", "Dott.", "Acque", "Nord", "Preventivo", "Citt\xE0 &gt;2",
};

// One whole customer record as archive bytes; joining several results gives an archive with
// several records.
QByteArray customer(const FieldValues& v) { return RecordBytes(SchedaCliente::Table(), v); }

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// The move is sent straight to the widget with no button held, so its hover handling runs without
// the real cursor moving; (2, 2) lies just inside its corner.
void moveOver(QWidget* w, QPoint at = QPoint(2, 2))
{
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// The grid column whose name is given ("colNote").
int columnNamed(TExportWindow* w, const QString& name)
{
    // Columns are found by the name each header carries under Qt::UserRole, not by the title
    // shown; -1 when none matches, which index() turns into an invalid index.
    const QAbstractItemModel* m = w->grdRecords->model();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (m->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == name)
            return c;
    }
    return -1;
}

// Types into a grid cell as a user does: select it, type (the first key opens the
// editor), and press Return unless told to leave the editor open.
void typeInto(TExportWindow* w, int row, int column, const QString& text, bool commit = true)
{
    QTableView* view = w->grdRecords;
    const QModelIndex index = view->model()->index(row, column);
    view->setFocus();
    view->setCurrentIndex(index);
    // The key serves only to open the editor; selectAll below replaces whatever it left there.
    QTest::keyClick(view, Qt::Key_X);
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(index));
    if (!editor)
        return; // a closed column: nothing opens
    editor->selectAll();
    // The text goes in as a paste, the way pastedCellOnOneLine shows line breaks and tabs being
    // handled.
    PasteWithKeys(editor, text);
    // With commit false the editor is still open when the test goes on; the "editor still open"
    // case shows that the export takes its text anyway.
    if (commit) {
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the view takes the text in on its next turn
    }
}

// The archive an export window reads and the file it writes, by window (0 customers,
// 1 templates, 2 reports).
struct ExportFiles {
    // A reference to the table each SchedaX::Table() returns.
    const RecordTable& table;
    QString archive;
    QString file;
};
// Any number other than 0 or 1 gives the reports.
ExportFiles exportFiles(int window)
{
    if (window == 0)
        return {SchedaCliente::Table(), "Clienti.pro", "Clienti.xls"};
    if (window == 1)
        return {SchedaModello::Table(), "Parametri_Chimici.pro", "Modelli_Analisi.xls"};
    // The reports archive is the year file that init puts into frmRapporti's label.
    return {SchedaRapporto::Table(), "2015.rap", "Rapporti_di_Prova.xls"};
}

} // namespace

// Each test slot runs between init and cleanup, so no file, answer or message carries over between
// tests.
class TestExport : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;

    // Opens a window through its opener and hands it, shown, to drive.
    template <class W>
    void with(std::function<void(QWidget*)> open, std::function<void(W*)> drive)
    {
        // drive runs inside the hook TestEnv calls for the dialog; ran, checked once open returns,
        // proves the hook fired.
        bool ran = false;
        env->dialogs.push_back([drive, &ran](QDialog* d) {
            auto* w = qobject_cast<W*>(d);
            // A failing check returns from the hook only, before ran is set, so the QVERIFY(ran)
            // after open also fails the test.
            QVERIFY(w);
            w->activateWindow();
            // Waiting for activation makes the clicks and keys sent by drive reach this window.
            QVERIFY(QTest::qWaitForWindowActive(w));
            ran = true;
            drive(w);
        });
        // The opener is called with no parent widget.
        open(nullptr);
        QVERIFY(ran);
    }
    void withClienti(std::function<void(TfrmExpClienti*)> drive) { with<TfrmExpClienti>(ApriEsportaClienti, drive); }
    void withParametri(std::function<void(TfrmExpParametri*)> drive)
    {
        with<TfrmExpParametri>(ApriEsportaParametri, drive);
    }
    void withRapporti(std::function<void(TfrmExpRapporti*)> drive) { with<TfrmExpRapporti>(ApriEsportaRapporti, drive); }
    // Uses the same numbering as exportFiles: 0 customers, 1 templates, anything else reports.
    void withWindow(int window, const std::function<void(TExportWindow*)>& drive)
    {
        if (window == 0)
            withClienti(drive);
        else if (window == 1)
            withParametri(drive);
        else
            withRapporti(drive);
    }

private slots:
    void init()
    {
        // A new environment for every test: a new folder, no queued answers or dialog hooks, no
        // recorded messages.
        env = std::make_unique<TestEnv>();
        // The reports export reads the year file named in this card's label; reportExportsItsYear
        // and reportWindowWithoutYear change the label.
        frmRapporti = new TfrmRapporti(nullptr);
        frmRapporti->lblFile->setText(env->file("2015.rap"));
    }

    void cleanup()
    {
        // The card is deleted before the environment is torn down.
        delete frmRapporti;
        frmRapporti = nullptr;
        env.reset();
    }

    // ---------------------------------------------------------------------------------
    // The file

    void smallExportByteForByte()
    {
        // One record with every exported field filled.
        env->write("Clienti.pro", customer(fullCustomer()));
        withClienti([this](TfrmExpClienti* w) {
            QCOMPARE(w->grdRecords->model()->rowCount(), 1);
            // The grid shows the name whole, as stored.
            QCOMPARE(w->grdRecords->model()->index(0, 1).data().toString(), QStringLiteral("Rossi <Figli> & C."));
            // The first grid column holds the 1-based row number, so the name sits in column 1.
            QCOMPARE(w->grdRecords->model()->index(0, 0).data().toString(), QStringLiteral("1"));
            click(w->cmdEsporta);
        });
        QCOMPARE(env->read("Clienti.xls"),
                 head("Riepilogo Clienti") + headerRow(CustomerHeadings) + dataRow(FullCustomerRow) + Tail);
        QCOMPARE(env->messages.size(), 2);
        QCOMPARE(env->messages[0].kind, Msg::Kind::Question);
        QCOMPARE(env->messages[0].text, Domanda1);
        QCOMPARE(env->messages[1].kind, Msg::Kind::Question);
        QCOMPARE(env->messages[1].text, Domanda2);
        // env->folder() ends with a separator; the path is handed over wrapped in double quotes.
        QCOMPARE(env->opened, QStringList{"\"" + env->folder() + "Clienti.xls\""});
    }

    void townAndProvince_data()
    {
        QTest::addColumn<QString>("town");
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("exported");
        QTest::newRow("both") << "Roma" << "RM" << "Roma RM" << QByteArray("Roma RM");
        // The grid always joins town and province with one blank ("Roma " and " "), while the file
        // trims the result, so "neither" exports an empty cell.
        QTest::newRow("no province") << "Roma" << "" << "Roma " << QByteArray("Roma");
        QTest::newRow("neither") << "" << "" << " " << QByteArray("");
        QTest::newRow("province alone") << "" << "RM" << " RM" << QByteArray("RM");
    }

    void townAndProvince()
    {
        QFETCH(QString, town);
        QFETCH(QString, province);
        QFETCH(QString, shown);
        QFETCH(QByteArray, exported);
        // Only these two fields are set; every other exported cell is expected empty.
        env->write("Clienti.pro", customer({{"ComuneRes", town}, {"ProvRes", province}}));
        // Yes to exporting, no to opening, so env->opened stays empty.
        env->answers = {true, false};
        withClienti([&](TfrmExpClienti* w) {
            QCOMPARE(w->grdRecords->model()->index(0, columnNamed(w, "colComuneRes")).data().toString(), shown);
            click(w->cmdEsporta);
        });
        QList<QByteArray> row;
        // 25 cells, one per CustomerHeadings entry; only index 5, the residence town, carries a
        // value.
        for (int i = 0; i < 25; ++i)
            row.append(i == 5 ? exported : QByteArray());
        QCOMPARE(env->read("Clienti.xls"),
                 head("Riepilogo Clienti") + headerRow(CustomerHeadings) + dataRow(row) + Tail);
        QVERIFY(env->opened.isEmpty());
    }

    // A missing archive is created empty; the file holds the header row only.
    void emptyArchiveHeaderOnly_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("customers") << 0 << "Clienti.pro" << "Clienti.xls"
                                   << head("Riepilogo Clienti") + headerRow(CustomerHeadings) + Tail;
        QTest::newRow("templates") << 1 << "Parametri_Chimici.pro" << "Modelli_Analisi.xls"
                                   << head("Modelli Analisi") + headerRow(templateHeadings()) + Tail;
        QTest::newRow("reports") << 2 << "2015.rap" << "Rapporti_di_Prova.xls"
                                 << head("Rapporti di Prova") + headerRow(reportHeadings()) + Tail;
    }

    void emptyArchiveHeaderOnly()
    {
        QFETCH(int, window);
        QFETCH(QString, archive);
        QFETCH(QString, file);
        QFETCH(QByteArray, expected);
        // Yes to exporting, no to opening the file.
        env->answers = {true, false};
        auto drive = [](TExportWindow* w) {
            QCOMPARE(w->grdRecords->model()->rowCount(), 0);
            click(w->cmdEsporta);
        };
        withWindow(window, drive);
        // The missing archive is created by opening the window, and it is left with zero bytes.
        QVERIFY(env->exists(archive));
        QCOMPARE(env->read(archive).size(), 0);
        QCOMPARE(env->read(file), expected);
        // Guards the exact ending: Tail is the last thing written.
        QVERIFY(!env->read(file).endsWith('\n'));
    }

    // Only the whole records of an archive are rows, and only the rows filled are exported.
    void onlyTheRowsFilledAreExported()
    {
        const QByteArray a = customer({{"Cliente", "Alfa"}});
        const QByteArray b = customer({{"Cliente", "Beta"}});
        // Two whole records followed by the first 1000 bytes of a third; the partial tail gives no
        // row, so the grid shows two.
        env->write("Clienti.pro", a + b + b.left(1000));
        env->answers = {true, false};
        withClienti([](TfrmExpClienti* w) {
            QCOMPARE(w->grdRecords->model()->rowCount(), 2);
            QCOMPARE(w->grdRecords->model()->index(1, 0).data().toString(), QStringLiteral("2"));
            click(w->cmdEsporta);
        });
        const QByteArray file = env->read("Clienti.xls");
        // Three rows: the header plus one per whole record.
        QCOMPARE(file.count("<tr>"), 3);
        QVERIFY(file.contains(">Alfa<") && file.contains(">Beta<"));
    }

    // ---------------------------------------------------------------------------------
    // The questions and the failure

    void firstNoWritesNothing()
    {
        env->write("Clienti.pro", customer({{"Cliente", "Alfa"}}));
        // The earlier export must survive a declined export untouched.
        env->write("Clienti.xls", "earlier export");
        // Only the first question is answered; a false answer means no second question and no
        // write.
        env->answers = {false};
        withClienti([](TfrmExpClienti* w) { click(w->cmdEsporta); });
        QCOMPARE(env->read("Clienti.xls"), QByteArray("earlier export"));
        QCOMPARE(env->messages.size(), 1);
        QVERIFY(env->opened.isEmpty());
    }

    void repeatedExportsRewriteTheFile()
    {
        env->write("Clienti.pro", customer({{"Cliente", "Alfa"}}));
        // An earlier file far longer than one small export: if the new document were written over
        // it without shortening it, old bytes would follow, and the file would not end with Tail.
        env->write("Clienti.xls", QByteArray(100000, 'x'));
        // Two rounds of yes, then no, for the two clicks.
        env->answers = {true, false, true, false};
        withClienti([](TfrmExpClienti* w) {
            click(w->cmdEsporta);
            click(w->cmdEsporta);
        });
        // Two questions per export, four in all, with no notice between them.
        QCOMPARE(env->messages.size(), 4);
        QVERIFY(env->read("Clienti.xls").startsWith("<html"));
        QVERIFY(env->read("Clienti.xls").endsWith(Tail));
    }

    void fileThatCannotBeWritten()
    {
        env->write("Clienti.pro", customer({{"Cliente", "Alfa"}}));
        // A directory with the workbook's name makes that path impossible to write as a file.
        QVERIFY(QDir(env->folder()).mkdir("Clienti.xls"));
        withClienti([](TfrmExpClienti* w) { click(w->cmdEsporta); });
        // The first question, then the notice in place of the second question.
        QCOMPARE(env->messages.size(), 2);
        QCOMPARE(env->messages[1].kind, Msg::Kind::Notice);
        QCOMPARE(env->messages[1].text, Errore);
        QVERIFY(env->opened.isEmpty());
    }

    // A disk that fills up in the middle of the export: the notice, and the earlier
    // file stays whole rather than half a document.
    void diskFullKeepsTheEarlierFile()
    {
        // 400 rows of 25 cells each, every cell wrapped in its markup, take the export well past
        // the 200000-byte limit.
        QByteArray archive;
        for (int i = 0; i < 400; ++i)
            archive += customer(fullCustomer());
        env->write("Clienti.pro", archive);
        env->write("Clienti.xls", "earlier export");
        withClienti([](TfrmExpClienti* w) {
            // The limit lives only inside the hook and is lifted when drive returns, before the
            // checks below read the file.
            FileSizeLimit limit(200000);
            QVERIFY(limit.active());
            click(w->cmdEsporta);
        });
        QCOMPARE(env->last().kind, Msg::Kind::Notice);
        QCOMPARE(env->last().text, Errore);
        QCOMPARE(env->read("Clienti.xls"), QByteArray("earlier export"));
        // Only the archive and the earlier export remain.
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files).size(), 2); // no temporary file left
    }

    // A locked-down installation: the folder takes no new file, its files take writes.
    // An earlier export is written over in place; where there is none the notice says
    // that nothing could be exported.
    void lockedFolder_data()
    {
        QTest::addColumn<bool>("before");
        QTest::newRow("earlier export there") << true;
        QTest::newRow("no file yet") << false;
    }
    void lockedFolder()
    {
        QFETCH(bool, before);
        // The locked folder is set up by taking an unprivileged user's role, which only root can
        // do; other users skip both rows.
        if (geteuid() != 0)
            QSKIP("taking an unprivileged user's role needs root");
        env->write("Clienti.pro", customer(fullCustomer()));
        if (before)
            env->write("Clienti.xls", QByteArray(100000, 'x'));
        withClienti([this, before](TfrmExpClienti* w) {
            // The files listed stay writable while the folder takes no new entry.
            NoNewFiles locked(env->folder(), before ? QStringList{"Clienti.xls"} : QStringList());
            QVERIFY(locked.active());
            click(w->cmdEsporta);
        });
        QCOMPARE(env->messages.size(), 2);
        if (before) {
            QCOMPARE(env->messages[1].text, Domanda2);
            QCOMPARE(env->read("Clienti.xls"),
                     head("Riepilogo Clienti") + headerRow(CustomerHeadings) + dataRow(FullCustomerRow) + Tail);
        } else {
            QCOMPARE(env->messages[1].kind, Msg::Kind::Notice);
            QCOMPARE(env->messages[1].text, Errore);
            QVERIFY(!env->exists("Clienti.xls"));
        }
        // Hidden files are counted too: two entries (the archive and the workbook) with an earlier
        // export, one (the archive) without.
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files | QDir::Hidden).size(), before ? 2 : 1);
    }

    // An archive the export window cannot read, or cannot read whole: it says so as the
    // card does, shows no row, and its export says the same and writes nothing; the
    // earlier export keeps its bytes.
    void unreadableArchive_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("fault"); // folder | unreadable | half way
        // Three windows by three faults make nine rows, named e.g. "reports, half way".
        const char* names[] = {"customers", "templates", "reports"};
        for (int window = 0; window < 3; ++window) {
            for (const char* fault : {"folder", "unreadable", "half way"})
                QTest::addRow("%s, %s", names[window], fault) << window << QString::fromLatin1(fault);
        }
    }
    void unreadableArchive()
    {
        QFETCH(int, window);
        QFETCH(QString, fault);
        const ExportFiles files = exportFiles(window);
        const QByteArray earlier = "earlier export";
        env->write(files.file, earlier);
        // More records than one read takes: a read failing after the first has rows to show.
        const QByteArray archive = RecordBytes(files.table, EveryFieldFilled(files.table)).repeated(100);
        // Optional guards, so each exists only in the rows that need it and ends with the test.
        std::optional<NoNewFiles> nobody;
        std::optional<FailingCall> failing;
        if (fault == "folder") {
            // A directory in the archive's place: the archive can be neither opened nor created.
            QVERIFY(QDir(env->folder()).mkdir(files.archive));
        } else {
            env->write(files.archive, archive);
            if (fault == "half way") {
                // Reads through FileSync fail at the second call, after a first read has already
                // returned records.
                failing.emplace(FileSync::Call::Read, 2);
            } else {
                // All permission bits cleared, so an ordinary user cannot open the archive.
                QVERIFY(QFile::setPermissions(env->file(files.archive), QFileDevice::Permissions()));
                // Root reads whatever the permissions say: the test takes an unprivileged
                // user's role, who may write the earlier export but no new file.
                if (geteuid() == 0) {
                    // Only the earlier export stays writable in the unprivileged role.
                    nobody.emplace(env->folder(), QStringList{files.file});
                    QVERIFY(nobody->active());
                }
            }
        }
        env->answers = {true, false};
        int rowsShown = -1;
        withWindow(window, [&](TExportWindow* w) {
            rowsShown = w->grdRecords->model()->rowCount();
            click(w->cmdEsporta);
        });
        // The role is given up before the checks read and restore the files.
        if (nobody)
            nobody->restore();
        // Shows that the failing read was actually reached, so the "half way" row tests a failure
        // after the first read.
        if (failing)
            QVERIFY(FailingCall::asked() >= 2);
        QCOMPARE(env->read(files.file), earlier);
        // Even in the "half way" row, where some records were read before the failure, the grid
        // shows none.
        QCOMPARE(rowsShown, 0);
        // Two access errors: one when the window opens the archive and one when the export is
        // tried, with no question between them.
        QCOMPARE(env->messages.size(), 2);
        for (const TestEnv::Shown& m : env->messages) {
            QCOMPARE(m.kind, Msg::Kind::Error);
            QCOMPARE(m.text, ErroreAccesso);
        }
        QVERIFY(env->opened.isEmpty());
        if (fault != "folder") {
            // Owner permissions come back so the archive can be read for the comparison and
            // removed with the environment.
            QVERIFY(QFile::setPermissions(env->file(files.archive), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            QCOMPARE(env->read(files.archive), archive);
        }
    }

    // A small export fits the buffers on its way to the disk: a full disk shows only
    // when their last bytes go out, at the end. The earlier file stays byte for byte and
    // the notice is shown, whatever byte the disk stops at.
    void diskFullAtTheLastBytes_data()
    {
        // The exact length of the one-row export expected below.
        const qint64 size = head("Riepilogo Clienti").size() + headerRow(CustomerHeadings).size()
            + dataRow(FullCustomerRow).size() + Tail.size();
        QTest::addColumn<qint64>("room");
        // Three limits: none at all, one that holds the head but not the rows, and one a single
        // byte short of the whole document.
        QTest::newRow("no room at all") << qint64(0);
        QTest::newRow("room for the head") << qint64(1000);
        QTest::newRow("room for all but the last byte") << size - 1;
    }

    void diskFullAtTheLastBytes()
    {
        QFETCH(qint64, room);
        env->write("Clienti.pro", customer(fullCustomer()));
        const QByteArray earlier = head("Riepilogo Clienti") + headerRow(CustomerHeadings) + Tail;
        env->write("Clienti.xls", earlier);
        withClienti([room](TfrmExpClienti* w) {
            // The limit is converted from the row's qint64 and lasts only while drive runs.
            FileSizeLimit limit{static_cast<rlim_t>(room)};
            QVERIFY(limit.active());
            click(w->cmdEsporta);
        });
        QCOMPARE(env->messages.size(), 2);
        QCOMPARE(env->last().kind, Msg::Kind::Notice);
        QCOMPARE(env->last().text, Errore);
        QVERIFY(env->opened.isEmpty());
        QCOMPARE(env->read("Clienti.xls"), earlier);
        // No leftover file beside the archive and the earlier export, whatever byte the disk
        // stopped at.
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files), (QStringList{"Clienti.pro", "Clienti.xls"}));

        // With room again the same export is written whole.
        env->answers = {true, false};
        withClienti([](TfrmExpClienti* w) { click(w->cmdEsporta); });
        QCOMPARE(env->read("Clienti.xls"),
                 head("Riepilogo Clienti") + headerRow(CustomerHeadings) + dataRow(FullCustomerRow) + Tail);
    }

    // A text stored with a line break, a tab, a carriage return or another control
    // character, or typed so into a cell: the document stays one line, a blank in
    // place of each, and the archive keeps what it had.
    void controlCharactersWrittenAsBlanks()
    {
        QByteArray stored = customer({{"Cliente", "Rossi\nMario"}, {"Occupazione", "Agro\r\nnomo"},
                                      {"Zona", "Nord\tEst"}});
        // Writes a field straight into the record bytes: a length byte, then the text padded with
        // zeros to the field's capacity, at the field's offset. The bytes thus land in the archive
        // exactly as given, without passing through any encoding.
        const auto put = [&stored](const char* name, const QByteArray& text) {
            const FieldDef* f = SchedaCliente::Table().find(QString::fromLatin1(name));
            QByteArray field(1 + f->capacity, '\0');
            // The length is kept in one byte, so the text must fit both in that byte and in the
            // field's capacity.
            field[0] = char(text.size());
            field.replace(1, text.size(), text);
            stored.replace(f->offset, field.size(), field);
        };
        // Each of the six byte values below comes out as one blank: one between "Acque" and "di",
        // one between "di" and "pozzo", and four before "x".
        put("Prodotti", "Acque\x7F" "di\x81" "pozzo\x8D\x8F\x90\x9D" "x");
        // The vertical tab between the two markup characters becomes a blank: "&amp; &lt;".
        put("Titoli", "&\x0B<");
        env->write("Clienti.pro", stored);
        env->answers = {true, false};
        withClienti([](TfrmExpClienti* w) {
            // Typed into the notes, which is an open column, so the text reaches the export.
            typeInto(w, 0, columnNamed(w, "colNote"), "uno\ndue\r\ntre\tquattro");
            click(w->cmdEsporta);
        });
        QList<QByteArray> row;
        for (int i = 0; i < 25; ++i)
            row.append(QByteArray());
        row[0] = "Rossi Mario";
        // Indices follow CustomerHeadings: 0 name, 18 occupation, 20 titles, 21 products, 22 zone,
        // 24 notes. A stored "\r\n" gives two blanks.
        row[18] = "Agro  nomo";
        row[20] = "&amp; &lt;";
        row[21] = "Acque di pozzo    x";
        row[22] = "Nord Est";
        row[24] = "uno due tre quattro"; // the cell editor already keeps one line
        const QByteArray file = env->read("Clienti.xls");
        QCOMPARE(file, head("Riepilogo Clienti") + headerRow(CustomerHeadings) + dataRow(row) + Tail);
        // No byte that a spreadsheet program could read as a line break or another control.
        const QByteArray controls("\x7F\x81\x8D\x8F\x90\x9D");
        // Every byte of the whole file must be at least 32 and none of the listed values; a
        // failure prints the offending byte's number.
        for (char c : file) {
            const auto b = static_cast<unsigned char>(c);
            QVERIFY2(b >= 32 && !controls.contains(c), QByteArray::number(b).constData());
        }
        // The archive keeps its bytes even though a cell was typed into.
        QCOMPARE(env->read("Clienti.pro"), stored);
    }

    // Each export grid shows a text stored with a line break, a tab or another control
    // character on its one line, a blank in place of each (not cut at the break), and
    // writes it so.
    void controlCharactersShownAsBlanks_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("written");
        // Every record also carries Analisi and ProvRes = "MI", so the residence row shows "San
        // Donato MI": two blanks for "\r\n", then the province.
        QTest::newRow("customers, line feed")
            << 0 << "Cliente" << "Bianchi\nLuigi" << "colCliente" << "Bianchi Luigi" << QByteArray("Bianchi Luigi");
        QTest::newRow("customers, return and line feed, second field")
            << 0 << "ComuneRes" << "San\r\nDonato" << "colComuneRes" << "San  Donato MI" << QByteArray("San  Donato MI");
        QTest::newRow("templates, tab") << 1 << "Campione" << "Acqua\tdi pozzo" << "colCampione" << "Acqua di pozzo"
                                        << QByteArray("Acqua di pozzo");
        QTest::newRow("reports, line feed")
            << 2 << "Risultato01" << QString::fromUtf8("7,2\n(±0,1)") << "colRisultato01"
            << QString::fromUtf8("7,2 (±0,1)") << QByteArray("7,2 (\xB1" "0,1)");
        QTest::newRow("reports, control 01 and 7F")
            << 2 << "NumRap" << "2\x01/\x7F" "2026" << "colNumRap" << "2 / 2026" << QByteArray("2 / 2026");
    }
    void controlCharactersShownAsBlanks()
    {
        QFETCH(int, window);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QString, column);
        QFETCH(QString, shown);
        QFETCH(QByteArray, written);
        const auto [table, archive, file] = exportFiles(window);
        // The window's own table and file come from exportFiles, so one test body serves all three
        // windows.
        env->write(archive, RecordBytes(table, {{"Analisi", "Analisi"}, {"ProvRes", "MI"}, {field, stored}}));
        env->answers = {true, false};
        QString inGrid;
        auto drive = [&](TExportWindow* w) {
            inGrid = w->grdRecords->model()->index(0, columnNamed(w, column)).data().toString();
            click(w->cmdEsporta);
        };
        withWindow(window, drive);
        QCOMPARE(inGrid, shown);
        const QByteArray exported = env->read(file);
        // A failure prints the whole exported file.
        QVERIFY2(exported.contains("<td style=\"text-align: left;\">" + written + "</td>"), exported.constData());
    }

    // A stored tab in an open column: the cell's editor opens on the text as the grid
    // shows it, and what it commits is written with a blank there.
    void storedTabEditedInTheGrid()
    {
        env->write("Clienti.pro", customer({{"Occupazione", "Agro\tnomo"}}));
        env->answers = {true, false};
        QString inEditor;
        withClienti([&](TfrmExpClienti* w) {
            QTableView* view = w->grdRecords;
            const QModelIndex index = view->model()->index(0, columnNamed(w, "colOccupazione"));
            view->setFocus();
            view->setCurrentIndex(index);
            // F2 opens the cell's editor without typing anything into it.
            QTest::keyClick(view, Qt::Key_F2);
            auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(index));
            QVERIFY(editor);
            inEditor = editor->text();
            // Appending an "o" at the end means the committed "Agro nomoo" shows that the editor
            // started from the grid's text, blank included.
            QTest::keyClick(editor, Qt::Key_End);
            QTest::keyClicks(editor, "o");
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
            click(w->cmdEsporta);
        });
        QCOMPARE(inEditor, QStringLiteral("Agro nomo"));
        QVERIFY2(env->read("Clienti.xls").contains("<td style=\"text-align: left;\">Agro nomoo</td>"),
                 env->read("Clienti.xls").constData());
    }

    // ---------------------------------------------------------------------------------
    // Typing into the grid

    // Every column is typed into; only the open ones take the text, the export carries
    // it and the archive keeps what it had.
    void typedCellsExportedNeverStored_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("open");
        // The columns that accept typing, in column order, since typedInto is filled in that order
        // and compared as a list.
        QTest::newRow("customers") << 0
                                   << QStringList{"colComuneRes", "colPartitaIva", "colScadeCarta", "colIban",
                                                  "colDocumento", "colOccupazione", "colTitoli", "colQuestioni",
                                                  "colNote"};
        QTest::newRow("templates") << 1
                                   << QStringList{"colParametro02", "colMetodo02", "colParametro05", "colMetodo05",
                                                  "colParametro07", "colParametro09", "colMetodo09",
                                                  "colParametro10", "colMetodo10"};
        QTest::newRow("reports") << 2
                                 << QStringList{"colNumRap", "colData", "colPartitaIva", "colCodFisc", "colAnalisi",
                                                "colCampione", "colLuogoPrel", "colCura", "colContenitore",
                                                "colDataFine", "colParametro01", "colRisultato01",
                                                "colParametro02", "colRisultato02", "colParametro03",
                                                "colRisultato03", "colParametro04", "colRisultato04",
                                                "colParametro05", "colRisultato05", "colOsservazioni"};
    }

    void typedCellsExportedNeverStored()
    {
        QFETCH(int, window);
        QFETCH(QStringList, open);
        const auto [table, archive, file] = exportFiles(window);
        // Every field filled, so a typed cell differs from what is stored in every column.
        const QByteArray stored = RecordBytes(table, EveryFieldFilled(table));
        env->write(archive, stored);
        env->answers = {true, false};
        QStringList typedInto;
        auto drive = [&](TExportWindow* w) {
            const int columns = w->grdRecords->model()->columnCount();
            // Every column is tried; typeInto returns at once where no editor opens.
            for (int c = 0; c < columns; ++c) {
                const QString name = w->grdRecords->model()->headerData(c, Qt::Horizontal, Qt::UserRole).toString();
                typeInto(w, 0, c, "typed " + name);
                // A column counts as open when its cell shows the typed text after the commit.
                if (w->grdRecords->model()->index(0, c).data().toString() == "typed " + name)
                    typedInto.append(name);
            }
            click(w->cmdEsporta);
        };
        withWindow(window, drive);
        QCOMPARE(typedInto, open);
        const QByteArray exported = env->read(file);
        for (const QString& name : open)
            QVERIFY2(exported.contains("<td style=\"text-align: left;\">typed " + name.toLatin1() + "</td>"),
                     qPrintable(name));
        // The count of "typed " equals the number of open columns, so no closed column's text
        // reached the file.
        QCOMPARE(exported.count("typed "), open.size());
        // Typing changes only what is exported, never the archive.
        QCOMPARE(env->read(archive), stored);
    }

    // What is typed is written as a spreadsheet reads it: trimmed, markup characters as
    // entities, a character the code page lacks by its number; a cell still being typed
    // when the picture is clicked is exported too.
    void typedTextWrittenSafely_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("commit");
        QTest::addColumn<QByteArray>("cell");
        QTest::newRow("trimmed") << "  Milano MI \t" << true << QByteArray("Milano MI");
        QTest::newRow("markup") << "a<b & c>d" << true << QByteArray("a&lt;b &amp; c&gt;d");
        QTest::newRow("code page") << QString::fromUtf8("€ 5 Città") << true << QByteArray("\x80 5 Citt\xE0");
        // A character outside the code page is written as a numeric reference to its code point;
        // 128512 is larger than 65535, so the emoji is one reference, not two UTF-16 halves.
        QTest::newRow("outside the code page") << QString::fromUtf8("Győr 😀") << true
                                               << QByteArray("Gy&#337;r &#128512;");
        // commit false leaves the editor open when the export picture is clicked.
        QTest::newRow("editor still open") << "Pavia PV" << false << QByteArray("Pavia PV");
    }

    void typedTextWrittenSafely()
    {
        QFETCH(QString, typed);
        QFETCH(bool, commit);
        QFETCH(QByteArray, cell);
        env->write("Clienti.pro", customer({{"ComuneRes", "Roma"}}));
        env->answers = {true, false};
        withClienti([&](TfrmExpClienti* w) {
            typeInto(w, 0, columnNamed(w, "colComuneRes"), typed, commit);
            click(w->cmdEsporta);
        });
        // The stored "Roma" must not appear as a cell, so the typed value replaced it.
        QVERIFY(env->read("Clienti.xls").contains("<td style=\"text-align: left;\">Roma</td>") == false);
        // A failure prints a 600-byte slice of the file, starting at byte 2000.
        QVERIFY2(env->read("Clienti.xls").contains("<td style=\"text-align: left;\">" + cell + "</td>"),
                 env->read("Clienti.xls").mid(2000, 600).constData());
    }

    // A paste into a cell's editor goes in on one line; characters outside the code
    // page stay, written by their number.
    void pastedCellOnOneLine()
    {
        env->write("Clienti.pro", customer({{"ComuneRes", "Roma"}}));
        env->answers = {true, false};
        withClienti([&](TfrmExpClienti* w) {
            QTableView* view = w->grdRecords;
            const QModelIndex index = view->model()->index(0, columnNamed(w, "colComuneRes"));
            view->setFocus();
            view->setCurrentIndex(index);
            QTest::keyClick(view, Qt::Key_F2);
            auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(index));
            QVERIFY(editor);
            // The editor opens on the cell's text as the grid shows it.
            QCOMPARE(editor->text(), index.data().toString());
            editor->selectAll();
            PasteWithKeys(editor, QString::fromUtf8("Via Roma 1\r\n00100 Roma\t😀"));
            // Here the pasted "\r\n" becomes a single blank and the tab one blank, unlike a stored
            // "\r\n", which the export writes as two.
            QCOMPARE(editor->text(), QString::fromUtf8("Via Roma 1 00100 Roma 😀"));
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
            click(w->cmdEsporta);
        });
        QVERIFY(env->read("Clienti.xls").contains(
            "<td style=\"text-align: left;\">Via Roma 1 00100 Roma &#128512;</td>"));
    }

    // ---------------------------------------------------------------------------------
    // Templates and reports

    void templateExportsItsFirstTenRows()
    {
        const FieldValues all = EveryFieldFilled(SchedaModello::Table());
        FieldValues unnamed = all;
        // A second record with an empty Analisi is still exported as a row.
        unnamed.insert("Analisi", "");
        env->write("Parametri_Chimici.pro",
                   RecordBytes(SchedaModello::Table(), all) + RecordBytes(SchedaModello::Table(), unnamed));
        env->answers = {true, false};
        withParametri([](TfrmExpParametri* w) {
            QCOMPARE(w->grdRecords->model()->rowCount(), 2);
            // 23 grid columns against the 22 exported headings.
            QCOMPARE(w->grdRecords->model()->columnCount(), 23);
            click(w->cmdEsporta);
        });
        // Builds the expected row from the same values, encoded to windows-1252, in the order of
        // templateHeadings.
        auto row = [](const FieldValues& v) {
            QList<QByteArray> cells = {Cp1252::Encode(v["Analisi"]), Cp1252::Encode(v["Campione"])};
            for (int i = 1; i <= 10; ++i) {
                cells.append(Cp1252::Encode(v[SchedaModello::RowField("Parametro", i)]));
                cells.append(Cp1252::Encode(v[SchedaModello::RowField("Metodo", i)]));
            }
            return dataRow(cells);
        };
        QCOMPARE(env->read("Modelli_Analisi.xls"),
                 head("Modelli Analisi") + headerRow(templateHeadings()) + row(all) + row(unnamed) + Tail);
    }

    void reportExportsItsYear()
    {
        FieldValues a = EveryFieldFilled(SchedaRapporto::Table());
        // The 2014 file holds a record with only a number and a customer set.
        env->write("2014.rap", RecordBytes(SchedaRapporto::Table(), {{"NumRap", "1/2014"}, {"Cliente", "Vecchio"}}));
        env->write("2015.rap", RecordBytes(SchedaRapporto::Table(), a));
        // Two exports, each answered yes and then no.
        env->answers = {true, false, true, false};
        // The label carries blanks around the path, and the export still reads the 2014 file.
        frmRapporti->lblFile->setText("  " + env->file("2014.rap") + " ");
        withRapporti([](TfrmExpRapporti* w) {
            // The grid's title for column 2 is "Data", not the exported "Data emissione".
            QCOMPARE(w->grdRecords->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Data"));
            click(w->cmdEsporta);
        });
        QVERIFY(env->read("Rapporti_di_Prova.xls").contains(">Vecchio<"));
        // Pointing the label at 2015 makes the same window export the other year's records, which
        // then replace the file.
        frmRapporti->lblFile->setText(env->file("2015.rap"));
        withRapporti([](TfrmExpRapporti* w) { click(w->cmdEsporta); });
        QList<QByteArray> cells;
        // The report fields in the order of reportHeadings' first 14 columns.
        for (const char* f : {"NumRap", "Data", "Cliente", "ComuneRes", "PartitaIva", "CodFisc", "Analisi", "Campione",
                              "LuogoPrel", "DataPrel", "Cura", "Contenitore", "DataInizio", "DataFine"})
            cells.append(Cp1252::Encode(a[f]));
        for (int i = 1; i <= 5; ++i) {
            // Two-digit numbering, e.g. i = 3 gives "Parametro03" and "Risultato03".
            cells.append(Cp1252::Encode(a[QStringLiteral("Parametro%1").arg(i, 2, 10, QLatin1Char('0'))]));
            cells.append(Cp1252::Encode(a[QStringLiteral("Risultato%1").arg(i, 2, 10, QLatin1Char('0'))]));
        }
        cells.append(Cp1252::Encode(a["Osservazioni"]));
        QCOMPARE(env->read("Rapporti_di_Prova.xls"),
                 head("Rapporti di Prova") + headerRow(reportHeadings()) + dataRow(cells) + Tail);
    }

    // With no year chosen there is nothing to read, and nothing is created.
    void reportWindowWithoutYear()
    {
        // A label that holds only blanks names no year file.
        frmRapporti->lblFile->setText("  ");
        env->answers = {true, false};
        withRapporti([](TfrmExpRapporti* w) {
            QCOMPARE(w->grdRecords->model()->rowCount(), 0);
            click(w->cmdEsporta);
        });
        // Only the workbook is created; unlike emptyArchiveHeaderOnly, no empty archive appears.
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files), QStringList{"Rapporti_di_Prova.xls"});
    }

    // ---------------------------------------------------------------------------------
    // The window

    void openersAndCaptions_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("helpTitle");
        QTest::addColumn<QString>("helpStart");
        // Every caption starts with a blank.
        QTest::newRow("customers") << 0 << " Esporta archivio clienti in Microsoft Excel"
                                   << "Esportazione archivio clienti in Microsoft Excel."
                                   << "Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti i clienti";
        QTest::newRow("templates") << 1 << " Esporta archivio modelli di analisi in Microsoft Excel"
                                   << "Esportazione archivio modelli di analisi in Microsoft Excel."
                                   << "Il pulsante Esporta archivio consente di esportare l'archivio dei modelli di analisi";
        QTest::newRow("reports") << 2 << " Esporta archivio rapporti di prova in Microsoft Excel"
                                 << "Esportazione archivio rapporti di prova in Microsoft Excel."
                                 << "Il pulsante Esporta archivio consente di esportare l'archivio annuale dei rapporti di prova";
    }

    // Each card window's export picture opens its window; the help shows its title and
    // three paragraphs, the last two shared.
    void openersAndCaptions()
    {
        QFETCH(int, window);
        QFETCH(QString, caption);
        QFETCH(QString, helpTitle);
        QFETCH(QString, helpStart);
        // The customers and templates cards are owned here; the reports card is the one init
        // creates and cleanup deletes.
        std::unique_ptr<QWidget> card;
        TPicture* picture = nullptr;
        if (window == 0) {
            auto* c = new TfrmClienti(nullptr);
            picture = c->cmdEsporta;
            card.reset(c);
        } else if (window == 1) {
            auto* c = new TfrmParametri(nullptr);
            picture = c->cmdEsporta;
            card.reset(c);
        } else {
            picture = frmRapporti->cmdEsporta;
        }
        QString title, text;
        // Inside the export window's hook, a second hook is queued for the help window before its
        // picture is clicked, so the help dialog finds it waiting.
        env->dialogs.push_back([&](QDialog* d) {
            auto* w = qobject_cast<TExportWindow*>(d);
            QVERIFY(w);
            // The export window's parent is the card that opened it.
            QCOMPARE(w->parentWidget(), window == 2 ? static_cast<QWidget*>(frmRapporti) : card.get());
            QCOMPARE(w->windowTitle(), caption);
            QCOMPARE(w->size(), QSize(862, 560));
            QCOMPARE(w->panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
            env->dialogs.push_back([&](QDialog* g) {
                auto* guida = qobject_cast<TfrmGuida*>(g);
                QVERIFY(guida);
                title = guida->lblTitolo->text();
                text = guida->txtGuida->toPlainText();
            });
            // The help picture opens the help window, whose hook records its title and text; the
            // exit picture then hides the export window.
            click(w->cmdGuida);
            click(w->cmdEsci);
            QVERIFY(!w->isVisible());
        });
        click(picture);
        QCOMPARE(title, helpTitle);
        // Paragraphs are separated by one blank line; there must be exactly three.
        const QStringList paragraphs = text.split("\n\n");
        QCOMPARE(paragraphs.size(), 3);
        QVERIFY(paragraphs[0].startsWith(helpStart));
        QVERIFY(paragraphs[1].startsWith("Dopo aver aperto la finestra contenente la griglia dei dati,"));
        QVERIFY(paragraphs[2].startsWith(QString::fromUtf8("A questo punto è sufficiente salvare il file")));
        // Both queued hooks were used.
        QVERIFY(env->dialogs.empty());
    }

    void hints()
    {
        withClienti([](TfrmExpClienti* w) {
            const QList<QPair<QWidget*, QString>> pictures = {
                {w->cmdEsporta, "Esporta l'archivio in formato Microsoft Excel."},
                {w->cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
                {w->cmdEsci, "Esci da questo ambiente di lavoro."},
            };
            // Four areas: the window itself, the header shape, the grid's viewport and the info
            // shape.
            for (QWidget* area : {static_cast<QWidget*>(w), static_cast<QWidget*>(w->shpTestata),
                                  w->grdRecords->viewport(), static_cast<QWidget*>(w->shpInfo)}) {
                // Each picture sets its own hint in panInfo when the pointer moves over it.
                for (const auto& [picture, hint] : pictures) {
                    moveOver(picture);
                    QCOMPARE(w->panInfo->text(), hint);
                }
                // Moving over the area clears the hint; a failure names the area by its object
                // name.
                moveOver(area);
                QVERIFY2(w->panInfo->text().isEmpty(), qPrintable(area->objectName()));
            }
        });
    }
};

// Creates the application object the windows need, then runs every private slot with init and
// cleanup around each.
QTEST_MAIN(TestExport)
#include "test_export.moc"
