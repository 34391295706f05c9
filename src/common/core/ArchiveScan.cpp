#include "common/core/ArchiveScan.h"

#include "platform/core/FileSync.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

namespace {

bool OpenArchive(QFile& file, const QString& path)
{
    if (QFileInfo(path).isDir())
        return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

// Enough records per read to go at the disk's pace, little enough to stay in cache.
constexpr qint64 BlockBytes = qint64(1) << 18;

} // namespace

namespace ArchiveScan {

bool Scan(const QString& path, int recordSize, const std::function<void(const char*, qint64)>& visit)
{
    if (recordSize <= 0)
        return false;
    QFile file;
    if (!OpenArchive(file, path))
        return false;
    const qint64 count = file.size() / recordSize;
    const qint64 perBlock = std::max<qint64>(1, BlockBytes / recordSize);
    // One buffer kept for every scan of the thread (a scan inside a scan takes its own):
    // a fresh one would cost its page faults at every list.
    thread_local std::vector<char> kept;
    thread_local bool busy = false;
    std::vector<char> own;
    std::vector<char>& block = busy ? own : kept;
    struct Hold {
        bool& flag;
        bool was;
        ~Hold() { flag = was; }
    } hold {busy, busy};
    busy = true;
    if (block.size() < size_t(perBlock * recordSize))
        block.resize(size_t(perBlock * recordSize));
    qint64 n = 0;
    while (n < count) {
        const qint64 take = std::min(perBlock, count - n);
        const qint64 bytes = take * recordSize;
        qint64 got = 0;
        while (got < bytes) {
            const qint64 r = FileSync::Read(file, block.data() + got, bytes - got);
            if (r <= 0)
                return false;
            got += r;
        }
        for (qint64 i = 0; i < take; ++i)
            visit(block.data() + i * recordSize, n + i + 1);
        n += take;
    }
    return true;
}

bool Read(const QString& path, int recordSize, qint64 n, QByteArray& record)
{
    if (recordSize <= 0 || n < 1)
        return false;
    QFile file;
    if (!OpenArchive(file, path))
        return false;
    record.resize(recordSize);
    return file.size() >= n * recordSize && file.seek((n - 1) * recordSize)
        && FileSync::Read(file, record.data(), recordSize) == recordSize;
}

} // namespace ArchiveScan
