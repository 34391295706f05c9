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

} // namespace Cp1252
