// The test report sheet: preparing it, and writing it as a PDF file through the
// program's PDF output. The floor, in the same run: a trivial one-page PDF (one line of
// text) through the same output and the same engine.
//
// Every PDF is checked: the output says it was written, and the file exists, is not
// empty and is a PDF. The file is removed (untimed) before each write.

#include "BenchSupport.h"

#include "platform/ReportOutput.h"
#include "report_outputs/core/RapportoSheet.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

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

const ReportOutput::PdfInfo Info{QStringLiteral("Rapporto di prova"), QStringLiteral("Labrivo")};

// Empty when the file is a written PDF.
QString checkPdf(ReportOutput::Outcome outcome, const QString& file)
{
    if (outcome != ReportOutput::Outcome::Done)
        return QStringLiteral("the PDF output failed");
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("no PDF file written");
    if (f.size() < 100 || !f.read(5).startsWith("%PDF-"))
        return QStringLiteral("the file written is not a PDF (%1 bytes)").arg(f.size());
    return QString();
}

void writePdfs(benchmark::State& state, const QString& file, const std::function<Report::Pages()>& pages)
{
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(file);
        state.ResumeTiming();

        const ReportOutput::Outcome outcome = ReportOutput::ExportPdf(file, pages(), Info);

        state.PauseTiming();
        const QString wrong = checkPdf(outcome, file);
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
        state.ResumeTiming();
    }
    state.counters["pdf_bytes"] = double(QFileInfo(file).size());
}

void BM_Floor_TrivialPdf(benchmark::State& state)
{
    Report::Document page;
    page.name = QStringLiteral("Pagina");
    page.addText(QStringLiteral("txtRiga"), QRectF(10, 10, 100, 8), 10, Qt::AlignLeft | Qt::AlignTop,
                 QStringLiteral("Rapporto di prova"));
    const Report::Pages prepared = page.Prepare(QDate(2026, 3, 15));
    if (prepared.size() != 1) {
        Bench::Fail(state, QStringLiteral("the trivial page did not prepare into one page"));
        for (auto _ : state) {
        }
        return;
    }
    // The page is prepared inside the timing too, as the sheet is.
    writePdfs(state, path(QStringLiteral("Pagina.pdf")), [&page] { return page.Prepare(QDate(2026, 3, 15)); });
}

void BM_PrepareSheet(benchmark::State& state)
{
    for (auto _ : state) {
        const Report::Pages pages = RapportoSheet::Build(&field, logo()).Prepare(QDate(2026, 3, 15));
        state.PauseTiming();
        if (pages.size() != 1 || pages.front().objects.empty()) {
            Bench::Fail(state, QStringLiteral("the sheet prepared into %1 pages").arg(pages.size()));
            break;
        }
        state.ResumeTiming();
    }
}

void BM_SheetToPdf(benchmark::State& state)
{
    writePdfs(state, path(QStringLiteral("Rapporto.pdf")),
              [] { return RapportoSheet::Build(&field, logo()).Prepare(QDate(2026, 3, 15)); });
}

} // namespace

BENCHMARK(BM_Floor_TrivialPdf)->Unit(benchmark::kMillisecond)->Apply(Bench::Repeated);
BENCHMARK(BM_PrepareSheet)->Unit(benchmark::kMicrosecond)->Apply(Bench::Repeated);
BENCHMARK(BM_SheetToPdf)->Unit(benchmark::kMillisecond)->Apply(Bench::Repeated);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    g_dir = &dir;
    // A logo of the size the logo dialog keeps (298 x 186).
    QImage image(298, 186, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    }
    if (!image.save(path(QStringLiteral("Logo.bmp")), "BMP") || logo().isNull())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Bench::ExitCode();
}
