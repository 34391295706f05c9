#pragma once

#include <QByteArray>
#include <QString>

// windows-1252, the 8-bit code page of the archives and exports.
namespace Cp1252 {

// Characters the code page cannot hold are written as '?'.
QByteArray Encode(const QString& s);
QString Decode(const char* bytes, int length);
inline QString Decode(const QByteArray& b) { return Decode(b.constData(), b.size()); }
// The code of one character, or -1 when the code page has none.
int CodeOf(QChar c);
// Where the first character the code page cannot hold begins, or -1.
int FirstUnencodable(const QString& s);
// The whole character that begins at i (both halves of a surrogate pair).
QString CharacterAt(const QString& s, int i);

// What a field says when it refuses a character.
QString HintNonMemorizzabile(const QString& character);
// The warning of a save that finds such a character in a field.
QString AvvisoNonMemorizzabile(const QString& field, const QString& character);

} // namespace Cp1252
