#include "platform/core/FileSync.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

FileSync::Hook g_hook = nullptr;

bool allowed(FileSync::Call call, int fd) { return !g_hook || g_hook(call, fd) == 0; }

bool sync(int fd)
{
    if (!allowed(FileSync::Call::Sync, fd))
        return false;
    int result;
    do
        result = ::fdatasync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace

namespace FileSync {

bool Data(QFileDevice& file)
{
    const int fd = file.handle();
    return fd >= 0 && sync(fd);
}

bool Entry(const QString& path)
{
    // The file's own bytes are already on the disk; what is left is the folder's entry.
    // A folder the user may write but not read, or a file system that cannot sync a
    // folder, gives no way to do more: the write stands. A disk that fails does not.
    const QString target = QFileInfo(path).canonicalFilePath();
    const QString folder = QFileInfo(target.isEmpty() ? path : target).absolutePath();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool ok = sync(fd) || errno == EINVAL || errno == ENOTSUP;
    ::close(fd);
    return ok;
}

bool Close(QFileDevice& file)
{
    const bool ok = allowed(Call::Close, file.handle());
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}

bool CheckClose(QFileDevice& file)
{
    // Every close of a descriptor makes the file system flush (Linux's filp_close): a
    // duplicate's close reports what the last one would, and leaves the owner's handle.
    const int copy = file.handle() < 0 ? -1 : ::fcntl(file.handle(), F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return false;
    const bool ok = allowed(Call::Close, copy);
    return ::close(copy) == 0 && ok;
}

qint64 Read(QFileDevice& file, char* data, qint64 size)
{
    return allowed(Call::Read, file.handle()) ? file.read(data, size) : -1;
}

void SetHook(Hook hook) { g_hook = hook; }

} // namespace FileSync
