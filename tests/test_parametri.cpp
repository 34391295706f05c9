/*
 * Drives the template window frmParametri and its launcher frmAvvio through simulated clicks, keys
 * and pointer moves. It then checks the controls, the messages and the bytes written to the
 * archive file. Each test creates a Session, which owns a TestEnv and creates both global windows,
 * and deletes them when it ends, so helpers that reach frmParametri need a live Session. Expected
 * file contents are built by hand with Field or through stored(), and compared at the offsets that
 * recordLayout pins down. Messages, file picks and modal dialogs go through the TestEnv queues and
 * logs.
 */
#include <QtTest>

#include "common/core/RecordTable.h"
#include "platform/Controls.h"
#include "platform/core/Cp1252.h"
#include "shell/AllegaCartella.h"
#include "shell/Avvio.h"
#include "shell/Guida.h"
#include "shell/core/TestiGuida.h"
#include "support/EveryControl.h"
#include "support/Paste.h"
#include "support/TestEnv.h"
#include "templates/Parametri.h"
#include "templates/core/SchedaModello.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

namespace {

// The archive file name inside the TestEnv folder; every read, write and existence check below
// uses it.
const QString Archive = QStringLiteral("Parametri_Chimici.pro");
// Size in bytes of one record. recordLayout derives it as the sum of each field's capacity plus
// one length byte, and the archive grows by S for each record added.
const int S = 10868;

// One short string field laid out by hand: length byte, windows-1252 text, zeros.
QByteArray Field(const QString& text, int capacity)
{
    // The text is encoded first and then cut to capacity, so the length byte counts encoded bytes.
    // Field("3,5", 30) gives byte 3, the three characters and 27 zeros, 31 bytes in all.
    const QByteArray bytes = Cp1252::Encode(text).left(capacity);
    return char(bytes.size()) + bytes + QByteArray(capacity - bytes.size(), '\0');
}

QString focusName()
{
    // Returns an empty name when nothing has focus, so a comparison fails with a value instead of
    // dereferencing null.
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Clicks the widget's centre, so the click lands inside it whatever its size.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

TEdit* edit(const QString& name)
{
    // qFatal stops the whole run instead of failing one test, so every name passed here must
    // exist.
    auto* e = frmParametri->findChild<TEdit*>(name);
    if (!e)
        qFatal("no edit %s", qPrintable(name));
    return e;
}

// The pointer moved over a point of a control, the page scrolled first as a user would
// on the small test screen, so that the widget under the pointer is the one hit.
void pointAt(QWidget* w, QPoint at = QPoint(-1, -1))
{
    // The default (-1,-1), or any point with negative x, stands for the widget's centre.
    if (at.x() < 0)
        at = w->rect().center();
    auto* scroll = frmParametri->findChild<QScrollArea*>(QStringLiteral("scrPagina"));
    if (scroll && scroll->widget()->isAncestorOf(w)) {
        // The point is mapped into the scrolled content's coordinates, which ensureVisible
        // expects, and kept 10 pixels from the edge.
        const QPoint p = w->mapTo(scroll->widget(), at);
        scroll->ensureVisible(p.x(), p.y(), 10, 10);
    } else if (scroll && !frmParametri->rect().contains(w->mapTo(frmParametri, at))) {
        // A command past the window's edge comes with the page scrolled sideways.
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    }
    // Scrolling may leave the target under a pointer that then never moves: a step
    // within the widget first makes the move a real one.
    QTest::mouseMove(w, at + QPoint(at.x() > 0 ? -1 : 1, 0));
    QTest::mouseMove(w, at);
}

// Builds a row field name. recordLayout checks that each row edit is named "txt" followed by this
// name, which the edit("txt" + row(...)) calls rely on.
QString row(const char* column, int n) { return SchedaModello::RowField(QString::fromLatin1(column), n); }

// The template window and the launcher of one test.
struct Session {
    // Constructed before the windows and destroyed after them, since members outlive the
    // destructor body.
    TestEnv env;
    Session()
    {
        // Both are globals that the window code and the helpers above read; the launcher is
        // created first.
        frmAvvio = new TfrmAvvio(nullptr);
        frmParametri = new TfrmParametri(nullptr);
    }
    ~Session()
    {
        // The pointers are reset so that no stale window is reached once the Session is gone.
        delete frmParametri;
        frmParametri = nullptr;
        delete frmAvvio;
        frmAvvio = nullptr;
    }
    void show()
    {
        frmParametri->Show();
        // Waiting for activation makes the focus checks that follow see the window's own focus.
        QVERIFY(QTest::qWaitForWindowActive(frmParametri));
    }
};

// A stored template with only these fields (record field names), everything else empty.
QByteArray stored(const FieldValues& values) { return RecordBytes(SchedaModello::Table(), values); }

} // namespace

// Each slot creates its own Session and, where needed, writes the archive it starts from.
class TestParametri : public QObject {
    Q_OBJECT
private slots:
    void recordLayout();
    void saveWritesExactBytes();
    void saveTrimsNeverCuts();
    void typedAndPastedText();
    void loadSetsEveryControl();
    void newAndShowBlankEveryControl();
    void duplicateKeepsEveryControlButAttachments();
    void duplicateRefusals();
    void mandatoryFields_data();
    void mandatoryFields();
    void navigation();
    void pages();
    void pageStaysWhenLoading();
    void newReturnsToFirstPage();
    void returnChain_data();
    void returnChain();
    void returnInRowsStays();
    void tabOrder();
    void highlight();
    void hints_data();
    void hints();
    void hintClearing();
    void help();
    void launcherAndClosing();
    void attachments();
    void layout();
};

void TestParametri::recordLayout()
{
    // The table needs no window, so these checks run before any Session exists.
    const RecordTable& t = SchedaModello::Table();
    QCOMPARE(t.size(), S);
    // 128 fields: 2 heading fields, 30 rows of 4, then 3 file paths and 3 descriptions.
    QCOMPARE(int(t.fields().size()), 128);
    // Offsets and capacities as the file holds them.
    const QList<std::tuple<QString, int, int>> expected = {
        {"Analisi", 0, 120},       {"Campione", 121, 120},    {"Parametro01", 242, 120}, {"Metodo01", 363, 120},
        {"UM01", 484, 30},         {"Limite01", 515, 30},     {"Parametro02", 546, 120}, {"Parametro16", 4802, 120},
        {"Metodo16", 4923, 120},   {"UM16", 5044, 30},        {"Limite16", 5075, 30},    {"Parametro30", 9058, 120},
        {"Metodo30", 9179, 120},   {"UM30", 9300, 30},        {"Limite30", 9331, 30},    {"File01", 9362, 250},
        {"File02", 9613, 250},     {"File03", 9864, 250},     {"Desc01", 10115, 250},    {"Desc02", 10366, 250},
        {"Desc03", 10617, 250},
    };
    // Each listed field must exist, then match its offset and capacity.
    for (const auto& [name, offset, capacity] : expected) {
        const FieldDef* f = t.find(name);
        QVERIFY2(f, qPrintable(name));
        QCOMPARE(f->offset, offset);
        QCOMPARE(f->capacity, capacity);
    }
    // Every row alike: 304 bytes apart, its four fields in order, its controls by number.
    for (int r = 1; r <= 30; ++r) {
        // Row r starts after the two 121-byte heading fields, and rows are 121+121+31+31 = 304
        // bytes apart. Row 16 starts at 242 + 304*15 = 4802, as listed above.
        const int base = 242 + 304 * (r - 1);
        const char* columns[] = {"Parametro", "Metodo", "UM", "Limite"};
        const int offsets[] = {0, 121, 242, 273};
        for (int c = 0; c < 4; ++c) {
            const FieldDef* f = t.find(row(columns[c], r));
            QVERIFY(f);
            QCOMPARE(f->offset, base + offsets[c]);
            QCOMPARE(f->control, QStringLiteral("txt") + row(columns[c], r));
        }
    }
    // The fields follow one another without gaps and fill the record.
    int next = 0;
    // Each field takes capacity + 1 bytes, its length byte included, so the running total must
    // equal each next offset. The last field, Desc03, ends at 10617 + 251 = 10868 = S.
    for (const FieldDef& f : t.fields()) {
        QCOMPARE(f.offset, next);
        next += f.capacity + 1;
    }
    QCOMPARE(next, S);

    // The 122 edits accept as many characters as their fields hold.
    Session s;
    // The Session is needed only now, since typedLimit is read from the edits: 2 heading edits
    // plus 120 row edits.
    QCOMPARE(edit("txtAnalisi")->typedLimit(), 120);
    QCOMPARE(edit("txtCampione")->typedLimit(), 120);
    for (int r = 1; r <= 30; ++r) {
        QCOMPARE(edit("txt" + row("Parametro", r))->typedLimit(), 120);
        QCOMPARE(edit("txt" + row("Metodo", r))->typedLimit(), 120);
        QCOMPARE(edit("txt" + row("UM", r))->typedLimit(), 30);
        QCOMPARE(edit("txt" + row("Limite", r))->typedLimit(), 30);
    }
}

// Saved bytes checked at the file's own offsets, laid out by hand.
void TestParametri::saveWritesExactBytes()
{
    Session s;
    s.show();
    const FieldValues all = EveryFieldFilled(SchedaModello::Table());
    // Each control gets a value, so a byte slipped to a wrong offset would show up in the
    // comparisons below.
    SetEveryControl(frmParametri, SchedaModello::Table(), all);
    click(frmParametri->cmdSalva);
    // The first save of a never-saved card inserts it, and the card takes record number 1 in
    // lblPosizione.
    QCOMPARE(s.env.last().text, QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
    QCOMPARE(s.env.last().kind, Msg::Kind::Information);
    QCOMPARE(frmParametri->lblPosizione->text(), QStringLiteral("1"));
    const QByteArray file = s.env.read(Archive);
    QCOMPARE(file.size(), S);
    const QList<std::tuple<QString, int, int>> at = {
        {"Analisi", 0, 120},     {"Campione", 121, 120}, {"Parametro01", 242, 120}, {"Metodo01", 363, 120},
        {"UM01", 484, 30},       {"Limite01", 515, 30},  {"Parametro16", 4802, 120}, {"Limite16", 5075, 30},
        {"Parametro30", 9058, 120}, {"Metodo30", 9179, 120}, {"UM30", 9300, 30},   {"Limite30", 9331, 30},
        {"File01", 9362, 250},   {"File03", 9864, 250},  {"Desc01", 10115, 250},  {"Desc03", 10617, 250},
    };
    for (const auto& [name, offset, capacity] : at)
        QCOMPARE(file.mid(offset, capacity + 1), Field(all.value(name), capacity));
    // The whole record must then equal stored(all), which also covers the fields not listed.
    QCOMPARE(file, stored(all));

    // Second save of the same card overwrites record 1; a new card appends record 2.
    edit("txtMetodo16")->setText(QStringLiteral("UNI EN ISO 9308"));
    click(frmParametri->cmdSalva);
    QCOMPARE(s.env.last().text,
             QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    QCOMPARE(s.env.read(Archive).size(), S);
    QCOMPARE(s.env.read(Archive).mid(4923, 121), Field(QStringLiteral("UNI EN ISO 9308"), 120));
    // New blanks the position, so the next Save appends at offset S and the card becomes record 2.
    click(frmParametri->cmdNuovo);
    edit("txtAnalisi")->setText(QStringLiteral("Acque potabili"));
    edit("txtCampione")->setText(QStringLiteral("Acqua"));
    click(frmParametri->cmdSalva);
    QCOMPARE(frmParametri->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(s.env.read(Archive).size(), 2 * S);
    QCOMPARE(s.env.read(Archive).mid(S), stored({{"Analisi", "Acque potabili"}, {"Campione", "Acqua"}}));
}

void TestParametri::saveTrimsNeverCuts()
{
    Session s;
    s.show();
    edit("txtAnalisi")->setFocus();
    // keyClicks types the blanks too; Save must trim them.
    QTest::keyClicks(edit("txtAnalisi"), "  Metalli  ");
    // The tab, the CR LF and the trailing blank are trimmed, so the stored length byte is 16, the
    // encoded length of the trimmed text.
    edit("txtCampione")->setText(QString::fromUtf8("\tAcqua di falda è \r\n"));
    edit("txtUM30")->setText(QString::fromUtf8(" µg/L "));
    // A value set by the program longer than the field is shown whole and not stored
    // cut: Save names the field, shows its page and writes nothing.
    edit("txtLimite07")->setValue(QString(35, QLatin1Char('9')));
    QCOMPARE(edit("txtLimite07")->text().size(), 35);
    // Page 2 hides row 7, so the visibility check below proves that Save brings back the page of
    // the offending field.
    click(frmParametri->btnAvanti);
    QVERIFY(!edit("txtLimite07")->isVisible());
    s.env.clearMessages();
    click(frmParametri->cmdSalva);
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().kind, Msg::Kind::Warning);
    QCOMPARE(s.env.last().text,
             QString::fromUtf8("Attenzione: il campo «Limite, riga 7» contiene 35 caratteri, ma l'archivio può "
                               "memorizzarne al massimo 30.\n\r\n\rAccorciare il campo e salvare di nuovo."));
    QVERIFY(edit("txtLimite07")->isVisible());
    QCOMPARE(focusName(), QStringLiteral("txtLimite07"));
    // The check fails before anything is written: no archive file and no record number.
    QVERIFY(!s.env.exists(Archive));
    QCOMPARE(frmParametri->lblPosizione->text(), QString());

    // Blanks around do not count: what the field holds once trimmed goes in whole.
    edit("txtLimite07")->setValue(QString(30, QLatin1Char('9')) + QStringLiteral("  "));
    click(frmParametri->cmdSalva);
    QCOMPARE(s.env.last().text, QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
    const QByteArray file = s.env.read(Archive);
    // Length byte 7, then the seven letters: the typed blanks are gone from both ends.
    QCOMPARE(file.mid(0, 8), QByteArray("\x07Metalli"));
    QCOMPARE(file.mid(121, 17), QByteArray("\x10" "Acqua di falda \xE8"));
    // The trimmed unit takes 4 bytes; the zero padding starts right after them.
    QCOMPARE(file.mid(9300, 6), QByteArray("\x04\xB5g/L\0", 6));
    // Limite07 lies at 242 + 304*6 + 273 = 2339, row 7's base plus the Limite column offset.
    QCOMPARE(file.mid(242 + 304 * 6 + 273, 31), Field(QString(30, QLatin1Char('9')), 30));
    // Loaded back trimmed.
    click(frmParametri->cmdNuovo);
    click(frmParametri->cmdPrimo);
    QCOMPARE(edit("txtAnalisi")->text(), QStringLiteral("Metalli"));
    QCOMPARE(edit("txtCampione")->text(), QString::fromUtf8("Acqua di falda è"));
    QCOMPARE(edit("txtUM30")->text(), QString::fromUtf8("µg/L"));
}

// A limit typed with a character the archive cannot hold: the character is refused
// as it is typed, and Save stores what the field shows.
void TestParametri::typedAndPastedText()
{
    Session s;
    s.show();
    TEdit* limite = edit("txtLimite01");
    limite->setFocus();
    // The character travels only as event text, with Qt::Key_unknown as its key code.
    QTest::sendKeyEvent(QTest::Click, limite, Qt::Key_unknown, QString::fromUtf8("≥"), Qt::NoModifier);
    // The refusal shows as a tooltip naming the character, and the edit keeps nothing of it: after
    // " 3,5" is typed, that is its whole text.
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), HintNonMemorizzabile(QString::fromUtf8("≥")));
    QTest::keyClicks(limite, " 3,5");
    QCOMPARE(limite->text(), QStringLiteral(" 3,5"));
    // A paste over the limit's room goes in cut, on one line.
    TEdit* metodo = edit("txtMetodo01");
    PasteWithKeys(metodo, QStringLiteral("UNI EN ISO\n9308-1:2017 ") + QString(120, QLatin1Char('x')));
    // The line break becomes a blank, and the result is cut at 120 characters, the field's room.
    QCOMPARE(metodo->text(), (QStringLiteral("UNI EN ISO 9308-1:2017 ") + QString(120, QLatin1Char('x'))).left(120));
    // Every field of the record drops from a paste what the code page cannot hold.
    for (const FieldDef& f : SchedaModello::Table().fields()) {
        if (f.control == QLatin1String("txtLimite01") || f.control == QLatin1String("txtMetodo01"))
            continue;
        // Fields whose control is not a TEdit are skipped.
        if (auto* e = frmParametri->findChild<TEdit*>(f.control)) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8("Ω€😀"));
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            QVERIFY2(e->text() == QString::fromUtf8("€"), qPrintable(f.control));
        }
    }
    click(frmParametri->cmdSalva);
    QCOMPARE(s.env.last().text, QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
    const QByteArray file = s.env.read(Archive);
    // The blank typed first is trimmed on saving.
    QCOMPARE(file.mid(515, 31), Field(QStringLiteral("3,5"), 30));
    QCOMPARE(file.mid(363, 121), Field(metodo->text(), 120));
    // Analisi holds one byte after the paste, so its length byte is 1.
    QCOMPARE(file.mid(0, 2), QByteArray("\x01\x80"));
}

void TestParametri::loadSetsEveryControl()
{
    const RecordTable& t = SchedaModello::Table();
    const FieldValues full = EveryFieldFilled(t);
    const FieldValues sparse = {{"Analisi", "Ferro"}, {"Campione", "Acqua"}, {"Parametro03", "Fe"}};
    Session s;
    // Two records back to back: the full one at offset 0, the sparse one at S.
    s.env.write(Archive, stored(full) + stored(sparse));
    s.show();

    click(frmParametri->cmdPrimo);
    CheckEveryControl(frmParametri, t, full);
    QCOMPARE(frmParametri->lblPosizione->text(), QStringLiteral("1"));
    // Loading a sparse record over a full card empties everything else, attachments too.
    click(frmParametri->cmdAvanti);
    CheckEveryControl(frmParametri, t, sparse);
    QCOMPARE(frmParametri->lblPosizione->text(), QStringLiteral("2"));
    click(frmParametri->cmdIndietro);
    CheckEveryControl(frmParametri, t, full);
    click(frmParametri->cmdUltimo);
    CheckEveryControl(frmParametri, t, sparse);
    // The search list loads through the same routine.
    frmParametri->CaricaScheda(stored(full).constData(), 7);
    CheckEveryControl(frmParametri, t, full);
    QCOMPARE(frmParametri->lblPosizione->text(), QStringLiteral("7"));
}

void TestParametri::newAndShowBlankEveryControl()
{
    const RecordTable& t = SchedaModello::Table();
    const FieldValues full = EveryFieldFilled(t);
    Session s;
    s.show();
    SetEveryControl(frmParametri, t, full);
    // A made-up record number, so the test can see New clear it.
    frmParametri->lblPosizione->setText(QStringLiteral("4"));
    click(frmParametri->cmdNuovo);
    CheckEveryControl(frmParametri, t, {});
    QCOMPARE(frmParametri->lblPosizione->text(), QString());
    QCOMPARE(focusName(), QStringLiteral("txtAnalisi"));
    QVERIFY(!s.env.exists(Archive)); // New does not touch the archive
    QVERIFY(s.env.messages.isEmpty());

    // Showing the window again starts from a blank card, whatever was left.
    SetEveryControl(frmParametri, t, full);
    frmParametri->lblPosizione->setText(QStringLiteral("4"));
    // Esci hides the window; the next show must blank the card again.
    click(frmParametri->cmdEsci);
    QVERIFY(!frmParametri->isVisible());
    s.show();
    CheckEveryControl(frmParametri, t, {});
    QCOMPARE(frmParametri->lblPosizione->text(), QString());
}

void TestParametri::duplicateKeepsEveryControlButAttachments()
{
    const RecordTable& t = SchedaModello::Table();
    const FieldValues full = EveryFieldFilled(t);
    Session s;
    s.env.write(Archive, stored(full));
    s.show();
    click(frmParametri->cmdPrimo);
    // Going to page 2 first lets the test check that Duplicate keeps the page shown.
    click(frmParametri->btnAvanti);
    click(frmParametri->cmdDuplica);
    // The expected card is everything in full except the three paths and the three descriptions.
    FieldValues kept = full;
    for (const char* a : {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"})
        kept.remove(QString::fromLatin1(a));
    CheckEveryControl(frmParametri, t, kept);
    // With a blank number the card counts as unsaved, so the Save below appends it as record 2.
    QCOMPARE(frmParametri->lblPosizione->text(), QString());
    QCOMPARE(frmParametri->pagina(), 2); // the page shown does not change
    QCOMPARE(focusName(), QStringLiteral("txtAnalisi"));
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().kind, Msg::Kind::Information);
    QCOMPARE(s.env.last().text, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                                               "corrente.\n\r\n\rAl termine premere Salva per inserire la scheda "
                                               "in archivio."));
    click(frmParametri->cmdSalva);
    QCOMPARE(frmParametri->lblPosizione->text(), QStringLiteral("2"));
    const QByteArray file = s.env.read(Archive);
    QCOMPARE(file.left(S), stored(full)); // the original keeps its attachments
    QCOMPARE(file.mid(S), stored(kept));
}

void TestParametri::duplicateRefusals()
{
    Session s;
    s.show();
    edit("txtAnalisi")->setText(QStringLiteral("Nuovo"));
    // With no record number, Duplicate refuses and leaves the typed name in place.
    click(frmParametri->cmdDuplica);
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().kind, Msg::Kind::Warning);
    QCOMPARE(s.env.last().text, QString::fromUtf8("Attenzione: la duplicazione di una scheda può avvenire soltanto "
                                                  "dopo che questa è stata inserita in archivio."));
    QCOMPARE(edit("txtAnalisi")->text(), QStringLiteral("Nuovo"));
    QVERIFY(!s.env.exists(Archive));

    // An archive that cannot be opened: the access text, as a warning; number and
    // attachments are gone already.
    s.env.clearMessages();
    // A directory with the archive's name cannot be opened as a file, so every access to the
    // archive fails.
    QVERIFY(QDir(s.env.folder()).mkdir(Archive));
    // A number is set so that Duplicate gets past the unsaved check and reaches the archive.
    frmParametri->lblPosizione->setText(QStringLiteral("3"));
    frmParametri->lblFile01->setText(QStringLiteral("/a/b.pdf"));
    click(frmParametri->cmdDuplica);
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().kind, Msg::Kind::Warning);
    QCOMPARE(s.env.last().text,
             QString::fromUtf8("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
                               "possedere i privilegi di scrittura nella cartella di installazione del programma."));
    // The number and the attachment label were cleared before the failed access, and they stay
    // cleared.
    QCOMPARE(frmParametri->lblPosizione->text(), QString());
    QCOMPARE(frmParametri->lblFile01->text(), QString());
    QCOMPARE(edit("txtAnalisi")->text(), QStringLiteral("Nuovo"));
    // The other commands report it as an error.
    s.env.clearMessages();
    click(frmParametri->cmdPrimo);
    // The same failure reached through navigation comes as an Error, not a Warning.
    QCOMPARE(s.env.last().kind, Msg::Kind::Error);
}

void TestParametri::mandatoryFields_data()
{
    QTest::addColumn<QString>("analisi");
    QTest::addColumn<QString>("campione");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    const QString nome = QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il nome dell'analisi.");
    const QString tipo = QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il tipo di campione.");
    // Analisi is checked first, so with both fields empty the name warning and the name's focus
    // win.
    QTest::newRow("both empty") << "" << "" << nome << "txtAnalisi";
    // Tabs and blanks alone count as empty.
    QTest::newRow("name blanks") << "  \t " << "Acqua" << nome << "txtAnalisi";
    QTest::newRow("sample empty") << "Metalli" << "" << tipo << "txtCampione";
    QTest::newRow("sample blanks") << "Metalli" << "   " << tipo << "txtCampione";
}

void TestParametri::mandatoryFields()
{
    QFETCH(QString, analisi);
    QFETCH(QString, campione);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    Session s;
    s.show();
    edit("txtAnalisi")->setText(analisi);
    edit("txtCampione")->setText(campione);
    edit("txtParametro01")->setText(QStringLiteral("Ferro"));
    // Focus starts on a row edit, so the move to the offending field can be seen.
    edit("txtParametro01")->setFocus();
    click(frmParametri->cmdSalva);
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().kind, Msg::Kind::Warning);
    QCOMPARE(s.env.last().text, warning);
    QCOMPARE(focusName(), focus);
    QVERIFY(!s.env.exists(Archive));
    QCOMPARE(frmParametri->lblPosizione->text(), QString());
}

void TestParametri::navigation()
{
    Session s;
    s.show();
    // A missing archive is created empty by the first arrow.
    click(frmParametri->cmdAvanti);
    QCOMPARE(s.env.last().text, QStringLiteral("L'archivio non contiene nessuna scheda."));
    QVERIFY(s.env.exists(Archive));
    QCOMPARE(s.env.read(Archive).size(), 0);

    s.env.write(Archive, stored({{"Analisi", "Uno"}, {"Campione", "A"}}) + stored({{"Analisi", "Due"}, {"Campione", "B"}})
                             + stored({{"Analisi", "Tre"}, {"Campione", "C"}}));
    s.env.clearMessages();
    // With no record number, Indietro goes to record 1.
    click(frmParametri->cmdIndietro); // a new card goes to record 1
    QCOMPARE(edit("txtAnalisi")->text(), QStringLiteral("Uno"));
    click(frmParametri->cmdIndietro); // record 1: nothing
    QCOMPARE(frmParametri->lblPosizione->text(), QStringLiteral("1"));
    click(frmParametri->cmdUltimo);
    QCOMPARE(edit("txtAnalisi")->text(), QStringLiteral("Tre"));
    click(frmParametri->cmdAvanti); // last record: nothing
    QCOMPARE(frmParametri->lblPosizione->text(), QStringLiteral("3"));
    click(frmParametri->cmdIndietro);
    QCOMPARE(edit("txtCampione")->text(), QStringLiteral("B"));
    // Messages were cleared after the first arrow, so none of the moves at the ends reported
    // anything.
    QVERIFY(s.env.messages.isEmpty());
}

void TestParametri::pages()
{
    Session s;
    s.show();
    // The window opens on page 1, with Indietro disabled because no page comes before it.
    QVERIFY(frmParametri->panPag01->isVisible());
    QVERIFY(!frmParametri->panPag02->isVisible());
    QCOMPARE(frmParametri->lblPag->text(), QStringLiteral("pag. 1 / 2"));
    QVERIFY(!frmParametri->btnIndietro->isEnabled());
    QVERIFY(frmParametri->btnAvanti->isEnabled());

    click(frmParametri->btnAvanti);
    QVERIFY(!frmParametri->panPag01->isVisible());
    QVERIFY(frmParametri->panPag02->isVisible());
    QCOMPARE(frmParametri->lblPag->text(), QStringLiteral("pag. 2 / 2"));
    QVERIFY(frmParametri->btnIndietro->isEnabled());
    QVERIFY(!frmParametri->btnAvanti->isEnabled());
    // Showing a page puts the focus on that page's first row edit.
    QCOMPARE(focusName(), QStringLiteral("txtParametro16"));
    QVERIFY(edit("txtLimite30")->isVisible());
    QVERIFY(!edit("txtParametro01")->isVisible());

    // Return on the focused page button presses it.
    frmParametri->btnIndietro->setFocus();
    // Return on a focused page button acts as a click on it.
    QTest::keyClick(frmParametri->btnIndietro, Qt::Key_Return);
    QVERIFY(frmParametri->panPag01->isVisible());
    QVERIFY(!frmParametri->panPag02->isVisible());
    QCOMPARE(frmParametri->lblPag->text(), QStringLiteral("pag. 1 / 2"));
    QVERIFY(!frmParametri->btnIndietro->isEnabled());
    QVERIFY(frmParametri->btnAvanti->isEnabled());
    QCOMPARE(focusName(), QStringLiteral("txtParametro01"));
}

// Arrows, Save, Duplicate, attachments and the search loading leave the page shown.
void TestParametri::pageStaysWhenLoading()
{
    FieldValues one = {{"Analisi", "Uno"}, {"Campione", "A"}};
    FieldValues two = {{"Analisi", "Due"}, {"Campione", "B"}};
    // One fills Parametro16-30 and two fills Limite16-30, so loading two must clear one's
    // Parametro values.
    for (int r = 16; r <= 30; ++r) {
        one.insert(row("Parametro", r), QStringLiteral("uno %1").arg(r));
        two.insert(row("Limite", r), QStringLiteral("due %1").arg(r));
    }
    Session s;
    s.env.write(Archive, stored(one) + stored(two));
    s.show();
    // Page 2 is shown before any record is loaded.
    click(frmParametri->btnAvanti);
    click(frmParametri->cmdPrimo);
    QVERIFY(frmParametri->panPag02->isVisible());
    QCOMPARE(frmParametri->lblPag->text(), QStringLiteral("pag. 2 / 2"));
    QCOMPARE(edit("txtParametro16")->text(), QStringLiteral("uno 16"));
    click(frmParametri->cmdAvanti);
    QVERIFY(frmParametri->panPag02->isVisible());
    QCOMPARE(edit("txtParametro30")->text(), QString());
    QCOMPARE(edit("txtLimite30")->text(), QStringLiteral("due 30"));
    click(frmParametri->cmdSalva);
    // After Save and a load through CaricaScheda, page 2 is still shown, and btnAvanti stays
    // disabled because page 2 is the last.
    frmParametri->CaricaScheda(stored(one).constData(), 1);
    QVERIFY(frmParametri->panPag02->isVisible());
    QVERIFY(!frmParametri->btnAvanti->isEnabled());
    QCOMPARE(edit("txtParametro30")->text(), QStringLiteral("uno 30"));
}

void TestParametri::newReturnsToFirstPage()
{
    Session s;
    s.show();
    click(frmParametri->btnAvanti);
    click(frmParametri->cmdNuovo);
    QVERIFY(frmParametri->panPag01->isVisible());
    QVERIFY(!frmParametri->panPag02->isVisible());
    QCOMPARE(frmParametri->lblPag->text(), QStringLiteral("pag. 1 / 2"));
    QVERIFY(!frmParametri->btnIndietro->isEnabled());
    QVERIFY(frmParametri->btnAvanti->isEnabled());
    QCOMPARE(focusName(), QStringLiteral("txtAnalisi"));
    // Showing the window does the same.
    click(frmParametri->btnAvanti);
    // Hide and show through the Session: showing resets the page to 1.
    frmParametri->Hide();
    s.show();
    QVERIFY(frmParametri->panPag01->isVisible());
    QCOMPARE(frmParametri->pagina(), 1);
    // The window's focus (the offscreen platform does not activate a window shown again).
    QCOMPARE(frmParametri->focusWidget(), frmParametri->txtAnalisi);
}

void TestParametri::returnChain_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Keypad Enter behaves as Return. From Campione the focus goes to the first row of the page
    // shown.
    QTest::newRow("name") << 1 << int(Qt::Key_Return) << "txtAnalisi" << "txtCampione";
    QTest::newRow("name, keypad") << 1 << int(Qt::Key_Enter) << "txtAnalisi" << "txtCampione";
    QTest::newRow("sample, page 1") << 1 << int(Qt::Key_Return) << "txtCampione" << "txtParametro01";
    QTest::newRow("sample, page 2") << 2 << int(Qt::Key_Return) << "txtCampione" << "txtParametro16";
    QTest::newRow("name, page 2") << 2 << int(Qt::Key_Return) << "txtAnalisi" << "txtCampione";
}

void TestParametri::returnChain()
{
    QFETCH(int, page);
    QFETCH(int, key);
    QFETCH(QString, from);
    QFETCH(QString, to);
    Session s;
    s.show();
    if (page == 2)
        click(frmParametri->btnAvanti);
    edit(from)->setFocus();
    // Text is set first so the check after the key shows that Return leaves it unchanged.
    edit(from)->setText(QStringLiteral("abc"));
    QTest::keyClick(edit(from), Qt::Key(key));
    QCOMPARE(focusName(), to);
    // Return must not switch the page.
    QCOMPARE(frmParametri->pagina(), page);
    QCOMPARE(edit(from)->text(), QStringLiteral("abc"));
    QVERIFY(s.env.messages.isEmpty());
}

// The chain ends at the first row: Return there keeps the focus and presses no button.
void TestParametri::returnInRowsStays()
{
    Session s;
    s.show();
    // Names from all four columns, including row 15, the last one on page 1.
    for (const char* name : {"txtParametro01", "txtMetodo08", "txtUM15", "txtLimite15"}) {
        TEdit* e = edit(QString::fromLatin1(name));
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        // Keypad Enter is checked the same way as Return.
        QTest::keyClick(e, Qt::Key_Enter);
        QCOMPARE(focusName(), QString::fromLatin1(name));
    }
    click(frmParametri->btnAvanti);
    QTest::keyClick(edit("txtParametro16"), Qt::Key_Return);
    QCOMPARE(focusName(), QStringLiteral("txtParametro16"));
    QCOMPARE(frmParametri->pagina(), 2);
    // Escape in an edit neither closes the window nor opens a dialog.
    QTest::keyClick(edit("txtLimite30"), Qt::Key_Escape);
    QVERIFY(frmParametri->isVisible());
    QVERIFY(s.env.messages.isEmpty());
    QVERIFY(s.env.modalRuns.isEmpty());
}

void TestParametri::tabOrder()
{
    Session s;
    s.show();
    // Presses Tab on whatever has focus, steps times, and collects the name that has focus after
    // each press.
    auto walk = [](int steps) {
        QStringList seen;
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << focusName();
        }
        return seen;
    };
    edit("txtAnalisi")->setFocus();
    // On page 1 the Avanti page button comes between the heading fields and the rows.
    QCOMPARE(walk(7), QStringList({"txtCampione", "btnAvanti", "txtParametro01", "txtMetodo01", "txtUM01",
                                   "txtLimite01", "txtParametro02"}));
    edit("txtLimite14")->setFocus();
    // After Limite15, the last row of page 1, the order wraps to txtAnalisi and skips the hidden
    // rows of page 2.
    QCOMPARE(walk(5), QStringList({"txtParametro15", "txtMetodo15", "txtUM15", "txtLimite15", "txtAnalisi"}));

    click(frmParametri->btnAvanti);
    edit("txtAnalisi")->setFocus();
    // On page 2 Indietro takes the page button's place, and the rows start at row 16.
    QCOMPARE(walk(4), QStringList({"txtCampione", "btnIndietro", "txtParametro16", "txtMetodo16"}));
}

void TestParametri::highlight()
{
    Session s;
    s.show();
    // The fill, and the sky-blue border either way.
    auto colours = [](TEdit* e) -> QString {
        // Yellow is tested first, so a style that holds both fill colours counts as yellow.
        const QString style = e->styleSheet().toLower();
        if (!style.contains(QStringLiteral("#87ceeb")))
            return QStringLiteral("no border");
        if (style.contains(QStringLiteral("#ffff00")))
            return QStringLiteral("yellow");
        return style.contains(QStringLiteral("#f0f8ff")) ? QStringLiteral("aliceblue") : QStringLiteral("other");
    };
    QCOMPARE(focusName(), QStringLiteral("txtAnalisi"));
    QCOMPARE(colours(edit("txtAnalisi")), QStringLiteral("yellow"));
    QCOMPARE(colours(edit("txtCampione")), QStringLiteral("aliceblue"));
    // Moving the focus by click swaps the two fills.
    click(edit("txtCampione"));
    QCOMPARE(colours(edit("txtAnalisi")), QStringLiteral("aliceblue"));
    QCOMPARE(colours(edit("txtCampione")), QStringLiteral("yellow"));
    click(edit("txtParametro01"));
    // Leaving for a row edit puts Campione back to the resting fill.
    QCOMPARE(colours(edit("txtCampione")), QStringLiteral("aliceblue"));
    // The rows keep the default look.
    QCOMPARE(edit("txtParametro01")->styleSheet(), QString());
    QCOMPARE(edit("txtLimite30")->styleSheet(), QString());
}

void TestParametri::hints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    const QList<QPair<const char*, const char*>> hints = {
        {"cmdNuovo", "Prepara la schermata per l'inserimento di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa della scheda corrente."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"cmdEsporta", "Esporta l'archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"btnIndietro", "Visualizza la pagina precedente."},
        {"btnAvanti", "Visualizza la pagina successiva."},
    };
    // Each row is named after its control.
    for (const auto& [control, hint] : hints)
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(hint);
}

void TestParametri::hints()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    Session s;
    // Before the window is shown, the status line already holds the ready text.
    QCOMPARE(frmParametri->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    s.show();
    QWidget* w = frmParametri->findChild<QWidget*>(control);
    QVERIFY(w);
    // pointAt scrolls and moves the pointer, so the hover reaches w and sets the status line.
    pointAt(w);
    QCOMPARE(frmParametri->panInfo->text(), hint);
    // The toolbar pictures and the page buttons are the only ones with a hand cursor.
    QCOMPARE(w->cursor().shape(), Qt::PointingHandCursor);
}

void TestParametri::hintClearing()
{
    Session s;
    s.show();
    const QString salva = QStringLiteral("Salva la scheda corrente in archivio.");
    // Points at w, at the point given or at its centre, and returns what the status line then
    // shows.
    auto over = [](QWidget* w, QPoint at = QPoint(-1, -1)) {
        pointAt(w, at);
        return frmParametri->panInfo->text();
    };
    // Edits and the status line keep the hint.
    over(frmParametri->cmdSalva);
    // Pointing at edits or at shpInfo leaves the last hint in place.
    QCOMPARE(over(edit("txtAnalisi")), salva);
    QCOMPARE(over(edit("txtMetodo05")), salva);
    QCOMPARE(over(frmParametri->shpInfo), salva);
    // Every surface behind clears it.
    const QList<QPair<QWidget*, QPoint>> surfaces = {
        {frmParametri->shpNuovo, QPoint(170, 2)},
        {frmParametri->shpStampa, QPoint(2, 2)},
        {frmParametri->shpAnteprima, QPoint(203, 2)},
        {frmParametri->shpRecord, QPoint(2, 28)},
        {frmParametri->shpRiepiloghi, QPoint(50, 2)},
        {frmParametri->shpEsci, QPoint(2, 55)},
        {frmParametri->shpSezione01, QPoint(4, 4)},
        {frmParametri->panParametri, QPoint(300, 462)}, // beside the page label
        {frmParametri->panPag01, QPoint(4, 425)},
        {frmParametri->findChild<QWidget*>(QStringLiteral("shpTitolo02")), QPoint(10, 10)},
        {frmParametri->shpContainer, QPoint(4, 4)},
        {frmParametri->panContainer, QPoint(2, 2)},
    };
    for (const auto& [surface, at] : surfaces) {
        QVERIFY(surface);
        // The hint is set again before each surface, so an empty result proves that this surface
        // cleared it.
        over(frmParametri->cmdSalva);
        QVERIFY2(over(surface, at).isEmpty(), qPrintable(surface->objectName()));
    }
    click(frmParametri->btnAvanti);
    over(frmParametri->btnIndietro);
    // The same check on page 2, with the hint set from btnIndietro.
    QCOMPARE(over(frmParametri->findChild<QWidget*>(QStringLiteral("shpTitolo07")), QPoint(5, 5)), QString());
    over(frmParametri->btnIndietro);
    QCOMPARE(over(frmParametri->panPag02, QPoint(4, 425)), QString());
}

void TestParametri::help()
{
    Session s;
    s.show();
    QString title, text;
    QWidget* owner = nullptr;
    // The queued handler receives the dialog that cmdGuida opens. It checks its type and records
    // owner, title and text while the dialog is open.
    s.env.dialogs.push_back([&](QDialog* d) {
        auto* guida = qobject_cast<TfrmGuida*>(d);
        QVERIFY(guida);
        owner = guida->parentWidget();
        title = guida->lblTitolo->text();
        text = guida->txtGuida->toPlainText();
    });
    click(frmParametri->cmdGuida);
    // Exactly one modal run, of the help dialog.
    QCOMPARE(s.env.modalRuns, QStringList{"TfrmGuida"});
    QCOMPARE(owner, frmParametri);
    QCOMPARE(title, QStringLiteral("Applicazione Modelli di analisi."));
    // Six paragraphs, one empty line between each two, none before or after.
    const QStringList blocks = text.split(QLatin1Char('\n'));
    // 11 lines: 6 paragraphs with 5 empty lines between them, so even indexes hold paragraphs and
    // odd ones blanks.
    QCOMPARE(blocks.size(), 11);
    QStringList paragraphs;
    for (int i = 0; i < blocks.size(); ++i) {
        if (i % 2)
            QVERIFY(blocks[i].isEmpty());
        else
            paragraphs << blocks[i];
    }
    // The text handed over separates them with CR LF CR LF.
    QCOMPARE(TestiGuida::Modelli().text().count(QStringLiteral("\r\n\r\n")), 5);
    QCOMPARE(TestiGuida::Modelli().text().count(QLatin1Char('\n')), 10);
    const char* openings[] = {
        "L'applicazione Modelli di analisi è studiata per velocizzare la compilazione dei rapporti di prova",
        "Per registrare un nuovo modello di analisi, bisogna premere il pulsante Nuovo",
        "Se si ha bisogno di registrare un modello di analisi molto simile",
        "Il pulsante Allega file consente di allegare fino a tre file",
        "Il pulsante Trova visualizza l'elenco completo dei modelli di analisi",
        "La scheda del singolo modello di analisi può essere visualizzata in anteprima",
    };
    for (int i = 0; i < 6; ++i) {
        QVERIFY2(paragraphs[i].startsWith(QString::fromUtf8(openings[i])), qPrintable(paragraphs[i]));
        // Longer than 100 characters, so each paragraph is more than its opening.
        QVERIFY(paragraphs[i].size() > 100);
    }
    // The dialog is gone once closed.
    QVERIFY(frmParametri->findChildren<TfrmGuida*>().isEmpty());
}

void TestParametri::launcherAndClosing()
{
    Session s;
    frmAvvio->Show();
    for (const char* tile : {"imgAnalisi", "btnAnalisi", "infAnalisi"}) {
        // Each of the three parts of the tile opens the window and hides the launcher.
        click(frmAvvio->findChild<TPicture*>(QString::fromLatin1(tile)));
        QVERIFY(frmParametri->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        QCOMPARE(frmParametri->windowTitle(), QStringLiteral(" Labrivo - Modelli di analisi"));
        QCOMPARE(frmParametri->frame(), Frame::Maximised);
        // Typed, then closed through the title bar: nothing asked, nothing saved.
        edit("txtAnalisi")->setText(QStringLiteral("Non salvato"));
        // close() returns true: closing is not refused, even with typed text on the card.
        QVERIFY(frmParametri->close());
        QVERIFY(!frmParametri->isVisible());
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(s.env.messages.isEmpty());
        QVERIFY(!s.env.exists(Archive));
    }
    frmAvvio->Show();
    click(frmAvvio->imgAnalisi);
    // Opened again from the launcher, the card is blank.
    QCOMPARE(edit("txtAnalisi")->text(), QString());
    click(frmParametri->cmdEsci);
    QVERIFY(!frmParametri->isVisible());
    QVERIFY(frmAvvio->isVisible());
}

void TestParametri::attachments()
{
    Session s;
    s.env.write(Archive, stored({{"Analisi", "Metalli"}, {"Campione", "Acqua"}, {"File01", "/a/uno.pdf"},
                                 {"Desc01", "Norma"}, {"Desc03", "  tre"}}));
    s.show();
    click(frmParametri->cmdPrimo);
    click(frmParametri->btnAvanti);
    // Queues the path that the next file pick returns.
    s.env.picks.push_back(TestEnv::Chosen(QStringLiteral("/b/due.pdf")));
    bool ran = false;
    s.env.dialogs.push_back([&](QDialog* d) {
        auto* dlg = qobject_cast<TfrmAllegaCartella*>(d);
        QVERIFY(dlg);
        ran = true;
        QCOMPARE(dlg->parentWidget(), frmParametri);
        QCOMPARE(dlg->lblMemory->text(), QStringLiteral("parametri"));
        QCOMPARE(dlg->txtFile01->text(), QStringLiteral("/a/uno.pdf"));
        QCOMPARE(dlg->txtDesc01->text(), QStringLiteral("Norma"));
        // The description stored as "  tre" reaches the dialog trimmed.
        QCOMPARE(dlg->txtDesc03->text(), QStringLiteral("tre"));
        // Browse on row 2 takes the queued pick.
        click(dlg->btnSfoglia02);
        dlg->txtDesc02->setText(QStringLiteral("Metodo"));
        click(dlg->btnApplica);
    });
    click(frmParametri->cmdFile);
    QVERIFY(ran);
    // Apply copies the dialog's values into the window's hidden labels, and the page stays 2.
    QCOMPARE(frmParametri->lblFile02->text(), QStringLiteral("/b/due.pdf"));
    QCOMPARE(frmParametri->lblDesc02->text(), QStringLiteral("Metodo"));
    QCOMPARE(frmParametri->pagina(), 2);
    // Only Save stores them.
    QCOMPARE(s.env.read(Archive).mid(9613, 1), QByteArray(1, '\0'));
    click(frmParametri->cmdSalva);
    const QByteArray file = s.env.read(Archive);
    QCOMPARE(file.size(), S);
    QCOMPARE(file.mid(9613, 251), Field(QStringLiteral("/b/due.pdf"), 250));
    QCOMPARE(file.mid(10366, 251), Field(QStringLiteral("Metodo"), 250));
    // File01 keeps the value loaded from the record.
    QCOMPARE(file.mid(9362, 251), Field(QStringLiteral("/a/uno.pdf"), 250));
}

// Positions of the design, in the panel's coordinates.
void TestParametri::layout()
{
    Session s;
    s.show();
    QWidget* pan = frmParametri->panContainer;
    // The panel has a fixed size of 995 x 692.
    QCOMPARE(pan->size(), QSize(995, 692));
    // Measured in the window, the page at its top-left corner: the commands lie on a strip
    // kept above the panel, at the panel's own positions.
    auto inPanel = [pan](QWidget* w) {
        // The widget's origin minus the panel's, both mapped into the window, together with the
        // widget's own size.
        return QRect(w->mapTo(frmParametri, QPoint(0, 0)) - pan->mapTo(frmParametri, QPoint(0, 0)), w->size());
    };
    QCOMPARE(inPanel(frmParametri->shpContainer), QRect(8, 8, 977, 675));
    QCOMPARE(inPanel(frmParametri->shpNuovo), QRect(16, 16, 172, 57));
    QCOMPARE(inPanel(frmParametri->shpStampa), QRect(193, 16, 162, 57));
    QCOMPARE(inPanel(frmParametri->shpAnteprima), QRect(361, 16, 205, 57));
    QCOMPARE(inPanel(frmParametri->shpRecord), QRect(572, 16, 248, 57));
    QCOMPARE(inPanel(frmParametri->shpRiepiloghi), QRect(826, 16, 52, 57));
    QCOMPARE(inPanel(frmParametri->shpEsci), QRect(884, 16, 93, 57));
    QCOMPARE(inPanel(frmParametri->shpSezione01), QRect(16, 80, 962, 554));
    QCOMPARE(inPanel(frmParametri->txtAnalisi).topLeft(), QPoint(80, 109));
    QCOMPARE(frmParametri->txtAnalisi->width(), 244);
    QCOMPARE(inPanel(frmParametri->txtCampione).topLeft(), QPoint(392, 109));
    QCOMPARE(frmParametri->txtCampione->width(), 578);
    QCOMPARE(inPanel(frmParametri->panParametri), QRect(24, 142, 946, 484));
    QCOMPARE(inPanel(frmParametri->shpInfo), QRect(16, 642, 962, 32));
    // geometry() is in the parent's coordinates, so these positions are read in the widget that
    // holds the pages and page buttons.
    QCOMPARE(frmParametri->panPag01->geometry(), QRect(8, 8, 930, 433));
    QCOMPARE(frmParametri->panPag02->geometry(), QRect(8, 8, 930, 433));
    QCOMPARE(frmParametri->btnIndietro->geometry(), QRect(8, 450, 125, 25));
    QCOMPARE(frmParametri->lblPag->geometry(), QRect(144, 450, 658, 25));
    QCOMPARE(frmParametri->btnAvanti->geometry(), QRect(813, 450, 125, 25));
    QCOMPARE(frmParametri->btnIndietro->text(), QStringLiteral("<<  Indietro"));
    QCOMPARE(frmParametri->btnAvanti->text(), QStringLiteral("Avanti  >>"));
    for (TPicture* p : {frmParametri->cmdNuovo, frmParametri->cmdSalva, frmParametri->cmdPrimo, frmParametri->cmdEsci})
        QCOMPARE(p->size(), QSize(37, 39));
    for (TPicture* p : {frmParametri->cmdFile, frmParametri->cmdStampa})
        QCOMPARE(p->size(), QSize(148, 32));
    // Row k of each page at 38 + 26 (k - 1), under its column's caption.
    const int xs[] = {8, 298, 704, 816};
    const int ws[] = {284, 400, 106, 106};
    const char* columns[] = {"Parametro", "Metodo", "UM", "Limite"};
    for (int r = 1; r <= 30; ++r) {
        for (int c = 0; c < 4; ++c) {
            TEdit* e = edit("txt" + row(columns[c], r));
            QCOMPARE(e->parentWidget(), r <= 15 ? frmParametri->panPag01 : frmParametri->panPag02);
            // Rows restart on each page: row 20 is the fifth on page 2, at y = 38 + 26*4 = 142,
            // and every row edit is 22 high.
            QCOMPARE(e->geometry(), QRect(xs[c], 38 + 26 * ((r - 1) % 15), ws[c], 22));
            // Only the UM and Limite columns (c >= 2) are centred.
            QCOMPARE(e->alignment() & Qt::AlignHCenter, c >= 2 ? Qt::AlignHCenter : Qt::Alignment());
        }
    }
    const char* heads[] = {"PARAMETRO", "METODO DI PROVA", "U.M.", "LIMITE"};
    for (int i = 0; i < 8; ++i) {
        // Shapes are numbered 01-08 and captions 03-10, padded to two digits; i % 4 picks the
        // column, and i < 4 means page 1.
        auto* shape = frmParametri->findChild<QWidget*>(QStringLiteral("shpTitolo%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        auto* title = frmParametri->findChild<QLabel*>(QStringLiteral("titCampo%1").arg(i + 3, 2, 10, QLatin1Char('0')));
        QVERIFY(shape && title);
        QCOMPARE(shape->parentWidget(), i < 4 ? frmParametri->panPag01 : frmParametri->panPag02);
        QCOMPARE(shape->geometry(), QRect(xs[i % 4], 8, ws[i % 4], 24));
        QCOMPARE(title->text(), QString::fromLatin1(heads[i % 4]));
    }
    // Captions 01 and 02 belong to the two heading fields.
    QCOMPARE(frmParametri->titCampo01->text(), QStringLiteral("Nome analisi:"));
    QCOMPARE(frmParametri->titCampo02->text(), QStringLiteral("Tipo campione:"));
    // Hidden attachment labels stay hidden.
    for (QLabel* l : {frmParametri->lblFile01, frmParametri->lblFile02, frmParametri->lblFile03,
                      frmParametri->lblDesc01, frmParametri->lblDesc02, frmParametri->lblDesc03})
        QVERIFY(!l->isVisible());
}

// A full application, since the tests show windows, use focus and read the clipboard.
QTEST_MAIN(TestParametri)
#include "test_parametri.moc"
