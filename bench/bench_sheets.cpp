// The customer and template sheets and the logo: filling and preparing each sheet from
// a card whose every field is full, writing the customer sheet as a PDF file through the
// program's PDF output, and storing a 1024 x 768 logo as a bitmap. Floors, in the same
// run: a trivial one-page PDF through the same output and engine, and writing the same
// bitmap's bytes with plain open/write/close.
//
// Every result is checked: the sheets prepare into one page with every filled text full; each
// PDF is a written PDF file; each stored logo reads back as a bitmap of 1024 x 768.

#include "BenchSupport.h"

#include "customers/core/ClienteSheet.h"
#include "customers/core/SchedaCliente.h"
#include "platform/ReportOutput.h"
#include "reports/Logo.h"
#include "templates/core/ParametriSheet.h"
#include "templates/core/SchedaModello.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

// main points this at its temporary directory before any benchmark runs, and every file path below
// is built from it.
QTemporaryDir* g_dir = nullptr;
// The sheets are built and dated from this fixed moment, so checkSheet can expect the footer to
// carry 15/03/2026.
const QDateTime Now(QDate(2026, 3, 15), QTime(10, 30));

QString path(const QString& name) { return g_dir->filePath(name); }

// Every control of a record table holding a value at its field's full length.
QHash<QString, QString> denseFields(const RecordTable& table)
{
    QHash<QString, QString> fields;
    int index = 0;
    // Each field's index is its position in the table. A second field with the same control would
    // replace the first in the hash.
    for (const FieldDef& f : table.fields())
        fields.insert(f.control, Bench::FieldValue(f, index++, 7));
    return fields;
}

const QHash<QString, QString>& cliente()
{
    // The static is built on the first call, inside the first timed iteration, and reused after
    // that.
    static const QHash<QString, QString> fields = denseFields(SchedaCliente::Table());
    return fields;
}

const QHash<QString, QString>& modello()
{
    static const QHash<QString, QString> fields = denseFields(SchedaModello::Table());
    return fields;
}

// A control missing from the table gets an empty string. checkSheet reports it if its text
// object's name starts with txt.
QString clienteField(const QString& name) { return cliente().value(name); }
QString modelloField(const QString& name) { return modello().value(name); }

// Empty when the pages are one sheet whose every filled text holds its field, with the footer.
QString checkSheet(const Report::Pages& pages)
{
    if (pages.size() != 1)
        return QStringLiteral("the sheet prepared into %1 pages").arg(pages.size());
    for (const Report::Object& o : pages.front().objects) {
        // Only texts named txt… are checked, so labels may stay empty; a text holding only spaces
        // counts as empty.
        if (o.kind == Report::Kind::Text && o.name.startsWith(QLatin1String("txt")) && o.text.trimmed().isEmpty())
            return QStringLiteral("%1 is empty on the sheet").arg(o.name);
    }
    const Report::Object* calce = pages.front().find(QStringLiteral("txtCalce"));
    // The date in the footer must match Now's date as dd/MM/yyyy, so a sheet dated otherwise fails
    // here.
    if (!calce || !calce->text.startsWith(QLatin1String("Stampa eseguita in data 15/03/2026")))
        return QStringLiteral("the sheet has no footer");
    return QString();
}

// Empty when the file is a written PDF.
QString checkPdf(ReportOutput::Outcome outcome, const QString& file)
{
    if (outcome != ReportOutput::Outcome::Done)
        return QStringLiteral("the PDF output failed");
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("no PDF file written");
    // Under 100 bytes, or a header other than %PDF-, fails even when the output reported Done.
    if (f.size() < 100 || !f.read(5).startsWith("%PDF-"))
        return QStringLiteral("the file written is not a PDF (%1 bytes)").arg(f.size());
    return QString();
}

// Empty when the file is a bitmap of 1024 x 768.
QString checkLogo(bool written, const QString& file)
{
    if (!written)
        return QStringLiteral("the logo was not stored");
    QImageReader reader(file);
    // The reader takes the format and size from the file's header without decoding the pixels.
    if (reader.format() != "bmp" || reader.size() != QSize(1024, 768))
        return QStringLiteral("the stored logo is not a 1024 x 768 bitmap");
    return QString();
}

void writePdfs(benchmark::State& state, const QString& file, const std::function<Report::Pages()>& pages)
{
    // The trivial floor writes its PDF with this same title and author, so the two outputs differ
    // only in their pages.
    const ReportOutput::PdfInfo info{ClienteSheet::Nome(), QStringLiteral("Labrivo")};
    for (auto _ : state) {
        state.PauseTiming();
        // The file is removed untimed so that a file left by the previous iteration cannot pass
        // the check.
        QFile::remove(file);
        state.ResumeTiming();

        // pages() runs inside the timing, so building and preparing the sheet count along with the
        // writing.
        const ReportOutput::Outcome outcome = ReportOutput::ExportPdf(file, pages(), info);

        state.PauseTiming();
        const QString wrong = checkPdf(outcome, file);
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
        state.ResumeTiming();
    }
    // This reports the size of the last file written; after a failed check it is whatever the
    // check saw.
    state.counters["pdf_bytes"] = double(QFileInfo(file).size());
}

void prepareSheets(benchmark::State& state, const std::function<Report::Pages()>& pages)
{
    for (auto _ : state) {
        const Report::Pages prepared = pages();
        state.PauseTiming();
        const QString wrong = checkSheet(prepared);
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
        state.ResumeTiming();
    }
}

// Each channel wraps at 256. For example, x = 300 gives red 44, and x = y = 16 gives blue (256 %
// 256) = 0.
QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    }
    return image;
}

void BM_Floor_TrivialPdf(benchmark::State& state)
{
    Report::Document page;
    page.name = QStringLiteral("Pagina");
    // The text uses the sheet footer's name and wording, so the floor draws the same kind of
    // object.
    page.addText(QStringLiteral("txtCalce"), QRectF(10, 10, 100, 8), 10, Qt::AlignLeft | Qt::AlignTop,
                 QStringLiteral("Stampa eseguita in data 15/03/2026"));
    writePdfs(state, path(QStringLiteral("Pagina.pdf")), [&page] { return page.Prepare(QDate(2026, 3, 15)); });
}

void BM_PrepareClienteSheet(benchmark::State& state)
{
    const QImage folder = picture(82, 68);
    prepareSheets(state, [&folder] { return ClienteSheet::Build(&clienteField, Now, folder).Prepare(Now.date()); });
}

void BM_PrepareModelloSheet(benchmark::State& state)
{
    const QImage molecule = picture(251, 219);
    prepareSheets(state,
                  [&molecule] { return ParametriSheet::Build(&modelloField, Now, molecule).Prepare(Now.date()); });
}

void BM_ClienteSheetToPdf(benchmark::State& state)
{
    const QImage folder = picture(82, 68);
    writePdfs(state, path(ClienteSheet::NomePdf()),
              [&folder] { return ClienteSheet::Build(&clienteField, Now, folder).Prepare(Now.date()); });
}

void BM_Floor_WriteBitmapBytes(benchmark::State& state)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture(1024, 768).save(&buffer, "BMP");
    }
    const QString file = path(QStringLiteral("Floor.bmp"));
    for (auto _ : state) {
        bool written = false;
        // O_TRUNC makes each iteration replace the previous file instead of appending to it.
        const int fd = ::open(file.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            // A short write counts as a failure.
            written = ::write(fd, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
            // close runs even after a failed write, so the descriptor is never left open.
            written = ::close(fd) == 0 && written;
        }
        state.PauseTiming();
        const QString wrong = checkLogo(written, file);
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
        state.ResumeTiming();
    }
    // Every iteration writes the same encoded bytes, so their count is the file's size.
    state.counters["bmp_bytes"] = double(bytes.size());
}

void BM_SaveLogo(benchmark::State& state)
{
    const QImage logo = picture(1024, 768);
    const QString file = path(QStringLiteral("Logo.bmp"));
    for (auto _ : state) {
        // Unlike the floor, this timing includes encoding the image to a bitmap as well as writing
        // it.
        const bool written = TfrmLogo::SalvaLogo(logo, file);
        state.PauseTiming();
        const QString wrong = checkLogo(written, file);
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
        state.ResumeTiming();
    }
    state.counters["bmp_bytes"] = double(QFileInfo(file).size());
}

} // namespace

BENCHMARK(BM_Floor_TrivialPdf)->Unit(benchmark::kMillisecond)->Apply(Bench::Repeated);
BENCHMARK(BM_PrepareClienteSheet)->Unit(benchmark::kMicrosecond)->Apply(Bench::Repeated);
BENCHMARK(BM_PrepareModelloSheet)->Unit(benchmark::kMicrosecond)->Apply(Bench::Repeated);
BENCHMARK(BM_ClienteSheetToPdf)->Unit(benchmark::kMillisecond)->Apply(Bench::Repeated);
BENCHMARK(BM_Floor_WriteBitmapBytes)->Unit(benchmark::kMillisecond)->Apply(Bench::Repeated);
BENCHMARK(BM_SaveLogo)->Unit(benchmark::kMillisecond)->Apply(Bench::Repeated);

int main(int argc, char** argv)
{
    // The offscreen platform is set before QApplication is constructed, so the benchmarks need no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench::QuietOffscreen();
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // The directory, and every file written in it, is removed when main returns after the
    // benchmarks.
    g_dir = &dir;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Bench::ExitCode();
}
