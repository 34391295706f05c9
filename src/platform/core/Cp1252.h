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
// Whether a byte stands for a control character (Text::IsControl): below 32, 127, and
// the five codes the page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
bool IsControlByte(unsigned char b);
// False when the bytes surely hold no control character (none below 32 nor from 127 to
// 157): one pass the compiler can widen, for texts that seldom hold one.
inline bool MayHoldControls(const char* bytes, qsizetype n)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    unsigned suspect = 0;
    for (qsizetype i = 0; i < n; ++i)
        suspect |= unsigned(p[i] < 32) | unsigned(static_cast<unsigned char>(p[i] - 127) <= 157 - 127);
    return suspect != 0;
}
// Where the first character the code page cannot hold begins, or -1.
int FirstUnencodable(const QString& s);
// The whole character that begins at i (both halves of a surrogate pair).
QString CharacterAt(const QString& s, int i);

// What a field says when it refuses a character.
QString HintNonMemorizzabile(const QString& character);

} // namespace Cp1252
