/*
 * Converts between control texts and length-prefixed windows-1252 fields, and writes and reads the
 * two-byte yes/no flag kept in such a field. Writing trims, encodes, then cuts to the capacity;
 * reading clamps the length byte, decodes, then trims again.
 */
#include "platform/core/ShortString.h"

#include <algorithm>

#include "platform/core/Cp1252.h"
#include "platform/core/Text.h"

#include <cstring>

namespace ShortString {

void ScriviCampo(char* field, int capacity, const QString& text)
{
    QByteArray bytes = Cp1252::Encode(Text::Trim(text));
    const int len = qMin<int>(bytes.size(), capacity);
    field[0] = char(len);
    std::memcpy(field + 1, bytes.constData(), size_t(len));
    // The field must hold capacity + 1 bytes; with capacity 30 and "Rossi", byte 0 is 5, five text
    // bytes follow, then 25 zeros.
    std::memset(field + 1 + len, 0, size_t(capacity - len));
}

QString LeggiCampo(const char* field, int capacity)
{
    // A length byte of 200 in a 30-byte field reads only 30 bytes.
    const int len = qMin<int>(static_cast<unsigned char>(field[0]), capacity);
    return Text::Trim(Cp1252::Decode(field + 1, len));
}

void ScriviFlag(char* field, bool checked)
{
    static const char yes[3] = {2, 'S', char(0xEC)};
    static const char no[3] = {2, 'N', 'o'};
    // Three bytes in all: the length byte and the two stored bytes of capacity 2.
    std::memcpy(field, checked ? yes : no, 3);
}

std::optional<bool> LeggiFlag(const char* field)
{
    // On the bytes, as trimming and decoding would read them (no allocation: list
    // fills test the flag of every record).
    const unsigned char* text = nullptr;
    int length = 0;
    TrimmedBytes(field, 2, text, length);
    // A field holding a blank, or fewer than two bytes, reads as neither value.
    if (length != 2)
        return std::nullopt;
    if (text[0] == 'S' && text[1] == 0xEC)
        return true;
    if (text[0] == 'N' && text[1] == 'o')
        return false;
    return std::nullopt;
}

} // namespace ShortString
