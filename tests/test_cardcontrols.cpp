#include <QtTest>

#include "customers/Clienti.h"
#include "customers/core/SchedaCliente.h"
#include "platform/Controls.h"
#include "platform/Misc.h"
#include "platform/core/Cp1252.h"
#include "reports/Rapporti.h"
#include "reports/core/SchedaRapporto.h"
#include "shell/AllegaCartella.h"
#include "shell/Avvio.h"
#include "support/CardWindow.h"
#include "support/EveryControl.h"
#include "support/TestEnv.h"
#include "templates/Parametri.h"
#include "templates/core/SchedaModello.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

// New, Duplicate and loading a record set every control of their window's record
// table; each check runs over the whole table, so a control one command forgets shows.

namespace {

const QString Archive = QStringLiteral("2026.rap");

const QStringList LabFields = {
    "Laboratorio", "IndirizzoLab", "CittaLab", "PartitaIvaLab", "CodFiscLab", "EmailLab", "TelLab", "LiberoLab",
};

void click(QWidget* p) { QTest::mouseClick(p, Qt::LeftButton, {}, p->rect().center()); }

// A stored report of little more than what Save asks for, delivered "No": loaded
// over a full card, every other control must end up empty.
FieldValues sparseReport()
{
    return {{"Laboratorio", "Lab B"}, {"Cliente", "Cliente B"}, {"NumRap", "2"}, {"Data", "02/01/2026"},
            {"Analisi", "Analisi B"}, {"Campione", "Campione B"}, {"Consegnato", "No"}};
}

struct Reports {
    TestEnv env;
    Reports()
    {
        frmAvvio = new TfrmAvvio(nullptr);
        frmRapporti = new TfrmRapporti(nullptr);
        frmRapporti->lblFile->setText(env.file(Archive));
    }
    ~Reports()
    {
        delete frmRapporti;
        frmRapporti = nullptr;
        delete frmAvvio;
        frmAvvio = nullptr;
    }
    void show()
    {
        frmRapporti->Show();
        QVERIFY(QTest::qWaitForWindowActive(frmRapporti));
    }
};

// One of the three card windows of the program, open over an archive holding one record
// with what Save asks for.
struct AnyCard {
    TestEnv env;
    TForm* w = nullptr;
    const RecordTable* table = nullptr;
    QString archive;
    FieldValues stored;

    explicit AnyCard(const QString& which)
    {
        frmAvvio = new TfrmAvvio(nullptr);
        if (which == QLatin1String("clienti")) {
            frmClienti = new TfrmClienti(nullptr);
            w = frmClienti;
            table = &SchedaCliente::Table();
            archive = SchedaCliente::FileName();
            stored = {{"Cliente", "Anna Rossi"}};
        } else if (which == QLatin1String("parametri")) {
            frmParametri = new TfrmParametri(nullptr);
            w = frmParametri;
            table = &SchedaModello::Table();
            archive = SchedaModello::FileName();
            stored = {{"Analisi", "Metalli"}, {"Campione", "Acqua"}};
        } else {
            frmRapporti = new TfrmRapporti(nullptr);
            w = frmRapporti;
            table = &SchedaRapporto::Table();
            archive = Archive;
            frmRapporti->lblFile->setText(env.file(Archive));
            stored = sparseReport();
        }
        env.write(archive, RecordBytes(*table, stored));
    }
    ~AnyCard()
    {
        delete w;
        frmClienti = nullptr;
        frmParametri = nullptr;
        frmRapporti = nullptr;
        delete frmAvvio;
        frmAvvio = nullptr;
    }
    void show()
    {
        w->Show();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    template <class T = QWidget>
    T* find(const QString& name) const
    {
        T* c = w->findChild<T*>(name);
        if (!c)
            qFatal("no control %s", qPrintable(name));
        return c;
    }
    void press(const QString& picture) { click(find<TPicture>(picture)); }
    QString position() const { return find<QLabel>(QStringLiteral("lblPosizione"))->text(); }
    QString text(const QString& control) const
    {
        QWidget* c = find(control);
        if (auto* edit = qobject_cast<QLineEdit*>(c))
            return edit->text();
        return qobject_cast<QLabel*>(c)->text();
    }
    // Text put in by the program, as a dialog or a list would, not typed: set whole,
    // past the checks typing and pasting meet.
    void put(const QString& control, const QString& text)
    {
        QWidget* c = find(control);
        if (auto* edit = qobject_cast<QLineEdit*>(c))
            SetWhole(edit, text);
        else
            qobject_cast<QLabel*>(c)->setText(text);
    }
};

QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

} // namespace

class TestCardControls : public QObject {
    Q_OBJECT
private slots:
    void reportLoadSetsEveryControl();
    void reportNewBlanksEveryControl_data();
    void reportNewBlanksEveryControl();
    void reportShowBlanksEveryControl();
    void cardWindowCommands();
    void checkerFindsEachControl();
    void saveRefusesWhatTheArchiveCannotHold_data();
    void saveRefusesWhatTheArchiveCannotHold();
    void saveKeepsCodePageCharacters_data();
    void saveKeepsCodePageCharacters();
    void storedControlsShownAsBlanks_data();
    void storedControlsShownAsBlanks();
    void attachmentPathsKeptByteForByte_data();
    void attachmentPathsKeptByteForByte();
    void mandatoryFieldsComeFirst();
    void captionsAreTheWindows_data();
    void captionsAreTheWindows();
};

void TestCardControls::reportLoadSetsEveryControl()
{
    const RecordTable& t = SchedaRapporto::Table();
    const FieldValues full = EveryFieldFilled(t);
    Reports r;
    r.env.write(Archive, RecordBytes(t, full) + RecordBytes(t, sparseReport()));
    r.show();

    click(frmRapporti->cmdPrimo);
    CheckEveryControl(frmRapporti, t, full);
    QCOMPARE(frmRapporti->lblPosizione->text(), QStringLiteral("1"));

    click(frmRapporti->cmdAvanti);
    CheckEveryControl(frmRapporti, t, sparseReport());
    QCOMPARE(frmRapporti->lblPosizione->text(), QStringLiteral("2"));

    click(frmRapporti->cmdIndietro);
    CheckEveryControl(frmRapporti, t, full);
    click(frmRapporti->cmdUltimo);
    CheckEveryControl(frmRapporti, t, sparseReport());
    QVERIFY(r.env.messages.isEmpty());
}

void TestCardControls::reportNewBlanksEveryControl_data()
{
    QTest::addColumn<bool>("loaded"); // the card before New: a stored report, or typed
    QTest::newRow("after a stored report") << true;
    QTest::newRow("after a typed card") << false;
}

// New keeps the laboratory, gives the number and the date, and empties everything
// else: the customer, the sample, all 150 result cells, the observations, the
// manager, the delivered box and the attachments.
void TestCardControls::reportNewBlanksEveryControl()
{
    QFETCH(bool, loaded);
    const RecordTable& t = SchedaRapporto::Table();
    const FieldValues full = EveryFieldFilled(t);
    Reports r;
    r.env.write(Archive, RecordBytes(t, full) + RecordBytes(t, sparseReport()));
    r.show();
    if (loaded)
        click(frmRapporti->cmdPrimo);
    else
        SetEveryControl(frmRapporti, t, full);
    frmRapporti->btnRisultati_AClick();

    click(frmRapporti->cmdNuovo);
    FieldValues expected = Only(full, LabFields);
    expected.insert("NumRap", "3");
    expected.insert("Data", "15/03/2026");
    CheckEveryControl(frmRapporti, t, expected);
    QCOMPARE(frmRapporti->lblPosizione->text(), QString());
    QVERIFY(r.env.messages.isEmpty());

    // What the next save writes is that blank card, not the report shown before.
    click(frmRapporti->cmdSalva);
    QCOMPARE(r.env.last().kind, Msg::Kind::Warning); // the customer is needed
    frmRapporti->txtCliente->setText("Nuovo");
    frmRapporti->txtAnalisi->setText("A");
    frmRapporti->txtCampione->setText("C");
    click(frmRapporti->cmdSalva);
    expected.insert("Cliente", "Nuovo");
    expected.insert("Analisi", "A");
    expected.insert("Campione", "C");
    expected.insert("Consegnato", "No");
    QCOMPARE(r.env.read(Archive).mid(2 * t.size()), RecordBytes(t, expected));
}

// Showing the window blanks the card like New and refills the laboratory and the
// manager from the settings file; the number and the date stay as they were.
void TestCardControls::reportShowBlanksEveryControl()
{
    const RecordTable& t = SchedaRapporto::Table();
    const FieldValues full = EveryFieldFilled(t);
    Reports r;
    r.env.write("Labrivo.ini",
                "[Laboratorio]\nDenominazione=L1\nIndirizzo=L2\nComune=L3\nPartita=L4\nCodice=L5\nEmail=L6\n"
                "Telefono=L7\nLibero=L8\nResponsabile=L9\n\n");
    SetEveryControl(frmRapporti, t, full);
    r.show();
    FieldValues expected = Only(full, {"NumRap", "Data"});
    const QStringList lab = LabFields + QStringList{"Responsabile"};
    for (int i = 0; i < lab.size(); ++i)
        expected.insert(lab[i], QStringLiteral("L%1").arg(i + 1));
    CheckEveryControl(frmRapporti, t, expected);
    QCOMPARE(frmRapporti->lblPosizione->text(), QString());
}

// The shared card protocol on the small test window: load, New, Duplicate.
void TestCardControls::cardWindowCommands()
{
    const RecordTable& t = TfrmProva::Table();
    const FieldValues full = EveryFieldFilled(t);
    const FieldValues sparse = {{"Nome", "B"}, {"Attivo", "No"}};
    TestEnv env;
    TfrmProva w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    env.write(TfrmProva::ArchiveName(), RecordBytes(t, full) + RecordBytes(t, sparse));

    click(w.cmdPrimo);
    CheckEveryControl(&w, t, full);
    click(w.cmdAvanti);
    CheckEveryControl(&w, t, sparse);
    QCOMPARE(w.lblPosizione->text(), QStringLiteral("2"));

    click(w.cmdPrimo);
    click(w.cmdNuovo);
    CheckEveryControl(&w, t, {});
    QCOMPARE(w.lblPosizione->text(), QString());

    // Duplicate keeps the card but neither its attachments nor its number.
    click(w.cmdPrimo);
    click(w.cmdDuplica);
    CheckEveryControl(&w, t, Only(full, {"Nome", "Citta", "Codice", "Attivo"}));
    QCOMPARE(w.lblPosizione->text(), QString());
    QCOMPARE(env.last().text, ArchiveText::DuplicaFatta);
}

// The checker itself: a single control that differs from its expected value, whichever
// of the report's 186 it is, is found and named.
void TestCardControls::checkerFindsEachControl()
{
    const RecordTable& t = SchedaRapporto::Table();
    Reports r;
    const FieldValues values = EveryFieldFilled(t);
    SetEveryControl(frmRapporti, t, values);
    QCOMPARE(ControlMismatches(frmRapporti, t, values), QStringList());
    for (const FieldDef& f : t.fields()) {
        FieldValues other = values;
        other[f.name] = f.kind == FieldKind::Flag ? QStringLiteral("No") : QStringLiteral("x");
        const QStringList found = ControlMismatches(frmRapporti, t, other);
        QCOMPARE(found.size(), 1);
        QVERIFY2(found[0].startsWith(f.control + QLatin1Char(':')), qPrintable(found[0]));
    }
    QCOMPARE(ControlMismatches(frmRapporti, t, {}).size(), int(t.fields().size()));
}

void TestCardControls::saveRefusesWhatTheArchiveCannotHold_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("elsewhere"); // a page button pressed before Save, away from the field

    // The caption is the one the window shows beside the field.
    const auto character = [](const char* caption, const QString& c) {
        return QString::fromUtf8("Attenzione: il campo «%1» contiene il carattere «%2», che l'archivio "
                                 "non può memorizzare.\n\r\n\rCorreggere il campo e salvare di nuovo.")
            .arg(QString::fromUtf8(caption), c);
    };
    const QString ge = QString::fromUtf8("≥ 3,5");
    const QString omega = QString::fromUtf8("Ω");
    const QString emoji = QString::fromUtf8("😀");
    QTest::newRow("template limit") << "parametri" << "txtLimite03" << ge << character("Limite, riga 3", "≥")
                                    << "btnAvanti";
    QTest::newRow("template method, second page") << "parametri" << "txtMetodo17" << "ISO " + emoji
                                                  << character("Metodo di prova, riga 17", emoji) << "";
    QTest::newRow("template sample") << "parametri" << "txtCampione" << "Acqua " + omega
                                     << character("Tipo campione", omega) << "";
    QTest::newRow("template attachment description")
        << "parametri" << "lblDesc02" << omega << character("Descrizione 2° file allegato", omega) << "";
    QTest::newRow("customer notes") << "clienti" << "txtNote" << ge << character("Note", "≥") << "";
    QTest::newRow("customer birthplace") << "clienti" << "txtComuneNasc" << emoji
                                         << character("Comune di nascita", emoji) << "";
    QTest::newRow("customer attachment path") << "clienti" << "lblFile01" << "/doc/" + ge + ".pdf"
                                              << character("Percorso 1° file allegato", "≥") << "";
    QTest::newRow("report limit") << "rapporti" << "txtLimite03" << ge << character("Limite, riga 3", "≥") << "";
    QTest::newRow("report result, second page") << "rapporti" << "txtRisultato20" << "12 " + emoji
                                                << character("Risultato, riga 20", emoji) << "";
    QTest::newRow("report laboratory") << "rapporti" << "txtLaboratorio" << "Lab " + omega
                                       << character("Denominazione Laboratorio analisi", omega) << "btnRisultati_A";
    QTest::newRow("report observations") << "rapporti" << "txtOsservazioni" << omega << character("Osservazioni", omega)
                                         << "";

    // Longer than the field: stored, the value would lose its tail.
    const auto tooLong = [](const char* caption, int length, int room) {
        return QString::fromUtf8("Attenzione: il campo «%1» contiene %2 caratteri, ma l'archivio può memorizzarne "
                                 "al massimo %3.\n\r\n\rAccorciare il campo e salvare di nuovo.")
            .arg(QString::fromUtf8(caption))
            .arg(length)
            .arg(room);
    };
    const auto x = [](int n) { return QString(n, QLatin1Char('x')); };
    QTest::newRow("customer document, too long")
        << "clienti" << "txtDocumento" << x(121) << tooLong("Estremi documento", 121, 120) << "";
    QTest::newRow("customer attachment description, too long")
        << "clienti" << "lblDesc03" << x(251) << tooLong("Descrizione 3° file allegato", 251, 250) << "";
    QTest::newRow("template limit, too long")
        << "parametri" << "txtLimite07" << x(35) << tooLong("Limite, riga 7", 35, 30) << "btnAvanti";
    QTest::newRow("template method, second page, too long")
        << "parametri" << "txtMetodo17" << "  " + x(121) + "  " << tooLong("Metodo di prova, riga 17", 121, 120) << "";
    QTest::newRow("report laboratory, too long") << "rapporti" << "txtLaboratorio" << x(196)
                                                 << tooLong("Denominazione Laboratorio analisi", 196, 120)
                                                 << "btnRisultati_A";
    QTest::newRow("report result, second page, too long")
        << "rapporti" << "txtRisultato20" << x(31) << tooLong("Risultato, riga 20", 31, 30) << "";
}

// Whatever put the value there, Save names the field, shows it, and writes nothing:
// neither over the stored record nor as a new one.
void TestCardControls::saveRefusesWhatTheArchiveCannotHold()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, warning);
    QFETCH(QString, elsewhere);
    AnyCard c(window);
    c.show();
    const QByteArray before = c.env.read(c.archive);
    // The report window keeps its laboratory in the settings file: Save leaves it alone.
    const QString settings = QStringLiteral("Labrivo.ini");
    const bool hadSettings = c.env.exists(settings);
    const QByteArray settingsBefore = hadSettings ? c.env.read(settings) : QByteArray();
    QWidget* target = c.find(control);
    const bool focusable = target->focusPolicy() != Qt::NoFocus;

    for (const bool onStoredRecord : {true, false}) {
        if (onStoredRecord) {
            c.press(QStringLiteral("cmdPrimo"));
            QCOMPARE(c.position(), QStringLiteral("1"));
        } else {
            c.press(QStringLiteral("cmdNuovo"));
            SetEveryControl(c.w, *c.table, c.stored);
            QCOMPARE(c.position(), QString());
        }
        const QString shownPosition = c.position();
        c.put(control, text);
        if (!elsewhere.isEmpty())
            click(c.find<QPushButton>(elsewhere));
        const QString focusBefore = focusName();
        c.env.clearMessages();
        c.press(QStringLiteral("cmdSalva"));

        QCOMPARE(c.env.messages.size(), 1);
        QCOMPARE(c.env.last().kind, Msg::Kind::Warning);
        QCOMPARE(c.env.last().text, warning);
        QCOMPARE(c.env.read(c.archive), before);
        QCOMPARE(c.env.exists(settings), hadSettings);
        if (hadSettings)
            QCOMPARE(c.env.read(settings), settingsBefore);
        QCOMPARE(c.position(), shownPosition);
        if (focusable) {
            QVERIFY2(target->isVisible(), "the field's page is shown");
            QCOMPARE(focusName(), control);
            // On a screen smaller than the window, the page scrolls to the field.
            auto* area = c.find<QScrollArea>(QStringLiteral("scrPagina"));
            const QRect onScreen(target->mapTo(area->viewport(), QPoint(0, 0)), target->size());
            QVERIFY2(area->viewport()->rect().contains(onScreen.topLeft())
                         && area->viewport()->rect().contains(onScreen.bottomLeft()),
                     "the field is scrolled into view");
        } else {
            QCOMPARE(focusName(), focusBefore);
        }
        QCOMPARE(c.text(control), text);
    }
}

void TestCardControls::saveKeepsCodePageCharacters_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::newRow("template limit") << "parametri" << "Limite03";
    QTest::newRow("template second page") << "parametri" << "UM30";
    QTest::newRow("customer notes") << "clienti" << "Note";
    QTest::newRow("customer attachment") << "clienti" << "Desc03";
    QTest::newRow("report limit") << "rapporti" << "Limite03";
    QTest::newRow("report laboratory") << "rapporti" << "Laboratorio";
}

void TestCardControls::saveKeepsCodePageCharacters()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    const QString text = QString::fromUtf8("± 0,5 µg/L a 20 °C €");
    const QByteArray bytes("\x14\xB1 0,5 \xB5g/L a 20 \xB0" "C \x80");
    AnyCard c(window);
    c.show();
    const FieldDef* f = c.table->find(field);
    QVERIFY(f);
    c.press(QStringLiteral("cmdPrimo"));
    c.put(f->control, text);
    c.env.clearMessages();
    c.press(QStringLiteral("cmdSalva"));
    QCOMPARE(c.env.messages.size(), 1);
    QCOMPARE(c.env.last().text, ArchiveText::ModificheSalvate);
    const QByteArray file = c.env.read(c.archive);
    QCOMPARE(file.size(), c.table->size());
    QCOMPARE(file.mid(f->offset, bytes.size()), bytes);

    c.press(QStringLiteral("cmdNuovo"));
    c.press(QStringLiteral("cmdPrimo"));
    QCOMPARE(c.text(f->control), text);
}

// A line break, a tab or another control character in an old record shows in its field
// as the blank every list and sheet shows, and Save stores what the field shows.
void TestCardControls::storedControlsShownAsBlanks_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("customer name") << "clienti" << "Cliente" << "Anna\r\nRossi" << "Anna  Rossi";
    QTest::newRow("customer attachment") << "clienti" << "Desc03" << "foto\tpozzo" << "foto pozzo";
    QTest::newRow("template limit") << "parametri" << "Limite03" << "7,2\n(\x01)" << "7,2 ( )";
    QTest::newRow("report result") << "rapporti" << "Risultato04" << QString::fromUtf8("5\x7F" "0\u0081" "1") << "5 0 1";
    QTest::newRow("report customer") << "rapporti" << "Cliente" << "Rossi\tMario" << "Rossi Mario";
}

void TestCardControls::storedControlsShownAsBlanks()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    AnyCard c(window);
    FieldValues values = c.stored;
    values[field] = stored;
    c.env.write(c.archive, RecordBytes(*c.table, values));
    c.show();
    const FieldDef* f = c.table->find(field);
    QVERIFY(f);
    c.press(QStringLiteral("cmdPrimo"));
    QCOMPARE(c.text(f->control), shown);
    c.env.clearMessages();
    c.press(QStringLiteral("cmdSalva"));
    QCOMPARE(c.env.last().text, ArchiveText::ModificheSalvate);
    QCOMPARE(c.env.read(c.archive).mid(f->offset, shown.size() + 1), char(shown.size()) + shown.toLatin1());
}

// A file name may hold a tab, a line break or another control character, and an old
// record may hold such a path. The card keeps it as stored, "Apri" opens exactly that
// file, and a Save for another change stores it again byte for byte; a file picked
// with a control character in its name is taken whole too.
void TestCardControls::attachmentPathsKeptByteForByte_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("control"); // the byte in the stored and the picked name
    QTest::addColumn<QString>("other"); // the field changed before Save
    const QList<QPair<const char*, QByteArray>> bytes = {
        {"TAB", "\t"}, {"LF", "\n"}, {"CR", "\r"}, {"DEL", "\x7F"}, {"0x81", "\x81"}, {"0x9D", "\x9D"},
    };
    const QList<QPair<const char*, const char*>> windows = {
        {"clienti", "Cliente"}, {"parametri", "Analisi"}, {"rapporti", "Campione"}};
    for (const auto& [window, other] : windows) {
        for (const auto& [name, byte] : bytes)
            QTest::addRow("%s, %s", window, name) << QString::fromLatin1(window) << byte << QString::fromLatin1(other);
    }
}

void TestCardControls::attachmentPathsKeptByteForByte()
{
    QFETCH(QString, window);
    QFETCH(QByteArray, control);
    QFETCH(QString, other);
    AnyCard c(window);
    const FieldDef* file02 = c.table->find(QStringLiteral("File02"));
    const FieldDef* file03 = c.table->find(QStringLiteral("File03"));
    const QByteArray stored = "/srv/lab/referto" + control + "2026.pdf";
    const QString storedPath = Cp1252::Decode(stored);
    const QString picked = QStringLiteral("/srv/lab/foto\tpozzo") + Cp1252::Decode(control) + QStringLiteral("1.jpg");
    c.env.write(c.archive, RecordBytes(*c.table, c.stored, {{"File02", char(stored.size()) + stored}}));
    c.show();
    c.press(QStringLiteral("cmdPrimo"));
    QCOMPARE(c.text(file02->control), storedPath);

    bool ran = false;
    c.env.picks.push_back(TestEnv::Chosen(picked));
    c.env.dialogs.push_back([&](QDialog* d) {
        auto* dlg = qobject_cast<TfrmAllegaCartella*>(d);
        QVERIFY(dlg);
        ran = true;
        QCOMPARE(dlg->txtFile02->text(), storedPath);
        click(dlg->btnApri02);
        click(dlg->btnSfoglia03);
        QCOMPARE(dlg->txtFile03->text(), picked);
        click(dlg->btnApplica);
    });
    c.press(QStringLiteral("cmdFile"));
    QVERIFY(ran);
    QVERIFY(c.env.messages.isEmpty());
    QCOMPARE(c.env.opened, QStringList({QLatin1Char('"') + storedPath + QLatin1Char('"')}));
    QCOMPARE(TMisc::UrlFor(c.env.opened.first()).toLocalFile(), storedPath);

    // Another field changed, as a user does, then saved.
    const FieldDef* changed = c.table->find(other);
    QVERIFY(changed);
    auto* edit = c.find<QLineEdit>(changed->control);
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, " bis");
    c.press(QStringLiteral("cmdSalva"));
    QCOMPARE(c.env.last().text, ArchiveText::ModificheSalvate);
    const QByteArray record = c.env.read(c.archive);
    QCOMPARE(record.mid(changed->offset + 1, record.at(changed->offset)), (c.stored.value(other) + " bis").toLatin1());
    QCOMPARE(record.mid(file02->offset, stored.size() + 1), char(stored.size()) + stored);
    const QByteArray pickedBytes = Cp1252::Encode(picked);
    QCOMPARE(record.mid(file03->offset, pickedBytes.size() + 1), char(pickedBytes.size()) + pickedBytes);
}

// An empty mandatory field is reported first, with its own message as before.
void TestCardControls::mandatoryFieldsComeFirst()
{
    AnyCard c(QStringLiteral("parametri"));
    c.show();
    c.put(QStringLiteral("txtLimite03"), QString::fromUtf8("≥ 3,5"));
    c.put(QStringLiteral("txtCampione"), QStringLiteral("Acqua"));
    c.press(QStringLiteral("cmdSalva"));
    QCOMPARE(c.env.messages.size(), 1);
    QCOMPARE(c.env.last().text, SchedaModello::NomeMancante());
    QCOMPARE(focusName(), QStringLiteral("txtAnalisi"));
    QCOMPARE(c.env.read(c.archive), RecordBytes(*c.table, c.stored));
}

void TestCardControls::captionsAreTheWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("customers") << "clienti";
    QTest::newRow("templates") << "parametri";
    QTest::newRow("reports") << "rapporti";
}

// A message names a field by the caption its table gives it: that caption is what the
// window (or, for an attachment, the attachments dialog) shows beside the field, so the
// user finds the field the message names.
void TestCardControls::captionsAreTheWindows()
{
    QFETCH(QString, window);
    AnyCard c(window);
    TfrmAllegaCartella attachments(nullptr);
    auto shown = [](QWidget* w) {
        QStringList texts;
        for (const QLabel* l : w->findChildren<QLabel*>()) {
            QString t = l->text().trimmed();
            if (t.endsWith(QLatin1Char(':')))
                t.chop(1);
            texts << t.toLower();
        }
        for (const QCheckBox* b : w->findChildren<QCheckBox*>())
            texts << b->text().toLower();
        return texts;
    };
    const QStringList onWindow = shown(c.w);
    const QStringList onDialog = shown(&attachments);
    const QRegularExpression row(QStringLiteral("^(.+), riga (\\d+)$"));
    for (const FieldDef& f : c.table->fields()) {
        QVERIFY2(!f.caption.isEmpty(), qPrintable(f.name));
        const bool attachment = f.control.startsWith(QLatin1String("lbl"));
        QString caption = f.caption;
        const QRegularExpressionMatch m = row.match(caption);
        if (m.hasMatch()) {
            QCOMPARE(m.captured(2).toInt(), f.name.right(2).toInt());
            caption = m.captured(1);
        }
        QVERIFY2((attachment ? onDialog : onWindow).contains(caption.toLower()),
                 qPrintable(f.name + QStringLiteral(": ") + f.caption));
    }
}

QTEST_MAIN(TestCardControls)
#include "test_cardcontrols.moc"
