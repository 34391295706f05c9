#include "common/core/Elenco.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Text.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The code page as one table, read from the program's own mapping once.
const std::array<char16_t, 256>& CodePage()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t {};
        char all[256];
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        const QString decoded = Cp1252::Decode(all, 256);
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = decoded.at(i).unicode();
        return t;
    }();
    return table;
}

// The stored bytes of a short string field with codes <= 32 removed at both ends,
// which is what trimming the decoded text removes: only bytes 0x00-0x20 decode to them.
void TrimmedBytes(const char* field, int capacity, const unsigned char*& begin, int& length)
{
    const auto* text = reinterpret_cast<const unsigned char*>(field + 1);
    int b = 0;
    int e = std::min<int>(static_cast<unsigned char>(field[0]), capacity);
    while (b < e && text[b] <= 32)
        ++b;
    while (e > b && text[e - 1] <= 32)
        --e;
    begin = text + b;
    length = e - b;
}

constexpr char16_t FoldUp(char16_t c) { return (c >= 'a' && c <= 'z') ? char16_t(c - 32) : c; }
constexpr char16_t FoldLower(char16_t c) { return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : c; }
constexpr unsigned char FoldDown(unsigned char c) { return (c >= 'A' && c <= 'Z') ? (c + 32) : c; }

} // namespace

// ---------------------------------------------------------------------------------
// Rows

RowFormat::RowFormat(const RecordTable& table, std::vector<Part> parts)
    : m_recordSize(table.size())
{
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        const FieldDef* f = table.find(p.field);
        Q_ASSERT_X(f, "RowFormat", "field not in the table");
        Q_ASSERT_X((p.width < 0) == (i + 1 == parts.size()), "RowFormat", "only the last column is open");
        if (!f)
            continue;
        m_columns.push_back({p.separator, f->offset, f->capacity, p.width});
        m_fixed += int(p.separator.size()) + std::max(0, p.width);
    }
}

QString RowFormat::RigaElenco(const char* record) const
{
    const auto& page = CodePage();
    QString row;
    row.reserve(m_fixed + 64);
    for (const Column& c : m_columns) {
        row += c.separator;
        const unsigned char* text = nullptr;
        int length = 0;
        TrimmedBytes(record + c.offset, c.capacity, text, length);
        const int shown = c.width < 0 ? length : std::min(length, c.width);
        for (int i = 0; i < shown; ++i)
            row += QChar(page[text[i]]);
        for (int i = shown; i < c.width; ++i)
            row += QLatin1Char(' ');
    }
    return row;
}

// ---------------------------------------------------------------------------------
// Order and find-next

namespace Elenco {

bool Precedes(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = FoldUp(a[i].unicode());
        const char16_t y = FoldUp(b[i].unicode());
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

QString SortKey(const QString& row) { return Text::UpperAZ(row); }

FindResult TrovaInElenco(int count, int selected, const QString& typed, QString& ultimaChiave,
                         const std::function<bool(int, const QString&)>& contains)
{
    FindResult r;
    if (count <= 0) {
        r.emptyList = true;
        return r;
    }
    r.selection = (selected < 0 || selected >= count) ? 0 : selected;
    // Only A-Z are folded; blanks stay, so a key ending in a blank wants a blank there.
    QString key = typed;
    for (QChar& c : key)
        c = QChar(FoldLower(c.unicode()));
    const QString search = SortKey(key);
    auto holds = [&](int i) { return !search.isEmpty() && contains(i, search); };

    int start = 0;
    bool found = false;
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

// ---------------------------------------------------------------------------------
// The rows of a list

void ListRows::clear() { m_rows.clear(); }

void ListRows::add(QString text, qint64 record)
{
    Row r;
    r.key = Elenco::SortKey(text);
    r.text = std::move(text);
    r.record = record;
    m_rows.push_back(std::move(r));
}

void ListRows::finish()
{
    // Twins first, while the rows are still in file order: the last one wins.
    {
        QHash<QStringView, qint64> last;
        last.reserve(qsizetype(m_rows.size()));
        auto trimmed = [](const QString& s) {
            qsizetype b = 0;
            qsizetype e = s.size();
            while (b < e && s.at(b).unicode() <= 32)
                ++b;
            while (e > b && s.at(e - 1).unicode() <= 32)
                --e;
            return QStringView(s).mid(b, e - b);
        };
        for (const Row& r : m_rows)
            last.insert(trimmed(r.text), r.record);
        for (Row& r : m_rows)
            r.record = last.value(trimmed(r.text), r.record);
    }
    // The keys fold a-z only, so comparing them code by code is the list order.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
}

bool ListRows::contains(int i, const QString& key) const
{
    if (key.isEmpty() || i < 0 || i >= size())
        return false;
    return m_rows[size_t(i)].key.contains(key);
}

// ---------------------------------------------------------------------------------
// The multi-filter search

RecordFilter::RecordFilter(const std::vector<Filter>& filters)
{
    for (const Filter& f : filters) {
        if (Text::Trim(f.text).isEmpty())
            continue;
        Prepared p;
        p.offset = f.offset;
        p.capacity = f.capacity;
        p.possible = true;
        p.bytes.reserve(f.text.size());
        for (QChar c : f.text) {
            const int code = Cp1252::CodeOf(c);
            if (code < 0) {
                p.possible = false;
                break;
            }
            p.bytes.append(char(FoldDown(static_cast<unsigned char>(code))));
        }
        m_filters.push_back(std::move(p));
    }
}

bool RecordFilter::accepts(const char* record) const
{
    unsigned char folded[256];
    for (const Prepared& p : m_filters) {
        if (!p.possible)
            return false;
        const unsigned char* text = nullptr;
        int length = 0;
        TrimmedBytes(record + p.offset, p.capacity, text, length);
        const int need = int(p.bytes.size());
        if (need > length)
            return false;
        for (int i = 0; i < length; ++i)
            folded[i] = FoldDown(text[i]);
        const auto* key = reinterpret_cast<const unsigned char*>(p.bytes.constData());
        if (std::search(folded, folded + length, key, key + need) == folded + length)
            return false;
    }
    return true;
}
