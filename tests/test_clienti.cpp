/*
 * Tests the customer window through QtTest. Each slot makes a Session, which creates the launcher
 * and the customer window over a TestEnv. The test seeds or inspects the archive file, clicks
 * commands or sends keys, and then compares the controls, the messages reported and the archive
 * bytes. kLayout and kChain hold the expected record layout and field order, so the offsets the
 * program writes can be checked one field at a time. The global frmClienti and frmAvvio exist only
 * while a Session lives, so every slot creates its Session before touching them.
 */
#include <QtTest>

#include "common/core/RecordTable.h"
#include "customers/Clienti.h"
#include "customers/ComboEdit.h"
#include "customers/core/SchedaCliente.h"
#include "platform/Controls.h"
#include "platform/core/Cp1252.h"
#include "shell/AllegaCartella.h"
#include "shell/Avvio.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Guida.h"
#include "shell/Iban.h"
#include "shell/PartitaIva.h"
#include "support/EveryControl.h"
#include "support/FailingSync.h"
#include "support/Paste.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QToolTip>

namespace {

// Byte size of one stored record. recordLayoutAndControls checks it against the table size and
// against the last field's end: offset 3121 plus capacity 250 plus the length byte gives 3372.
const int S = 3372;
// File name of the customer archive, read, written and tested for existence through the TestEnv of
// each Session.
const QString Archive = QStringLiteral("Clienti.pro");

// Gives the program's own record table. Tests use it both to check the layout and to build
// expected bytes with RecordBytes.
const RecordTable& table() { return SchedaCliente::Table(); }

// The customer card as the program stores it: field, offset, capacity, control.
struct Layout {
    // Name of the field in the record table, compared as Latin-1 with FieldDef::name.
    const char* field;
    // Position of the field's length byte. The text follows at offset+1, as fullCardBytes and
    // pastedAndTypedText read it.
    int offset;
    // Most characters the field holds. With its length byte the field takes capacity+1 bytes:
    // Cliente spans bytes 0 to 50, so DataNasc starts at 51.
    int capacity;
    // objectName of the window control that shows the field. It can be an edit, the check box or a
    // hidden label.
    const char* control;
};
// Must list the fields in the table's own order, because recordLayoutAndControls compares entry i
// with field i. Each offset is the previous offset plus capacity plus one, e.g. ComuneNasc at
// 51+30+1 = 82.
const Layout kLayout[] = {
    {"Cliente", 0, 50, "txtCliente"},          {"DataNasc", 51, 30, "txtDataNasc"},
    {"ComuneNasc", 82, 50, "txtComuneNasc"},   {"ProvNasc", 133, 2, "txtProvNasc"},
    {"Sesso", 136, 1, "txtSesso"},             {"Recapito", 138, 50, "txtRecapito"},
    {"IndirizzoRes", 189, 50, "txtIndirizzoRes"}, {"ProvRes", 240, 2, "txtProvRes"},
    {"ComuneRes", 243, 50, "txtComuneRes"},    {"CapRes", 294, 5, "txtCapRes"},
    {"Pagamento", 300, 250, "txtEstremi"},     {"TelCasa", 551, 30, "txtTelCasa"},
    {"TelUff", 582, 30, "txtTelUff"},          {"TelCel", 613, 30, "txtTelCel"},
    {"Fax", 644, 30, "txtFax"},                {"Email", 675, 50, "txtEmail"},
    {"CodFisc", 726, 16, "txtCodFisc"},        {"Carta", 743, 30, "txtCarta"},
    {"ScadeCarta", 774, 30, "txtScadeCarta"},  {"PartitaIva", 805, 11, "txtPartitaIva"},
    {"Iban", 817, 27, "txtIban"},              {"Documento", 845, 120, "txtDocumento"},
    {"Occupazione", 966, 50, "txtOccupazione"}, {"StatoCivile", 1017, 50, "txtCivile"},
    {"Titoli", 1068, 120, "txtTitoli"},        {"Prodotti", 1189, 120, "txtProdotti"},
    {"Zona", 1310, 50, "txtZona"},             {"Questioni", 1361, 250, "txtQuestioni"},
    {"Note", 1612, 250, "txtNote"},            {"Ricontatta", 1863, 2, "chkRicontatta"},
    {"File01", 1866, 250, "lblFile01"},        {"File02", 2117, 250, "lblFile02"},
    {"File03", 2368, 250, "lblFile03"},        {"Desc01", 2619, 250, "lblDesc01"},
    {"Desc02", 2870, 250, "lblDesc02"},        {"Desc03", 3121, 250, "lblDesc03"},
};

// The Return chain, from the first field to the last.
const QStringList kChain = {
    "txtCliente", "txtDataNasc", "txtComuneNasc", "txtProvNasc", "txtSesso", "txtRecapito",
    "txtIndirizzoRes", "txtProvRes", "txtComuneRes", "txtCapRes", "txtEstremi", "txtTelCasa",
    "txtTelUff", "txtTelCel", "txtFax", "txtEmail", "txtCodFisc", "txtCarta", "txtScadeCarta",
    "txtPartitaIva", "txtIban", "txtDocumento", "txtOccupazione", "txtCivile", "txtTitoli",
    "txtProdotti", "txtZona", "txtQuestioni", "txtNote",
};

// The six attachment fields. Duplicate leaves them out of the copy, and their controls are hidden
// labels that only the attachments dialog fills.
const QStringList kAttachments = {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"};

// Names the widget that has the keyboard focus, or gives an empty string when none has it, so a
// focus check fails instead of dereferencing null.
QString focusName()
{
    // Uses the application-wide focus widget, so this is only meaningful once the window is
    // active, which Session::show waits for.
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Looks up a named child of the customer window as type T, TEdit unless stated otherwise. When
// assertions are enabled, a missing or differently typed control stops the run with its name.
template <class T = TEdit>
T* control(const QString& name)
{
    // findChild searches recursively, so controls nested inside panels are found too.
    T* w = frmClienti->findChild<T*>(name);
    Q_ASSERT_X(w, "control", qPrintable(name));
    return w;
}

TEdit* edit(const QString& name) { return control<TEdit>(name); }

// Left click at the widget's centre, the QTest default position.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// An archive of n customers named "Cliente 1" .. "Cliente n".
QByteArray archiveOf(int n)
{
    // Record i starts at byte (i-1)*S, so navigation can expect "Cliente k" at position k. n = 0
    // gives an empty array.
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += RecordBytes(table(), {{"Cliente", QStringLiteral("Cliente %1").arg(i)}});
    return bytes;
}

// Takes values by value, so the caller's map is left untouched and the returned copy lacks the
// named entries.
FieldValues without(FieldValues values, const QStringList& names)
{
    for (const QString& n : names)
        values.remove(n);
    return values;
}

// The customer window and the launcher of one test.
struct Session {
    // Declared as the only member, so it is built before the constructor body creates the windows
    // and destroyed after the destructor body deletes them.
    TestEnv env;
    // Both windows are created with no parent and live only for this Session.
    Session()
    {
        frmAvvio = new TfrmAvvio(nullptr);
        frmClienti = new TfrmClienti(nullptr);
    }
    // Deletes the customer window before the launcher and resets both globals to null, so a later
    // test cannot reach a deleted window.
    ~Session()
    {
        delete frmClienti;
        frmClienti = nullptr;
        delete frmAvvio;
        frmAvvio = nullptr;
    }
    // Shows the customer window and waits until it is active, because tests that type keys or read
    // focusName need real focus.
    void show()
    {
        frmClienti->Show();
        QVERIFY(QTest::qWaitForWindowActive(frmClienti));
    }
};

} // namespace

// QTEST_MAIN runs every private slot as a test. Each slot ending in _data supplies rows to the
// slot of the same name, which reads them with QFETCH.
class TestClienti : public QObject {
    Q_OBJECT
private slots:
    void recordLayoutAndControls();
    void commandsSetEveryControl();
    void nameOnlyCard();
    void firstSaveOfANewArchive_data();
    void firstSaveOfANewArchive();
    void fullCardBytes();
    void saveOverwritesInPlace();
    void saveNeedsName();
    void archiveFailure();
    void navigation_data();
    void navigation();
    void navigationOnEmptyArchive();
    void keyReleaseTransforms_data();
    void keyReleaseTransforms();
    void leavingCleans_data();
    void leavingCleans();
    void digitsOnly_data();
    void digitsOnly();
    void pastedAndTypedText();
    void committedText();
    void returnChainAndHighlight();
    void provinceFields();
    void provinceListKeepsHighlight_data();
    void provinceListKeepsHighlight();
    void emailButton_data();
    void emailButton();
    void help();
    void checkers_data();
    void checkers();
    void attachments();
    void hints_data();
    void hints();
    void hintClearedByBackground();
    void launcherAndClosing();
};

// Checks the stored layout against kLayout field by field, then checks that the window has a typed
// control for each field.
void TestClienti::recordLayoutAndControls()
{
    const RecordTable& t = table();
    QCOMPARE(t.size(), S);
    // 36 fields: 29 edits, the Ricontatta check box and the six attachment fields.
    QCOMPARE(int(t.fields().size()), 36);
    for (int i = 0; i < 36; ++i) {
        const FieldDef& f = t.fields()[size_t(i)];
        QCOMPARE(f.name, QString::fromLatin1(kLayout[i].field));
        QCOMPARE(f.offset, kLayout[i].offset);
        QCOMPARE(f.capacity, kLayout[i].capacity);
        QCOMPARE(f.control, QString::fromLatin1(kLayout[i].control));
    }
    QCOMPARE(t.fields().back().offset + t.fields().back().capacity + 1, S);

    // Every edit of the window is a field of the record, typed up to its capacity.
    Session s;
    // 29 line edits, the same count as kChain. The check box and the attachment labels are not
    // line edits.
    QCOMPARE(frmClienti->findChildren<QLineEdit*>().size(), 29);
    for (const Layout& l : kLayout) {
        QWidget* w = frmClienti->findChild<QWidget*>(QString::fromLatin1(l.control));
        QVERIFY2(w, l.control);
        // The typed limit is checked only where the control is a TEdit. qobject_cast gives null
        // for the check box and the labels, which skip the check.
        if (auto* e = qobject_cast<TEdit*>(w))
            QCOMPARE(e->typedLimit(), l.capacity);
    }
    // The two province fields are combo edits with a drop-down list, exercised in provinceFields.
    QVERIFY(qobject_cast<TComboEdit*>(frmClienti->txtProvNasc));
    QVERIFY(qobject_cast<TComboEdit*>(frmClienti->txtProvRes));
    QCOMPARE(frmClienti->windowTitle(), QStringLiteral(" Labrivo - Anagrafica clienti"));
    QCOMPARE(frmClienti->frame(), Frame::Maximised);
    QCOMPARE(frmClienti->chkRicontatta->text(), QStringLiteral("Da ricontattare"));
    for (const char* hidden : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        QVERIFY(control<QLabel>(QLatin1String(hidden))->isHidden());
}

// New, Duplicate, loading and showing the window set every control of the record.
void TestClienti::commandsSetEveryControl()
{
    // The archive holds two records: a full one, and one with only a name and a note plus a blank
    // flag.
    Session s;
    const FieldValues all = EveryFieldFilled(table());
    // Only keeps Cliente and Note from the full values, and the name is then changed so the two
    // records differ.
    FieldValues other = Only(all, {"Cliente", "Note"});
    other["Cliente"] = QStringLiteral("Altro cliente");
    QByteArray second = RecordBytes(table(), other);
    // A flag that is neither "Sì" nor "No" leaves the box as it was.
    second.replace(1863, 3, QByteArray(3, '\0'));
    s.env.write(Archive, RecordBytes(table(), all) + second);
    s.show();
    // Right after showing, before any command, every control is blank.
    CheckEveryControl(frmClienti, table(), {});

    click(frmClienti->cmdPrimo);
    CheckEveryControl(frmClienti, table(), all);
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("1"));

    // Record 2 has a blank flag, so the box stays checked from record 1, which stores Sì. kept
    // therefore expects Sì.
    click(frmClienti->cmdAvanti);
    FieldValues kept = other;
    kept["Ricontatta"] = QString::fromUtf8("Sì");
    CheckEveryControl(frmClienti, table(), kept);
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("2"));

    // New blanks the card, drops the position, puts focus on the name and leaves both province
    // lists with no item selected.
    click(frmClienti->cmdNuovo);
    CheckEveryControl(frmClienti, table(), {});
    QCOMPARE(frmClienti->lblPosizione->text(), QString());
    QCOMPARE(focusName(), QStringLiteral("txtCliente"));
    QCOMPARE(frmClienti->txtProvNasc->itemIndex(), -1);
    QCOMPARE(frmClienti->txtProvRes->itemIndex(), -1);

    click(frmClienti->cmdPrimo);
    // Focus moves to Note first, so finding it on txtCliente afterwards shows that Duplicate moved
    // it.
    frmClienti->txtNote->setFocus();
    // Clearing first makes the single expected message Duplicate's own.
    s.env.clearMessages();
    click(frmClienti->cmdDuplica);
    // The copy keeps every field except the attachments.
    const FieldValues copy = without(all, kAttachments);
    CheckEveryControl(frmClienti, table(), copy);
    QCOMPARE(frmClienti->lblPosizione->text(), QString());
    QCOMPARE(focusName(), QStringLiteral("txtCliente"));
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().kind, Msg::Kind::Information);
    QCOMPARE(s.env.last().text, ArchiveText::DuplicaFatta);

    // The copy is appended without the attachments; the original stays as it was.
    const QByteArray before = s.env.read(Archive);
    // Duplicate left no position, so Save appends a third record at offset 2*S instead of
    // overwriting.
    click(frmClienti->cmdSalva);
    const QByteArray after = s.env.read(Archive);
    QCOMPARE(after.size(), 3 * S);
    QCOMPARE(after.left(2 * S), before);
    QCOMPARE(after.mid(2 * S), RecordBytes(table(), copy));
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(s.env.last().text, ArchiveText::SchedaInserita);

    // Each showing starts with a blank card.
    frmClienti->Hide();
    frmClienti->Show();
    CheckEveryControl(frmClienti, table(), {});
    QCOMPARE(frmClienti->lblPosizione->text(), QString());
}

void TestClienti::nameOnlyCard()
{
    Session s;
    s.show();
    // The blanks around the name are typed but not stored.
    QTest::keyClicks(frmClienti->txtCliente, "  Rossi Mario  ");
    click(frmClienti->cmdSalva);

    const QByteArray file = s.env.read(Archive);
    QCOMPARE(file.size(), S);
    // The length byte 0x0b is 11, the length of the trimmed name.
    QCOMPARE(file.left(12), QByteArray("\x0bRossi Mario"));
    int empty = 0;
    for (const FieldDef& f : table().fields()) {
        // The only Flag field is skipped, because an unchecked box is still stored as text. Every
        // other field except the name must have length 0.
        if (f.name == QLatin1String("Cliente") || f.kind == FieldKind::Flag)
            continue;
        QVERIFY2(file.at(f.offset) == 0, qPrintable(f.name));
        ++empty;
    }
    // 36 fields minus the name minus one flag leaves 34, which also proves Ricontatta is the only
    // Flag field.
    QCOMPARE(empty, 34);
    // An unchecked box is stored as "No" with length byte 2 at the Ricontatta offset.
    QCOMPARE(file.mid(1863, 3), QByteArray("\x02No"));
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().kind, Msg::Kind::Information);
    QCOMPARE(s.env.last().text, QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
}

// The first Save of a customer archive that is not there yet creates it: "inserita"
// only once the folder that names the new file is on the disk too, or the archive could
// vanish in a power cut; a disk that cannot confirm it makes a failed Save.
void TestClienti::firstSaveOfANewArchive_data()
{
    // FailingSync::Never makes every sync succeed.
    QTest::addColumn<int>("failFrom"); // the first sync that fails
    QTest::addColumn<bool>("saved");
    QTest::newRow("synced") << FailingSync::Never << true;
    QTest::newRow("folder's sync fails") << 2 << false;
}

void TestClienti::firstSaveOfANewArchive()
{
    // failFrom selects which sync fails. saved says whether the Save should succeed.
    QFETCH(int, failFrom);
    QFETCH(bool, saved);
    Session s;
    s.show();
    // Showing the window on a missing archive reports nothing, so the only message checked comes
    // from the Save.
    QVERIFY(s.env.messages.isEmpty());
    QTest::keyClicks(frmClienti->txtCliente, "Rossi Mario");
    {
        // The FailingSync lives only inside this block, so it applies to the Save click alone and
        // is inspected before it goes away.
        FailingSync sync(failFrom);
        click(frmClienti->cmdSalva);
        QCOMPARE(sync.synced(), saved ? QByteArray("fd") : QByteArray("fdf"));
    }
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().text, saved ? ArchiveText::SchedaInserita : ArchiveText::ErroreAccesso);
    // A failed Save leaves the card with no position and the archive file empty.
    QCOMPARE(frmClienti->lblPosizione->text(), saved ? QStringLiteral("1") : QString());
    QCOMPARE(s.env.read(Archive).size(), saved ? S : 0);
}

// Every field at its capacity lands at its own offset; accented letters in windows-1252.
void TestClienti::fullCardBytes()
{
    Session s;
    s.show();
    FieldValues all = EveryFieldFilled(table());
    // ò and à become the single bytes 0xf2 and 0xe0. The name is 20 characters, hence length byte
    // 0x14.
    all["Cliente"] = QString::fromUtf8("Niccolò Città S.r.l.");
    SetEveryControl(frmClienti, table(), all);
    click(frmClienti->cmdSalva);

    const QByteArray file = s.env.read(Archive);
    QCOMPARE(file, RecordBytes(table(), all));
    QCOMPARE(file.left(21), QByteArray("\x14Niccol\xf2 Citt\xe0 S.r.l."));
    for (const Layout& l : kLayout) {
        const QString name = QString::fromLatin1(l.field);
        if (name == QLatin1String("Cliente") || name == QLatin1String("Ricontatta"))
            continue;
        const QByteArray value = all.value(name).toLatin1();
        // Every other field is filled to capacity, so its length byte equals its capacity.
        QCOMPARE(int(uchar(file.at(l.offset))), l.capacity);
        // The expected bytes are the Latin-1 form of the filled value, placed right after the
        // length byte.
        QVERIFY2(file.mid(l.offset + 1, l.capacity) == value, l.field);
    }
    // A checked box is stored as "Sì" in two bytes: S and 0xec.
    QCOMPARE(file.mid(1863, 3), QByteArray("\x02S\xec"));
}

// Saving the card shown as record 2 of 3 rewrites that record only.
void TestClienti::saveOverwritesInPlace()
{
    Session s;
    const QByteArray before = archiveOf(3);
    s.env.write(Archive, before);
    s.show();
    // First then Next shows record 2 with its position "2", so Save targets that slot.
    click(frmClienti->cmdPrimo);
    click(frmClienti->cmdAvanti);
    frmClienti->txtCliente->setText(QStringLiteral("Bianchi Srl"));
    frmClienti->chkRicontatta->setChecked(true);
    click(frmClienti->cmdSalva);

    const QByteArray after = s.env.read(Archive);
    QCOMPARE(after.size(), 3 * S);
    QCOMPARE(after.left(S), before.left(S));
    QCOMPARE(after.mid(2 * S), before.mid(2 * S));
    // The archive records held only a name, so the rewritten record holds just the new name and
    // the flag.
    QCOMPARE(after.mid(S, S),
             RecordBytes(table(), {{"Cliente", "Bianchi Srl"}, {"Ricontatta", QString::fromUtf8("Sì")}}));
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(s.env.last().text, QString::fromUtf8("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
}

void TestClienti::saveNeedsName()
{
    Session s;
    s.env.write(Archive, archiveOf(1));
    s.show();
    click(frmClienti->cmdPrimo);
    // A name of blanks only counts as no name.
    frmClienti->txtCliente->setText(QStringLiteral("   "));
    frmClienti->txtNote->setText(QStringLiteral("nota"));
    // Focus is put on Note so the later check proves the warning moved it back to the name.
    frmClienti->txtNote->setFocus();
    click(frmClienti->cmdSalva);
    QCOMPARE(s.env.messages.size(), 1);
    QCOMPARE(s.env.last().kind, Msg::Kind::Warning);
    QCOMPARE(s.env.last().text,
             QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il nome del cliente."));
    QCOMPARE(focusName(), QStringLiteral("txtCliente"));
    // The archive is byte for byte unchanged after the refused Save.
    QCOMPARE(s.env.read(Archive), archiveOf(1));
    QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("1"));
}

// A folder where the archive should be: every archive command reports the access error
// and leaves the card and its number as they were.
void TestClienti::archiveFailure()
{
    Session s;
    // A directory with the archive's name makes opening the archive as a file fail.
    QVERIFY(QDir(s.env.folder()).mkdir(Archive));
    s.show();
    frmClienti->txtCliente->setText(QStringLiteral("Rossi"));
    // Each command starts from a cleared message list and must report exactly one error without
    // touching the card.
    for (TPicture* command : {frmClienti->cmdSalva, frmClienti->cmdPrimo, frmClienti->cmdAvanti,
                              frmClienti->cmdIndietro, frmClienti->cmdUltimo}) {
        s.env.clearMessages();
        click(command);
        QCOMPARE(s.env.messages.size(), 1);
        QCOMPARE(s.env.last().kind, Msg::Kind::Error);
        QCOMPARE(s.env.last().text, ArchiveText::ErroreAccesso);
        QCOMPARE(frmClienti->txtCliente->text(), QStringLiteral("Rossi"));
        QCOMPARE(frmClienti->lblPosizione->text(), QString());
    }
}

void TestClienti::navigation_data()
{
    QTest::addColumn<QStringList>("commands");
    // On a blank card both Next and Previous go to record 1. Next on the last record and Previous
    // on the first stay where they are.
    QTest::addColumn<QString>("shown"); // record number after the last command, "" for none
    QTest::newRow("first") << QStringList{"cmdPrimo"} << "1";
    QTest::newRow("last") << QStringList{"cmdUltimo"} << "3";
    QTest::newRow("next from a new card") << QStringList{"cmdAvanti"} << "1";
    QTest::newRow("previous from a new card") << QStringList{"cmdIndietro"} << "1";
    QTest::newRow("next") << QStringList{"cmdPrimo", "cmdAvanti"} << "2";
    QTest::newRow("previous") << QStringList{"cmdUltimo", "cmdIndietro"} << "2";
    QTest::newRow("next on the last") << QStringList{"cmdUltimo", "cmdAvanti"} << "3";
    QTest::newRow("previous on the first") << QStringList{"cmdPrimo", "cmdIndietro"} << "1";
    QTest::newRow("new after loading") << QStringList{"cmdUltimo", "cmdNuovo"} << "";
}

void TestClienti::navigation()
{
    QFETCH(QStringList, commands);
    QFETCH(QString, shown);
    Session s;
    s.env.write(Archive, archiveOf(3));
    s.show();
    // Each name in the row is clicked in order as a picture command.
    for (const QString& c : commands)
        click(control<TPicture>(c));
    QCOMPARE(frmClienti->lblPosizione->text(), shown);
    // archiveOf names record k "Cliente k", so the name shown must match the position.
    QCOMPARE(frmClienti->txtCliente->text(), shown.isEmpty() ? QString() : QStringLiteral("Cliente ") + shown);
    // Moving past either end gives no message.
    QVERIFY(s.env.messages.isEmpty());
    // Navigation never writes the archive.
    QCOMPARE(s.env.read(Archive), archiveOf(3));
}

void TestClienti::navigationOnEmptyArchive()
{
    Session s;
    s.show();
    // The unsaved name must survive each command that finds no record.
    frmClienti->txtCliente->setText(QStringLiteral("Non salvato"));
    for (const char* c : {"cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro"}) {
        s.env.clearMessages();
        click(control<TPicture>(QLatin1String(c)));
        QCOMPARE(s.env.messages.size(), 1);
        QCOMPARE(s.env.last().kind, Msg::Kind::Information);
        QCOMPARE(s.env.last().text, QStringLiteral("L'archivio non contiene nessuna scheda."));
        QCOMPARE(frmClienti->txtCliente->text(), QStringLiteral("Non salvato"));
    }
    // The first command created the archive, empty.
    QVERIFY(s.env.exists(Archive));
    // The archive exists now but holds no bytes.
    QCOMPARE(s.env.read(Archive).size(), 0);
}

void TestClienti::keyReleaseTransforms_data()
{
    QTest::addColumn<QString>("field");
    // before is the text already in the field, and caret is where typing starts.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("typed");
    // after and caretAfter are the text and caret once the last typed key is released. In "typed
    // inside", RSSMRA with the caret at 3 plus x gives RSSXMRA with the caret at 4.
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caretAfter");
    QTest::newRow("sex upper-cased") << "txtSesso" << "" << 0 << "m" << "M" << 1;
    QTest::newRow("postcode upper-cased, blanks kept") << "txtCapRes" << "" << 0 << "1 a " << "1 A " << 4;
    QTest::newRow("fiscal code: no trailing blank") << "txtCodFisc" << "" << 0 << "rss mra " << "RSSMRA" << 6;
    QTest::newRow("fiscal code: typed inside") << "txtCodFisc" << "RSSMRA" << 3 << "x" << "RSSXMRA" << 4;
    QTest::newRow("fiscal code: blank inside kept") << "txtCodFisc" << "RSSMRA" << 3 << " " << "RSS MRA" << 4;
    // A blank typed at the start of the code is dropped and the caret stays at 0.
    QTest::newRow("fiscal code: leading blank") << "txtCodFisc" << "RSS" << 0 << " " << "RSS" << 0;
    QTest::newRow("IBAN") << "txtIban" << "" << 0 << "it60x " << "IT60X" << 5;
    QTest::newRow("e-mail trimmed, case kept") << "txtEmail" << "" << 0 << " Mario@Lab.it " << "Mario@Lab.it" << 12;
    QTest::newRow("e-mail typed inside") << "txtEmail" << "mario.it" << 5 << "@x" << "mario@x.it" << 7;
    QTest::newRow("birth province") << "txtProvNasc" << "" << 0 << "mi " << "MI" << 2;
    QTest::newRow("home province") << "txtProvRes" << "" << 0 << " rm" << "RM" << 2;
    QTest::newRow("a plain field is left alone") << "txtCliente" << "" << 0 << " ab " << " ab " << 4;
    QTest::newRow("phone left alone") << "txtTelCasa" << "" << 0 << "tel 02 " << "tel 02 " << 7;
}

// Text replaced at each key release keeps the caret after the character just typed.
void TestClienti::keyReleaseTransforms()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(int, caretAfter);
    Session s;
    s.show();
    TEdit* e = edit(field);
    e->setFocus();
    // Focus comes first so the keys reach the field. The preset text and caret are then placed
    // before typing.
    e->setValue(before);
    e->setCursorPosition(caret);
    QTest::keyClicks(e, typed);
    QCOMPARE(e->text(), after);
    QCOMPARE(e->cursorPosition(), caretAfter);
}

void TestClienti::leavingCleans_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("after");
    // value is set while the field has focus. after is what remains once focus moves on.
    QTest::newRow("e-mail trimmed") << "txtEmail" << "  Mario@Lab.it \t" << "Mario@Lab.it";
    QTest::newRow("birth province") << "txtProvNasc" << " mi " << "MI";
    QTest::newRow("home province") << "txtProvRes" << "rM" << "RM";
    QTest::newRow("accented letters keep their case") << "txtProvRes" << QString::fromUtf8(" è") << QString::fromUtf8("è");
    // The fiscal code is cleaned only while typing, so leaving the field keeps its blanks and
    // lower case.
    QTest::newRow("fiscal code only at key release") << "txtCodFisc" << " abc " << " abc ";
}

void TestClienti::leavingCleans()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, after);
    Session s;
    s.show();
    TEdit* e = edit(field);
    e->setValue(value);
    e->setFocus();
    // Nothing changes while the field keeps the focus. The cleaning happens only when focus moves
    // to Note.
    QCOMPARE(e->text(), value);
    frmClienti->txtNote->setFocus();
    QCOMPARE(e->text(), after);
}

void TestClienti::digitsOnly_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("card") << "txtCarta";
    QTest::newRow("VAT number") << "txtPartitaIva";
}

// Only digits, Backspace, Delete and the Left and Right arrows reach these fields.
void TestClienti::digitsOnly()
{
    QFETCH(QString, field);
    Session s;
    s.show();
    TEdit* e = edit(field);
    e->setFocus();
    // Only the digits 1, 2, 3 and 4 get through.
    QTest::keyClicks(e, "1a2 b.3-4,");
    QCOMPARE(e->text(), QStringLiteral("1234"));
    // Whether or not Home and End reach the field, the caret ends after the last digit. Left then
    // puts it between 3 and 4, and Backspace removes the 3.
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClick(e, Qt::Key_End);
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClick(e, Qt::Key_Backspace);
    QCOMPARE(e->text(), QStringLiteral("124"));
    // Left moves the caret between 1 and 2. Delete removes the 2 and typing 9 there gives 194.
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, "9");
    QCOMPARE(e->text(), QStringLiteral("194"));
    QTest::keyClick(e, Qt::Key_Return);
    // Return moves on to the next field of kChain.
    QCOMPARE(focusName(), kChain.at(kChain.indexOf(field) + 1));

    // A paste keeps its digits, cut to the room left.
    e->clear();
    PasteWithKeys(e, QStringLiteral("4111 1111-1111\n1111 / 22"));
    // 18 digits are left. Carta, with capacity 30, keeps them all; PartitaIva keeps the first 11.
    QCOMPARE(e->text(), QStringLiteral("411111111111111122").left(e->typedLimit()));
}

// What the user pastes or types goes in as far as the field and the record can hold it.
void TestClienti::pastedAndTypedText()
{
    Session s;
    s.show();
    // A name over 50 characters copied with a line break in it, a fiscal code copied
    // with its line end.
    const QString name = QStringLiteral("Laboratorio Analisi Chimiche\r\ne Microbiologiche del Centro Italia");
    PasteWithKeys(frmClienti->txtCliente, name);
    // The CR LF becomes one blank, and the name is cut at capacity 50.
    QCOMPARE(frmClienti->txtCliente->text(), QStringLiteral("Laboratorio Analisi Chimiche e Microbiologiche del"));
    PasteWithKeys(frmClienti->txtCodFisc, QStringLiteral("rssmra80a01h501u\r\n"));
    // The trailing line end is dropped and the letters are upper-cased, as the key-release rule
    // for this field does.
    QCOMPARE(frmClienti->txtCodFisc->text(), QStringLiteral("RSSMRA80A01H501U"));
    // An IBAN copied in its printed groups goes in as the IBAN.
    PasteWithKeys(frmClienti->txtIban, QStringLiteral("IT60 X054 2811 1010 0000 0123 456"));
    QCOMPARE(frmClienti->txtIban->text(), QStringLiteral("IT60X0542811101000000123456"));

    // A typed character the archive cannot hold is refused, and the field says which.
    TEdit* note = frmClienti->txtNote;
    note->setFocus();
    QTest::keyClicks(note, "pH ");
    // Sends one key whose text is the ≥ sign, to check that a character the archive cannot store
    // is refused.
    QTest::sendKeyEvent(QTest::Click, note, Qt::Key_unknown, QString::fromUtf8("≥"), Qt::NoModifier);
    QTest::keyClicks(note, " 7");
    // Two blanks remain, one typed before the refused key and one after it.
    QCOMPARE(note->text(), QStringLiteral("pH  7"));
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), HintNonMemorizzabile(QString::fromUtf8("≥")));

    // Every field of the record: a paste loses what the code page cannot hold (a
    // digit-only field keeps its digits), and Save stores what is shown.
    auto digitsOnly = [](const Layout& l) {
        return qstrcmp(l.control, "txtCarta") == 0 || qstrcmp(l.control, "txtPartitaIva") == 0;
    };
    for (const Layout& l : kLayout) {
        auto* e = frmClienti->findChild<TEdit*>(QString::fromLatin1(l.control));
        if (!e)
            continue;
        e->clear();
        // Each field is emptied and focused before its own Ctrl+V.
        e->setFocus();
        // Ω is dropped and € is kept. The digit-only fields keep just 1 and 2.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("1Ω2 €"));
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        const bool iban = qstrcmp(l.control, "txtIban") == 0; // a paste drops its blanks
        const QString kept = digitsOnly(l) ? QStringLiteral("12") : QString::fromUtf8(iban ? "12€" : "12 €");
        // The kept text is cut to the field's capacity: Sesso (capacity 1) shows "1" and the
        // provinces (2) show "12".
        QVERIFY2(e->text() == kept.left(l.capacity), l.control);
    }
    click(frmClienti->cmdSalva);
    const QByteArray record = s.env.read(Archive);
    QCOMPARE(record.size(), S);
    for (const Layout& l : kLayout) {
        if (!frmClienti->findChild<TEdit*>(QString::fromLatin1(l.control)))
            continue;
        // € is stored as byte 0x80. For CapRes (capacity 5) the four bytes "12 \x80" go in with
        // length byte 4.
        const QByteArray stored = digitsOnly(l)                      ? QByteArray("12")
            : qstrcmp(l.control, "txtIban") == 0 ? QByteArray("12\x80")
                                                 : QByteArray("12 \x80").left(l.capacity);
        QVERIFY2(record.at(l.offset) == char(stored.size()), l.control);
        QVERIFY2(record.mid(l.offset + 1, stored.size()) == stored, l.control);
    }
}

// What an input method commits goes in as a paste does: controls as blanks, a code
// upper-cased and trimmed; a commit holding what the archive cannot hold changes nothing;
// Save stores what is shown (the name trimmed, as typed).
void TestClienti::committedText()
{
    Session s;
    s.show();
    frmClienti->txtCliente->setFocus();
    // The tab and the DEL character each become a blank, so the text ends in a blank.
    CommitText(frmClienti->txtCliente, QStringLiteral("Rossi\tMario\x7f"));
    QCOMPARE(frmClienti->txtCliente->text(), QStringLiteral("Rossi Mario "));
    frmClienti->txtCodFisc->setFocus();
    CommitText(frmClienti->txtCodFisc, QStringLiteral(" rssmra80a01h501u "));
    QCOMPARE(frmClienti->txtCodFisc->text(), QStringLiteral("RSSMRA80A01H501U"));
    frmClienti->txtNote->setFocus();
    // The second character of the commit cannot be stored, so the whole commit is refused, even
    // "caffè".
    CommitText(frmClienti->txtNote, QString::fromUtf8("caff\u00e8 \u6f22"));
    QCOMPARE(frmClienti->txtNote->text(), QString());
    click(frmClienti->cmdSalva);
    const QByteArray record = s.env.read(Archive);
    QCOMPARE(record.size(), S);
    // The blank left by the commit is trimmed on Save, so 11 characters are stored.
    QCOMPARE(record.mid(0, 12), QByteArray("\x0b" "Rossi Mario"));
    // 726 is the CodFisc offset, and 0x10 is the 16 characters of the code.
    QCOMPARE(record.mid(726, 17), QByteArray("\x10" "RSSMRA80A01H501U"));
    // 1612 is the Note offset, and a length byte of 0 means the note was stored empty.
    QCOMPARE(record.at(1612), '\0');
}

// Return walks the 29 fields and comes back to the first, presses no button, and the
// yellow rectangle follows the focus; Tab takes the same road with the box before Note.
void TestClienti::returnChainAndHighlight()
{
    Session s;
    s.show();
    QCOMPARE(focusName(), QStringLiteral("txtCliente"));
    // Highlight rectangles are named "eff" plus the control name without its three-letter prefix,
    // one per chain field.
    const QList<QWidget*> rects = frmClienti->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^eff")));
    QCOMPARE(rects.size(), 29);
    QStringList walked;
    for (int i = 0; i < kChain.size(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        walked.append(focusName());
        // For example, txtCliente gives effCliente.
        const QString rectName = QStringLiteral("eff") + focused->objectName().mid(3);
        for (QWidget* r : rects)
            QVERIFY2(r->isVisible() == (r->objectName() == rectName), qPrintable(r->objectName()));
        QWidget* rect = frmClienti->findChild<QWidget*>(rectName);
        // The rectangle frames the field with a 4-pixel margin on every side.
        QCOMPARE(rect->geometry(), focused->geometry().adjusted(-4, -4, 4, 4));
        QTest::keyClick(focused, Qt::Key_Return);
    }
    QCOMPARE(walked, kChain);
    QCOMPARE(focusName(), QStringLiteral("txtCliente"));
    QVERIFY(s.env.messages.isEmpty());
    // Return opened no dialog and saved nothing along the whole chain.
    QVERIFY(s.env.modalRuns.isEmpty());
    QVERIFY(!s.env.exists(Archive));
    // The walk ended back on the name, so the highlight of txtCivile is hidden again.
    QCOMPARE(frmClienti->findChild<QWidget*>(QStringLiteral("effCivile"))->isVisible(), false);

    // The list starts with the name, and 29 Tabs add 29 more entries. With the check box inserted,
    // the last Tab lands on txtNote.
    QStringList tabbed{focusName()};
    for (int i = 0; i < kChain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabbed.append(focusName());
    }
    QStringList expected = kChain;
    expected.insert(expected.indexOf(QStringLiteral("txtNote")), QStringLiteral("chkRicontatta"));
    QCOMPARE(tabbed, expected);
}

void TestClienti::provinceFields()
{
    Session s;
    // EE is in the province list and ZZ is not, which tests both ways of showing a stored code.
    QByteArray stored = RecordBytes(table(), {{"Cliente", "Uno"}, {"ProvNasc", "EE"}, {"ProvRes", "ZZ"}});
    s.env.write(Archive, stored);
    s.show();
    for (TComboEdit* prov : {frmClienti->txtProvNasc, frmClienti->txtProvRes}) {
        // 112 codes ordered from AG to VV. EE sits at index 31 and FE at 34.
        QCOMPARE(prov->items().size(), 112);
        QCOMPARE(prov->items(), SchedaCliente::Province());
        QCOMPARE(prov->items().first(), QStringLiteral("AG"));
        QCOMPARE(prov->items().at(31), QStringLiteral("EE"));
        QCOMPARE(prov->items().at(34), QStringLiteral("FE"));
        QCOMPARE(prov->items().last(), QStringLiteral("VV"));
        QCOMPARE(prov->itemIndex(), -1);
    }

    // A stored code is shown as it is, in the list or not.
    click(frmClienti->cmdPrimo);
    QCOMPARE(frmClienti->txtProvNasc->text(), QStringLiteral("EE"));
    // A code found in the list also selects its item. A code not in the list leaves the index at
    // -1.
    QCOMPARE(frmClienti->txtProvNasc->itemIndex(), 31);
    QCOMPARE(frmClienti->txtProvRes->text(), QStringLiteral("ZZ"));
    QCOMPARE(frmClienti->txtProvRes->itemIndex(), -1);

    // Picking from the list: F4 opens it at the code shown, a click chooses, Return moves on.
    TComboEdit* prov = frmClienti->txtProvRes;
    prov->setFocus();
    // With the field empty, F4 opens the list at its first row.
    prov->clear();
    QTest::keyClick(prov, Qt::Key_F4);
    QVERIFY(prov->isDroppedDown());
    QCOMPARE(prov->list()->currentRow(), 0);
    QListWidgetItem* mi = prov->list()->findItems(QStringLiteral("MI"), Qt::MatchExactly).value(0);
    QVERIFY(mi);
    // Scrolling first makes the item's rectangle visible, so a click at its centre hits it.
    prov->list()->scrollToItem(mi);
    QTest::mouseClick(prov->list()->viewport(), Qt::LeftButton, {}, prov->list()->visualItemRect(mi).center());
    QVERIFY(!prov->isDroppedDown());
    QCOMPARE(prov->text(), QStringLiteral("MI"));
    QCOMPARE(focusName(), QStringLiteral("txtProvRes"));
    QTest::keyClick(prov, Qt::Key_Return);
    QCOMPARE(focusName(), QStringLiteral("txtComuneRes"));

    // The keyboard in the open list: Down moves, Return chooses, Escape leaves the text.
    prov->setFocus();
    // Alt+Down opens the list at the code shown, MI.
    QTest::keyClick(prov, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(prov->isDroppedDown());
    QCOMPARE(prov->list()->currentItem()->text(), QStringLiteral("MI"));
    QTest::keyClick(prov->list(), Qt::Key_Down);
    QTest::keyClick(prov->list(), Qt::Key_Return);
    // Down then Return chooses the item after MI, which later checks show is MN.
    QCOMPARE(prov->text(), prov->items().at(prov->items().indexOf(QStringLiteral("MI")) + 1));
    QCOMPARE(focusName(), QStringLiteral("txtProvRes"));
    QTest::keyClick(prov, Qt::Key_F4);
    // Escape closes the list and leaves the chosen text.
    QTest::keyClick(prov->list(), Qt::Key_Escape);
    QVERIFY(!prov->isDroppedDown());
    QCOMPARE(prov->text(), QStringLiteral("MN"));

    // A press outside the open list closes it; when the press falls on the arrow, the
    // arrow's own click does not open the list again at once.
    auto pressAt = [prov](QWidget* w, QPoint at) {
        const QPoint global = w->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, prov->list()->mapFromGlobal(global), global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(prov->list(), &press);
    };
    QAction* arrow = prov->findChild<QAction*>(QStringLiteral("txtProvRes_tendina"));
    QVERIFY(arrow);
    arrow->trigger();
    QVERIFY(prov->isDroppedDown());
    pressAt(frmClienti->txtNote, QPoint(5, 5));
    QVERIFY(!prov->isDroppedDown());
    arrow->trigger();
    QVERIFY(prov->isDroppedDown());
    // The point 8 pixels in from the right edge falls on the arrow. After that press closes the
    // list, the next arrow trigger is swallowed and only the one after reopens it.
    pressAt(prov, QPoint(prov->width() - 8, prov->height() / 2));
    QVERIFY(!prov->isDroppedDown());
    arrow->trigger();
    QVERIFY(!prov->isDroppedDown());
    arrow->trigger();
    QVERIFY(prov->isDroppedDown());
    QTest::keyClick(prov->list(), Qt::Key_Escape);
    QCOMPARE(prov->text(), QStringLiteral("MN"));

    // The choice is saved like a typed code.
    click(frmClienti->cmdSalva);
    // 240 is the ProvRes offset, which now holds the chosen MN. ProvNasc at offset 133 keeps the
    // loaded EE.
    QCOMPARE(s.env.read(Archive).mid(240, 3), QByteArray("\x02MN"));
    QCOMPARE(s.env.read(Archive).mid(133, 3), QByteArray("\x02" "EE"));
}

void TestClienti::provinceListKeepsHighlight_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("opener");
    // Two fields times three ways to open the list give six rows.
    for (const char* field : {"txtProvNasc", "txtProvRes"}) {
        for (const char* opener : {"F4", "Alt+Down", "arrow"})
            QTest::addRow("%s %s", field, opener) << QString::fromLatin1(field) << QString::fromLatin1(opener);
    }
}

// The yellow rectangle stays while the field's list is open: the field keeps the
// focus for the user, who goes on typing in it once the list closes.
void TestClienti::provinceListKeepsHighlight()
{
    QFETCH(QString, field);
    QFETCH(QString, opener);
    Session s;
    s.show();
    auto* prov = frmClienti->findChild<TComboEdit*>(field);
    QVERIFY(prov);
    QWidget* eff = frmClienti->findChild<QWidget*>(QStringLiteral("eff") + field.mid(3));
    QVERIFY(eff);
    // Clicking the field gives it focus, and with it the visible rectangle.
    click(prov);
    QVERIFY(eff->isVisible());
    if (opener == QLatin1String("F4"))
        QTest::keyClick(prov, Qt::Key_F4);
    else if (opener == QLatin1String("Alt+Down"))
        QTest::keyClick(prov, Qt::Key_Down, Qt::AltModifier);
    else
        prov->findChild<QAction*>(field + QStringLiteral("_tendina"))->trigger();
    QVERIFY(prov->isDroppedDown());
    QVERIFY(eff->isVisible());
    QTest::keyClick(prov->list(), Qt::Key_Down);
    QVERIFY(eff->isVisible());
    QTest::keyClick(prov->list(), Qt::Key_Return);
    QVERIFY(!prov->isDroppedDown());
    QCOMPARE(focusName(), field);
    QVERIFY(eff->isVisible());
    // Leaving the field still hides it.
    QTest::keyClick(prov, Qt::Key_Return);
    QVERIFY(focusName() != field);
    QVERIFY(!eff->isVisible());
}

void TestClienti::emailButton_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("opened");
    // opened is the quoted mailto argument the window asks to open. The address is trimmed and
    // nothing else changes.
    QTest::newRow("address") << "  mario.rossi@lab.it  " << "\"mailto:mario.rossi@lab.it\"";
    QTest::newRow("empty field") << "" << "\"mailto:\"";
    QTest::newRow("blank inside kept") << "a b@c.it" << "\"mailto:a b@c.it\"";
}

void TestClienti::emailButton()
{
    QFETCH(QString, email);
    QFETCH(QString, opened);
    Session s;
    s.show();
    // setValue puts the text in without typing, so no key-release cleaning runs first.
    frmClienti->txtEmail->setValue(email);
    click(frmClienti->btnEmail);
    // Exactly one open request, and no message even for an empty address.
    QCOMPARE(s.env.opened, QStringList{opened});
    QVERIFY(s.env.messages.isEmpty());
}

void TestClienti::help()
{
    Session s;
    s.show();
    QString title;
    QStringList blocks;
    bool owned = false;
    // The handler receives the dialog the window runs modally, records what it shows, and closes
    // it with its close button.
    s.env.dialogs.push_back([&](QDialog* d) {
        auto* guida = qobject_cast<TfrmGuida*>(d);
        QVERIFY(guida);
        // The guide must be owned by the customer window.
        owned = guida->parentWidget() == frmClienti;
        title = guida->lblTitolo->text();
        for (QTextBlock b = guida->txtGuida->document()->begin(); b.isValid(); b = b.next())
            blocks.append(b.text());
        click(guida->btnChiudi);
    });
    click(frmClienti->cmdGuida);
    QCOMPARE(s.env.modalRuns, QStringList{"TfrmGuida"});
    QVERIFY(owned);
    QCOMPARE(title, QStringLiteral("Applicazione Anagrafica clienti."));
    const QStringList firstWords = {
        "L'applicazione Anagrafica clienti memorizza le informazioni",
        "Nell'Anagrafica clienti è possibile annotare",
        "Per inserire una scheda in archivio,",
        "Se esistono importanti questioni in sospeso con il cliente,",
        "Il pulsante Duplica è utile",
        "Per trovare le schede dei clienti in archivio",
        "La funzione Allega file consente",
        "Appositi pulsanti consentono di controllare",
        "La scheda di ogni singolo cliente può essere visualizzata in anteprima,",
    };
    // Nine paragraphs, one empty line between each two, none before or after.
    QCOMPARE(blocks.size(), 17);
    for (int i = 0; i < blocks.size(); ++i) {
        if (i % 2) {
            QVERIFY(blocks[i].isEmpty());
        } else {
            const QString expected = firstWords[i / 2];
            QVERIFY2(blocks[i].startsWith(expected), qPrintable(blocks[i]));
            // Each paragraph must run over 40 characters past its opening words, so a truncated
            // text fails.
            QVERIFY2(blocks[i].size() > expected.size() + 40, qPrintable(blocks[i]));
        }
    }
}

void TestClienti::checkers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    // dialog is the class name expected in modalRuns. input names the edit inside the dialog that
    // receives the text.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("input");
    // passed is the trimmed text the checker should show.
    QTest::addColumn<QString>("passed");
    QTest::newRow("fiscal code") << "btnCodFisc" << "txtCodFisc" << "RSSMRA80A01H501U"
                                 << "TfrmCodFisc" << "txtCodFisc" << "RSSMRA80A01H501U";
    QTest::newRow("empty fiscal code") << "btnCodFisc" << "txtCodFisc" << "" << "TfrmCodFisc" << "txtCodFisc" << "";
    // Eleven digits in the fiscal-code field open the VAT-number checker instead.
    QTest::newRow("company's fiscal code") << "btnCodFisc" << "txtCodFisc" << " 01234567890 "
                                           << "TfrmPartitaIva" << "txtPartitaIva" << "01234567890";
    // A letter among the digits keeps the fiscal-code checker.
    QTest::newRow("fiscal code with a letter") << "btnCodFisc" << "txtCodFisc" << "0123456789X"
                                               << "TfrmCodFisc" << "txtCodFisc" << "0123456789X";
    QTest::newRow("VAT number") << "btnPartitaIva" << "txtPartitaIva" << "01234567890"
                                << "TfrmPartitaIva" << "txtPartitaIva" << "01234567890";
    QTest::newRow("card") << "btnCarta" << "txtCarta" << "4111111111111111"
                          << "TfrmCarta" << "txtNumero" << "4111111111111111";
    QTest::newRow("IBAN") << "btnIban" << "txtIban" << "  IT60X0542811101000000123456 "
                          << "TfrmIban" << "txtIban" << "IT60X0542811101000000123456";
}

// Each check picture opens its checker over this window with the field's trimmed text.
void TestClienti::checkers()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, dialog);
    QFETCH(QString, input);
    QFETCH(QString, passed);
    Session s;
    s.show();
    // setValue puts the untrimmed value in directly, so only the checker's own trimming is tested.
    edit(field)->setValue(value);
    frmClienti->txtScadeCarta->setText(QStringLiteral("12/30"));
    QString shown;
    bool owned = false;
    // The handler reads the checker's input edit while the dialog is open.
    s.env.dialogs.push_back([&](QDialog* d) {
        owned = d->parentWidget() == frmClienti;
        auto* in = d->findChild<TEdit*>(input);
        QVERIFY(in);
        shown = in->text();
    });
    click(control<TPicture>(button));
    QCOMPARE(s.env.modalRuns, QStringList{dialog});
    QVERIFY(owned);
    QCOMPARE(shown, passed);
    // Opening a checker leaves the field's own text untouched.
    QCOMPARE(edit(field)->text(), value);
}

// The attachments dialog starts from the card's six labels and writes its result back
// into them; the record keeps it once saved.
void TestClienti::attachments()
{
    Session s;
    s.show();
    frmClienti->txtCliente->setText(QStringLiteral("Rossi"));
    // One attachment is set on the card beforehand, so the dialog must start from the labels.
    frmClienti->lblFile01->setText(QStringLiteral("/dati/contratto 2026.pdf"));
    frmClienti->lblDesc01->setText(QStringLiteral("Contratto"));
    QStringList seen;
    QString tag;
    s.env.dialogs.push_back([&](QDialog* d) {
        // The dialog fills the second attachment and applies, so its result flows back into the
        // card's labels.
        auto* dlg = qobject_cast<TfrmAllegaCartella*>(d);
        QVERIFY(dlg);
        QCOMPARE(dlg->parentWidget(), frmClienti);
        tag = dlg->lblMemory->text();
        for (TEdit* e : {dlg->txtFile01, dlg->txtDesc01, dlg->txtFile02, dlg->txtDesc02, dlg->txtFile03, dlg->txtDesc03})
            seen.append(e->text());
        dlg->txtFile02->setText(QStringLiteral("/dati/preventivo.odt"));
        dlg->txtDesc02->setText(QStringLiteral("Preventivo"));
        click(dlg->btnApplica);
    });
    click(frmClienti->cmdFile);
    QCOMPARE(s.env.modalRuns, QStringList{"TfrmAllegaCartella"});
    QCOMPARE(tag, QStringLiteral("clienti"));
    // The dialog reads the labels as pairs: file then description, for 01, 02 and 03.
    QCOMPARE(seen, (QStringList{"/dati/contratto 2026.pdf", "Contratto", "", "", "", ""}));
    QCOMPARE(frmClienti->lblFile01->text(), QStringLiteral("/dati/contratto 2026.pdf"));
    QCOMPARE(frmClienti->lblFile02->text(), QStringLiteral("/dati/preventivo.odt"));
    QCOMPARE(frmClienti->lblDesc02->text(), QStringLiteral("Preventivo"));
    QVERIFY(!s.env.exists(Archive)); // nothing is stored before Save

    click(frmClienti->cmdSalva);
    // Once saved, the attachments are stored in their own fields of the record.
    QCOMPARE(s.env.read(Archive),
             RecordBytes(table(), {{"Cliente", "Rossi"}, {"File01", "/dati/contratto 2026.pdf"},
                                   {"Desc01", "Contratto"}, {"File02", "/dati/preventivo.odt"},
                                   {"Desc02", "Preventivo"}}));
}

void TestClienti::hints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    const QList<QPair<QString, QString>> hints = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPDF", "Esporta la scheda in formato PDF."},
        {"cmdRicontatta", "Visualizza il riepilogo dei clienti da ricontattare."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"btnPartitaIva", "Controlla il numero di partita IVA."},
        {"btnCarta", "Controlla il numero di carta di credito."},
        {"btnIban", "Controlla l'IBAN."},
        {"chkRicontatta", "Annota che il cliente è da ricontattare per questioni in sospeso."},
    };
    // Each row is named after its control.
    for (const auto& [control, hint] : hints)
        QTest::newRow(qPrintable(control)) << control << hint;
}

void TestClienti::hints()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    Session s;
    s.show();
    QWidget* w = frmClienti->findChild<QWidget*>(control);
    QVERIFY(w);
    // Clearing the panel first means any hint seen must come from this move.
    frmClienti->panInfo->clear();
    // The test screen is smaller than the layout: the move is handed to the control.
    const QPoint centre = w->rect().center();
    QMouseEvent move(QEvent::MouseMove, centre, w->mapToGlobal(centre), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QCOMPARE(frmClienti->panInfo->text(), hint);
}

void TestClienti::hintClearedByBackground()
{
    Session s;
    // Before the window is shown, the panel already holds the ready text of a new card.
    QCOMPARE(frmClienti->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    s.show();
    auto moveOver = [](QWidget* w, QPoint at = QPoint(2, 2)) {
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    };
    const QString salva = QStringLiteral("Salva la scheda corrente in archivio.");
    // For each area, a hint is set from Save, then kept while over the name edit, then emptied by
    // the area.
    for (const char* area : {"shpSezione1", "shpSezione5", "imgSezione3", "panComandi", "imgDecoro", "panBarra",
                             "panNavigazione", "lblPosizione", "panContainer", "effCliente"}) {
        moveOver(frmClienti->cmdSalva);
        QCOMPARE(frmClienti->panInfo->text(), salva);
        moveOver(frmClienti->txtCliente); // an edit keeps the last hint
        QCOMPARE(frmClienti->panInfo->text(), salva);
        QWidget* w = frmClienti->findChild<QWidget*>(QLatin1String(area));
        QVERIFY2(w, area);
        moveOver(w);
        QVERIFY2(frmClienti->panInfo->text().isEmpty(), area);
    }
}

// The launcher's customer tile shows a blank card; closing it shows the launcher.
void TestClienti::launcherAndClosing()
{
    Session s;
    s.env.write(Archive, archiveOf(2));
    frmAvvio->Show();
    // The launcher's tile shows the customer window and hides the launcher.
    click(frmAvvio->imgClienti);
    QVERIFY(frmClienti->isVisible());
    QVERIFY(!frmAvvio->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(frmClienti));
    QCOMPARE(focusName(), QStringLiteral("txtCliente"));
    // A record is loaded and edited without saving, to check that Exit neither asks nor writes.
    click(frmClienti->cmdUltimo);
    frmClienti->txtNote->setText(QStringLiteral("non salvata"));

    click(frmClienti->cmdEsci);
    QVERIFY(!frmClienti->isVisible());
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(s.env.messages.isEmpty());
    // The unsaved note never reaches the archive.
    QCOMPARE(s.env.read(Archive), archiveOf(2));

    // The desktop's close button returns to the launcher too, and the next showing is blank.
    click(frmAvvio->btnClienti);
    CheckEveryControl(frmClienti, table(), {});
    QCOMPARE(frmClienti->lblPosizione->text(), QString());
    // Closing the window the way the desktop's close button does also brings back the launcher.
    frmClienti->close();
    QVERIFY(!frmClienti->isVisible());
    QVERIFY(frmAvvio->isVisible());
    // Closing the customer window does not end the program.
    QCOMPARE(s.env.terminations, 0);
}

// Creates the application object and runs every private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestClienti)
#include "test_clienti.moc"
