/*
 * Checks the customer card sheet and the analysis template sheet through a print double that
 * records each job's action, title, pages and file path. Init creates a new environment, print
 * double and windows for every test function and data row. Tests fill the windows through their
 * edit controls, press a command button, and inspect the recorded job, the queued dialog handlers,
 * the messages and the answers the environment records. The PDF tests also read "Cliente.pdf" back
 * with the external pdfinfo and pdftotext programs through run. Other tests place the file under a
 * size limit or in a folder where no new file may be created.
 */
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <memory>

#include "customers/Clienti.h"
#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "templates/AnteprimaPar.h"
#include "templates/Parametri.h"
#include "templates/StampaPar.h"
#include "shell/Avvio.h"
#include "support/FileSizeLimit.h"
#include "support/NoNewFiles.h"
#include "support/PageModel.h"
#include "support/PrintDouble.h"
#include "support/TestEnv.h"

// The customer sheet and the template sheet: whole filled page models against reviewed
// expectations, the real "Cliente.pdf" read back, and the template sheet's two dialogs.

namespace {

// Left-button click at the widget's centre, used for both buttons and picture controls.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Zero-pads to two digits: 7 becomes "07". 123 stays "123", since rightJustified does not truncate
// unless asked.
QString two(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

// Returns only the program's standard output, with standard error discarded. If the program fails
// to start or has not finished within 30 seconds, it returns an empty string, so the callers'
// checks fail and print that empty output.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every edit of a customer card as a user fills it: blanks around some texts, a town
// without its province and a province without its town, brackets, accented letters and a
// note longer than its row.
const QList<QPair<const char*, const char*>> kCliente = {
    {"txtCliente", "  Rossi Mario  "},
    {"txtDataNasc", "01/01/1980"},
    {"txtComuneNasc", "Verona"},
    {"txtProvNasc", ""},
    {"txtSesso", "M"},
    {"txtRecapito", " Ufficio "},
    {"txtIndirizzoRes", "Via Po  2 [interno 3]"},
    {"txtProvRes", "RM"},
    {"txtComuneRes", ""},
    {"txtCapRes", "00198"},
    {"txtEstremi", "Bonifico a 30 giorni"},
    {"txtTelCasa", "06 1234567"},
    {"txtTelUff", "06 7654321"},
    {"txtTelCel", "333 1234567"},
    {"txtFax", "06 1111111"},
    {"txtEmail", "mario.rossi@example.it"},
    {"txtCodFisc", "RSSMRA80A01H501U"},
    {"txtCarta", "4111111111111111"},
    {"txtScadeCarta", "12/28"},
    {"txtPartitaIva", "01234567890"},
    {"txtIban", "IT60X0542811101000000123456"},
    {"txtDocumento", "C.I. AB1234567"},
    {"txtOccupazione", "Agronomo"},
    {"txtCivile", "Coniugato"},
    {"txtTitoli", "Dottore in Scienze agrarie"},
    {"txtProdotti", "Analisi delle acque [DATE]"},
    {"txtZona", "Lazio"},
    {"txtQuestioni", "Fattura n. 12 da saldare"},
    {"txtNote", "Cliente storico del laboratorio, preferisce essere contattato al mattino e riceve i referti "
                "per posta elettronica certificata; in caso di urgenza chiamare il numero di ufficio. CODA"},
};

// Each name must be a TEdit child of the card window, because the findChild result is used without
// a check.
void fillCliente()
{
    for (const auto& [name, value] : kCliente)
        frmClienti->findChild<TEdit*>(QLatin1String(name))->setValue(QString::fromUtf8(value));
}

// Every text the card window shows, to see that a command left it as it was.
QStringList clienteShown()
{
    // Builds one "objectName=text" entry per line edit, in the order findChildren returns them,
    // plus the position label's text. Comparing two such lists shows whether a command changed
    // anything on screen.
    QStringList shown;
    for (QLineEdit* e : frmClienti->findChildren<QLineEdit*>())
        shown << e->objectName() + QLatin1Char('=') + e->text();
    shown << frmClienti->lblPosizione->text();
    return shown;
}

void fillParametri()
{
    // The leading and trailing blanks are kept on purpose, so the expectation shows how the title
    // box prints them.
    frmParametri->txtAnalisi->setValue(QStringLiteral("  Analisi chimica delle acque destinate al consumo umano "));
    frmParametri->txtCampione->setValue(QStringLiteral("Acqua di rete [prelievo al rubinetto]"));
    // Fills all 30 rows. For i = 3 the method reads "APAT CNR IRSA 2030 Man 29 2003" and the limit
    // reads "< 53".
    for (int i = 0; i < 30; ++i) {
        frmParametri->txtParametro[i]->setValue(QStringLiteral("Parametro %1").arg(i + 1));
        frmParametri->txtMetodo[i]->setValue(QStringLiteral("APAT CNR IRSA %1 Man 29 2003").arg(2000 + 10 * i));
        frmParametri->txtUM[i]->setValue(QStringLiteral("mg/l"));
        frmParametri->txtLimite[i]->setValue(QStringLiteral("< %1").arg(50 + i));
    }
    // These two are set after the loop: blanks around the first parameter, and a method in the
    // last row too long for its cell.
    frmParametri->txtParametro[0]->setValue(QStringLiteral("  pH  "));
    frmParametri->txtMetodo[29]->setValue(
        QStringLiteral("Metodo interno con un nome molto lungo che non entra nella sua cella della tabella"));
}

} // namespace

class TestSheets : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    // Made anew in init, so each check on jobs.size() counts only the current test's jobs.
    std::unique_ptr<PrintDouble> printer;

    // The pages the template dialog hands on when its button is pressed.
    Report::Pages fromTemplateDialog(bool preview)
    {
        // The queued handler presses btnStampa in whichever dialog the command opens. Clicking the
        // window's own command button, rather than calling an open function, also tests the
        // button's wiring.
        env->dialogs.push_back([](QDialog* d) { click(d->findChild<QPushButton*>(QStringLiteral("btnStampa"))); });
        click(preview ? frmParametri->cmdAnteprima : frmParametri->cmdStampa);
        // An empty list when nothing was recorded, so page checks fail cleanly.
        return printer->jobs.empty() ? Report::Pages() : printer->jobs.back().pages;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        printer = std::make_unique<PrintDouble>();
        frmAvvio = new TfrmAvvio(nullptr);
        frmClienti = new TfrmClienti(nullptr);
        frmParametri = new TfrmParametri(nullptr);
    }
    void cleanup()
    {
        // Windows are deleted in the reverse order of creation, and the globals are cleared before
        // the doubles they were created under are released.
        delete frmParametri;
        delete frmClienti;
        delete frmAvvio;
        frmParametri = nullptr;
        frmClienti = nullptr;
        frmAvvio = nullptr;
        printer.reset();
        env.reset();
    }

    // ---- the customer sheet ----

    void clienteSheet_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("expected");
        // The action is carried as an int on both sides of the comparison. That gives 2 × 3 = 6
        // rows, named like "blank, cmdPDF". The PDF command shares the same expectation as preview
        // and print.
        const struct {
            const char* command;
            ReportOutput::Action action;
        } commands[] = {{"cmdAnteprima", ReportOutput::Action::Preview},
                        {"cmdStampa", ReportOutput::Action::Print},
                        {"cmdPDF", ReportOutput::Action::Pdf}};
        for (bool filled : {true, false}) {
            for (const auto& c : commands)
                QTest::addRow("%s, %s", filled ? "filled" : "blank", c.command)
                    << filled << c.command << int(c.action) << (filled ? "cliente_pieno.txt" : "cliente_vuoto.txt");
        }
    }
    void clienteSheet()
    {
        QFETCH(bool, filled);
        QFETCH(QString, command);
        QFETCH(int, action);
        QFETCH(QString, expected);
        if (filled)
            fillCliente();
        const QStringList before = clienteShown();
        // The command name picks a TPicture child, so the picture controls on the card act as the
        // buttons.
        click(frmClienti->findChild<TPicture*>(command));
        QCOMPARE(printer->jobs.size(), size_t(1));
        const ReportOutput::Job& job = printer->jobs.front();
        QCOMPARE(int(job.action), action);
        QCOMPARE(job.title, QStringLiteral("Scheda informativa"));
        QCOMPARE(job.pages.size(), size_t(1));
        COMPARE_WITH_EXPECTED(DescribePages(job.pages), expected);
        // No dialog of the program's own stands in between, and the card stays as it was.
        QVERIFY(env->modalRuns.isEmpty());
        QCOMPARE(clienteShown(), before);
    }

    // The real file, read back by poppler: one A4 page, its document information and texts.
    void clientePdfFile()
    {
        fillCliente();
        // The file goes to the program's folder whatever the current folder is.
        QTemporaryDir elsewhere;
        // The current folder is moved to an empty temporary folder and then restored. A file
        // written relative to the current folder would show up there, and the next check requires
        // the folder to stay empty.
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(elsewhere.path());
        click(frmClienti->cmdPDF);
        QDir::setCurrent(cwd);
        QVERIFY(QDir(elsewhere.path()).entryList(QDir::Files).isEmpty());
        const QString path = env->file(QStringLiteral("Cliente.pdf"));
        // The recorded path must be the file in the environment's program folder, not merely a
        // file with the same name.
        QCOMPARE(printer->jobs.back().path, path);
        QVERIFY(QFileInfo::exists(path));

        const QString info = run(QStringLiteral("pdfinfo"), {path});
        // Accepts a width of 595 and a height of 841 or 842 points, with or without decimals, as
        // long as the size is reported as A4.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Scheda informativa\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Labrivo Software\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Encrypted:\\s+no"))), qPrintable(info));

        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        // Each expected text and the whole output are compared after simplified, so a different
        // run of blanks still matches.
        for (const QString& expected :
             {QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"), QStringLiteral("Cognome e nome:"), QStringLiteral("Rossi Mario"),
              QString::fromUtf8("Modalità pagamento:"), QStringLiteral("Via Po  2 [interno 3]"),
              QStringLiteral("N. 4111111111111111  -  Scadenza: 12/28"), QStringLiteral("Analisi delle acque [DATE]"),
              QStringLiteral("Note:"), QStringLiteral("Stampa eseguita in data 15/03/2026 alle ore 10:30:00")})
            // pdftotext gives runs of blanks back as it lays the words out.
            QVERIFY2(text.simplified().contains(expected.simplified()),
                     qPrintable(expected + QStringLiteral(" not in:\n") + text));
        // The note longer than its row is cut at the row's right edge.
        QVERIFY2(text.contains(QStringLiteral("Cliente storico del laboratorio")), qPrintable(text));
        // The marker at the very end of the note must be missing, which shows the text was clipped
        // instead of wrapped onto a second line.
        QVERIFY2(!text.contains(QStringLiteral("CODA")), qPrintable(text));
        // Not printed: the postal code and the marital status.
        QVERIFY(!text.contains(QStringLiteral("00198")));
        QVERIFY(!text.contains(QStringLiteral("Coniugato")));
    }

    // A field stored with a line break, a tab or another control character (an old
    // archive, loaded into the card as it stands) prints on its row's one line, a blank
    // in place of each, nothing of it cut off below the row.
    void clienteSheetControlCharacters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("printed");
        // The object column names the printed object for the field. Each control character turns
        // into one blank: in "Via Po\r\n2" both the carriage return and the line feed do, so two
        // blanks result.
        QTest::newRow("line feed") << "txtCliente" << "Bianchi\nLuigi" << "txtCampo01" << "Bianchi Luigi";
        QTest::newRow("carriage return and line feed")
            << "txtIndirizzoRes" << "Via Po\r\n2" << "txtCampo06" << "Via Po  2";
        QTest::newRow("tab, second field") << "txtProvNasc" << "M\tI" << "txtCampo03" << " M I"; // no town before it
        // "\x01" followed by "s" ends the hex escape, since "s" is not a hex digit.
        QTest::newRow("control 01") << "txtNote" << "Paga\x01subito" << "txtCampo24" << "Paga subito";
        QTest::newRow("delete and C1 code")
            << "txtOccupazione" << QString::fromUtf8("Agro\x7Fno\u0085mo") << "txtCampo19" << "Agro no mo";
        QTest::newRow("line separator") << "txtZona" << QString::fromUtf8("Nord\u2028Est") << "txtCampo22" << "Nord Est";
    }
    void clienteSheetControlCharacters()
    {
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QString, object);
        QFETCH(QString, printed);
        frmClienti->findChild<TEdit*>(field)->setValue(stored);
        click(frmClienti->cmdAnteprima);
        QCOMPARE(printer->jobs.size(), size_t(1));
        const Report::Pages& pages = printer->jobs.front().pages;
        // Both the object's text and the lines actually drawn are checked. Exactly one drawn line
        // shows that nothing wrapped or was cut below the row.
        QCOMPARE(pages[0].find(object)->text, printed);
        QCOMPARE(DrawnLines(pages, object), QStringList{printed});
    }

    // The same in the real "Cliente.pdf": each value on its row's line.
    void clientePdfControlCharacters()
    {
        frmClienti->txtCliente->setValue(QStringLiteral("Bianchi\r\nLuigi"));
        frmClienti->findChild<TEdit*>(QStringLiteral("txtNote"))->setValue(QStringLiteral("Paga\tsubito\nsempre"));
        click(frmClienti->cmdPDF);
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), env->file(QStringLiteral("Cliente.pdf")),
                                                             QStringLiteral("-")});
        // Each output line is simplified and matched whole, so the label and its value must land
        // on the same line of the file.
        QStringList lines;
        for (const QString& line : text.split(QLatin1Char('\n')))
            lines << line.simplified();
        QVERIFY2(lines.contains(QStringLiteral("Cognome e nome: Bianchi Luigi")), qPrintable(text));
        QVERIFY2(lines.contains(QStringLiteral("Note: Paga subito sempre")), qPrintable(text));
    }

    // After every successful export the program asks whether to open the file; only an
    // explicit No leaves it unopened. An existing file is overwritten without a question.
    void clientePdfQuestion()
    {
        const QString question
            = QString::fromUtf8("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
        const QString opened = QLatin1Char('"') + env->folder() + QStringLiteral("Cliente.pdf\"");
        // The first question is answered Yes and the second No. So only the first export opens the
        // file, and the opened entry is its path in double quotes.
        env->answers = {true, false};
        frmClienti->txtCliente->setValue(QStringLiteral("Primo Cliente"));
        click(frmClienti->cmdPDF);
        frmClienti->txtCliente->setValue(QStringLiteral("Secondo Cliente"));
        click(frmClienti->cmdPDF);
        // Exactly two messages, both the question: the second export overwrote the existing file
        // without asking first.
        QCOMPARE(env->messages.size(), 2);
        for (const TestEnv::Shown& m : env->messages) {
            QCOMPARE(m.kind, Msg::Kind::Question);
            QCOMPARE(m.text, question);
        }
        QCOMPARE(env->opened, QStringList{opened});
        // No left the second file in place, and it holds the second card.
        const QString text = run(QStringLiteral("pdftotext"), {env->file(QStringLiteral("Cliente.pdf")), QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Secondo Cliente")));
        QVERIFY(!text.contains(QStringLiteral("Primo Cliente")));
    }

    // Where "Cliente.pdf" can be written it is, and the question follows; where it
    // cannot, the user is told so, is asked nothing and nothing is opened. A locked-down
    // installation (no new file in the folder, its files writable) is written in place.
    void clientePdfWriting_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("written");
        QTest::newRow("a folder in place of the file") << "blocked" << false;
        QTest::newRow("disk full: the earlier file stays whole") << "full" << false;
        QTest::newRow("locked folder, earlier file") << "locked" << true;
        QTest::newRow("locked folder, no file yet") << "locked, new" << false;
    }
    void clientePdfWriting()
    {
        QFETCH(QString, folder);
        QFETCH(bool, written);
        const bool locked = folder.startsWith(QStringLiteral("locked"));
        // Both locked rows are skipped unless the test runs with an effective user id of 0.
        if (locked && geteuid() != 0)
            QSKIP("taking an unprivileged user's role needs root");
        const QByteArray earlier("earlier sheet");
        // "blocked" puts a folder where the file would go. Every row except "locked, new" first
        // writes an earlier file with known bytes, so "full" can show it stays whole.
        if (folder == QStringLiteral("blocked"))
            QVERIFY(QDir(env->folder()).mkdir(QStringLiteral("Cliente.pdf")));
        else if (folder != QStringLiteral("locked, new"))
            env->write(QStringLiteral("Cliente.pdf"), earlier);
        {
            // The size limit and the folder lock live only in this block. They are released before
            // the checks below read the folder and the file back.
            std::unique_ptr<FileSizeLimit> full;
            std::unique_ptr<NoNewFiles> lockedDown;
            if (folder == QStringLiteral("full"))
                full = std::make_unique<FileSizeLimit>(1000);
            if (locked)
                lockedDown = std::make_unique<NoNewFiles>(
                    env->folder(), folder == QStringLiteral("locked") ? QStringList{"Cliente.pdf"} : QStringList());
            // active() must hold, or the row would pass without the condition ever being in force.
            QVERIFY(!full || full->active());
            QVERIFY(!lockedDown || lockedDown->active());
            click(frmClienti->cmdPDF);
        }
        // The job is recorded even when the write fails, and exactly one message follows: the
        // question on success, the error otherwise.
        QCOMPARE(printer->jobs.size(), size_t(1));
        QCOMPARE(env->messages.size(), 1);
        if (written) {
            QCOMPARE(env->messages[0].kind, Msg::Kind::Question);
            QVERIFY(env->read(QStringLiteral("Cliente.pdf")).startsWith("%PDF"));
            QCOMPARE(env->opened.size(), 1);
        } else {
            QCOMPARE(env->messages[0].kind, Msg::Kind::Error);
            QCOMPARE(env->messages[0].text,
                     QStringLiteral("Attenzione: il sistema non permette di scrivere il file \"Cliente.pdf\".\n\r\n\r"
                                    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione "
                                    "del programma."));
            QVERIFY(env->opened.isEmpty());
            if (folder == QStringLiteral("full"))
                QCOMPARE(env->read(QStringLiteral("Cliente.pdf")), earlier);
        }
        // Nothing left beside it.
        QCOMPARE(QDir(env->folder()).entryList({QStringLiteral("Cliente*")}, QDir::AllEntries | QDir::Hidden).size(),
                 folder == QStringLiteral("locked, new") ? 0 : 1);
    }

    // ---- the template sheet ----

    void templateSheet_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("secondPage");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QString>("expected");
        // Three rows for each path, six in all. Both filled rows share one expectation, so the
        // visible row page must not change what is printed.
        for (bool preview : {true, false}) {
            const char* kind = preview ? "preview" : "print";
            QTest::addRow("filled, first row page shown, %s", kind) << true << false << preview << "modello_pieno.txt";
            QTest::addRow("filled, second row page shown, %s", kind) << true << true << preview << "modello_pieno.txt";
            QTest::addRow("blank, %s", kind) << false << false << preview << "modello_vuoto.txt";
        }
    }
    void templateSheet()
    {
        QFETCH(bool, filled);
        QFETCH(bool, secondPage);
        QFETCH(bool, preview);
        QFETCH(QString, expected);
        // The window is shown first, so the visibility of the second row page means something.
        frmParametri->Show();
        if (filled)
            fillParametri();
        // Pressing btnAvanti shows the second row page, and the check below confirms it before
        // printing.
        if (secondPage)
            click(frmParametri->btnAvanti);
        QCOMPARE(frmParametri->panPag02->isVisible(), secondPage);
        const Report::Pages pages = fromTemplateDialog(preview);
        // Exactly one modal run, recorded by the class name of the dialog the command opened.
        QCOMPARE(env->modalRuns, QStringList{preview ? "TfrmAnteprimaPar" : "TfrmStampaPar"});
        QCOMPARE(printer->jobs.size(), size_t(1));
        QCOMPARE(int(printer->jobs.back().action),
                 int(preview ? ReportOutput::Action::Preview : ReportOutput::Action::Print));
        QCOMPARE(printer->jobs.back().title, QStringLiteral("Modello di analisi"));
        QCOMPARE(pages.size(), size_t(1));
        COMPARE_WITH_EXPECTED(DescribePages(pages), expected);
        // The window keeps its row page.
        QCOMPARE(frmParametri->panPag02->isVisible(), secondPage);
    }

    // A template stored with a line break, a tab or another control character prints
    // each box on its one line, a blank in place of each.
    void templateSheetControlCharacters()
    {
        frmParametri->Show();
        // Each control character becomes one blank: "Analisi\r\nacque" prints as "Analisi  acque",
        // with two blanks.
        frmParametri->txtAnalisi->setValue(QStringLiteral("Analisi\r\nacque"));
        frmParametri->txtCampione->setValue(QStringLiteral("Acqua\ndi pozzo"));
        frmParametri->txtParametro[0]->setValue(QStringLiteral("Ferro\ttotale"));
        // The literal is split because a hex escape takes every following hex digit: "\x01200"
        // would be one escape, not a control code followed by "200".
        frmParametri->txtLimite[0]->setValue(QStringLiteral("<\x01" "200"));
        const Report::Pages pages = fromTemplateDialog(true);
        QCOMPARE(pages.size(), size_t(1));
        // Printed objects are numbered from 01, so row index 0 appears as "txtParametro01" and
        // "txtLimite01".
        const QList<QPair<QString, QString>> printed = {{"txtAnalisi", "Analisi  acque"},
                                                        {"txtCampione", "Acqua di pozzo"},
                                                        {"txtParametro01", "Ferro totale"},
                                                        {"txtLimite01", "< 200"}};
        for (const auto& [object, text] : printed) {
            QCOMPARE(pages[0].find(object)->text, text);
            QCOMPARE(DrawnLines(pages, object), QStringList{text});
        }
    }

    // The twins' own texts.
    void templateDialogs_data()
    {
        QTest::addColumn<bool>("preview");
        // The ten texts, in the order the handler collects them.
        QTest::addColumn<QStringList>("texts"); // caption, title, three info lines, four labels, button
        QTest::newRow("preview") << true
                                 << QStringList{" Anteprima di stampa", "Anteprima di stampa",
                                                "Questa operazione consente di", "visualizzare in anteprima i dati che",
                                                "appariranno in stampa.", "Fare clic su Mostra anteprima",
                                                "per visualizzare il documento", "sullo schermo prima di eseguire",
                                                "la stampa su carta.", "Mostra anteprima"};
        QTest::newRow("print") << false
                               << QStringList{" Stampa modello analisi", "Stampa modello analisi",
                                              QString::fromUtf8("Questa operazione provvederà a"),
                                              "stampare la scheda corrente su carta", "con i dati immessi dall'utente.",
                                              "Premere il pulsante Stampa per", "dare avvio alla stampa oppure",
                                              "premere Annulla per annullare", "l'operazione.", "Stampa"};
    }
    void templateDialogs()
    {
        QFETCH(bool, preview);
        QFETCH(QStringList, texts);
        frmParametri->Show();
        QStringList shown;
        // The handler captures shown by reference and fills it while the dialog is open. The
        // command click returns only after the handler has run.
        env->dialogs.push_back([&](QDialog* d) {
            auto* dlg = qobject_cast<SheetDialog*>(d);
            QVERIFY(dlg);
            QCOMPARE(dlg->parentWidget(), static_cast<QWidget*>(frmParametri));
            QCOMPARE(dlg->frame(), Frame::FixedOwner);
            // The dialog's size is fixed at 364 by 287, and it is owned by the template window.
            QCOMPARE(dlg->size(), QSize(364, 287));
            shown << dlg->windowTitle() << dlg->lblTitolo->text();
            for (QLabel* l : {dlg->lblInfo01, dlg->lblInfo02, dlg->lblInfo03, dlg->Label1, dlg->Label2, dlg->Label3,
                              dlg->Label4})
                shown << l->text();
            shown << dlg->btnStampa->text();
            QCOMPARE(dlg->btnAnnulla->text(), QStringLiteral("Annulla"));
            // The preview and print dialogs are told apart by the picture each carries.
            QVERIFY(dlg->findChild<TPicture*>(preview ? "imgLogo02" : "imgStampante"));
            // "Annulla" closes at once: nothing filled, nothing printed.
            click(dlg->btnAnnulla);
            QVERIFY(!dlg->isVisible());
        });
        click(preview ? frmParametri->cmdAnteprima : frmParametri->cmdStampa);
        QCOMPARE(shown, texts);
        // Cancelling must record no job at all.
        QVERIFY(printer->jobs.empty());
    }

    // Printing or cancelling in the print dialog closes the dialog alike; an engine
    // failure leaves it open for another try.
    void templateOutcome_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("closed");
        QTest::newRow("printed") << int(ReportOutput::Outcome::Done) << true;
        QTest::newRow("print dialog cancelled") << int(ReportOutput::Outcome::Cancelled) << true;
        QTest::newRow("engine failed") << int(ReportOutput::Outcome::Failed) << false;
    }
    void templateOutcome()
    {
        QFETCH(int, outcome);
        QFETCH(bool, closed);
        frmParametri->Show();
        // The print double returns this outcome for the next print.
        printer->answers.push_back(ReportOutput::Outcome(outcome));
        bool visible = true;
        env->dialogs.push_back([&](QDialog* d) {
            click(d->findChild<QPushButton*>(QStringLiteral("btnStampa")));
            // Visibility is read right after the press, while the handler still holds the dialog.
            visible = d->isVisible();
        });
        click(frmParametri->cmdStampa);
        QCOMPARE(!visible, closed);
        // Only Done counts as printed. Done and Cancelled both close the dialog, and none of the
        // three outcomes shows a message.
        QCOMPARE(printer->printed.size(), size_t(outcome == int(ReportOutput::Outcome::Done) ? 1 : 0));
        QVERIFY(env->messages.isEmpty());
    }
};

// QTEST_MAIN runs every private slot as a test, calling init before and cleanup after each test
// function and each data row. The moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestSheets)
#include "test_sheets.moc"
