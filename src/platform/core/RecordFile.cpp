#include "platform/core/RecordFile.h"

#include "platform/core/FileSync.h"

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
    const qint64 at = (n - 1) * m_size;
    // The bytes the record replaces (an incomplete last record's too), put back when
    // the new ones cannot be made to stay.
    QByteArray old;
    if (at < oldSize) {
        if (!m_file.seek(at))
            return false;
        old = m_file.read(qMin<qint64>(m_size, oldSize - at));
        if (old.size() != qMin<qint64>(m_size, oldSize - at))
            return false;
    }
    // The close's verdict is taken here, where the old bytes can still be put back: the
    // close that ends the use of the file then has nothing left to tell about this record.
    // The first record of an empty file (an archive just created) waits for its folder
    // too, or its name could vanish in a power cut after "saved".
    const bool ok = m_file.seek(at) && m_file.write(buffer, m_size) == m_size && FileSync::Data(m_file)
        && FileSync::CheckClose(m_file) && (oldSize > 0 || FileSync::Entry(m_file.fileName()));
    if (!ok) {
        if (!old.isEmpty() && m_file.seek(at))
            m_file.write(old);
        if (m_file.size() > oldSize)
            m_file.resize(oldSize);
        FileSync::Data(m_file);
    }
    return ok;
}

bool RecordFile::close()
{
    return !m_file.isOpen() || FileSync::Close(m_file);
}
