/*
 * Drives the card archive through its layers: the length-prefixed text field and yes/no flag of
 * ShortString, the fixed-size RecordFile with its confirmed writes, and the TfrmProva card window,
 * clicked and typed into as a user would. Most window cases write fixture records from Scheda
 * straight into a TestEnv folder and click a command picture. They then compare the controls, the
 * environment's message log and the archive bytes read back. Each window case builds its own Card,
 * so every case starts from a fresh folder and a freshly shown window. FailingCall and
 * FileSizeLimit make syncs, closes or file growth fail, and the cases check that the archive bytes
 * stay as they were.
 */
#include <QtTest>

#include "common/core/RecordTable.h"
#include "platform/core/Cp1252.h"
#include "platform/core/RecordFile.h"
#include "platform/core/ShortString.h"
#include "support/CardWindow.h"
#include "support/FailingSync.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnv.h"

#include <QDir>

namespace {

// S is the size in bytes of one archive record, so record n starts at byte (n - 1) * S.
const int S = TfrmProva::kSize;
// The archive's file name, used relative to the TestEnv folder through env.read, env.write and
// env.exists.
const QString kArchive = TfrmProva::ArchiveName();

// Turns a UTF-8 literal into the code-page bytes the archive stores; the à of Città becomes the
// single byte 0xE0, as the windows-1252 row below expects.
QByteArray cp(const char* utf8) { return Cp1252::Encode(QString::fromUtf8(utf8)); }

// Fixture record with the flag set and one attachment with its description; every other field
// keeps whatever Scheda default-constructs.
Scheda anna()
{
    Scheda s;
    s.nome = "Anna Rossi";
    s.citta = "Roma";
    s.codice = "A1";
    // Length byte 2 followed by the code-page text the flag cases call Sì; the window shows it as
    // a checked box.
    s.attivo = QByteArray("\x02S\xEC", 3);
    s.file01 = "/home/lab/preventivo.pdf";
    s.desc01 = "Preventivo";
    return s;
}

// Fixture record with all three attachments and descriptions and no flag set, so it loads with the
// box clear.
Scheda bruno()
{
    Scheda s;
    s.nome = "Bruno Bianchi";
    s.citta = "Milano";
    s.codice = "B2";
    s.file01 = "/doc/b.pdf";
    s.file02 = "/doc/c.pdf";
    s.file03 = "/doc/d.pdf";
    s.desc01 = "Uno";
    s.desc02 = "Due";
    s.desc03 = "Tre";
    return s;
}

Scheda carla()
{
    Scheda s;
    s.nome = "Carla Verdi";
    // The code-page form of Città, which loadFillsEveryControl expects the window to show after
    // loading.
    s.citta = "Citt\xE0";
    s.codice = "  C3 "; // blanks on disk are not shown
    s.attivo = QByteArray("\x02S\xEC", 3);
    return s;
}

// Three records back to back: Anna is record 1, Bruno record 2 and Carla record 3, as the
// navigation rows expect.
QByteArray three() { return anna().bytes() + bruno().bytes() + carla().bytes(); }

// Types like a user: ASCII through key clicks, any other character as its own key event.
void type(QWidget* w, const QString& text)
{
    // Non-ASCII characters go out as a click with Qt::Key_unknown, so the widget receives the
    // character only as the event's text.
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClicks(w, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Left-clicks the middle of a command picture, the way a user triggers a command.
void click(TPicture* p) { QTest::mouseClick(p, Qt::LeftButton, {}, p->rect().center()); }

// Record n (1-based) of the archive.
QByteArray record(const QByteArray& file, int n) { return file.mid((n - 1) * S, S); }

} // namespace

// QtTest runs the private slots in declaration order, and each _data slot feeds its rows to the
// slot of the same name without the suffix.
class TestArchive : public QObject {
    Q_OBJECT

    struct Card {
        // Declared before w, so the environment is built before the window and destroyed after it.
        TestEnv env;
        TfrmProva w;
        Card()
        {
            // Waits until the window is exposed, so later clicks and focus checks reach a visible
            // widget; a timeout fails the case through QVERIFY.
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
        }
        // Looks up a command picture by the object name the data rows carry, such as cmdPrimo.
        TPicture* command(const QString& name) { return w.findChild<TPicture*>(name); }
        // The card as the user sees it: fields, box, attachments, number.
        QStringList shown() const
        {
            // Eleven entries: the three edits, the box as x or -, three file labels, three
            // descriptions, and the position label last, which callers replace through
            // shown().last().
            return {w.txtNome->text(), w.txtCitta->text(), w.txtCodice->text(),
                    w.chkAttivo->isChecked() ? "x" : "-",
                    w.lblFile01->text(), w.lblFile02->text(), w.lblFile03->text(),
                    w.lblDesc01->text(), w.lblDesc02->text(), w.lblDesc03->text(),
                    w.lblPosizione->text()};
        }
        void draft()
        {
            // Fills some controls with values no fixture record has. A name of Bozza after a click
            // therefore means nothing was loaded, and a loaded record would have replaced it.
            w.txtNome->setText("Bozza");
            w.txtCitta->setText("Pisa");
            w.chkAttivo->setChecked(true);
            w.lblFile01->setText("/bozza.pdf");
        }
    };

private slots:
    // --- the short string field ------------------------------------------------------

    void scriviCampo_data()
    {
        // Each row gives the text to write, the capacity, the expected capacity + 1 bytes (length
        // byte and body) and what LeggiCampo returns.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("trimmed") << "  abc  " << 10 << Field("abc", 10) << "abc";
        // Codes up to 32 are trimmed at both ends but 127 counts as text, so only ab and the 127
        // byte are stored, with length 3.
        QTest::newRow("codes up to 32 trimmed, 127 kept")
            << QString::fromUtf8("\t\x01 ab\x7f \n\r") << 5 << Field("ab\x7f", 5) << "ab\x7f";
        QTest::newRow("cut to the capacity") << "abcdef" << 4 << Field("abcd", 4) << "abcd";
        // The cut keeps the blank: "ab cd" with capacity 3 stores "ab " on disk, but the read
        // trims it to "ab".
        QTest::newRow("cut before a blank reads back trimmed") << "ab cd" << 3 << Field("ab ", 3) << "ab";
        QTest::newRow("windows-1252") << QString::fromUtf8("Città € Ÿ") << 20
                                      << Field("Citt\xE0 \x80 \x9F", 20) << QString::fromUtf8("Città € Ÿ");
        QTest::newRow("outside the code page") << QString::fromUtf8("ł😀x") << 10 << Field("??x", 10) << "??x";
        // An unpaired low surrogate also becomes a single ?.
        QTest::newRow("lone surrogate") << (QString(QChar(0xDC00)) + "a") << 10 << Field("?a", 10) << "?a";
        QTest::newRow("empty") << "" << 3 << Field("", 3) << "";
        QTest::newRow("full capacity") << "xy" << 2 << Field("xy", 2) << "xy";
    }
    void scriviCampo()
    {
        QFETCH(QString, text);
        QFETCH(int, capacity);
        QFETCH(QByteArray, stored);
        QFETCH(QString, readBack);
        // A buffer full of another record's bytes: only the field changes, tail zeroed.
        QByteArray buf(capacity + 2, 'X');
        // The byte at capacity + 1 must still be X afterwards, proving that the write stays inside
        // its capacity + 1 bytes.
        ShortString::ScriviCampo(buf.data(), capacity, text);
        QCOMPARE(buf.left(capacity + 1), stored);
        QCOMPARE(buf.at(capacity + 1), 'X');
        // Reading the same buffer back also checks the length byte that ScriviCampo wrote.
        QCOMPARE(ShortString::LeggiCampo(buf.constData(), capacity), readBack);
    }

    void leggiCampoNeverPastTheField_data()
    {
        // The length byte is capped at the capacity: 255 and capacity + 1 with capacity 4 both
        // read just abcd, never the bytes NEXT or N that follow.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("value");
        QTest::newRow("length 255") << QByteArray("\xFF" "abcdNEXT") << 4 << "abcd";
        QTest::newRow("length capacity + 1") << QByteArray("\x05" "abcdN") << 4 << "abcd";
        QTest::newRow("length 0") << QByteArray("\x00" "abcd", 5) << 4 << "";
        // Length 4 covers a blank, a tab, z and a blank; the read trims blanks and controls at
        // both ends, leaving z.
        QTest::newRow("blanks and controls") << QByteArray("\x04 \x09z ") << 4 << "z";
    }
    void leggiCampoNeverPastTheField()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, capacity);
        QFETCH(QString, value);
        QCOMPARE(ShortString::LeggiCampo(bytes.constData(), capacity), value);
    }

    void flagBytes()
    {
        // Four x bytes show that ScriviFlag writes exactly three, a length byte and two
        // characters, and leaves f[3] alone.
        char f[4] = {'x', 'x', 'x', 'x'};
        ShortString::ScriviFlag(f, true);
        QCOMPARE(QByteArray(f, 4), QByteArray("\x02S\xECx", 4));
        ShortString::ScriviFlag(f, false);
        QCOMPARE(QByteArray(f, 4), QByteArray("\x02Nox", 4));
        QCOMPARE(ShortString::LeggiFlag("\x02S\xEC"), std::optional<bool>(true));
        QCOMPARE(ShortString::LeggiFlag("\x02No"), std::optional<bool>(false));
        QCOMPARE(ShortString::LeggiFlag("\x03S\xEC"), std::optional<bool>(true)); // length cut to 2
        // Only the two exact spellings written above give a value. A lowercase s or a zero length
        // gives an empty optional, which flagLoading shows the window treating as leave the box as
        // it is.
        QCOMPARE(ShortString::LeggiFlag("\x02s\xEC"), std::optional<bool>());
        QCOMPARE(ShortString::LeggiFlag("\x00\x00\x00"), std::optional<bool>());
    }

    // --- the record file ---------------------------------------------------------------

    void recordFile()
    {
        // RecordFile(4) works on 4-byte records: count is the number of whole records, read and
        // write take 1-based numbers, and write accepts 1 to count + 1, the last meaning append.
        TestEnv env;
        const QString path = env.file("r.bin");
        RecordFile f(4);
        QVERIFY(f.open(path));
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(f.count(), 0);
        // Even record 1 is out of range while the file is empty.
        QVERIFY(!f.read(1, nullptr));
        QVERIFY(!f.write(2, "AAAA")); // beyond count + 1
        // Record 0 is refused as well, because numbering starts at 1.
        QVERIFY(!f.write(0, "AAAA"));
        QVERIFY(f.write(1, "AAAA"));
        // On disk at once, seen by another reader while still open.
        QCOMPARE(env.read("r.bin"), QByteArray("AAAA"));
        // Appends record 2 and then overwrites record 1 in place, so the file must end up as
        // CCCCBBBB.
        QVERIFY(f.write(2, "BBBB"));
        QVERIFY(f.write(1, "CCCC"));
        // The fifth byte stays zero and ends the string, so QByteArray(buf) takes exactly the four
        // bytes read.
        char buf[5] = {};
        QVERIFY(f.read(2, buf));
        QCOMPARE(QByteArray(buf), QByteArray("BBBB"));
        QVERIFY(!f.read(3, buf));
        f.close();
        QCOMPARE(env.read("r.bin"), QByteArray("CCCCBBBB"));

        // An incomplete last record is not counted; the next append overwrites it.
        env.write("r.bin", "CCCCBBBBzz");
        // The 10 bytes hold two whole 4-byte records, so count is 2 and the 2 extra bytes are
        // ignored; record 3 then starts at byte 8, over zz.
        QVERIFY(f.open(path));
        QCOMPARE(f.count(), 2);
        QVERIFY(!f.read(3, buf));
        QVERIFY(f.write(3, "DDDD"));
        QCOMPARE(f.count(), 3);
        f.close();
        QCOMPARE(env.read("r.bin"), QByteArray("CCCCBBBBDDDD"));

        // A folder in the way: no open, nothing created or removed.
        QVERIFY(QDir(env.folder()).mkdir("d.bin"));
        // Opening a path that is a directory fails and leaves the directory in place; a path whose
        // parent folder does not exist fails too.
        QVERIFY(!f.open(env.file("d.bin")));
        QVERIFY(!f.isOpen());
        QVERIFY(QFileInfo(env.file("d.bin")).isDir());
        QVERIFY(!f.open(env.file("missing/r.bin")));
    }

    // A record is written only once the disk confirms it: its bytes synced, what a close
    // would report about them taken, and, for the first record of an empty file (an
    // archive just created), the folder entry that names the file. A failure anywhere
    // puts the old bytes back, a grown file cut back to its old length.
    void recordWriteIsConfirmed_data()
    {
        QTest::addColumn<QByteArray>("old"); // null: no file yet
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("call"); // the FileSync::Call that fails
        QTest::addColumn<int>("from"); // the first such call that fails
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("synced");
        // Rows that start a file (null or empty old) expect a longer sync sequence than a plain
        // append. from counts calls of the chosen kind, so Sync with from 2 lets the first sync
        // pass and fails the second.
        const int sync = int(FileSync::Call::Sync);
        const int close = int(FileSync::Call::Close);
        const int never = FailingCall::Never;
        const QByteArray one("AAAA");
        QTest::newRow("created, synced") << QByteArray() << 1 << sync << never << true << QByteArray("fd");
        QTest::newRow("empty, synced") << QByteArray("") << 1 << sync << never << true << QByteArray("fd");
        QTest::newRow("appended, synced") << one << 2 << sync << never << true << QByteArray("f");
        QTest::newRow("created, folder's sync fails") << QByteArray() << 1 << sync << 2 << false << QByteArray("fdf");
        QTest::newRow("created, close fails") << QByteArray() << 1 << close << 1 << false << QByteArray("ff");
        QTest::newRow("appended, close fails") << one << 2 << close << 1 << false << QByteArray("ff");
        QTest::newRow("over a record, close fails") << one << 1 << close << 1 << false << QByteArray("ff");
    }
    void recordWriteIsConfirmed()
    {
        QFETCH(QByteArray, old);
        QFETCH(int, n);
        QFETCH(int, call);
        QFETCH(int, from);
        QFETCH(bool, written);
        QFETCH(QByteArray, synced);
        TestEnv env;
        // A null old means no file at all, so open has to create it; an empty array writes a
        // zero-length file first.
        if (!old.isNull())
            env.write("r.bin", old);
        RecordFile f(4);
        {
            // The fault lives only inside this block, so the close and read below run without
            // injected failures; synced() is the call sequence it recorded.
            FailingCall fault(FileSync::Call(call), from);
            QVERIFY(f.open(env.file("r.bin")));
            QCOMPARE(f.write(n, "BBBB"), written);
            QCOMPARE(fault.synced(), synced);
        }
        f.close();
        // On success the expected bytes are the old ones up to record n followed by BBBB: AAAA
        // with n 2 gives AAAABBBB, and with n 1 gives BBBB. On failure the old bytes stay as they
        // were.
        QByteArray now = old;
        if (written)
            now = now.left((n - 1) * 4) + "BBBB";
        // A file created by open but not written stays behind as an empty file, so a null
        // expectation compares as empty.
        QCOMPARE(env.read("r.bin"), now.isNull() ? QByteArray("") : now);
    }

    // --- the card window protocol ------------------------------------------------------

    void emptyArchive_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("told");
        // A missing archive and one shorter than a record both hold zero records; before and after
        // are the position label, and told says whether the no-records message appears.
        QTest::newRow("first, missing") << "cmdPrimo" << true << "" << "" << true;
        QTest::newRow("first from 3") << "cmdPrimo" << false << "3" << "3" << true;
        QTest::newRow("last, missing") << "cmdUltimo" << true << "3" << "3" << true;
        QTest::newRow("previous from empty") << "cmdIndietro" << false << "" << "" << true;
        QTest::newRow("previous from 3, missing") << "cmdIndietro" << true << "3" << "3" << true;
        // Previous at 1 changes nothing and shows no message.
        QTest::newRow("previous at 1") << "cmdIndietro" << false << "1" << "1" << false;
        QTest::newRow("next from empty, missing") << "cmdAvanti" << true << "" << "" << true;
        // Next from a label beyond the count clears the label but keeps the draft.
        QTest::newRow("next from 3") << "cmdAvanti" << false << "3" << "" << true;
    }
    void emptyArchive()
    {
        QFETCH(QString, command);
        QFETCH(bool, missing);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, told);
        Card c;
        if (!missing)
            c.env.write(kArchive, QByteArray(S - 1, 'z')); // less than one record
        // The draft and the preset label must survive the click, and only the label may change, to
        // after.
        c.draft();
        c.w.lblPosizione->setText(before);
        QStringList shown = c.shown();
        click(c.command(command));
        shown.last() = after;
        QCOMPARE(c.shown(), shown);
        // The archive is opened but never written: a missing one is created empty, and a short one
        // keeps its S - 1 bytes.
        QCOMPARE(c.env.read(kArchive).size(), missing ? 0 : S - 1);
        QVERIFY(c.env.exists(kArchive));
        QCOMPARE(c.env.messages.size(), told ? 1 : 0);
        if (told) {
            QCOMPARE(c.env.last().kind, Msg::Kind::Information);
            QCOMPARE(c.env.last().text, QString::fromUtf8("L'archivio non contiene nessuna scheda."));
        }
    }

    void navigation_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("nome");
        // With three records, First, Last and moves inside 1..3 load the record named in nome; a
        // move past either end, or from a label beyond the count such as 5, keeps the draft and
        // the label.
        QTest::newRow("first") << "cmdPrimo" << "3" << "1" << "Anna Rossi";
        QTest::newRow("last") << "cmdUltimo" << "" << "3" << "Carla Verdi";
        // An empty label means no record is loaded yet, so both Next and Previous load record 1.
        QTest::newRow("next from empty") << "cmdAvanti" << "" << "1" << "Anna Rossi";
        QTest::newRow("next from 1") << "cmdAvanti" << "1" << "2" << "Bruno Bianchi";
        QTest::newRow("next from 2") << "cmdAvanti" << "2" << "3" << "Carla Verdi";
        QTest::newRow("next at the last") << "cmdAvanti" << "3" << "3" << "Bozza";
        QTest::newRow("next beyond the last") << "cmdAvanti" << "5" << "5" << "Bozza";
        QTest::newRow("previous from empty") << "cmdIndietro" << "" << "1" << "Anna Rossi";
        QTest::newRow("previous from 2") << "cmdIndietro" << "2" << "1" << "Anna Rossi";
        QTest::newRow("previous from 3") << "cmdIndietro" << "3" << "2" << "Bruno Bianchi";
        QTest::newRow("previous at 1") << "cmdIndietro" << "1" << "1" << "Bozza";
        // Blanks around the number are accepted: " 1 " behaves as 1, and the label keeps its
        // blanks.
        QTest::newRow("previous at 1 with blanks") << "cmdIndietro" << " 1 " << " 1 " << "Bozza";
    }
    void navigation()
    {
        QFETCH(QString, command);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, nome);
        Card c;
        c.env.write(kArchive, three());
        c.draft();
        c.w.lblPosizione->setText(before);
        click(c.command(command));
        QCOMPARE(c.w.lblPosizione->text(), after);
        QCOMPARE(c.w.txtNome->text(), nome);
        // Navigation never writes and shows no message, even when the move goes nowhere.
        QVERIFY(c.env.messages.isEmpty());
        QCOMPARE(c.env.read(kArchive), three());
    }

    void loadFillsEveryControl()
    {
        Card c;
        c.env.write(kArchive, three());
        // Two clicks on Next from an empty label reach record 2.
        click(c.w.cmdAvanti);
        click(c.w.cmdAvanti);
        QCOMPARE(c.shown(), QStringList({"Bruno Bianchi", "Milano", "B2", "-", "/doc/b.pdf", "/doc/c.pdf",
                                         "/doc/d.pdf", "Uno", "Due", "Tre", "2"}));
        click(c.w.cmdAvanti);
        // Carla shows the trimmed code and the decoded city, and her attachment labels come back
        // empty after Bruno's three.
        QCOMPARE(c.shown(), QStringList({"Carla Verdi", QString::fromUtf8("Città"), "C3", "x", "", "", "", "",
                                         "", "", "3"}));
        QVERIFY(c.env.messages.isEmpty());
    }

    void flagLoading_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        // The box changes only for the two exact flag spellings; an empty flag, SI, lowercase sì
        // or a length byte of 1 leave it as it was before loading.
        QTest::newRow("Sì checks") << QByteArray("\x02S\xEC", 3) << false << true;
        QTest::newRow("No clears") << QByteArray("\x02No", 3) << true << false;
        QTest::newRow("empty keeps checked") << QByteArray(3, '\0') << true << true;
        QTest::newRow("empty keeps clear") << QByteArray(3, '\0') << false << false;
        QTest::newRow("SI keeps checked") << QByteArray("\x02SI", 3) << true << true;
        QTest::newRow("sì keeps clear") << QByteArray("\x02s\xEC", 3) << false << false;
        QTest::newRow("N keeps checked") << QByteArray("\x01No", 3) << true << true;
    }
    void flagLoading()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, before);
        QFETCH(bool, after);
        Card c;
        Scheda s = anna();
        // Anna's record with only the flag bytes replaced, written as the only record.
        s.attivo = stored;
        c.env.write(kArchive, s.bytes());
        c.w.chkAttivo->setChecked(before);
        click(c.w.cmdPrimo);
        QCOMPARE(c.w.lblPosizione->text(), QString("1"));
        QCOMPARE(c.w.chkAttivo->isChecked(), after);
    }

    // A length byte beyond the capacity never reads into the next field.
    void oversizedLengthByte()
    {
        Card c;
        QByteArray r = anna().bytes();
        // The name's length byte becomes 255 and its 30 body bytes become n. The load must stop at
        // the 30-byte capacity and still read Roma from the city field.
        r[0] = char(0xFF);
        r.replace(1, 30, QByteArray(30, 'n'));
        c.env.write(kArchive, r);
        click(c.w.cmdPrimo);
        QCOMPARE(c.w.txtNome->text(), QString(30, 'n'));
        QCOMPARE(c.w.txtCitta->text(), QString("Roma"));
        QVERIFY(c.env.messages.isEmpty());
    }

    void saveMandatory_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("citta");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("focus");
        // Name is checked before city, so with both empty the name warning wins; text made only of
        // blanks counts as empty.
        QTest::newRow("both empty") << "" << "" << TfrmProva::NomeMancante() << "txtNome";
        QTest::newRow("name blank") << "   " << "Roma" << TfrmProva::NomeMancante() << "txtNome";
        QTest::newRow("city empty") << "Anna" << "" << TfrmProva::CittaMancante() << "txtCitta";
        QTest::newRow("city blank") << "Anna" << "  " << TfrmProva::CittaMancante() << "txtCitta";
    }
    void saveMandatory()
    {
        QFETCH(QString, nome);
        QFETCH(QString, citta);
        QFETCH(QString, warning);
        QFETCH(QString, focus);
        Card c;
        type(c.w.txtNome, nome);
        type(c.w.txtCitta, citta);
        // Moving the focus elsewhere first lets the focus check prove that Save put it on the
        // field named in the warning.
        c.w.txtCodice->setFocus();
        click(c.w.cmdSalva);
        QCOMPARE(c.env.messages.size(), 1);
        QCOMPARE(c.env.last().kind, Msg::Kind::Warning);
        QCOMPARE(c.env.last().text, warning);
        QCOMPARE(c.w.focusWidget()->objectName(), focus);
        QVERIFY(!c.env.exists(kArchive)); // the archive was not even opened
        QCOMPARE(c.w.lblPosizione->text(), QString());
    }

    void saveAppendsThenOverwrites()
    {
        Card c;
        click(c.w.cmdPrimo); // creates the empty archive
        QCOMPARE(c.env.read(kArchive), QByteArray());
        // Drops the no-records message that First showed on the empty archive, so only Save's
        // message is counted.
        c.env.clearMessages();

        // On disk the name must be trimmed, Forlì and €5 must become code-page bytes, and the
        // attachment path must keep its è as one byte.
        type(c.w.txtNome, "  Ada Neri  ");
        type(c.w.txtCitta, QString::fromUtf8("Forlì"));
        type(c.w.txtCodice, QString::fromUtf8("€5"));
        // Clicks 6 pixels from the left edge at mid height to toggle the box; the same point
        // unchecks it again below.
        QTest::mouseClick(c.w.chkAttivo, Qt::LeftButton, {}, QPoint(6, c.w.chkAttivo->height() / 2));
        QVERIFY(c.w.chkAttivo->isChecked());
        c.w.lblFile01->setText(QString::fromUtf8("/home/lab/perizia è.pdf"));
        c.w.lblDesc01->setText("Perizia");
        click(c.w.cmdSalva);

        Scheda s;
        s.nome = "Ada Neri";
        s.citta = "Forl\xEC";
        s.codice = "\x80" "5";
        s.attivo = QByteArray("\x02S\xEC", 3);
        s.file01 = "/home/lab/perizia \xE8.pdf";
        s.desc01 = "Perizia";
        QCOMPARE(c.env.read(kArchive), s.bytes());
        // An empty label means a new card, so Save appends it as record 1 and shows the inserted
        // message.
        QCOMPARE(c.w.lblPosizione->text(), QString("1"));
        QCOMPARE(c.env.messages.size(), 1);
        QCOMPARE(c.env.last().kind, Msg::Kind::Information);
        QCOMPARE(c.env.last().text, QString::fromUtf8("La scheda corrente è stata inserita in archivio."));

        // The label now names record 1: the next save overwrites it.
        QTest::mouseClick(c.w.chkAttivo, Qt::LeftButton, {}, QPoint(6, c.w.chkAttivo->height() / 2));
        click(c.w.cmdSalva);
        // Unchecking the box is the only change, so the whole record equals Ada's with the No
        // flag.
        s.attivo = QByteArray("\x02No", 3);
        QCOMPARE(c.env.read(kArchive), s.bytes());
        QCOMPARE(c.w.lblPosizione->text(), QString("1"));
        QCOMPARE(c.env.last().kind, Msg::Kind::Information);
        QCOMPARE(c.env.last().text,
                 QString::fromUtf8("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    }

    void overwriteTouchesOnlyThatRecord()
    {
        Card c;
        // Five records give record 3 neighbours on both sides; bytes before 2 * S and from 3 * S
        // onward must come back unchanged.
        const QByteArray five = three() + anna().bytes() + bruno().bytes();
        c.env.write(kArchive, five);
        click(c.w.cmdPrimo);
        click(c.w.cmdAvanti);
        click(c.w.cmdAvanti);
        QCOMPARE(c.w.lblPosizione->text(), QString("3"));
        // Clearing first makes the code X alone rather than C3 followed by X.
        c.w.txtCodice->clear();
        type(c.w.txtCodice, "X");
        click(c.w.cmdSalva);

        const QByteArray now = c.env.read(kArchive);
        QCOMPARE(now.size(), 5 * S);
        QCOMPARE(now.left(2 * S), five.left(2 * S));
        QCOMPARE(now.mid(3 * S), five.mid(3 * S));
        Scheda s = carla();
        s.codice = "X";
        // Record 3 equals Carla's with code X, so every other field survives the load and save
        // byte for byte.
        QCOMPARE(record(now, 3), s.bytes());
        QCOMPARE(c.w.lblPosizione->text(), QString("3"));
        QCOMPARE(c.env.messages.size(), 1);
        QCOMPARE(c.env.last().text,
                 QString::fromUtf8("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    }

    void incompleteLastRecord()
    {
        Card c;
        const QByteArray two = anna().bytes() + bruno().bytes();
        // Half a record of Z follows two whole records: the window counts 2, and the next append
        // starts at 2 * S, over the Z bytes.
        c.env.write(kArchive, two + QByteArray(S / 2, 'Z'));
        click(c.w.cmdUltimo);
        QCOMPARE(c.w.lblPosizione->text(), QString("2"));
        QCOMPARE(c.w.txtNome->text(), QString("Bruno Bianchi"));
        // New clears every control and the position label and puts the focus on the name.
        click(c.w.cmdNuovo);
        QCOMPARE(c.shown(), QStringList({"", "", "", "-", "", "", "", "", "", "", ""}));
        QCOMPARE(c.w.focusWidget(), c.w.txtNome);
        type(c.w.txtNome, "Dario");
        type(c.w.txtCitta, "Bari");
        click(c.w.cmdSalva);

        Scheda s;
        s.nome = "Dario";
        s.citta = "Bari";
        QCOMPARE(c.env.read(kArchive), two + s.bytes());
        QCOMPARE(c.w.lblPosizione->text(), QString("3"));
        QCOMPARE(c.env.last().text, QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
    }

    // Bytes after a text are zeros, never what the buffer held from another record.
    void shorterTextLeavesNothingBehind()
    {
        Card c;
        Scheda big = anna();
        // Long values fill most of the name and attachment fields, so shorter text written over
        // them would expose any leftovers.
        big.nome = "Massimiliano Bartolomeo Rossi";
        big.file01 = QByteArray(240, 'f');
        c.env.write(kArchive, big.bytes());
        click(c.w.cmdPrimo);
        c.w.txtNome->clear();
        type(c.w.txtNome, "Max");
        c.w.lblFile01->setText("/a");
        click(c.w.cmdSalva);
        Scheda small = big;
        small.nome = "Max";
        small.file01 = "/a";
        // Equality with small.bytes() shows that the tails of the name and path were zeroed rather
        // than kept from the long values.
        QCOMPARE(c.env.read(kArchive), small.bytes());

        click(c.w.cmdUltimo); // the buffer holds the record again
        // The new record must equal one built from just the name and city, so nothing from the
        // record loaded before New reaches it.
        click(c.w.cmdNuovo);
        type(c.w.txtNome, "Ugo");
        type(c.w.txtCitta, "Asti");
        click(c.w.cmdSalva);
        Scheda ugo;
        ugo.nome = "Ugo";
        ugo.citta = "Asti";
        QCOMPARE(record(c.env.read(kArchive), 2), ugo.bytes());
    }

    void typedTextEncoding_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("blanks around") << "  abc  " << QByteArray("abc") << "abc";
        QTest::newRow("blank inside kept") << " a  b " << QByteArray("a  b") << "a  b";
        QTest::newRow("accented") << QString::fromUtf8("Città") << cp("Città") << QString::fromUtf8("Città");
        QTest::newRow("euro and Y diaeresis") << QString::fromUtf8("€ Ÿ") << QByteArray("\x80 \x9F")
                                              << QString::fromUtf8("€ Ÿ");
        // Ł and ź have no code-page byte and are refused while typing, so only ó and d enter the
        // field and reach the disk.
        QTest::newRow("outside the code page: refused as typed") << QString::fromUtf8("Łódź") << QByteArray("\xF3" "d")
                                                                 << QString::fromUtf8("ód");
        // Thirty characters fill the name field exactly.
        QTest::newRow("full capacity") << QString(30, 'w') << QByteArray(30, 'w') << QString(30, 'w');
    }
    void typedTextEncoding()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        Card c;
        type(c.w.txtNome, typed);
        type(c.w.txtCitta, "Roma");
        click(c.w.cmdSalva);
        const QByteArray file = c.env.read(kArchive);
        // The archive did not exist, so the save appended exactly one record.
        QCOMPARE(file.size(), S);
        QCOMPARE(file.left(31), Field(stored, 30));
        // New and then First reload record 1, so the name checked comes from disk rather than from
        // what was typed.
        click(c.w.cmdNuovo);
        click(c.w.cmdPrimo);
        QCOMPARE(c.w.txtNome->text(), shown);
    }

    void saveOnlyWhatFitsWhole_data()
    {
        QTest::addColumn<QString>("nome"); // put in by the program, as a record or a file would
        QTest::addColumn<QString>("desc02");
        QTest::addColumn<QByteArray>("stored"); // the name on disk; empty when nothing is written
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("focus");
        // w30 fills the 30-character name field. One character more, or 51 in the 50-character
        // second description, makes Save refuse.
        const QString w30(30, QLatin1Char('w'));
        const QString tooLongName = QString::fromUtf8(
            "Attenzione: il campo «Nome» contiene 31 caratteri, ma l'archivio può memorizzarne al massimo 30."
            "\n\r\n\rAccorciare il campo e salvare di nuovo.");
        QTest::newRow("name at full capacity") << w30 << "" << QByteArray(30, 'w') << "" << "txtCodice";
        // Blanks and tabs around the name are trimmed before its length is measured, so this name
        // still fits.
        QTest::newRow("blanks around are not stored") << "  " + w30 + " \t" << "" << QByteArray(30, 'w') << ""
                                                      << "txtCodice";
        QTest::newRow("name one over") << w30 + "w" << "" << QByteArray() << tooLongName << "txtNome";
        // For an over-long description the focus stays on the code field, where it was before
        // Save.
        QTest::newRow("hidden description one over")
            << "Ada" << QString(51, QLatin1Char('d')) << QByteArray()
            << QString::fromUtf8("Attenzione: il campo «Descrizione 2° file allegato» contiene 51 caratteri, ma "
                                 "l'archivio può memorizzarne al massimo 50.\n\r\n\rAccorciare il campo e salvare "
                                 "di nuovo.")
            << "txtCodice";
        // With two fields too long, only the name, checked first, is reported.
        QTest::newRow("two too long: the first is named")
            << w30 + "w" << QString(51, QLatin1Char('d')) << QByteArray() << tooLongName << "txtNome";
    }
    // A value longer than its field would be stored without its tail: Save refuses it
    // and says how much the field holds.
    void saveOnlyWhatFitsWhole()
    {
        QFETCH(QString, nome);
        QFETCH(QString, desc02);
        QFETCH(QByteArray, stored);
        QFETCH(QString, warning);
        QFETCH(QString, focus);
        Card c;
        // Sets the name as the program would, not through key events.
        c.w.txtNome->setValue(nome);
        type(c.w.txtCitta, "Roma");
        c.w.lblDesc02->setText(desc02);
        c.w.txtCodice->setFocus();
        click(c.w.cmdSalva);
        QCOMPARE(c.env.messages.size(), 1);
        QCOMPARE(c.w.focusWidget()->objectName(), focus);
        // A warning means nothing was written: no archive, no position, and the name still as set,
        // blanks included.
        if (!warning.isEmpty()) {
            QCOMPARE(c.env.last().kind, Msg::Kind::Warning);
            QCOMPARE(c.env.last().text, warning);
            QVERIFY(!c.env.exists(kArchive));
            QCOMPARE(c.w.lblPosizione->text(), QString());
            QCOMPARE(c.w.txtNome->text(), nome);
            return;
        }
        // Otherwise Save shows one inserted message and stores a record whose name is the trimmed
        // 30 w.
        QCOMPARE(c.env.last().text, QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
        Scheda s;
        s.nome = stored;
        s.citta = "Roma";
        QCOMPARE(c.env.read(kArchive), s.bytes());
    }

    void duplicateUnsavedCard()
    {
        Card c;
        c.draft();
        const QStringList before = c.shown();
        // With no position the card was never stored, so Duplicate warns, changes nothing and does
        // not even create the archive.
        click(c.w.cmdDuplica);
        QCOMPARE(c.env.messages.size(), 1);
        QCOMPARE(c.env.last().kind, Msg::Kind::Warning);
        QCOMPARE(c.env.last().text, QString::fromUtf8("Attenzione: la duplicazione di una scheda può avvenire "
                                                      "soltanto dopo che questa è stata inserita in archivio."));
        QCOMPARE(c.shown(), before);
        QVERIFY(!c.env.exists(kArchive));
    }

    void duplicateStoredCard()
    {
        Card c;
        c.env.write(kArchive, three());
        click(c.w.cmdPrimo);
        click(c.w.cmdAvanti);
        // Moving the focus away lets the check below prove that Duplicate puts it on the name.
        c.w.txtCodice->setFocus();
        click(c.w.cmdDuplica);
        // Duplicate keeps name, city, code and box but clears the attachments, the descriptions
        // and the position, so the next Save appends.
        QCOMPARE(c.shown(), QStringList({"Bruno Bianchi", "Milano", "B2", "-", "", "", "", "", "", "", ""}));
        QCOMPARE(c.w.focusWidget(), c.w.txtNome);
        QCOMPARE(c.env.messages.size(), 1);
        QCOMPARE(c.env.last().kind, Msg::Kind::Information);
        QCOMPARE(c.env.last().text, QString::fromUtf8("E' ora possibile apportare le proprie modifiche alla scheda "
                                                      "corrente.\n\r\n\rAl termine premere Salva per inserire la "
                                                      "scheda in archivio."));
        // Duplicating writes nothing; the copy reaches the disk only on Save, as record 4.
        QCOMPARE(c.env.read(kArchive), three());

        click(c.w.cmdSalva);
        Scheda copy = bruno();
        copy.file01 = copy.file02 = copy.file03 = copy.desc01 = copy.desc02 = copy.desc03 = QByteArray();
        QCOMPARE(c.env.read(kArchive), three() + copy.bytes());
        QCOMPARE(c.w.lblPosizione->text(), QString("4"));
        QCOMPARE(c.env.last().text, QString::fromUtf8("La scheda corrente è stata inserita in archivio."));
    }

    // --- failures: the archive error, and nothing stored or shown is lost -------------

    void badRecordNumber_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("label");
        // Save rejects labels above count + 1 = 4, below 1, not numeric or too large to parse. For
        // Previous from 7 the label parses, but record 6 lies beyond the three records, so the
        // read itself fails.
        QTest::newRow("save beyond count + 1") << "cmdSalva" << "9";
        QTest::newRow("save at 0") << "cmdSalva" << "0";
        QTest::newRow("save at -1") << "cmdSalva" << "-1";
        QTest::newRow("save, not a number") << "cmdSalva" << "2a";
        QTest::newRow("save, too large a number") << "cmdSalva" << "99999999999999999999";
        QTest::newRow("next, not a number") << "cmdAvanti" << "x";
        QTest::newRow("previous, not a number") << "cmdIndietro" << "1x";
        QTest::newRow("previous, failing read") << "cmdIndietro" << "7";
    }
    void badRecordNumber()
    {
        QFETCH(QString, command);
        QFETCH(QString, label);
        Card c;
        c.env.write(kArchive, three());
        c.draft();
        c.w.lblPosizione->setText(label);
        // Every row must show the access error and leave the card, label included, and the archive
        // exactly as they were.
        const QStringList before = c.shown();
        click(c.command(command));
        QCOMPARE(c.env.messages.size(), 1);
        QCOMPARE(c.env.last().kind, Msg::Kind::Error);
        QCOMPARE(c.env.last().text, ArchiveText::ErroreAccesso);
        QCOMPARE(c.shown(), before);
        QCOMPARE(c.env.read(kArchive), three());
    }

    void saveAtCountPlusOneAppends()
    {
        Card c;
        c.env.write(kArchive, three());
        c.draft();
        c.w.lblPosizione->setText("4"); // the archive lost its last record behind the window
        click(c.w.cmdSalva);
        // Label 4 with three records is count + 1, so Save appends.
        QCOMPARE(c.env.read(kArchive).size(), 4 * S);
        QCOMPARE(c.w.lblPosizione->text(), QString("4"));
        QCOMPARE(c.env.last().kind, Msg::Kind::Information);
    }

    void archiveErrorText()
    {
        // The error text shown for the archive failures in these cases; the \n\r\n\r pairs are
        // part of it.
        QCOMPARE(ArchiveText::ErroreAccesso,
                 QString::fromUtf8("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi "
                                   "di possedere i privilegi di scrittura nella cartella di installazione del "
                                   "programma."));
    }

    void folderInPlaceOfTheArchive_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("label");
        // Each command that opens the archive, with a label that suits it; the last row repeats
        // Duplicate, with its error turned into a warning by its tag.
        QTest::newRow("first") << "cmdPrimo" << "";
        QTest::newRow("last") << "cmdUltimo" << "2";
        QTest::newRow("next") << "cmdAvanti" << "";
        QTest::newRow("previous") << "cmdIndietro" << "1";
        QTest::newRow("save new") << "cmdSalva" << "";
        QTest::newRow("save over 1") << "cmdSalva" << "1";
        QTest::newRow("duplicate") << "cmdDuplica" << "2";
        QTest::newRow("duplicate, told as a warning") << "cmdDuplica" << "2";
    }
    void folderInPlaceOfTheArchive()
    {
        QFETCH(QString, command);
        QFETCH(QString, label);
        Card c;
        // A directory named like the archive makes every open fail; the file inside shows that
        // nothing in it is removed or rewritten.
        QVERIFY(QDir(c.env.folder()).mkpath(kArchive));
        c.env.write(kArchive + "/dentro.pro", three());
        c.draft();
        c.w.lblPosizione->setText(label);
        QStringList expected = c.shown();
        if (command == "cmdDuplica") { // it clears the attachments and the number first
            expected[4].clear();
            expected.last().clear();
        }
        // Every row sets the switch, but only a tag containing warning turns Duplicate's error
        // into a warning.
        const bool warning = QByteArray(QTest::currentDataTag()).contains("warning");
        c.w.protocol.setDuplicateErrorAsWarning(warning);
        click(c.command(command));
        QCOMPARE(c.env.messages.size(), 1);
        QCOMPARE(c.env.last().kind, warning ? Msg::Kind::Warning : Msg::Kind::Error);
        QCOMPARE(c.env.last().text, ArchiveText::ErroreAccesso);
        QCOMPARE(c.shown(), expected);
        // The directory must still be there afterwards.
        QVERIFY(QFileInfo(c.env.file(kArchive)).isDir());
        QCOMPARE(c.env.read(kArchive + "/dentro.pro"), three());
    }

    // A write that fails half-way (the disk fills up) leaves the archive as it was.
    void failedAppendIsCutBack_data()
    {
        // Tail counts extra Z bytes after the 1200 whole records, covering an incomplete last
        // record.
        QTest::addColumn<int>("tail");
        QTest::newRow("whole records") << 0;
        QTest::newRow("incomplete last record") << 100;
    }
    void failedAppendIsCutBack()
    {
        QFETCH(int, tail);
        Card c;
        // Large enough that the limit stays far above anything else this process writes.
        QByteArray archive;
        // Records alternate Bruno for even i and Anna for odd i, so record 1 is Bruno.
        for (int i = 0; i < 1200; ++i)
            archive += (i % 2 ? anna() : bruno()).bytes();
        archive += QByteArray(tail, 'Z');
        c.env.write(kArchive, archive);
        type(c.w.txtNome, "Ettore");
        type(c.w.txtCitta, "Lecce");
        {
            // The size limit is half a record above the current size, so the appended record
            // cannot be written whole; the limit ends with this block.
            FileSizeLimit limit(rlim_t(archive.size() + S / 2));
            QVERIFY(limit.active());
            click(c.w.cmdSalva);
        }
        QCOMPARE(c.env.messages.size(), 1);
        QCOMPARE(c.env.last().kind, Msg::Kind::Error);
        QCOMPARE(c.env.last().text, ArchiveText::ErroreAccesso);
        // The failed save leaves the label empty and cuts the file back to its old length, tail
        // included.
        QCOMPARE(c.w.lblPosizione->text(), QString());
        const QByteArray now = c.env.read(kArchive);
        QCOMPARE(now.size(), archive.size());
        QVERIFY(now.left(1200 * S) == archive.left(1200 * S));

        // Room again: the same card goes in as record 1201.
        click(c.w.cmdSalva);
        // Without the limit the same card goes in as record 1201 over any Z tail, so the file
        // holds exactly 1201 records.
        QCOMPARE(c.w.lblPosizione->text(), QString("1201"));
        QCOMPARE(c.env.read(kArchive).size(), 1201 * S);
    }
};

// QTEST_MAIN supplies main(), which creates the application object the widgets need and runs every
// private slot.
QTEST_MAIN(TestArchive)
#include "test_archive.moc"
