// The archive layer (RecordFile) on dense archives of 1,000 and 200,000 test reports of
// 13494 bytes. Every figure stands beside a floor measured in the same run on the same
// file: one record read with plain open/pread/close. Every read is checked against
// the report's own number, every write against the archive's size.

#include "BenchSupport.h"

#include "platform/core/RecordFile.h"

#include <QTemporaryDir>

#include <chrono>
#include <map>

namespace {

// Size of one report record; record n (counted from 1) starts at byte (n - 1) * kSize, so the
// middle record of 1,000 lies at 499 * kSize.
constexpr int kSize = Bench::ReportSize;
// Record count to archive path, filled by main before any benchmark runs; archive() uses at(), so
// a benchmark argument with no written archive throws instead of reading a wrong file.
std::map<int64_t, QString> g_archives;

const QString& archive(const benchmark::State& state) { return g_archives.at(state.range(0)); }
int64_t middle(const benchmark::State& state) { return state.range(0) / 2; }

int64_t fileSize(const QString& path) { return QFile(path).size(); }

// RecordMaker writes each record's own number into its NumRap field, so comparing that field with
// n shows whether the bytes read belong to record n.
bool holds(const QByteArray& record, int64_t n) { return Bench::StoredNumber(record.constData()) == QString::number(n); }

// The floor opens and closes the file on every iteration, as BM_OpenCountReadClose does, so the
// two figures compare like with like.
void BM_Floor_OpenPreadClose(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(archive(state));
    QByteArray buf(kSize, '\0');
    const off_t at = off_t(middle(state) - 1) * kSize;
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY);
        // A failed open yields -1, so it is reported through the same size check as a short pread.
        const ssize_t got = fd < 0 ? -1 : ::pread(fd, buf.data(), kSize, at);
        if (fd >= 0)
            ::close(fd);
        if (got != kSize) {
            Bench::Fail(state, QStringLiteral("pread returned %1").arg(got));
            break;
        }
        benchmark::DoNotOptimize(buf.data());
    }
    // The content is checked once after the loop, keeping the comparison out of the timing.
    if (!state.error_occurred() && !holds(buf, middle(state)))
        Bench::Fail(state, QStringLiteral("the floor read another record"));
}

void BM_OpenCountClose(benchmark::State& state)
{
    // One RecordFile object is reused; only open, count and close are timed.
    RecordFile f(kSize);
    for (auto _ : state) {
        const bool opened = f.open(archive(state));
        const qint64 count = f.count();
        f.close();
        // The count must equal the benchmark argument, the number of records WriteArchive wrote.
        if (!opened || count != state.range(0)) {
            Bench::Fail(state, QStringLiteral("open %1, count %2").arg(opened).arg(count));
            break;
        }
    }
}

void BM_ReadMiddle(benchmark::State& state)
{
    RecordFile f(kSize);
    // After SkipWithError the benchmark loop runs no iterations, so an archive that cannot be
    // opened is never read.
    if (!f.open(archive(state)))
        Bench::Fail(state, QStringLiteral("open"));
    QByteArray buf(kSize, '\0');
    const int64_t n = middle(state);
    for (auto _ : state) {
        if (!f.read(n, buf.data())) {
            Bench::Fail(state, QStringLiteral("read"));
            break;
        }
        benchmark::DoNotOptimize(buf.data());
    }
    f.close();
    if (!state.error_occurred() && !holds(buf, n))
        Bench::Fail(state, QStringLiteral("read another record"));
}

// What a navigation click costs in the archive layer: open, count, read one record, close.
void BM_OpenCountReadClose(benchmark::State& state)
{
    RecordFile f(kSize);
    QByteArray buf(kSize, '\0');
    const int64_t n = middle(state);
    for (auto _ : state) {
        const bool ok = f.open(archive(state)) && f.count() == state.range(0) && f.read(n, buf.data());
        f.close();
        if (!ok) {
            Bench::Fail(state, QStringLiteral("open, count or read failed"));
            break;
        }
        benchmark::DoNotOptimize(buf.data());
    }
    if (!state.error_occurred() && !holds(buf, n))
        Bench::Fail(state, QStringLiteral("read another record"));
}

// Writes the record back as it was, so the archive does not change.
void BM_OverwriteMiddle(benchmark::State& state)
{
    RecordFile f(kSize);
    QByteArray buf(kSize, '\0');
    const int64_t n = middle(state);
    // The record is read first and checked to be record n, so the writes put back exactly the
    // bytes already there.
    if (!f.open(archive(state)) || !f.read(n, buf.data()) || !holds(buf, n))
        Bench::Fail(state, QStringLiteral("cannot read the record to write back"));
    for (auto _ : state) {
        if (!f.write(n, buf.constData())) {
            Bench::Fail(state, QStringLiteral("write"));
            break;
        }
    }
    f.close();
    // Overwriting in place must leave the archive at records * kSize bytes.
    if (!state.error_occurred() && fileSize(archive(state)) != state.range(0) * kSize)
        Bench::Fail(state, QStringLiteral("the archive changed size"));
}

// Times the append alone; the file is cut back to its size after each one, untimed.
void BM_Append(benchmark::State& state)
{
    RecordFile f(kSize);
    const QString& path = archive(state);
    const bool opened = f.open(path);
    const int64_t count = f.count();
    // A second descriptor truncates the file without closing f, so every iteration appends through
    // the same open RecordFile.
    const int cut = ::open(QFile::encodeName(path).constData(), O_WRONLY);
    // The appended record is built as record count + 1, the content a new report at that position
    // would hold.
    const QByteArray record = Bench::RecordMaker(SchedaRapporto::Table()).make(count + 1);
    if (!opened || count != state.range(0) || cut < 0)
        Bench::Fail(state, QStringLiteral("cannot open the archive"));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Only the write is measured; the size check and the truncation fall outside the time
        // passed to SetIterationTime.
        const bool ok = f.write(count + 1, record.constData());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        const int64_t grown = fileSize(path);
        // The file must have grown by exactly one record; it is then cut back to count * kSize, so
        // the next iteration appends at the same position.
        if (!ok || grown != (count + 1) * kSize || ::ftruncate(cut, off_t(count) * kSize) != 0) {
            Bench::Fail(state, QStringLiteral("append: write %1, size %2").arg(ok).arg(grown));
            break;
        }
    }
    if (cut >= 0)
        ::close(cut);
    f.close();
    if (!state.error_occurred() && fileSize(path) != count * kSize)
        Bench::Fail(state, QStringLiteral("the archive was not cut back"));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // QTemporaryDir removes its folder when destroyed, so the archives disappear when main
    // returns.
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // Below 200,000 when free space is short, but never below 1,000; when it is 1,000, the second
    // archive rewrites the same file.
    const int64_t large = Bench::LargestFitting(dir.path(), 200000, kSize);
    const Bench::RecordMaker maker(SchedaRapporto::Table());
    for (int64_t records : {int64_t(1000), large}) {
        const QString path = dir.filePath(QStringLiteral("%1.rap").arg(records));
        if (!Bench::WriteArchive(path, maker, records)) {
            std::fprintf(stderr, "cannot write the %lld-record archive\n", static_cast<long long>(records));
            return 1;
        }
        g_archives[records] = path;
    }
    // Both archive sizes, five repetitions each, reporting only the aggregates.
    auto sizes = [large](benchmark::internal::Benchmark* b) {
        b->Arg(1000)->Arg(large)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
    };
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (*)(benchmark::State&)>>{
             {"BM_Floor_OpenPreadClose", BM_Floor_OpenPreadClose},
             {"BM_OpenCountClose", BM_OpenCountClose},
             {"BM_ReadMiddle", BM_ReadMiddle},
             {"BM_OpenCountReadClose", BM_OpenCountReadClose},
             {"BM_OverwriteMiddle", BM_OverwriteMiddle},
         })
        sizes(benchmark::RegisterBenchmark(name, fn)->UseRealTime());
    // Manual time pairs with the SetIterationTime call in BM_Append; the other benchmarks use
    // wall-clock time.
    sizes(benchmark::RegisterBenchmark("BM_Append", BM_Append)->UseManualTime());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Every benchmark runs even after a failure; the exit code is 1 if any of them failed.
    return Bench::ExitCode();
}
