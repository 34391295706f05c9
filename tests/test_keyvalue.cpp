#include <QtTest>

#include "platform/core/KeyValueFile.h"
#include "platform/core/WholeFile.h"
#include "support/FailingSync.h"
#include "support/FileSizeLimit.h"
#include "support/NoNewFiles.h"
#include "support/TestEnv.h"

#include <QDir>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray BOM("\xEF\xBB\xBF");

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    return WholeFile::Write(path, [&](QIODevice& f) { return f.write(bytes) == bytes.size(); });
}

QStringList entries(const TestEnv& env)
{
    return QDir(env.folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

// The text's UTF-16 bytes, without a byte-order mark.
QByteArray utf16(const QString& text, bool little)
{
    return QStringEncoder(little ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE).encode(text);
}

} // namespace

class TestKeyValue : public QObject {
    Q_OBJECT
private slots:
    void readsWhatAHandWrittenFileHolds_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::newRow("with mark") << BOM;
        QTest::newRow("without mark") << QByteArray();
    }
    void readsWhatAHandWrittenFileHolds()
    {
        QFETCH(QByteArray, mark);
        TestEnv env;
        env.write("Labrivo.ini", mark
                      + "orphan=before any section\r\n"
                        "\r\n"
                        "[Laboratorio]\r\n"
                        "  Denominazione  =  Lab Alfa = Beta  \r\n"
                        "; Comune=commented out\r\n"
                        "\r\n"
                        "Comune=Forl\xC3\xAC\r\n"
                        "\t[numerazione rapporti]  \n"
                        "INIZIO=25\n"
                        "Indicazione Anno Solare=S\xC3\xAC");
        KeyValueFile ini;
        QVERIFY(ini.load(env.file("Labrivo.ini")));
        QCOMPARE(ini.readString("laboratorio", "denominazione"), QString("Lab Alfa = Beta"));
        QCOMPARE(ini.readString("Laboratorio", "Comune"), QString::fromUtf8("Forlì"));
        QCOMPARE(ini.readString("Numerazione Rapporti", "Inizio"), QString("25"));
        QCOMPARE(ini.readString("Numerazione Rapporti", "Indicazione Anno Solare"), QString::fromUtf8("Sì"));
        QCOMPARE(ini.readString("Laboratorio", "orphan"), QString());
        QCOMPARE(ini.readString("Laboratorio", "Missing", "d"), QString("d"));
        QCOMPARE(ini.readString("Missing", "Inizio"), QString());
        // Names match ignoring the case of a-z only.
        QCOMPARE(ini.readString("LABORATORIO", "COMUNE"), QString::fromUtf8("Forlì"));

        // Written back whole: the mark, the order kept, dropped lines gone, a blank line
        // after every section, a line feed after every line.
        QVERIFY(ini.save());
        QCOMPARE(env.read("Labrivo.ini"), BOM
                     + "[Laboratorio]\n"
                       "Denominazione=Lab Alfa = Beta\n"
                       "Comune=Forl\xC3\xAC\n"
                       "\n"
                       "[numerazione rapporti]\n"
                       "INIZIO=25\n"
                       "Indicazione Anno Solare=S\xC3\xAC\n"
                       "\n");
    }

    void writesInPlaceOrAppends()
    {
        TestEnv env;
        env.write("Labrivo.ini", BOM
                      + "[Laboratorio]\nDenominazione=Alfa\nSconosciuto=resta\nTelefono=1\n\n"
                        "[Altro]\nK=v\nriga senza uguale\n\n");
        KeyValueFile ini;
        QVERIFY(ini.load(env.file("Labrivo.ini")));
        ini.writeString("LABORATORIO", "telefono", "06 123");
        ini.writeString("Laboratorio", "Responsabile", QString::fromUtf8("Dott. Niccolò"));
        ini.writeString("Numerazione Rapporti", "Indicazione Anno Solare", QString::fromUtf8("Sì"));
        ini.writeString("Laboratorio", "Libero", QString::fromUtf8("riga uno\r\nriga due\n\tfine\u2028"));
        QCOMPARE(ini.readString("Laboratorio", "Telefono"), QString("06 123"));
        QVERIFY(ini.save());
        QCOMPARE(env.read("Labrivo.ini"), BOM
                     + "[Laboratorio]\n"
                       "Denominazione=Alfa\n"
                       "Sconosciuto=resta\n"
                       "Telefono=06 123\n"
                       "Responsabile=Dott. Niccol\xC3\xB2\n"
                       "Libero=riga uno  riga due  fine \n"
                       "\n"
                       "[Altro]\n"
                       "K=v\n"
                       "riga senza uguale\n"
                       "\n"
                       "[Numerazione Rapporti]\n"
                       "Indicazione Anno Solare=S\xC3\xAC\n"
                       "\n");
    }

    void missingFile()
    {
        TestEnv env;
        KeyValueFile ini;
        QVERIFY(ini.load(env.file("Labrivo.ini")));
        QCOMPARE(ini.readString("Laboratorio", "Denominazione"), QString());
        QVERIFY(ini.save());
        QCOMPARE(env.read("Labrivo.ini"), BOM);
    }

    // A file saved by hand in the 8-bit code page keeps its accented letters.
    void eightBitFile()
    {
        TestEnv env;
        env.write("Labrivo.ini", "[Laboratorio]\nComune=Forl\xEC\n");
        KeyValueFile ini;
        QVERIFY(ini.load(env.file("Labrivo.ini")));
        QCOMPARE(ini.readString("Laboratorio", "Comune"), QString::fromUtf8("Forlì"));
        QVERIFY(ini.save());
        QCOMPARE(env.read("Labrivo.ini"), BOM + "[Laboratorio]\nComune=Forl\xC3\xAC\n\n");
    }

    void folderInPlaceOfTheFile()
    {
        TestEnv env;
        QVERIFY(QDir(env.folder()).mkpath("Labrivo.ini"));
        env.write("Labrivo.ini/dentro.txt", "x");
        KeyValueFile ini;
        QVERIFY(!ini.load(env.file("Labrivo.ini")));
        ini.writeString("Laboratorio", "Denominazione", "Alfa");
        QVERIFY(!ini.save());
        QVERIFY(QFileInfo(env.file("Labrivo.ini")).isDir());
        QCOMPARE(env.read("Labrivo.ini/dentro.txt"), QByteArray("x"));
        QCOMPARE(QDir(env.folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList({"Labrivo.ini"}));
    }

    // The disk fills up half-way through a save: the old file stays whole, no leftovers.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("valueSize");
        QTest::addColumn<int>("room");
        QTest::newRow("large, written at once") << (4 << 20) << (2 << 20);
        QTest::newRow("small, failing at the flush") << 10000 << 4000;
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(int, valueSize);
        QFETCH(int, room);
        TestEnv env;
        const QByteArray old = BOM + "[Laboratorio]\nDenominazione=Alfa\n\n";
        env.write("Labrivo.ini", old);
        KeyValueFile ini;
        QVERIFY(ini.load(env.file("Labrivo.ini")));
        ini.writeString("Laboratorio", "Libero", QString(valueSize, 'x'));
        {
            FileSizeLimit limit {rlim_t(room)};
            QVERIFY(limit.active());
            QVERIFY(!ini.save());
        }
        QCOMPARE(env.read("Labrivo.ini"), old);
        QCOMPARE(QDir(env.folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList({"Labrivo.ini"}));
    }

    // Every character the edits take reads back as it was written.
    void valuesReadBackAsWritten_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("outside windows-1252") << QString::fromUtf8("≥ 3,5 Ω");
        QTest::newRow("pair") << QString::fromUtf8("a 😀 b");
        QTest::newRow("code page") << QString::fromUtf8("± µg °C €");
    }
    void valuesReadBackAsWritten()
    {
        QFETCH(QString, value);
        TestEnv env;
        KeyValueFile out;
        QVERIFY(out.load(env.file("Labrivo.ini")));
        out.writeString("Laboratorio", "Denominazione", value);
        QVERIFY(out.save());
        KeyValueFile in;
        QVERIFY(in.load(env.file("Labrivo.ini")));
        QCOMPARE(in.readString("Laboratorio", "Denominazione"), value);
    }

    // Written back as it was read: the file is not touched, so a full disk cannot harm it
    // (neither can a folder that takes no new file, see the windows' tests), only synced
    // with its folder, as a new file would be. The same holds for every file written
    // whole (a logo, a PDF, an export).
    void unchangedFileIsNotWritten_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::newRow("settings") << true;
        QTest::newRow("any file written whole") << false;
    }
    void unchangedFileIsNotWritten()
    {
        QFETCH(bool, settings);
        TestEnv env;
        const QByteArray old = BOM + "[Laboratorio]\nDenominazione=Alfa\n\n";
        env.write("Labrivo.ini", old);
        QVERIFY(env.backdate("Labrivo.ini"));
        KeyValueFile ini;
        QVERIFY(ini.load(env.file("Labrivo.ini")));
        ini.writeString("laboratorio", "DENOMINAZIONE", "Alfa");
        {
            FileSizeLimit full(0);
            QVERIFY(full.active());
            FailingSync sync(FailingSync::Never);
            QVERIFY(settings ? ini.save() : writeWhole(env.file("Labrivo.ini"), old));
            QCOMPARE(sync.synced(), QByteArray("fd"));
        }
        QCOMPARE(env.read("Labrivo.ini"), old);
        QCOMPARE(env.modified("Labrivo.ini"), TestEnv::LongAgo);
        QCOMPARE(entries(env), QStringList({"Labrivo.ini"}));
    }

    // The content is compared with the file's as the writer puts it out, piece by piece:
    // whatever agrees and wherever they part, the file ends up holding exactly the new
    // content, and a file that agreed to the end is not written at all.
    void writesExactlyTheNewContent_data()
    {
        QTest::addColumn<QByteArray>("old"); // null: no file
        QTest::addColumn<QByteArray>("now");
        QTest::addColumn<int>("piece"); // the writer's write size
        QTest::addColumn<bool>("locked");
        QByteArray big(3 << 20, '\0');
        for (int i = 0; i < big.size(); ++i)
            big[i] = char('a' + i % 23);
        QByteArray changed = big;
        changed[(5 << 19) + 7] = '#';
        for (bool locked : {false, true}) {
            const char* where = locked ? ", in place" : "";
            QTest::addRow("the same%s", where) << big << big << 4096 << locked;
            QTest::addRow("differs past the first MiB%s", where) << big << changed << 1000 << locked;
            QTest::addRow("differs, one write%s", where) << big << changed << changed.size() << locked;
            QTest::addRow("the old one's beginning%s", where) << big << big.left((2 << 20) + 5) << 4096 << locked;
            QTest::addRow("the old one and more%s", where) << big.left(1 << 20) << big << 3000 << locked;
            QTest::addRow("empty%s", where) << big << QByteArray("") << 1 << locked;
        }
        QTest::newRow("empty, no file yet") << QByteArray() << QByteArray("") << 1 << false;
    }
    void writesExactlyTheNewContent()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, now);
        QFETCH(int, piece);
        QFETCH(bool, locked);
        if (locked && geteuid() != 0)
            QSKIP("taking an unprivileged user's role needs root");
        TestEnv env;
        if (!old.isNull()) {
            env.write("Clienti.xls", old);
            QVERIFY(env.backdate("Clienti.xls"));
        }
        bool written = false;
        {
            std::unique_ptr<NoNewFiles> lock;
            if (locked) {
                lock = std::make_unique<NoNewFiles>(env.folder(), QStringList {"Clienti.xls"});
                QVERIFY(lock->active());
            }
            written = WholeFile::Write(env.file("Clienti.xls"), [&](QIODevice& f) {
                for (int at = 0; at < now.size(); at += piece) {
                    if (f.write(now.mid(at, piece)) != qMin(piece, int(now.size()) - at))
                        return false;
                }
                return true;
            });
        }
        QVERIFY(written);
        QVERIFY(env.read("Clienti.xls") == now);
        QCOMPARE(env.modified("Clienti.xls") == TestEnv::LongAgo, !old.isNull() && old == now);
        QCOMPARE(entries(env), QStringList({"Clienti.xls"}));
    }

    // What reads as text: the encoding the byte-order mark names and no other, else
    // UTF-8, else windows-1252; bytes not valid in it, or a control character other than
    // TAB, CR and LF, make the file no text, whatever its mark. A trailing run of NULs (what
    // a crash can leave) is not part of the text. A file that is no text loads as empty
    // and is never written over with what was made of it.
    void whatReadsAsText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        QTest::addColumn<QString>("name"); // what [Laboratorio] Denominazione reads

        const QString lab = QString::fromUtf8("Università di Forlì");
        const QString settings = "[Laboratorio]\r\nDenominazione=" + lab + "\r\n[Numerazione Rapporti]\r\nInizio=40\r\n";
        const QByteArray utf8 = settings.toUtf8();
        const QByteArray cp1252 = "[Laboratorio]\r\nDenominazione=Universit\xE0 di Forl\xEC\r\nInizio=40\r\n";
        const QByteArray le = "\xFF\xFE" + utf16(settings, true);
        const QByteArray be = "\xFE\xFF" + utf16(settings, false);
        const QByteArray nuls(5, '\0');

        QTest::newRow("empty") << QByteArray() << true << QString();
        QTest::newRow("UTF-8 with mark") << BOM + utf8 << true << lab;
        QTest::newRow("UTF-8 without mark") << utf8 << true << lab;
        QTest::newRow("UTF-8, LF only") << BOM + QByteArray(utf8).replace("\r\n", "\n") << true << lab;
        QTest::newRow("windows-1252, CRLF") << cp1252 << true << lab;
        QTest::newRow("UTF-16 LE with mark") << le << true << lab;
        QTest::newRow("UTF-16 BE with mark") << be << true << lab;
        QTest::newRow("TAB around the name") << BOM + "[Laboratorio]\nDenominazione=\tLab\t\n" << true
                                            << QString("Lab");
        QTest::newRow("line separator") << QString::fromUtf8("[Laboratorio]\nDenominazione=A\u2028B\n").toUtf8()
                                        << true << QString::fromUtf8("A\u2028B");

        // The tail a crash leaves, in every encoding; in UTF-16 of any length.
        QTest::newRow("UTF-8 with mark, NUL tail") << BOM + utf8 + nuls << true << lab;
        QTest::newRow("UTF-8 without mark, NUL tail") << utf8 + nuls << true << lab;
        QTest::newRow("windows-1252, NUL tail") << cp1252 + nuls << true << lab;
        QTest::newRow("UTF-16 LE, odd NUL tail") << le + nuls << true << lab;
        QTest::newRow("UTF-16 LE, even NUL tail") << le + QByteArray(4, '\0') << true << lab;
        QTest::newRow("UTF-16 BE, NUL tail") << be + nuls << true << lab;
        QTest::newRow("UTF-16 BE, last unit ending in a zero byte, NUL tail")
            << "\xFE\xFF" + utf16("[Laboratorio]\nDenominazione=L\u0100", false) + nuls << true
            << QString::fromUtf8("L\u0100");
        QTest::newRow("only NULs") << nuls << true << QString();
        QTest::newRow("mark, then only NULs") << BOM + nuls << true << QString();

        QTest::newRow("UTF-16 LE without a mark") << utf16(settings, true) << false << QString();
        QTest::newRow("UTF-16 BE without a mark") << utf16(settings, false) << false << QString();
        QTest::newRow("UTF-16 LE without a mark, NUL tail") << utf16(settings, true) + nuls << false << QString();
        QTest::newRow("NUL inside UTF-8 with mark") << BOM + "[Laboratorio]\nDenominazione=La" + '\0' + "b\n" + nuls << false
                                                   << QString();
        QTest::newRow("NUL inside windows-1252") << QByteArray("[Laboratorio]\nDenominazione=La") + '\0' + "b\xE0\n" << false
                                                 << QString();
        QTest::newRow("UTF-16 LE holding NUL") << le + QByteArray(2, '\0') + utf16("x", true) << false << QString();
        QTest::newRow("UTF-16 LE, odd length") << le + "\n" << false << QString();
        QTest::newRow("UTF-16 BE, broken pair") << be + QByteArray::fromHex("d83d0041") << false << QString();

        // A mark names the only encoding tried.
        QTest::newRow("UTF-8 mark, bytes not UTF-8")
            << BOM + "[Laboratorio]\r\nDenominazione=Universit\xC3\xA0\r\nComune=Citt\xE0\r\n" << false << QString();
        QTest::newRow("UTF-8 mark, windows-1252 text") << BOM + cp1252 << false << QString();

        // Control characters other than TAB, CR, LF, in any encoding.
        QByteArray png = QByteArray::fromHex("89504e470d0a1a0a");
        for (int b = 1; b < 256; ++b)
            png += char(b);
        QTest::newRow("PNG-like bytes") << png << false << QString();
        for (const char* undefined : {"\x81", "\x8D", "\x8F", "\x90", "\x9D"}) {
            QTest::addRow("windows-1252 undefined %02X", unsigned(uchar(*undefined)))
                << QByteArray(cp1252).replace("\xE0", undefined) << false << QString();
        }
        QTest::newRow("ESC, windows-1252") << cp1252 + "\x1B" << false << QString();
        QTest::newRow("DEL, UTF-8 without mark") << utf8 + "\x7F" << false << QString();
        QTest::newRow("form feed, UTF-8 with mark") << BOM + utf8 + "\f" << false << QString();
        QTest::newRow("C1 control, UTF-8 with mark") << BOM + utf8 + "\xC2\x85" << false << QString();
        QTest::newRow("control, UTF-16 LE with mark") << le + utf16("\x1B", true) << false << QString();
    }
    void whatReadsAsText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        QFETCH(QString, name);
        TestEnv env;
        env.write("Labrivo.ini", bytes);
        KeyValueFile ini;
        QCOMPARE(ini.load(env.file("Labrivo.ini")), text);
        QCOMPARE(ini.notText(), !text);
        QCOMPARE(ini.readString("Laboratorio", "Denominazione"), name);
        ini.writeString("Numerazione Rapporti", "Inizio", "41");
        QCOMPARE(ini.save(), text);
        if (!text) {
            QCOMPARE(env.read("Labrivo.ini"), bytes);
            QCOMPARE(entries(env), QStringList({"Labrivo.ini"}));

            // Once it reads as text again, it is written as usual.
            env.write("Labrivo.ini", "[Numerazione Rapporti]\nInizio=40\n");
            QVERIFY(ini.load(env.file("Labrivo.ini")));
            QVERIFY(!ini.notText());
            QVERIFY(ini.save());
            QCOMPARE(env.read("Labrivo.ini"), BOM + "[Numerazione Rapporti]\nInizio=40\n\n");
            return;
        }
        // Written back as UTF-8 with its mark, the values kept.
        const QByteArray written = env.read("Labrivo.ini");
        QVERIFY(written.startsWith(BOM));
        QVERIFY(!written.contains('\0'));
        KeyValueFile again;
        QVERIFY(again.load(env.file("Labrivo.ini")));
        QCOMPARE(again.readString("Laboratorio", "Denominazione"), name);
        QCOMPARE(again.readString("Numerazione Rapporti", "Inizio"), QString("41"));
    }

    // The disk cannot confirm the new bytes (the sync fails): the write is a failed one,
    // and the old file stays as it was, beside a locked folder's too. A write reported
    // done was synced, the folder after the rename too; once renamed into place the new
    // bytes cannot be taken back, and the write is done even if the folder's sync fails.
    void writeReachesTheDisk_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("failFrom"); // the first sync that fails
        QTest::addColumn<int>("newSize");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("kept"); // what the file holds after it
        QTest::addColumn<QByteArray>("synced"); // of a write done
        const int never = FailingSync::Never;
        QTest::newRow("beside, synced") << false << never << 3000 << true << QByteArray("new") << QByteArray("fd");
        QTest::newRow("beside, file's sync fails") << false << 1 << 3000 << false << QByteArray("old") << QByteArray();
        QTest::newRow("beside, folder's sync fails")
            << false << 2 << 3000 << true << QByteArray("new") << QByteArray("fd");
        QTest::newRow("in place, synced") << true << never << 3000 << true << QByteArray("new") << QByteArray("f");
        QTest::newRow("in place longer, sync fails") << true << 1 << 3000 << false << QByteArray("old") << QByteArray();
        QTest::newRow("in place shorter, sync fails") << true << 1 << 500 << false << QByteArray("old") << QByteArray();
    }
    void writeReachesTheDisk()
    {
        QFETCH(bool, locked);
        QFETCH(int, failFrom);
        QFETCH(int, newSize);
        QFETCH(bool, written);
        QFETCH(QByteArray, kept);
        QFETCH(QByteArray, synced);
        if (locked && geteuid() != 0)
            QSKIP("taking an unprivileged user's role needs root");
        TestEnv env;
        const QByteArray old(1000, 'o');
        const QByteArray now(newSize, 'n');
        env.write("Logo.bmp", old);
        bool result = false;
        {
            std::unique_ptr<NoNewFiles> lock;
            if (locked) {
                lock = std::make_unique<NoNewFiles>(env.folder(), QStringList {"Logo.bmp"});
                QVERIFY(lock->active());
            }
            FailingSync sync(failFrom);
            result = writeWhole(env.file("Logo.bmp"), now);
            if (written)
                QCOMPARE(sync.synced(), synced);
        }
        QCOMPARE(result, written);
        QCOMPARE(env.read("Logo.bmp"), kept == "new" ? now : old);
        QCOMPARE(entries(env), QStringList({"Logo.bmp"}));
    }

    // Any piece of a write that fails fails the whole write, also for a writer that goes
    // on after a -1 (QPdfWriter does): the old bytes stay, or are put back, and nothing is
    // left beside them. The content agrees with the old file for a while, so the part
    // that agreed must be copied from it: the old file fails to read there, or shrinks.
    void failedPieceFailsTheWrite_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("call"); // the FileSync::Call that fails; -1: the old file shrinks
        QTest::addColumn<int>("from"); // the first such call that fails
        const int close = int(FileSync::Call::Close);
        const int read = int(FileSync::Call::Read);
        for (bool locked : {false, true}) {
            const char* where = locked ? "in place" : "beside";
            QTest::addRow("%s, close fails", where) << locked << close << 1;
            QTest::addRow("%s, old file unreadable mid-copy", where) << locked << read << 3;
            QTest::addRow("%s, old file shrinks mid-copy", where) << locked << -1 << 0;
        }
        QTest::newRow("in place, old file unreadable at the end") << true << read << 4;
    }
    void failedPieceFailsTheWrite()
    {
        QFETCH(bool, locked);
        QFETCH(int, call);
        QFETCH(int, from);
        if (locked && geteuid() != 0)
            QSKIP("taking an unprivileged user's role needs root");
        TestEnv env;
        const QByteArray old(1000, 'o');
        const QByteArray now = QByteArray(300, 'o') + QByteArray(2700, 'n');
        const QByteArray shrunk = old.left(100);
        env.write("Logo.bmp", old);
        bool written = true;
        {
            std::unique_ptr<NoNewFiles> lock;
            if (locked) {
                lock = std::make_unique<NoNewFiles>(env.folder(), QStringList {"Logo.bmp"});
                QVERIFY(lock->active());
            }
            std::unique_ptr<FailingCall> fault;
            if (call >= 0)
                fault = std::make_unique<FailingCall>(FileSync::Call(call), from);
            const QByteArray path = QFile::encodeName(env.file("Logo.bmp"));
            written = WholeFile::Write(env.file("Logo.bmp"), [&](QIODevice& f) {
                for (int at = 0; at < now.size(); at += 300) {
                    f.write(now.mid(at, 300)); // as QPdfWriter: the result is not looked at
                    if (at == 0 && call < 0 && truncate(path.constData(), shrunk.size()) != 0)
                        return false;
                }
                return true;
            });
            if (fault)
                QVERIFY(fault->asked() >= from);
        }
        QVERIFY(!written);
        QCOMPARE(env.read("Logo.bmp"), call < 0 ? shrunk : old);
        QCOMPARE(entries(env), QStringList({"Logo.bmp"}));
    }

    // A folder that takes no new file, a disk that fills up part way through the
    // in-place write: the old bytes stay, length included, and the write says it failed.
    // With room the file holds exactly the new bytes.
    void inPlaceWrite_data()
    {
        QTest::addColumn<int>("oldSize");
        QTest::addColumn<int>("newSize");
        QTest::addColumn<int>("room"); // -1: no limit
        QTest::newRow("longer, full past the old end") << 1000 << 3000 << 2000;
        QTest::newRow("longer, full before the old end") << 1000 << 3000 << 500;
        QTest::newRow("shorter, full while overwriting") << 3000 << 2000 << 1000;
        QTest::newRow("same length, full while overwriting") << 3000 << 3000 << 1000;
        QTest::newRow("longer, room") << 1000 << 3000 << -1;
        QTest::newRow("shorter, room") << 3000 << 2000 << -1;
    }
    void inPlaceWrite()
    {
        QFETCH(int, oldSize);
        QFETCH(int, newSize);
        QFETCH(int, room);
        if (geteuid() != 0)
            QSKIP("taking an unprivileged user's role needs root");
        TestEnv env;
        const QByteArray old(oldSize, 'o');
        env.write("Logo.bmp", old);
        bool written = false;
        {
            NoNewFiles locked(env.folder(), {"Logo.bmp"});
            QVERIFY(locked.active());
            std::unique_ptr<FileSizeLimit> full;
            if (room >= 0) {
                full = std::make_unique<FileSizeLimit>(rlim_t(room));
                QVERIFY(full->active());
            }
            written = writeWhole(env.file("Logo.bmp"), QByteArray(newSize, 'n'));
        }
        QCOMPARE(written, room < 0);
        QCOMPARE(env.read("Logo.bmp"), written ? QByteArray(newSize, 'n') : old);
        QCOMPARE(entries(env), QStringList({"Logo.bmp"}));
    }

    // A file written by another user in folders that allow it in part. A shared folder
    // with the sticky bit, the old file someone else's: the new file is made beside the
    // old one but may not take its place, so the write fails, the old file stays and
    // nothing is left beside it. A folder the user may write in but not list: the new
    // file's bytes are on the disk and its entry cannot be synced from outside, so the
    // write stands and is said so.
    void folderThatAllowsInPart_data()
    {
        QTest::addColumn<uid_t>("owner");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("written");
        QTest::newRow("sticky, someone else's file") << uid_t(0) << 01777 << false;
        QTest::newRow("writable, not listable") << NoNewFiles::Nobody << 0333 << true;
    }
    void folderThatAllowsInPart()
    {
        QFETCH(uid_t, owner);
        QFETCH(int, mode);
        QFETCH(bool, written);
        if (geteuid() != 0)
            QSKIP("taking another user's role needs root");
        TestEnv env;
        env.write("Clienti.xls", "earlier export");
        const QByteArray dir = QFile::encodeName(env.folder());
        const QByteArray file = QFile::encodeName(env.file("Clienti.xls"));
        QCOMPARE(chown(dir.constData(), owner, owner), 0);
        QCOMPARE(chmod(dir.constData(), mode_t(mode)), 0);
        QCOMPARE(chown(file.constData(), owner, owner), 0);
        QCOMPARE(chmod(file.constData(), 0666), 0);
        QCOMPARE(seteuid(NoNewFiles::Nobody), 0);
        const bool done = writeWhole(env.file("Clienti.xls"), "new export");
        QCOMPARE(seteuid(0), 0);
        QCOMPARE(chmod(dir.constData(), 0755), 0);
        QCOMPARE(done, written);
        QCOMPARE(env.read("Clienti.xls"), QByteArray(written ? "new export" : "earlier export"));
        QCOMPARE(entries(env), QStringList({"Clienti.xls"}));
    }

    // A locked-down installation: the folder takes no new file, its files take writes.
    // The existing file is written in place; a file that is not there cannot be made.
    void lockedFolder_data()
    {
        QTest::addColumn<bool>("before");
        QTest::newRow("file there") << true;
        QTest::newRow("no file yet") << false;
    }
    void lockedFolder()
    {
        QFETCH(bool, before);
        if (geteuid() != 0)
            QSKIP("taking an unprivileged user's role needs root");
        TestEnv env;
        const QByteArray old = BOM + "[Laboratorio]\nDenominazione=Alfa\n\n";
        if (before)
            env.write("Labrivo.ini", old);
        KeyValueFile ini;
        QVERIFY(ini.load(env.file("Labrivo.ini")));
        ini.writeString("Laboratorio", "Denominazione", "Beta");
        {
            NoNewFiles locked(env.folder(), before ? QStringList{"Labrivo.ini"} : QStringList());
            QVERIFY(locked.active());
            QCOMPARE(ini.save(), before);
        }
        QCOMPARE(env.read("Labrivo.ini"), before ? ini.serialize() : QByteArray());
        QCOMPARE(QDir(env.folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 before ? QStringList({"Labrivo.ini"}) : QStringList());
    }
};

QTEST_GUILESS_MAIN(TestKeyValue)
#include "test_keyvalue.moc"
