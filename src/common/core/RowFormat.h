#pragma once

#include "common/core/RecordTable.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The row of a record: columns (at most sixteen) one after the other, each preceded
// by its fixed separator. A column of width n shows the field's value (trimmed) filled with
// blanks or cut to exactly n characters; the last column (width < 0) shows the value
// as it stands, neither filled nor cut. A row is one line: a control character stored
// in a field (a line break, a tab) shows as a blank, in the list, in its summary and
// in the row a double click rebuilds alike.
//
// A list window supplies only a RowFormat (its columns), which records it lists
// (a predicate, or a RecordFilter built from its filter edits) and where a
// double-clicked record goes; see common/ListWindow.h.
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
    // The text of a row's bytes.
    static QString TextOf(const char* bytes, qsizetype length);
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
