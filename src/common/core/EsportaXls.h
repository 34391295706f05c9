#pragma once

#include "common/core/RecordTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;

// One column of an export window after the row number: what the grid shows and
// whether the user may type into it, and what the spreadsheet gets.
struct ExportColumn {
    QString name; // "colCliente"
    QString gridTitle;
    int gridWidth;
    bool editable;
    QStringList fields; // record fields shown in the cell, joined by one blank
    QString exportTitle;
    int exportWidth;
};

// The cells of an export grid: the record's values as windows-1252 bytes in one pool
// for the whole grid (no object per cell), each value trimmed as it is read. What the
// user types into a cell is kept beside them and takes the cell's place; the archive
// never sees it.
class ExportGrid {
public:
    ExportGrid() = default;
    // Forgets every row; the records to come are read through these columns.
    void reset(const RecordTable& table, const std::vector<ExportColumn>& columns);

    int rows() const { return m_rows; }
    int columns() const { return int(m_sources.size()); }

    // Room for this many rows, taken at once: no copying while the grid fills. Pages
    // never written to are never backed by memory, so the room may be generous.
    void reserve(qint64 records);
    // Appends the row of one record.
    void addRecord(const char* record);

    // The cell as the grid shows it (0-based data column, the row number not counted),
    // a control character in the record's value as a blank.
    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);

    // What the user typed into a cell, or nothing when the cell holds the record's value.
    const QString* typed(int row, int column) const;
    // The record's value as stored (windows-1252), without the blanks around it that a
    // joining blank may leave.
    QByteArrayView stored(int row, int column) const;

    // Bytes held by the pool (benchmarks look at it).
    qint64 poolBytes() const { return qint64(m_pool.size()); }

private:
    struct Part {
        int offset;
        int capacity;
    };
    using Source = std::vector<Part>;

    qint64 cellIndex(int row, int column) const { return qint64(row) * columns() + column; }

    std::vector<Source> m_sources;
    int m_widest = 0; // bytes of the longest row the sources can give
    std::vector<char> m_pool;
    std::vector<qint64> m_ends; // where each cell's bytes end in the pool, row by row
    QHash<qint64, QString> m_typed;
    int m_rows = 0;
};

namespace EsportaXls {

// Writes the whole document, one line in windows-1252: the worksheet named sheet, the
// header row of the columns' export titles and widths, then one row per grid row.
// Pieces are gathered and written in large blocks. False when a write fails.
bool Scrivi(QIODevice& out, const QString& sheet, const std::vector<ExportColumn>& columns, const ExportGrid& grid);

// Text as a cell or title holds it: windows-1252 with "&", "<", ">" as entities, a
// character the code page lacks as a numeric character reference and a control
// character as a blank (the document is one line whatever a cell holds).
void AppendText(QByteArray& out, const QString& text);

// The notice shown when the file cannot be written.
QString ErroreEsportazione();
// The question before the export and the one after it.
QString DomandaEsporta();
QString DomandaApri();

} // namespace EsportaXls
