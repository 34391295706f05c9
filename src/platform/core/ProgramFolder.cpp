/*
 * Keeps one process-wide folder path, taken lazily from the executable's folder on first use and
 * always stored ending in '/'.
 */
#include "platform/core/ProgramFolder.h"

#include <QCoreApplication>

namespace {
QString g_path;
}

namespace ProgramFolder {

QString Path()
{
    if (g_path.isEmpty())
        SetPath(QCoreApplication::applicationDirPath());
    return g_path;
}

QString File(const QString& name) { return Path() + name; }

void SetPath(const QString& folder)
{
    g_path = folder;
    if (!g_path.endsWith(QLatin1Char('/')))
        g_path += QLatin1Char('/');
}

} // namespace ProgramFolder
