#pragma once

#include "common/core/RecordTable.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// The pure parts every list window shares: the row of a record (RigaElenco), the
// order of the rows, the rows of one list with the records they came from, the
// find-next step (TrovaInElenco) and the multi-filter search (CercaSchede).
//
// A list window supplies only a RowFormat (its columns), which records it lists
// (a predicate, or a RecordFilter built from its filter edits) and where a
// double-clicked record goes; see common/ListWindow.h.

// The row of a record: columns (at most sixteen) one after the other, each preceded
// by its fixed separator. A column of width n shows the field's value (trimmed) filled with
// blanks or cut to exactly n characters; the last column (width < 0) shows the value
// as it stands, neither filled nor cut. A row is one line: a control character stored
// in a field (a line break, a tab) shows as a blank, in the list, in its summary and
// in the row a double click rebuilds alike.
class RowFormat {
public:
    struct Part {
        QString separator; // printed before the column
        QString field; // the record table's field name
        int width; // characters; < 0 for the last column
    };

    // Every named field must be in the table; the last part must be the open column.
    RowFormat(const RecordTable& table, std::vector<Part> parts);

    QString RigaElenco(const char* record) const;
    // The same row in the code page's bytes, written to out when it fits in room;
    // returns its length either way.
    qsizetype WriteRow(const char* record, char* out, qsizetype room) const;
    int recordSize() const { return m_recordSize; }
    // Characters before the last column.
    int fixedLength() const { return m_fixed; }
    // The longest row the format can build.
    int maxLength() const { return m_max; }

private:
    struct Column {
        QByteArray separator; // in the code page
        int offset;
        int capacity;
        int width;
    };
    std::vector<Column> m_columns;
    int m_recordSize;
    int m_fixed = 0;
    int m_max = 0;
};

namespace Elenco {

// The list order: character by character, a-z counting as A-Z and every other
// character by its code; a row that begins a longer one comes first.
bool Precedes(QStringView a, QStringView b);
// The text the order compares (a-z turned into A-Z); also what find-next searches.
QString SortKey(const QString& row);

// Find-next over `count` rows. `selected` is the selected row (-1: none); `contains`
// says whether row i holds a key (already in SortKey form, never empty).
struct FindResult {
    bool emptyList = false; // the notice is due; nothing else changed
    int selection = -1; // the row to select
};
FindResult TrovaInElenco(int count, int selected, const QString& typed, QString& ultimaChiave,
                         const std::function<bool(int row, const QString& key)>& contains);

} // namespace Elenco

// The rows of one list, with the record each came from. Rows are added in file
// order and sorted once, at the end.
//
// The rows are kept as the code page's bytes, one after the other in one block (a
// row's characters are the decoded bytes of its record's fields and the separators),
// so that a list of a hundred thousand rows costs a few allocations, not one each.
class ListRows {
public:
    void clear();
    // Room for about so many rows of so many characters in all.
    void reserve(qint64 rows, qint64 bytes);
    // The row of a record, as format builds it.
    void add(const RowFormat& format, const char* record, qint64 n);
    // A row given as text; a character the code page lacks is kept as "?".
    void add(const QString& text, qint64 n);
    // Sorts (stable: equal rows keep their file order).
    void finish();

    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    QString text(int i) const;
    // The record row i came from.
    qint64 record(int i) const { return m_rows[size_t(i)].record; }
    // Of the listed records whose row equals row i (both trimmed), the last one: the
    // record a double click on row i loads. A pass over the rows kept here.
    qint64 lastRecordOf(int i) const;
    // Whether row i holds key (SortKey form). An empty key is in no row.
    bool contains(int i, const QString& key) const;

private:
    struct Row {
        std::array<quint64, 2> prefix; // the first sixteen characters in list order
        qint64 record;
        quint32 offset;
        quint32 length;
    };
    static_assert(std::is_trivially_copyable_v<Row>, "rows are plain values");
    void added(qsizetype start);
    const unsigned char* bytes(const Row& r) const;

    // One block of bytes, grown by doubling.
    struct Block {
        char* data = nullptr;
        size_t size = 0;
        size_t capacity = 0;
        Block() = default;
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        ~Block();
        void reserve(size_t n);
        void release();
        void swap(Block& other);
    };
    // The rows themselves, plain values in a block of their own.
    class RowArray {
    public:
        size_t size() const { return m_count; }
        bool empty() const { return m_count == 0; }
        Row* begin() const { return reinterpret_cast<Row*>(m_block.data); }
        Row* end() const { return begin() + m_count; }
        Row& operator[](size_t i) const { return begin()[i]; }
        Row& back() const { return begin()[m_count - 1]; }
        void reserve(size_t n) { m_block.reserve(n * sizeof(Row)); }
        void resize(size_t n)
        {
            reserve(n);
            m_count = n;
        }
        void push_back(const Row& r)
        {
            if ((m_count + 1) * sizeof(Row) > m_block.capacity)
                m_block.reserve(std::max<size_t>(2 * m_block.capacity, 64 * sizeof(Row)));
            begin()[m_count++] = r;
        }
        void clear()
        {
            m_block.release();
            m_count = 0;
        }
        void swap(RowArray& other)
        {
            m_block.swap(other.m_block);
            std::swap(m_count, other.m_count);
        }

    private:
        Block m_block;
        size_t m_count = 0;
    };

    RowArray m_rows;
    Block m_text;
    bool m_leadingBlanks = false; // some row begins with a blank (or is empty)
    mutable QByteArray m_folded; // m_text with a-z folded, made at the first find
    mutable QString m_lastKey;
    mutable QByteArray m_lastKeyBytes;
    mutable bool m_lastKeyPossible = false;
};

// CercaSchede's test of one record: every non-blank filter must occur in its own
// field, the letters A-Z and a-z counting as one; a filter keeps its blanks. The
// filters are prepared once, the fields are compared as the stored bytes, a control
// character as the blank the list shows.
class RecordFilter {
public:
    struct Filter {
        QString text; // as typed
        int offset;
        int capacity;
    };
    RecordFilter() = default;
    explicit RecordFilter(const std::vector<Filter>& filters);

    // Filters whose trimmed text is not empty.
    int nonBlank() const { return int(m_filters.size()); }
    bool accepts(const char* record) const;

private:
    struct Prepared {
        QByteArray bytes; // windows-1252, a-z folded
        int offset;
        int capacity;
        bool possible; // false when the text holds a character the code page lacks
    };
    std::vector<Prepared> m_filters;
};
