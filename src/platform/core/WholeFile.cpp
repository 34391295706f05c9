#include "platform/core/WholeFile.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

namespace {

bool writeAt(QFile& file, qint64 offset, const QByteArray& bytes)
{
    return file.seek(offset) && file.write(bytes) == bytes.size() && file.flush();
}

// Puts back what a failed in-place write may have changed: the old bytes, the old length.
void restore(QFile& file, const QByteArray& old)
{
    writeAt(file, 0, old);
    if (file.size() != old.size())
        file.resize(old.size());
}

// For a folder that takes no new file: the file is changed where it lies, never cut
// first. Room for a longer content is taken before any old byte is touched, and a
// failure puts the old bytes and length back.
bool writeInPlace(const QString& path, const std::function<bool(QIODevice&)>& writer)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return false;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!writer(buffer))
            return false;
    }
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError || old.size() != file.size())
        return false;
    if (bytes == old)
        return true;
    if (bytes.size() > old.size() && !writeAt(file, old.size(), bytes.mid(old.size()))) {
        file.resize(old.size());
        return false;
    }
    if (!writeAt(file, 0, bytes.left(old.size()))
        || (bytes.size() < old.size() && !file.resize(bytes.size()))) {
        restore(file, old);
        return false;
    }
    return true;
}

} // namespace

namespace WholeFile {

bool Write(const QString& path, const std::function<bool(QIODevice&)>& writer)
{
    QSaveFile file(path);
    // No new file beside it: an existing file that takes writes is written in place.
    if (!file.open(QIODevice::WriteOnly))
        return writeInPlace(path, writer);
    // Writes are buffered: a full disk shows up only at the flush.
    if (!writer(file) || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString ErroreScrittura(const QString& fileName)
{
    return QStringLiteral("Attenzione: il sistema non permette di scrivere il file \"%1\".\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione "
                          "del programma.")
        .arg(fileName);
}

} // namespace WholeFile
