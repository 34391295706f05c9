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
        Msg::Warning(KeyValueFile::NotTextWarning(Impostazioni::FileName()));
    }
    if (!loaded && !ini.notText() && !failure.isEmpty())
        Msg::Error(failure);
    return loaded;
}

} // namespace SettingsFile
