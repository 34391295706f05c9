#pragma once

#include "platform/core/Text.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>

// A short string field: one length byte, then `capacity` bytes of windows-1252 text.
#pragma pack(push, 1)
template <int C>
struct ShortStr {
    static_assert(C >= 1 && C <= 255, "a short string holds 1 to 255 bytes");
    static constexpr int capacity = C;
    uint8_t length;
    char text[C];
};
#pragma pack(pop)

namespace ShortString {

// Control text to field: trimmed, encoded, cut to the capacity; the bytes after the
// text are zeroed so that nothing of an earlier record travels along.
void ScriviCampo(char* field, int capacity, const QString& text);
// Field to control text, trimmed. A length byte beyond the capacity reads as the capacity.
QString LeggiCampo(const char* field, int capacity);

// Yes/no flag: "Sì" (02 53 EC) or "No" (02 4E 6F), capacity 2.
void ScriviFlag(char* field, bool checked);
// true for exactly "Sì", false for exactly "No", nothing for any other value.
std::optional<bool> LeggiFlag(const char* field);

// The stored bytes of a field with the blanks trimming drops removed at both ends,
// which is what trimming the decoded text removes: only bytes 0x00-0x20 decode to
// them. No allocation: list fills and searches read every record.
inline void TrimmedBytes(const char* field, int capacity, const unsigned char*& begin, int& length)
{
    const auto* text = reinterpret_cast<const unsigned char*>(field + 1);
    const int stored = std::min<int>(static_cast<unsigned char>(field[0]), capacity);
    const int b = Text::SkipLeadingBlanks(text, 0, stored);
    const int e = Text::SkipTrailingBlanks(text, b, stored);
    begin = text + b;
    length = e - b;
}

template <int C>
void Scrivi(ShortStr<C>& f, const QString& text) { ScriviCampo(reinterpret_cast<char*>(&f), C, text); }
template <int C>
QString Leggi(const ShortStr<C>& f) { return LeggiCampo(reinterpret_cast<const char*>(&f), C); }

} // namespace ShortString
