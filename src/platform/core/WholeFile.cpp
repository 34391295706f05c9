#include "platform/core/WholeFile.h"

#include "platform/core/FileSync.h"

#include <QFile>
#include <QSaveFile>

#include <cstring>
#include <memory>

namespace {

constexpr qint64 Piece = qint64(1) << 20;

bool writeAt(QFile& file, qint64 offset, const QByteArray& bytes)
{
    return file.seek(offset) && file.write(bytes) == bytes.size();
}

// Where the new content goes once it differs from the file's. Dropped before finish(),
// it leaves the old file as it was.
class Destination {
public:
    virtual ~Destination() = default;
    virtual bool put(const char* data, qint64 length) = 0;
    // True when the file holds the new content, on the disk.
    virtual bool finish() = 0;
};

// A new file beside the old one, which takes its place at the end.
class Aside : public Destination {
public:
    explicit Aside(const QString& path) : m_file(path) {}
    bool open() { return m_file.open(QIODevice::WriteOnly); }

    bool put(const char* data, qint64 length) override { return m_file.write(data, length) == length; }

    bool finish() override
    {
        // Writes are buffered: a full disk shows at the flush. Qt 6.4's commit syncs and
        // closes the new file without looking at either result: both verdicts are taken
        // here (the close's through a duplicate handle, see FileSync::CheckClose), before
        // the new file takes the old one's place.
        if (!m_file.flush() || !FileSync::Data(m_file) || !FileSync::CheckClose(m_file)) {
            m_file.cancelWriting();
            return false;
        }
        if (!m_file.commit())
            return false;
        // Renamed into place, the new bytes are the file's and cannot be taken back: the
        // write is done. The folder's sync makes the rename outlast a power cut; a disk
        // that refuses it changes nothing the program could still undo.
        FileSync::Entry(m_file.fileName());
        return true;
    }

private:
    QSaveFile m_file;
};

// For a folder that takes no new file: the content is kept in memory and the file
// changed where it lies at the end, never cut first. Room for a longer content is taken
// before any old byte is touched, and any failure, the sync's and the close's included,
// puts the old bytes and length back.
class InPlace : public Destination {
public:
    explicit InPlace(const QString& path) : m_path(path) {}

    bool put(const char* data, qint64 length) override
    {
        m_bytes.append(data, length);
        return true;
    }

    bool finish() override
    {
        QByteArray old;
        {
            // Unbuffered: each write reaches the file in its call, so a full disk shows at once.
            QFile file(m_path);
            if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
                return false;
            old.resize(file.size());
            if (FileSync::Read(file, old.data(), old.size()) != old.size() || !file.atEnd())
                return false;
            bool ok = m_bytes.size() <= old.size() || writeAt(file, old.size(), m_bytes.mid(old.size()));
            ok = ok && writeAt(file, 0, m_bytes.left(old.size()));
            ok = ok && (m_bytes.size() >= old.size() || file.resize(m_bytes.size()));
            ok = ok && FileSync::Data(file);
            if (FileSync::Close(file) && ok)
                return true;
        }
        putBack(old);
        return false;
    }

private:
    // Puts back what the failed write may have changed: the old bytes, the old length.
    void putBack(const QByteArray& old)
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
            return;
        writeAt(file, 0, old);
        if (file.size() != old.size())
            file.resize(old.size());
        FileSync::Data(file);
        FileSync::Close(file);
    }

    QString m_path;
    QByteArray m_bytes;
};

// What the writer puts out is compared with the file's current content as it comes, and
// nothing is written while they agree: an unchanged file is only read (and synced, so
// that a retry after a failed sync makes sure of it). From the first byte that differs
// the content goes to a destination, the part that agreed copied from the old file
// first. A piece that fails fails the whole write, also for a writer that goes on after
// a -1 (QPdfWriter does).
class ComparingWriter : public QIODevice {
public:
    explicit ComparingWriter(const QString& path) : m_path(path), m_old(path)
    {
        m_oldOpen = m_old.open(QIODevice::ReadOnly);
        open(QIODevice::WriteOnly);
    }
    bool isSequential() const override { return true; }

    // True when every byte is on the disk, or was in the file already.
    bool finish()
    {
        if (!m_to && !m_failed) {
            if (oldEndsHere()) {
                // The same bytes: made sure of as a new file is (see Aside::finish).
                if (!FileSync::Data(m_old))
                    return false;
                FileSync::Entry(m_path);
                return true;
            }
            differs(); // the new content is the old one's beginning
        }
        return !m_failed && m_to->finish();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (!m_to && !m_failed) {
            if (agrees(data, length)) {
                m_agreed += length;
                return length;
            }
            differs();
        }
        if (!m_failed && !m_to->put(data, length))
            m_failed = true;
        return m_failed ? -1 : length;
    }

private:
    bool oldEndsHere()
    {
        char more;
        return m_oldOpen && FileSync::Read(m_old, &more, 1) == 0;
    }

    bool agrees(const char* data, qint64 length)
    {
        if (!m_oldOpen)
            return false;
        for (qint64 done = 0; done < length;) {
            const qint64 n = qMin(Piece, length - done);
            m_piece.resize(n);
            if (FileSync::Read(m_old, m_piece.data(), n) != n
                || std::memcmp(m_piece.constData(), data + done, size_t(n)) != 0)
                return false;
            done += n;
        }
        return true;
    }

    // The content differs from the file's: the destination is opened (a new file beside
    // the old one where the folder takes one, else the file itself), and the part that
    // agreed copied into it from the old file.
    void differs()
    {
        auto aside = std::make_unique<Aside>(m_path);
        if (aside->open())
            m_to = std::move(aside);
        else
            m_to = std::make_unique<InPlace>(m_path);
        if (m_agreed > 0 && !m_old.seek(0))
            m_failed = true;
        for (qint64 done = 0; done < m_agreed && !m_failed;) {
            const qint64 n = qMin(Piece, m_agreed - done);
            m_piece.resize(n);
            m_failed = FileSync::Read(m_old, m_piece.data(), n) != n || !m_to->put(m_piece.constData(), n);
            done += n;
        }
    }

    QString m_path;
    QFile m_old;
    bool m_oldOpen = false;
    qint64 m_agreed = 0;
    QByteArray m_piece;
    std::unique_ptr<Destination> m_to;
    bool m_failed = false;
};

} // namespace

namespace WholeFile {

bool Write(const QString& path, const std::function<bool(QIODevice&)>& writer)
{
    ComparingWriter file(path);
    return writer(file) && file.finish();
}

QString ErroreScrittura(const QString& fileName)
{
    return QStringLiteral("Attenzione: il sistema non permette di scrivere il file \"%1\".\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione "
                          "del programma.")
        .arg(fileName);
}

} // namespace WholeFile
