#pragma once

#include <QByteArray>
#include <QString>

#include "platform/core/Text.h"

#include <array>

// windows-1252, the 8-bit code page of the archives and exports.
namespace Cp1252 {

// Characters the code page cannot hold are written as '?'.
QByteArray Encode(const QString& s);
QString Decode(const char* bytes, int length);
inline QString Decode(const QByteArray& b) { return Decode(b.constData(), b.size()); }
// The code of one character, or -1 when the code page has none.
int CodeOf(QChar c);
// The Unicode of the bytes 0x80 to 0x9F, the only ones that differ from Latin-1; the
// five codes the page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the C1
// control characters of the same number.
constexpr char16_t UnicodeOf80To9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// The character a byte stands for.
constexpr char16_t ToUnicode(unsigned char b)
{
    return (b >= 0x80 && b <= 0x9F) ? UnicodeOf80To9F[b - 0x80] : char16_t(b);
}

// Whether a byte stands for a control character (Text::IsControl).
constexpr bool IsControlByte(unsigned char b) { return Text::IsControl(ToUnicode(b)); }
// Each byte as a line shows it: itself, or a blank where it stands for a control
// character.
inline constexpr std::array<char, 256> ShownByte = [] {
    std::array<char, 256> t {};
    for (int b = 0; b < 256; ++b)
        t[size_t(b)] = IsControlByte(static_cast<unsigned char>(b)) ? ' ' : char(b);
    return t;
}();

// The quick test behind MayHoldControls: below 32 or from 127 to 157, a range a compiler
// can compare many bytes at once against. Every control byte is in it (checked where
// the code page is built), so a text it passes holds none.
constexpr bool MaybeControlByte(unsigned char b)
{
    return (b < 32) | (static_cast<unsigned char>(b - 127) <= 157 - 127);
}
// False when the bytes surely hold no control character: one pass the compiler can
// widen, for texts that seldom hold one.
inline bool MayHoldControls(const char* bytes, qsizetype n)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    unsigned suspect = 0;
    for (qsizetype i = 0; i < n; ++i)
        suspect |= unsigned(MaybeControlByte(p[i]));
    return suspect != 0;
}
// Where the first character the code page cannot hold begins, or -1.
int FirstUnencodable(const QString& s);
// The whole character that begins at i (both halves of a surrogate pair).
QString CharacterAt(const QString& s, int i);

} // namespace Cp1252
