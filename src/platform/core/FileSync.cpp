#include "platform/core/FileSync.h"

#include <QFile>
#include <QFileDevice>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

FileSync::Hook g_hook = nullptr;

int sync(int fd)
{
    if (g_hook)
        return g_hook(fd);
    int result;
    do
        result = ::fdatasync(fd);
    while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

namespace FileSync {

bool Data(QFileDevice& file)
{
    const int fd = file.handle();
    return fd >= 0 && sync(fd) == 0;
}

bool Folder(const QString& path)
{
    // The file's own bytes are already on the disk; what is left is the folder's entry.
    // A folder the user may write but not read, or a file system that cannot sync a
    // folder, gives no way to do more: the write stands. A disk that fails does not.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool ok = sync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(fd);
    return ok;
}

void SetHook(Hook hook) { g_hook = hook; }

} // namespace FileSync
