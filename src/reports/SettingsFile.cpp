#include "reports/SettingsFile.h"

#include "platform/Messages.h"
#include "platform/core/KeyValueFile.h"
#include "platform/core/ProgramFolder.h"
#include "reports/core/Impostazioni.h"

#include <QSet>

namespace {

// The paths whose file is no text and whose user has been told so.
QSet<QString>& told()
{
    static QSet<QString> paths;
    return paths;
}

// What the user is told of a settings file that is no text.
QString NotTextWarning()
{
    return QStringLiteral("Attenzione: il file \"%1\" non è leggibile come testo.\n\r\n\r"
                          "Il file viene lasciato com'è: le impostazioni modificate non verranno salvate.")
        .arg(Impostazioni::FileName());
}

} // namespace

namespace SettingsFile {

bool Load(KeyValueFile& ini, bool always, const QString& failure)
{
    const QString path = ProgramFolder::File(Impostazioni::FileName());
    const bool loaded = ini.load(path);
    if (!ini.notText()) {
        told().remove(path);
    } else if (always || !told().contains(path)) {
        told().insert(path);
        Msg::Warning(NotTextWarning());
    }
    if (!loaded && !ini.notText() && !failure.isEmpty())
        Msg::Error(failure);
    return loaded;
}

} // namespace SettingsFile
