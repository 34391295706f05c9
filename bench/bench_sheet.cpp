// The test report sheet: filling and preparing it, and rendering it to a PDF file,
// beside the floor of copying the laboratory logo in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "platform/ReportOutput.h"
#include "report_outputs/core/RapportoSheet.h"

namespace {

QTemporaryDir* g_dir = nullptr;

QString path(const QString& name) { return g_dir->filePath(name); }

// A full report: every field holds a text as long as the window lets it be.
QString field(const QString& name)
{
    const int length = name.startsWith(QLatin1String("txtUM")) || name.startsWith(QLatin1String("txtRisultato"))
            || name.startsWith(QLatin1String("txtLimite"))
        ? 30
        : 120;
    return QStringLiteral("%1 valore di prova ").arg(name).repeated(8).left(length);
}

QImage logo()
{
    static const QImage image = QImage(path(QStringLiteral("Logo.bmp")));
    return image;
}

} // namespace

static void BM_CopyLogo(benchmark::State& state)
{
    const QString from = path(QStringLiteral("Logo.bmp"));
    const QString to = path(QStringLiteral("Copia.bmp"));
    for (auto _ : state) {
        QFile::remove(to);
        benchmark::DoNotOptimize(QFile::copy(from, to));
    }
    state.counters["bytes"] = double(QFileInfo(from).size());
}
BENCHMARK(BM_CopyLogo)->Unit(benchmark::kMicrosecond);

static void BM_PrepareSheet(benchmark::State& state)
{
    for (auto _ : state) {
        const Report::Pages pages = RapportoSheet::Build(&field, logo()).Prepare();
        benchmark::DoNotOptimize(pages.size());
    }
}
BENCHMARK(BM_PrepareSheet)->Unit(benchmark::kMicrosecond);

static void BM_SheetToPdf(benchmark::State& state)
{
    const QString pdf = path(QStringLiteral("Rapporto.pdf"));
    const ReportOutput::PdfInfo info{QStringLiteral("Rapporto di prova"), QStringLiteral("Labrivo")};
    for (auto _ : state) {
        const Report::Pages pages = RapportoSheet::Build(&field, logo()).Prepare();
        benchmark::DoNotOptimize(ReportOutput::WritePdf(pdf, pages, info));
    }
    state.counters["pdf_bytes"] = double(QFileInfo(pdf).size());
}
BENCHMARK(BM_SheetToPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    // A logo of the size the logo dialog keeps (298 x 186).
    QImage image(298, 186, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    }
    image.save(path(QStringLiteral("Logo.bmp")), "BMP");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
