#include "common/core/EsportaXls.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Text.h"

#include <QIODevice>

namespace {

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Appends bytes that are already windows-1252, with the three markup characters as
// entities.
void appendEscaped(QByteArray& out, const char* p, qint64 n)
{
    qint64 run = 0;
    for (qint64 i = 0; i < n; ++i) {
        const char c = p[i];
        const char* entity = c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : nullptr;
        if (!entity)
            continue;
        out.append(p + run, i - run);
        out.append(entity);
        run = i + 1;
    }
    out.append(p + run, n - run);
}

} // namespace

// ---------------------------------------------------------------------------------
// The grid

void ExportGrid::reset(const RecordTable& table, const std::vector<ExportColumn>& columns)
{
    m_sources.clear();
    for (const ExportColumn& c : columns) {
        Source s;
        for (const QString& name : c.fields) {
            const FieldDef* f = table.find(name);
            Q_ASSERT_X(f, "ExportGrid", "column on a field the record lacks");
            if (f)
                s.push_back({f->offset, f->capacity});
        }
        m_sources.push_back(std::move(s));
    }
    m_pool.clear();
    m_pool.squeeze();
    m_ends.clear();
    m_ends.shrink_to_fit();
    m_typed.clear();
    m_rows = 0;
}

void ExportGrid::addRecord(const char* record)
{
    for (const Source& s : m_sources) {
        for (size_t i = 0; i < s.size(); ++i) {
            if (i > 0)
                m_pool.append(' ');
            const char* field = record + s[i].offset;
            int len = qMin<int>(static_cast<unsigned char>(field[0]), s[i].capacity);
            const char* text = field + 1;
            while (len > 0 && isBlank(text[0])) {
                ++text;
                --len;
            }
            while (len > 0 && isBlank(text[len - 1]))
                --len;
            m_pool.append(text, len);
        }
        m_ends.push_back(m_pool.size());
    }
    ++m_rows;
}

QString ExportGrid::text(int row, int column) const
{
    const qint64 i = cellIndex(row, column);
    const auto typed = m_typed.constFind(i);
    if (typed != m_typed.constEnd())
        return *typed;
    const qint64 begin = i == 0 ? 0 : m_ends[size_t(i - 1)];
    return Cp1252::Decode(m_pool.constData() + begin, int(m_ends[size_t(i)] - begin));
}

void ExportGrid::setText(int row, int column, const QString& text) { m_typed.insert(cellIndex(row, column), text); }

void ExportGrid::appendExported(QByteArray& out, int row, int column) const
{
    const qint64 i = cellIndex(row, column);
    const auto typed = m_typed.constFind(i);
    if (typed != m_typed.constEnd()) {
        EsportaXls::AppendText(out, Text::Trim(*typed));
        return;
    }
    qint64 begin = i == 0 ? 0 : m_ends[size_t(i - 1)];
    qint64 end = m_ends[size_t(i)];
    const char* p = m_pool.constData();
    // A cell of two values may begin or end with their joining blank.
    while (begin < end && isBlank(p[begin]))
        ++begin;
    while (end > begin && isBlank(p[end - 1]))
        --end;
    appendEscaped(out, p + begin, end - begin);
}

// ---------------------------------------------------------------------------------
// The document

namespace EsportaXls {

void AppendText(QByteArray& out, const QString& text)
{
    const QList<uint> chars = text.toUcs4();
    for (uint u : chars) {
        const int code = u <= 0xFFFF ? Cp1252::CodeOf(QChar(char16_t(u))) : -1;
        if (code == '&')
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
    // Enough to write at the disk's pace, little enough to stay out of the way.
    constexpr qint64 BlockBytes = qint64(1) << 20;
    QByteArray block;
    block.reserve(BlockBytes + 64 * 1024);
    auto flush = [&]() {
        if (block.isEmpty())
            return true;
        const bool ok = out.write(block) == block.size();
        block.resize(0);
        return ok;
    };

    block.append("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                 "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                 "xmlns=\"http://www.w3.org/TR/REC-html40\">"
                 "<head>"
                 "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
                 "<!--[if gte mso 9]><xml>"
                 "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
                 "<x:Name>");
    AppendText(block, sheet);
    block.append("</x:Name>"
                 "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
                 "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
                 "<x:ProtectContents>False</x:ProtectContents>"
                 "<x:ProtectObjects>False</x:ProtectObjects>"
                 "<x:ProtectScenarios>False</x:ProtectScenarios>"
                 "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
                 "</xml><![endif]--></head><body><table x:str>"
                 "<tr>");
    for (const ExportColumn& c : columns) {
        block.append("<td style=\"text-align: left; font-weight: bold;\" width=");
        block.append(QByteArray::number(c.exportWidth));
        block.append('>');
        AppendText(block, c.exportTitle);
        block.append("</td>");
    }
    block.append("</tr>");

    const int n = qMin<int>(grid.columns(), int(columns.size()));
    for (int r = 0; r < grid.rows(); ++r) {
        block.append("<tr>");
        for (int c = 0; c < n; ++c) {
            block.append("<td style=\"text-align: left;\">");
            grid.appendExported(block, r, c);
            block.append("</td>");
        }
        block.append("</tr>");
        if (block.size() >= BlockBytes && !flush())
            return false;
    }
    block.append("</table></body></html>");
    return flush();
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
