#include "common/core/ListRows.h"

#include "common/core/RowOrder.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Text.h"

#include <new>
#include <string.h>
#include <string_view>

#include <algorithm>
#include <cstring>

namespace {

std::array<quint64, 2> Prefix(const unsigned char* bytes, quint32 length)
{
    const auto& rank = Elenco::ByteRanks();
    std::array<quint64, 2> p {};
    for (quint32 i = 0; i < 16; ++i)
        p[i / 8] = (p[i / 8] << 8) | (i < length ? rank[bytes[i]] : 0);
    return p;
}

std::string_view Trimmed(const unsigned char* bytes, quint32 length)
{
    const int b = Text::SkipLeadingBlanks(bytes, 0, int(length));
    const int e = Text::SkipTrailingBlanks(bytes, b, int(length));
    return std::string_view(reinterpret_cast<const char*>(bytes) + b, e - b);
}

} // namespace

void ListRows::Block::reserve(size_t n)
{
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
    if (!m_folded.isEmpty())
        m_folded.clear();
    Row r;
    r.offset = quint32(start);
    r.length = quint32(m_text.size - size_t(start));
    r.prefix = Prefix(bytes(r), r.length);
    if (r.length == 0 || Text::IsTrimmedBlank(static_cast<unsigned char>(m_text.data[start])))
        m_leadingBlanks = true;
    r.record = 0;
    m_rows.push_back(r);
}

void ListRows::add(const RowFormat& format, const char* record, qint64 n)
{
    const size_t start = m_text.size;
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
    return RowFormat::TextOf(reinterpret_cast<const char*>(bytes(r)), r.length);
}

void ListRows::finish()
{
    if (!m_folded.isEmpty())
        m_folded.clear();
    // Rows are appended in file order, so their place in the block breaks ties as a
    // stable sort would.
    const auto& rank = Elenco::ByteRanks();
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
        if (r.to - r.from <= 48 || r.depth == 16) {
            std::sort(rows + r.from, rows + r.to, before);
            continue;
        }
        const int shift = 56 - 8 * (r.depth % 8);
        const int word = r.depth / 8;
        auto digit = [shift, word](const Row& row) { return size_t((row.prefix[size_t(word)] >> shift) & 0xFF); };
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
        // With no row beginning with a blank, the twins of a row are its text trimmed
        // at the end followed by nothing or by blanks (a control character at the end
        // of the last column shows as one). In list order they lie among the
        // neighbours that begin with that text, letter case aside, and before the
        // first of those that goes on with a character.
        const int n = Text::SkipTrailingBlanks(text, 0, int(row.length));
        const auto& rank = Elenco::ByteRanks();
        auto begins = [&](const Row& r) {
            if (int(r.length) < n)
                return false;
            const unsigned char* t = bytes(r);
            for (int k = 0; k < n; ++k) {
                if (rank[t[k]] != rank[text[k]])
                    return false;
            }
            return true;
        };
        auto visit = [&](const Row& r) {
            const unsigned char* t = bytes(r);
            if (r.record > last && std::memcmp(t, text, size_t(n)) == 0
                && Text::SkipTrailingBlanks(t, n, int(r.length)) == n)
                last = r.record;
        };
        for (size_t j = size_t(i); j-- > 0 && begins(m_rows[j]);)
            visit(m_rows[j]);
        for (size_t j = size_t(i) + 1; j < m_rows.size() && begins(m_rows[j]); ++j) {
            const Row& r = m_rows[j];
            if (int(r.length) > n && !Text::IsTrimmedBlank(bytes(r)[n]))
                break;
            visit(r);
        }
        return last;
    }
    // Rows with leading blanks: a twin may have other ones, and lie anywhere.
    const std::string_view key = Trimmed(text, row.length);
    for (const Row& r : m_rows) {
        if (r.record > last && r.length >= key.size() && Trimmed(bytes(r), r.length) == key)
            last = r.record;
    }
    return last;
}

bool ListRows::contains(int i, const QString& key) const
{
    if (key.isEmpty() || i < 0 || i >= size())
        return false;
    if (key != m_lastKey) {
        m_lastKey = key;
        m_lastKeyBytes.clear();
        m_lastKeyPossible = true;
        for (QChar c : key) {
            const int code = Cp1252::CodeOf(c);
            if (code < 0)
                m_lastKeyPossible = false;
            m_lastKeyBytes.append(char(Text::UpperAZOf(static_cast<unsigned char>(code < 0 ? 0 : code))));
        }
    }
    if (!m_lastKeyPossible)
        return false;
    // Folded once, at the first search, and kept until the rows change.
    if (size_t(m_folded.size()) != m_text.size) {
        m_folded = QByteArray(m_text.data, qsizetype(m_text.size));
        for (char& c : m_folded)
            c = char(Text::UpperAZOf(static_cast<unsigned char>(c)));
    }
    const Row& r = m_rows[size_t(i)];
    return ::memmem(m_folded.constData() + r.offset, r.length, m_lastKeyBytes.constData(),
                    size_t(m_lastKeyBytes.size()))
        != nullptr;
}
