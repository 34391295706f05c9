/*
 * Builds a list row from a packed record. The constructor turns each Part into a column: its
 * separator as code-page bytes, the field's offset and capacity, and its width. It also sums the
 * fixed and longest lengths. WriteRow measures first and writes only when the whole row fits.
 * RigaElenco calls it twice, once to size a buffer and once to fill it. TextOf maps the bytes back
 * to text through a 256-entry table.
 */
#include "common/core/RowFormat.h"

#include "platform/core/Cp1252.h"
#include "platform/core/ShortString.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The code page as one table, read from the program's own mapping once.
const std::array<char16_t, 256>& CodePage()
{
    // The table is built on first use only; a function-local static is initialised once even when
    // threads race for it.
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

// Short copies without a library call each: rows are made of a dozen short pieces.
inline void CopyShort(char* to, const char* from, int n)
{
    // Copies blocks of 16, then the remainder by its bits; e.g. n = 23 copies 16, then 4, 2 and 1
    // bytes.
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

inline void FillBlanks(char* to, int n)
{
    // Up to 64 blanks go to CopyShort in one call: n = 64 skips the loop, and n = 100 copies 64
    // then 36.
    for (; n > 64; n -= 64, to += 64)
        std::memcpy(to, Blanks, 64);
    CopyShort(to, Blanks, n);
}

// Copies a field's text into a row, control characters as blanks (looked for byte by
// byte only in the few texts that may hold one).
inline void CopyShown(char* to, const unsigned char* from, int n)
{
    CopyShort(to, reinterpret_cast<const char*>(from), n);
    // The plain copy stands unless the test finds a possible control character; then every byte is
    // rewritten through ShownByte.
    if (!Cp1252::MayHoldControls(reinterpret_cast<const char*>(from), n))
        return;
    for (int i = 0; i < n; ++i)
        to[i] = Cp1252::ShownByte[from[i]];
}

} // namespace

RowFormat::RowFormat(const RecordTable& table, std::vector<Part> parts)
    : m_recordSize(table.size())
{
    Q_ASSERT_X(parts.size() <= 16, "RowFormat", "at most sixteen columns");
    // With asserts off, parts past sixteen are dropped, matching the sixteen spans WriteRow keeps
    // on the stack.
    parts.resize(std::min<size_t>(parts.size(), 16));
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        const FieldDef* f = table.find(p.field);
        Q_ASSERT_X(f, "RowFormat", "field not in the table");
        Q_ASSERT_X((p.width < 0) == (i + 1 == parts.size()), "RowFormat", "only the last column is open");
        if (!f)
            continue;
        m_columns.push_back({Cp1252::Encode(p.separator), f->offset, f->capacity, p.width});
        // E.g. take parts " " with width 10 and " | " open on a 30-byte field. Fixed = 1 + 10 + 3
        // = 14, and max = 14 + 30 = 44.
        m_fixed += int(p.separator.size()) + std::max(0, p.width);
        m_max += int(p.separator.size()) + (p.width < 0 ? f->capacity : p.width);
    }
}

QString RowFormat::RigaElenco(const char* record) const
{
    // Room 0 makes the first call only measure; the second writes into a buffer of exactly that
    // length.
    QByteArray bytes(WriteRow(record, nullptr, 0), Qt::Uninitialized);
    WriteRow(record, bytes.data(), bytes.size());
    return TextOf(bytes.constData(), bytes.size());
}

QString RowFormat::TextOf(const char* bytes, qsizetype length)
{
    const auto& page = CodePage();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    QString text(length, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < length; ++i)
        out[i] = page[in[i]];
    return text;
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
    for (size_t c = 0; c < columns; ++c) {
        const Column& col = m_columns[c];
        ShortString::TrimmedBytes(record + col.offset, col.capacity, spans[c].text, spans[c].length);
        total += col.separator.size() + (col.width < 0 ? spans[c].length : col.width);
    }
    // Nothing is written when the row doesn't fit, and the caller gets the length it needs.
    if (total > room)
        return total;
    char* to = out;
    for (size_t c = 0; c < columns; ++c) {
        const Column& col = m_columns[c];
        CopyShort(to, col.separator.constData(), int(col.separator.size()));
        to += col.separator.size();
        // E.g. with width 10, a 14-character value shows its first 10, and a 6-character one shows
        // 6 with 4 blanks after it.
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
