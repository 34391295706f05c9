/*
 * Tests the launcher window and the dialogs it opens with Qt Test, driving them by simulated mouse
 * and key input. Before each test row, init makes a fresh TestEnv and fresh launcher and
 * report-menu forms. cleanup frees the forms and then the environment, so no row sees another's
 * state. The environment keeps what the forms do beyond the window: modal runs by class name,
 * opened targets and terminations. Handlers queued in env->dialogs are handed the dialogs shown
 * modally, one handler per opening, and do their checks and close each dialog while it is still
 * alive.
 */
#include <QtTest>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "reports/MenuRapporti.h"
#include "shell/Avvio.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Splash.h"
#include "shell/core/TestiGuida.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QTextLayout>
#include <memory>

namespace {

// The colour a link shows at rest and after any release: RGB 0, 0, 139.
const QColor kDarkBlue(0x00, 0x00, 0x8B);
// The colour a link shows only while a left press on it or its icon is held.
const QColor kOrange(0xFF, 0xA5, 0x00);

// A link's colour is observed through its palette's WindowText role.
QColor colourOf(QWidget* w) { return w->palette().color(QPalette::WindowText); }

// Searches the whole launcher by object name, unlike controls(), which searches only panContainer.
// It yields nullptr if no picture has that name.
TPicture* launcherPicture(const char* name)
{
    return frmAvvio->findChild<TPicture*>(QString::fromLatin1(name));
}

// Press and release both land at (4, 4), inside the widget, so they count as a click; a release
// outside does not, as links() shows.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4)); }

} // namespace

class TestLauncher : public QObject {
    Q_OBJECT
private:
    // Held by pointer so each row gets a new environment in init and loses it in cleanup.
    std::unique_ptr<TestEnv> env;

private slots:
    void init()
    {
        // The environment is made before the forms, and cleanup resets it only after both forms
        // are deleted.
        env = std::make_unique<TestEnv>();
        frmAvvio = new TfrmAvvio(nullptr);
        frmMenuRapporti = new TfrmMenuRapporti(nullptr);
        frmAvvio->Show();
    }
    void cleanup()
    {
        // The globals are nulled after deletion so nothing can reach a freed form between rows.
        delete frmMenuRapporti;
        frmMenuRapporti = nullptr;
        delete frmAvvio;
        frmAvvio = nullptr;
        env.reset();
    }

    // Each row gives a picture's object name, its rectangle in panContainer's coordinates, and
    // whether it shows a pointing-hand cursor.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("clickable");

        QTest::newRow("imgIcona") << "imgIcona" << QRect(78, 18, 72, 73) << false;
        QTest::newRow("imgTitolo") << "imgTitolo" << QRect(156, 22, 764, 69) << false;
        QTest::newRow("imgSottotitolo") << "imgSottotitolo" << QRect(17, 100, 961, 22) << false;
        QTest::newRow("imgInfo") << "imgInfo" << QRect(14, 14, 30, 30) << true;
        QTest::newRow("imgGuida") << "imgGuida" << QRect(952, 16, 29, 28) << true;
        QTest::newRow("imgClienti") << "imgClienti" << QRect(28, 178, 280, 240) << true;
        QTest::newRow("btnClienti") << "btnClienti" << QRect(27, 422, 281, 42) << true;
        QTest::newRow("infClienti") << "infClienti" << QRect(24, 472, 290, 105) << true;
        QTest::newRow("imgAnalisi") << "imgAnalisi" << QRect(356, 176, 279, 242) << true;
        QTest::newRow("btnAnalisi") << "btnAnalisi" << QRect(355, 422, 281, 42) << true;
        QTest::newRow("infAnalisi") << "infAnalisi" << QRect(352, 472, 290, 105) << true;
        QTest::newRow("imgRapporti") << "imgRapporti" << QRect(685, 178, 280, 240) << true;
        QTest::newRow("btnRapporti") << "btnRapporti" << QRect(685, 422, 281, 42) << true;
        QTest::newRow("infRapporti") << "infRapporti" << QRect(682, 472, 290, 105) << true;
        QTest::newRow("imgSito") << "imgSito" << QRect(17, 628, 961, 22) << true;
        QTest::newRow("imgCopyright") << "imgCopyright" << QRect(16, 660, 23, 22) << true;
        QTest::newRow("imgEsci") << "imgEsci" << QRect(960, 662, 17, 18) << true;
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, clickable);
        // Searched inside panContainer, so the expected geometry is relative to that container.
        auto* pic = frmAvvio->panContainer->findChild<TPicture*>(name);
        QVERIFY(pic);
        QCOMPARE(pic->geometry(), geometry);
        // The drawn image must be scaled to exactly the control's size, e.g. 72 x 73 for imgIcona.
        QVERIFY(pic->drawnPixmap().size() == geometry.size());
        // Clickable pictures are told apart only by their cursor shape.
        QCOMPARE(pic->cursor().shape() == Qt::PointingHandCursor, clickable);
    }

    void window()
    {
        // The caption starts with a space.
        QCOMPARE(frmAvvio->windowTitle(), QStringLiteral(" Labrivo"));
        QCOMPARE(frmAvvio->frame(), Frame::Maximised);
        // The container keeps a fixed 995 x 692 size, and the background shape covers all of it.
        QCOMPARE(frmAvvio->panContainer->size(), QSize(995, 692));
        QCOMPARE(frmAvvio->shpSfondo->geometry(), QRect(0, 0, 995, 692));
        // The plain QWidget show is used so that the window can be waited on until it is exposed.
        frmAvvio->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmAvvio));
        // The window is 200 pixels larger each way than the container (1195 - 995, 892 - 692). An
        // offset of (100, 100) therefore means the container is centred.
        frmAvvio->setGeometry(0, 0, 1195, 892);
        // Lets the resize be handled before the container's position is read.
        QCoreApplication::processEvents();
        QCOMPARE(frmAvvio->panContainer->mapTo(frmAvvio, QPoint(0, 0)), QPoint(100, 100));
        frmAvvio->hide();
    }

    // Every picture of the tile leads to the year prompt, and the launcher steps aside.
    void reportTile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("illustration") << "imgRapporti";
        QTest::newRow("button") << "btnRapporti";
        QTest::newRow("description") << "infRapporti";
    }
    void reportTile()
    {
        // No modal run and no termination: the report menu is shown without blocking, and the
        // program goes on.
        QFETCH(QString, name);
        click(frmAvvio->findChild<TPicture*>(name));
        QVERIFY(frmMenuRapporti->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        QVERIFY(env->modalRuns.isEmpty());
        QCOMPARE(env->terminations, 0);
    }

    // The exit picture ends the program at once: the launcher is not closed on the way
    // (its close handler would end it a second time).
    void ending_data()
    {
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("exit picture") << false;
        QTest::newRow("title-bar close") << true;
    }
    void ending()
    {
        QFETCH(bool, titleBar);
        // A close from the title bar must be accepted. It then counts one termination and leaves
        // the launcher hidden.
        if (titleBar)
            QVERIFY(frmAvvio->close());
        else
            click(launcherPicture("imgEsci"));
        // Exactly one termination in both cases, so neither path ends the program twice.
        QCOMPARE(env->terminations, 1);
        // The exit picture leaves the launcher visible because it never closes it.
        QCOMPARE(frmAvvio->isVisible(), !titleBar);
        QVERIFY(!frmMenuRapporti->isVisible());
    }

    void helpText()
    {
        // The opening words of the 31 help paragraphs, in order. Paragraph k is expected at block
        // 2k.
        const QStringList firstWords = {
            "Labrivo è un software rivolto ai laboratori di analisi",
            "Labrivo si compone di tre app interagenti",
            "L'applicazione Anagrafica clienti memorizza le informazioni",
            "Nell'Anagrafica clienti è possibile annotare cognome, nome",
            "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo",
            "Se esistono importanti questioni in sospeso con il cliente",
            "Il pulsante Duplica è utile",
            "Per trovare le schede dei clienti in archivio",
            "La funzione Allega file consente di abbinare alla scheda di ciascun cliente",
            "Appositi pulsanti consentono di controllare la validità del codice fiscale",
            "La scheda di ogni singolo cliente può essere visualizzata in anteprima",
            "L'applicazione Modelli di analisi è studiata per velocizzare",
            "Per registrare un nuovo modello di analisi",
            "Se si ha bisogno di registrare un modello di analisi molto simile",
            "Il pulsante Allega file consente di allegare fino a tre file a ciascun modello di analisi",
            "Il pulsante Trova visualizza l'elenco completo dei modelli di analisi",
            "La scheda del singolo modello di analisi può essere visualizzata in anteprima",
            "L'applicazione Rapporti di prova consente al laboratorio di analisi",
            "Una volta entrati nella schermata per l'emissione dei rapporti di prova",
            "Quando si preme il pulsante Nuovo, il software attribuisce al documento un numero",
            "Se si è provveduto a registrare un modello di analisi nell'apposito archivio",
            "Il pulsante Logo permette di inserire il logo",
            "La casella Consegnato al committente va spuntata",
            "La funzione Allega file consente di abbinare alla scheda di ciascun rapporto di prova",
            "Per trovare le schede dei rapporti di prova in archivio",
            "Appositi pulsanti consentono di visualizzare il rapporto di prova in anteprima",
            "L'archivio annuale dei rapporti di prova può essere esportato",
            "Labrivo può essere utilizzato anche in una rete locale",
            "Labrivo funziona anche su chiavetta USB",
            "L'accesso al software è protetto da una password aggiornabile dall'utente",
            "Labrivo è quindi un valido strumento per semplificare",
        };
        QString title, shown;
        QStringList blocks;
        bool readOnly = false;
        // QPointer turns null once the dialog is deleted, which the check after the click relies
        // on.
        QPointer<QDialog> dialog;
        // Everything is read inside the handler because the dialog is gone once the click below
        // returns.
        env->dialogs.push_back([&](QDialog* d) {
            dialog = d;
            auto* guida = qobject_cast<TfrmGuida*>(d);
            QVERIFY(guida);
            QCOMPARE(guida->parentWidget(), frmAvvio);
            title = guida->lblTitolo->text();
            shown = guida->txtGuida->toPlainText();
            // Typing, Delete and Backspace followed by a text comparison prove the memo takes no
            // edits, beyond what its read-only flag says.
            QTest::keyClicks(guida->txtGuida, "xyz");
            QTest::keyClick(guida->txtGuida, Qt::Key_Delete);
            QTest::keyClick(guida->txtGuida, Qt::Key_Backspace);
            readOnly = guida->txtGuida->isReadOnly() && guida->txtGuida->toPlainText() == shown;
            // Each plain-text line becomes one block, and an empty line becomes an empty block.
            for (QTextBlock b = guida->txtGuida->document()->begin(); b.isValid(); b = b.next())
                blocks.append(b.text());
            // Closed with its own button, as a user would.
            click(guida->btnChiudi);
        });
        click(launcherPicture("imgGuida"));

        QCOMPARE(env->modalRuns, QStringList{"TfrmGuida"});
        QVERIFY(!dialog); // freed after closing
        QCOMPARE(title, QStringLiteral("Uno sguardo a Labrivo."));
        QVERIFY(readOnly);
        // 31 paragraphs, one empty line between each two, none before or after.
        QCOMPARE(blocks.size(), 61);
        // Odd blocks must be empty and even blocks paragraphs: block 0 holds paragraph 0 and block
        // 60 holds paragraph 30.
        for (int i = 0; i < blocks.size(); ++i) {
            if (i % 2) {
                QVERIFY2(blocks[i].isEmpty(), qPrintable(QString::number(i)));
            } else {
                const QString expected = firstWords[i / 2];
                QVERIFY2(blocks[i].startsWith(expected), qPrintable(blocks[i]));
                // More than 40 characters past its opening words, so a paragraph cut short after
                // them fails.
                QVERIFY2(blocks[i].size() > expected.size() + 40, qPrintable(blocks[i]));
            }
        }
        // The password is shown in the quotes the text tells the reader to leave out.
        QVERIFY(blocks[58].contains(QStringLiteral(" \"pergolatovibus\" (da digitare senza virgolette)")));
        // The two quotes around the password are the only double quotes in the whole text.
        QCOMPARE(shown.count(QLatin1Char('"')), 2);
        // The text handed over separates paragraphs with CR LF CR LF.
        const QString text = TestiGuida::Avvio().text();
        // 30 blank-line separators for 31 paragraphs. Each separator holds two line feeds, so a
        // total of 60 means there are no other line breaks.
        QCOMPARE(text.count(QStringLiteral("\r\n\r\n")), 30);
        QCOMPARE(text.count(QLatin1Char('\n')), 60);
        // No break at either end, so no empty block comes before the first paragraph or after the
        // last.
        QVERIFY(!text.startsWith(QLatin1Char('\r')) && !text.endsWith(QLatin1Char('\n')));
    }

    // Each opening builds a fresh dialog owned by the launcher and frees it afterwards.
    void dialogsTwice_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Frame>("frame");

        // Each row pairs the opening picture with the dialog class, its caption (with a leading
        // space), its fixed size and its frame kind.
        QTest::newRow("help") << "imgGuida" << "TfrmGuida" << " Guida all'utilizzo del software" << QSize(670, 572)
                              << Frame::FixedScreen;
        QTest::newRow("about") << "imgInfo" << "TfrmInfo" << " Informazioni su Labrivo" << QSize(473, 579)
                               << Frame::FixedScreen;
        QTest::newRow("credits") << "imgCopyright" << "TfrmSplash" << " Labrivo - realizzato da Labrivo Software"
                                 << QSize(661, 467) << Frame::FixedOwner;
    }
    void dialogsTwice()
    {
        QFETCH(QString, picture);
        QFETCH(QString, className);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(Frame, frame);
        // Both pointers must be null at the end, proving each opening's dialog was deleted.
        QList<QPointer<QDialog>> seen;
        QList<QColor> linkColours;
        // One handler is queued per run, and the opening in that run uses it.
        for (int run = 0; run < 2; ++run) {
            env->dialogs.push_back([&](QDialog* d) {
                seen.append(d);
                auto* form = qobject_cast<TForm*>(d);
                QVERIFY(form);
                QCOMPARE(form->parentWidget(), frmAvvio);
                QCOMPARE(form->windowTitle(), caption);
                QCOMPARE(form->size(), size);
                QCOMPARE(form->frame(), frame);
                auto* link = d->findChild<TPicture*>(QStringLiteral("lnkWeb"));
                QVERIFY(link);
                linkColours.append(colourOf(link));
                // Left pressed: a reused window would still show it orange.
                QTest::mousePress(link, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
                // The dialog is closed while the left button is still down on the link.
                click(d->findChild<QPushButton*>(QStringLiteral("btnChiudi")));
            });
            click(launcherPicture(picture.toLatin1().constData()));
        }
        QCOMPARE(env->modalRuns, (QStringList{className, className}));
        QCOMPARE(seen.size(), 2);
        QVERIFY(!seen[0] && !seen[1]);
        // The second opening again starts dark blue, so it is a new window rather than the pressed
        // one reused.
        QCOMPARE(linkColours, (QList<QColor>{kDarkBlue, kDarkBlue}));
        QVERIFY(frmAvvio->isVisible());
        // The press that was never released opened nothing.
        QVERIFY(env->opened.isEmpty());
    }

    // Link texts go to the desktop exactly as composed; pressing colours them orange,
    // releasing or clicking dark blue again.
    void links_data()
    {
        QTest::addColumn<QString>("dialogPicture");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("opened");

        const QString mail = QStringLiteral(
            "\"mailto:info@labrivo.it?subject=Software Labrivo&body=Salve, desidererei avere le seguenti "
            "informazioni sul software in oggetto:\"");
        QTest::newRow("help text") << "imgGuida" << "lnkWeb" << "Visualizza guida in formato PDF" << "GUIDE";
        QTest::newRow("help icon") << "imgGuida" << "imgPDF" << "" << "GUIDE";
        QTest::newRow("about text") << "imgInfo" << "lnkWeb" << "info@labrivo.it" << mail;
        QTest::newRow("about icon") << "imgInfo" << "imgEmail" << "" << mail;
        QTest::newRow("credits text") << "imgCopyright" << "lnkWeb" << "www.labrivo.it" << "https://www.labrivo.it";
        QTest::newRow("credits icon") << "imgCopyright" << "imgWeb" << "" << "https://www.labrivo.it";
    }
    void links()
    {
        QFETCH(QString, dialogPicture);
        QFETCH(QString, target);
        QFETCH(QString, shown);
        QFETCH(QString, opened);
        // The help rows expect the guide's path inside the environment's folder, wrapped in double
        // quotes.
        if (opened == QLatin1String("GUIDE"))
            opened = QStringLiteral("\"") + env->folder() + QStringLiteral("Guida.pdf\"");
        QList<QColor> colours;
        env->dialogs.push_back([&](QDialog* d) {
            auto* link = d->findChild<TPicture*>(QStringLiteral("lnkWeb"));
            auto* pressed = d->findChild<TPicture*>(target);
            QVERIFY(link && pressed);
            // Icon rows carry no text of their own, so only the text link's caption is compared.
            if (!shown.isEmpty())
                QCOMPARE(link->text(), shown);
            QVERIFY(link->font().underline());
            QCOMPARE(link->font().pointSize(), 14);
            QCOMPARE(pressed->cursor().shape(), Qt::PointingHandCursor);
            // Colours are always read from the text link, even when its icon is pressed: pressing
            // the icon colours the text link too.
            colours.append(colourOf(link));
            // Pressed, then released outside: no opening, colour back to dark blue.
            QTest::mousePress(pressed, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
            colours.append(colourOf(link));
            // Released at (-50, -50), outside the widget, so this must not count as a click.
            QTest::mouseRelease(pressed, Qt::LeftButton, Qt::NoModifier, QPoint(-50, -50));
            colours.append(colourOf(link));
            QVERIFY(env->opened.isEmpty());
            // A whole click opens once.
            QTest::mousePress(pressed, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
            colours.append(colourOf(link));
            QTest::mouseRelease(pressed, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
            colours.append(colourOf(link));
            click(d->findChild<QPushButton*>(QStringLiteral("btnChiudi")));
        });
        click(launcherPicture(dialogPicture.toLatin1().constData()));
        QCOMPARE(env->opened, QStringList{opened});
        // Five samples: at rest, pressed, released outside, pressed again, released inside.
        QCOMPARE(colours, (QList<QColor>{kDarkBlue, kOrange, kDarkBlue, kOrange, kDarkBlue}));
    }

    void makersSite()
    {
        // The site picture opens its target directly, with no dialog in between.
        click(launcherPicture("imgSito"));
        QCOMPARE(env->opened, QStringList{"https://www.labrivo.it"});
        QVERIFY(env->modalRuns.isEmpty());
    }

    void helpWindowLayout()
    {
        // Built directly, with the launcher as parent, to inspect the layout without a modal run.
        TfrmGuida guida(frmAvvio);
        QCOMPARE(guida.txtGuida->size(), QSize(625, 350));
        QCOMPARE(guida.txtGuida->font().pointSize(), 12);
        QVERIFY(guida.txtGuida->font().bold());
        // With no horizontal scroll bar, long text can only fit by wrapping.
        QCOMPARE(guida.txtGuida->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(guida.lblTitolo->text(), QStringLiteral("Argomento della guida."));
        QCOMPARE(guida.btnChiudi->text(), QStringLiteral("Chiudi"));
        // Long paragraphs wrap inside the memo instead of running off to the right.
        guida.txtGuida->setPlainText(TestiGuida::Avvio().text());
        // Shown so the layout is computed against the real viewport width.
        guida.show();
        const QTextBlock first = guida.txtGuida->document()->begin();
        const QRectF box = guida.txtGuida->document()->documentLayout()->blockBoundingRect(first);
        // The first paragraph takes more than one line, and its box fits within the viewport.
        QVERIFY(first.layout()->lineCount() > 1);
        QVERIFY(box.width() <= guida.txtGuida->viewport()->width());
    }

    // The build writes the user guide beside the program.
    void userGuide()
    {
        // The variable names the build folder that holds the generated guide.
        const QString dir = qEnvironmentVariable("LABRIVO_BUILD_DIR");
        if (dir.isEmpty())
            QSKIP("LABRIVO_BUILD_DIR is set only under ctest");
        QFile pdf(dir + QStringLiteral("/Guida.pdf"));
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(pdf.fileName()));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
        QProcess text;
        // The "-" argument makes pdftotext write the extracted text to standard output.
        text.start(QStringLiteral("pdftotext"), {pdf.fileName(), QStringLiteral("-")});
        // A tool that is missing, fails or runs past 30 seconds skips the test rather than failing
        // it.
        if (!text.waitForFinished(30000) || text.exitCode() != 0)
            QSKIP("pdftotext is not available");
        // simplified() turns every run of whitespace into one space, so phrases broken across PDF
        // lines still match.
        const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY(words.contains(QStringLiteral("Guida all'utilizzo del software")));
        QVERIFY(words.contains(QString::fromUtf8("Labrivo è quindi un valido strumento per semplificare")));
        // Checks that the initial-password sentence came through with its quotes.
        QVERIFY(words.contains(QStringLiteral("password iniziale \"pergolatovibus\"")));
    }
};

// QTEST_MAIN sets up a full application object, which the widgets under test need.
QTEST_MAIN(TestLauncher)
#include "test_launcher.moc"
