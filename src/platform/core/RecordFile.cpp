#include "platform/core/RecordFile.h"

#include <QFileInfo>

bool RecordFile::open(const QString& path)
{
    close();
    if (QFileInfo(path).isDir())
        return false;
    m_file.setFileName(path);
    // Unbuffered: a record goes to the file in the write call itself, so a failed
    // write is seen at once and no stale tail stays queued to be flushed later.
    return m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

qint64 RecordFile::count() const
{
    return m_file.isOpen() ? m_file.size() / m_size : 0;
}

bool RecordFile::read(qint64 n, char* buffer)
{
    // No count() here: a record beyond the end, whole or not, is simply a short read.
    if (!m_file.isOpen() || n < 1)
        return false;
    if (!m_file.seek((n - 1) * m_size))
        return false;
    return m_file.read(buffer, m_size) == m_size;
}

bool RecordFile::write(qint64 n, const char* buffer)
{
    if (!m_file.isOpen() || n < 1 || n > count() + 1)
        return false;
    const qint64 oldSize = m_file.size();
    bool ok = m_file.seek((n - 1) * m_size)
        && m_file.write(buffer, m_size) == m_size
        && m_file.flush();
    if (!ok && m_file.size() > oldSize)
        m_file.resize(oldSize);
    return ok;
}

void RecordFile::close()
{
    if (m_file.isOpen())
        m_file.close();
}
