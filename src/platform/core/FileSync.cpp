#include "platform/core/FileSync.h"

#include <QFile>
#include <QFileDevice>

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
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = sync(fd) == 0;
    ::close(fd);
    return ok;
}

void SetHook(Hook hook) { g_hook = hook; }

} // namespace FileSync
