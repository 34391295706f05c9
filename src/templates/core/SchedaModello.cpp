/*
 * Describes the template archive record to the generic record and list code. It provides a field
 * table built from the packed struct's offsets, the list row format, the test for which records
 * are listed, and the pairs used by the import. Row fields come from loops over the thirty rows
 * and four columns, so their names, offsets and captions follow the struct's order.
 */
#include "templates/core/SchedaModello.h"

#include "platform/core/Text.h"

namespace SchedaModello {

namespace {

// These are the field name stems in TRigaParametro's order. Headings must stay aligned with them
// index by index.
const char* const Columns[] = {"Parametro", "Metodo", "UM", "Limite"};
// The columns' headings on the window, in sentence case.
const char* const Headings[] = {"Parametro", "Metodo di prova", "U.M.", "Limite"};

std::vector<FieldDef> buildFields()
{
    using R = TSchedaModello;
    std::vector<FieldDef> f = {
        LABRIVO_FIELD(R, Analisi, "txtAnalisi", "Nome analisi"),
        LABRIVO_FIELD(R, Campione, "txtCampione", "Tipo campione"),
    };
    const int columnOffset[] = {int(offsetof(TRigaParametro, Parametro)), int(offsetof(TRigaParametro, Metodo)),
                                int(offsetof(TRigaParametro, UM)), int(offsetof(TRigaParametro, Limite))};
    const int columnCapacity[] = {decltype(TRigaParametro::Parametro)::capacity,
                                  decltype(TRigaParametro::Metodo)::capacity, decltype(TRigaParametro::UM)::capacity,
                                  decltype(TRigaParametro::Limite)::capacity};
    for (int row = 1; row <= Righe; ++row) {
        // This is where the row starts in the record: row 1 at 242, row 2 at 546, and row 30 at
        // 242 + 29 x 304 = 9058. Row 30 ends at 9362, where File01 begins. Adding a column offset
        // locates a field; for example, Limite02 is at 546 + 273 = 819.
        const int base = int(offsetof(R, Righe)) + (row - 1) * int(sizeof(TRigaParametro));
        for (int c = 0; c < 4; ++c) {
            const QString name = RowField(QString::fromLatin1(Columns[c]), row);
            // The control name is the field name with the txt prefix, for example Metodo07 and
            // txtMetodo07.
            f.push_back({name, QStringLiteral("txt") + name, base + columnOffset[c], columnCapacity[c],
                         FieldKind::Text, RowCaption(QString::fromLatin1(Headings[c]), row)});
        }
    }
    const std::vector<FieldDef> tail = {
        LABRIVO_ATTACHMENTS(R),
    };
    f.insert(f.end(), tail.begin(), tail.end());
    return f;
}

} // namespace

QString FileName() { return QStringLiteral("Parametri_Chimici.pro"); }

const RecordTable& Table()
{
    // The table is built once, on first use, and shared by every caller.
    static const RecordTable table(Size, buildFields());
    return table;
}

// Column Metodo with row 7 gives "Metodo07", because the number is zero-padded to two digits.
QString RowField(const QString& column, int row) { return column + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0')); }

const RowFormat& RigaModello()
{
    // A width of -1 gives the sample type no fixed column, so it is shown in full after its label.
    static const RowFormat format(Table(), {
        {QString(), QStringLiteral("Analisi"), LarghezzaNome},
        {QStringLiteral("  Campione: "), QStringLiteral("Campione"), -1},
    });
    return format;
}

bool Elencato(const char* record)
{
    // Not blank once trimmed (windows-1252 keeps the codes trimming removes as they are).
    const auto& name = reinterpret_cast<const TSchedaModello*>(record)->Analisi;
    // The stored length byte is capped at the capacity before scanning, so the scan never reads
    // past the name's bytes.
    const int length = qMin<int>(name.length, name.capacity);
    // The record is listed when the first non-blank character comes before the end, so an empty or
    // all-blank name is left out.
    return Text::SkipLeadingBlanks(name.text, 0, length) < length;
}

const std::vector<std::pair<QString, QString>>& Importazione()
{
    // The pairs are built once. Their order is name, sample, then Parametro for all thirty rows,
    // then Metodo, UM and Limite the same way. This differs from the table's row-by-row order.
    static const std::vector<std::pair<QString, QString>> pairs = [] {
        std::vector<std::pair<QString, QString>> p = {
            {QStringLiteral("Analisi"), QStringLiteral("txtAnalisi")},
            {QStringLiteral("Campione"), QStringLiteral("txtCampione")},
        };
        for (const char* column : Columns) {
            for (int row = 1; row <= Righe; ++row) {
                const QString name = RowField(QString::fromLatin1(column), row);
                p.emplace_back(name, QStringLiteral("txt") + name);
            }
        }
        return p;
    }();
    return pairs;
}

QString NomeMancante()
{
    return QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il nome dell'analisi.");
}

QString CampioneMancante()
{
    return QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il tipo di campione.");
}

} // namespace SchedaModello
