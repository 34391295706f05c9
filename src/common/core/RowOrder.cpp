/*
 * Implements the list order, its byte form and find-next. Precedes and SortKey fold only a-z.
 * ByteRanks gives each code-page byte its place in that same order. TrovaInElenco walks the rows
 * round from the selection and keeps the last key in ultimaChiave between calls.
 */
#include "common/core/RowOrder.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace Elenco {

bool Precedes(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = Text::UpperAZOf(a[i].unicode());
        const char16_t y = Text::UpperAZOf(b[i].unicode());
        if (x != y)
            return x < y;
    }
    // E.g. "abc" comes before "ABD" since C < D, and "ab" before "ABC" as its prefix.
    return a.size() < b.size();
}

QString SortKey(const QString& row) { return Text::UpperAZ(row); }

const std::array<quint8, 256>& ByteRanks()
{
    static const std::array<quint8, 256> ranks = [] {
        char all[256];
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        const QString page = Cp1252::Decode(all, 256);
        std::array<char16_t, 256> folded {};
        for (int b = 0; b < 256; ++b)
            folded[size_t(b)] = Text::UpperAZOf(page.at(b).unicode());
        std::array<char16_t, 256> sorted = folded;
        std::sort(sorted.begin(), sorted.end());
        auto end = std::unique(sorted.begin(), sorted.end());
        std::array<quint8, 256> r {};
        for (int b = 0; b < 256; ++b)
            r[size_t(b)] = quint8(1 + (std::lower_bound(sorted.begin(), end, folded[size_t(b)]) - sorted.begin()));
        return r;
    }();
    return ranks;
}

FindResult TrovaInElenco(int count, int selected, const QString& typed, QString& ultimaChiave,
                         const std::function<bool(int, const QString&)>& contains)
{
    FindResult r;
    if (count <= 0) {
        r.emptyList = true;
        return r;
    }
    // A missing or out-of-range selection counts as row 0.
    r.selection = (selected < 0 || selected >= count) ? 0 : selected;
    // Only A-Z are folded; blanks stay, so a key ending in a blank wants a blank there.
    const QString key = Text::LowerAZ(typed);
    const QString search = SortKey(key);
    // An empty key matches no row, so the selection stays where it was.
    auto holds = [&](int i) { return !search.isEmpty() && contains(i, search); };

    int start = 0;
    bool found = false;
    // A new key starts at row 0 and tests it; the same key again goes on from the selection, so
    // repeating it moves to the next match. E.g. with 5 rows, row 3 selected and the same key,
    // rows 4, 0, 1, 2 and then 3 are tried; with no match the selection stays.
    if (key != ultimaChiave) {
        found = holds(0);
    } else {
        start = r.selection;
    }
    int i = start;
    while (!found) {
        ++i;
        if (i > count - 1)
            i = 0;
        found = holds(i);
        if (i == start)
            break;
    }
    if (found)
        r.selection = i;
    ultimaChiave = key;
    return r;
}

} // namespace Elenco
