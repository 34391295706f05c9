#pragma once

#include "common/core/RowFormat.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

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
