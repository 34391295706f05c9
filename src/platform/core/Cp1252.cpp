#include "platform/core/Cp1252.h"

#include "platform/core/Text.h"

#include <array>

namespace {

// 0x80-0x9F; the five undefined codes map to their C1 control characters.
const char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t toUnicode(unsigned char b)
{
    return (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : char16_t(b);
}

} // namespace

namespace Cp1252 {

int CodeOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == u)
            return 0x80 + i;
    }
    return -1;
}

bool IsControlByte(unsigned char b) { return Text::IsControl(toUnicode(b)); }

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
    QString out(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        out[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    return out;
}

int FirstUnencodable(const QString& s)
{
    for (int i = 0; i < s.size(); ++i) {
        if (CodeOf(s.at(i)) < 0)
            return i;
    }
    return -1;
}

QString CharacterAt(const QString& s, int i)
{
    if (i < 0 || i >= s.size())
        return QString();
    if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
        return s.mid(i, 2);
    return s.mid(i, 1);
}

QString HintNonMemorizzabile(const QString& character)
{
    return QStringLiteral("Il carattere «%1» non può essere memorizzato.").arg(character);
}

} // namespace Cp1252
