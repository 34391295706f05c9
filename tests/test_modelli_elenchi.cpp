/*
 * Qt Test cases for the two template list windows: TfrmTrovaParametri, owned by the template card,
 * and TfrmImportaParametri, owned by the report window. Each case builds a Session, writes raw
 * records into the archive files of the test folder, and opens a list either directly or through
 * its command button. Session::open queues a handler that receives the modal dialog and drives it
 * with keys and clicks. Once the dialog has closed, the case checks the card or report controls,
 * the position label, the messages TestEnv recorded and the bytes left in the archives.
 */
#include <QtTest>

#include "common/ListWindow.h"
#include "platform/Controls.h"
#include "reports/Rapporti.h"
#include "reports/core/SchedaRapporto.h"
#include "shell/Avvio.h"
#include "support/EveryControl.h"
#include "support/TestEnv.h"
#include "templates/ImportaParametri.h"
#include "templates/Parametri.h"
#include "templates/TrovaParametri.h"
#include "templates/core/SchedaModello.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPushButton>

// The template search and the template import: their rows, and what a double click
// writes into the template card window and into the test report window.

namespace {

// The template archive both lists read; each case fills it through env.write before a list is
// built.
const QString Archive = QStringLiteral("Parametri_Chimici.pro");
// The report archive; Session points frmRapporti->lblFile at its path in the test folder, so a
// Save from the report window writes there.
const QString ReportArchive = QStringLiteral("2026.rap");
// Size in bytes of one stored template record as the cases expect it: a file of three records
// measures 3 * S, and a record cut to S - 1 bytes is not listed.
const int S = 10868;

// Padding as the list shows it: a name is filled with blanks up to 40 characters, so "pH" takes
// blanks(38).
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Encodes the values as one record of the template table; concatenating several results gives a
// multi-record archive.
QByteArray stored(const FieldValues& values) { return RecordBytes(SchedaModello::Table(), values); }

// A template with a name, a sample type and its first rows (parameter, method, unit,
// limit of row i named after i).
QByteArray modello(const QString& analisi, const QString& campione, int rows = 0, const QString& tag = QString())
{
    FieldValues v = {{"Analisi", analisi}, {"Campione", campione}};
    for (int i = 1; i <= rows; ++i) {
        // RowField gives the row's suffix; for i = 3 it yields "03", as the "B Parametro 03" check
        // in twins shows.
        const QString n = SchedaModello::RowField(QString(), i);
        // The tag prefix tells apart templates that would otherwise have identical rows.
        v.insert("Parametro" + n, tag + "Parametro " + n);
        v.insert("Metodo" + n, tag + "Metodo " + n);
        v.insert("UM" + n, tag + "um" + n);
        v.insert("Limite" + n, tag + "<" + n);
    }
    return stored(v);
}

// Reads the column-0 text of every model row, so the result is exactly what the list shows, in
// display order.
QStringList shownRows(const TListWindow* w)
{
    QStringList rows;
    const QAbstractItemModel* m = w->lstRecords->model();
    for (int i = 0; i < m->rowCount(); ++i)
        rows.append(m->index(i, 0).data().toString());
    return rows;
}

// A single click selects the row, then the double click acts on that selection.
void doubleClickRow(TListWindow* w, int row)
{
    const QModelIndex index = w->lstRecords->model()->index(row, 0);
    // Scrolling first keeps the row's rectangle inside the viewport; otherwise the click point
    // could miss the row entirely.
    w->lstRecords->scrollTo(index);
    const QPoint at = w->lstRecords->visualRect(index).center();
    QTest::mouseClick(w->lstRecords->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->lstRecords->viewport(), Qt::LeftButton, {}, at);
}

// Clicks at the widget's centre, which is where a button reacts.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// Owns a TestEnv and creates the global windows frmAvvio, frmParametri and frmRapporti. It deletes
// them in reverse order and resets them to nullptr, so each case starts from fresh windows.
struct Session {
    TestEnv env;
    Session()
    {
        frmAvvio = new TfrmAvvio(nullptr);
        frmParametri = new TfrmParametri(nullptr);
        frmRapporti = new TfrmRapporti(nullptr);
        frmRapporti->lblFile->setText(env.file(ReportArchive));
    }
    ~Session()
    {
        delete frmRapporti;
        frmRapporti = nullptr;
        delete frmParametri;
        frmParametri = nullptr;
        delete frmAvvio;
        frmAvvio = nullptr;
    }
    // Opens a list through its command; drive runs while it is shown.
    template <class W>
    void open(TPicture* command, std::function<void(W*)> drive)
    {
        // ran is checked right after click, so the handler must run during the click, while the
        // locals it captures by reference are still alive.
        bool ran = false;
        // Queued on env.dialogs; it receives the dialog the command opens and fails unless that
        // dialog is a W.
        env.dialogs.push_back([&](QDialog* d) {
            auto* w = qobject_cast<W*>(d);
            QVERIFY(w);
            ran = true;
            // The list must be parented to the window holding the command, that is the card or the
            // report window.
            QCOMPARE(w->parentWidget(), command->window());
            // Activating and waiting ensures that focus checks and typed keys reach the list.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            drive(w);
        });
        click(command);
        // Fails when the command opened no dialog at all.
        QVERIFY(ran);
    }
};

} // namespace

// Each X_data slot feeds the rows of the matching data-driven slot X.
class TestModelliElenchi : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void bothWindowsAlike();
    void missingArchiveCreatedAtCreation();
    void emptyListFind();
    void searchLoadsEveryControl();
    void searchKeepsThePage();
    void twins_data();
    void twins();
    void doubleClickWithoutSelection();
    void importFillsAnalysisSampleAndRows();
    void importKeepsRecordNumberThenSaveOverwrites();
    void importEveryControlOfTheTable();
};

// Each row pairs the raw archive bytes with the exact list rows expected. A row is the trimmed
// name cut or padded to 40 characters, two blanks, "Campione: " and the whole sample.
void TestModelliElenchi::rows_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QStringList>("expected");

    const QString cut = QStringLiteral("Determinazione dei metalli pesanti nelle acque reflue industriali");
    QTest::newRow("name cut to 40, sample whole")
        << modello(cut, QStringLiteral("Acqua di scarico da impianto di depurazione biologica a fanghi attivi"))
        << QStringList{cut.left(40) + "  Campione: Acqua di scarico da impianto di depurazione biologica a fanghi attivi"};
    QTest::newRow("short name filled to 40")
        << modello(QStringLiteral("pH"), QStringLiteral("Vino"))
        << QStringList{"pH" + blanks(38) + "  Campione: Vino"};
    QTest::newRow("name exactly 40") << modello(QString(40, QLatin1Char('N')), QStringLiteral("X"))
                                     << QStringList{QString(40, QLatin1Char('N')) + "  Campione: X"};
    // Names that are empty or only spaces and a tab are dropped, while an empty sample still
    // yields a row ending in "Campione: ".
    QTest::newRow("empty and blank names not listed")
        << modello(QString(), QStringLiteral("Acqua")) + modello(QStringLiteral(" \t "), QStringLiteral("Suolo"))
               + modello(QStringLiteral("Ferro"), QString())
        << QStringList{"Ferro" + blanks(35) + "  Campione: "};
    QTest::newRow("trimmed values") << modello(QStringLiteral("  Rame  "), QStringLiteral("  Acqua  "))
                                    << QStringList{"Rame" + blanks(36) + "  Campione: Acqua"};
    // Sorted by their text: a-z as A-Z, a name before a longer one that begins with it.
    QTest::newRow("sorted") << modello(QStringLiteral("zinco"), QStringLiteral("A"))
                                   + modello(QStringLiteral("Piombo totale"), QStringLiteral("B"))
                                   + modello(QStringLiteral("Arsenico"), QStringLiteral("C"))
                                   + modello(QStringLiteral("piombo"), QStringLiteral("D"))
                            << QStringList{"Arsenico" + blanks(32) + "  Campione: C",
                                           "piombo" + blanks(34) + "  Campione: D",
                                           "Piombo totale" + blanks(27) + "  Campione: B",
                                           "zinco" + blanks(35) + "  Campione: A"};
    // An incomplete last record is no record.
    QTest::newRow("incomplete tail") << modello(QStringLiteral("Uno"), QStringLiteral("A"))
                                            + modello(QStringLiteral("Due"), QStringLiteral("B")).left(S - 1)
                                     << QStringList{"Uno" + blanks(37) + "  Campione: A"};
}

// The list is filled at construction: no row is selected (-1), and both the search text and
// UltimaChiave start empty.
void TestModelliElenchi::rows()
{
    QFETCH(QByteArray, archive);
    QFETCH(QStringList, expected);
    Session s;
    s.env.write(Archive, archive);
    // Built directly, without its command, with the card as parent.
    TfrmTrovaParametri trova(frmParametri);
    QCOMPARE(shownRows(&trova), expected);
    QCOMPARE(trova.selectedRow(), -1);
    QCOMPARE(trova.txtTrova->text(), QString());
    QCOMPARE(trova.UltimaChiave(), QString());
}

// Over one archive, both lists show the same rows and differ in title and framing; both titles
// start with a blank.
void TestModelliElenchi::bothWindowsAlike()
{
    Session s;
    s.env.write(Archive, modello(QStringLiteral("Nitrati"), QStringLiteral("Acqua"))
                             + modello(QStringLiteral("Cloruri"), QStringLiteral("Acqua")));
    TfrmTrovaParametri trova(frmParametri);
    TfrmImportaParametri importa(frmRapporti);
    QCOMPARE(trova.windowTitle(), QStringLiteral(" Trova modelli di analisi in archivio"));
    QCOMPARE(importa.windowTitle(), QStringLiteral(" Importa dati da modello di analisi"));
    QCOMPARE(shownRows(&trova), shownRows(&importa));
    QCOMPARE(shownRows(&trova).size(), 2);
    // The search list is framed as fixed-screen, while the import list is checked by its fixed
    // size.
    QCOMPARE(trova.frame(), Frame::FixedScreen);
    QCOMPARE(importa.size(), QSize(862, 560));
    // No filter page, no count line; the key edit has the focus once shown.
    QVERIFY(!trova.lblTrovate);
    QVERIFY(!importa.lblTrovate);
    // The printed summary carries the templates' title.
    for (const TListWindow* w : {static_cast<TListWindow*>(&trova), static_cast<TListWindow*>(&importa)}) {
        const Report::Pages pages = w->Riepilogo();
        QVERIFY(!pages.empty());
        bool titled = false;
        for (const auto& object : pages.front().objects)
            titled = titled || object.text == QStringLiteral("Riepilogo modelli di analisi");
        QVERIFY(titled);
    }
}

// Building either list creates an empty archive when none exists.
void TestModelliElenchi::missingArchiveCreatedAtCreation()
{
    Session s;
    QVERIFY(!s.env.exists(Archive));
    {
        TfrmImportaParametri importa(frmRapporti);
        QVERIFY(importa.rows().isEmpty());
    }
    QVERIFY(s.env.exists(Archive));
    QCOMPARE(s.env.read(Archive).size(), 0);
    // Removed again, so the search list is shown to create it on its own.
    QVERIFY(QFile::remove(s.env.file(Archive)));
    {
        TfrmTrovaParametri trova(frmParametri);
        QVERIFY(trova.rows().isEmpty());
    }
    QVERIFY(s.env.exists(Archive));
    // An archive that cannot be opened leaves the list empty, silently.
    QVERIFY(QFile::remove(s.env.file(Archive)));
    // A folder with the archive's name makes the open fail.
    QVERIFY(QDir(s.env.folder()).mkdir(Archive));
    TfrmTrovaParametri trova(frmParametri);
    QVERIFY(trova.rows().isEmpty());
    QVERIFY(s.env.messages.isEmpty());
}

// Searching an empty list gives a single notice, and closing without a load leaves the card's
// position label empty.
void TestModelliElenchi::emptyListFind()
{
    Session s;
    s.open<TfrmTrovaParametri>(frmParametri->cmdTrova, [&](TfrmTrovaParametri* w) {
        QVERIFY(w->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtTrova));
        QTest::keyClicks(w->txtTrova, "ferro");
        click(w->btnTrova);
        QCOMPARE(s.env.messages.size(), 1);
        QCOMPARE(s.env.last().kind, Msg::Kind::Notice);
        QCOMPARE(s.env.last().text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        click(w->btnChiudi);
        QVERIFY(!w->isVisible());
    });
    // Exactly one modal run happened, and it was the search list.
    QCOMPARE(s.env.modalRuns, QStringList{"TfrmTrovaParametri"});
    QCOMPARE(frmParametri->lblPosizione->text(), QString());
}

// The middle record has every field filled; loading it must set every control of the card to
// exactly those values.
void TestModelliElenchi::searchLoadsEveryControl()
{
    const RecordTable& t = SchedaModello::Table();
    const FieldValues full = EveryFieldFilled(t);
    Session s;
    s.env.write(Archive, modello(QStringLiteral("Anioni"), QStringLiteral("Acqua")) + stored(full)
                             + modello(QStringLiteral("Zinco"), QStringLiteral("Acqua")));
    frmParametri->Show();
    // Stale values in two card controls, one on row 30 and one in a file field, must be replaced
    // by the load.
    SetEveryControl(frmParametri, t, {{"Parametro30", "vecchio"}, {"File02", "/vecchio.pdf"}});
    s.open<TfrmTrovaParametri>(frmParametri->cmdTrova, [](TfrmTrovaParametri* w) {
        // "1Analisi..." sorts first; find-next reaches it by a word of the sample type too.
        QTest::keyClicks(w->txtTrova, "2campione");
        click(w->btnTrova);
        QCOMPARE(w->selectedRow(), 0);
        doubleClickRow(w, 0);
        QVERIFY(!w->isVisible());
    });
    CheckEveryControl(frmParametri, t, full);
    // The loaded record is the second in the file, and the position label counts from 1.
    QCOMPARE(frmParametri->lblPosizione->text(), QStringLiteral("2"));
    // A Save now overwrites that template.
    frmParametri->txtMetodo[0]->setText(QStringLiteral("Nuovo metodo"));
    click(frmParametri->cmdSalva);
    // Save rewrites the loaded record in place, so the file still holds three records.
    QCOMPARE(s.env.read(Archive).size(), 3 * S);
    // The bytes sit inside the second record: the leading 0x0C is 12, the length of "Nuovo metodo"
    // that follows it.
    QCOMPARE(s.env.read(Archive).mid(S + 363, 13), QByteArray("\x0CNuovo metodo"));
}

// With 20 rows the card has a second page; after moving there, a load keeps page 2 shown and fills
// row 20 on it.
void TestModelliElenchi::searchKeepsThePage()
{
    Session s;
    s.env.write(Archive, modello(QStringLiteral("Metalli"), QStringLiteral("Acqua"), 20));
    frmParametri->Show();
    click(frmParametri->btnAvanti);
    s.open<TfrmTrovaParametri>(frmParametri->cmdTrova, [](TfrmTrovaParametri* w) { doubleClickRow(w, 0); });
    QCOMPARE(frmParametri->pagina(), 2);
    QVERIFY(frmParametri->panPag02->isVisible());
    QCOMPARE(frmParametri->lblPag->text(), QStringLiteral("pag. 2 / 2"));
    QCOMPARE(frmParametri->txtParametro[19]->text(), QStringLiteral("Parametro 20"));
    QCOMPARE(frmParametri->lblPosizione->text(), QStringLiteral("1"));
}

// Two templates with the same name (first 40 characters) and sample type give equal
// rows; either row loads or imports the one stored later.
void TestModelliElenchi::twins_data()
{
    QTest::addColumn<bool>("import");
    QTest::addColumn<int>("row");
    QTest::newRow("search, first row") << false << 0;
    QTest::newRow("search, second row") << false << 1;
    QTest::newRow("import, first row") << true << 0;
    QTest::newRow("import, second row") << true << 1;
}

// base is longer than 40 characters, so the year suffixes are cut off and both rows read the same,
// while "Zolfo" sorts after them.
void TestModelliElenchi::twins()
{
    QFETCH(bool, import);
    QFETCH(int, row);
    const QString base = QStringLiteral("Analisi chimica completa delle acque ad uso umano");
    Session s;
    s.env.write(Archive, modello(base + " (2019)", QStringLiteral("Acqua"), 2, QStringLiteral("A "))
                             + modello(QStringLiteral("Zolfo"), QStringLiteral("Acqua"), 1)
                             + modello(base + " (2024)", QStringLiteral("Acqua"), 3, QStringLiteral("B ")));
    // Shared by both windows through their TListWindow base, so one check serves search and import
    // alike.
    auto drive = [row, base](TListWindow* w) {
        const QStringList rows = shownRows(w);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], rows[1]);
        QCOMPARE(rows[0], base.left(40) + "  Campione: Acqua");
        doubleClickRow(w, row);
    };
    if (import) {
        s.open<TfrmImportaParametri>(frmRapporti->cmdImporta, drive);
        // Import fills the report but leaves its position label empty, since no report record was
        // loaded.
        QCOMPARE(frmRapporti->txtAnalisi->text(), base + " (2024)");
        QCOMPARE(frmRapporti->txtParametro[2]->text(), QStringLiteral("B Parametro 03"));
        QCOMPARE(frmRapporti->lblPosizione->text(), QString());
    } else {
        s.open<TfrmTrovaParametri>(frmParametri->cmdTrova, drive);
        QCOMPARE(frmParametri->txtAnalisi->text(), base + " (2024)");
        QCOMPARE(frmParametri->txtParametro[2]->text(), QStringLiteral("B Parametro 03"));
        // The search loads the third stored record, so the position reads 3.
        QCOMPARE(frmParametri->lblPosizione->text(), QStringLiteral("3"));
    }
}

// With no row selected, a double click only closes the list: the card keeps "in corso", the
// report's analysis stays empty, and no message appears.
void TestModelliElenchi::doubleClickWithoutSelection()
{
    Session s;
    s.env.write(Archive, modello(QStringLiteral("Metalli"), QStringLiteral("Acqua"), 3));
    frmParametri->txtAnalisi->setText(QStringLiteral("in corso"));
    s.open<TfrmTrovaParametri>(frmParametri->cmdTrova, [](TfrmTrovaParametri* w) {
        w->selectRow(-1);
        w->lstRecordsDblClick();
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(frmParametri->txtAnalisi->text(), QStringLiteral("in corso"));
    QCOMPARE(frmParametri->lblPosizione->text(), QString());
    s.open<TfrmImportaParametri>(frmRapporti->cmdImporta, [](TfrmImportaParametri* w) {
        // The import list also puts the focus on its key edit when shown.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtTrova));
        w->selectRow(-1);
        w->lstRecordsDblClick();
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(frmRapporti->txtAnalisi->text(), QString());
    QVERIFY(s.env.messages.isEmpty());
}

// A template of 5 rows into a report whose rows 1 to 8 were filled: rows 1 to 5 take
// the template's values, rows 6 to 8 are emptied, the results stay.
void TestModelliElenchi::importFillsAnalysisSampleAndRows()
{
    Session s;
    s.env.write(Archive, modello(QStringLiteral("Potabilita"), QStringLiteral("Acqua di rete"), 5));
    // Rows 1 to 8 of the report get old values, results included.
    for (int i = 0; i < 8; ++i) {
        frmRapporti->txtParametro[i]->setText(QStringLiteral("vecchio parametro %1").arg(i + 1));
        frmRapporti->txtMetodo[i]->setText(QStringLiteral("vecchio metodo"));
        frmRapporti->txtUM[i]->setText(QStringLiteral("mg/L"));
        frmRapporti->txtRisultato[i]->setText(QStringLiteral("risultato %1").arg(i + 1));
        frmRapporti->txtLimite[i]->setText(QStringLiteral("<1"));
    }
    frmRapporti->txtAnalisi->setText(QStringLiteral("Vecchia analisi"));
    s.open<TfrmImportaParametri>(frmRapporti->cmdImporta, [](TfrmImportaParametri* w) {
        QCOMPARE(shownRows(w), QStringList{"Potabilita" + blanks(30) + "  Campione: Acqua di rete"});
        doubleClickRow(w, 0);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(frmRapporti->txtAnalisi->text(), QStringLiteral("Potabilita"));
    QCOMPARE(frmRapporti->txtCampione->text(), QStringLiteral("Acqua di rete"));
    // All 30 rows are checked, so emptied rows past the template's 5 are covered too.
    for (int i = 0; i < 30; ++i) {
        const QString n = SchedaModello::RowField(QString(), i + 1);
        const bool fromTemplate = i < 5;
        QCOMPARE(frmRapporti->txtParametro[i]->text(), fromTemplate ? "Parametro " + n : QString());
        QCOMPARE(frmRapporti->txtMetodo[i]->text(), fromTemplate ? "Metodo " + n : QString());
        QCOMPARE(frmRapporti->txtUM[i]->text(), fromTemplate ? "um" + n : QString());
        QCOMPARE(frmRapporti->txtLimite[i]->text(), fromTemplate ? "<" + n : QString());
        // Results are not part of the import, so rows 1 to 8 keep theirs.
        QCOMPARE(frmRapporti->txtRisultato[i]->text(), i < 8 ? QStringLiteral("risultato %1").arg(i + 1) : QString());
    }
    QVERIFY(s.env.messages.isEmpty());
}

// Import keeps the report's current record and file, so a following Save overwrites record 2 and
// leaves record 1 byte for byte.
void TestModelliElenchi::importKeepsRecordNumberThenSaveOverwrites()
{
    const RecordTable& r = SchedaRapporto::Table();
    Session s;
    s.env.write(Archive, modello(QStringLiteral("Metalli"), QStringLiteral("Acqua"), 2));
    const FieldValues one = {{"Laboratorio", "Lab"}, {"Cliente", "Uno"}, {"NumRap", "1"}, {"Data", "01/03/2026"},
                             {"Analisi", "A"}, {"Campione", "B"}, {"Risultato01", "7,5"}, {"Consegnato", "No"}};
    FieldValues two = one;
    two.insert("Cliente", "Due");
    s.env.write(ReportArchive, RecordBytes(r, one) + RecordBytes(r, two));
    frmRapporti->Show();
    // cmdUltimo loads the last report, which is record 2.
    click(frmRapporti->cmdUltimo);
    QCOMPARE(frmRapporti->lblPosizione->text(), QStringLiteral("2"));
    s.open<TfrmImportaParametri>(frmRapporti->cmdImporta, [](TfrmImportaParametri* w) { doubleClickRow(w, 0); });
    QCOMPARE(frmRapporti->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(frmRapporti->lblFile->text(), s.env.file(ReportArchive));
    // Cleared so that last() is the Save's own message.
    s.env.clearMessages();
    click(frmRapporti->cmdSalva);
    QCOMPARE(s.env.last().text,
             QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    const QByteArray file = s.env.read(ReportArchive);
    QCOMPARE(file.size(), 2 * r.size());
    QCOMPARE(file.left(r.size()), RecordBytes(r, one));
    // Expected record 2: its old fields, such as client "Due" and result "7,5", plus the analysis,
    // sample and rows 1 to 2 from the template.
    FieldValues saved = two;
    saved.insert("Analisi", "Metalli");
    saved.insert("Campione", "Acqua");
    for (int i = 1; i <= 2; ++i) {
        const QString n = SchedaModello::RowField(QString(), i);
        saved.insert("Parametro" + n, "Parametro " + n);
        saved.insert("Metodo" + n, "Metodo " + n);
        saved.insert("UM" + n, "um" + n);
        saved.insert("Limite" + n, "<" + n);
    }
    QCOMPARE(file.mid(r.size()), RecordBytes(r, saved));
}

// Over every control of the report window: the 122 take the template's values (whole,
// also at full capacity), every other control keeps what it showed.
void TestModelliElenchi::importEveryControlOfTheTable()
{
    const RecordTable& r = SchedaRapporto::Table();
    const FieldValues template_ = EveryFieldFilled(SchedaModello::Table());
    Session s;
    s.env.write(Archive, stored(template_));
    FieldValues before = EveryFieldFilled(r);
    SetEveryControl(frmRapporti, r, before);
    // Set by hand; the import must leave it as it is.
    frmRapporti->lblPosizione->setText(QStringLiteral("5"));
    // The caret where typing leaves it, at the end of each text.
    for (TEdit* e : frmRapporti->findChildren<TEdit*>())
        e->end(false);
    s.open<TfrmImportaParametri>(frmRapporti->cmdImporta, [](TfrmImportaParametri* w) { doubleClickRow(w, 0); });
    FieldValues after = before;
    int written = 0;
    // Importazione pairs each template field with the report control named "txt" plus the field,
    // and every field must exist in the report table.
    for (const auto& [field, control] : SchedaModello::Importazione()) {
        QCOMPARE(control, QStringLiteral("txt") + field);
        QVERIFY2(r.find(field), qPrintable(field));
        after.insert(field, template_.value(field));
        // An imported value shows its beginning, as a loaded one does.
        auto* edit = frmRapporti->findChild<TEdit*>(control);
        QVERIFY(edit);
        QVERIFY2(edit->cursorPosition() == 0, qPrintable(control));
        ++written;
    }
    // Exactly 122 pairs are imported.
    QCOMPARE(written, 122);
    // Every control outside those pairs must still show what SetEveryControl put there.
    CheckEveryControl(frmRapporti, r, after);
    QCOMPARE(frmRapporti->lblPosizione->text(), QStringLiteral("5"));
    QCOMPARE(frmRapporti->lblFile->text(), s.env.file(ReportArchive));
}

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class lives in this file.
QTEST_MAIN(TestModelliElenchi)
#include "test_modelli_elenchi.moc"
