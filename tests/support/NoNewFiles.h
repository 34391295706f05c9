#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

// While alive, this process acts as an unprivileged user in `folder` (a locked-down
// installation): it may write the existing files named, but create no new file there.
// Only root can take that role and give it back (chmod alone stops no root): active()
// is false elsewhere, and the test then skips.
class NoNewFiles {
public:
    static constexpr uid_t Nobody = 65534;

    NoNewFiles(const QString& folder, const QStringList& writable)
    {
        if (geteuid() != 0)
            return;
        const QByteArray dir = QFile::encodeName(folder);
        if (chown(dir.constData(), 0, 0) != 0 || chmod(dir.constData(), 0755) != 0)
            return;
        for (const QString& name : writable) {
            const QByteArray file = QFile::encodeName(folder + QLatin1Char('/') + name);
            if (chown(file.constData(), Nobody, Nobody) != 0 || chmod(file.constData(), 0666) != 0)
                return;
        }
        if (seteuid(Nobody) != 0)
            return;
        m_switched = true;
        // The role holds only if the folder refuses new files and the files take writes.
        m_ok = euidaccess(dir.constData(), W_OK) != 0;
        for (const QString& name : writable)
            m_ok = m_ok && euidaccess(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), W_OK) == 0;
    }
    ~NoNewFiles() { restore(); }
    NoNewFiles(const NoNewFiles&) = delete;
    NoNewFiles& operator=(const NoNewFiles&) = delete;

    bool active() const { return m_ok; }
    // Back to root before the test looks at the files.
    void restore()
    {
        if (m_switched && seteuid(0) == 0)
            m_switched = false;
    }

private:
    bool m_switched = false;
    bool m_ok = false;
};
