#pragma once

#include "common/core/ArchiveScan.h"

#include <cerrno>

#include <unistd.h>

// While alive, reading an archive fails (EIO, as a failing disk answers) from the
// `from`-th read on; the reads before it are real.
class FailingRead {
public:
    explicit FailingRead(int from)
    {
        s_from = from;
        s_reads = 0;
        ArchiveScan::SetHook(&hook);
    }
    ~FailingRead() { ArchiveScan::SetHook(nullptr); }
    FailingRead(const FailingRead&) = delete;
    FailingRead& operator=(const FailingRead&) = delete;

    static int reads() { return s_reads; }

private:
    static qint64 hook(int fd, char* data, qint64 bytes)
    {
        if (++s_reads >= s_from) {
            errno = EIO;
            return -1;
        }
        return ::read(fd, data, size_t(bytes));
    }

    static inline int s_from = 1;
    static inline int s_reads = 0;
};
