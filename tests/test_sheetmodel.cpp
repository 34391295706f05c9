/*
 * Checks that the printed test report yields exactly one page whose described model matches a
 * reviewed expectation file, whether it is reached through the preview dialog or the print dialog.
 * Before each test function and data row, init sets up a new test environment, a new print double
 * and new start and report windows. The report window may then be filled through its edit
 * controls. A queued handler presses the dialog's button, and the last job the print double
 * recorded is described and compared.
 */
#include <QtTest>

#include "platform/Controls.h"
#include "report_outputs/AnteprimaRap.h"
#include "report_outputs/StampaRap.h"
#include "reports/Rapporti.h"
#include "shell/Avvio.h"
#include "support/PageModel.h"
#include "support/PrintDouble.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <memory>

// The whole page model of the printed test report, object by object in drawing order,
// against a reviewed expectation kept in tests/expected/: fixed texts, lines, boxes,
// places, fonts, alignments and the filled texts.

namespace {

// A report as a laboratory fills it: blanks typed around some texts, every result row used.
void fillReportWindow()
{
    // Each name must be a TEdit child of the report window, because the findChild result is used
    // without a check. Some values carry leading or trailing blanks on purpose, so the expectation
    // records how the sheet handles them.
    const QList<QPair<const char*, const char*>> fields = {
        {"txtLaboratorio", "  Laboratorio Analisi Acque Srl "},
        {"txtIndirizzoLab", "Via dei Mille 12"},
        {"txtCittaLab", "00185 Roma (RM)"},
        {"txtPartitaIvaLab", "01234567890"},
        {"txtCodFiscLab", "01234567890"},
        {"txtEmailLab", "info@labacque.it"},
        {"txtTelLab", "06 4455667"},
        {"txtLiberoLab", "Laboratorio accreditato n. 1234"},
        {"txtCliente", "Rossi Mario"},
        {"txtIndirizzoRes", "Via Po 2"},
        {"txtCapRes", "00198"},
        {"txtProvRes", "RM"},
        {"txtComuneRes", "Roma"},
        {"txtPartitaIva", "09876543210"},
        {"txtCodFisc", "RSSMRA80A01H501U"},
        {"txtNumRap", " 12/2026"},
        {"txtData", "15/03/2026"},
        {"txtAnalisi", "Analisi chimica delle acque destinate al consumo umano"},
        {"txtCampione", "Acqua di pozzo [prelievo 1]"},
        {"txtLuogoPrel", "Pozzo aziendale, Via Po 2"},
        {"txtDataPrel", "10/03/2026"},
        {"txtCura", "Tecnico del laboratorio"},
        {"txtContenitore", "Bottiglia in vetro sterile da 1 l"},
        {"txtDataRic", "11/03/2026"},
        {"txtOraRic", "09:05"},
        {"txtDataInizio", "12/03/2026"},
        {"txtDataFine", "14/03/2026"},
        {"txtResponsabile", "Dott. Bianchi"},
        {"txtOsservazioni", " Campione conforme ai limiti di legge. "},
    };
    for (const auto& [name, value] : fields)
        frmRapporti->findChild<TEdit*>(QLatin1String(name))->setValue(QString::fromUtf8(value));
    frmRapporti->chkConsegnato->setChecked(true);
    // Fills all 30 result rows. For i = 13 the row reads "Parametro 14", "Metodo APAT 2013",
    // "13,3" and "< 63". The last row reads "Parametro 30", "Metodo APAT 2029", "29,9" and "< 79".
    for (int i = 0; i < 30; ++i) {
        frmRapporti->txtParametro[i]->setValue(QStringLiteral("Parametro %1").arg(i + 1));
        frmRapporti->txtMetodo[i]->setValue(QStringLiteral("Metodo APAT %1").arg(2000 + i));
        frmRapporti->txtUM[i]->setValue(QStringLiteral("mg/l"));
        frmRapporti->txtRisultato[i]->setValue(QStringLiteral("%1,%2").arg(i).arg(i % 10));
        frmRapporti->txtLimite[i]->setValue(QStringLiteral("< %1").arg(50 + i));
    }
    // This is set after the loop, so only the first row's parameter carries blanks around its
    // text.
    frmRapporti->txtParametro[0]->setValue(QStringLiteral("  pH  "));
}

} // namespace

class TestSheetModel : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    // Records the jobs the dialogs hand on. It is made anew in init, so each test function and
    // data row starts with no jobs.
    std::unique_ptr<PrintDouble> printer;

    // The pages the dialog hands to the preview or to the printer.
    Report::Pages fromDialog(bool preview)
    {
        // The test relies on the environment giving this handler the dialog the next call opens.
        // Pressing its btnStampa button lets the call return without user input.
        env->dialogs.push_back([](QDialog* d) {
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
        });
        if (preview)
            ApriAnteprimaRap(frmRapporti);
        else
            ApriStampaRap(frmRapporti);
        // With no recorded job an empty page list comes back, so the page count check fails
        // instead of reading a job that is not there.
        return printer->jobs.empty() ? Report::Pages() : printer->jobs.back().pages;
    }

private slots:
    void init()
    {
        // The environment and print double are set up before the windows, and frmAvvio before
        // frmRapporti. The globals are assigned because fillReportWindow and fromDialog reach the
        // report window through them.
        env = std::make_unique<TestEnv>();
        printer = std::make_unique<PrintDouble>();
        frmAvvio = new TfrmAvvio(nullptr);
        frmRapporti = new TfrmRapporti(nullptr);
    }
    void cleanup()
    {
        // Teardown runs in the reverse order of init. The globals are cleared so that no later
        // test reaches a deleted window, and the print double and environment go last.
        delete frmRapporti;
        delete frmAvvio;
        frmRapporti = nullptr;
        frmAvvio = nullptr;
        printer.reset();
        env.reset();
    }

    void wholeSheet_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QString>("expected");
        // Preview and print share one expectation per filling, so both paths must build the same
        // page model.
        QTest::newRow("filled, preview") << true << true << "rapporto_pieno.txt";
        QTest::newRow("filled, print") << true << false << "rapporto_pieno.txt";
        QTest::newRow("blank, preview") << false << true << "rapporto_vuoto.txt";
        QTest::newRow("blank, print") << false << false << "rapporto_vuoto.txt";
    }
    void wholeSheet()
    {
        QFETCH(bool, filled);
        QFETCH(bool, preview);
        QFETCH(QString, expected);
        if (filled)
            fillReportWindow();
        const Report::Pages pages = fromDialog(preview);
        // Exactly one page is expected, even with all 30 result rows used.
        QCOMPARE(pages.size(), size_t(1));
        COMPARE_WITH_EXPECTED(DescribePages(pages), expected);
    }
};

// QTEST_MAIN runs every private slot as a test, calling init before and cleanup after each test
// function and each data row. The moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestSheetModel)
#include "test_sheetmodel.moc"
