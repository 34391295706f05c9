#include <QtTest>

#include "platform/Controls.h"
#include "reports/Rapporti.h"
#include "reports/core/SchedaRapporto.h"
#include "shell/Avvio.h"
#include "support/CardWindow.h"
#include "support/EveryControl.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QLabel>

// New, Duplicate and loading a record set every control of their window's record
// table; each check runs over the whole table, so a control one command forgets shows.

namespace {

const QString Archive = QStringLiteral("2026.rap");

const QStringList LabFields = {
    "Laboratorio", "IndirizzoLab", "CittaLab", "PartitaIvaLab", "CodFiscLab", "EmailLab", "TelLab", "LiberoLab",
};

void click(TPicture* p) { QTest::mouseClick(p, Qt::LeftButton, {}, p->rect().center()); }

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

QTEST_MAIN(TestCardControls)
#include "test_cardcontrols.moc"
