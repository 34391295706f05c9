/*
 * Implements both directions of the password cipher over one key schedule. Each step XORs a byte
 * with the key's high byte and feeds the enciphered byte into next. So both directions must walk
 * the characters in the same order, starting from StartKey.
 */
#include "shell/core/Crypt.h"

namespace {

// Returns -1 for any character that is not a hexadecimal digit, which Desencripta treats as
// failure.
int hexValue(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

const char HexDigits[] = "0123456789ABCDEF";

} // namespace

QString TCrypt::Encripta(const QString& s)
{
    QString result;
    result.reserve(s.size() * 2);
    quint32 key = StartKey;
    for (const QChar c : s) {
        // Only the low byte of each character is used, so characters above U+00FF do not come back
        // unchanged after deciphering.
        const quint32 b = (quint32(c.unicode()) & 0xFFu) ^ (key >> 8);
        result += QLatin1Char(HexDigits[b >> 4]);
        result += QLatin1Char(HexDigits[b & 0xFu]);
        key = next(key, b);
    }
    return result;
}

std::optional<QString> TCrypt::Desencripta(const QString& h)
{
    const int n = h.size() / 2;
    QString result;
    result.reserve(n);
    // Every pair is checked before any character is produced.
    for (int i = 0; i < n; ++i) {
        if (hexValue(h.at(2 * i).unicode()) < 0 || hexValue(h.at(2 * i + 1).unicode()) < 0)
            return std::nullopt;
    }
    quint32 key = StartKey;
    for (int i = 0; i < n; ++i) {
        // Rebuilds the enciphered byte from its two digits; for "3F" that is 3 * 16 + 15 = 63.
        const quint32 c = quint32(hexValue(h.at(2 * i).unicode()) * 16 + hexValue(h.at(2 * i + 1).unicode()));
        result += QChar(char16_t(c ^ (key >> 8)));
        // Feeds the enciphered byte c, not the deciphered character, into next, just as Encripta
        // does with b.
        key = next(key, c);
    }
    return result;
}
