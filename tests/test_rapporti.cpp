/*
 * Drives the report window through its widgets and slots, and checks the fixed-size record
 * archive, the settings file and the on-screen behaviour against exact expected bytes and texts.
 * Each test builds a Session, which owns a TestEnv and creates the launcher and the report window
 * as the globals frmAvvio and frmRapporti. The session points the window's lblFile at the year's
 * archive inside the environment's folder. Files are prepared with env.write, buttons are pressed
 * with simulated mouse clicks, and results are read back through env.read, env.messages and
 * env.modalRuns. The helpers report, field and shortStr build and slice records made of
 * length-prefixed fields.
 */
#include <QtTest>

#include "common/core/RecordTable.h"
#include "platform/Controls.h"
#include "platform/core/Clock.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ShortString.h"
#include "reports/Numerazione.h"
#include "reports/Rapporti.h"
#include "reports/core/SchedaRapporto.h"
#include "shell/Avvio.h"
#include "support/FailingSync.h"
#include "support/FileSizeLimit.h"
#include "support/NoNewFiles.h"
#include "support/Paste.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

namespace {

// Bytes in one stored record. An archive is a plain run of such records, so record n (counting
// from 1) starts at (n - 1) * S; recordLayoutAndLengths pins the value at 13494.
const int S = SchedaRapporto::Size;
// The UTF-8 byte-order mark. Every settings file the window writes begins with it, even one that
// holds nothing else (see laboratoryDataFirstUse).
const QByteArray Bom("\xEF\xBB\xBF");
// The archive and settings file names are resolved inside the test folder by env.file. The
// settings name also appears in the warnings the window shows.
const QString Archive = QStringLiteral("2026.rap");
const QString Ini = QStringLiteral("Labrivo.ini");

// A stored report with the given fields (record field names), everything else empty.
QByteArray report(const QList<QPair<QString, QString>>& values)
{
    // The record starts as all NUL bytes, so every field not named keeps a length byte of 0 and
    // reads back empty. A name missing from the table trips the assert in debug builds.
    QByteArray r(S, '\0');
    for (const auto& [name, value] : values) {
        const FieldDef* f = SchedaRapporto::Table().find(name);
        Q_ASSERT(f);
        // The value goes into the field's slot at its offset, with the field's capacity passed
        // along. Each slot is capacity + 1 bytes long, as recordLayoutAndLengths checks.
        ShortString::ScriviCampo(r.data() + f->offset, f->capacity, value);
    }
    return r;
}

// Cuts size bytes at offset inside a 1-based record; for record 3, offset 745, the slice starts at
// 2 * 13494 + 745 = 27733. Callers pass the length byte plus the expected text, for example 9
// bytes for "ACME srl".
QByteArray field(const QByteArray& file, int record, int offset, int size)
{
    return file.mid((record - 1) * S + offset, size);
}

// Builds the expected stored form of a short text: one length byte, then the bytes. For example,
// "3" gives \x01 followed by '3', and "Lab Acque" gives 10 bytes.
QByteArray shortStr(const QByteArray& text) { return char(text.size()) + text; }

// The settings another editor saved: the laboratory's name, its manager, the start number.
const QString OtherEditorsSettings = QString::fromUtf8("[Laboratorio]\r\nDenominazione=Lab Acque Forlì\r\n"
                                                       "Responsabile=Dott.ssa Rossi\r\n"
                                                       "[Numerazione Rapporti]\r\nInizio=40\r\n");

// The text's UTF-16 bytes, without a byte-order mark.
QByteArray utf16(const QString& text, bool little)
{
    // QStringEncoder writes no mark with its default flags, so the rows that need a mark prepend
    // \xFF\xFE or \xFE\xFF themselves.
    return QStringEncoder(little ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE).encode(text);
}

QString focusName()
{
    // Returns empty when no widget has focus, so a comparison with a field name then fails instead
    // of crashing.
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// The default type is TEdit; any other widget type can be named. The search covers the report
// window's whole child tree by object name, so call this only while a Session holds the window.
template <class T = TEdit>
T* control(const QString& name)
{
    T* w = frmRapporti->findChild<T*>(name);
    Q_ASSERT(w);
    return w;
}

TEdit* edit(const QString& name) { return control<TEdit>(name); }

// A left-button click through QTest's event simulation, so the widget's own press and release
// handling runs, as it would for a user.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

void typeAccented(QWidget* w, QChar ch)
{
    // Key_unknown with the character as the event text delivers characters that no test keyboard
    // key produces, such as à or ≥, through the same key-press path as typing.
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// The report window and the launcher of one test, the archive of 2026 open.
struct Session {
    // Declared as the first member, so it is built before the windows and destroyed only after the
    // destructor body has deleted them.
    TestEnv env;
    Session()
    {
        // The launcher must exist as well: closing the report window brings it back (see
        // unwritableSettingsStillWork and laboratoryDataRoundTrip).
        frmAvvio = new TfrmAvvio(nullptr);
        frmRapporti = new TfrmRapporti(nullptr);
        // The window reads and writes the archive named by this label. failedSaveLosesNothing
        // points it at another path to make every access fail.
        frmRapporti->lblFile->setText(env.file(Archive));
    }
    ~Session()
    {
        // The report window is deleted first and both globals are reset to null, so the next
        // Session starts from fresh windows and no dangling pointer survives into it.
        delete frmRapporti;
        frmRapporti = nullptr;
        delete frmAvvio;
        frmAvvio = nullptr;
    }
    void show()
    {
        // Waiting for activation means the focus checks and pointer moves that follow see a window
        // that really holds focus.
        frmRapporti->Show();
        QVERIFY(QTest::qWaitForWindowActive(frmRapporti));
    }
    // Fills what Save asks for.
    void fillMandatory()
    {
        // Number and date, the other two fields Save requires, come from Nuovo. When a test starts
        // from a loaded card, it sets them itself.
        frmRapporti->txtLaboratorio->setText(QStringLiteral("Lab"));
        frmRapporti->txtCliente->setText(QStringLiteral("Cliente"));
        frmRapporti->txtAnalisi->setText(QStringLiteral("Chimica"));
        frmRapporti->txtCampione->setText(QStringLiteral("Acqua"));
    }
};

} // namespace

// Each test builds its own Session. A slot ending in _data fills the rows that QTest feeds, one
// run per row, to the slot of the same name.
class TestRapporti : public QObject {
    Q_OBJECT
private slots:
    void recordLayoutAndLengths();
    void everyFieldRoundTrip();
    void nuovoNumbering_data();
    void nuovoNumbering();
    void nuovoKeepsCardOnBadStart_data();
    void nuovoKeepsCardOnBadStart();
    void nuovoFailuresLeaveCard();
    void unwritableSettingsStillWork();
    void readingTheSettingsWritesNothing();
    void settingsInAnotherEncoding_data();
    void settingsInAnotherEncoding();
    void settingsThatAreNoText_data();
    void settingsThatAreNoText();
    void saveNotOnTheDiskIsAFailure_data();
    void saveNotOnTheDiskIsAFailure();
    void mandatoryFieldsInOrder_data();
    void mandatoryFieldsInOrder();
    void saveAppendsThenOverwrites();
    void incompleteArchiveCountsWholeRecords();
    void failedSaveLosesNothing();
    void navigation();
    void navigationOnEmptyArchive();
    void laboratoryDataRoundTrip();
    void laboratoryDataFirstUse();
    void laboratoryNameLongerThanItsField();
    void pagesAndFocus();
    void returnChainAndDateFields();
    void tabOrderOfGeneralPage();
    void digitOnlyAndCleanedFields();
    void pastedAndTypedText();
    void highlightRecolours();
    void timeOfReceipt_data();
    void timeOfReceipt();
    void toolbarOpeners();
    void hints();
    void everyHint_data();
    void everyHint();
};

void TestRapporti::recordLayoutAndLengths()
{
    const RecordTable& t = SchedaRapporto::Table();
    // The record is 13494 bytes in 186 fields. The offsets below are taken at the ends of blocks,
    // so any shifted field inside a block moves one of them.
    QCOMPARE(t.size(), 13494);
    QCOMPARE(int(t.fields().size()), 186);
    const QList<QPair<QString, int>> offsets = {
        {"Laboratorio", 0}, {"LiberoLab", 494}, {"ProvRes", 853}, {"NumRap", 936}, {"OraRic", 1605},
        {"Parametro01", 1684}, {"Parametro30", 5193}, {"Metodo01", 5314}, {"Metodo30", 8823},
        {"UM30", 9843}, {"Risultato01", 9874}, {"Risultato30", 10773}, {"Limite30", 11703},
        {"Osservazioni", 11734}, {"Consegnato", 11985}, {"File01", 11988}, {"Desc01", 12741}, {"Desc03", 13243},
    };
    for (const auto& [name, offset] : offsets) {
        QVERIFY2(t.find(name), qPrintable(name));
        QCOMPARE(t.find(name)->offset, offset);
    }
    const FieldDef& last = t.fields().back();
    // Each field takes its capacity plus one length byte, with no gap after the last one: Desc03
    // at 13243 + 250 + 1 = 13494, the record size.
    QCOMPARE(last.offset + last.capacity + 1, 13494);

    Session s;
    // 179 of the 186 fields are line edits. The other seven only need some widget with the field's
    // control name, which the else branch checks.
    QCOMPARE(frmRapporti->findChildren<QLineEdit*>().size(), 179);
    int edits = 0;
    for (const FieldDef& f : t.fields()) {
        if (auto* e = frmRapporti->findChild<QLineEdit*>(f.control)) {
            // The typing cap must equal the stored capacity, so typed text can never exceed what a
            // record holds.
            QCOMPARE(qobject_cast<TEdit*>(e)->typedLimit(), f.capacity);
            ++edits;
        } else {
            QVERIFY2(frmRapporti->findChild<QWidget*>(f.control), qPrintable(f.control));
        }
    }
    QCOMPARE(edits, 179);
    QCOMPARE(edit("txtProvRes")->typedLimit(), 2);
    QCOMPARE(edit("txtLimite30")->typedLimit(), 30);
}

void TestRapporti::everyFieldRoundTrip()
{
    // The stored layout, field by field: name, offset, capacity, control.
    struct Spot {
        QString name;
        int offset;
        int capacity;
        QString control;
    };
    // Every plain field with its offset and capacity, written out by hand apart from the table. A
    // table change that moves or resizes a field shows up here.
    QList<Spot> spots = {
        {"Laboratorio", 0, 120, "txtLaboratorio"}, {"IndirizzoLab", 121, 120, "txtIndirizzoLab"},
        {"CittaLab", 242, 120, "txtCittaLab"}, {"PartitaIvaLab", 363, 11, "txtPartitaIvaLab"},
        {"CodFiscLab", 375, 16, "txtCodFiscLab"}, {"EmailLab", 392, 50, "txtEmailLab"},
        {"TelLab", 443, 50, "txtTelLab"}, {"LiberoLab", 494, 250, "txtLiberoLab"},
        {"Cliente", 745, 50, "txtCliente"}, {"IndirizzoRes", 796, 50, "txtIndirizzoRes"},
        {"CapRes", 847, 5, "txtCapRes"}, {"ProvRes", 853, 2, "txtProvRes"},
        {"ComuneRes", 856, 50, "txtComuneRes"}, {"PartitaIva", 907, 11, "txtPartitaIva"},
        {"CodFisc", 919, 16, "txtCodFisc"}, {"NumRap", 936, 30, "txtNumRap"},
        {"Data", 967, 10, "txtData"}, {"Analisi", 978, 120, "txtAnalisi"},
        {"Campione", 1099, 120, "txtCampione"}, {"LuogoPrel", 1220, 120, "txtLuogoPrel"},
        {"DataPrel", 1341, 10, "txtDataPrel"}, {"Cura", 1352, 120, "txtCura"},
        {"Contenitore", 1473, 120, "txtContenitore"}, {"DataRic", 1594, 10, "txtDataRic"},
        {"OraRic", 1605, 5, "txtOraRic"}, {"DataInizio", 1611, 10, "txtDataInizio"},
        {"DataFine", 1622, 10, "txtDataFine"}, {"Responsabile", 1633, 50, "txtResponsabile"},
        {"Osservazioni", 11734, 250, "txtOsservazioni"},
        {"File01", 11988, 250, "lblFile01"}, {"File02", 12239, 250, "lblFile02"},
        {"File03", 12490, 250, "lblFile03"}, {"Desc01", 12741, 250, "lblDesc01"},
        {"Desc02", 12992, 250, "lblDesc02"}, {"Desc03", 13243, 250, "lblDesc03"},
    };
    // The five results columns have 30 rows each, and a row takes capacity + 1 bytes. So row i
    // starts at first + (capacity + 1) * (i - 1): Parametro30 at 1684 + 121 * 29 = 5193, UM30 at
    // 8944 + 31 * 29 = 9843. With the 35 above that makes 185 spots; Consegnato, written by hand
    // below, is the 186th field.
    const QList<std::tuple<QString, int, int>> columns = {
        {"Parametro", 1684, 120}, {"Metodo", 5314, 120}, {"UM", 8944, 30}, {"Risultato", 9874, 30},
        {"Limite", 10804, 30},
    };
    for (const auto& [column, first, capacity] : columns) {
        for (int i = 1; i <= 30; ++i) {
            // Two-digit row suffix: 1 becomes "01", matching names such as txtParametro01.
            const QString nn = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            spots.append({column + nn, first + (capacity + 1) * (i - 1), capacity, "txt" + column + nn});
        }
    }

    // Every field filled to its capacity with a text of its own, the flag set.
    QByteArray record(S, '\0');
    QStringList values;
    for (int k = 0; k < spots.size(); ++k) {
        const Spot& f = spots[k];
        // Each value starts with its index and name, is padded with letters chosen by the current
        // length, and is cut to capacity, so every value fills its field exactly. ProvRes, index
        // 11, capacity 2, becomes "11".
        QString v = QString::number(k) + QLatin1Char(':') + f.name;
        while (v.size() < f.capacity)
            v += QLatin1Char('a' + char(v.size() % 26));
        v.truncate(f.capacity);
        values << v;
        // Full-length values make every length byte equal the capacity, so an off-by-one between
        // the length byte and the text would show up in the comparisons below.
        record[f.offset] = char(f.capacity);
        memcpy(record.data() + f.offset + 1, v.toLatin1().constData(), size_t(f.capacity));
    }
    // The delivered flag: length 2, then S and the windows-1252 byte for ì, the same encoding
    // Cp1252::Encode gives "Sì".
    memcpy(record.data() + 11985, "\x02S\xEC", 3);

    Session s;
    s.env.write(Archive, record);
    s.show();
    // Primo loads record 1 into the card, which now holds every value at once.
    click(frmRapporti->cmdPrimo);
    QVERIFY(s.env.messages.isEmpty());
    QCOMPARE(frmRapporti->lblPosizione->text(), QStringLiteral("1"));
    QVERIFY(frmRapporti->chkConsegnato->isChecked());
    for (int k = 0; k < spots.size(); ++k) {
        const Spot& f = spots[k];
        QWidget* w = frmRapporti->findChild<QWidget*>(f.control);
        QVERIFY2(w, qPrintable(f.control));
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            QCOMPARE(qobject_cast<TEdit*>(e)->typedLimit(), f.capacity);
            // Line edits and labels must both show the value whole; a capped edit that cut the
            // text would fail here.
            QCOMPARE(e->text(), values[k]);
        } else {
            QCOMPARE(qobject_cast<QLabel*>(w)->text(), values[k]);
        }
    }

    // Saved back over itself, the record keeps every byte.
    click(frmRapporti->cmdSalva);
    // The card came from record 1, so Save overwrites it and reports changes saved rather than a
    // new insertion. Since every field is full, byte equality means every length and character
    // survived the load and the save.
    QCOMPARE(s.env.last().text, ArchiveText::ModificheSalvate);
    QCOMPARE(s.env.read(Archive), record);
}

void TestRapporti::nuovoNumbering_data()
{
    QTest::addColumn<QByteArray>("ini"); // empty: no settings file
    // -1 means no archive file at all. Otherwise the archive holds that many records of filler
    // bytes, which Nuovo only counts.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("number");

    // The expected number is the start from the settings plus the count of whole stored records.
    // With no settings it is 1 + 0; an empty start acts as 1, so 1 + 2 = 3; start 100 with 4
    // records gives 104. The last row shows the section and key matched regardless of case, and
    // the blanks around the value dropped.
    const QByteArray start100 = "[Numerazione Rapporti]\nInizio=100\nIndicazione Anno Solare=";
    QTest::newRow("no settings, no archive") << QByteArray() << -1 << "1";
    QTest::newRow("empty start") << QByteArray("[Numerazione Rapporti]\nInizio=\n") << 2 << "3";
    // The year suffix is added only when the flag reads exactly "Sì" (its UTF-8 bytes here). "No",
    // lower-case "sì" and an empty flag give none.
    QTest::newRow("year flag") << start100 + "S\xC3\xAC\n" << 4 << "104/2026";
    QTest::newRow("flag No") << start100 + "No\n" << 4 << "104";
    QTest::newRow("flag lower case") << start100 + "s\xC3\xAC\n" << 4 << "104";
    QTest::newRow("flag empty") << start100 + "\n" << 4 << "104";
    QTest::newRow("start with blanks") << QByteArray("[numerazione rapporti]\ninizio =  7 \n") << 0 << "7";
}

void TestRapporti::nuovoNumbering()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, stored);
    QFETCH(QString, number);
    Session s;
    if (!ini.isEmpty())
        s.env.write(Ini, ini);
    if (stored >= 0)
        s.env.write(Archive, QByteArray(stored * S, 'x'));
    s.show();
    // State set before Nuovo, to see what Nuovo keeps (the laboratory name) and what it clears
    // (the manager, the delivered box, the attachment label and the position).
    frmRapporti->txtLaboratorio->setText(QStringLiteral("Lab Uno"));
    frmRapporti->txtResponsabile->setText(QStringLiteral("Dr. Neri"));
    frmRapporti->chkConsegnato->setChecked(true);
    frmRapporti->lblFile02->setText(QStringLiteral("/a/b.pdf"));
    // Leaves the general page, so the later check that it is visible shows Nuovo returns to it.
    frmRapporti->btnRisultati_AClick();

    click(frmRapporti->cmdNuovo);
    QVERIFY(s.env.messages.isEmpty());
    QCOMPARE(frmRapporti->txtNumRap->text(), number);
    QCOMPARE(frmRapporti->txtData->text(), QStringLiteral("15/03/2026"));
    QCOMPARE(focusName(), QStringLiteral("txtCliente"));
    QVERIFY(frmRapporti->panDatiGen->isVisible());
    QCOMPARE(frmRapporti->txtLaboratorio->text(), QStringLiteral("Lab Uno"));
    QCOMPARE(frmRapporti->txtResponsabile->text(), QString());
    QVERIFY(!frmRapporti->chkConsegnato->isChecked());
    QCOMPARE(frmRapporti->lblFile02->text(), QString());
    QCOMPARE(frmRapporti->lblPosizione->text(), QString());
    // The archive is counted, never written; a missing one is created empty.
    QCOMPARE(s.env.read(Archive).size(), qMax(stored, 0) * S);
    QVERIFY(s.env.exists(Archive));

    // Twice without saving: the same number.
    click(frmRapporti->cmdNuovo);
    QCOMPARE(frmRapporti->txtNumRap->text(), number);
}

void TestRapporti::nuovoKeepsCardOnBadStart_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<int>("stored");
    // Starts that are not a plain whole number: letters, a decimal comma, a blank inside, and a
    // value beyond int's range. The last row is a valid start, the largest int, but its sum with
    // one stored record, 2147483647 + 1, would overflow.
    QTest::newRow("letters") << QByteArray("abc") << 0;
    QTest::newRow("decimal") << QByteArray("12,5") << 0;
    QTest::newRow("inner blank") << QByteArray("1 2") << 0;
    QTest::newRow("too large") << QByteArray("99999999999") << 0;
    QTest::newRow("sum beyond the largest number") << QByteArray("2147483647") << 1;
}

void TestRapporti::nuovoKeepsCardOnBadStart()
{
    QFETCH(QByteArray, start);
    QFETCH(int, stored);
    Session s;
    s.env.write(Ini, "[Numerazione Rapporti]\nInizio=" + start + "\n");
    s.env.write(Archive, QByteArray(stored * S, 'x'));
    s.show();
    // A card with content and a position, which the refused Nuovo must leave exactly as it was.
    frmRapporti->txtNumRap->setText(QStringLiteral("7"));
    frmRapporti->txtData->setText(QStringLiteral("01/01/2026"));
    QTest::keyClicks(frmRapporti->txtCliente, "ACME");
    frmRapporti->lblPosizione->setText(QStringLiteral("1"));

    click(frmRapporti->cmdNuovo);
    // One error, the same text as for an unreadable archive, and no partial reset of the card.
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().kind, Msg::Kind::Error);
    QCOMPARE(s.env.last().text, ArchiveText::ErroreAccesso);
    QCOMPARE(frmRapporti->txtNumRap->text(), QStringLiteral("7"));
    QCOMPARE(frmRapporti->txtData->text(), QStringLiteral("01/01/2026"));
    QCOMPARE(frmRapporti->txtCliente->text(), QStringLiteral("ACME"));
    QCOMPARE(frmRapporti->lblPosizione->text(), QStringLiteral("1"));
}

void TestRapporti::nuovoFailuresLeaveCard()
{
    Session s;
    s.show();
    frmRapporti->txtNumRap->setText(QStringLiteral("7"));
    frmRapporti->txtCliente->setText(QStringLiteral("ACME"));

    // The archive's place taken by a folder.
    QVERIFY(QDir().mkpath(s.env.file(Archive)));
    // A folder cannot be opened as the archive file, so Nuovo reports an access error and the card
    // stays as typed.
    click(frmRapporti->cmdNuovo);
    QCOMPARE(s.env.last().text, ArchiveText::ErroreAccesso);
    QCOMPARE(frmRapporti->txtCliente->text(), QStringLiteral("ACME"));
    QCOMPARE(frmRapporti->txtNumRap->text(), QStringLiteral("7"));

    // The settings file cannot be read.
    QVERIFY(QDir().rmdir(s.env.file(Archive)));
    // The archive folder is gone, so the only remaining failure is the settings path, now a folder
    // as well.
    QFile::remove(s.env.file(Ini));
    QVERIFY(QDir().mkpath(s.env.file(Ini)));
    // Clearing the messages lets the next assertion prove that this Nuovo gives exactly one
    // message.
    s.env.clearMessages();
    click(frmRapporti->cmdNuovo);
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().text, ArchiveText::ErroreAccesso);
    QCOMPARE(frmRapporti->txtCliente->text(), QStringLiteral("ACME"));
    // Nuovo stops at the settings failure: even though the archive's place is now free, no archive
    // file appears.
    QVERIFY(!s.env.exists(Archive));
}

void TestRapporti::unwritableSettingsStillWork()
{
    Session s;
    // Already in the form the window writes (mark, LF line ends, a blank line after each section),
    // as the expected bytes in settingsInAnotherEncoding show, so reading it needs no rewrite.
    const QByteArray ini = Bom
        + "[Laboratorio]\nDenominazione=Lab Acque\n\n[Numerazione Rapporti]\nInizio=20\nIndicazione Anno Solare=No\n\n";
    s.env.write(Ini, ini);
    s.env.write(Archive, QByteArray(2 * S, 'x'));
    {
        // No file may grow beyond two bytes: the settings file cannot be rewritten.
        FileSizeLimit limit(2);
        // active() confirms the limit took hold; without it the closing write would not fail and
        // the test would prove nothing.
        QVERIFY(limit.active());
        s.show();
        QCOMPARE(frmRapporti->txtLaboratorio->text(), QStringLiteral("Lab Acque"));
        click(frmRapporti->cmdNuovo);
        QVERIFY(s.env.messages.isEmpty());
        // Start 20 plus 2 stored records, with the year flag off.
        QCOMPARE(frmRapporti->txtNumRap->text(), QStringLiteral("22"));

        // Closing cannot store the data: it says so, and still returns to the launcher.
        frmRapporti->txtLaboratorio->setText(QStringLiteral("Altro"));
        click(frmRapporti->cmdEsci);
    }
    // Only the close produced a message: showing the window and numbering read the settings
    // without trying to write them.
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().kind, Msg::Kind::Error);
    QCOMPARE(s.env.last().text,
             QStringLiteral("Attenzione: il sistema non permette di scrivere il file \"Labrivo.ini\".\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
                            "programma."));
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmRapporti->isVisible());
    // The failed rewrite left the file byte for byte as it was, not cut down to the two-byte
    // limit.
    QCOMPARE(s.env.read(Ini), ini);
}

// A locked-down installation on a full disk: showing the window and "Nuovo" only read
// the settings file, and leave it as it was, not even touched.
void TestRapporti::readingTheSettingsWritesNothing()
{
    if (geteuid() != 0)
        QSKIP("taking an unprivileged user's role needs root");
    Session s;
    const QByteArray ini = Bom
        + "[Laboratorio]\nDenominazione=Lab Acque\n\n[Numerazione Rapporti]\nInizio=20\nIndicazione Anno Solare=No\n\n";
    s.env.write(Ini, ini);
    s.env.write(Archive, QByteArray(2 * S, 'x'));
    // An old modification time lets the last check catch even a rewrite of identical bytes.
    QVERIFY(s.env.backdate(Ini));
    {
        // No file but the settings and the archive may be created in the folder, so any temporary
        // or backup file would fail to appear. The size limit stops any growth of existing files.
        NoNewFiles locked(s.env.folder(), {Ini, Archive});
        QVERIFY(locked.active());
        FileSizeLimit limit(2);
        QVERIFY(limit.active());
        s.show();
        QCOMPARE(frmRapporti->txtLaboratorio->text(), QStringLiteral("Lab Acque"));
        click(frmRapporti->cmdNuovo);
        // 20 + 2 stored records; the second Nuovo gives the same 22 because nothing was saved
        // between them.
        QCOMPARE(frmRapporti->txtNumRap->text(), QStringLiteral("22"));
        click(frmRapporti->cmdNuovo);
        QCOMPARE(frmRapporti->txtNumRap->text(), QStringLiteral("22"));
    }
    QVERIFY(s.env.messages.isEmpty());
    QCOMPARE(s.env.read(Ini), ini);
    QCOMPARE(s.env.modified(Ini), TestEnv::LongAgo);
}

// A settings file saved by another editor in its own encoding, named by its byte-order
// mark, or ending in the run of NULs a crash can leave: read as it is, and written back
// in the program's own format, values kept.
void TestRapporti::settingsInAnotherEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Two mark bytes plus 110 UTF-16 code units of text: 2 + 220 = 222 bytes, which the comparison
    // pins.
    const QByteArray le = "\xFF\xFE" + utf16(OtherEditorsSettings, true);
    QCOMPARE(le.size(), 222);
    // 4089 NUL bytes, appended to three rows as a crash leftover. The windows-1252 row carries no
    // byte-order mark at all.
    const QByteArray nuls(4096 - 7, '\0');
    QTest::newRow("UTF-16 LE") << le;
    QTest::newRow("UTF-16 BE") << "\xFE\xFF" + utf16(OtherEditorsSettings, false);
    QTest::newRow("UTF-8") << Bom + OtherEditorsSettings.toUtf8();
    QTest::newRow("UTF-8, NUL tail") << Bom + OtherEditorsSettings.toUtf8() + nuls;
    QTest::newRow("windows-1252, NUL tail") << Cp1252::Encode(OtherEditorsSettings) + nuls;
    QTest::newRow("UTF-16 LE, NUL tail") << le + nuls;
}

void TestRapporti::settingsInAnotherEncoding()
{
    QFETCH(QByteArray, bytes);
    Session s;
    s.env.write(Ini, bytes);
    s.show();
    // The ì must come through in every encoding, shown as the decoded character.
    QCOMPARE(frmRapporti->txtLaboratorio->text(), QString::fromUtf8("Lab Acque Forlì"));
    QCOMPARE(frmRapporti->txtResponsabile->text(), QStringLiteral("Dott.ssa Rossi"));
    // Rewritten as soon as the window is shown: a mark, LF line ends with the CRs dropped, a blank
    // line closing each section, and no NUL tail.
    const QByteArray written = Bom
        + "[Laboratorio]\nDenominazione=Lab Acque Forl\xC3\xAC\nResponsabile=Dott.ssa Rossi\n\n"
          "[Numerazione Rapporti]\nInizio=40\n\n";
    QCOMPARE(s.env.read(Ini), written);
    click(frmRapporti->cmdNuovo);
    // No archive exists, so the count is 0 and the number is the start itself, 40. With no year
    // flag in the file there is no suffix.
    QCOMPARE(frmRapporti->txtNumRap->text(), QStringLiteral("40"));
    QVERIFY(s.env.messages.isEmpty());
    QCOMPARE(s.env.read(Ini), written);
}

// A settings file that is no text: the windows go on with nothing read, tell it once,
// and never write over it; New, which would number from a start it cannot read, and
// the numbering dialog's Apply, which would write it, are refused with the same warning.
void TestRapporti::settingsThatAreNoText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-16 without its mark") << utf16(OtherEditorsSettings, true);
    // Read as windows-1252, it would come back as "UniversitÃ ".
    QTest::newRow("UTF-8 mark, bytes not UTF-8")
        << Bom + "[Laboratorio]\r\nDenominazione=Universit\xC3\xA0\r\nCitt\xE0=Forl\xC3\xAC\r\n"
                 "[Numerazione Rapporti]\r\nInizio=40\r\n";
    // An 8-byte file signature followed by every byte value from 1 to 255, control bytes included.
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a");
    for (int b = 1; b < 256; ++b)
        png += char(b);
    QTest::newRow("PNG-like bytes") << png;
    // 0x8F is among the bytes that Cp1252::IsControlByte reports as controls in the platform
    // tests, so this file no longer reads as text.
    QTest::newRow("windows-1252, undefined byte")
        << Cp1252::Encode(OtherEditorsSettings).replace("Acque", "Acq\x8Fue");
    // A control byte inside otherwise valid UTF-8 also makes the file no text.
    QTest::newRow("UTF-8 mark, a control") << Bom + OtherEditorsSettings.toUtf8().replace("Inizio", "\x1BInizio");
}

void TestRapporti::settingsThatAreNoText()
{
    QFETCH(QByteArray, bytes);
    Session s;
    s.env.write(Ini, bytes);
    const QString warning = QString::fromUtf8(
        "Attenzione: il file \"Labrivo.ini\" non è leggibile come testo.\n\r\n\r"
        "Il file viene lasciato com'è: le impostazioni modificate non verranno salvate.");
    s.show();
    // One warning on opening, and the laboratory name stays empty because nothing was read.
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().kind, Msg::Kind::Warning);
    QCOMPARE(s.env.last().text, warning);
    QCOMPARE(frmRapporti->txtLaboratorio->text(), QString());

    frmRapporti->txtNumRap->setText(QStringLiteral("12"));
    frmRapporti->txtCliente->setText(QStringLiteral("Bianchi"));
    click(frmRapporti->cmdNuovo);
    QCOMPARE(s.env.messages.size(), 2);
    QCOMPARE(s.env.last().text, warning);
    QCOMPARE(frmRapporti->txtNumRap->text(), QStringLiteral("12"));
    QCOMPARE(frmRapporti->txtCliente->text(), QStringLiteral("Bianchi"));
    // The handler runs when the numbering dialog opens modally. Its start field shows 1, as the
    // file could not be read; Apply is refused with the same warning and leaves the dialog open
    // until Annulla closes it.
    s.env.dialogs.push_back([&](QDialog* d) {
        auto* dlg = qobject_cast<TfrmNumerazione*>(d);
        QVERIFY(dlg);
        QCOMPARE(dlg->txtInizio->text(), QStringLiteral("1"));
        QCOMPARE(s.env.messages.size(), 2);
        dlg->txtInizio->setText(QStringLiteral("40"));
        click(dlg->btnApplica);
        QVERIFY(dlg->isVisible());
        QCOMPARE(s.env.messages.size(), 3);
        QCOMPARE(s.env.last().text, warning);
        click(dlg->btnAnnulla);
    });
    click(frmRapporti->cmdNumerazione);
    // The queued handler was used up, so the dialog did open.
    QVERIFY(s.env.dialogs.empty());

    frmRapporti->txtLaboratorio->setText(QStringLiteral("Lab"));
    // On exit a changed laboratory name is written back (see laboratoryDataRoundTrip), but with
    // this file there is no write and no new message.
    click(frmRapporti->cmdEsci);
    QVERIFY(frmAvvio->isVisible());
    s.show();
    // Reopening the window adds no warning; the count stays at 3, and only the next Nuovo adds
    // one.
    QCOMPARE(s.env.messages.size(), 3);
    click(frmRapporti->cmdNuovo);
    QCOMPARE(s.env.messages.size(), 4);
    // After every attempt the file keeps its original bytes.
    QCOMPARE(s.env.read(Ini), bytes);
    // Nothing made or left beside it, the year's archive not even opened.
    QCOMPARE(QDir(s.env.folder()).entryList(QDir::Files | QDir::Hidden), QStringList({Ini}));
}

// A Save whose record the disk cannot confirm (the sync or the close fails) is a failed
// Save: the user is told as for any failed write, never "inserita", and the archive keeps
// its bytes.
void TestRapporti::saveNotOnTheDiskIsAFailure_data()
{
    QTest::addColumn<bool>("append");
    QTest::addColumn<int>("call"); // the FileSync::Call that fails
    // QTest data columns need types known to Qt's meta-type system, so the FileSync::Call travels
    // as an int and is cast back in the test.
    for (const auto& [name, call] : {std::pair("sync", FileSync::Call::Sync), std::pair("close", FileSync::Call::Close)}) {
        QTest::addRow("new card, %s fails", name) << true << int(call);
        QTest::addRow("over a card, %s fails", name) << false << int(call);
    }
}

void TestRapporti::saveNotOnTheDiskIsAFailure()
{
    QFETCH(bool, append);
    QFETCH(int, call);
    Session s;
    // Two stored reports: a new card appends as record 3, and a loaded one overwrites record 1.
    const QByteArray archive = report({{"Cliente", "Uno"}}) + report({{"Cliente", "Due"}});
    s.env.write(Archive, archive);
    s.show();
    if (append)
        click(frmRapporti->cmdNuovo);
    else
        click(frmRapporti->cmdPrimo);
    s.fillMandatory();
    frmRapporti->txtNumRap->setText(QStringLiteral("3"));
    frmRapporti->txtData->setText(QStringLiteral("15/03/2026"));
    frmRapporti->txtCliente->setText(QStringLiteral("Tre"));
    s.env.clearMessages();
    {
        // The fault holds only inside this block, so the Save inside it fails at the chosen call.
        FailingCall fault(FileSync::Call(call), 1);
        click(frmRapporti->cmdSalva);
    }
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().kind, Msg::Kind::Error);
    QCOMPARE(s.env.last().text, ArchiveText::ErroreAccesso);
    // A failed append leaves no position; a failed overwrite keeps position 1.
    QCOMPARE(frmRapporti->lblPosizione->text(), append ? QString() : QStringLiteral("1"));
    // For both the append and the overwrite, the archive must come out byte-identical, so no new
    // record bytes may stay in the file after the disk fails to confirm them.
    QCOMPARE(s.env.read(Archive), archive);

    // The disk confirms it: saved.
    s.env.clearMessages();
    {
        // The same card saved again with nothing failing. The helper's log of the sync calls is
        // compared as well.
        FailingSync sync(FailingSync::Never);
        click(frmRapporti->cmdSalva);
        QCOMPARE(sync.synced(), QByteArray("f"));
    }
    QCOMPARE(s.env.last().text, append ? ArchiveText::SchedaInserita : ArchiveText::ModificheSalvate);
    // A confirmed append adds one record; a confirmed overwrite keeps two.
    QCOMPARE(s.env.read(Archive).size(), (append ? 3 : 2) * S);
}

void TestRapporti::mandatoryFieldsInOrder_data()
{
    QTest::addColumn<QString>("empty"); // the fields left empty, blank-separated
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("warning");
    // The order of checks, read from the rows: laboratory, customer, number, date, analysis,
    // sample. Each row empties a field together with a later one, and only the first is named and
    // focused.
    const QString p = QString::fromUtf8("Attenzione: per salvare il rapporto di prova è necessario indicare ");
    QTest::newRow("laboratory before customer") << "txtLaboratorio txtCliente" << "txtLaboratorio"
                                                << p + QString::fromUtf8("la denominazione del Laboratorio.");
    QTest::newRow("customer") << "txtCliente txtAnalisi" << "txtCliente" << p + "il nome del committente.";
    QTest::newRow("number") << "txtNumRap txtCampione" << "txtNumRap"
                            << p + "il numero progressivo del documento.";
    QTest::newRow("date") << "txtData txtAnalisi" << "txtData" << p + "la data di emissione del documento.";
    QTest::newRow("analysis") << "txtAnalisi txtCampione" << "txtAnalisi" << p + "la tipologia di analisi effettuata.";
    QTest::newRow("sample, blanks only") << "txtCampione" << "txtCampione" << p + "il campione analizzato.";
}

void TestRapporti::mandatoryFieldsInOrder()
{
    QFETCH(QString, empty);
    QFETCH(QString, focus);
    QFETCH(QString, warning);
    Session s;
    s.show();
    click(frmRapporti->cmdNuovo);
    s.fillMandatory();
    // Two blanks rather than empty text: a field holding only blanks counts as missing.
    for (const QString& name : empty.split(QLatin1Char(' ')))
        edit(name)->setText(QStringLiteral("  "));
    // Moves to page 2 of the results, so the checks below show the refused Save brings back the
    // general page.
    frmRapporti->btnRisultati_AClick();
    frmRapporti->btnAvantiClick();
    // Nuovo already created the archive file; its bytes are kept for the comparison after Save.
    const QByteArray before = s.env.read(Archive);

    click(frmRapporti->cmdSalva);
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().kind, Msg::Kind::Warning);
    QCOMPARE(s.env.last().text, warning);
    QCOMPARE(focusName(), focus);
    QVERIFY(frmRapporti->panDatiGen->isVisible());
    QVERIFY(!frmRapporti->panRisultati->isVisible());
    QCOMPARE(s.env.read(Archive), before);
    QCOMPARE(frmRapporti->lblPosizione->text(), QString());
}

void TestRapporti::saveAppendsThenOverwrites()
{
    Session s;
    const QByteArray r1 = report({{"Cliente", "Uno"}});
    const QByteArray r2 = report({{"Cliente", "Due"}});
    s.env.write(Archive, r1 + r2);
    s.env.write(Ini, "[Laboratorio]\nDenominazione=Lab Acque\n");
    s.show();
    click(frmRapporti->cmdNuovo);
    // Start 1, since there is no numbering section, plus 2 stored records.
    QCOMPARE(frmRapporti->txtNumRap->text(), QStringLiteral("3"));
    // Blanks typed around a customer name are stored trimmed: the 9 bytes checked below are the
    // length 8 and "ACME srl".
    QTest::keyClicks(frmRapporti->txtCliente, "  ACME srl  ");
    QTest::keyClicks(frmRapporti->txtComuneRes, "Citt");
    typeAccented(frmRapporti->txtComuneRes, QChar(0xE0));
    QTest::keyClicks(frmRapporti->txtAnalisi, "Chimica");
    QTest::keyClicks(frmRapporti->txtCampione, "Acqua");
    // txtRisultato is zero-based, so index 29 is the field Risultato30 at offset 10773.
    QTest::keyClicks(frmRapporti->txtRisultato[29], "7,2");
    frmRapporti->lblDesc03->setText(QStringLiteral("Verbale"));

    click(frmRapporti->cmdSalva);
    QCOMPARE(s.env.last().kind, Msg::Kind::Information);
    QCOMPARE(s.env.last().text, QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
    QCOMPARE(frmRapporti->lblPosizione->text(), QStringLiteral("3"));
    QByteArray file = s.env.read(Archive);
    QCOMPARE(file.size(), 3 * S);
    QCOMPARE(file.left(2 * S), r1 + r2);
    // The laboratory name in the new record comes from the settings file: length 9, then the text.
    QCOMPARE(field(file, 3, 0, 10), shortStr("Lab Acque"));
    QCOMPARE(field(file, 3, 745, 9), shortStr("ACME srl"));
    // à is stored as its single windows-1252 byte, so the slot holds length 5.
    QCOMPARE(field(file, 3, 856, 6), shortStr("Citt\xE0"));
    QCOMPARE(field(file, 3, 936, 2), shortStr("3"));
    QCOMPARE(field(file, 3, 967, 11), shortStr("15/03/2026"));
    QCOMPARE(field(file, 3, 10773, 4), shortStr("7,2"));
    // An unchecked delivered box is stored as "No" with length 2; a checked one as "Sì" in
    // windows-1252.
    QCOMPARE(field(file, 3, 11985, 3), QByteArray("\x02No"));
    QCOMPARE(field(file, 3, 13243, 8), shortStr("Verbale"));

    // Saving again at once rewrites record 3 in place.
    frmRapporti->txtCliente->setText(QStringLiteral("ACME spa"));
    // Position 3 stays after the first save, so this Save overwrites record 3 instead of appending
    // a fourth.
    frmRapporti->chkConsegnato->setChecked(true);
    click(frmRapporti->cmdSalva);
    QCOMPARE(s.env.last().text,
             QString::fromUtf8("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    QCOMPARE(frmRapporti->lblPosizione->text(), QStringLiteral("3"));
    const QByteArray again = s.env.read(Archive);
    QCOMPARE(again.size(), 3 * S);
    QCOMPARE(again.left(2 * S), r1 + r2);
    QCOMPARE(field(again, 3, 745, 9), shortStr("ACME spa"));
    QCOMPARE(field(again, 3, 11985, 3), QByteArray("\x02S\xEC"));

    // A stored report loaded and saved overwrites its own record only.
    click(frmRapporti->cmdPrimo);
    // fillMandatory replaces the loaded customer "Uno" with "Cliente", the value checked in record
    // 1 below.
    s.fillMandatory();
    frmRapporti->txtNumRap->setText(QStringLiteral("1"));
    frmRapporti->txtData->setText(QStringLiteral("02/01/2026"));
    click(frmRapporti->cmdSalva);
    const QByteArray third = s.env.read(Archive);
    QCOMPARE(third.size(), 3 * S);
    QCOMPARE(field(third, 1, 745, 8), shortStr("Cliente"));
    // Records 2 and 3 are byte-identical to their state before this save.
    QCOMPARE(third.mid(S), again.mid(S));
}

void TestRapporti::incompleteArchiveCountsWholeRecords()
{
    Session s;
    const QByteArray whole = report({{"Cliente", "Uno"}}) + report({{"Cliente", "Due"}});
    // Two whole records plus half a record of filler. Only whole records count, and the tail gets
    // overwritten.
    s.env.write(Archive, whole + QByteArray(S / 2, 'z'));
    s.env.write(Ini, "[Numerazione Rapporti]\nInizio=10\n");
    s.show();
    click(frmRapporti->cmdNuovo);
    // 10 plus 2 whole records; the half record adds nothing.
    QCOMPARE(frmRapporti->txtNumRap->text(), QStringLiteral("12"));
    s.fillMandatory();
    click(frmRapporti->cmdSalva);
    QCOMPARE(frmRapporti->lblPosizione->text(), QStringLiteral("3"));
    const QByteArray file = s.env.read(Archive);
    // The new record is written at 2 * S, over the partial tail, leaving exactly three records.
    QCOMPARE(file.size(), 3 * S);
    QCOMPARE(file.left(2 * S), whole);
    QCOMPARE(field(file, 3, 745, 8), shortStr("Cliente"));
}

void TestRapporti::failedSaveLosesNothing()
{
    Session s;
    const QByteArray stored = report({{"Cliente", "Uno"}}) + report({{"Cliente", "Due"}});
    s.env.write(Archive, stored);
    s.show();
    click(frmRapporti->cmdNuovo);
    s.fillMandatory();
    {
        // The disk fills up in the middle of the new record.
        FileSizeLimit limit(2 * S + 100);
        // The limit lets only 100 bytes of the new record reach the file before the write fails.
        QVERIFY(limit.active());
        click(frmRapporti->cmdSalva);
    }
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().text, ArchiveText::ErroreAccesso);
    // The partial 100 bytes are gone; the file is back to its two records.
    QCOMPARE(s.env.read(Archive), stored);
    QCOMPARE(frmRapporti->lblPosizione->text(), QString());

    // A folder in the archive's place.
    frmRapporti->lblFile->setText(s.env.file("2025.rap"));
    QVERIFY(QDir().mkpath(s.env.file("2025.rap")));
    s.env.clearMessages();
    click(frmRapporti->cmdSalva);
    click(frmRapporti->cmdPrimo);
    // Save and Primo each report the access error once. Primo does not replace the card, which
    // still holds the customer set by fillMandatory.
    QCOMPARE(s.env.messages.size(), 2);
    QCOMPARE(s.env.messages[0].text, ArchiveText::ErroreAccesso);
    QCOMPARE(s.env.messages[1].text, ArchiveText::ErroreAccesso);
    QCOMPARE(frmRapporti->txtCliente->text(), QStringLiteral("Cliente"));
    QVERIFY(QFileInfo(s.env.file("2025.rap")).isDir());
}

void TestRapporti::navigation()
{
    Session s;
    QByteArray corrupt = report({{"Laboratorio", "Lab Due"}, {"Cliente", "C2"}, {"Consegnato", "No"}});
    // Length byte 200 in a field of capacity 5, with five real characters after it. The window
    // must show "12345", reading no further than the field's capacity.
    corrupt[847] = char(200); // CapRes: a length beyond its capacity of 5
    memcpy(corrupt.data() + 848, "12345", 5);
    // Record 1 is delivered, record 2 holds "No" and record 3 an empty flag, to trace how the
    // check box follows each value.
    s.env.write(Archive,
                report({{"Laboratorio", "Lab Uno"}, {"Responsabile", "Dr. Uno"}, {"Cliente", "C1"},
                        {"Consegnato", QString::fromUtf8("Sì")}, {"Parametro16", "pH"}, {"File01", "/x.pdf"}})
                    + corrupt
                    + report({{"Laboratorio", "Lab Tre"}, {"Cliente", "C3"}, {"Consegnato", ""}}));
    s.show();
    // Page 2 of the results is shown first, to check that moving between records leaves the page
    // where it is.
    frmRapporti->btnRisultati_AClick();
    frmRapporti->btnAvantiClick();
    // Position and customer in one string, for example "2 C2".
    auto shown = [] {
        return frmRapporti->lblPosizione->text() + QLatin1Char(' ') + frmRapporti->txtCliente->text();
    };

    click(frmRapporti->cmdAvanti); // a new card goes to the first report
    QCOMPARE(shown(), QStringLiteral("1 C1"));
    QCOMPARE(frmRapporti->txtLaboratorio->text(), QStringLiteral("Lab Uno"));
    QCOMPARE(frmRapporti->txtResponsabile->text(), QStringLiteral("Dr. Uno"));
    // txtParametro is zero-based: index 15 is Parametro16, the field stored in record 1.
    QCOMPARE(frmRapporti->txtParametro[15]->text(), QStringLiteral("pH"));
    QCOMPARE(frmRapporti->lblFile01->text(), QStringLiteral("/x.pdf"));
    QVERIFY(frmRapporti->chkConsegnato->isChecked());
    QVERIFY(frmRapporti->panPagina02->isVisible()); // the page stays

    click(frmRapporti->cmdAvanti);
    QCOMPARE(shown(), QStringLiteral("2 C2"));
    QCOMPARE(frmRapporti->txtCapRes->text(), QStringLiteral("12345"));
    QCOMPARE(frmRapporti->txtLaboratorio->text(), QStringLiteral("Lab Due"));
    QVERIFY(!frmRapporti->chkConsegnato->isChecked());
    // Record 2 has no attachment, so the label that record 1 filled is cleared.
    QCOMPARE(frmRapporti->lblFile01->text(), QString());
    click(frmRapporti->cmdAvanti);
    QCOMPARE(shown(), QStringLiteral("3 C3"));
    QVERIFY(!frmRapporti->chkConsegnato->isChecked()); // an empty flag leaves the box
    click(frmRapporti->cmdPrimo);
    click(frmRapporti->cmdUltimo);
    // Record 3's empty flag keeps whatever the box showed: arriving from record 1 it stays
    // checked, just as arriving from record 2 it stayed unchecked.
    QVERIFY(frmRapporti->chkConsegnato->isChecked());
    QCOMPARE(shown(), QStringLiteral("3 C3"));
    click(frmRapporti->cmdAvanti); // at the last: nothing
    QCOMPARE(shown(), QStringLiteral("3 C3"));
    click(frmRapporti->cmdIndietro);
    QCOMPARE(shown(), QStringLiteral("2 C2"));
    click(frmRapporti->cmdIndietro);
    click(frmRapporti->cmdIndietro); // at the first: nothing
    QCOMPARE(shown(), QStringLiteral("1 C1"));
    click(frmRapporti->cmdNuovo);
    click(frmRapporti->cmdIndietro); // a new card goes to the first report
    QCOMPARE(shown(), QStringLiteral("1 C1"));
    QVERIFY(s.env.messages.isEmpty());
}

void TestRapporti::navigationOnEmptyArchive()
{
    Session s;
    s.show();
    frmRapporti->txtCliente->setText(QStringLiteral("ACME"));
    // A position and a customer, to see what each command keeps on an empty archive.
    frmRapporti->lblPosizione->setText(QStringLiteral("4"));
    for (TPicture* cmd : {frmRapporti->cmdPrimo, frmRapporti->cmdUltimo, frmRapporti->cmdIndietro}) {
        click(cmd);
        QCOMPARE(s.env.last().kind, Msg::Kind::Information);
        QCOMPARE(s.env.last().text, QStringLiteral("L'archivio non contiene nessuna scheda."));
        QCOMPARE(frmRapporti->lblPosizione->text(), QStringLiteral("4"));
    }
    // Avanti also reports the empty archive, as the fourth message, but it clears the position and
    // keeps the customer.
    click(frmRapporti->cmdAvanti);
    QCOMPARE(s.env.messages.size(), 4);
    QCOMPARE(frmRapporti->lblPosizione->text(), QString());
    QCOMPARE(frmRapporti->txtCliente->text(), QStringLiteral("ACME"));
    QCOMPARE(s.env.read(Archive).size(), 0);
    // The archive did not exist before and was created empty.
    QVERIFY(s.env.exists(Archive));
}

void TestRapporti::laboratoryDataRoundTrip()
{
    Session s;
    // Hand-edited: a comment line, another section, a lower-case section name, blanks around key
    // and value, and an extra key the window does not show.
    s.env.write(Ini,
                "; hand-written\n[Altro]\nChiave=valore\n\n[laboratorio]\nDenominazione = Lab Acque \n"
                "Indirizzo=Via Roma 1\nComune=00100 Citt\xC3\xA0 (RM)\nPartita=01234567890\nCodice=ABCDEF\n"
                "Email=lab@x.it\nTelefono=06 123\nLibero=Accreditato\nResponsabile=Dr. Neri\nExtra=1\n");
    s.env.write(Archive, report({{"Laboratorio", "Lab\rStorico"}, {"Responsabile", "Dr. Bianchi"}}));
    s.show();
    // Shown trimmed, read from the lower-case section.
    QCOMPARE(frmRapporti->txtLaboratorio->text(), QStringLiteral("Lab Acque"));
    QCOMPARE(frmRapporti->txtCittaLab->text(), QString::fromUtf8("00100 Città (RM)"));
    QCOMPARE(frmRapporti->txtResponsabile->text(), QStringLiteral("Dr. Neri"));
    QCOMPARE(frmRapporti->txtLiberoLab->text(), QStringLiteral("Accreditato"));

    click(frmRapporti->cmdEsci);
    // On writing, the comment line is dropped, the other section and the section name's spelling
    // are kept, and a mark is added.
    const QByteArray head = Bom + "[Altro]\nChiave=valore\n\n[laboratorio]\n";
    // Keys in their file order, values trimmed, and the unknown Extra key kept in its place.
    QCOMPARE(s.env.read(Ini),
             head
                 + "Denominazione=Lab Acque\nIndirizzo=Via Roma 1\nComune=00100 Citt\xC3\xA0 (RM)\n"
                   "Partita=01234567890\nCodice=ABCDEF\nEmail=lab@x.it\nTelefono=06 123\nLibero=Accreditato\n"
                   "Responsabile=Dr. Neri\nExtra=1\n\n");
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmRapporti->isVisible());

    // A stored report's laboratory becomes the laboratory data; a line break in a
    // value is written as a blank; blanks typed around a value are not stored.
    s.show();
    // Record 1's laboratory name and manager replace the settings values, and its empty laboratory
    // fields empty the other keys on the next write.
    click(frmRapporti->cmdPrimo);
    frmRapporti->txtIndirizzoLab->setText(QStringLiteral("  Via Po 2  "));
    // Close writes the laboratory data just as Esci did above.
    frmRapporti->Close();
    QCOMPARE(s.env.read(Ini),
             head
                 + "Denominazione=Lab Storico\nIndirizzo=Via Po 2\nComune=\nPartita=\nCodice=\nEmail=\n"
                   "Telefono=\nLibero=\nResponsabile=Dr. Bianchi\nExtra=1\n\n");
}

void TestRapporti::laboratoryDataFirstUse()
{
    Session s;
    s.show();
    // With no settings file, showing the window writes one that holds only the mark.
    QCOMPARE(s.env.read(Ini), Bom);
    QCOMPARE(frmRapporti->txtLaboratorio->text(), QString());
    frmRapporti->txtLaboratorio->setText(QStringLiteral("Lab"));
    frmRapporti->txtResponsabile->setText(QStringLiteral("Dr. Neri"));
    click(frmRapporti->cmdNuovo); // empties the manager
    click(frmRapporti->cmdEsci);
    // All nine laboratory keys are written in a fixed order, with empty values for the fields left
    // blank.
    QCOMPARE(s.env.read(Ini),
             Bom
                 + "[Laboratorio]\nDenominazione=Lab\nIndirizzo=\nComune=\nPartita=\nCodice=\nEmail=\nTelefono=\n"
                   "Libero=\nResponsabile=\n\n");
    s.show();
    QCOMPARE(frmRapporti->txtLaboratorio->text(), QStringLiteral("Lab"));
    QCOMPARE(frmRapporti->txtResponsabile->text(), QString());
}

// The settings file holds a laboratory name longer than the report's field: the window
// shows it whole, and Save, rather than store it cut, names the field and writes nothing.
void TestRapporti::laboratoryNameLongerThanItsField()
{
    Session s;
    const QByteArray stored = report({{"Cliente", "Uno"}});
    s.env.write(Archive, stored);
    const QByteArray name = "Laboratorio di analisi chimiche, microbiologiche e ambientali della Valle del Serchio "
                            "- sede operativa di Castelnuovo di Garfagnana, accreditato per prove su acque "
                            "destinate al consumo umano (UNI)";
    // 196 characters against the field's capacity of 120.
    QCOMPARE(name.size(), 196);
    s.env.write(Ini, "[Laboratorio]\nDenominazione=" + name + "\nTelefono=06 123\n");
    s.show();
    // Loaded from the settings, the text bypasses the 120-character typing limit and is shown
    // whole.
    QCOMPARE(frmRapporti->txtLaboratorio->text(), QString::fromLatin1(name));
    QCOMPARE(frmRapporti->txtLaboratorio->cursorPosition(), 0); // shown from its beginning
    click(frmRapporti->cmdNuovo);
    QTest::keyClicks(frmRapporti->txtCliente, "ACME srl");
    QTest::keyClicks(frmRapporti->txtAnalisi, "Chimica");
    QTest::keyClicks(frmRapporti->txtCampione, "Acqua");
    // The results page hides the laboratory field, so the checks below show that the refused Save
    // brings it back into view.
    click(frmRapporti->btnRisultati_A);
    QVERIFY(!frmRapporti->txtLaboratorio->isVisible());
    const QByteArray settings = s.env.read(Ini);
    s.env.clearMessages();

    click(frmRapporti->cmdSalva);
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().kind, Msg::Kind::Warning);
    // The warning names the field's label, the length found and the capacity.
    QCOMPARE(s.env.last().text,
             QString::fromUtf8("Attenzione: il campo «Denominazione Laboratorio analisi» contiene 196 caratteri, ma "
                               "l'archivio può memorizzarne al massimo 120.\n\r\n\rAccorciare il campo e salvare "
                               "di nuovo."));
    QVERIFY(frmRapporti->panDatiGen->isVisible());
    QCOMPARE(focusName(), QStringLiteral("txtLaboratorio"));
    QCOMPARE(frmRapporti->txtLaboratorio->text(), QString::fromLatin1(name));
    QCOMPARE(frmRapporti->lblPosizione->text(), QString());
    // Neither file is written: the archive keeps its one record and the settings keep their bytes.
    QCOMPARE(s.env.read(Archive), stored);
    QCOMPARE(s.env.read(Ini), settings);
}

void TestRapporti::pagesAndFocus()
{
    Session s;
    s.show();
    QVERIFY(frmRapporti->panDatiGen->isVisible());
    QVERIFY(!frmRapporti->panRisultati->isVisible());
    QVERIFY(!frmRapporti->btnDatiGen_A->isEnabled());
    QVERIFY(!frmRapporti->btnRisultati_B->isEnabled());
    QVERIFY(!frmRapporti->btnIndietro_A->isEnabled());
    QVERIFY(!frmRapporti->btnAvanti_B->isEnabled());
    QCOMPARE(frmRapporti->btnRisultati_A->text(), QStringLiteral("Risultati analitici  >>"));
    QCOMPARE(frmRapporti->btnDatiGen_B->text(), QStringLiteral("<<  Dati generali"));

    click(frmRapporti->btnRisultati_A);
    QVERIFY(!frmRapporti->panDatiGen->isVisible());
    QVERIFY(frmRapporti->panPagina01->isVisible());
    QVERIFY(!frmRapporti->panPagina02->isVisible());
    QCOMPARE(focusName(), QStringLiteral("txtParametro01"));
    // Tab runs along the row, then after the last row to the page's button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("txtMetodo01"));
    // txtLimite is zero-based: index 14 is Limite15, the last cell of the last row on page 1.
    frmRapporti->txtLimite[14]->setFocus();
    QTest::keyClick(frmRapporti->txtLimite[14], Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("btnAvanti"));

    click(frmRapporti->btnAvanti);
    QVERIFY(frmRapporti->panPagina02->isVisible());
    QVERIFY(!frmRapporti->panPagina01->isVisible());
    QCOMPARE(focusName(), QStringLiteral("txtParametro16"));

    click(frmRapporti->btnIndietro_B);
    QVERIFY(frmRapporti->panPagina01->isVisible());
    QCOMPARE(focusName(), QStringLiteral("txtParametro01"));

    click(frmRapporti->btnAvanti);
    // Focus is put on a hidden general field, to show that going back focuses txtLaboratorio
    // anyway.
    frmRapporti->txtAnalisi->setFocus();
    click(frmRapporti->btnDatiGen_B);
    QVERIFY(frmRapporti->panDatiGen->isVisible());
    QVERIFY(!frmRapporti->panRisultati->isVisible());
    QCOMPARE(focusName(), QStringLiteral("txtLaboratorio"));

    // The results page always opens on rows 1 to 15.
    click(frmRapporti->btnRisultati_A);
    QVERIFY(frmRapporti->panPagina01->isVisible());
    QVERIFY(!frmRapporti->panPagina02->isVisible());

    // Called directly, to return to the general page without a click.
    frmRapporti->btnDatiGen_BClick();
    frmRapporti->txtResponsabile->setFocus();
    QTest::keyClick(frmRapporti->txtResponsabile, Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("chkConsegnato"));

    // Showing the window again blanks the card on the general data page.
    frmRapporti->Close();
    // After Close and Show, focus starts on the customer field, not on the laboratory field where
    // the general page began before.
    s.show();
    QVERIFY(frmRapporti->panDatiGen->isVisible());
    QCOMPARE(focusName(), QStringLiteral("txtCliente"));
}

void TestRapporti::returnChainAndDateFields()
{
    Session s;
    s.show();
    // Return moves focus along this chain, one field at a time.
    const QStringList chain = {
        "txtLaboratorio", "txtIndirizzoLab", "txtCittaLab", "txtPartitaIvaLab", "txtCodFiscLab", "txtEmailLab",
        "txtTelLab", "txtLiberoLab", "txtCliente", "txtIndirizzoRes", "txtCapRes", "txtProvRes", "txtComuneRes",
        "txtPartitaIva", "txtCodFisc", "txtNumRap", "txtData",
    };
    edit(chain.first())->setFocus();
    for (int i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(focusName(), chain[i]);
    }
    // Return pressed directly in these fields; the last pair wraps around to the page's first
    // field.
    const QList<QPair<QString, QString>> more = {
        {"txtAnalisi", "txtCampione"}, {"txtLuogoPrel", "txtDataPrel"}, {"txtContenitore", "txtDataRic"},
        {"txtOraRic", "txtDataInizio"}, {"txtResponsabile", "txtLaboratorio"},
    };
    for (const auto& [from, to] : more) {
        QTest::keyClick(edit(from), Qt::Key_Return);
        QCOMPARE(focusName(), to);
    }
    // No Return above opened a dialog. Return is pressed inside txtData only in the date loop
    // below.
    QVERIFY(s.env.modalRuns.isEmpty());

    // Every date field: Return or a letter opens the picker with its tag; Backspace
    // and Delete empty it; nothing can be typed into it.
    const QList<QPair<QString, QString>> dates = {
        {"txtData", "rapporti_data"}, {"txtDataPrel", "rapporti_dataprel"}, {"txtDataRic", "rapporti_dataric"},
        {"txtDataInizio", "rapporti_datainizio"}, {"txtDataFine", "rapporti_datafine"},
    };
    for (const auto& [name, tag] : dates) {
        TEdit* date = edit(name);
        date->setText(QStringLiteral("01/02/2026"));
        QStringList tags;
        // Each modal picker run hands its dialog to the next queued handler, which only reads the
        // tag label and returns without choosing a date.
        auto driver = [&tags](QDialog* d) {
            tags << d->findChild<QLabel*>(QStringLiteral("lblMemory"))->text();
        };
        s.env.dialogs = {driver, driver};
        s.env.modalRuns.clear();
        QTest::keyClick(date, Qt::Key_Return);
        QTest::keyClick(date, Qt::Key_X);
        // Shift alone opens nothing, so only Return and X account for the two runs.
        QTest::keyClick(date, Qt::Key_Shift);
        QCOMPARE(s.env.modalRuns, QStringList({"TfrmCalendario", "TfrmCalendario"}));
        QCOMPARE(tags, QStringList({tag, tag}));
        // The picker closed without a choice leaves the text as it was, and the X was not typed
        // in.
        QCOMPARE(date->text(), QStringLiteral("01/02/2026"));
        QTest::keyClick(date, Qt::Key_Backspace);
        QCOMPARE(date->text(), QString());
        date->setText(QStringLiteral("01/02/2026"));
        QTest::keyClick(date, Qt::Key_Delete);
        QCOMPARE(date->text(), QString());
        QCOMPARE(s.env.modalRuns.size(), 2);
    }
}

void TestRapporti::tabOrderOfGeneralPage()
{
    Session s;
    s.show();
    const QStringList order = {
        "txtLaboratorio", "txtIndirizzoLab", "txtCittaLab", "txtPartitaIvaLab", "txtCodFiscLab", "txtEmailLab",
        "txtTelLab", "txtLiberoLab", "txtCliente", "txtIndirizzoRes", "txtCapRes", "txtProvRes", "txtComuneRes",
        "txtPartitaIva", "txtCodFisc", "txtNumRap", "txtData", "txtAnalisi", "txtCampione", "txtLuogoPrel",
        "txtDataPrel", "txtCura", "txtContenitore", "txtDataRic", "txtOraRic", "txtDataInizio", "txtDataFine",
        "txtResponsabile", "chkConsegnato",
    };
    edit(order.first())->setFocus();
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), order[i]);
    }
    // Tab leaves a date field without opening the picker.
    QVERIFY(s.env.modalRuns.isEmpty());
}

void TestRapporti::digitOnlyAndCleanedFields()
{
    Session s;
    s.show();
    for (TEdit* vat : {frmRapporti->txtPartitaIva, frmRapporti->txtPartitaIvaLab}) {
        // Only digits survive typing: "12a-3 ,4" gives "1234".
        QTest::keyClicks(vat, "12a-3 ,4");
        QCOMPARE(vat->text(), QStringLiteral("1234"));
        QTest::keyClick(vat, Qt::Key_Home); // moves, as in any field
        QTest::keyClicks(vat, "5");
        QCOMPARE(vat->text(), QStringLiteral("51234"));
        QTest::keyClick(vat, Qt::Key_End);
        // Trace: End then Left puts the cursor before the 4 of "51234". Typing 6 gives "512364",
        // and two Backspaces remove the 6 and the 3, leaving "5124".
        QTest::keyClick(vat, Qt::Key_Left);
        QTest::keyClicks(vat, "6");
        QTest::keyClick(vat, Qt::Key_Backspace);
        QTest::keyClick(vat, Qt::Key_Backspace);
        QCOMPARE(vat->text(), QStringLiteral("5124"));
    }

    TEdit* prov = frmRapporti->txtProvRes;
    // Province letters turn upper case as they are typed.
    QTest::keyClicks(prov, "r");
    QCOMPARE(prov->text(), QStringLiteral("R"));
    QTest::keyClicks(prov, "m");
    QCOMPARE(prov->text(), QStringLiteral("RM"));

    for (TEdit* code : {frmRapporti->txtCodFisc, frmRapporti->txtCodFiscLab}) {
        // Tax codes drop blanks and turn only the letters a to z upper case, so the typed à stays
        // as it is.
        QTest::keyClicks(code, " rss");
        typeAccented(code, QChar(0xE0));
        QTest::keyClicks(code, "1 ");
        QCOMPARE(code->text(), QString::fromUtf8("RSSà1"));
    }

    TEdit* email = frmRapporti->txtEmailLab;
    QTest::keyClicks(email, "lab@x.it ");
    QCOMPARE(email->text(), QStringLiteral("lab@x.it"));
    // A pasted address with blanks around it is trimmed only once focus leaves the field.
    email->setFocus();
    email->setText(QStringLiteral("  a@b.it  ")); // pasted
    frmRapporti->txtTelLab->setFocus();
    QCOMPARE(email->text(), QStringLiteral("a@b.it"));

    // Other fields keep what is typed.
    QTest::keyClicks(frmRapporti->txtCliente, "acme ");
    QCOMPARE(frmRapporti->txtCliente->text(), QStringLiteral("acme "));
    QTest::keyClicks(frmRapporti->txtRisultato[0], "abc");
    QCOMPARE(frmRapporti->txtRisultato[0]->text(), QStringLiteral("abc"));
}

// The report's fields and the laboratory data take only what the record and the
// settings file can hold; the VAT numbers keep the digits of a paste.
void TestRapporti::pastedAndTypedText()
{
    Session s;
    s.show();
    for (TEdit* vat : {frmRapporti->txtPartitaIva, frmRapporti->txtPartitaIvaLab}) {
        // Letters, blanks and the line break are dropped; the digits of the paste remain.
        PasteWithKeys(vat, QStringLiteral("IT 012 345 678 90\r\n"));
        QCOMPARE(vat->text(), QStringLiteral("01234567890"));
    }
    TEdit* lab = frmRapporti->txtLaboratorio;
    // The line break becomes one blank. Ω has no windows-1252 byte, so it is dropped and a tooltip
    // names it.
    PasteWithKeys(lab, QString::fromUtf8("Laboratorio\r\nAnalisi Ω"));
    QCOMPARE(lab->text(), QStringLiteral("Laboratorio Analisi "));
    QCOMPARE(QToolTip::text(), HintNonMemorizzabile(QString::fromUtf8("Ω")));
    QToolTip::hideText();
    // A typed ≥, also outside windows-1252, is refused the same way, tooltip included.
    typeAccented(lab, QChar(0x2265));
    QCOMPARE(lab->text(), QStringLiteral("Laboratorio Analisi "));
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), HintNonMemorizzabile(QString::fromUtf8("≥")));

    const QStringList digitFields = {QStringLiteral("txtPartitaIva"), QStringLiteral("txtPartitaIvaLab")};
    for (const FieldDef& f : SchedaRapporto::Table().fields()) {
        auto* e = frmRapporti->findChild<TEdit*>(f.control);
        if (!e || e->isReadOnly()) // the dates are picked, never typed or pasted
            continue;
        e->clear();
        // € exists in windows-1252 and is kept, while Ω is dropped; the digit-only fields keep
        // just the 1. left() bounds each expectation by the field's capacity.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("Ω1€"));
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        const QString kept = digitFields.contains(f.control) ? QStringLiteral("1") : QString::fromUtf8("1€");
        QVERIFY2(e->text() == kept.left(f.capacity), qPrintable(f.control));
    }
}

void TestRapporti::highlightRecolours()
{
    Session s;
    s.show();
    // Each field paired with the colour it must return to once focus leaves it.
    const QList<QPair<TEdit*, QString>> rests = {
        {frmRapporti->txtLaboratorio, "#f0f8ff"}, {frmRapporti->txtAnalisi, "#ffffff"},
        {frmRapporti->txtDataRic, "#f0f8ff"}, {frmRapporti->txtNumRap, "#ffffff"},
    };
    // The object count is taken before 20 rounds and compared after, so the highlight must not
    // create objects on each focus change.
    const int objects = frmRapporti->findChildren<QObject*>().size();
    for (int round = 0; round < 20; ++round) {
        for (const auto& [e, rest] : rests) {
            e->setFocus();
            // While focused, the style sheet holds both highlight colours.
            QVERIFY(e->styleSheet().contains(QLatin1String("#ffff00")));
            QVERIFY(e->styleSheet().contains(QLatin1String("#87ceeb"), Qt::CaseInsensitive));
            frmRapporti->txtOsservazioni->setFocus();
            QVERIFY2(e->styleSheet().contains(rest), qPrintable(e->objectName()));
            QVERIFY(!e->styleSheet().contains(QLatin1String("#ffff00")));
        }
    }
    QCOMPARE(frmRapporti->findChildren<QObject*>().size(), objects);
    // The results cells carry no highlight.
    QCOMPARE(frmRapporti->txtParametro[0]->styleSheet(), QString());
}

void TestRapporti::timeOfReceipt_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("shown");
    // Seconds are dropped, not rounded: 09:05:59 shows 09:05. Hours and minutes are zero-padded in
    // 24-hour form.
    QTest::newRow("morning") << QTime(9, 5, 59) << "09:05";
    QTest::newRow("afternoon") << QTime(14, 7) << "14:07";
    QTest::newRow("midnight") << QTime(0, 0) << "00:00";
}

void TestRapporti::timeOfReceipt()
{
    QFETCH(QTime, time);
    QFETCH(QString, shown);
    Session s;
    s.show();
    // The fixed clock is in place before the button is clicked, so the button reads that time.
    Clock::SetFixed(QDateTime(QDate(2026, 3, 15), time));
    click(frmRapporti->btnOraRic);
    QCOMPARE(frmRapporti->txtOraRic->text(), shown);
}

void TestRapporti::toolbarOpeners()
{
    Session s;
    s.show();
    click(frmRapporti->cmdNumerazione);
    click(frmRapporti->cmdAnteprima);
    click(frmRapporti->cmdStampa);
    // Each button runs its dialog modally; modalRuns records the dialog class names in the order
    // they ran.
    QCOMPARE(s.env.modalRuns, QStringList({"TfrmNumerazione", "TfrmAnteprimaRap", "TfrmStampaRap"}));
    QVERIFY(s.env.messages.isEmpty());
}

void TestRapporti::hints()
{
    Session s;
    // The ready text is already set before the window is first shown.
    QCOMPARE(frmRapporti->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    s.show();
    // The test screen is smaller than the page, which scrolled to the focused first
    // field: back to the page's origin, where the points below lie.
    auto* scroll = frmRapporti->findChild<QScrollArea*>(QStringLiteral("scrPagina"));
    scroll->horizontalScrollBar()->setValue(0);
    scroll->verticalScrollBar()->setValue(0);
    QTest::mouseMove(frmRapporti->cmdSalva);
    QCOMPARE(frmRapporti->panInfo->text(), QStringLiteral("Salva il rapporto di prova corrente in archivio."));
    QTest::mouseMove(frmRapporti->txtCliente); // an edit keeps the last hint
    QCOMPARE(frmRapporti->panInfo->text(), QStringLiteral("Salva il rapporto di prova corrente in archivio."));
    QTest::mouseMove(frmRapporti->txtData);
    QCOMPARE(frmRapporti->panInfo->text(),
             QString::fromUtf8("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."));
    QTest::mouseMove(frmRapporti->cmdNumerazione);
    QCOMPARE(frmRapporti->panInfo->text(),
             QStringLiteral("Imposta il numero iniziale per la numerazione dei rapporti di prova."));
    // The empty toolbar strip between the pictures clears it, and so does the window.
    QTest::mouseMove(frmRapporti, QPoint(364, 26));
    // Over no control with a hint, the bar is emptied rather than keeping the last hint.
    QCOMPARE(frmRapporti->panInfo->text(), QString());
    QTest::mouseMove(frmRapporti->chkConsegnato);
    QVERIFY(frmRapporti->panInfo->text().startsWith(QStringLiteral("Spunta questa casella")));
    QTest::mouseMove(frmRapporti, QPoint(3, 300));
    QCOMPARE(frmRapporti->panInfo->text(), QString());
}

void TestRapporti::everyHint_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    // The expected hint of each control. The row name is the control's object name.
    const QList<QPair<QString, QString>> hints = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di un nuovo rapporto di prova."},
        {"cmdSalva", "Salva il rapporto di prova corrente in archivio."},
        {"cmdTrova", "Trova un rapporto di prova in archivio."},
        {"cmdFile", "Allega file al rapporto di prova corrente."},
        {"cmdImporta", "Importa i dati dall'archivio dei modelli di analisi."},
        {"cmdNonConsegnati", "Visualizza il riepilogo dei rapporti di prova non consegnati ai committenti."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa del rapporto di prova corrente."},
        {"cmdStampa", "Stampa il rapporto di prova corrente."},
        {"cmdPrimo", "Visualizza il primo rapporto di prova in archivio."},
        {"cmdIndietro", "Visualizza il rapporto di prova precedente in archivio."},
        {"cmdAvanti", "Visualizza il rapporto di prova successivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo rapporto di prova in archivio."},
        {"cmdEsporta", "Esporta i rapporti di prova in archivio in un file di Microsoft Excel."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei rapporti di prova."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
        {"btnRisultati_A", "Visualizza la sezione dei risultati analitici."},
        {"btnDatiGen_B", "Visualizza la sezione dei dati generali."},
        {"btnAvanti", "Visualizza la pagina successiva."},
        {"btnIndietro_B", "Visualizza la pagina precedente."},
        {"btnLogo", "Carica il logo da inserire nelle stampe dei rapporti di prova."},
        {"btnCodFiscLab", "Controlla il codice fiscale."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"btnPartitaIvaLab", "Controlla il numero di partita IVA."},
        {"btnPartitaIva", "Controlla il numero di partita IVA."},
        {"impCliente", "Importa i dati dall'archivio anagrafico dei clienti."},
        {"btnOraRic", "Inserisci l'ora corrente."},
        {"txtData", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
        {"txtDataPrel", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
        {"txtDataRic", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
        {"txtDataInizio", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
        {"txtDataFine", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
        {"chkConsegnato",
         "Spunta questa casella per indicare che il rapporto di prova è stato consegnato al committente."},
    };
    for (const auto& [control, hint] : hints)
        QTest::newRow(qPrintable(control)) << control << hint;
}

void TestRapporti::everyHint()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    Session s;
    s.show();
    QWidget* w = frmRapporti->findChild<QWidget*>(control);
    QVERIFY(w);
    // The page that holds the control is the one shown.
    if (frmRapporti->panRisultati->isAncestorOf(w)) {
        frmRapporti->btnRisultati_AClick();
        if (frmRapporti->panPagina02->isAncestorOf(w))
            frmRapporti->btnAvantiClick();
    }
    QVERIFY(w->isVisible());
    const QPoint centre = w->rect().center();
    // The control's centre, mapped into window coordinates, decides whether a real pointer move
    // can reach it.
    if (frmRapporti->rect().contains(w->mapTo(frmRapporti, centre))) {
        QTest::mouseMove(w);
    } else {
        // Beyond the edge of the small test screen the pointer cannot go: the move is
        // handed to the control directly.
        QMouseEvent move(QEvent::MouseMove, centre, w->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    QCOMPARE(frmRapporti->panInfo->text(), hint);
}

// QTEST_MAIN creates a full QApplication, which the widgets here need, unlike the GUI-less main of
// the platform tests.
QTEST_MAIN(TestRapporti)
#include "test_rapporti.moc"
