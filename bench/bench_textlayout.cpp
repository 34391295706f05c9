// Laying out one long text object of a sheet, as the preview and the printer do: a
// laboratory value of 10,000, 100,000 and 1,000,000 characters (a hand-edited settings
// file holds what it likes) on one line, and an observation of the same length wrapped
// in its box. The floor, in the same run: Qt's own layout of the same text with the same
// font on the same device, which any drawing of it has to pay.
//
// Every layout is checked: the lines drawn are the text's beginning, cut at the box.

#include "BenchSupport.h"

#include "platform/core/Report.h"

#include <QApplication>
#include <QImage>
#include <QTextLayout>

namespace {

// A printer's resolution, as the sheets are drawn for paper.
QImage& device()
{
    static QImage image(QSize(100, 100), QImage::Format_RGB32);
    static const bool once = [] {
        image.setDotsPerMeterX(23622); // 600 dpi
        image.setDotsPerMeterY(23622);
        return true;
    }();
    (void)once;
    return image;
}

Report::Object textObject(int length, bool wrap)
{
    Report::Object o;
    o.kind = Report::Kind::Text;
    o.fontFamily = QStringLiteral("Arial");
    o.fontSize = wrap ? 9 : 14;
    o.align = Qt::AlignLeft | Qt::AlignVCenter;
    o.wordWrap = wrap;
    o.text = Bench::Words(length, 7);
    o.rect = wrap ? QRectF(2, 234, 185.9, 11) : QRectF(75, 1, 115, 6);
    return o;
}

QRectF onDevice(const Report::Object& o)
{
    const double k = device().logicalDpiX() / 25.4;
    return QRectF(o.rect.x() * k, o.rect.y() * k, o.rect.width() * k, o.rect.height() * k);
}

// Empty when the lines are the text's beginning, as many as the box shows.
QString checkLines(const std::vector<Report::DrawnLine>& lines, const Report::Object& o)
{
    if (lines.empty() || lines.front().text.isEmpty())
        return QStringLiteral("nothing drawn");
    if (!o.text.startsWith(lines.front().text))
        return QStringLiteral("the first line is not the text's beginning");
    if (lines.size() > 20 || lines.front().text.size() > 500)
        return QStringLiteral("more drawn than the box shows");
    return QString();
}

void BM_Floor_QtLayout(benchmark::State& state)
{
    const Report::Object o = textObject(int(state.range(0)), state.range(1) != 0);
    const QFont font = Report::ResolveFont(o.fontFamily, o.fontSize);
    const QRectF r = onDevice(o);
    for (auto _ : state) {
        const std::unique_ptr<QTextLayout> layout = Report::LayOutParagraph(o.text, font, &device(), r.width(), o.wordWrap);
        state.PauseTiming();
        if (layout->lineCount() < 1 || layout->lineAt(0).textLength() < 1) {
            Bench::Fail(state, QStringLiteral("Qt laid out no line"));
            break;
        }
        state.ResumeTiming();
    }
}

void BM_LayOutText(benchmark::State& state)
{
    const Report::Object o = textObject(int(state.range(0)), state.range(1) != 0);
    const QRectF r = onDevice(o);
    for (auto _ : state) {
        const std::vector<Report::DrawnLine> lines = Report::LayOutText(o, &device(), r);
        state.PauseTiming();
        const QString wrong = checkLines(lines, o);
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Lengths(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"chars", "wrap"});
    for (int wrap : {0, 1}) {
        for (int length : {10000, 100000, 1000000})
            b->Args({length, wrap});
    }
    b->Unit(benchmark::kMillisecond)->Apply(Bench::Repeated);
}

} // namespace

BENCHMARK(BM_Floor_QtLayout)->Apply(Lengths);
BENCHMARK(BM_LayOutText)->Apply(Lengths);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Bench::ExitCode();
}
