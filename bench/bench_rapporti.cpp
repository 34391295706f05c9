// The report window's archive commands (New, Save as a new report, Save over a report,
// First, Last, Next, Previous) on dense yearly archives of 1,000 and 200,000 reports of
// 13494 bytes, beside the floor of one record read with open/pread/close (see
// CardBench.h for what each benchmark checks).

#include "CardBench.h"

#include "platform/Controls.h"
#include "platform/core/Clock.h"
#include "platform/core/KeyValueFile.h"
#include "platform/core/ProgramFolder.h"
#include "reports/Rapporti.h"
#include "reports/core/Impostazioni.h"
#include "shell/Avvio.h"

#include <QDateTime>
#include <QTemporaryDir>

namespace {

// The settings file as a laboratory has it: its data, numbering from 1 without the year.
void writeSettings()
{
    KeyValueFile ini;
    ini.load(ProgramFolder::File(Impostazioni::FileName()));
    const QString lab = Impostazioni::SezioneLaboratorio();
    ini.writeString(lab, QStringLiteral("Denominazione"), QStringLiteral("Laboratorio Analisi Acque Val Padana S.r.l."));
    ini.writeString(lab, QStringLiteral("Indirizzo"), QStringLiteral("Via dell'Industria 14"));
    ini.writeString(lab, QStringLiteral("Comune"), QStringLiteral("26900 Lodi (LO)"));
    ini.writeString(lab, QStringLiteral("Responsabile"), QStringLiteral("Dott.ssa Maria Rossi"));
    ini.writeString(Impostazioni::SezioneNumerazione(), Impostazioni::ChiaveInizio(), QStringLiteral("1"));
    ini.writeString(Impostazioni::SezioneNumerazione(), Impostazioni::ChiaveAnnoSolare(), QStringLiteral("No"));
    ini.save();
}

// New keeps the laboratory, numbers the report after the last one and dates it today.
QString checkNew(int64_t records)
{
    const QString number = QString::number(records + 1);
    if (frmRapporti->txtNumRap->text() != number)
        return QStringLiteral("new number %1, expected %2").arg(frmRapporti->txtNumRap->text(), number);
    if (frmRapporti->txtData->text() != QStringLiteral("15/03/2026"))
        return QStringLiteral("new report dated %1").arg(frmRapporti->txtData->text());
    for (TEdit* e : {frmRapporti->txtCliente, frmRapporti->txtAnalisi, frmRapporti->txtParametro[29],
                     frmRapporti->txtLimite[29], frmRapporti->txtOsservazioni}) {
        if (!e->text().isEmpty())
            return QStringLiteral("New left %1 filled").arg(e->objectName());
    }
    return QString();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench::QuietOffscreen();
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    ProgramFolder::SetPath(dir.path());
    Clock::SetFixed(QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
    CardBench::ListenToMessages();
    writeSettings();

    const Bench::RecordMaker maker(SchedaRapporto::Table());
    CardBench::g_maker = &maker;
    const int64_t large = Bench::LargestFitting(dir.path(), 200000, maker.size());
    for (int64_t n : {int64_t(1000), large}) {
        const QString path = dir.filePath(QStringLiteral("%1.rap").arg(n));
        if (!Bench::WriteArchive(path, maker, n)) {
            std::fprintf(stderr, "cannot write the %lld-report archive\n", static_cast<long long>(n));
            return 1;
        }
        CardBench::g_archives[n] = path;
    }

    frmAvvio = new TfrmAvvio(nullptr);
    frmRapporti = new TfrmRapporti(nullptr);
    frmRapporti->Show();
    QCoreApplication::processEvents();

    CardBench::Card& card = CardBench::g_card;
    CardBench::UseWindow(card, frmRapporti);
    card.table = &SchedaRapporto::Table();
    card.useArchive = [](int64_t n) { frmRapporti->lblFile->setText(CardBench::g_archives.at(n)); };
    card.checkNew = checkNew;
    const QString missing = CardBench::FindControls();
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        return 1;
    }

    CardBench::Register({1000, large});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    frmRapporti->hide();
    delete frmRapporti;
    frmRapporti = nullptr;
    delete frmAvvio;
    frmAvvio = nullptr;
    Msg::SetHandler({});
    return Bench::ExitCode();
}
