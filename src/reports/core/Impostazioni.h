#pragma once

#include <QString>

// Names in the settings file "Labrivo.ini" (program folder).
namespace Impostazioni {

inline QString FileName() { return QStringLiteral("Labrivo.ini"); }

inline QString SezioneLaboratorio() { return QStringLiteral("Laboratorio"); }
inline QString SezioneNumerazione() { return QStringLiteral("Numerazione Rapporti"); }
inline QString ChiaveInizio() { return QStringLiteral("Inizio"); }
inline QString ChiaveAnnoSolare() { return QStringLiteral("Indicazione Anno Solare"); }

// The warning of a window closing with a laboratory field the settings file cannot hold
// as shown: the file keeps that field's previous value.
inline QString DatoNonMemorizzato(const QString& field)
{
    return QString::fromUtf8("Attenzione: il campo «%1» contiene un carattere che non può essere memorizzato.\n\r\n\r"
                             "Per questo campo resta memorizzato il valore precedente.")
        .arg(field);
}

} // namespace Impostazioni
