#pragma once

#include "platform/core/FileSync.h"

#include <QByteArray>
#include <cerrno>
#include <climits>

#include <sys/stat.h>
#include <unistd.h>

// While alive, the disk fails to confirm written bytes from the `from`-th sync on (EIO,
// as a failing disk answers); the syncs before it are real. synced() tells what each
// sync was asked for, in order: 'f' a file, 'd' a folder.
class FailingSync {
public:
    static constexpr int Never = INT_MAX;

    explicit FailingSync(int from = 1)
    {
        s_from = from;
        s_synced.clear();
        FileSync::SetHook(&hook);
    }
    ~FailingSync() { FileSync::SetHook(nullptr); }
    FailingSync(const FailingSync&) = delete;
    FailingSync& operator=(const FailingSync&) = delete;

    static QByteArray synced() { return s_synced; }

private:
    static int hook(int fd)
    {
        struct stat st {};
        s_synced.append(fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) ? 'd' : 'f');
        if (s_synced.size() >= s_from) {
            errno = EIO;
            return -1;
        }
        return ::fsync(fd);
    }

    static inline int s_from = 1;
    static inline QByteArray s_synced;
};
