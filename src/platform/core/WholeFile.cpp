#include "platform/core/WholeFile.h"

#include "platform/core/FileSync.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

namespace {

constexpr qint64 Piece = qint64(1) << 20;

bool writeAt(QFile& file, qint64 offset, const QByteArray& bytes)
{
    return file.seek(offset) && file.write(bytes) == bytes.size();
}

// Puts back what a failed in-place write may have changed: the old bytes, the old length.
void restore(QFile& file, const QByteArray& old)
{
    writeAt(file, 0, old);
    if (file.size() != old.size())
        file.resize(old.size());
    FileSync::Data(file);
}

// For a folder that takes no new file: the file is changed where it lies, never cut
// first. Room for a longer content is taken before any old byte is touched, and a
// failure, the sync's included, puts the old bytes and length back.
bool writeInPlace(const QString& path, const QByteArray& bytes)
{
    // Unbuffered: each write reaches the file in its call, so a full disk shows at once.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError || old.size() != file.size())
        return false;
    if (bytes.size() > old.size() && !writeAt(file, old.size(), bytes.mid(old.size()))) {
        file.resize(old.size());
        return false;
    }
    if (!writeAt(file, 0, bytes.left(old.size()))
        || (bytes.size() < old.size() && !file.resize(bytes.size())) || !FileSync::Data(file)) {
        restore(file, old);
        return false;
    }
    file.close();
    return file.error() == QFileDevice::NoError;
}

// What the writer puts out is compared with the file's current content as it comes, and
// nothing is written while they agree: an unchanged file is only read. From the first
// byte that differs the content goes into a new file beside the old one (the part that
// agreed copied from the old file first), or, where the folder takes no new file, into
// memory to be written in place at the end.
class WriteUnlessSame : public QIODevice {
public:
    explicit WriteUnlessSame(const QString& path) : m_path(path), m_old(path), m_new(path)
    {
        m_oldOpen = m_old.open(QIODevice::ReadOnly);
        open(QIODevice::WriteOnly);
    }
    bool isSequential() const override { return true; }

    // True when every byte is on the disk, or was in the file already.
    bool finish()
    {
        if (m_mode == Mode::Same) {
            if (m_oldOpen && m_old.read(1).isEmpty() && m_old.error() == QFileDevice::NoError)
                return true;
            if (!differs())
                return abandon();
        }
        if (m_mode == Mode::InMemory)
            return writeInPlace(m_path, m_memory);
        // Writes are buffered: a full disk shows up only at the flush. The bytes are on
        // the disk before the new file takes the old one's place (commit's own sync is
        // not checked).
        if (!m_new.flush() || !FileSync::Data(m_new))
            return abandon();
        if (!m_new.commit())
            return false;
        // The rename itself is on the disk once the folder is (the link's target's
        // folder, where the file is a link: the new file took the target's place).
        const QString placed = QFileInfo(m_path).canonicalFilePath();
        return FileSync::Folder(QFileInfo(placed.isEmpty() ? m_path : placed).absolutePath());
    }
    // Leaves the old file as it was; false.
    bool abandon()
    {
        if (m_mode == Mode::Saving)
            m_new.cancelWriting();
        return false;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (m_mode == Mode::Same) {
            if (agrees(data, length)) {
                m_agreed += length;
                return length;
            }
            if (!differs())
                return -1;
        }
        return put(data, length) ? length : -1;
    }

private:
    enum class Mode { Same, Saving, InMemory };

    bool agrees(const char* data, qint64 length)
    {
        if (!m_oldOpen)
            return false;
        for (qint64 done = 0; done < length;) {
            const qint64 n = qMin(Piece, length - done);
            m_piece.resize(n);
            if (m_old.read(m_piece.data(), n) != n || std::memcmp(m_piece.constData(), data + done, size_t(n)) != 0)
                return false;
            done += n;
        }
        return true;
    }

    // The content differs from the file's: the new file is opened, and the part that
    // agreed copied into it from the old one.
    bool differs()
    {
        m_mode = m_new.open(QIODevice::WriteOnly) ? Mode::Saving : Mode::InMemory;
        if (m_agreed == 0)
            return true;
        if (!m_old.seek(0))
            return false;
        for (qint64 done = 0; done < m_agreed;) {
            const qint64 n = qMin(Piece, m_agreed - done);
            m_piece.resize(n);
            if (m_old.read(m_piece.data(), n) != n || !put(m_piece.constData(), n))
                return false;
            done += n;
        }
        return true;
    }

    bool put(const char* data, qint64 length)
    {
        if (m_mode == Mode::InMemory) {
            m_memory.append(data, length);
            return true;
        }
        return m_new.write(data, length) == length;
    }

    QString m_path;
    QFile m_old;
    bool m_oldOpen = false;
    qint64 m_agreed = 0;
    QByteArray m_piece;
    Mode m_mode = Mode::Same;
    QSaveFile m_new;
    QByteArray m_memory;
};

} // namespace

namespace WholeFile {

bool Write(const QString& path, const std::function<bool(QIODevice&)>& writer)
{
    WriteUnlessSame file(path);
    if (!writer(file))
        return file.abandon();
    return file.finish();
}

QString ErroreScrittura(const QString& fileName)
{
    return QStringLiteral("Attenzione: il sistema non permette di scrivere il file \"%1\".\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione "
                          "del programma.")
        .arg(fileName);
}

} // namespace WholeFile
