#include "platform/core/WholeFile.h"

#include <QSaveFile>

namespace WholeFile {

bool Write(const QString& path, const std::function<bool(QIODevice&)>& writer)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Writes are buffered: a full disk shows up only at the flush, and commit() would
    // still put a cut file in place of the old one.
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
