#include <QtTest>

#include "platform/Controls.h"
#include "report_outputs/AnteprimaRap.h"
#include "report_outputs/StampaRap.h"
#include "reports/Rapporti.h"
#include "shell/Avvio.h"
#include "support/PrintDouble.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <memory>

// The whole page model of the printed test report, object by object in drawing order,
// against a reviewed expectation kept in tests/expected/: fixed texts, lines, boxes,
// places, fonts, alignments and the filled texts. After a deliberate change of the
// sheet, review the new file written beside the build (named in the failure) before
// copying it over the expectation.

namespace {

QString num(double v) { return QString::number(v, 'g', 6); }

QString alignment(Qt::Alignment a)
{
    QStringList parts;
    if (a & Qt::AlignLeft)
        parts << "left";
    if (a & Qt::AlignRight)
        parts << "right";
    if (a & Qt::AlignHCenter)
        parts << "hcenter";
    if (a & Qt::AlignJustify)
        parts << "justify";
    if (a & Qt::AlignTop)
        parts << "top";
    if (a & Qt::AlignBottom)
        parts << "bottom";
    if (a & Qt::AlignVCenter)
        parts << "vcenter";
    return parts.join(QLatin1Char('|'));
}

QString colour(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("none"); }

QString quoted(QString s)
{
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    s.replace(QLatin1Char('"'), QLatin1String("\\\""));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    s.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// One line per object: kind, name, place in mm, then what the kind draws.
QString describe(const Report::Object& o)
{
    const QRectF& r = o.rect;
    const QString place = QStringLiteral("%1 %2 %3x%4").arg(num(r.left()), num(r.top()), num(r.width()), num(r.height()));
    switch (o.kind) {
    case Report::Kind::Text:
        return QStringLiteral("text %1 %2 font=%3/%4%5%6 align=%7 wrap=%8 line=%9 fill=%10 colour=%11 date=%12 %13")
            .arg(o.name, place, o.fontFamily, num(o.fontSize), o.bold ? "/bold" : "", o.italic ? "/italic" : "",
                 alignment(o.align), o.wordWrap ? "yes" : "no", num(o.lineHeight), colour(o.fill), colour(o.color),
                 o.substituteDate ? "yes" : "no", quoted(o.text));
    case Report::Kind::Picture:
        return QStringLiteral("picture %1 %2 at=%3 picture=%4x%5")
            .arg(o.name, place, o.placement == Report::Placement::TopLeft ? "top-left" : "centre")
            .arg(o.picture.width())
            .arg(o.picture.height());
    case Report::Kind::Line:
        return QStringLiteral("line %1 from %2,%3 to %4,%5 pen=%6 %7")
            .arg(o.name, num(r.left()), num(r.top()), num(r.right()), num(r.bottom()), colour(o.outline),
                 num(o.penWidth));
    case Report::Kind::Rect:
        return QStringLiteral("rect %1 %2 fill=%3 outline=%4 pen=%5")
            .arg(o.name, place, colour(o.fill), colour(o.outline), num(o.penWidth));
    }
    return QString();
}

QString describe(const Report::Pages& pages)
{
    QStringList lines;
    for (size_t i = 0; i < pages.size(); ++i) {
        const Report::PageSetup& s = pages[i].setup;
        const QMarginsF m = s.margins;
        lines << QStringLiteral("page %1 %2 %3x%4 %5 margins=%6,%7,%8,%9")
                     .arg(i + 1)
                     .arg(s.size.name(), num(s.paperMm().width()), num(s.paperMm().height()),
                          s.orientation == QPageLayout::Portrait ? "portrait" : "landscape", num(m.left()),
                          num(m.top()), num(m.right()), num(m.bottom()));
        for (const Report::Object& o : pages[i].objects)
            lines << describe(o);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// A report as a laboratory fills it: blanks typed around some texts, every result row used.
void fillReportWindow()
{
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
    for (int i = 0; i < 30; ++i) {
        frmRapporti->txtParametro[i]->setValue(QStringLiteral("Parametro %1").arg(i + 1));
        frmRapporti->txtMetodo[i]->setValue(QStringLiteral("Metodo APAT %1").arg(2000 + i));
        frmRapporti->txtUM[i]->setValue(QStringLiteral("mg/l"));
        frmRapporti->txtRisultato[i]->setValue(QStringLiteral("%1,%2").arg(i).arg(i % 10));
        frmRapporti->txtLimite[i]->setValue(QStringLiteral("< %1").arg(50 + i));
    }
    frmRapporti->txtParametro[0]->setValue(QStringLiteral("  pH  "));
}

QString readExpected(const QString& name)
{
    QFile f(QStringLiteral(LABRIVO_EXPECTED_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Compares line by line and names the first difference; the whole model goes to a
// file beside the build for review.
void compareWithExpected(const QString& actual, const QString& name)
{
    const QString expected = readExpected(name);
    if (actual == expected)
        return;
    const QString dir = qEnvironmentVariable("LABRIVO_BUILD_DIR", QDir::tempPath());
    const QString written = dir + QStringLiteral("/") + name;
    QFile out(written);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(actual.toUtf8());
    const QStringList a = actual.split(QLatin1Char('\n'));
    const QStringList e = expected.split(QLatin1Char('\n'));
    int i = 0;
    while (i < a.size() && i < e.size() && a[i] == e[i])
        ++i;
    QFAIL(qPrintable(QStringLiteral("%1 differs at line %2 (the model is in %3):\n  expected: %4\n  actual:   %5")
                         .arg(name)
                         .arg(i + 1)
                         .arg(written, i < e.size() ? e[i] : QStringLiteral("(end)"),
                              i < a.size() ? a[i] : QStringLiteral("(end)"))));
}

} // namespace

class TestSheetModel : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    std::unique_ptr<PrintDouble> printer;

    // The pages the dialog hands to the preview or to the printer.
    Report::Pages fromDialog(bool preview)
    {
        env->dialogs.push_back([](QDialog* d) {
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
        });
        if (preview)
            ApriAnteprimaRap(frmRapporti);
        else
            ApriStampaRap(frmRapporti);
        return printer->jobs.empty() ? Report::Pages() : printer->jobs.back().pages;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        printer = std::make_unique<PrintDouble>();
        frmAvvio = new TfrmAvvio(nullptr);
        frmRapporti = new TfrmRapporti(nullptr);
    }
    void cleanup()
    {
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
        QCOMPARE(pages.size(), size_t(1));
        compareWithExpected(describe(pages), expected);
    }
};

QTEST_MAIN(TestSheetModel)
#include "test_sheetmodel.moc"
