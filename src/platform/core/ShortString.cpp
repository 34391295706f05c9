#include "platform/core/ShortString.h"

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
    std::memset(field + 1 + len, 0, size_t(capacity - len));
}

QString LeggiCampo(const char* field, int capacity)
{
    const int len = qMin<int>(static_cast<unsigned char>(field[0]), capacity);
    return Text::Trim(Cp1252::Decode(field + 1, len));
}

void ScriviFlag(char* field, bool checked)
{
    static const char yes[3] = {2, 'S', char(0xEC)};
    static const char no[3] = {2, 'N', 'o'};
    std::memcpy(field, checked ? yes : no, 3);
}

std::optional<bool> LeggiFlag(const char* field)
{
    const QString v = LeggiCampo(field, 2);
    if (v == QString::fromUtf8("Sì"))
        return true;
    if (v == QLatin1String("No"))
        return false;
    return std::nullopt;
}

} // namespace ShortString
