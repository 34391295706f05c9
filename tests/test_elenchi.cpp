/*
 * Tests the customer lists end to end. It covers rows built from stored records by ElenchiClienti,
 * their order and twin lookup in ListRows, find-next through Elenco::TrovaInElenco, the recall
 * list, the customer and report searches, the double click that loads a record into a card, and
 * the printed summary from Riepilogo. Archives are written as raw record bytes, through
 * RecordBytes or by hand, so odd stored bytes can be tried. Each test gets a fresh TestEnv and new
 * global frmClienti and frmRapporti. Windows are driven by callbacks queued in env->dialogs before
 * the opener runs, each handed the dialog it shows; the tests then check the card, the archive and
 * env->messages.
 */
#include <QtTest>

#include "common/core/ListRows.h"
#include "common/core/RowOrder.h"
#include "common/core/Riepilogo.h"
#include "customers/Clienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "customers/core/ElenchiClienti.h"
#include "customers/core/SchedaCliente.h"
#include "platform/Controls.h"
#include "platform/ReportOutput.h"
#include "platform/core/Cp1252.h"
#include "report_outputs/TrovaRapporti.h"
#include "reports/Rapporti.h"
#include "reports/core/SchedaRapporto.h"
#include "shell/Avvio.h"
#include "support/EveryControl.h"
#include "support/PageModel.h"
#include "support/PrintDouble.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <memory>
#include <numeric>

namespace {

// The customer archive's file name, written and read in the folder of each test's TestEnv.
const QString Archive = QStringLiteral("Clienti.pro");
// The report year file that the report search reads; storedControlCharactersSearchedAsBlanks names
// it in frmRapporti's file label.
const QString Year = QStringLiteral("2015.rap");
// The exact recall-flag text that puts a customer on the recall list; recallFlagAsStored_data
// shows how strictly it is matched.
const QString Si = QString::fromUtf8("Sì");
// The notice expected when the archive cannot be opened, with its line breaks written exactly as
// the window shows them.
const QString ErroreAccesso = QString::fromUtf8(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// The notice expected when find-next is pressed on a list with no rows.
const QString NessunaVoce = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// The customer record table whose field offsets and capacities lay out every archive written here.
const RecordTable& clienti() { return SchedaCliente::Table(); }

// Pads expected rows, since each column is its field's text followed by blanks up to the column's
// width.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// A customer with only the named fields filled.
QByteArray customer(const FieldValues& values) { return RecordBytes(clienti(), values); }

// A customer listed in the recall list, with a name and pending questions.
QByteArray recall(const QString& name, const QString& questions = QString(), const QString& zone = QString())
{
    // All four fields are written even when empty, so the flag "Sì" alone decides that the
    // customer is listed.
    return customer({{"Cliente", name}, {"Questioni", questions}, {"Zona", zone}, {"Ricontatta", Si}});
}

// One short string field laid out by hand: length byte, windows-1252 text, zeros.
QByteArray field(const QByteArray& text, int capacity)
{
    // Laid out as 1 + capacity bytes so the put helpers can overwrite exactly one field in place:
    // text "333" with capacity 15 gives 0x03, the three digits, then 12 zero bytes. The length
    // byte holds the text's size unchanged, so raw bytes such as control codes can be stored.
    QByteArray f(1 + capacity, '\0');
    f[0] = char(text.size());
    f.replace(1, text.size(), text);
    return f;
}

// Reads the display text of the first column of each model row, that is, what the window shows
// rather than what ListRows holds.
QStringList shownRows(const TListWindow* w)
{
    QStringList rows;
    const QAbstractItemModel* m = w->lstRecords->model();
    for (int i = 0; i < m->rowCount(); ++i)
        rows.append(m->index(i, 0).data().toString());
    return rows;
}

// The customer names of the rows shown (the first column, trimmed).
QStringList shownNames(const TListWindow* w)
{
    QStringList names;
    // 26 is the width of the name column: "Rossi Mario" is shown followed by 15 blanks.
    for (const QString& r : shownRows(w))
        names.append(r.left(26).trimmed());
    return names;
}

// Selects the row with one click, then double-clicks it at its centre. If the model has no such
// row the index is invalid, yet the clicks still reach the viewport, which lets tests check that
// such a double click loads nothing.
void doubleClickRow(TListWindow* w, int row)
{
    const QModelIndex index = w->lstRecords->model()->index(row, 0);
    // Scrolled into view first, because a row below the visible part would have a rect outside the
    // viewport and the clicks would miss it.
    w->lstRecords->scrollTo(index);
    const QPoint at = w->lstRecords->visualRect(index).center();
    QTest::mouseClick(w->lstRecords->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->lstRecords->viewport(), Qt::LeftButton, {}, at);
}

// Converts millimetres to the report's units, in which summaryHeights compares heights.
double units(double mm) { return mm / Riepilogo::UnitMm; }

// The customer search's filters as the user meets them, in the page's order (the
// order Return follows, wrapping): the edit, its caption, the field it looks in.
struct FilterCase {
    const char* edit;
    const char* caption;
    const char* field;
};
// The order is relied on twice: Return moves focus from each edit to the next, wrapping to the
// first, and the captions are named lblCampo01 to lblCampo10 by position.
const FilterCase CustomerFilters[] = {
    {"txtCliente", "Cognome e nome cliente:", "Cliente"},
    {"txtComuneRes", "Comune di residenza:", "ComuneRes"},
    {"txtPartitaIva", "Partita IVA:", "PartitaIva"},
    {"txtCodFisc", "Codice fiscale:", "CodFisc"},
    {"txtDocumento", "Estremi documento:", "Documento"},
    {"txtOccupazione", "Occupazione:", "Occupazione"},
    {"txtProdotti", "Prodotti e servizi di interesse:", "Prodotti"},
    {"txtZona", "Zona di appartenenza:", "Zona"},
    {"txtQuestioni", "Questioni in sospeso:", "Questioni"},
    {"txtNote", "Note:", "Note"},
};

// Collects the text lines drawn in the txtRiepilogo object over all pages, in page order.
QStringList printedRows(const Report::Pages& pages) { return DrawnLines(pages, QStringLiteral("txtRiepilogo")); }

// The list's order, as the user is promised it: character by character, a-z counting
// as A-Z and any other character by its code, the lower first at the first difference;
// a row that is the beginning of a longer one first.
bool listOrder(const QString& a, const QString& b)
{
    // Only ASCII a-z is folded, by subtracting 32: 'b' (98) ranks as 'B' (66), while '_' (95) and
    // 'é' (233) keep their codes.
    auto rank = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 'a' && u <= 'z') ? char16_t(u - 32) : u;
    };
    // Compares up to the shorter length. When the common part is equal the shorter row comes
    // first, and equal rows compare false both ways, so a stable sort keeps them in file order.
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (rank(a[i]) != rank(b[i]))
            return rank(a[i]) < rank(b[i]);
    }
    return a.size() < b.size();
}

// Whether a text holds a character that is no letter, digit, sign or blank: codes
// below 32, 127 and 128-159.
bool holdsControls(const QString& text)
{
    // Uses the same rule summaryLaysEachRowOnOneLine applies to turn characters into blanks, here
    // to check that none is left.
    for (QChar c : text) {
        if (c.unicode() < 32 || (c.unicode() >= 127 && c.unicode() <= 159))
            return true;
    }
    return false;
}

} // namespace

// env and the two global windows are rebuilt in init and torn down in cleanup, so archives, queued
// dialog callbacks and card contents never carry over between tests.
class TestElenchi : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;

    // Opens a list window the way open does and drives it once it is active.
    template <typename Window>
    void withWindow(const std::function<void()>& open, std::function<void(Window*)> drive)
    {
        // Queued before open() runs, since the callback is what drives the dialog the opener
        // shows; a dialog of another class fails the QVERIFY at once.
        env->dialogs.push_back([drive](QDialog* d) {
            auto* w = qobject_cast<Window*>(d);
            QVERIFY(w);
            // Activated and awaited so key clicks go to this window and focus checks find its
            // widgets focused.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            // drive runs while the window is still shown, so it can check that actions such as a
            // double click or Chiudi hide it.
            drive(w);
        });
        open();
    }

    void withRicontatta(std::function<void(TfrmRicontatta*)> drive)
    {
        withWindow<TfrmRicontatta>([] { ApriRicontatta(frmClienti); }, std::move(drive));
    }

    void withTrovaClienti(const QString& tag, std::function<void(TfrmTrovaClienti*)> drive)
    {
        withWindow<TfrmTrovaClienti>(
            [tag] {
                // The tag picks the parent: "rapporti" opens the search over frmRapporti, and any
                // other tag, unknown ones included, opens it over frmClienti.
                ApriTrovaClienti(tag == QLatin1String("rapporti") ? static_cast<QWidget*>(frmRapporti) : frmClienti, tag);
            },
            std::move(drive));
    }

    void withTrovaRapporti(std::function<void(TfrmTrovaRapporti*)> drive)
    {
        withWindow<TfrmTrovaRapporti>([] { ApriTrovaRapporti(frmRapporti); }, std::move(drive));
    }

    // Types the filters (edit name to text) and presses "Cerca" with the mouse.
    static void search(TSearchWindow* w, const QHash<QString, QString>& filters)
    {
        // QHash order is arbitrary, which does no harm since each edit is set on its own; an edit
        // name the window lacks fails with that name in the message.
        for (auto it = filters.begin(); it != filters.end(); ++it) {
            auto* edit = w->findChild<TEdit*>(it.key());
            QVERIFY2(edit, qPrintable(it.key()));
            edit->setText(it.value());
        }
        // Pressed with the mouse, because Return in a filter only moves focus to the next one and
        // never runs the search.
        QTest::mouseClick(w->btnCerca, Qt::LeftButton);
    }

private slots:
    void init()
    {
        // The globals are set here because the openers and the double click write into frmClienti
        // and frmRapporti; cleanup deletes them in reverse order and resets them to null before
        // dropping env.
        env = std::make_unique<TestEnv>();
        frmClienti = new TfrmClienti(nullptr);
        frmRapporti = new TfrmRapporti(nullptr);
    }

    void cleanup()
    {
        delete frmRapporti;
        frmRapporti = nullptr;
        delete frmClienti;
        frmClienti = nullptr;
        env.reset();
    }

    // ---------------------------------------------------------------------------------
    // Rows

    void rowsAsTheFormatBuildsThem_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("searchRow");
        QTest::addColumn<QString>("recallRow");

        // Column widths are name 26, then "  Tel. " and the phone in 15, "  " and the job in 25, "
        // Prod. " and the products in 30, then "  " and the last column. Worked: "Rossi Mario" has
        // 11 characters, so it gets 15 blanks; the fixed part is 26+7+15+2+25+8+30+2 = 115. The
        // search row ends with the notes, the recall row with the questions.
        QTest::newRow("short values filled with blanks")
            << customer({{"Cliente", "Rossi Mario"}, {"Recapito", "0371 40251"}, {"Occupazione", "Agronomo"},
                         {"Prodotti", "Acque"}, {"Note", "Paga a 30 giorni"}, {"Questioni", "Preventivo"}})
            << "Rossi Mario" + blanks(15) + "  Tel. 0371 40251" + blanks(5) + "  Agronomo" + blanks(17)
                   + "  Prod. Acque" + blanks(25) + "  Paga a 30 giorni"
            << "Rossi Mario" + blanks(15) + "  Tel. 0371 40251" + blanks(5) + "  Agronomo" + blanks(17)
                   + "  Prod. Acque" + blanks(25) + "  Preventivo";

        const QString longName = QStringLiteral("Societa Agricola Cooperativa Val Padana");
        const QString longNote(250, QLatin1Char('n'));
        // Each fixed column is cut to its width: the phone keeps "+39 0371 402518" (15 of 22
        // characters) and the job "Produzione e vendita di l" (25). The 250-character note is kept
        // whole, and the recall row ends in "  " because no questions were stored.
        QTest::newRow("long values cut, the last column whole")
            << customer({{"Cliente", longName}, {"Recapito", "+39 0371 402518 int. 4"},
                         {"Occupazione", "Produzione e vendita di latte crudo"},
                         {"Prodotti", "Analisi microbiologiche delle acque di pozzo"}, {"Note", longNote}})
            << longName.left(26) + "  Tel. +39 0371 402518" + "  Produzione e vendita di l" + "  Prod. "
                   + QStringLiteral("Analisi microbiologiche delle ") + "  " + longNote
            << longName.left(26) + "  Tel. +39 0371 402518" + "  Produzione e vendita di l" + "  Prod. "
                   + QStringLiteral("Analisi microbiologiche delle ") + "  ";

        // An empty record still gives every separator, 115 characters in the search row, with
        // nothing after the last "  ".
        QTest::newRow("empty record: blanks and separators")
            << customer({})
            << blanks(26) + "  Tel. " + blanks(15) + "  " + blanks(25) + "  Prod. " + blanks(30) + "  "
            << blanks(26) + "  Tel. " + blanks(15) + "  " + blanks(25) + "  Prod. " + blanks(30) + "  ";

        // Bytes stored with blanks and control codes around them read trimmed; windows-1252
        // letters decode (0xE8 è, 0x80 euro sign).
        QByteArray raw(SchedaCliente::Size, '\0');
        // Writes a field's bytes by hand at its offset, so a record can hold leading blanks, tabs
        // and control codes exactly as stored.
        auto put = [&raw](const char* name, const QByteArray& text) {
            const FieldDef* f = SchedaCliente::Table().find(QString::fromLatin1(name));
            raw.replace(f->offset, 1 + f->capacity, field(text, f->capacity));
        };
        // Trimmed on reading, "Perrè Luca" is 10 characters, padded with 16 blanks to 26.
        put("Cliente", QByteArray("  Perr\xE8 Luca\t "));
        // The leading code 0x01 is trimmed away, leaving "333" and 12 blanks in the 15-wide phone
        // column.
        put("Recapito", QByteArray("\x01" "333"));
        put("Note", QByteArray(" \x80 10 "));
        QTest::newRow("stored blanks trimmed, code page decoded")
            << raw
            << QString::fromUtf8("Perrè Luca") + blanks(16) + "  Tel. 333" + blanks(12) + "  " + blanks(25)
                   + "  Prod. " + blanks(30) + QString::fromUtf8("  € 10")
            << QString::fromUtf8("Perrè Luca") + blanks(16) + "  Tel. 333" + blanks(12) + "  " + blanks(25)
                   + "  Prod. " + blanks(30) + "  ";
    }

    void rowsAsTheFormatBuildsThem()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, searchRow);
        QFETCH(QString, recallRow);
        QCOMPARE(ElenchiClienti::RigaClienteNote().RigaElenco(record.constData()), searchRow);
        QCOMPARE(ElenchiClienti::RigaClienteQuestioni().RigaElenco(record.constData()), recallRow);
        // The width of every column before the last one, 115 as summed above.
        QCOMPARE(ElenchiClienti::RigaClienteNote().fixedLength(), 115);
    }

    // ---------------------------------------------------------------------------------
    // Order

    void sortOrder_data()
    {
        QTest::addColumn<QStringList>("fileOrder");
        QTest::addColumn<QStringList>("shown");
        // Folded, the three read BIANCA, BIANCHE, BIANCHI, which is the order shown.
        QTest::newRow("a-z count as A-Z")
            << QStringList{"bianchi", "Bianca", "BIANCHE"} << QStringList{"Bianca", "BIANCHE", "bianchi"};
        // Folding goes to capitals: "_" (95) lies after "A" (65) though before "a" (97).
        QTest::newRow("other characters by their code")
            << QStringList{"_zeta", "alfa", "1uno", "Zeta"} << QStringList{"1uno", "alfa", "Zeta", "_zeta"};
        // A blank (32) ranks below every letter, and "Rossi", as a prefix of "Rossi Mario", comes
        // first; "Rossini" follows because 'N' (78) ranks above the blank.
        QTest::newRow("a blank before letters, a prefix first")
            << QStringList{"Rossini", "Rossi Mario", "Rossi"} << QStringList{"Rossi", "Rossi Mario", "Rossini"};
        // Accented letters keep their code: È (200) and é (233) come after every ASCII letter.
        QTest::newRow("accented letters not folded")
            << QStringList{QString::fromUtf8("éa"), QString::fromUtf8("Èb"), "Zz", "ea"}
            << QStringList{"ea", "Zz", QString::fromUtf8("Èb"), QString::fromUtf8("éa")};
        // The three are equal once folded, so their file order, records 1 to 3, is kept.
        QTest::newRow("rows equal but for case keep their file order")
            << QStringList{"ROSSI", "rossi", "Rossi"} << QStringList{"ROSSI", "rossi", "Rossi"};
    }

    void sortOrder()
    {
        QFETCH(QStringList, fileOrder);
        QFETCH(QStringList, shown);
        ListRows rows;
        // Records are numbered from 1 in file order, and finish() must be called before the rows
        // are read in list order.
        for (int i = 0; i < fileOrder.size(); ++i)
            rows.add(fileOrder[i], i + 1);
        rows.finish();
        QStringList got;
        for (int i = 0; i < rows.size(); ++i)
            got.append(rows.text(i));
        QCOMPARE(got, shown);
        // Elenco::Precedes must agree with the order ListRows produced, so no row may precede the
        // one before it.
        for (int i = 0; i + 1 < shown.size(); ++i)
            QVERIFY(!Elenco::Precedes(shown[i + 1], shown[i]));
    }

    // Rows sharing their first sixteen characters or more, some the beginning of others,
    // some equal but for letter case, some told apart only after the sixteenth: the
    // order written down, equal rows in file order, for a few rows (compared whole) as
    // for many (split character by character first).
    void sortOrderOfLongSharedBeginnings_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("a few") << 40;
        QTest::newRow("hundreds") << 400;
        QTest::newRow("thousands") << 4000;
    }

    void sortOrderOfLongSharedBeginnings()
    {
        QFETCH(int, count);
        const QString base = QStringLiteral("Cooperativa Agricola Val Padana");
        const QStringList tails = {"", " ", "a", "A", "b", "B", "1", " a", "_", "~", "aa", "Ab",
                                   QString::fromUtf8("é"), QString::fromUtf8("È")};
        // Seeded by the count, so each row's data set is the same on every run.
        QRandomGenerator generator(static_cast<quint32>(count));
        QStringList fileOrder;
        for (int i = 0; i < count; ++i) {
            // The base has 31 characters and bounded(18) gives 0 to 17, so each row starts with
            // its first 14 to 31 characters; all rows share at least the first 14.
            QString row = base.left(14 + generator.bounded(int(base.size()) - 13));
            // One row in three has the case of one ASCII letter swapped; a blank at the drawn
            // position is left as it is.
            if (generator.bounded(3) == 0) {
                const int at = generator.bounded(int(row.size()));
                const char16_t u = row[at].unicode();
                if (u >= 'a' && u <= 'z')
                    row[at] = QChar(u - 32);
                else if (u >= 'A' && u <= 'Z')
                    row[at] = QChar(u + 32);
            }
            // Every row gets one tail and one row in four a second, mixing prefixes, blanks, case
            // twins, '_', '~' and accented letters.
            row += tails[generator.bounded(int(tails.size()))];
            if (generator.bounded(4) == 0)
                row += tails[generator.bounded(int(tails.size()))];
            fileOrder.append(row);
        }
        // As long as the characters compared first, and one either side of it.
        fileOrder += {base.left(17), base.left(16), base.left(15), base.left(16).toUpper(), base.left(16)};
        // Pairs told apart after their first character, each pair alone under its letter
        // (where there are rows enough to split by characters).
        for (char letter = 'D'; count > 48 && letter <= 'Z'; ++letter)
            fileOrder += {QLatin1Char(letter) + QStringLiteral("eta"), QLatin1Char(letter) + QStringLiteral("alfa")};
        ListRows rows;
        for (int i = 0; i < fileOrder.size(); ++i)
            rows.add(fileOrder[i], i + 1);
        rows.finish();

        // The expected order is the indices sorted stably by listOrder, so equal rows keep file
        // order and order[i] + 1 is the record at position i.
        QList<int> order(fileOrder.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&fileOrder](int a, int b) { return listOrder(fileOrder[a], fileOrder[b]); });
        QCOMPARE(rows.size(), int(fileOrder.size()));
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows.text(i), fileOrder[order[i]]);
            QCOMPARE(rows.record(i), qint64(order[i] + 1));
        }
    }

    // lastRecordOf gives, for each row, the record that comes last in the file among the rows
    // equal to it once trimmed, with letter case counting.
    void twinsByTrimmedRow()
    {
        ListRows rows;
        rows.add(QStringLiteral("ROSSI  Tel. 1"), 1);
        rows.add(QStringLiteral("rossi  Tel. 1"), 2);
        rows.add(QStringLiteral("Alfa"), 3);
        rows.add(QStringLiteral("ROSSI  Tel. 1"), 4);
        rows.add(QStringLiteral("  Alfa  "), 5);
        rows.finish();
        QStringList order;
        QList<qint64> last;
        for (int i = 0; i < rows.size(); ++i) {
            order.append(rows.text(i));
            last.append(rows.lastRecordOf(i));
        }
        // "  Alfa  " lists first because its leading blank ranks below 'A'; the three Rossi rows
        // are equal once folded and keep file order 1, 2, 4.
        QCOMPARE(order, (QStringList{"  Alfa  ", "Alfa", "ROSSI  Tel. 1", "rossi  Tel. 1", "ROSSI  Tel. 1"}));
        // Equal once trimmed, letter case counting: the last listed one.
        QCOMPARE(last, (QList<qint64>{5, 5, 4, 2, 4}));

        // Without leading blanks, twins are found among their neighbours, trailing
        // blanks aside.
        ListRows plain;
        // Worked on the Gamma rows, in list order: "Gamma" (11), "GAMMA " (12), "Gamma " (13),
        // "Gamma  " (9), "Gamma!" (10). Records 11, 13 and 9 trim to "Gamma" even though 12 lies
        // among them, so each gives 13; "GAMMA" (12) and "Gamma!" (10) have no twin and give
        // themselves.
        const QStringList texts{"Beta", "ROSSI  Tel. 1", "Alfa", "rossi  Tel. 1", "ROSSI  Tel. 1", "Rossi  Tel. 1",
                                "ROSSI  Tel. 1", "Zeta", "Gamma  ", "Gamma!", "Gamma", "GAMMA ", "Gamma "};
        for (int i = 0; i < texts.size(); ++i)
            plain.add(texts[i], i + 1);
        plain.finish();
        // For Rossi, records 2, 5 and 7 give 7, while 4 and 6 differ in case and stand alone.
        QMap<QString, qint64> want{{"Alfa", 3}, {"Beta", 1}, {"ROSSI  Tel. 1", 7}, {"rossi  Tel. 1", 4},
                                   {"Rossi  Tel. 1", 6}, {"Zeta", 8}, {"Gamma  ", 13}, {"Gamma!", 10},
                                   {"Gamma", 13}, {"GAMMA ", 12}, {"Gamma ", 13}};
        for (int i = 0; i < plain.size(); ++i)
            QCOMPARE(plain.lastRecordOf(i), want.value(plain.text(i)));
    }

    void recallListSortedAndFiltered()
    {
        // Only exactly "Sì" lists a customer; an empty flag (never saved) or "No" does not.
        QByteArray archive = recall("Verdi Anna") + customer({{"Cliente", "Neri Ugo"}, {"Ricontatta", "No"}})
            + customer({{"Cliente", "Gialli Ivo"}}) + recall("bianchi carla") + recall("Rossi");
        // Five records, three of them flagged "Sì"; the list shows those three sorted with case
        // folded, so "bianchi carla" comes before "Rossi".
        env->write(Archive, archive);
        withRicontatta([](TfrmRicontatta* w) {
            QCOMPARE(shownNames(w), (QStringList{"bianchi carla", "Rossi", "Verdi Anna"}));
            QCOMPARE(w->windowTitle(), QStringLiteral(" Riepilogo clienti da ricontattare"));
            // Nothing is selected on opening, so the first find-next starts from the top.
            QCOMPARE(w->selectedRow(), -1);
            const QModelIndex first = w->lstRecords->model()->index(0, 0);
            // How each item is drawn: 1600 wide in its size hint, a 12-point font and opaque black
            // text.
            QCOMPARE(first.data(Qt::SizeHintRole).toSize().width(), 1600);
            QCOMPARE(first.data(Qt::FontRole).value<QFont>().pointSize(), 12);
            QCOMPARE(first.data(Qt::ForegroundRole).value<QColor>(), QColor(0xFF000000u));
            QCOMPARE(w->lstRecords->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QVERIFY(w->isActiveWindow());
            // The find edit has focus on opening, so a key can be typed at once.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txtTrova));
        });
    }

    // The recall flag as it may lie in an archive: only a flag that reads "Sì" once
    // trimmed lists the customer.
    void recallFlagAsStored_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("listed");
        // Each stored value is the flag's 3 bytes, a length byte and two windows-1252 bytes; 0xEC
        // is the 'ì' of "Sì".
        QTest::newRow("Sì") << QByteArray("\x02S\xEC", 3) << true;
        QTest::newRow("No") << QByteArray("\x02No", 3) << false;
        QTest::newRow("never saved: empty") << QByteArray(3, '\0') << false;
        // Only the length byte decides what is read: with 0 the field is empty whatever follows.
        QTest::newRow("length 0, Sì behind it") << QByteArray("\x00S\xEC", 3) << false;
        // Here and in the next three rows, any other case of either letter fails, because the flag
        // is compared exactly, not folded.
        QTest::newRow("si") << QByteArray("\x02si", 3) << false;
        QTest::newRow("SI") << QByteArray("\x02SI", 3) << false;
        QTest::newRow("sì") << QByteArray("\x02s\xEC", 3) << false;
        QTest::newRow("SÌ") << QByteArray("\x02S\xCC", 3) << false;
        // Length 1 reads "S" alone.
        QTest::newRow("S (length 1)") << QByteArray("\x01S\xEC", 3) << false;
        // The blank counts, so this is not trimmed into "S".
        QTest::newRow("blank and S") << QByteArray("\x02 S", 3) << false;
        QTest::newRow("S and a control code") << QByteArray("\x02S\x01", 3) << false;
        // "Sì " has no room for its blank: the length byte beyond the capacity reads as
        // the capacity, "Sì", as the card's check box reads it.
        QTest::newRow("Sì with a blank, length 3") << QByteArray("\x03S\xEC", 3) << true;
        // The length 0xFF reads as the capacity, 2, giving bytes 0x8D and 0x00, which are not
        // "Sì".
        QTest::newRow("garbage") << QByteArray("\xFF\x8D\x00", 3) << false;
        // The right letters in the wrong order.
        QTest::newRow("garbage, length 2") << QByteArray("\x02\xEC\x53", 3) << false;
    }

    void recallFlagAsStored()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, listed);
        // The record under test sits between two flagged ones; as "Alfa" it would list first, so
        // the expected names show both whether and where it is listed.
        env->write(Archive, recall("Zeta") + RecordBytes(clienti(), {{"Cliente", "Alfa"}}, {{"Ricontatta", stored}})
                                + recall("Omega"));
        withRicontatta([listed](TfrmRicontatta* w) {
            QCOMPARE(shownNames(w), listed ? (QStringList{"Alfa", "Omega", "Zeta"}) : (QStringList{"Omega", "Zeta"}));
        });
    }

    // ---------------------------------------------------------------------------------
    // Find-next

    void trovaInElenco_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("keys"); // pressed one after the other
        QTest::addColumn<QList<int>>("selections"); // after each press

        const QStringList three{"Alfa", "Rossi Mario", "ROSSINI ugo"};
        // With no selection the first match, row 1, is selected; the same key then goes on to 2,
        // wraps past the end and meets row 1 again. "ross" matches "ROSSINI ugo" because ASCII
        // letters are folded.
        QTest::newRow("same key moves on and wraps")
            << three << -1 << QStringList{"ross", "ross", "ross", "ross"} << QList<int>{1, 2, 1, 2};
        // A key that differs from the last one searches from row 0, ignoring the selected row 2.
        QTest::newRow("a new key starts from the top")
            << three << 2 << QStringList{"a"} << QList<int>{0};
        // The search after row 1 wraps round to row 1 itself, the only match, so it stays
        // selected.
        QTest::newRow("a key only in the selected row keeps it")
            << three << 1 << QStringList{"mario", "mario"} << QList<int>{1, 1};
        QTest::newRow("no row holds it: row 0 selected, nothing else")
            << three << -1 << QStringList{"zz"} << QList<int>{0};
        QTest::newRow("no row holds it: the selection stays")
            << three << 2 << QStringList{"zz"} << QList<int>{2};
        // An empty key selects nothing new, so row 1 is kept.
        QTest::newRow("empty key matches nothing") << three << 1 << QStringList{""} << QList<int>{1};
        // Worked: "ross" picks 0, then 1; "bianchi" is a new key and picks 2; "ross" is then new
        // compared with "bianchi" and starts over at 0.
        QTest::newRow("changing the key starts again from row 0")
            << QStringList{"rossi a", "rossi b", "bianchi", "rossi c"} << -1
            << QStringList{"ross", "ross", "bianchi", "ross"} << QList<int>{0, 1, 2, 0};
        // Accented letters keep their case: "È" finds only "CAFFÈ" (row 1), then "è", a new key,
        // finds only "caffè" (row 0).
        QTest::newRow("accented capitals are not folded")
            << QStringList{QString::fromUtf8("caffè"), QString::fromUtf8("CAFFÈ")} << -1
            << QStringList{QString::fromUtf8("È"), QString::fromUtf8("è")} << QList<int>{1, 0};
        // The key is not trimmed: "rossi " needs the blank that "Rossi Mario" has after "Rossi"
        // and "Rossini" lacks.
        QTest::newRow("a trailing blank wants a blank")
            << QStringList{"Rossini", "Rossi Mario"} << -1 << QStringList{"rossi "} << QList<int>{1};
    }

    void trovaInElenco()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, selected);
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, selections);
        ListRows list;
        for (int i = 0; i < rows.size(); ++i)
            list.add(rows[i], i + 1);
        // Kept in the given order: the cases name rows by position.
        QString ultima;
        int selection = selected;
        for (int k = 0; k < keys.size(); ++k) {
            const Elenco::FindResult r = Elenco::TrovaInElenco(
                rows.size(), selection, keys[k], ultima, [&list](int i, const QString& key) { return list.contains(i, key); });
            QVERIFY(!r.emptyList);
            selection = r.selection;
            QCOMPARE(selection, selections[k]);
        }
    }

    void findInTheWindow()
    {
        // The rows list as Alfa (0), Bianchi (1), Rossi (2); only 1 and 2 hold "sollecito", in the
        // questions column.
        env->write(Archive, recall("Alfa") + recall("Bianchi", "sollecito") + recall("Rossi", "sollecito"));
        withRicontatta([this](TfrmRicontatta* w) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTest::keyClicks(w->txtTrova, "SOLL");
            // Return only moves to "Trova".
            QTest::keyClick(w->txtTrova, Qt::Key_Return);
            QVERIFY(w->btnTrova->hasFocus());
            QCOMPARE(w->selectedRow(), -1);
            // Return on the focused button presses it.
            QTest::keyClick(w->btnTrova, Qt::Key_Return);
            // Though typed in capitals, "SOLL" still finds row 1.
            QCOMPARE(w->selectedRow(), 1);
            QTest::mouseClick(w->btnTrova, Qt::LeftButton);
            QCOMPARE(w->selectedRow(), 2);
            // A row picked by hand: the same key goes on after it.
            w->selectRow(0);
            QTest::mouseClick(w->btnTrova, Qt::LeftButton);
            QCOMPARE(w->selectedRow(), 1);
            // The key is remembered in lower case, as the typed "SOLL" shows here.
            QCOMPARE(w->UltimaChiave(), QStringLiteral("soll"));
            QVERIFY(env->messages.isEmpty());
        });
    }

    void findOnAnEmptyList()
    {
        withRicontatta([this](TfrmRicontatta* w) {
            QVERIFY(env->exists(Archive)); // created empty by the opening
            QTest::keyClicks(w->txtTrova, "x");
            QTest::mouseClick(w->btnTrova, Qt::LeftButton);
            // One notice and nothing else: the key is not remembered and no row is selected.
            QCOMPARE(env->messages.size(), 1);
            QCOMPARE(env->last().kind, Msg::Kind::Notice);
            QCOMPARE(env->last().text, NessunaVoce);
            QCOMPARE(w->UltimaChiave(), QString());
            QCOMPARE(w->selectedRow(), -1);
        });
    }

    // ---------------------------------------------------------------------------------
    // The search

    void cercaSchede_data()
    {
        using Filters = QHash<QString, QString>;
        QTest::addColumn<Filters>("filters");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("conta");

        using F = QHash<QString, QString>;
        // lblConta counts the non-blank filters used: 0 here, 2 with two filters, and 1 when the
        // second filter is only blanks. "Èrcole Neri" lists last because 'È' (200) ranks above
        // every ASCII letter.
        QTest::newRow("no filter: every customer") << F{} << QStringList{"Bianchi Ugo", "Rossi Anna", "Rossini Ida",
                                                                         "Verdi Rossi", QString::fromUtf8("Èrcole Neri")}
                                                   << "0";
        // "ross" keeps the three names that hold it, then the zone filter "NORD" drops "Rossini
        // Ida", whose zone is "Centro".
        QTest::newRow("two filters combine with AND")
            << F{{"txtCliente", "ross"}, {"txtZona", "NORD"}} << QStringList{"Rossi Anna", "Verdi Rossi"} << "2";
        QTest::newRow("a filter of blanks only is ignored")
            << F{{"txtCliente", "ross"}, {"txtNote", "   "}} << QStringList{"Rossi Anna", "Rossini Ida", "Verdi Rossi"}
            << "1";
        // Only "Verdi Rossi" holds " rossi" with its leading blank.
        QTest::newRow("a leading blank matters")
            << F{{"txtCliente", " rossi"}} << QStringList{"Verdi Rossi"} << "1";
        // Only "Rossi Anna" holds "rossi " with a blank after it.
        QTest::newRow("a trailing blank is kept")
            << F{{"txtCliente", "rossi "}} << QStringList{"Rossi Anna"} << "1";
        // The filter is one substring, not separate words, and no name holds "anna rossi".
        QTest::newRow("the whole filter is one substring")
            << F{{"txtCliente", "anna rossi"}} << QStringList{} << "1";
        // "nord" lies in most zones, but the ComuneRes field was never filled.
        QTest::newRow("each filter looks in its own field")
            << F{{"txtComuneRes", "nord"}} << QStringList{} << "1";
        // A filter one digit longer than the stored "01234567890" can never be a substring of it.
        QTest::newRow("a filter longer than its field never matches")
            << F{{"txtPartitaIva", "012345678901"}} << QStringList{} << "1";
        QTest::newRow("the field's value whole still matches")
            << F{{"txtPartitaIva", "01234567890"}} << QStringList{"Bianchi Ugo"} << "1";
        // Only ASCII letters are folded, so "èrcole" misses "Èrcole Neri".
        QTest::newRow("accented capitals not folded")
            << F{{"txtCliente", QString::fromUtf8("èrcole")}} << QStringList{} << "1";
        QTest::newRow("accented letter as stored")
            << F{{"txtCliente", QString::fromUtf8("ÈRCOLE")}} << QStringList{QString::fromUtf8("Èrcole Neri")} << "1";
        // ł is not in windows-1252, so no stored text can hold it; the search ends with no rows
        // and no message.
        QTest::newRow("a character the code page lacks")
            << F{{"txtCliente", QString::fromUtf8("Ross\u0142")}} << QStringList{} << "1";
    }

    void cercaSchede()
    {
        using Filters = QHash<QString, QString>;
        QFETCH(Filters, filters);
        QFETCH(QStringList, found);
        QFETCH(QString, conta);
        // Five customers in file order; the rows are checked in list order.
        env->write(Archive,
                   customer({{"Cliente", "Rossi Anna"}, {"Zona", "Nord est"}})
                       + customer({{"Cliente", "Bianchi Ugo"}, {"Zona", "Sud"}, {"PartitaIva", "01234567890"}})
                       + customer({{"Cliente", "Rossini Ida"}, {"Zona", "Centro"}})
                       + customer({{"Cliente", "Verdi Rossi"}, {"Zona", "nord"}})
                       + customer({{"Cliente", QString::fromUtf8("Èrcole Neri")}, {"Zona", "Nord"}}));
        withTrovaClienti(QStringLiteral("clienti"), [&](TfrmTrovaClienti* w) {
            // The start page is shown until the search runs, and the result panel replaces it
            // afterwards.
            QVERIFY(w->panAvvio->isVisible());
            QVERIFY(!w->panContainer->isVisible());
            search(w, filters);
            QVERIFY(env->messages.isEmpty());
            QVERIFY(w->panContainer->isVisible());
            QVERIFY(!w->panAvvio->isVisible());
            QStringList names = shownNames(w);
            QCOMPARE(names, found);
            QCOMPARE(w->lblConta->text(), conta);
            QCOMPARE(w->lblTrovate->text(),
                     QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(found.size()));
            // Focus lands on the find edit of the result list.
            QVERIFY(w->txtTrova->hasFocus());
        });
    }

    // Each filter looks in its own field and nowhere else: one customer holds the
    // filter's text in that field only, another in every other field of the record
    // but that one; the filter finds the first alone.
    void eachFilterLooksInItsFieldOnly_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("field");
        for (const FilterCase& f : CustomerFilters)
            QTest::newRow(f.edit) << QString::fromLatin1(f.edit) << QString::fromLatin1(f.field);
    }

    void eachFilterLooksInItsFieldOnly()
    {
        QFETCH(QString, edit);
        QFETCH(QString, field);
        // Stored in mixed case and sought as "qZ7", so a match also shows that the search folds
        // ASCII case both ways.
        const QString stored = QStringLiteral("xQz7y");
        FieldValues elsewhere;
        // Every text field except the one under test gets the decoy value; flag fields are left
        // out.
        for (const FieldDef& f : clienti().fields()) {
            if (f.kind != FieldKind::Flag && f.name != field)
                elsewhere.insert(f.name, stored);
        }
        FieldValues here{{"Cliente", "Trovato"}, {field, stored}};
        // Under the Cliente filter the decoys need a name without the text, or they would match
        // too.
        if (field == QLatin1String("Cliente"))
            elsewhere["Cliente"] = QStringLiteral("Esca");
        // A decoy before and after, so the found record is neither first nor last in the file.
        env->write(Archive, customer(elsewhere) + customer(here) + customer(elsewhere));
        withTrovaClienti(QStringLiteral("clienti"), [&](TfrmTrovaClienti* w) {
            search(w, {{edit, QStringLiteral("qZ7")}});
            QCOMPARE(shownNames(w), QStringList{here["Cliente"]});
            QCOMPARE(w->lblConta->text(), QStringLiteral("1"));
        });
    }

    // A field stored with a line break, a tab or another control character (an old
    // archive) is searched as the list shows it, a blank in place of each: the filter
    // finds it, and its row shows that blank. The customer and the report searches
    // share the filter.
    void storedControlCharactersSearchedAsBlanks_data()
    {
        QTest::addColumn<bool>("reports"); // the report search, else the customer search
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("listed");
        // The stored tab shows as a blank, so the typed blank finds it and the row shows "Rossi
        // Mario".
        QTest::newRow("tab") << false << "txtCliente" << "Cliente" << "Rossi\tMario" << "Rossi Mario" << "Rossi Mario";
        QTest::newRow("line feed") << false << "txtCliente" << "Cliente" << "Rossi\nMario" << "rossi mario"
                                   << "Rossi Mario";
        // "\r\n" is two control characters and becomes two blanks, so one typed blank would not
        // match.
        QTest::newRow("return and line feed, two blanks as listed")
            << false << "txtCliente" << "Cliente" << "Rossi\r\nMario" << "Rossi  Mario" << "Rossi  Mario";
        QTest::newRow("control 01") << false << "txtCliente" << "Cliente" << "Rossi\x01Mario" << "Rossi Mario"
                                    << "Rossi Mario";
        QTest::newRow("C1 code 81") << false << "txtCliente" << "Cliente" << QStringLiteral("Rossi\u0081Mario")
                                    << "Rossi Mario" << "Rossi Mario";
        // 0x7F is a control code too; the name column shows "Trovato", the found record's name.
        QTest::newRow("another field") << false << "txtZona" << "Zona" << "Nord\x7F" "Est" << "nord est" << "Trovato";
        QTest::newRow("report: tab") << true << "txtCliente" << "Cliente" << "Rossi\tMario" << "Rossi Mario"
                                     << "Rossi Mario";
        QTest::newRow("report: return and line feed, two blanks as listed")
            << true << "txtCliente" << "Cliente" << "Rossi\r\nMario" << "rossi  mario" << "Rossi  Mario";
        // The report number field follows the same rule: "2\n/2026" reads "2 /2026", which the
        // decoy "2/2026" does not hold.
        QTest::newRow("report: line feed in the number") << true << "txtNumRap" << "NumRap" << "2\n/2026" << "2 /2026"
                                                         << "Trovato";
        // 0x0B between the words becomes the blank typed in "acqua di".
        QTest::newRow("report: control 0B in the sample")
            << true << "txtCampione" << "Campione" << "Acqua\x0B" "di pozzo" << "acqua di" << "Trovato";
    }
    void storedControlCharactersSearchedAsBlanks()
    {
        QFETCH(bool, reports);
        QFETCH(QString, edit);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, listed);
        // The record sought between two that only look like it.
        const FieldValues found{{"Cliente", "Trovato"}, {field, stored}};
        auto check = [&](TSearchWindow* w) {
            search(w, {{edit, typed}});
            QCOMPARE(shownNames(w), QStringList{listed});
            QCOMPARE(w->lblConta->text(), QStringLiteral("1"));
        };
        if (reports) {
            const RecordTable& table = SchedaRapporto::Table();
            // The decoys "Rossi Maria" and "2/2026" look like the typed text without holding it,
            // and "Mario" with "di pozzo" holds its parts only apart.
            env->write(Year, RecordBytes(table, {{"Cliente", "Rossi Maria"}, {"NumRap", "2/2026"}, {"Campione", "Acqua"}})
                                 + RecordBytes(table, found)
                                 + RecordBytes(table, {{"Cliente", "Mario"}, {"Campione", "di pozzo"}}));
            // frmRapporti's file label names the year file before the search opens; the blank
            // either side is part of the text set here.
            frmRapporti->lblFile->setText(" " + env->file(Year) + " ");
            withTrovaRapporti(check);
        } else {
            env->write(Archive, customer({{"Cliente", "Rossi Maria"}, {"Zona", "Nord Ovest"}}) + customer(found)
                                    + customer({{"Cliente", "Rossi"}, {"Zona", "Est"}}));
            withTrovaClienti(QStringLiteral("clienti"), check);
        }
    }

    void filterPageChainAndHighlight()
    {
        withTrovaClienti(QStringLiteral("clienti"), [](TfrmTrovaClienti* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            // Ten filter edits, one per entry of CustomerFilters, with txtCliente focused on
            // opening.
            QCOMPARE(int(w->filterEdits.size()), 10);
            QCOMPARE(QApplication::focusWidget(), w->findChild<QWidget*>("txtCliente"));
            int i = 0;
            for (const FilterCase& f : CustomerFilters) {
                ++i;
                const QString edit = QString::fromLatin1(f.edit);
                QCOMPARE(QApplication::focusWidget()->objectName(), edit);
                // Captions are numbered by position with two digits, so the first is lblCampo01.
                auto* caption = w->findChild<QLabel*>(QStringLiteral("lblCampo%1").arg(i, 2, 10, QLatin1Char('0')));
                QVERIFY(caption);
                QCOMPARE(caption->text(), QString::fromUtf8(f.caption));
                // The "eff" widget named after the edit (txtCliente gives effCliente) is visible
                // while its edit has focus and hidden once Return moves focus on.
                QVERIFY(w->findChild<QWidget*>("eff" + edit.mid(3))->isVisible());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QVERIFY(!w->findChild<QWidget*>("eff" + edit.mid(3))->isVisible());
            }
            QCOMPARE(QApplication::focusWidget(), w->findChild<QWidget*>("txtCliente")); // wrapped
            // Return never ran the search.
            QVERIFY(w->panAvvio->isVisible());
            // lblConta stays empty as long as no search has run.
            QCOMPARE(w->lblConta->text(), QString());
            // No maximum length on the filters.
            QTest::keyClicks(w->filterEdits.front(), QString(300, QLatin1Char('x')));
            QCOMPARE(w->filterEdits.front()->text().size(), 300);
        });
    }

    void searchFailsOnAnUnreadableArchive()
    {
        // A folder under the archive's name cannot be opened as a file, so reading the archive
        // fails.
        QVERIFY(QDir(env->folder()).mkdir(Archive));
        withTrovaClienti(QStringLiteral("clienti"), [this](TfrmTrovaClienti* w) {
            search(w, {{"txtCliente", "ross"}});
            QCOMPARE(env->messages.size(), 1);
            QCOMPARE(env->last().kind, Msg::Kind::Notice);
            QCOMPARE(env->last().text, ErroreAccesso);
            // After the failure the start page stays, the wait label is hidden and the typed
            // filter is kept.
            QVERIFY(w->panAvvio->isVisible());
            QVERIFY(!w->panContainer->isVisible());
            QVERIFY(!w->lblAttendere->isVisible());
            QCOMPARE(w->filterEdits.front()->text(), QStringLiteral("ross"));
            // Annulla closes the window without hiding anything else into view.
            QTest::mouseClick(w->btnAnnulla, Qt::LeftButton);
            QVERIFY(!w->isVisible());
            QVERIFY(!w->lblAttendere->isVisible());
        });
    }

    void recallListFailsSilently()
    {
        // The same folder trick makes the recall list open empty, without a notice.
        QVERIFY(QDir(env->folder()).mkdir(Archive));
        withRicontatta([this](TfrmRicontatta* w) {
            QCOMPARE(w->rows().size(), 0);
            QVERIFY(env->messages.isEmpty());
            // Double-clicking where no row exists closes the window and loads nothing into the
            // card.
            doubleClickRow(w, 0);
            QVERIFY(!w->isVisible());
        });
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(frmClienti->lblPosizione->text(), QString());
    }

    void missingArchiveListsNothing()
    {
        withTrovaClienti(QStringLiteral("clienti"), [this](TfrmTrovaClienti* w) {
            search(w, {});
            // Searching with no archive creates it empty and lists 0 cards.
            QVERIFY(env->exists(Archive));
            QCOMPARE(env->read(Archive).size(), 0);
            QCOMPARE(w->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
        });
    }

    // ---------------------------------------------------------------------------------
    // The double click

    void doubleClickLoadsTheWholeCardWithItsNumber()
    {
        // EveryFieldFilled gives the name a value starting "1Cliente", so this record sorts first,
        // since '1' (49) ranks below every letter.
        FieldValues chosen = EveryFieldFilled(clienti());
        chosen["Ricontatta"] = Si;
        env->write(Archive, recall("Alfa") + RecordBytes(clienti(), chosen) + recall("Zeta"));
        withRicontatta([](TfrmRicontatta* w) {
            QCOMPARE(shownRows(w).size(), 3);
            QVERIFY(shownRows(w)[0].startsWith(QStringLiteral("1Cliente")));
            doubleClickRow(w, 0);
            QVERIFY(!w->isVisible());
        });
        CheckEveryControl(frmClienti, clienti(), chosen);
        // lblPosizione shows the record's 1-based place in the file, which is second here.
        QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("2"));
    }

    void twinsLoadTheLastListedOnceWhole_data()
    {
        QTest::addColumn<bool>("fromSearch");
        QTest::addColumn<int>("clickedTwin");
        QTest::newRow("recall list, first twin") << false << 0;
        QTest::newRow("recall list, second twin") << false << 1;
        QTest::newRow("search, first twin") << true << 0;
        QTest::newRow("search, second twin") << true << 1;
    }

    void twinsLoadTheLastListedOnceWhole()
    {
        QFETCH(bool, fromSearch);
        QFETCH(int, clickedTwin);
        // Records 2 and 4 give the same row (they differ in fields the row does not show);
        // record 5 gives it too but is neither flagged nor in the zone searched.
        FieldValues twin = EveryFieldFilled(clienti());
        twin["Ricontatta"] = Si;
        twin["Zona"] = "Nord";
        FieldValues first = twin, second = twin, stranger = twin;
        first["Titoli"] = "Primo gemello";
        second["Titoli"] = "Secondo gemello";
        // "Nord-ovest" still holds "nord", so the search lists the second twin too, and Zona is a
        // field the row does not show.
        second["Zona"] = "Nord-ovest";
        // The stranger's flag "No" keeps it off the recall list and its zone "Sud" keeps it out of
        // the search, though its row would be the same.
        stranger["Ricontatta"] = "No";
        stranger["Zona"] = "Sud";
        stranger["Titoli"] = "Non elencato";
        env->write(Archive, recall("Alfa", QString(), "Nord") + RecordBytes(clienti(), first)
                                + recall("Beta", QString(), "Nord") + RecordBytes(clienti(), second)
                                + RecordBytes(clienti(), stranger));
        int changes = 0;
        // Counts changes to the card's Titoli edit, to show the card is filled once rather than
        // first with one twin and then the other.
        connect(frmClienti->txtTitoli, &QLineEdit::textChanged, this, [&changes] { ++changes; });
        auto pick = [clickedTwin](TListWindow* w) {
            const QStringList rows = shownRows(w);
            // The two twins plus Alfa and Beta; the twins list first because their names start
            // with '1'.
            QCOMPARE(rows.size(), 4);
            QCOMPARE(rows[0], rows[1]);
            QVERIFY(rows[0].startsWith(QStringLiteral("1Cliente")));
            doubleClickRow(w, clickedTwin);
        };
        if (fromSearch)
            withTrovaClienti(QStringLiteral("clienti"), [&](TfrmTrovaClienti* w) {
                search(w, {{"txtZona", "nord"}});
                pick(w);
            });
        else
            withRicontatta([&](TfrmRicontatta* w) { pick(w); });
        // Whichever twin is clicked, the second twin, record 4, is loaded; record 5 gives the same
        // row but is on neither list.
        CheckEveryControl(frmClienti, clienti(), second);
        QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("4"));
        QCOMPARE(changes, 1);
    }

    // A row's last column ending in a stored control character shows it as a trailing
    // blank: that row and the same row without it are twins once trimmed, and a
    // double click on either loads the last listed of them.
    void twinEndingInAControlCharacterIsATwin_data()
    {
        QTest::addColumn<int>("byte");
        for (int b : {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D})
            QTest::newRow(qPrintable(QStringLiteral("%1").arg(b, 2, 16))) << b;
    }
    void twinEndingInAControlCharacterIsATwin()
    {
        QFETCH(int, byte);
        // The character the byte decodes to under the code page, which the rows show as a blank.
        const QString control = Cp1252::Decode(QByteArray(1, char(byte)));
        auto twin = [](const char* titles, const QString& questions) {
            return customer({{"Cliente", "Rossi"}, {"Questioni", questions}, {"Ricontatta", Si}, {"Titoli", titles}});
        };
        const QByteArray first = twin("Primo gemello", "Da richiamare" + control);
        QCOMPARE(first.count(char(byte)), 1); // stored as it is: trimming keeps it
        env->write(Archive, first + twin("Secondo gemello", "Da richiamare"));
        withRicontatta([](TfrmRicontatta* w) {
            const QStringList rows = shownRows(w);
            QCOMPARE(rows.size(), 2);
            // The record without the control character lists first as a prefix; the other, the
            // first record, shows as the same row plus a trailing blank.
            QCOMPARE(rows[1], rows[0] + " ");
            doubleClickRow(w, 1);
        });
        // Clicking the row of the first record still loads the second record, its twin once
        // trimmed.
        QCOMPARE(frmClienti->txtTitoli->text(), QStringLiteral("Secondo gemello"));
        QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("2"));
    }

    void archiveChangedUnderTheList()
    {
        // The remembered record no longer gives the row: the list's other twin is loaded.
        FieldValues twin = Only(EveryFieldFilled(clienti()), {"Cliente", "Recapito", "Note"});
        twin["Ricontatta"] = Si;
        env->write(Archive, RecordBytes(clienti(), twin) + recall("Alfa") + RecordBytes(clienti(), twin));
        withRicontatta([this, twin](TfrmRicontatta* w) {
            FieldValues changed = twin;
            changed["Cliente"] = "Cambiato";
            QByteArray bytes = env->read(Archive);
            // The third record is rewritten after the list was filled; its row no longer matches,
            // so the double click on row 0 falls back to record 1.
            bytes.replace(2 * SchedaCliente::Size, SchedaCliente::Size, RecordBytes(clienti(), changed));
            env->write(Archive, bytes);
            QCOMPARE(shownRows(w)[0], shownRows(w)[1]);
            doubleClickRow(w, 0);
        });
        CheckEveryControl(frmClienti, clienti(), twin);
        QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("1"));

        // No record gives the row any more: nothing is loaded, the window closes.
        frmClienti->cmdNuovoClick();
        env->write(Archive, recall("Zeta") + recall("Alfa"));
        withRicontatta([this](TfrmRicontatta* w) {
            // The new names give neither listed row, so no record matches.
            env->write(Archive, recall("Omega") + recall("Beta"));
            doubleClickRow(w, 0);
            QVERIFY(!w->isVisible());
        });
        CheckEveryControl(frmClienti, clienti(), {});
        QCOMPARE(frmClienti->lblPosizione->text(), QString());
    }

    void doubleClickWithoutSelectionLoadsNothing()
    {
        env->write(Archive, recall("Alfa"));
        withRicontatta([](TfrmRicontatta* w) {
            QCOMPARE(w->selectedRow(), -1);
            // A double click with no row selected closes the window and loads nothing.
            QTest::mouseDClick(w->lstRecords->viewport(), Qt::LeftButton, {}, QPoint(50, 250));
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(frmClienti->txtCliente->text(), QString());
        QCOMPARE(frmClienti->lblPosizione->text(), QString());
    }

    void importIntoTheReportFillsSevenFields()
    {
        const FieldValues chosen = EveryFieldFilled(clienti());
        env->write(Archive, recall("Alfa") + RecordBytes(clienti(), chosen));
        const FieldValues before = EveryFieldFilled(SchedaRapporto::Table());
        SetEveryControl(frmRapporti, SchedaRapporto::Table(), before);
        frmRapporti->lblPosizione->setText(QStringLiteral("7"));
        // Moves every report edit's cursor to its end, so a cursor at 0 afterwards shows that the
        // import reset the imported fields.
        for (TEdit* e : frmRapporti->findChildren<TEdit*>())
            e->end(false);
        withTrovaClienti(QStringLiteral("rapporti"), [](TfrmTrovaClienti* w) {
            search(w, {});
            QVERIFY(shownRows(w)[0].startsWith(QStringLiteral("1Cliente")));
            doubleClickRow(w, 0);
            QVERIFY(!w->isVisible());
        });
        // The expected report keeps its earlier values, except the seven fields CampiRapporto
        // names, which take the customer's values.
        FieldValues expected = before;
        for (const ElenchiClienti::ReportField& f : ElenchiClienti::CampiRapporto()) {
            expected[f.field] = chosen[f.field];
            // Shown from its beginning, as a loaded value is.
            auto* edit = frmRapporti->findChild<TEdit*>(f.control);
            QVERIFY(edit);
            QVERIFY2(edit->cursorPosition() == 0, qPrintable(f.control));
        }
        QCOMPARE(ElenchiClienti::CampiRapporto().size(), size_t(7));
        CheckEveryControl(frmRapporti, SchedaRapporto::Table(), expected);
        // The report's position stays at 7, so importing does not change which report is shown.
        QCOMPARE(frmRapporti->lblPosizione->text(), QStringLiteral("7"));
        // The card window was not touched.
        CheckEveryControl(frmClienti, clienti(), {});
    }

    void unknownTagLoadsNothing()
    {
        env->write(Archive, recall("Alfa"));
        // An unknown tag still lists rows and closes on a double click, but loads neither card.
        withTrovaClienti(QStringLiteral("altro"), [](TfrmTrovaClienti* w) {
            search(w, {});
            doubleClickRow(w, 0);
            QVERIFY(!w->isVisible());
        });
        CheckEveryControl(frmClienti, clienti(), {});
        QCOMPARE(frmClienti->txtCliente->text(), QString());
    }

    void closingEmptiesTheList()
    {
        env->write(Archive, recall("Alfa") + recall("Beta"));
        withRicontatta([](TfrmRicontatta* w) {
            QCOMPARE(w->rows().size(), 2);
            QTest::mouseClick(w->btnChiudi, Qt::LeftButton);
            QVERIFY(!w->isVisible());
            // Closing with Chiudi empties both the window's rows and the view's model.
            QCOMPARE(w->rows().size(), 0);
            QCOMPARE(w->lstRecords->model()->rowCount(), 0);
        });
    }

    // ---------------------------------------------------------------------------------
    // The printed summary

    void summaryHeights_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("text");
        QTest::addColumn<double>("band");
        // Each row of text takes 12.822 units and the band is 10 units taller, so 100 rows give
        // 1282.2 and 1292.2; an empty list still gets a 10-unit band.
        QTest::newRow("empty list") << 0 << 0.0 << 10.0;
        QTest::newRow("one row") << 1 << 12.822 << 22.822;
        QTest::newRow("100 rows") << 100 << 1282.2 << 1292.2;
    }

    void summaryHeights()
    {
        QFETCH(int, lines);
        QFETCH(double, text);
        QFETCH(double, band);
        Report::Document d = Riepilogo::Layout(QStringLiteral("Riepilogo clienti"), lines);
        // The document is named "Riepilogo dati" whatever the title, and the title goes into
        // txtTitolo.
        QCOMPARE(d.name, QStringLiteral("Riepilogo dati"));
        QCOMPARE(d.page.orientation, QPageLayout::Landscape);
        // 277 mm is the printable width of the landscape page.
        QVERIFY(qAbs(d.page.printableMm().width() - 277) < 1e-6);
        QVERIFY(qAbs(units(d.FindText("txtRiepilogo")->rect.height()) - text) < 1e-6);
        QVERIFY(qAbs(units(d.data.height) - band) < 1e-6);
        QCOMPARE(d.FindText("txtTitolo")->text, QStringLiteral("Riepilogo clienti"));
        // The footer holds a [DATE] placeholder, replaced when pages are made; summaryPages shows
        // it as 15/03/2026.
        QCOMPARE(d.FindText("txtPagina")->text, QStringLiteral("Stampa eseguita in data [DATE]"));
    }

    void summaryPages_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");
        QTest::newRow("empty") << 0 << 1;
        QTest::newRow("one row") << 1 << 1;
        // 53 is the first page's row capacity, the count page 0 holds in
        // summaryPrintsEveryRowOnOneLine.
        QTest::newRow("first page full") << 53 << 2; // the footer goes over
        QTest::newRow("100 rows") << 100 << 2;
        QTest::newRow("250 rows") << 250 << 5;
    }

    // Laid page by page, the summary is what the report layer makes of the same band
    // holding every row in one text.
    void summaryPages()
    {
        QFETCH(int, lines);
        QFETCH(int, pages);
        QStringList rows;
        for (int i = 0; i < lines; ++i)
            rows.append(QStringLiteral("Riga %1").arg(i + 1, 4, 10, QLatin1Char('0')) + blanks(i % 7) + "x");
        const QDate day(2026, 3, 15);
        Report::Document layout = Riepilogo::Layout(QStringLiteral("Titolo"), lines);
        const Report::Pages got = Riepilogo::Paginate(layout, lines, [&rows](int i) { return rows[i]; }, day);
        // The reference is the same layout with all rows joined in one text and paged by the
        // report layer's own Prepare; Paginate must give the same objects, texts and rects on each
        // page.
        layout.FindText("txtRiepilogo")->text = rows.join(QLatin1Char('\n'));
        const Report::Pages want = layout.Prepare(day);
        QCOMPARE(int(got.size()), pages);
        QCOMPARE(got.size(), want.size());
        QStringList printed;
        for (size_t p = 0; p < got.size(); ++p) {
            QCOMPARE(got[p].objects.size(), want[p].objects.size());
            for (size_t o = 0; o < got[p].objects.size(); ++o) {
                QCOMPARE(got[p].objects[o].name, want[p].objects[o].name);
                QCOMPARE(got[p].objects[o].text, want[p].objects[o].text);
                QCOMPARE(got[p].objects[o].rect, want[p].objects[o].rect);
            }
            // The title on the first page only, the footer once on the last.
            QCOMPARE(got[p].find("txtTitolo") != nullptr, p == 0);
            QCOMPARE(got[p].find("txtPagina") != nullptr, p + 1 == got.size());
            if (const Report::Object* block = got[p].find("txtRiepilogo")) {
                // No text block reaches below the page's printable height.
                QVERIFY(block->rect.bottom() <= got[p].setup.printableMm().height() + 1e-6);
                // With no rows the block's text is empty and would split into one empty line, so
                // it is left out.
                if (lines > 0)
                    printed += block->text.split(QLatin1Char('\n'));
            }
        }
        QCOMPARE(printed, rows);
        QCOMPARE(got.back().find("txtPagina")->text, QStringLiteral("Stampa eseguita in data 15/03/2026"));
    }

    void printingTheListInListOrder()
    {
        // Catches the print jobs so their pages can be checked without a printer.
        PrintDouble printer;
        // Zeta is first in the file, yet Alfa must print first, in list order.
        env->write(Archive, recall("Zeta", "ultima") + recall("Alfa", "prima"));
        withRicontatta([](TfrmRicontatta* w) {
            QTest::mouseClick(w->btnStampa, Qt::LeftButton);
            // Printing keeps the list open.
            QVERIFY(w->isVisible()); // the list stays open
        });
        QCOMPARE(int(printer.jobs.size()), 1);
        const ReportOutput::Job& job = printer.jobs.front();
        QCOMPARE(job.action, ReportOutput::Action::Print);
        QCOMPARE(job.title, QStringLiteral("Riepilogo dati"));
        QCOMPARE(job.pages.size(), size_t(1));
        QCOMPARE(printer.lastText("txtTitolo"), QStringLiteral("Riepilogo clienti da ricontattare"));
        QCOMPARE(printer.lastText("txtRiepilogo"),
                 "Alfa" + blanks(22) + "  Tel. " + blanks(15) + "  " + blanks(25) + "  Prod. " + blanks(30)
                     + "  prima\nZeta" + blanks(22) + "  Tel. " + blanks(15) + "  " + blanks(25) + "  Prod. "
                     + blanks(30) + "  ultima");
        QCOMPARE(printer.lastText("txtPagina"), QStringLiteral("Stampa eseguita in data 15/03/2026"));

        // A real PDF of the summary: A4 landscape, the rows as text.
        const QString pdf = env->file("riepilogo.pdf");
        QVERIFY(ReportOutput::WritePdf(pdf, job.pages, {}));
        QProcess info;
        // Needs pdfinfo and pdftotext on the path.
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished());
        const QString meta = QString::fromUtf8(info.readAllStandardOutput());
        // 841 or 842 by 595 points is A4 turned landscape.
        QVERIFY2(meta.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(meta));
        QVERIFY(meta.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(words.contains(QStringLiteral("Riepilogo clienti da ricontattare")));
        QVERIFY(words.indexOf(QStringLiteral("Alfa")) < words.indexOf(QStringLiteral("Zeta")));
        QVERIFY(words.contains(QStringLiteral("Stampa eseguita in data 15/03/2026")));
    }

    // Texts stored with control characters (a line break pasted before pastes became
    // one line, an archive written elsewhere): the row is one line with a blank in
    // place of each, find-next finds what is shown, a double click still finds the
    // record, and the archive is left as it was.
    void controlCharactersShownAsBlanks()
    {
        // recall("") gives a flagged record whose fields are then overwritten by hand.
        QByteArray odd = recall("");
        auto put = [&odd](const char* name, const QByteArray& text) {
            const FieldDef* f = clienti().find(QString::fromLatin1(name));
            odd.replace(f->offset, 1 + f->capacity, field(text, f->capacity));
        };
        put("Cliente", "Rossi\nMario");
        put("Recapito", "0371\t40251");
        put("Occupazione", "Agro\r\nnomo");
        put("Prodotti", "Acque\x7F" "di\x81" "pozzo");
        put("Questioni", "Sollecito\x8D\x8F\x90\x9D" "fatto");
        const QByteArray archive = recall("Alfa") + odd;
        env->write(Archive, archive);
        // Worked: "Agro\r\nnomo" shows as "Agro  nomo", 10 characters plus 15 blanks; "Acque di
        // pozzo" is 14 characters plus 16 blanks; the four codes in the questions give four
        // blanks.
        const QString row = "Rossi Mario" + blanks(15) + "  Tel. 0371 40251" + blanks(5) + "  Agro  nomo" + blanks(15)
            + "  Prod. Acque di pozzo" + blanks(16) + "  Sollecito    fatto";
        withRicontatta([&](TfrmRicontatta* w) {
            QCOMPARE(shownRows(w).size(), 2);
            QCOMPARE(shownRows(w)[1], row);
            QTest::keyClicks(w->txtTrova, "rossi mario");
            QTest::mouseClick(w->btnTrova, Qt::LeftButton);
            QCOMPARE(w->selectedRow(), 1);
            doubleClickRow(w, 1);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("2"));
        // Showing and loading leave the archive's bytes unchanged.
        QCOMPARE(env->read(Archive), archive);
    }

    // Sixty customers to call back, some stored with a line break, a carriage return or
    // a tab: every row is printed, each on one line, the last of the full first page
    // ("Cliente 0052") too.
    void summaryPrintsEveryRowOnOneLine()
    {
        QByteArray archive;
        for (int i = 0; i < 60; ++i)
            archive += recall(QStringLiteral("Cliente %1").arg(i, 4, 10, QLatin1Char('0')), "Preventivo");
        auto put = [&archive](int record, const char* name, const QByteArray& text) {
            const FieldDef* f = clienti().find(QString::fromLatin1(name));
            archive.replace(record * SchedaCliente::Size + f->offset, 1 + f->capacity, field(text, f->capacity));
        };
        // Records are counted from 0 here, so record 3 is the fourth customer.
        put(3, "Cliente", "Cliente 0003\nbis");
        put(10, "Questioni", "riga uno\r\nriga due");
        put(20, "Recapito", "0371\t40251");
        put(30, "Questioni", "a capo\rqui");
        env->write(Archive, archive);
        PrintDouble printer;
        QStringList shown;
        withRicontatta([&shown](TfrmRicontatta* w) {
            shown = shownRows(w);
            QTest::mouseClick(w->btnStampa, Qt::LeftButton);
        });
        QCOMPARE(shown.size(), 60);
        for (const QString& row : shown)
            QVERIFY2(!holdsControls(row), qPrintable(row));
        // The line feed becomes a blank: "Cliente 0003 bis" is 16 characters with 10 blanks.
        QCOMPARE(shown[3].left(26), "Cliente 0003 bis" + blanks(10));
        QCOMPARE(int(printer.jobs.size()), 1);
        const Report::Pages& pages = printer.jobs.front().pages;
        QCOMPARE(int(pages.size()), 2);
        // The first page holds 53 rows, and the other 7 go to the second.
        QCOMPARE(pages[0].find("txtRiepilogo")->text.split(QLatin1Char('\n')).size(), 53);
        QCOMPARE(printedRows(pages), shown);
        // The 53rd row, the last on the first page, is "Cliente 0052".
        QCOMPARE(printedRows({pages[0]}).last().left(12), QStringLiteral("Cliente 0052"));

        // The same in a real PDF: every customer's name is there.
        const QString pdf = env->file("riepilogo.pdf");
        QVERIFY(ReportOutput::WritePdf(pdf, pages, {}));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        for (int i = 0; i < 60; ++i)
            QVERIFY2(words.contains(QStringLiteral("Cliente %1").arg(i, 4, 10, QLatin1Char('0'))), qPrintable(QString::number(i)));
    }

    // Whatever rows the summary is given, each is laid on one line: a control character
    // prints as a blank.
    void summaryLaysEachRowOnOneLine()
    {
        QStringList rows;
        // 56 rows, more than the 53 of one page, so the summary spans two pages.
        for (int i = 0; i < 56; ++i)
            rows.append(QStringLiteral("Riga %1").arg(i));
        rows[2] = QStringLiteral("Riga 2\nseguito");
        rows[5] = QStringLiteral("Riga 5\r\nseguito");
        rows[7] = QStringLiteral("Riga 7\rseguito");
        rows[9] = QStringLiteral("Riga\t9");
        rows[11] = QStringLiteral("Riga") + QChar(0x7F) + QStringLiteral("11");
        rows[13] = QStringLiteral("Riga") + QChar(0x81) + QChar(0x9D) + QStringLiteral("13");
        // Row 52 is the last of the first page; its two line feeds give two blanks.
        rows[52] = QStringLiteral("Riga 52\n\nfine");
        QStringList want;
        for (const QString& r : rows) {
            QString line = r;
            for (QChar& c : line) {
                // Each code below 32 or from 127 to 159 becomes one blank, so every line keeps its
                // length.
                if (c.unicode() < 32 || (c.unicode() >= 127 && c.unicode() <= 159))
                    c = QLatin1Char(' ');
            }
            want.append(line);
        }
        const Report::Document layout = Riepilogo::Layout(QStringLiteral("Titolo"), int(rows.size()));
        const Report::Pages pages = Riepilogo::Paginate(layout, int(rows.size()), [&rows](int i) { return rows[i]; },
                                                        QDate(2026, 3, 15));
        QCOMPARE(printedRows(pages), want);
    }

    // A double click loads only a record the list's own rule still selects: a customer
    // whose recall flag was cleared, or who no longer matches the search, after the list
    // was filled is not loaded, though its row is unchanged.
    void doubleClickOnlyWhatTheListStillSelects_data()
    {
        QTest::addColumn<bool>("fromSearch");
        QTest::addColumn<QString>("field"); // changed after the list was filled
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("loaded");
        // The recall list loads a record only while its flag still reads "Sì".
        QTest::newRow("recall flag cleared") << false << "Ricontatta" << QByteArray("\x02No", 3) << false;
        // A length byte of 0 makes the flag read as empty.
        QTest::newRow("recall flag emptied") << false << "Ricontatta" << QByteArray(1, '\0') << false;
        QTest::newRow("recall list, another field changed") << false << "Titoli" << QByteArray("\x04" "Avv.") << true;
        QTest::newRow("search, no longer in the zone") << true << "Zona" << QByteArray("\x03Sud") << false;
        // The search filters by zone only, so a cleared flag does not stop the load.
        QTest::newRow("search, recall flag cleared") << true << "Ricontatta" << QByteArray("\x02No", 3) << true;
    }

    void doubleClickOnlyWhatTheListStillSelects()
    {
        QFETCH(bool, fromSearch);
        QFETCH(QString, field);
        QFETCH(QByteArray, stored);
        QFETCH(bool, loaded);
        const FieldValues alfa{{"Cliente", "Alfa"}, {"Zona", "Nord"}, {"Titoli", "Dott."}, {"Ricontatta", Si}};
        env->write(Archive, customer(alfa) + recall("Beta", QString(), "Nord"));
        auto pick = [&](TListWindow* w) {
            QCOMPARE(shownNames(w), (QStringList{"Alfa", "Beta"}));
            // The changed record's row must equal the listed one, so only the list's own rule can
            // refuse it.
            const QByteArray changed = RecordBytes(clienti(), alfa, {{field, stored}});
            QCOMPARE(ElenchiClienti::RigaClienteNote().RigaElenco(changed.constData()),
                     ElenchiClienti::RigaClienteNote().RigaElenco(customer(alfa).constData()));
            env->write(Archive, changed + recall("Beta", QString(), "Nord"));
            doubleClickRow(w, 0);
            QVERIFY(!w->isVisible());
        };
        if (fromSearch)
            withTrovaClienti(QStringLiteral("clienti"), [&](TfrmTrovaClienti* w) {
                search(w, {{"txtZona", "nord"}});
                pick(w);
            });
        else
            withRicontatta([&](TfrmRicontatta* w) { pick(w); });
        // When loaded, the card shows the name "Alfa" of record 1; when refused, it stays empty.
        QCOMPARE(frmClienti->txtCliente->text(), loaded ? QStringLiteral("Alfa") : QString());
        QCOMPARE(frmClienti->lblPosizione->text(), loaded ? QStringLiteral("1") : QString());
    }

    // ---------------------------------------------------------------------------------
    // The openers

    void cardCommandsOpenTheLists()
    {
        env->write(Archive, recall("Alfa"));
        // Each callback is queued before the click that opens its window, and modalRuns lists the
        // dialog classes run, in order.
        env->dialogs.push_back([](QDialog* d) {
            auto* w = qobject_cast<TfrmTrovaClienti*>(d);
            QVERIFY(w);
            // cmdTrova opens the customer search with tag "clienti" over the card.
            QCOMPARE(w->CallerTag(), QStringLiteral("clienti"));
            QCOMPARE(w->parentWidget(), static_cast<QWidget*>(frmClienti));
        });
        QTest::mouseClick(frmClienti->cmdTrova, Qt::LeftButton);
        env->dialogs.push_back([](QDialog* d) {
            auto* w = qobject_cast<TfrmRicontatta*>(d);
            QVERIFY(w);
            QCOMPARE(shownNames(w), QStringList{"Alfa"});
            // The double click on the recall list loads Alfa into the card.
            doubleClickRow(w, 0);
        });
        QTest::mouseClick(frmClienti->cmdRicontatta, Qt::LeftButton);
        QCOMPARE(env->modalRuns, (QStringList{"TfrmTrovaClienti", "TfrmRicontatta"}));
        QCOMPARE(frmClienti->txtCliente->text(), QStringLiteral("Alfa"));
        QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("1"));
    }

    void reportImportOpensTheSearch()
    {
        env->write(Archive, recall("Alfa"));
        env->dialogs.push_back([](QDialog* d) {
            auto* w = qobject_cast<TfrmTrovaClienti*>(d);
            QVERIFY(w);
            QCOMPARE(w->CallerTag(), QStringLiteral("rapporti"));
            QCOMPARE(w->windowTitle(), QStringLiteral(" Trova clienti in archivio"));
            QCOMPARE(w->parentWidget(), static_cast<QWidget*>(frmRapporti));
        });
        // impCliente opens the search with tag "rapporti" over the report window.
        QTest::mouseClick(frmRapporti->impCliente, Qt::LeftButton);
        QCOMPARE(env->modalRuns, QStringList{"TfrmTrovaClienti"});
        // Closed without a double click: the customer block is as it was.
        QCOMPARE(frmRapporti->txtCliente->text(), QString());
    }
};

QTEST_MAIN(TestElenchi)
#include "test_elenchi.moc"
