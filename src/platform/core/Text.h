#pragma once

#include <QString>

// Text helpers with the program's own rules: trimming removes codes <= 32 at both
// ends only; case changes and case-blind comparisons touch only a-z / A-Z.
namespace Text {

// The blanks trimming removes: every code up to 32, at a text's two ends only.
constexpr bool IsTrimmedBlank(unsigned code) { return code <= 32; }
constexpr unsigned CodeOfUnit(QChar c) { return c.unicode(); }
constexpr unsigned CodeOfUnit(char c) { return static_cast<unsigned char>(c); }
constexpr unsigned CodeOfUnit(unsigned char c) { return c; }
// Of the units [b, e) of data: where they begin once the leading blanks are dropped,
// and where they end once the trailing ones are. Text, bytes and decoded bytes alike.
template <typename Unit>
int SkipLeadingBlanks(const Unit* data, int b, int e)
{
    while (b < e && IsTrimmedBlank(CodeOfUnit(data[b])))
        ++b;
    return b;
}
template <typename Unit>
int SkipTrailingBlanks(const Unit* data, int b, int e)
{
    while (e > b && IsTrimmedBlank(CodeOfUnit(data[e - 1])))
        --e;
    return e;
}

// The case rule on one unit (a character's code or a stored byte): a-z made A-Z,
// every other code left as it is. Case-blind comparisons fold both sides with it.
template <typename Unit>
constexpr Unit UpperAZOf(Unit c)
{
    return (c >= Unit('a') && c <= Unit('z')) ? Unit(c - ('a' - 'A')) : c;
}
// The same rule the other way: A-Z made a-z, every other code left as it is.
template <typename Unit>
constexpr Unit LowerAZOf(Unit c)
{
    return (c >= Unit('A') && c <= Unit('Z')) ? Unit(c + ('a' - 'A')) : c;
}

QString Trim(const QString& s);
QString UpperAZ(const QString& s);
// A-Z made a-z, every other character left as it is.
QString LowerAZ(const QString& s);
bool SameTextAZ(const QString& a, const QString& b);
// A digit 0-9, and no other: a digit of another script is no number here.
constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// True when every character is a digit 0-9; true for the empty text.
bool IsStrANumber(const QString& s);
// First n characters (all of s when shorter, empty for n <= 0).
QString LeftStr(const QString& s, int n);
// n characters from the 1-based position start.
QString MidStr(const QString& s, int start, int n);

// A control character: codes below 32, 127, and 128 to 159 (the windows-1252 bytes
// 0x81, 0x8D, 0x8F, 0x90 and 0x9D decode to some of those), and the line and paragraph
// separators U+2028 and U+2029. None belongs in a line: each is shown, printed,
// exported, searched and put in as a blank.
constexpr bool IsControl(char16_t c)
{
    return (c < 32) | (char16_t(c - 127) <= 159 - 127) | (char16_t(c - 0x2028) <= 1);
}
// The text with every control character made a blank: one line, as long as before.
QString ControlsAsBlanks(const QString& s);

} // namespace Text
