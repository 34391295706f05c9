/*
 * Writes an export grid as a one-line HTML table in windows-1252 that a spreadsheet opens as a
 * worksheet, and keeps the grid's cells in one byte pool. ExportGrid::reset fixes which record
 * fields feed each column, reserve sizes the pool, addRecord appends a row per record, and setText
 * lays user edits over cells without touching the pool. Scrivi walks the grid through a
 * BlockWriter that buffers up to 1 MiB and writes nothing after the first failed write.
 */
#include "common/core/EsportaXls.h"

#include "platform/core/Cp1252.h"
#include "platform/core/ShortString.h"
#include "platform/core/Text.h"

#include <QIODevice>

#include <cstring>
#include <sys/mman.h>

namespace {

// Gathers the pieces of the document and hands them to the device in large blocks.
// After a failed write nothing more is written.
class BlockWriter {
public:
    explicit BlockWriter(QIODevice& out)
        : m_out(out)
        , m_buffer(size_t(Block))
    {
    }

    // A piece that does not fit in what is left of the buffer flushes it first, and a piece larger
    // than the whole buffer then goes straight to the device. With 1,048,000 bytes used, a
    // 1,000-byte piece gives 1,049,000 > 1,048,576, so the buffer is flushed and the piece starts
    // it afresh.
    void put(const char* p, qint64 n)
    {
        if (m_used + n > Block) {
            flush();
            if (n > Block) {
                write(p, n);
                return;
            }
        }
        std::memcpy(m_buffer.data() + m_used, p, size_t(n));
        m_used += n;
    }
    template <size_t N>
    void put(const char (&literal)[N])
    {
        put(literal, qint64(N - 1));
    }
    void put(const QByteArray& b) { put(b.constData(), b.size()); }

    // Bytes already in windows-1252, the markup characters as entities and a control
    // character (a stored line break, a tab) as a blank: the document stays one line.
    void putEscaped(QByteArrayView text)
    {
        const char* p = text.data();
        const qint64 n = text.size();
        // Most cells hold none of them: one copy, found out at memchr's pace.
        if (!std::memchr(p, '&', size_t(n)) && !std::memchr(p, '<', size_t(n)) && !std::memchr(p, '>', size_t(n))
            && !Cp1252::MayHoldControls(p, n)) {
            put(p, n);
            return;
        }
        // run marks the start of the bytes not yet written; each special byte writes the plain run
        // before it, then its replacement.
        qint64 run = 0;
        for (qint64 i = 0; i < n; ++i) {
            const char c = p[i];
            if (c != '&' && c != '<' && c != '>' && !Cp1252::IsControlByte(static_cast<unsigned char>(c)))
                continue;
            put(p + run, i - run);
            if (c == '&')
                put("&amp;");
            else if (c == '<')
                put("&lt;");
            else if (c == '>')
                put("&gt;");
            else
                put(" ");
            run = i + 1;
        }
        put(p + run, n - run);
    }

    // Returns false if this or any earlier write failed; a second call finds the buffer empty and
    // writes nothing.
    bool flush()
    {
        write(m_buffer.data(), m_used);
        m_used = 0;
        return m_ok;
    }
    bool ok() const { return m_ok; }

private:
    // Enough to write at the disk's pace, little enough to stay in the caches.
    static constexpr qint64 Block = qint64(1) << 20;

    // Once a write comes back short, m_ok stays false and every later write is skipped.
    void write(const char* p, qint64 n)
    {
        if (m_ok && n > 0)
            m_ok = m_out.write(p, n) == n;
    }

    QIODevice& m_out;
    std::vector<char> m_buffer;
    qint64 m_used = 0;
    bool m_ok = true;
};

} // namespace

// ---------------------------------------------------------------------------------
// The grid

void ExportGrid::reset(const RecordTable& table, const std::vector<ExportColumn>& columns)
{
    // Each column becomes a list of (offset, capacity) parts, one per field the table has;
    // m_widest adds each field's capacity plus one, leaving room for the joining blanks.
    m_sources.clear();
    m_widest = 0;
    for (const ExportColumn& c : columns) {
        Source s;
        for (const QString& name : c.fields) {
            const FieldDef* f = table.find(name);
            Q_ASSERT_X(f, "ExportGrid", "column on a field the record lacks");
            if (f)
                s.push_back({f->offset, f->capacity});
            m_widest += f ? f->capacity + 1 : 0;
        }
        m_sources.push_back(std::move(s));
    }
    m_pool.clear();
    m_pool.shrink_to_fit();
    m_ends.clear();
    m_ends.shrink_to_fit();
    m_typed.clear();
    m_rows = 0;
}

void ExportGrid::reserve(qint64 records)
{
    if (records <= 0)
        return;
    // Reserves records times m_widest bytes beyond what the pool already holds, the most those
    // rows can take, so that many rows fit without reallocating.
    m_pool.reserve(size_t(m_pool.size()) + size_t(records) * size_t(m_widest));
#ifdef MADV_HUGEPAGE
    // Hundreds of megabytes of cells: ask for large pages, one fault per 2 MiB instead
    // of one per 4 KiB (advice only; nothing changes where it is not followed).
    constexpr uintptr_t Huge = uintptr_t(2) << 20;
    // Only whole 2 MiB pages inside the reserved range are advised: begin rounds up and end rounds
    // down, so a pool starting at 0x1003000 is advised from 0x1200000.
    const uintptr_t begin = (uintptr_t(m_pool.data()) + Huge - 1) & ~(Huge - 1);
    const uintptr_t end = (uintptr_t(m_pool.data()) + m_pool.capacity()) & ~(Huge - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), size_t(end - begin), MADV_HUGEPAGE);
#endif
    m_ends.reserve(m_ends.size() + size_t(records) * m_sources.size());
}

void ExportGrid::addRecord(const char* record)
{
    for (const Source& s : m_sources) {
        for (size_t i = 0; i < s.size(); ++i) {
            if (i > 0)
                m_pool.push_back(' ');
            const char* field = record + s[i].offset;
            const unsigned char* text = nullptr;
            int len = 0;
            ShortString::TrimmedBytes(field, s[i].capacity, text, len);
            m_pool.insert(m_pool.end(), text, text + len);
        }
        // An end offset is pushed after every column, even an empty one, so cell i always spans
        // m_ends[i-1] to m_ends[i].
        m_ends.push_back(qint64(m_pool.size()));
    }
    ++m_rows;
}

QString ExportGrid::text(int row, int column) const
{
    const qint64 i = cellIndex(row, column);
    const auto typed = m_typed.constFind(i);
    if (typed != m_typed.constEnd())
        return *typed;
    // Cells lie row by row: with 3 columns, row 1 column 2 is cell 5, whose bytes run from
    // m_ends[4] to m_ends[5]; cell 0 starts at the pool's beginning.
    const qint64 begin = i == 0 ? 0 : m_ends[size_t(i - 1)];
    return Text::ControlsAsBlanks(Cp1252::Decode(m_pool.data() + begin, int(m_ends[size_t(i)] - begin)));
}

void ExportGrid::setText(int row, int column, const QString& text) { m_typed.insert(cellIndex(row, column), text); }

const QString* ExportGrid::typed(int row, int column) const
{
    if (m_typed.isEmpty())
        return nullptr;
    const auto t = m_typed.constFind(cellIndex(row, column));
    return t == m_typed.constEnd() ? nullptr : &*t;
}

QByteArrayView ExportGrid::stored(int row, int column) const
{
    const qint64 i = cellIndex(row, column);
    const qint64 begin = i == 0 ? 0 : m_ends[size_t(i - 1)];
    const qint64 end = m_ends[size_t(i)];
    const char* cell = m_pool.data() + begin;
    // A column joining several fields can be left with blanks at either end when a field is empty;
    // they are cut here without copying the bytes.
    const int b = Text::SkipLeadingBlanks(cell, 0, int(end - begin));
    const int e = Text::SkipTrailingBlanks(cell, b, int(end - begin));
    return QByteArrayView(cell + b, e - b);
}

// ---------------------------------------------------------------------------------
// The document

namespace EsportaXls {

void AppendText(QByteArray& out, const QString& text)
{
    // Converting to UCS-4 turns a surrogate pair into one code point, so a character beyond 16
    // bits yields one numeric reference, e.g. U+1F600 as "&#128512;".
    const QList<uint> chars = text.toUcs4();
    for (uint u : chars) {
        const int code = u <= 0xFFFF ? Cp1252::CodeOf(QChar(char16_t(u))) : -1;
        // Control characters are tested first, so they become blanks before any code-page lookup;
        // a 16-bit character the code page lacks also gets a numeric reference.
        if (u <= 0xFFFF && Text::IsControl(char16_t(u)))
            out.append(' ');
        else if (code == '&')
            out.append("&amp;");
        else if (code == '<')
            out.append("&lt;");
        else if (code == '>')
            out.append("&gt;");
        else if (code >= 0)
            out.append(char(code));
        else
            out.append("&#" + QByteArray::number(u) + ';');
    }
}

bool Scrivi(QIODevice& out, const QString& sheet, const std::vector<ExportColumn>& columns, const ExportGrid& grid)
{
    BlockWriter w(out);
    QByteArray text;
    // One scratch array is reused for every title and typed cell, emptied by resize(0) each time.
    auto putText = [&w, &text](const QString& s) {
        text.resize(0);
        AppendText(text, s);
        w.put(text);
    };

    w.put("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
          "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
          "xmlns=\"http://www.w3.org/TR/REC-html40\">"
          "<head>"
          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
          "<!--[if gte mso 9]><xml>"
          "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
          "<x:Name>");
    putText(sheet);
    w.put("</x:Name>"
          "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
          "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
          "<x:ProtectContents>False</x:ProtectContents>"
          "<x:ProtectObjects>False</x:ProtectObjects>"
          "<x:ProtectScenarios>False</x:ProtectScenarios>"
          "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
          "</xml><![endif]--></head><body><table x:str>"
          "<tr>");
    for (const ExportColumn& c : columns) {
        w.put("<td style=\"text-align: left; font-weight: bold;\" width=");
        w.put(QByteArray::number(c.exportWidth));
        w.put(">");
        putText(c.exportTitle);
        w.put("</td>");
    }
    w.put("</tr>");

    // Data cells cover only the columns both the grid and the list have, while the header row has
    // one cell per list column.
    const int n = qMin<int>(grid.columns(), int(columns.size()));
    // Rows stop as soon as a write has failed; the closing tags are still handed over but not
    // written.
    for (int r = 0; r < grid.rows() && w.ok(); ++r) {
        w.put("<tr>");
        for (int c = 0; c < n; ++c) {
            w.put("<td style=\"text-align: left;\">");
            // Typed text is trimmed and converted from Unicode; stored bytes are already
            // windows-1252 and only need escaping.
            if (const QString* typed = grid.typed(r, c))
                putText(Text::Trim(*typed));
            else
                w.putEscaped(grid.stored(r, c));
            w.put("</td>");
        }
        w.put("</tr>");
    }
    w.put("</table></body></html>");
    // The final flush writes the remainder and reports whether every write succeeded.
    return w.flush();
}

QString ErroreEsportazione()
{
    return QString::fromUtf8("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                             "Accertarsi che il file di Excel non sia già aperto.");
}

QString DomandaEsporta()
{
    return QString::fromUtf8("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero "
                             "di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
}

QString DomandaApri()
{
    return QString::fromUtf8("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                             "Si vuole aprire il file di Excel?");
}

} // namespace EsportaXls
