// The archive layer on generated archives of 1,000 and 200,000 records of 13494 bytes
// (the size of the largest record type). Every figure stands beside a floor measured in
// the same run on the same file: one record read with a plain pread().
//
// Set LABRIVO_BENCH_SPARSE=1 to make the archives sparse files (no disk used; the
// records then read as zeros).

#include "platform/core/RecordFile.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace {

constexpr int kSize = 13494;
QTemporaryDir* g_dir = nullptr;
std::map<int64_t, QString> g_archives;

// Each record begins with its number and is filled with a byte of its own.
bool makeArchive(int64_t records, bool sparse)
{
    const QString path = g_dir->filePath(QStringLiteral("%1.rap").arg(records));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (sparse) {
        if (!f.resize(records * kSize))
            return false;
    } else {
        constexpr int kChunk = 64;
        QByteArray chunk(kChunk * kSize, '\0');
        for (int64_t first = 0; first < records; first += kChunk) {
            const int64_t n = std::min<int64_t>(kChunk, records - first);
            for (int64_t i = 0; i < n; ++i) {
                char* r = chunk.data() + i * kSize;
                std::memset(r, int((first + i) % 251), kSize);
                std::snprintf(r, 16, "%015lld", static_cast<long long>(first + i + 1));
            }
            if (f.write(chunk.constData(), n * kSize) != n * kSize)
                return false;
        }
    }
    f.close();
    g_archives[records] = path;
    return true;
}

const QString& archive(const benchmark::State& state) { return g_archives.at(state.range(0)); }
int64_t middle(const benchmark::State& state) { return state.range(0) / 2; }

void BM_Floor_pread(benchmark::State& state)
{
    const int fd = ::open(QFile::encodeName(archive(state)).constData(), O_RDONLY);
    QByteArray buf(kSize, '\0');
    const off_t at = off_t(middle(state) - 1) * kSize;
    for (auto _ : state) {
        if (::pread(fd, buf.data(), kSize, at) != kSize)
            state.SkipWithError("pread");
        benchmark::DoNotOptimize(buf.data());
    }
    ::close(fd);
}

void BM_OpenCountClose(benchmark::State& state)
{
    RecordFile f(kSize);
    for (auto _ : state) {
        if (!f.open(archive(state)))
            state.SkipWithError("open");
        benchmark::DoNotOptimize(f.count());
        f.close();
    }
}

void BM_ReadMiddle(benchmark::State& state)
{
    RecordFile f(kSize);
    f.open(archive(state));
    QByteArray buf(kSize, '\0');
    const int64_t n = middle(state);
    for (auto _ : state) {
        if (!f.read(n, buf.data()))
            state.SkipWithError("read");
        benchmark::DoNotOptimize(buf.data());
    }
    f.close();
}

// What a navigation click costs: open, count, read one record, close.
void BM_NavigationCommand(benchmark::State& state)
{
    RecordFile f(kSize);
    QByteArray buf(kSize, '\0');
    const int64_t n = middle(state);
    for (auto _ : state) {
        if (!f.open(archive(state)) || f.count() != state.range(0) || !f.read(n, buf.data()))
            state.SkipWithError("read");
        f.close();
        benchmark::DoNotOptimize(buf.data());
    }
}

// Writes the record back as it was, so the archive does not change.
void BM_OverwriteMiddle(benchmark::State& state)
{
    RecordFile f(kSize);
    f.open(archive(state));
    QByteArray buf(kSize, '\0');
    const int64_t n = middle(state);
    f.read(n, buf.data());
    for (auto _ : state) {
        if (!f.write(n, buf.constData()))
            state.SkipWithError("write");
    }
    f.close();
}

// Times the append alone; the file is cut back to its size after each one, untimed.
void BM_Append(benchmark::State& state)
{
    RecordFile f(kSize);
    f.open(archive(state));
    const int64_t count = f.count();
    const int cut = ::open(QFile::encodeName(archive(state)).constData(), O_WRONLY);
    QByteArray buf(kSize, 'a');
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = f.write(count + 1, buf.constData());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!ok || ::ftruncate(cut, off_t(count) * kSize) != 0)
            state.SkipWithError("append");
    }
    ::close(cut);
    f.close();
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(200000)->Unit(benchmark::kNanosecond);
}

BENCHMARK(BM_Floor_pread)->Apply(sizes);
BENCHMARK(BM_OpenCountClose)->Apply(sizes);
BENCHMARK(BM_ReadMiddle)->Apply(sizes);
BENCHMARK(BM_NavigationCommand)->Apply(sizes);
BENCHMARK(BM_OverwriteMiddle)->Apply(sizes);
BENCHMARK(BM_Append)->Apply(sizes)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    g_dir = &dir;
    const char* sparseEnv = std::getenv("LABRIVO_BENCH_SPARSE");
    const bool sparse = sparseEnv && *sparseEnv == '1';
    for (int64_t records : {int64_t(1000), int64_t(200000)}) {
        if (!makeArchive(records, sparse)) {
            std::fprintf(stderr, "cannot write the %lld-record archive\n", static_cast<long long>(records));
            return 1;
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_dir = nullptr;
    return 0;
}
