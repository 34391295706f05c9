#pragma once

#include "platform/core/FileSync.h"

#include <QByteArray>
#include <cerrno>
#include <climits>

#include <sys/stat.h>
#include <unistd.h>

// While alive, the system fails the calls of one kind (FileSync::Call) from the `from`-th
// on (EIO, as a failing disk answers); the ones before it are made. synced() tells what
// each sync was asked for, in order: 'f' a file, 'd' a folder; asked() counts the calls
// of the kind that fails.
class FailingCall {
public:
    static constexpr int Never = INT_MAX;

    FailingCall(FileSync::Call call, int from)
    {
        s_call = call;
        s_from = from;
        s_synced.clear();
        s_asked = 0;
        FileSync::SetHook(&hook);
    }
    ~FailingCall() { FileSync::SetHook(nullptr); }
    FailingCall(const FailingCall&) = delete;
    FailingCall& operator=(const FailingCall&) = delete;

    static QByteArray synced() { return s_synced; }
    static int asked() { return s_asked; }

private:
    static int hook(FileSync::Call call, int fd)
    {
        if (call == FileSync::Call::Sync) {
            struct stat st {};
            s_synced.append(fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) ? 'd' : 'f');
        }
        if (call != s_call || ++s_asked < s_from)
            return 0;
        errno = EIO;
        return -1;
    }

    static inline FileSync::Call s_call = FileSync::Call::Sync;
    static inline int s_from = 1;
    static inline int s_asked = 0;
    static inline QByteArray s_synced;
};

// The disk fails to confirm written bytes from the `from`-th sync on.
class FailingSync : public FailingCall {
public:
    explicit FailingSync(int from = 1) : FailingCall(FileSync::Call::Sync, from) {}
};
