// The report window's archive commands on yearly archives of 1,000 and 200,000 reports,
// each beside a floor measured in the same run on the same file: opening it, reading one
// record and closing it again with QFile. The archives are sparse files (only a few real
// reports, the rest reads as empty reports), so the large one takes no disk space.
// Also the construction of the window with its 179 edits.

#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/ShortString.h"
#include "reports/Rapporti.h"
#include "reports/core/SchedaRapporto.h"
#include "shell/Avvio.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <map>

namespace {

constexpr int S = SchedaRapporto::Size;
QTemporaryDir* g_dir = nullptr;
std::map<int64_t, QString> g_archives;

QByteArray sampleReport(int n)
{
    QByteArray r(S, '\0');
    const RecordTable& t = SchedaRapporto::Table();
    auto put = [&](const char* name, const QString& v) {
        const FieldDef* f = t.find(QString::fromLatin1(name));
        ShortString::ScriviCampo(r.data() + f->offset, f->capacity, v);
    };
    put("Laboratorio", QStringLiteral("Laboratorio Analisi Acque"));
    put("Cliente", QStringLiteral("Cliente %1").arg(n));
    put("NumRap", QString::number(n));
    put("Data", QStringLiteral("15/03/2026"));
    put("Analisi", QStringLiteral("Chimica"));
    put("Campione", QStringLiteral("Acqua potabile"));
    put("Consegnato", QString::fromUtf8("Sì"));
    for (int i = 1; i <= 30; ++i)
        put(qPrintable(QStringLiteral("Parametro%1").arg(i, 2, 10, QLatin1Char('0'))), QStringLiteral("pH"));
    return r;
}

// Real reports at both ends, empty (sparse) ones between.
bool makeArchive(int64_t records)
{
    const QString path = g_dir->filePath(QStringLiteral("%1.rap").arg(records));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || !f.resize(records * S))
        return false;
    for (int64_t n : {int64_t(1), int64_t(2), records / 2, records - 1, records}) {
        if (!f.seek((n - 1) * S) || f.write(sampleReport(int(n))) != S)
            return false;
    }
    g_archives[records] = path;
    return true;
}

const QString& archive(const benchmark::State& state) { return g_archives.at(state.range(0)); }

void openArchive(const benchmark::State& state)
{
    frmRapporti->lblFile->setText(archive(state));
}

void fillMandatory()
{
    frmRapporti->txtLaboratorio->setText(QStringLiteral("Laboratorio Analisi Acque"));
    frmRapporti->txtCliente->setText(QStringLiteral("Cliente"));
    frmRapporti->txtNumRap->setText(QStringLiteral("1"));
    frmRapporti->txtData->setText(QStringLiteral("15/03/2026"));
    frmRapporti->txtAnalisi->setText(QStringLiteral("Chimica"));
    frmRapporti->txtCampione->setText(QStringLiteral("Acqua"));
}

void BM_Floor_ReadOneRecord(benchmark::State& state)
{
    QByteArray buf(S, '\0');
    const qint64 at = (state.range(0) / 2 - 1) * S;
    for (auto _ : state) {
        QFile f(archive(state));
        if (!f.open(QIODevice::ReadWrite) || !f.seek(at) || f.read(buf.data(), S) != S)
            state.SkipWithError("read");
        f.close();
        benchmark::DoNotOptimize(buf.data());
    }
}

void BM_Nuovo(benchmark::State& state)
{
    openArchive(state);
    for (auto _ : state)
        frmRapporti->cmdNuovoClick();
    if (frmRapporti->txtNumRap->text() != QString::number(state.range(0) + 1))
        state.SkipWithError("wrong number");
}

void BM_SalvaAppend(benchmark::State& state)
{
    openArchive(state);
    fillMandatory();
    for (auto _ : state) {
        frmRapporti->lblPosizione->clear();
        frmRapporti->cmdSalvaClick();
    }
    // Back to the archive's own size for the next benchmark.
    QFile::resize(archive(state), state.range(0) * S);
}

void BM_SalvaOverwrite(benchmark::State& state)
{
    openArchive(state);
    fillMandatory();
    const QString middle = QString::number(state.range(0) / 2);
    for (auto _ : state) {
        frmRapporti->lblPosizione->setText(middle);
        frmRapporti->cmdSalvaClick();
    }
}

void BM_Primo(benchmark::State& state)
{
    openArchive(state);
    for (auto _ : state)
        frmRapporti->cmdPrimoClick();
}

void BM_Ultimo(benchmark::State& state)
{
    openArchive(state);
    for (auto _ : state)
        frmRapporti->cmdUltimoClick();
}

void BM_Avanti(benchmark::State& state)
{
    openArchive(state);
    const QString middle = QString::number(state.range(0) / 2);
    for (auto _ : state) {
        frmRapporti->lblPosizione->setText(middle);
        frmRapporti->cmdAvantiClick();
    }
}

void BM_Indietro(benchmark::State& state)
{
    openArchive(state);
    const QString middle = QString::number(state.range(0) / 2);
    for (auto _ : state) {
        frmRapporti->lblPosizione->setText(middle);
        frmRapporti->cmdIndietroClick();
    }
}

void BM_ConstructWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto* w = new TfrmRapporti(nullptr);
        benchmark::DoNotOptimize(w);
        delete w;
    }
}

} // namespace

BENCHMARK(BM_Floor_ReadOneRecord)->Arg(1000)->Arg(200000);
BENCHMARK(BM_Nuovo)->Arg(1000)->Arg(200000);
BENCHMARK(BM_SalvaAppend)->Arg(1000)->Arg(200000);
BENCHMARK(BM_SalvaOverwrite)->Arg(1000)->Arg(200000);
BENCHMARK(BM_Primo)->Arg(1000)->Arg(200000);
BENCHMARK(BM_Ultimo)->Arg(1000)->Arg(200000);
BENCHMARK(BM_Avanti)->Arg(1000)->Arg(200000);
BENCHMARK(BM_Indietro)->Arg(1000)->Arg(200000);
BENCHMARK(BM_ConstructWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    ProgramFolder::SetPath(dir.path());
    Clock::SetFixed(QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
    Msg::SetHandler([](Msg::Kind, const QString&) { return true; });
    for (int64_t n : {int64_t(1000), int64_t(200000)}) {
        if (!makeArchive(n))
            return 1;
    }
    frmAvvio = new TfrmAvvio(nullptr);
    frmRapporti = new TfrmRapporti(nullptr);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    delete frmRapporti;
    delete frmAvvio;
    Msg::SetHandler({});
    return 0;
}
