/*
 * Builds the program's string helpers on QString from the unit rules of its header, so that
 * trimming, case folding and control tests on texts agree with the same tests on stored bytes.
 */
#include "platform/core/Text.h"

namespace Text {

QString Trim(const QString& s)
{
    const int b = SkipLeadingBlanks(s.constData(), 0, int(s.size()));
    const int e = SkipTrailingBlanks(s.constData(), b, int(s.size()));
    // "  ab " gives b 2 and e 4, so "ab"; an all-blank text gives b = e = size, so empty.
    return s.mid(b, e - b);
}

QString UpperAZ(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        c = QChar(UpperAZOf(c.unicode()));
    return r;
}

QString LowerAZ(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        c = QChar(LowerAZOf(c.unicode()));
    return r;
}

bool SameTextAZ(const QString& a, const QString& b)
{
    // Only a-z and A-Z fold, so accented letters of different case compare unequal.
    return UpperAZ(a) == UpperAZ(b);
}

bool IsStrANumber(const QString& s)
{
    for (QChar c : s) {
        if (!IsDigit(c.unicode()))
            return false;
    }
    // No character failed, so the empty text counts as a number.
    return true;
}

QString LeftStr(const QString& s, int n)
{
    return n <= 0 ? QString() : s.left(n);
}

QString MidStr(const QString& s, int start, int n)
{
    // 64-bit arithmetic: extreme arguments must not overflow.
    qint64 from = start;
    qint64 count = n;
    // A start below 1 uses up part of the count: MidStr("abcdef", -1, 4) has its count cut by 2,
    // starts at position 1 and gives "ab".
    if (from < 1) {
        count -= 1 - from;
        from = 1;
    }
    if (count <= 0 || from > s.size())
        return QString();
    // The count is clamped to the text's size before narrowing it to qsizetype; mid itself stops
    // at the text's end.
    return s.mid(qsizetype(from - 1), qsizetype(qMin<qint64>(count, s.size())));
}

QString ControlsAsBlanks(const QString& s)
{
    // A pass the compiler can widen; the text is copied only when it holds one.
    const auto* p = reinterpret_cast<const char16_t*>(s.constData());
    const qsizetype n = s.size();
    unsigned any = 0;
    for (qsizetype i = 0; i < n; ++i)
        any |= unsigned(IsControl(p[i]));
    // No control character, so the original text is returned and nothing is copied.
    if (!any)
        return s;
    QString r = s;
    for (QChar& c : r) {
        if (IsControl(c.unicode()))
            c = QLatin1Char(' ');
    }
    return r;
}

} // namespace Text
