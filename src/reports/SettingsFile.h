#pragma once

#include <QString>

class KeyValueFile;

// The settings file "Labrivo.ini" of the program folder, as the report windows read it.
namespace SettingsFile {

// Loads it (see KeyValueFile::load). A file that is no text is told once in a run (again
// only after it has read as text), or at every call that asks `always` (a command that
// would write it); it loads as empty and is never written over. Any other failure shows
// the error `failure`, where one is given.
bool Load(KeyValueFile& ini, bool always = false, const QString& failure = QString());

} // namespace SettingsFile
