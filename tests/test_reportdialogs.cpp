/*
 * Tests the report module's year prompt, start-numbering dialog, date picker and help text by
 * driving the real windows with keys, clicks and pastes. init builds a fresh TestEnv and fresh
 * global windows for every test, and cleanup deletes them, so no test sees another's state. A
 * modal dialog is reached through a handler pushed onto env->dialogs before the code that opens
 * it; the handler gets the dialog while it is shown, and env->modalRuns records which dialog
 * classes ran. Messages land in env->messages, and the settings file Labrivo.ini is written with
 * env->write and read back byte for byte to check what the dialog stored.
 */
#include <QtTest>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "platform/Controls.h"
#include "platform/core/ProgramFolder.h"
#include "reports/MenuRapporti.h"
#include "reports/Numerazione.h"
#include "reports/Rapporti.h"
#include "reports/core/GuidaRapporti.h"
#include "reports/core/Numerazione.h"
#include "shell/Avvio.h"
#include "shell/Calendario.h"
#include "shell/Guida.h"
#include "support/FailingSync.h"
#include "support/FileSizeLimit.h"
#include "support/NoNewFiles.h"
#include "support/TestEnv.h"
#include "support/Paste.h"

namespace {

// Prefix that every expected settings file starts with: the tests prepend it both to what they
// seed and to what they expect the dialog to have written.
const QByteArray kBom("\xEF\xBB\xBF");
const QByteArray kSi("S\xC3\xAC"); // "Sì" in UTF-8
// The one warning badYear expects for every rejected year, whatever the reason it was rejected.
const QString kYearWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
// The report window's five date fields, in the order datePicker fills them with 01/01/2020 to
// 05/01/2020; a row's field name must match one of these exactly.
const char* const kDateFields[] = {"txtData", "txtDataPrel", "txtDataRic", "txtDataInizio", "txtDataFine"};

// findChild returns null when no child of frmRapporti has that object name, so every name passed
// here must exist on the report window.
QLineEdit* dateField(const char* name) { return frmRapporti->findChild<QLineEdit*>(QLatin1String(name)); }

} // namespace

// A settings file the numbering dialog could not write.
const QString NonScritto = QStringLiteral(
    "Attenzione: il sistema non permette di scrivere il file \"Labrivo.ini\".\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// The code under test reaches its windows through the globals frmAvvio, frmRapporti and
// frmMenuRapporti, so the fixture assigns and clears those rather than keeping its own pointers.
class TestReportDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;

    // Opens the numbering dialog as the report window's "N" picture does; drive runs
    // while it is shown.
    void withNumerazione(std::function<void(TfrmNumerazione*)> drive)
    {
        // The handler is queued before ApriNumerazione because the dialog runs modally and
        // ApriNumerazione only returns once it has closed; drive therefore runs inside the
        // dialog's own loop.
        env->dialogs.push_back([drive](QDialog* d) {
            auto* dlg = qobject_cast<TfrmNumerazione*>(d);
            // A failing QVERIFY here returns from this lambda only, not from the test function, so
            // the checks after ApriNumerazione still run.
            QVERIFY(dlg);
            // Focus moves (and the field's exit handler runs) only in the active window.
            dlg->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dlg));
            drive(dlg);
        });
        ApriNumerazione(frmRapporti);
        // Exactly one modal run, and it was the numbering dialog: a drive that never ran, or a
        // second dialog opened from inside it, fails here.
        QCOMPARE(env->modalRuns, QStringList{QStringLiteral("TfrmNumerazione")});
    }

    // Clears through Backspace rather than clear() so the field's key filtering and change
    // handling see the edit as a user's would; for example retyping "a1-2,3 4+5678" into the start
    // field leaves "12345".
    static void retype(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // The settings file in the layout the dialog writes: a [Laboratorio] section, then
    // [Numerazione Rapporti] with Inizio and the flag set to Sì, each section ended by a blank
    // line. Seeding and expected contents both come from here, so a change in the writer's layout
    // must be mirrored in this function.
    static QByteArray settings(const QByteArray& inizio)
    {
        return "[Laboratorio]\nDenominazione=Lab\n\n[Numerazione Rapporti]\nInizio=" + inizio
            + "\nIndicazione Anno Solare=" + kSi + "\n\n";
    }

private slots:
    // The environment is made before the windows, and cleanup drops it only after they are
    // deleted.
    void init()
    {
        env = std::make_unique<TestEnv>();
        frmAvvio = new TfrmAvvio(nullptr);
        frmRapporti = new TfrmRapporti(nullptr);
        frmMenuRapporti = new TfrmMenuRapporti(nullptr);
    }
    // Deleted in reverse order of creation and set to null, so a later test never reaches a window
    // that no longer exists through a global.
    void cleanup()
    {
        delete frmMenuRapporti;
        delete frmRapporti;
        delete frmAvvio;
        frmMenuRapporti = nullptr;
        frmRapporti = nullptr;
        frmAvvio = nullptr;
        env.reset();
    }

    // ---- year prompt ----

    void yearOpensArchive()
    {
        // 2026 is the current year of the test clock, the same clock that makes the date picker
        // open on 15 March 2026.
        frmMenuRapporti->Show();
        QCOMPARE(frmMenuRapporti->windowTitle(), QStringLiteral(" Merovasta - Rapporti di prova"));
        QCOMPARE(frmMenuRapporti->txtAnnoPreventivi->text(), QStringLiteral("2026"));
        QCOMPARE(frmMenuRapporti->lblMemory->text(), QStringLiteral("avvio"));
        QCOMPARE(frmMenuRapporti->focusWidget(), frmMenuRapporti->txtAnnoPreventivi);

        // A valid year sets lblFile to the program folder plus the year plus ".rap", puts the year
        // in the report window's title, shows that window and hides both the prompt and the
        // launcher.
        QTest::mouseClick(frmMenuRapporti->btnApriPreventivi, Qt::LeftButton);
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(frmRapporti->lblFile->text(), ProgramFolder::Path() + QStringLiteral("2026.rap"));
        QCOMPARE(frmRapporti->windowTitle(), QStringLiteral(" Merovasta - Rapporti di prova anno 2026"));
        QVERIFY(frmRapporti->isVisible());
        QVERIFY(!frmMenuRapporti->isVisible());
        QVERIFY(!frmAvvio->isVisible());

        // A second visit starts again from the current year and returns to the launcher
        // unless a year is opened.
        frmRapporti->Hide();
        // Set before Show to prove that Show puts the current year back instead of keeping what a
        // previous visit left in the field.
        frmMenuRapporti->txtAnnoPreventivi->setText(QStringLiteral("1999"));
        frmMenuRapporti->Show();
        QCOMPARE(frmMenuRapporti->txtAnnoPreventivi->text(), QStringLiteral("2026"));
        QCOMPARE(frmMenuRapporti->lblMemory->text(), QStringLiteral("avvio"));
        retype(frmMenuRapporti->txtAnnoPreventivi, QStringLiteral("2019"));
        QTest::mouseClick(frmMenuRapporti->btnApriPreventivi, Qt::LeftButton);
        QCOMPARE(frmRapporti->lblFile->text(), ProgramFolder::Path() + QStringLiteral("2019.rap"));
        QCOMPARE(frmRapporti->windowTitle(), QStringLiteral(" Merovasta - Rapporti di prova anno 2019"));
    }

    // Each row's keys go into an emptied year field. In "backspace delete arrows", "2026" leaves
    // the caret at the end; two Lefts put it after "20", Backspace removes the 0 giving "226",
    // Right moves past the second 2, and Delete removes the 6, leaving "22".
    void yearKeys_data()
    {
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("expected");
        QTestEventList letters;
        letters.addKeyClicks(QStringLiteral("2a0 2x6"));
        QTest::newRow("letters and blanks swallowed") << letters << QStringLiteral("2026");
        QTestEventList punctuation;
        punctuation.addKeyClicks(QStringLiteral("1/9.9-9"));
        QTest::newRow("punctuation swallowed") << punctuation << QStringLiteral("1999");
        QTestEventList fifth;
        fifth.addKeyClicks(QStringLiteral("20267"));
        // The field holds at most four characters, so the 7 typed fifth is dropped and "2026"
        // stays.
        QTest::newRow("fifth digit refused") << fifth << QStringLiteral("2026");
        QTestEventList editing;
        editing.addKeyClicks(QStringLiteral("2026"));
        editing.addKeyClick(Qt::Key_Left);
        editing.addKeyClick(Qt::Key_Left);
        editing.addKeyClick(Qt::Key_Backspace);
        editing.addKeyClick(Qt::Key_Right);
        editing.addKeyClick(Qt::Key_Delete);
        QTest::newRow("backspace delete arrows") << editing << QStringLiteral("22");
        QTestEventList home;
        home.addKeyClicks(QStringLiteral("26"));
        home.addKeyClick(Qt::Key_Home);
        home.addKeyClicks(QStringLiteral("20"));
        // Home moves the caret before "26", so the "20" typed next lands in front of it.
        QTest::newRow("home moves the caret") << home << QStringLiteral("2026");
        QTestEventList undo;
        undo.addKeyClicks(QStringLiteral("2026"));
        undo.addKeyClick(Qt::Key_Z, Qt::ControlModifier);
        undo.addKeyClick(Qt::Key_Y, Qt::ControlModifier);
        // Shift+Home selects from the caret back to the start, so the "19" typed next replaces
        // whatever undo and redo left in the field.
        undo.addKeyClick(Qt::Key_Home, Qt::ShiftModifier);
        undo.addKeyClicks(QStringLiteral("19"));
        QTest::newRow("undo, redo and a selection") << undo << QStringLiteral("19");
    }

    // The year shown is replaced by keys as in any field, and the year typed opens.
    void yearRetypedOpensItsArchive()
    {
        frmMenuRapporti->Show();
        TEdit* year = frmMenuRapporti->txtAnnoPreventivi;
        QCOMPARE(year->text(), QStringLiteral("2026"));
        // A click near the right edge places the caret without selecting anything, so the shown
        // year is only replaced after Ctrl+A selects it.
        QTest::mouseClick(year, Qt::LeftButton, {}, QPoint(year->width() - 4, year->height() / 2));
        QVERIFY(!year->hasSelectedText());
        QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(year, Qt::Key_Backspace);
        QTest::keyClicks(year, QStringLiteral("2031"));
        QCOMPARE(year->text(), QStringLiteral("2031"));
        // Return in the year field only moves focus to the open button; the second Return, on the
        // focused button, is what opens the archive.
        QTest::keyClick(year, Qt::Key_Return);
        QCOMPARE(frmMenuRapporti->focusWidget(), frmMenuRapporti->btnApriPreventivi);
        QTest::keyClick(frmMenuRapporti->btnApriPreventivi, Qt::Key_Return);
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(frmRapporti->lblFile->text(), ProgramFolder::Path() + QStringLiteral("2031.rap"));
    }
    // The field is cleared first so that the row's keys alone decide the final text.
    void yearKeys()
    {
        QFETCH(QTestEventList, keys);
        QFETCH(QString, expected);
        frmMenuRapporti->Show();
        TEdit* year = frmMenuRapporti->txtAnnoPreventivi;
        year->clear();
        keys.simulate(year);
        QCOMPARE(year->text(), expected);
    }

    // A pasted year keeps its digits, cut to four: a year copied with its line end,
    // or written with blanks, opens its archive.
    void yearPasted_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("year");
        // A paste keeps only the digits and cuts them to four: "20271231" gives "2027", and "anno
        // 20 27" drops the word and the blanks to the same year.
        QTest::newRow("with its line end") << "2027\r\n" << "2027";
        QTest::newRow("with words and blanks") << "anno 20 27" << "2027";
        QTest::newRow("cut to four digits") << "20271231" << "2027";
    }
    void yearPasted()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, year);
        frmMenuRapporti->Show();
        TEdit* edit = frmMenuRapporti->txtAnnoPreventivi;
        edit->selectAll();
        // Everything is selected first so the paste replaces the four digits already shown instead
        // of meeting a field that is already full.
        PasteWithKeys(edit, pasted);
        QCOMPARE(edit->text(), year);
        QTest::mouseClick(frmMenuRapporti->btnApriPreventivi, Qt::LeftButton);
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(frmRapporti->lblFile->text(), ProgramFolder::Path() + year + QStringLiteral(".rap"));
    }

    // Return opens nothing: the report window stays hidden, lblFile stays empty and no message is
    // shown.
    void yearReturnMovesToApri()
    {
        frmMenuRapporti->Show();
        QTest::keyClick(frmMenuRapporti->txtAnnoPreventivi, Qt::Key_Return);
        QCOMPARE(frmMenuRapporti->focusWidget(), frmMenuRapporti->btnApriPreventivi);
        QVERIFY(frmMenuRapporti->isVisible());
        QVERIFY(!frmRapporti->isVisible());
        QVERIFY(frmRapporti->lblFile->text().isEmpty());
        QVERIFY(env->messages.isEmpty());
    }

    // These rows are set with setText, which bypasses the key filtering, so the open button's own
    // check must reject each one; the path pieces and the non-ASCII digits would otherwise end up
    // in the file name given to lblFile.
    void badYear_data()
    {
        QTest::addColumn<QString>("year");
        QTest::newRow("two digits") << QStringLiteral("26");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks before") << QStringLiteral("  26");
        QTest::newRow("parent folder") << QStringLiteral("../x");
        QTest::newRow("sub-folder") << QStringLiteral("a/bc");
        QTest::newRow("inner blank") << QStringLiteral("20 6");
        QTest::newRow("full-width digits") << QString::fromUtf8("２０２６");
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("٢٠٢٦");
    }
    void badYear()
    {
        QFETCH(QString, year);
        // The report window is given a previous file and title so the test can show that a
        // rejected year leaves both untouched.
        const QString before = ProgramFolder::Path() + QStringLiteral("2025.rap");
        frmRapporti->lblFile->setText(before);
        frmRapporti->setWindowTitle(QStringLiteral("before"));
        frmMenuRapporti->Show();
        frmMenuRapporti->txtAnnoPreventivi->setText(year); // as a paste would
        QTest::mouseClick(frmMenuRapporti->btnApriPreventivi, Qt::LeftButton);

        // A rejected year gives exactly one warning, puts focus back in the year field and keeps
        // the prompt on screen.
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->last().kind, Msg::Kind::Warning);
        QCOMPARE(env->last().text, kYearWarning);
        QCOMPARE(frmMenuRapporti->focusWidget(), frmMenuRapporti->txtAnnoPreventivi);
        QCOMPARE(frmRapporti->lblFile->text(), before);
        QCOMPARE(frmRapporti->windowTitle(), QStringLiteral("before"));
        QCOMPARE(frmMenuRapporti->lblMemory->text(), QStringLiteral("avvio"));
        QVERIFY(frmMenuRapporti->isVisible());
        QVERIFY(!frmRapporti->isVisible());
    }

    // "26" is rejected when the open button is clicked, so the report window never opens; Esci
    // then returns to the launcher with lblFile still empty.
    void exitReturnsToLauncher()
    {
        frmMenuRapporti->Show();
        frmMenuRapporti->txtAnnoPreventivi->setText(QStringLiteral("26"));
        QTest::mouseClick(frmMenuRapporti->btnApriPreventivi, Qt::LeftButton);
        QTest::mouseClick(frmMenuRapporti->imgEsci, Qt::LeftButton);
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmMenuRapporti->isVisible());
        QVERIFY(!frmRapporti->isVisible());
        QVERIFY(frmRapporti->lblFile->text().isEmpty());
    }

    // Title and text are captured inside the handler because the help dialog is modal and is gone
    // by the time the click returns.
    void yearHelp()
    {
        frmMenuRapporti->Show();
        QString title;
        QString text;
        env->dialogs.push_back([&](QDialog* d) {
            auto* dlg = qobject_cast<TfrmGuida*>(d);
            QVERIFY(dlg);
            title = dlg->lblTitolo->text();
            text = dlg->txtGuida->toPlainText();
        });
        QTest::mouseClick(frmMenuRapporti->imgGuida, Qt::LeftButton);
        QCOMPARE(env->modalRuns, QStringList{QStringLiteral("TfrmGuida")});
        QCOMPARE(title, QStringLiteral("Applicazione Rapporti di prova."));

        const QStringList starts = {
            QStringLiteral("L'applicazione Rapporti di prova consente al laboratorio di analisi di emettere referti"),
            QStringLiteral("Una volta entrati nella schermata per l'emissione dei rapporti di prova"),
            QStringLiteral("Quando si preme il pulsante Nuovo, il software attribuisce al documento un numero"),
            QString::fromUtf8("Se si è provveduto a registrare un modello di analisi"),
            QStringLiteral("Il pulsante Logo permette di inserire il logo del proprio laboratorio"),
            QStringLiteral("La casella Consegnato al committente va spuntata"),
            QStringLiteral("La funzione Allega file consente di abbinare alla scheda"),
            QStringLiteral("Per trovare le schede dei rapporti di prova in archivio"),
            QStringLiteral("Appositi pulsanti consentono di visualizzare il rapporto di prova in anteprima"),
            QString::fromUtf8("L'archivio annuale dei rapporti di prova può essere esportato"),
        };
        // The help text is split on blank CRLF lines; there must be exactly ten paragraphs, each a
        // single line with no bare line feed, and each must appear in the dialog.
        const QStringList paragraphs = GuidaRapporti::Testo().split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(paragraphs.size(), starts.size());
        for (int i = 0; i < starts.size(); ++i) {
            QVERIFY2(paragraphs[i].startsWith(starts[i]), qPrintable(paragraphs[i]));
            QVERIFY(!paragraphs[i].contains(QLatin1Char('\n')));
            QVERIFY(text.contains(paragraphs[i]));
        }
        QVERIFY(frmMenuRapporti->isVisible());
    }

    // ---- numbering dialog ----

    void rounder_data()
    {
        // Rounder rounds half away from zero at the given number of decimals: 12.5 gives 13, 1.25
        // at one decimal gives 1.3, and a negative digit count is treated as 0, so 7.6 gives 8.
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("digits");
        QTest::addColumn<double>("expected");
        QTest::newRow("half up") << 12.5 << 0 << 13.0;
        QTest::newRow("below half") << 12.4 << 0 << 12.0;
        QTest::newRow("one decimal") << 1.25 << 1 << 1.3;
        QTest::newRow("negative digits as 0") << 7.6 << -2 << 8.0;
        QTest::newRow("small negative") << -0.4 << 0 << 0.0;
    }
    void rounder()
    {
        QFETCH(double, x);
        QFETCH(int, digits);
        QFETCH(double, expected);
        // The results are compared exactly, so Rounder must land on the nearest representable
        // double and not merely close to it.
        QCOMPARE(Rounder(x, digits), expected);
    }

    // What the dialog shows for a stored start number, and what "Applica e chiudi"
    // stores after the user typed (or not).
    void startNumber_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("typed"); // null: field left as shown
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("expected");
        // The typed "007" is stored as 7 without leading zeros; an emptied field is stored as 1.
        QTest::newRow("typed 007") << QByteArray("5") << QStringLiteral("007") << "5" << QByteArray("7");
        QTest::newRow("emptied") << QByteArray("5") << QStringLiteral("") << "5" << QByteArray("1");
        QTest::newRow("stored empty") << QByteArray() << QString() << "1" << QByteArray("1");
        // A comma is read as the decimal separator and the value is rounded like Rounder, so
        // "12,4" is stored as 12 and "12,5" as 13; a point is not a separator, so "12.5" falls
        // back to 1 like letters, nan or numbers that overflow.
        QTest::newRow("12,4") << QByteArray("12,4") << QString() << "12,4" << QByteArray("12");
        QTest::newRow("12,5") << QByteArray("12,5") << QString() << "12,5" << QByteArray("13");
        QTest::newRow("letters") << QByteArray("abc") << QString() << "abc" << QByteArray("1");
        QTest::newRow("point decimals") << QByteArray("12.5") << QString() << "12.5" << QByteArray("1");
        QTest::newRow("overflowing exponent") << QByteArray("1e400") << QString() << "1e400" << QByteArray("1");
        QTest::newRow("nan") << QByteArray("nan") << QString() << "nan" << QByteArray("1");
        QTest::newRow("twenty digits") << QByteArray("99999999999999999999") << QString()
                                       << "99999999999999999999" << QByteArray("1");
        // Six digits from the file are kept whole even though typing stops at five digits.
        QTest::newRow("six digits kept whole") << QByteArray("123456") << QString() << "123456"
                                               << QByteArray("123456");
    }
    void startNumber()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QByteArray, expected);
        // The seeded file holds the start number under test and the flag Sì, so the box must come
        // up ticked.
        env->write(QStringLiteral("Labrivo.ini"), kBom + settings(stored));
        withNumerazione([&](TfrmNumerazione* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral(" Impostazione inizio numerazione rapporti di prova"));
            QCOMPARE(dlg->txtInizio->text(), shown);
            QVERIFY(dlg->chkTipo->isChecked());
            if (!typed.isNull())
                retype(dlg->txtInizio, typed);
            QTest::mouseClick(dlg->btnApplica, Qt::LeftButton);
            // Applica closes the dialog only once the value has been stored.
            QVERIFY(!dlg->isVisible());
        });
        QCOMPARE(env->read(QStringLiteral("Labrivo.ini")), kBom + settings(expected));
    }

    // The typed text keeps only its digits, and the field refuses any digit past the fifth:
    // "a1-2,3 4+5678" becomes "12345", the 678 being dropped.
    void startNumberKeys()
    {
        env->write(QStringLiteral("Labrivo.ini"), kBom + settings("12,4"));
        withNumerazione([](TfrmNumerazione* dlg) {
            QCOMPARE(dlg->focusWidget(), dlg->txtInizio);
            QVERIFY(dlg->effInizio->isVisible());
            // Leaving the field normalises it and hides the highlight.
            QTest::keyClick(dlg->txtInizio, Qt::Key_Tab);
            // Tab leaves the field, and its exit handler rounds the stored "12,4" to "12".
            QCOMPARE(dlg->focusWidget(), dlg->chkTipo);
            QCOMPARE(dlg->txtInizio->text(), QStringLiteral("12"));
            QVERIFY(!dlg->effInizio->isVisible());

            dlg->txtInizio->setFocus();
            retype(dlg->txtInizio, QStringLiteral("a1-2,3 4+5678"));
            QCOMPARE(dlg->txtInizio->text(), QStringLiteral("12345"));
            QTest::keyClick(dlg->txtInizio, Qt::Key_Return);
            QCOMPARE(dlg->focusWidget(), dlg->btnApplica);
            QVERIFY(dlg->isVisible());
            // Escape closes nothing; Return on the focused button presses it.
            QTest::keyClick(dlg, Qt::Key_Escape);
            QVERIFY(dlg->isVisible());
            // Enter on the keypad presses the focused button just as Return does.
            QTest::keyClick(dlg->btnApplica, Qt::Key_Enter);
            QVERIFY(!dlg->isVisible());
        });
    }

    // A pasted start number keeps its digits and is stored as shown.
    void startNumberPasted()
    {
        // The point in "1.200" is dropped like any other non-digit rather than read as a
        // separator, so the stored number is 1200.
        env->write(QStringLiteral("Labrivo.ini"), kBom + settings("7"));
        withNumerazione([](TfrmNumerazione* dlg) {
            dlg->txtInizio->selectAll();
            PasteWithKeys(dlg->txtInizio, QStringLiteral("1.200\n"));
            QCOMPARE(dlg->txtInizio->text(), QStringLiteral("1200"));
            QTest::mouseClick(dlg->btnApplica, Qt::LeftButton);
        });
        QCOMPARE(env->read(QStringLiteral("Labrivo.ini")), kBom + settings("1200"));
    }

    // A longer start number from the settings file is shown whole, but typing or
    // pasting never makes the field longer.
    void longStoredStartNumber()
    {
        // The field shows 123456 even though typing is capped at five digits. Typing or pasting at
        // the end is refused while it holds six; Backspace brings it down to "12345", which is
        // already five digits, so "78" is still refused.
        env->write(QStringLiteral("Labrivo.ini"), kBom + settings("123456"));
        withNumerazione([](TfrmNumerazione* dlg) {
            TEdit* inizio = dlg->txtInizio;
            QCOMPARE(inizio->text(), QStringLiteral("123456"));
            QTest::keyClick(inizio, Qt::Key_Right);
            QTest::keyClicks(inizio, QStringLiteral("78"));
            QCOMPARE(inizio->text(), QStringLiteral("123456"));
            QGuiApplication::clipboard()->setText(QStringLiteral("9"));
            QTest::keyClick(inizio, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(inizio->text(), QStringLiteral("123456"));
            QTest::keyClick(inizio, Qt::Key_Backspace);
            QTest::keyClicks(inizio, QStringLiteral("78"));
            QCOMPARE(inizio->text(), QStringLiteral("12345"));
            // Annulla writes nothing, which keeps the stored 123456 for the next test.
            QTest::mouseClick(dlg->btnAnnulla, Qt::LeftButton);
        });
    }

    // The box is ticked only when the value is exactly "Sì" once the blanks around the key and
    // value are trimmed; the key itself matches in any letter case, the value does not.
    void yearFlag_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("Sì") << "Indicazione Anno Solare=" + kSi << true;
        QTest::newRow("blanks around =") << "  Indicazione Anno Solare =  " + kSi + " " << true;
        QTest::newRow("key in other case") << "indicazione anno solare=" + kSi << true;
        QTest::newRow("si") << QByteArray("Indicazione Anno Solare=si") << false;
        QTest::newRow("SI") << QByteArray("Indicazione Anno Solare=SI") << false;
        QTest::newRow("No") << QByteArray("Indicazione Anno Solare=No") << false;
        // Only that exact text: no other case of the accented word either.
        QTest::newRow("lower-case accented") << QByteArray("Indicazione Anno Solare=s\xC3\xAC") << false;
        QTest::newRow("upper-case accented") << QByteArray("Indicazione Anno Solare=S\xC3\x8C") << false;
        QTest::newRow("accented, first letter small") << QByteArray("Indicazione Anno Solare=s\xC3\x8C") << false;
        QTest::newRow("Si without accent") << QByteArray("Indicazione Anno Solare=Si") << false;
        QTest::newRow("more after it") << QByteArray("Indicazione Anno Solare=S\xC3\xAC!") << false;
    }
    void yearFlag()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, ticked);
        // The file has no byte-order prefix and no Inizio key, so the start field falls back to 1.
        env->write(QStringLiteral("Labrivo.ini"), "[Numerazione Rapporti]\n" + line + "\n");
        withNumerazione([&](TfrmNumerazione* dlg) {
            QCOMPARE(dlg->chkTipo->isChecked(), ticked);
            QCOMPARE(dlg->txtInizio->text(), QStringLiteral("1"));
            QTest::mouseClick(dlg->btnAnnulla, Qt::LeftButton);
        });
        // New numbers the reports by the same rule.
        frmRapporti->lblFile->setText(env->file(QStringLiteral("2026.rap")));
        // The flag also decides the report numbers: ticked gives "1/2026", unticked a bare "1".
        frmRapporti->cmdNuovoClick();
        QCOMPARE(frmRapporti->txtNumRap->text(), ticked ? QStringLiteral("1/2026") : QStringLiteral("1"));
    }

    // Blanks around the tag still name the test reports; another letter case names
    // nothing: the settings are neither shown nor changed, the file is rewritten as read.
    void numberingTag_data()
    {
        // lblMemory tells the dialog which window opened it; blanks around the tag are ignored,
        // but another letter case or an empty tag selects no settings at all.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("selected");
        QTest::newRow("blanks around") << QStringLiteral(" rapporti\t") << true;
        QTest::newRow("other case") << QStringLiteral("Rapporti") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void numberingTag()
    {
        QFETCH(QString, tag);
        QFETCH(bool, selected);
        env->write(QStringLiteral("Labrivo.ini"), kBom + settings("7"));
        env->dialogs.push_back([&](QDialog* d) {
            auto* dlg = qobject_cast<TfrmNumerazione*>(d);
            QVERIFY(dlg);
            QCOMPARE(dlg->txtInizio->text(), selected ? QStringLiteral("7") : QStringLiteral("1"));
            QCOMPARE(dlg->chkTipo->isChecked(), selected);
            retype(dlg->txtInizio, QStringLiteral("30"));
            QTest::mouseClick(dlg->btnApplica, Qt::LeftButton);
            QVERIFY(!dlg->isVisible());
        });
        // The dialog is built here rather than through ApriNumerazione so its tag can be set
        // before ShowModal runs the handler above; it is deleted right after, not left to its
        // parent.
        auto* dlg = new TfrmNumerazione(frmRapporti);
        dlg->lblMemory->setText(tag);
        dlg->ShowModal();
        delete dlg;
        // With no tag selected, the typed 30 is never stored and the file is rewritten exactly as
        // it was read.
        QCOMPARE(env->read(QStringLiteral("Labrivo.ini")), kBom + settings(selected ? "30" : "7"));
    }

    // With no settings file, showing the dialog leaves one that holds only the prefix; Applica
    // then adds the section with Inizio=1 and the flag No.
    void noSettingsFile()
    {
        withNumerazione([this](TfrmNumerazione* dlg) {
            QCOMPARE(dlg->txtInizio->text(), QStringLiteral("1"));
            QVERIFY(!dlg->chkTipo->isChecked());
            QCOMPARE(env->read(QStringLiteral("Labrivo.ini")), kBom);
            QTest::mouseClick(dlg->btnApplica, Qt::LeftButton);
        });
        QCOMPARE(env->read(QStringLiteral("Labrivo.ini")),
                 kBom + "[Numerazione Rapporti]\nInizio=1\nIndicazione Anno Solare=No\n\n");
    }

    // The seeded file has no prefix, a comment line and blanks around a key and value. After
    // Applica the comment is gone, the blanks are trimmed, the prefix is added and the new section
    // comes after the sections already there.
    void applyAppendsAfterExistingSections()
    {
        env->write(QStringLiteral("Labrivo.ini"), "; hand-written\n[Laboratorio]\nDenominazione=Citt\xC3\xA0 Lab\n\n"
                                                  "[Altro]\n Chiave = Valore \n");
        withNumerazione([](TfrmNumerazione* dlg) {
            QCOMPARE(dlg->txtInizio->text(), QStringLiteral("1"));
            QVERIFY(!dlg->chkTipo->isChecked());
            retype(dlg->txtInizio, QStringLiteral("25"));
            QTest::mouseClick(dlg->chkTipo, Qt::LeftButton);
            QTest::mouseClick(dlg->btnApplica, Qt::LeftButton);
        });
        QCOMPARE(env->read(QStringLiteral("Labrivo.ini")),
                 kBom + "[Laboratorio]\nDenominazione=Citt\xC3\xA0 Lab\n\n[Altro]\nChiave=Valore\n\n"
                        "[Numerazione Rapporti]\nInizio=25\nIndicazione Anno Solare=" + kSi + "\n\n");
    }

    // Showing the dialog already rewrote the file into the writer's layout (comment dropped, blank
    // line moved, prefix added); Annulla must leave that version as it is, despite the changed
    // number and box.
    void cancelWritesNothing()
    {
        env->write(QStringLiteral("Labrivo.ini"), "; comment\n[Numerazione Rapporti]\nInizio=12,4\n\n"
                                                  "Indicazione Anno Solare=" + kSi + "\n");
        const QByteArray rewritten = kBom + "[Numerazione Rapporti]\nInizio=12,4\nIndicazione Anno Solare=" + kSi
            + "\n\n";
        withNumerazione([&](TfrmNumerazione* dlg) {
            QCOMPARE(env->read(QStringLiteral("Labrivo.ini")), rewritten);
            retype(dlg->txtInizio, QStringLiteral("99"));
            QTest::mouseClick(dlg->chkTipo, Qt::LeftButton);
            QTest::mouseClick(dlg->btnAnnulla, Qt::LeftButton);
            QVERIFY(!dlg->isVisible());
        });
        QCOMPARE(env->read(QStringLiteral("Labrivo.ini")), rewritten);
    }

    // A locked-down installation on a full disk: showing the dialog only reads the
    // settings file and leaves it as it was, not even touched.
    void showWritesNothing()
    {
        if (geteuid() != 0)
            QSKIP("taking an unprivileged user's role needs root");
        // ini is already in the layout settings() produces, unlike the file in
        // cancelWritesNothing, which showing the dialog rewrites.
        const QByteArray ini = kBom + settings("25");
        env->write(QStringLiteral("Labrivo.ini"), ini);
        // Backdated so that any rewrite, even one with identical bytes, would show up in the
        // modified time checked at the end.
        QVERIFY(env->backdate(QStringLiteral("Labrivo.ini")));
        {
            NoNewFiles locked(env->folder(), {QStringLiteral("Labrivo.ini")});
            QVERIFY(locked.active());
            FileSizeLimit limit(2);
            QVERIFY(limit.active());
            withNumerazione([](TfrmNumerazione* dlg) {
                QCOMPARE(dlg->txtInizio->text(), QStringLiteral("25"));
                QVERIFY(dlg->chkTipo->isChecked());
                QTest::mouseClick(dlg->btnAnnulla, Qt::LeftButton);
            });
        }
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(env->read(QStringLiteral("Labrivo.ini")), ini);
        // The modification time is still the backdated one, so showing the dialog never opened the
        // file for writing.
        QCOMPARE(env->modified(QStringLiteral("Labrivo.ini")), TestEnv::LongAgo);
    }

    // Apply is done once the settings' bytes are on the disk: synced and renamed into
    // place, even if the folder's sync then fails (nothing to say, nothing to retry).
    // Applying what the file holds already writes nothing, but still makes sure the file
    // and its folder are on the disk, and a disk that cannot confirm them is told.
    void applyIsDoneOnceOnTheDisk_data()
    {
        // failFrom counts syncs from 1: the file's sync comes first and the folder's second, as
        // the "fd" and "f" results in the test show.
        QTest::addColumn<QString>("inizio"); // typed; empty: left as read
        QTest::addColumn<int>("failFrom"); // the first sync that fails
        QTest::addColumn<bool>("done");
        const int never = FailingSync::Never;
        QTest::newRow("changed, folder's sync fails") << QStringLiteral("40") << 2 << true;
        QTest::newRow("unchanged, synced") << QString() << never << true;
        // Even with nothing changed, Applica syncs the file; when that sync fails the dialog stays
        // open and NonScritto is shown once.
        QTest::newRow("unchanged, file's sync fails") << QString() << 1 << false;
        // A failing folder sync is not reported, and Applica still counts as done.
        QTest::newRow("unchanged, folder's sync fails") << QString() << 2 << true;
    }
    void applyIsDoneOnceOnTheDisk()
    {
        QFETCH(QString, inizio);
        QFETCH(int, failFrom);
        QFETCH(bool, done);
        const QByteArray before = kBom + settings("25");
        env->write(QStringLiteral("Labrivo.ini"), before);
        QByteArray synced;
        withNumerazione([&](TfrmNumerazione* dlg) {
            if (!inizio.isEmpty())
                retype(dlg->txtInizio, inizio);
            // Sync failures are armed only around the Applica click, so any syncs made while the
            // dialog opened are unaffected.
            FailingSync sync(failFrom);
            QTest::mouseClick(dlg->btnApplica, Qt::LeftButton);
            synced = sync.synced();
            QCOMPARE(dlg->isVisible(), !done);
            if (dlg->isVisible())
                QTest::mouseClick(dlg->btnAnnulla, Qt::LeftButton);
        });
        // "fd" means the file was synced and then its folder; "f" means the folder was never
        // synced because the file's sync had already failed.
        QCOMPARE(synced, done ? QByteArray("fd") : QByteArray("f"));
        QCOMPARE(env->messages.size(), done ? 0 : 1);
        if (!done)
            QCOMPARE(env->last().text, NonScritto);
        // A typed start number is stored even in the row whose folder sync fails; an untyped one
        // leaves the file exactly as seeded.
        QCOMPARE(env->read(QStringLiteral("Labrivo.ini")), inizio.isEmpty() ? before : kBom + settings(inizio.toLatin1()));
        // Only Labrivo.ini may remain in the folder after every row, the failing one included, so
        // no temporary or hidden file is left behind.
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("Labrivo.ini")});
    }

    void unreadableSettingsFile()
    {
        // A directory with the settings file's name can be neither read nor replaced, so the
        // fields show their defaults and Applica fails.
        QDir(env->folder()).mkdir(QStringLiteral("Labrivo.ini"));
        withNumerazione([](TfrmNumerazione* dlg) {
            QCOMPARE(dlg->txtInizio->text(), QStringLiteral("1"));
            QVERIFY(!dlg->chkTipo->isChecked());
            QTest::mouseClick(dlg->btnApplica, Qt::LeftButton);
            // Just one Error message is expected in the end, so Annulla after a failed Applica
            // must not report anything further.
            QVERIFY(dlg->isVisible()); // nothing could be written, and the user is told
            QTest::mouseClick(dlg->btnAnnulla, Qt::LeftButton);
            QVERIFY(!dlg->isVisible());
        });
        QVERIFY(QFileInfo(env->file(QStringLiteral("Labrivo.ini"))).isDir());
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->last().kind, Msg::Kind::Error);
        QCOMPARE(env->last().text, NonScritto);
    }

    void readOnlySettingsFile()
    {
        // Readable, but no rename can replace it (even for root).
        if (!QFile::exists(QStringLiteral("/proc/version")))
            QSKIP("needs /proc");
        // The settings file is a symbolic link to a system file; it reads with no usable settings,
        // so the fields show their defaults.
        QVERIFY(QFile::link(QStringLiteral("/proc/version"), env->file(QStringLiteral("Labrivo.ini"))));
        withNumerazione([](TfrmNumerazione* dlg) {
            QCOMPARE(dlg->txtInizio->text(), QStringLiteral("1"));
            QCOMPARE(dlg->focusWidget(), dlg->txtInizio);
            retype(dlg->txtInizio, QStringLiteral("8"));
            QTest::mouseClick(dlg->btnApplica, Qt::LeftButton);
            QVERIFY(dlg->isVisible());
            QTest::mouseClick(dlg->btnAnnulla, Qt::LeftButton);
        });
        // The failed Applica leaves the link itself in place, and exactly one NonScritto error is
        // shown.
        QVERIFY(QFileInfo(env->file(QStringLiteral("Labrivo.ini"))).isSymLink());
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->last().kind, Msg::Kind::Error);
        QCOMPARE(env->last().text, NonScritto);
    }

    // ---- date picker ----

    void datePicker_data()
    {
        // A tag is the window name, an underscore and the field; only the exact lower-case form
        // selects a field, and "rapporti" alone selects none.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("field"); // empty: no field
        QTest::newRow("data") << "rapporti_data" << "txtData";
        QTest::newRow("dataprel") << "rapporti_dataprel" << "txtDataPrel";
        QTest::newRow("dataric") << "rapporti_dataric" << "txtDataRic";
        QTest::newRow("datainizio") << "rapporti_datainizio" << "txtDataInizio";
        QTest::newRow("datafine") << "rapporti_datafine" << "txtDataFine";
        QTest::newRow("leading blank") << " rapporti_data" << "";
        QTest::newRow("trailing blank") << "rapporti_data " << "";
        QTest::newRow("other case") << "Rapporti_data" << "";
        QTest::newRow("other window") << "rapporti" << "";
    }
    void datePicker()
    {
        QFETCH(QString, tag);
        QFETCH(QString, field);
        QStringList before;
        for (const char* name : kDateFields) {
            // Fills the fields with "01/01/2020" to "05/01/2020" in kDateFields order, the day
            // taken from the list's size before each append.
            before << QStringLiteral("0%1/01/2020").arg(before.size() + 1);
            dateField(name)->setText(before.last());
        }
        // txtDataFine is emptied both in the list and on screen, so the picker is also checked
        // writing into an empty field.
        before[4].clear(); // an empty field too
        dateField("txtDataFine")->clear();

        env->dialogs.push_back([&](QDialog* d) {
            auto* dlg = qobject_cast<TfrmCalendario*>(d);
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral(" Importazione data"));
            // The calendar opens on the test clock's day, 15 March 2026, whatever date the field
            // already holds.
            QCOMPARE(dlg->calAppuntamenti->selectedDate(), QDate(2026, 3, 15));
            dlg->calAppuntamenti->setSelectedDate(QDate(2014, 3, 5));
            // Importa writes the chosen day as dd/MM/yyyy, so 5 March 2014 becomes "05/03/2014"
            // and the dialog closes.
            QTest::mouseClick(dlg->btnImportaData, Qt::LeftButton);
            if (field.isEmpty()) {
                QVERIFY(dlg->isVisible()); // no field named: Importa does nothing
                QTest::mouseClick(dlg->btnAnnulla, Qt::LeftButton);
            }
            QVERIFY(!dlg->isVisible());
        });
        ApriCalendario(frmRapporti, tag);
        QCOMPARE(env->modalRuns, QStringList{QStringLiteral("TfrmCalendario")});

        // Only the field named by the tag may change; every other field, including the emptied
        // one, keeps its earlier text.
        for (int i = 0; i < 5; ++i) {
            const QString name = QLatin1String(kDateFields[i]);
            QCOMPARE(dateField(kDateFields[i])->text(),
                     name == field ? QStringLiteral("05/03/2014") : before[i]);
        }
    }
};

// QTEST_MAIN builds the application object and runs every private slot in turn, with init before
// each one and cleanup after it.
QTEST_MAIN(TestReportDialogs)
#include "test_reportdialogs.moc"
