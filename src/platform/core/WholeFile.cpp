#include "platform/core/WholeFile.h"

#include "platform/core/FileSync.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool writeAt(QFile& file, qint64 offset, const QByteArray& bytes)
{
    return file.seek(offset) && file.write(bytes) == bytes.size();
}

// The file holds exactly these bytes already.
bool holds(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != bytes.size())
        return false;
    const QByteArray current = file.readAll();
    return file.error() == QFileDevice::NoError && current == bytes;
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

} // namespace

namespace WholeFile {

bool Write(const QString& path, const std::function<bool(QIODevice&)>& writer)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!writer(buffer))
            return false;
    }
    // A file that holds these bytes already is not touched: a full disk or a folder
    // that takes no new file cannot harm it then.
    if (holds(path, bytes))
        return true;
    QSaveFile file(path);
    // No new file beside it: an existing file that takes writes is written in place.
    if (!file.open(QIODevice::WriteOnly))
        return writeInPlace(path, bytes);
    // Writes are buffered: a full disk shows up only at the flush. The bytes are on the
    // disk before the new file takes the old one's place (commit's own sync is not checked).
    if (file.write(bytes) != bytes.size() || !file.flush() || !FileSync::Data(file)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    // The rename itself is on the disk once the folder is (the link's target's folder,
    // where the file is a link: the new file took the target's place).
    const QString placed = QFileInfo(path).canonicalFilePath();
    return FileSync::Folder(QFileInfo(placed.isEmpty() ? path : placed).absolutePath());
}

QString ErroreScrittura(const QString& fileName)
{
    return QStringLiteral("Attenzione: il sistema non permette di scrivere il file \"%1\".\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione "
                          "del programma.")
        .arg(fileName);
}

} // namespace WholeFile
