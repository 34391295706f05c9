#pragma once

#include <QString>

// Names in the settings file "Labrivo.ini" (program folder).
namespace Impostazioni {

inline QString FileName() { return QStringLiteral("Labrivo.ini"); }

inline QString SezioneLaboratorio() { return QStringLiteral("Laboratorio"); }
inline QString SezioneNumerazione() { return QStringLiteral("Numerazione Rapporti"); }
inline QString ChiaveInizio() { return QStringLiteral("Inizio"); }
inline QString ChiaveAnnoSolare() { return QStringLiteral("Indicazione Anno Solare"); }

} // namespace Impostazioni
