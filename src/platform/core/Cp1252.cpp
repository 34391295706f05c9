/*
 * Converts between QString and windows-1252 bytes. CodeOf maps one UTF-16 unit to its byte and
 * underlies Encode and FirstUnencodable, while Decode maps each byte through the header's
 * ToUnicode. A compile-time check confirms that the header's quick range test covers every control
 * byte.
 */
#include "platform/core/Cp1252.h"

namespace {

constexpr bool prefilterHoldsEveryControl()
{
    for (int b = 0; b < 256; ++b) {
        if (Cp1252::IsControlByte(static_cast<unsigned char>(b)) && !Cp1252::MaybeControlByte(static_cast<unsigned char>(b)))
            return false;
    }
    return true;
}
// All 256 bytes are checked at compile time, so a range test that misses a control byte fails the
// build.
static_assert(prefilterHoldsEveryControl(), "the quick test must let every control byte through");

} // namespace

namespace Cp1252 {

int CodeOf(QChar c)
{
    const char16_t u = c.unicode();
    // These units share their code with Latin-1; a unit found at index i of the table gives 0x80 +
    // i. Anything else, including a lone surrogate half, gives -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (UnicodeOf80To9F[i] == u)
            return 0x80 + i;
    }
    return -1;
}


QByteArray Encode(const QString& s)
{
    QByteArray out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // A pair is one character: one '?'. A lone half is a '?' of its own.
        if (c.isLowSurrogate() && i > 0 && s.at(i - 1).isHighSurrogate())
            continue;
        const int code = CodeOf(c);
        out.append(code < 0 ? '?' : char(code));
    }
    return out;
}

QString Decode(const char* bytes, int length)
{
    // Each byte becomes exactly one UTF-16 unit, so the uninitialised string is fully written.
    QString out(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        out[i] = QChar(ToUnicode(static_cast<unsigned char>(bytes[i])));
    return out;
}

int FirstUnencodable(const QString& s)
{
    // The index is that of a UTF-16 unit; for a pair it is the high half, which CharacterAt then
    // returns together with its low half.
    for (int i = 0; i < s.size(); ++i) {
        if (CodeOf(s.at(i)) < 0)
            return i;
    }
    return -1;
}

QString CharacterAt(const QString& s, int i)
{
    // An index out of range gives an empty string.
    if (i < 0 || i >= s.size())
        return QString();
    if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
        return s.mid(i, 2);
    return s.mid(i, 1);
}

} // namespace Cp1252
