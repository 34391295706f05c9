// The spreadsheet export windows on dense archives: 20,000 test reports (270 MB) and
// 100,000 customer cards (337 MB). Each figure stands beside a floor measured in the
// same run:
//   - showing the grid (window made, archive read into the grid's model, first paint)
//     beside reading the same archive once in 1 MiB blocks; memory as the process's
//     growth while the grid is shown, and its peak, against the archive's size;
//   - writing the spreadsheet file beside writing the same bytes to a file at once and
//     putting them on the disk (fdatasync); the file is removed before each export, so
//     that every one writes it anew (an unchanged file is not written again).
//   - the report search (no filter, and the number filter "4") and the undelivered list
//     on the 20,000 reports, each beside a read of the same archive just before it.
// Every timed result is checked: the grid's row count and its last row's cells, the
// file's size, its last row and its end, the questions asked and no failure notice;
// the lists' row counts against the archive's own records, their order, and no notice.

#include "BenchSupport.h"

#include "common/ExportWindow.h"
#include "common/core/RowOrder.h"
#include "customers/ExpClienti.h"
#include "customers/core/SchedaCliente.h"
#include "platform/Messages.h"
#include "platform/Misc.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ProgramFolder.h"
#include "report_outputs/ExpRapporti.h"
#include "report_outputs/NonConsegnati.h"
#include "report_outputs/TrovaRapporti.h"
#include "report_outputs/core/ElenchiRapporti.h"
#include "platform/Controls.h"
#include "reports/Rapporti.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

struct Case {
    QString archive; // path
    int64_t records = 0;
    int64_t bytes = 0;
    QString file; // the spreadsheet file's path
    std::function<TExportWindow*()> make;
    // The texts the last row must show in its first data columns.
    QString lastFirst;
    QByteArray exported; // the file as the first export wrote it (for the write floor)
};

std::vector<Case> g_cases; // 0: reports, 1: customers
int g_questions = 0;
int g_notices = 0;

Case& of(const benchmark::State& state) { return g_cases[size_t(state.range(0))]; }

int64_t rssBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

int64_t peakRssBytes()
{
    rusage u {};
    ::getrusage(RUSAGE_SELF, &u);
    return int64_t(u.ru_maxrss) * 1024;
}

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Reads the whole archive once in 1 MiB blocks; the bytes read.
int64_t readOnce(const Case& c)
{
    const int fd = ::open(QFile::encodeName(c.archive).constData(), O_RDONLY);
    if (fd < 0)
        return -1;
    static std::vector<char> block(size_t(1) << 20);
    int64_t total = 0;
    ssize_t got = 0;
    while ((got = ::read(fd, block.data(), block.size())) > 0)
        total += got;
    ::close(fd);
    return got < 0 ? -1 : total;
}

// Writes the bytes to a file of their own at once and puts them on the disk; false when
// not all were written.
bool writeOnce(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    int64_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (w <= 0)
            break;
        done += w;
    }
    const bool synced = done == bytes.size() && ::fdatasync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// Why the grid is not the archive's, or empty when it is.
QString checkGrid(const Case& c, TExportWindow* w)
{
    const QAbstractItemModel* m = w->grdRecords->model();
    if (m->rowCount() != c.records)
        return QStringLiteral("%1 rows instead of %2").arg(m->rowCount()).arg(c.records);
    const QString last = m->index(int(c.records - 1), 0).data().toString();
    if (last != QString::number(c.records))
        return QStringLiteral("last row numbered %1").arg(last);
    const QString first = m->index(int(c.records - 1), 1).data().toString();
    if (!first.startsWith(c.lastFirst))
        return QStringLiteral("last row shows \"%1\"").arg(first);
    return QString();
}

void BM_Floor_ReadArchive(benchmark::State& state)
{
    const Case& c = of(state);
    for (auto _ : state) {
        const int64_t total = readOnce(c);
        if (total != c.bytes) {
            Bench::Fail(state, QStringLiteral("read %1 of %2 bytes").arg(total).arg(c.bytes));
            break;
        }
    }
}

// The grid shown, each time beside a read of the same archive just before it
// (untimed, paired: "per_floor" is the grid's time over the read's).
void BM_GridShown(benchmark::State& state)
{
    const Case& c = of(state);
    int64_t growth = 0;
    double grid = 0, floor = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Clock::time_point f0 = Clock::now();
        const int64_t read = readOnce(c);
        floor += seconds(f0);
        state.ResumeTiming();
        const Clock::time_point g0 = Clock::now();
        const int64_t before = rssBytes();
        std::unique_ptr<TExportWindow> w(c.make());
        w->show();
        QCoreApplication::processEvents();
        grid += seconds(g0);
        state.PauseTiming();
        growth = std::max(growth, rssBytes() - before);
        QString wrong = read != c.bytes ? QStringLiteral("the floor read %1 bytes").arg(read) : checkGrid(c, w.get());
        w.reset();
        state.ResumeTiming();
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
    }
    state.counters["per_floor"] = floor > 0 ? grid / floor : 0;
    state.counters["rss_growth_per_archive"] = double(growth) / double(c.bytes);
    state.counters["peak_rss_per_archive"] = double(peakRssBytes()) / double(c.bytes);
    state.counters["archive_MB"] = double(c.bytes) / 1e6;
}

// Why the written file is not the grid's, or empty when it is.
QString checkFile(const Case& c, const QByteArray& bytes)
{
    if (!bytes.startsWith("<html xmlns:o=") || !bytes.endsWith("</tr></table></body></html>"))
        return QStringLiteral("the file does not begin or end as a document");
    if (bytes.count("<tr>") != c.records + 1)
        return QStringLiteral("%1 rows written").arg(bytes.count("<tr>"));
    const qsizetype lastRow = bytes.lastIndexOf("<tr>");
    if (!bytes.mid(lastRow, 200).contains(Cp1252::Encode(c.lastFirst)))
        return QStringLiteral("the last row is not the last record's");
    if (!c.exported.isEmpty() && bytes != c.exported)
        return QStringLiteral("two exports of one grid differ");
    return QString();
}

// The export, each time beside a plain write of the same bytes just before it
// (untimed, paired: "per_floor" is the export's time over the write's).
void BM_Export(benchmark::State& state)
{
    Case& c = of(state);
    std::unique_ptr<TExportWindow> w(c.make());
    w->show();
    QCoreApplication::processEvents();
    const QString wrongGrid = checkGrid(c, w.get());
    if (!wrongGrid.isEmpty())
        Bench::Fail(state, wrongGrid);
    double exported = 0, floor = 0;
    for (auto _ : state) {
        if (!wrongGrid.isEmpty())
            break;
        state.PauseTiming();
        bool floorWritten = true;
        if (!c.exported.isEmpty()) {
            const Clock::time_point f0 = Clock::now();
            floorWritten = writeOnce(c.file + QStringLiteral(".floor"), c.exported);
            floor += seconds(f0);
        }
        g_questions = 0;
        g_notices = 0;
        if (QFile::exists(c.file) && !QFile::remove(c.file)) {
            Bench::Fail(state, QStringLiteral("cannot remove the last export"));
            break;
        }
        state.ResumeTiming();
        const Clock::time_point e0 = Clock::now();
        w->cmdEsportaClick();
        if (!c.exported.isEmpty())
            exported += seconds(e0);
        state.PauseTiming();
        QFile f(c.file);
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        QString wrong = !floorWritten ? QStringLiteral("the floor was not written")
            : g_notices               ? QStringLiteral("the export failed")
            : g_questions != 2        ? QStringLiteral("%1 questions").arg(g_questions)
                                      : checkFile(c, bytes);
        if (wrong.isEmpty() && c.exported.isEmpty())
            c.exported = bytes; // the first export only gives the floor its bytes
        state.ResumeTiming();
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
    }
    // The first export has no floor beside it.
    state.counters["per_floor"] = floor > 0 ? exported / floor : 0;
    state.counters["file_MB"] = double(c.exported.size()) / 1e6;
}

// The same bytes written to a file at once (one write), synced, then closed.
void BM_Floor_WriteOnce(benchmark::State& state)
{
    const Case& c = of(state);
    if (c.exported.isEmpty())
        Bench::Fail(state, QStringLiteral("no export to compare with"));
    for (auto _ : state) {
        if (c.exported.isEmpty() || !writeOnce(c.file + QStringLiteral(".floor"), c.exported)) {
            Bench::Fail(state, QStringLiteral("the bytes were not written"));
            break;
        }
    }
}

// ---------------------------------------------------------------------------------
// The report lists

int64_t g_withFour = 0; // reports whose number holds a "4"
int64_t g_undelivered = 0; // reports whose flag is exactly "No"

// Why the list is not sorted or not as long as it should be, or empty when it is.
QString checkRows(const TListWindow* w, int64_t expected)
{
    const ListRows& rows = w->rows();
    if (rows.size() != expected)
        return QStringLiteral("%1 rows instead of %2").arg(rows.size()).arg(expected);
    for (int i = 0; i + 1 < rows.size(); ++i) {
        if (Elenco::Precedes(rows.text(i + 1), rows.text(i)))
            return QStringLiteral("rows %1 and %2 out of order").arg(i).arg(i + 1);
    }
    return QString();
}

// The search with the given number filter ("" for none), each time beside a read of
// the archive; the window is made before the clock runs, as the user opens it first.
void BM_TrovaRapporti(benchmark::State& state)
{
    const Case& c = g_cases[0];
    const QString number = state.range(0) ? QStringLiteral("4") : QString();
    const int64_t expected = state.range(0) ? g_withFour : c.records;
    double search = 0, floor = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Clock::time_point f0 = Clock::now();
        const int64_t read = readOnce(c);
        floor += seconds(f0);
        auto w = std::make_unique<TfrmTrovaRapporti>(nullptr);
        w->lblMemory->setText(QStringLiteral("rapporti"));
        w->findChild<TEdit*>(QStringLiteral("txtNumRap"))->setText(number);
        g_notices = 0;
        state.ResumeTiming();
        const Clock::time_point s0 = Clock::now();
        w->btnCercaClick();
        search += seconds(s0);
        state.PauseTiming();
        QString wrong = read != c.bytes ? QStringLiteral("the floor read %1 bytes").arg(read)
            : g_notices                 ? QStringLiteral("the search failed")
                                        : checkRows(w.get(), expected);
        w.reset();
        state.ResumeTiming();
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
    }
    state.counters["per_floor"] = floor > 0 ? search / floor : 0;
}

// The undelivered list, filled when the window is made, beside a read of the archive.
void BM_NonConsegnati(benchmark::State& state)
{
    const Case& c = g_cases[0];
    double list = 0, floor = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Clock::time_point f0 = Clock::now();
        const int64_t read = readOnce(c);
        floor += seconds(f0);
        state.ResumeTiming();
        const Clock::time_point l0 = Clock::now();
        auto w = std::make_unique<TfrmNonConsegnati>(nullptr);
        list += seconds(l0);
        state.PauseTiming();
        QString wrong = read != c.bytes ? QStringLiteral("the floor read %1 bytes").arg(read) : checkRows(w.get(), g_undelivered);
        w.reset();
        state.ResumeTiming();
        if (!wrong.isEmpty()) {
            Bench::Fail(state, wrong);
            break;
        }
    }
    state.counters["per_floor"] = floor > 0 ? list / floor : 0;
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->ArgName("archive")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
    Bench::Repeated(b);
}

} // namespace

// The grid first, while the process holds nothing else large; then the floors and
// the exports, each write floor after the export whose bytes it writes.
BENCHMARK(BM_GridShown)->Apply(Sizes)->Iterations(3);
BENCHMARK(BM_Floor_ReadArchive)->Apply(Sizes);
BENCHMARK(BM_Export)->Apply(Sizes)->Iterations(3);
BENCHMARK(BM_Floor_WriteOnce)->Apply(Sizes);
BENCHMARK(BM_TrovaRapporti)->ArgName("number4")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(Bench::Repeated);
BENCHMARK(BM_NonConsegnati)->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(Bench::Repeated);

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
    Msg::SetHandler([](Msg::Kind kind, const QString&) {
        if (kind == Msg::Kind::Question)
            return ++g_questions == 1; // export, then do not open
        if (kind == Msg::Kind::Notice)
            ++g_notices;
        return true;
    });
    TMisc::SetHandler([](const QString&) {});

    const Bench::RecordMaker reports(SchedaRapporto::Table());
    const Bench::RecordMaker customers(SchedaCliente::Table());
    const int64_t nReports = Bench::LargestFitting(dir.path(), 20000, reports.size());
    const int64_t nCustomers = Bench::LargestFitting(dir.path(), 100000, customers.size());
    const QString reportArchive = ProgramFolder::File(QStringLiteral("2026.rap"));
    const QString customerArchive = ProgramFolder::File(SchedaCliente::FileName());
    if (!Bench::WriteArchive(reportArchive, reports, nReports)
        || !Bench::WriteArchive(customerArchive, customers, nCustomers)) {
        std::fprintf(stderr, "cannot write the archives\n");
        return 1;
    }
    frmRapporti = new TfrmRapporti(nullptr);
    frmRapporti->lblFile->setText(reportArchive);

    const FieldDef* cliente = SchedaCliente::Table().find(QStringLiteral("Cliente"));
    const QByteArray lastCustomer = customers.make(nCustomers);
    g_cases.push_back({reportArchive, nReports, QFileInfo(reportArchive).size(),
                       ProgramFolder::File(QStringLiteral("Rapporti_di_Prova.xls")),
                       [] { return new TfrmExpRapporti(nullptr); }, QString::number(nReports), {}});
    g_cases.push_back({customerArchive, nCustomers, QFileInfo(customerArchive).size(),
                       ProgramFolder::File(QStringLiteral("Clienti.xls")), [] { return new TfrmExpClienti(nullptr); },
                       ShortString::LeggiCampo(lastCustomer.constData() + cliente->offset, cliente->capacity), {}});

    // What the lists must find, counted from the records themselves.
    const FieldDef* numRap = SchedaRapporto::Table().find(QStringLiteral("NumRap"));
    for (int64_t n = 1; n <= nReports; ++n) {
        const QByteArray r = reports.make(n);
        if (ShortString::LeggiCampo(r.constData() + numRap->offset, numRap->capacity).contains(QLatin1Char('4')))
            ++g_withFour;
        if (ShortString::LeggiFlag(r.constData() + SchedaRapporto::Table().find(QStringLiteral("Consegnato"))->offset)
            == std::optional<bool>(false))
            ++g_undelivered;
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete frmRapporti;
    frmRapporti = nullptr;
    return Bench::ExitCode();
}
