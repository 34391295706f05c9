/*
 * Turns stored records into list rows and searches and sorts them. RowFormat writes a record's
 * trimmed fields, with their separators, as code-page bytes. ListRows appends those bytes to one
 * growing block, keeps a 16-character rank prefix per row, and sorts once in finish() by radix
 * passes over that prefix. lastRecordOf, contains and TrovaInElenco then work on the sorted rows,
 * and contains keeps a folded copy of the block until the rows change. RecordFilter matches typed
 * filters against the raw field bytes, using the same blank-for-control rule the rows use.
 */
#include "common/core/Elenco.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Text.h"

#include <new>
#include <string.h>
#include <string_view>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The code page as one table, read from the program's own mapping once.
const std::array<char16_t, 256>& CodePage()
{
    // Built on first use and never rebuilt. Every byte value 0-255 is decoded in one call, so
    // later lookups are plain indexing.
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
    // field[0] is the stored length, capped at capacity: a length byte of 200 in a 30-byte field
    // gives e = 30. The text starts after it.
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

// Decodes by table lookup into an uninitialized string of exactly length characters, so every slot
// is written once.
QString Decoded(const unsigned char* bytes, qsizetype length)
{
    const auto& page = CodePage();
    QString text(length, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < length; ++i)
        out[i] = page[bytes[i]];
    return text;
}

// Short copies without a library call each: rows are made of a dozen short pieces.
inline void CopyShort(char* to, const char* from, int n)
{
    // Any n is split into 16-byte chunks and then its 8, 4, 2 and 1 bits. For n = 23 that is one
    // 16-byte copy, then 4, 2 and 1.
    for (; n >= 16; n -= 16, to += 16, from += 16)
        std::memcpy(to, from, 16);
    if (n & 8) {
        std::memcpy(to, from, 8);
        to += 8;
        from += 8;
    }
    if (n & 4) {
        std::memcpy(to, from, 4);
        to += 4;
        from += 4;
    }
    if (n & 2) {
        std::memcpy(to, from, 2);
        to += 2;
        from += 2;
    }
    if (n & 1)
        *to = *from;
}

const char Blanks[64] = {
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
    ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
};

// Blanks holds 64 spaces, so the remainder left for CopyShort (at most 64) never reads past it.
inline void FillBlanks(char* to, int n)
{
    for (; n > 64; n -= 64, to += 64)
        std::memcpy(to, Blanks, 64);
    CopyShort(to, Blanks, n);
}

// Copies a field's text into a row, control characters as blanks (looked for byte by
// byte only in the few texts that may hold one).
inline void CopyShown(char* to, const unsigned char* from, int n)
{
    // Copies first and then rewrites byte by byte only when the quick test flags the text, so
    // plain texts pay for one copy.
    CopyShort(to, reinterpret_cast<const char*>(from), n);
    if (!Cp1252::MayHoldControls(reinterpret_cast<const char*>(from), n))
        return;
    for (int i = 0; i < n; ++i)
        to[i] = Cp1252::ShownByte[from[i]];
}

constexpr char16_t FoldUp(char16_t c) { return (c >= 'a' && c <= 'z') ? char16_t(c - 32) : c; }
constexpr char16_t FoldLower(char16_t c) { return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : c; }
constexpr unsigned char FoldDown(unsigned char c) { return (c >= 'A' && c <= 'Z') ? (c + 32) : c; }
constexpr unsigned char FoldUpByte(unsigned char c) { return (c >= 'a' && c <= 'z') ? (c - 32) : c; }

// Each byte's place in the list order: its character with a-z as A-Z, by code. Ranks
// start at 1, so that a row that ends sorts before any longer one.
const std::array<quint8, 256>& Ranks()
{
    // Ranks are dense: equal folded characters share a rank. Because a-z merge with A-Z, there are
    // at most 230 distinct values, so 1 + index fits in a quint8. Rank 0 is left free for "no
    // character".
    static const std::array<quint8, 256> ranks = [] {
        const auto& page = CodePage();
        std::array<char16_t, 256> folded {};
        for (int b = 0; b < 256; ++b)
            folded[size_t(b)] = FoldUp(page[size_t(b)]);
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

} // namespace

// ---------------------------------------------------------------------------------
// Rows

RowFormat::RowFormat(const RecordTable& table, std::vector<Part> parts)
    : m_recordSize(table.size())
{
    // Only 16 columns are kept because WriteRow's spans array has 16 slots. Extra parts are
    // dropped even where the assert is compiled out.
    Q_ASSERT_X(parts.size() <= 16, "RowFormat", "at most sixteen columns");
    parts.resize(std::min<size_t>(parts.size(), 16));
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        const FieldDef* f = table.find(p.field);
        Q_ASSERT_X(f, "RowFormat", "field not in the table");
        Q_ASSERT_X((p.width < 0) == (i + 1 == parts.size()), "RowFormat", "only the last column is open");
        if (!f)
            continue;
        m_columns.push_back({Cp1252::Encode(p.separator), f->offset, f->capacity, p.width});
        // The open column adds nothing to m_fixed and its capacity to m_max. Example: (" ", width
        // 10) then (" | ", open, capacity 40) gives fixed 1+10+3 = 14 and max 14+40 = 54.
        m_fixed += int(p.separator.size()) + std::max(0, p.width);
        m_max += int(p.separator.size()) + (p.width < 0 ? f->capacity : p.width);
    }
}

QString RowFormat::RigaElenco(const char* record) const
{
    // Two passes: the first call has no room and only measures, and the second writes into a
    // buffer of exactly that size.
    QByteArray bytes(WriteRow(record, nullptr, 0), Qt::Uninitialized);
    WriteRow(record, bytes.data(), bytes.size());
    return Decoded(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
}

qsizetype RowFormat::WriteRow(const char* record, char* out, qsizetype room) const
{
    struct Span {
        const unsigned char* text;
        int length;
    };
    Span spans[16];
    const size_t columns = std::min<size_t>(m_columns.size(), 16);
    qsizetype total = 0;
    // Lengths are measured before anything is written, so a row that does not fit leaves out
    // untouched.
    for (size_t c = 0; c < columns; ++c) {
        const Column& col = m_columns[c];
        TrimmedBytes(record + col.offset, col.capacity, spans[c].text, spans[c].length);
        total += col.separator.size() + (col.width < 0 ? spans[c].length : col.width);
    }
    if (total > room)
        return total;
    char* to = out;
    for (size_t c = 0; c < columns; ++c) {
        const Column& col = m_columns[c];
        CopyShort(to, col.separator.constData(), int(col.separator.size()));
        to += col.separator.size();
        // A fixed column is cut to its width and padded back up to it. A 3-character value in a
        // width-10 column gives 3 characters and 7 blanks.
        const int shown = col.width < 0 ? spans[c].length : std::min(spans[c].length, col.width);
        CopyShown(to, spans[c].text, shown);
        to += shown;
        if (col.width > shown) {
            FillBlanks(to, col.width - shown);
            to += col.width - shown;
        }
    }
    return total;
}

// ---------------------------------------------------------------------------------
// Order and find-next

namespace Elenco {

bool Precedes(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Only a-z fold, so 'é' and 'É' stay different and compare by code.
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
    // A selection outside 0..count-1 counts as row 0.
    r.selection = (selected < 0 || selected >= count) ? 0 : selected;
    // Only A-Z are folded; blanks stay, so a key ending in a blank wants a blank there.
    QString key = typed;
    // Lowering first keeps the key stable whatever case was typed, so typing the same word in
    // another case still counts as the same key as ultimaChiave.
    for (QChar& c : key)
        c = QChar(FoldLower(c.unicode()));
    const QString search = SortKey(key);
    auto holds = [&](int i) { return !search.isEmpty() && contains(i, search); };

    int start = 0;
    bool found = false;
    // A new key starts at row 0 and accepts it. A repeated key starts after the selection and
    // looks at the selected row last.
    if (key != ultimaChiave) {
        found = holds(0);
    } else {
        start = r.selection;
    }
    int i = start;
    // With count 5, selection 2 and the same key, rows 3, 4, 0, 1, 2 are tried in that order. If
    // none holds the key, the selection stays where it was.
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
    // Stored whether or not a row matched, so pressing again with the same key moves on from the
    // current selection.
    ultimaChiave = key;
    return r;
}

} // namespace Elenco

// ---------------------------------------------------------------------------------
// The rows of a list

namespace {

std::array<quint64, 2> Prefix(const unsigned char* bytes, quint32 length)
{
    const auto& rank = Ranks();
    std::array<quint64, 2> p {};
    // Packs 16 ranks big-endian, 8 per word, with 0 past the end. Comparing the two words
    // therefore orders the first 16 characters, and "AB" sorts before "ABC" because rank 0 is
    // below every real rank.
    for (quint32 i = 0; i < 16; ++i)
        p[i / 8] = (p[i / 8] << 8) | (i < length ? rank[bytes[i]] : 0);
    return p;
}

std::string_view Trimmed(const unsigned char* bytes, quint32 length)
{
    quint32 b = 0;
    quint32 e = length;
    while (b < e && bytes[b] <= 32)
        ++b;
    while (e > b && bytes[e - 1] <= 32)
        --e;
    return std::string_view(reinterpret_cast<const char*>(bytes) + b, e - b);
}

} // namespace

void ListRows::Block::reserve(size_t n)
{
    // Grows only. realloc keeps the bytes already written, and a failure throws instead of leaving
    // data null.
    if (n <= capacity)
        return;
    char* grown = static_cast<char*>(std::realloc(data, n));
    if (!grown)
        throw std::bad_alloc();
    data = grown;
    capacity = n;
}

void ListRows::Block::release()
{
    std::free(data);
    data = nullptr;
    size = capacity = 0;
}

void ListRows::Block::swap(Block& other)
{
    std::swap(data, other.data);
    std::swap(size, other.size);
    std::swap(capacity, other.capacity);
}

ListRows::Block::~Block() { release(); }

void ListRows::clear()
{
    m_rows.clear();
    m_text.release();
    m_leadingBlanks = false;
    m_folded.clear();
}

const unsigned char* ListRows::bytes(const Row& r) const
{
    return reinterpret_cast<const unsigned char*>(m_text.data) + r.offset;
}

void ListRows::reserve(qint64 rows, qint64 bytes)
{
    m_rows.reserve(size_t(rows));
    m_text.reserve(size_t(bytes));
}

void ListRows::added(qsizetype start)
{
    // Any new row makes the folded copy stale, so it is dropped and contains rebuilds it.
    if (!m_folded.isEmpty())
        m_folded.clear();
    Row r;
    r.offset = quint32(start);
    r.length = quint32(m_text.size - size_t(start));
    r.prefix = Prefix(bytes(r), r.length);
    // An empty row counts too, because lastRecordOf's neighbour shortcut relies on no row starting
    // with a byte that trimming would remove.
    if (r.length == 0 || static_cast<unsigned char>(m_text.data[start]) <= 32)
        m_leadingBlanks = true;
    r.record = 0;
    m_rows.push_back(r);
}

void ListRows::add(const RowFormat& format, const char* record, qint64 n)
{
    const size_t start = m_text.size;
    // The first try writes straight into the free tail. Only when WriteRow reports a longer row
    // does the block grow, to at least double its size, and the row is written again.
    qsizetype length = format.WriteRow(record, m_text.data + start, qsizetype(m_text.capacity - start));
    if (size_t(length) > m_text.capacity - start) {
        m_text.reserve(std::max(2 * m_text.capacity, start + size_t(length)));
        length = format.WriteRow(record, m_text.data + start, qsizetype(m_text.capacity - start));
    }
    m_text.size += size_t(length);
    added(qsizetype(start));
    m_rows.back().record = n;
}

void ListRows::add(const QString& text, qint64 n)
{
    const size_t start = m_text.size;
    const QByteArray encoded = Cp1252::Encode(text);
    if (start + size_t(encoded.size()) > m_text.capacity)
        m_text.reserve(std::max(2 * m_text.capacity, start + size_t(encoded.size())));
    std::memcpy(m_text.data + start, encoded.constData(), size_t(encoded.size()));
    m_text.size += size_t(encoded.size());
    added(qsizetype(start));
    m_rows.back().record = n;
}

QString ListRows::text(int i) const
{
    const Row& r = m_rows[size_t(i)];
    return Decoded(bytes(r), r.length);
}

void ListRows::finish()
{
    if (!m_folded.isEmpty())
        m_folded.clear();
    // Rows are appended in file order, so their place in the block breaks ties as a
    // stable sort would.
    const auto& rank = Ranks();
    // Rows compare first by the packed prefix, then by rank from character 16 on, then by length.
    // Offset breaks the last tie, and since rows were appended in file order this keeps equal rows
    // in file order even under std::sort.
    auto before = [this, &rank](const Row& a, const Row& b) {
        if (a.prefix[0] != b.prefix[0])
            return a.prefix[0] < b.prefix[0];
        if (a.prefix[1] != b.prefix[1])
            return a.prefix[1] < b.prefix[1];
        const unsigned char* x = bytes(a);
        const unsigned char* y = bytes(b);
        const quint32 n = std::min(a.length, b.length);
        for (quint32 i = 16; i < n; ++i) {
            if (rank[x[i]] != rank[y[i]])
                return rank[x[i]] < rank[y[i]];
        }
        if (a.length != b.length)
            return a.length < b.length;
        return a.offset < b.offset;
    };
    // Character by character over the first sixteen (a counting pass per character
    // that splits a range into groups, each group split again by the next one), small
    // groups and rows equal in all sixteen by comparing them whole. Counting passes
    // keep the order, so equal rows stay in file order.
    RowArray spare;
    spare.resize(m_rows.size());
    struct Range {
        size_t from;
        size_t to;
        int depth;
    };
    std::vector<Range> todo {{0, m_rows.size(), 0}};
    while (!todo.empty()) {
        const Range r = todo.back();
        todo.pop_back();
        Row* rows = m_rows.begin();
        // Small ranges, and ranges already equal in all 16 prefix characters, go to the full
        // comparator.
        if (r.to - r.from <= 48 || r.depth == 16) {
            std::sort(rows + r.from, rows + r.to, before);
            continue;
        }
        // Digit d is byte d of the prefix: depth 0 reads the top byte of word 0, and depth 9 reads
        // bits 48-55 of word 1.
        const int shift = 56 - 8 * (r.depth % 8);
        const int word = r.depth / 8;
        auto digit = [shift, word](const Row& row) { return size_t((row.prefix[size_t(word)] >> shift) & 0xFF); };
        // count[k+1] collects the rows with digit k, and the running sum then makes count[d] the
        // first slot of group d.
        size_t count[257] = {};
        for (size_t i = r.from; i < r.to; ++i)
            ++count[digit(rows[i]) + 1];
        for (int d = 0; d < 256; ++d)
            count[d + 1] += count[d];
        Row* out = spare.begin();
        size_t next[256];
        std::copy(count, count + 256, next);
        for (size_t i = r.from; i < r.to; ++i)
            out[next[digit(rows[i])]++] = rows[i];
        std::copy(out, out + (r.to - r.from), rows + r.from);
        // Only groups of two or more need another pass. A group of rows that ended (digit 0) is
        // split again harmlessly, since all its later digits are 0 too.
        for (int d = 0; d < 256; ++d) {
            if (count[d + 1] - count[d] > 1)
                todo.push_back({r.from + count[d], r.from + count[d + 1], r.depth + 1});
        }
    }
}

qint64 ListRows::lastRecordOf(int i) const
{
    const Row& row = m_rows[size_t(i)];
    const unsigned char* text = bytes(row);
    qint64 last = row.record;
    if (!m_leadingBlanks) {
        // With no row beginning with a blank, two rows equal once trimmed are equal
        // whole (the columns before the last have fixed widths and the last ends with
        // a character): such twins lie next to each other, among the rows that only
        // letter case tells apart.
        const auto& rank = Ranks();
        // Rows equal by rank over their whole length sort next to each other, so the search walks
        // outward from i and stops at the first row that differs.
        auto sameOrder = [&](const Row& r) {
            if (r.prefix != row.prefix || r.length != row.length)
                return false;
            const unsigned char* t = bytes(r);
            for (quint32 k = 0; k < r.length; ++k) {
                if (rank[t[k]] != rank[text[k]])
                    return false;
            }
            return true;
        };
        auto visit = [&](const Row& r) {
            // Only a byte-for-byte equal row counts: a row that differs only in letter case has a
            // different record.
            if (r.record > last && std::memcmp(bytes(r), text, row.length) == 0)
                last = r.record;
        };
        for (size_t j = size_t(i); j-- > 0 && sameOrder(m_rows[j]);)
            visit(m_rows[j]);
        for (size_t j = size_t(i) + 1; j < m_rows.size() && sameOrder(m_rows[j]); ++j)
            visit(m_rows[j]);
        return last;
    }
    // Rows with leading blanks: a twin may have other ones, and lie anywhere.
    const std::string_view key = Trimmed(text, row.length);
    for (const Row& r : m_rows) {
        // The length test skips rows too short to hold the trimmed key before anything is trimmed.
        if (r.record > last && r.length >= key.size() && Trimmed(bytes(r), r.length) == key)
            last = r.record;
    }
    return last;
}

bool ListRows::contains(int i, const QString& key) const
{
    if (key.isEmpty() || i < 0 || i >= size())
        return false;
    // The key's bytes are cached, so a find-next over many rows with one key converts it once.
    if (key != m_lastKey) {
        m_lastKey = key;
        m_lastKeyBytes.clear();
        m_lastKeyPossible = true;
        for (QChar c : key) {
            const int code = Cp1252::CodeOf(c);
            // A character outside the code page can match no stored byte, so every row answers
            // false.
            if (code < 0)
                m_lastKeyPossible = false;
            m_lastKeyBytes.append(char(FoldUpByte(static_cast<unsigned char>(code < 0 ? 0 : code))));
        }
    }
    if (!m_lastKeyPossible)
        return false;
    // Folded once, at the first search, and kept until the rows change.
    if (size_t(m_folded.size()) != m_text.size) {
        m_folded = QByteArray(m_text.data, qsizetype(m_text.size));
        for (char& c : m_folded)
            c = char(FoldUpByte(static_cast<unsigned char>(c)));
    }
    const Row& r = m_rows[size_t(i)];
    return ::memmem(m_folded.constData() + r.offset, r.length, m_lastKeyBytes.constData(),
                    size_t(m_lastKeyBytes.size()))
        != nullptr;
}

// ---------------------------------------------------------------------------------
// The multi-filter search

RecordFilter::RecordFilter(const std::vector<Filter>& filters)
{
    for (const Filter& f : filters) {
        // Blank filters are skipped, but a kept filter keeps its own leading and trailing blanks,
        // which must then occur in the field.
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
            // The filter goes through the same blank-for-control mapping and a-z folding as the
            // field, so each side is compared in the form the list shows.
            p.bytes.append(char(FoldDown(static_cast<unsigned char>(Cp1252::ShownByte[size_t(code)]))));
        }
        m_filters.push_back(std::move(p));
    }
}

bool RecordFilter::accepts(const char* record) const
{
    // The trimmed length is at most 255, since it is capped by the one-byte stored length, so it
    // always fits in this buffer.
    unsigned char folded[256];
    for (const Prepared& p : m_filters) {
        // A filter with a character the code page lacks can never match, so the record is refused
        // at once.
        if (!p.possible)
            return false;
        const unsigned char* text = nullptr;
        int length = 0;
        TrimmedBytes(record + p.offset, p.capacity, text, length);
        const int need = int(p.bytes.size());
        if (need > length)
            return false;
        // A field is searched as the list shows it, a control character as a blank.
        unsigned suspect = 0;
        for (int i = 0; i < length; ++i) {
            folded[i] = FoldDown(text[i]);
            suspect |= unsigned(Cp1252::MaybeControlByte(text[i]));
        }
        // The first pass folds directly. Only when a byte might be a control character is the
        // field refolded through ShownByte.
        if (suspect) {
            for (int i = 0; i < length; ++i)
                folded[i] = FoldDown(static_cast<unsigned char>(Cp1252::ShownByte[text[i]]));
        }
        const auto* key = reinterpret_cast<const unsigned char*>(p.bytes.constData());
        // std::search returns the end when the filter text is not in the field. need is never 0,
        // because blank filters were skipped when built.
        if (std::search(folded, folded + length, key, key + need) == folded + length)
            return false;
    }
    return true;
}
