/*
 * Describes where each part of a test report record lies and works out the number a new report is
 * offered. buildFields lists the record's fields in the struct's member order: the heading fields,
 * then the five result columns of thirty rows each, then observations, the delivered flag and the
 * attachment entries. Table() builds that list on its first call and hands the same table to every
 * later caller. ProssimoNumero reads the start value as a signed 32-bit whole number, adds the
 * count of stored reports and may append the year.
 */
#include "reports/core/SchedaRapporto.h"

#include "platform/core/Text.h"

#include <limits>
#include <type_traits>

namespace SchedaRapporto {

namespace {

// Appends one entry per row, named after the column plus the two-digit row, with "txt" before it
// as the control name. Row i starts i * (capacity + 1) bytes after the column, so capacity + 1
// must equal the element's size. The asserted offsets require 121 bytes for a ShortStr<120>
// element, so Parametro row 3 starts at 1684 + 2 * 121 = 1926.
void addRow(std::vector<FieldDef>& fields, const QString& column, const QString& heading, int offset, int capacity)
{
    for (int i = 0; i < Righe; ++i) {
        // Width 2 with '0' fill turns rows 1..30 into "01".."30", so the names match
        // "Parametro01".."Limite30".
        const QString name = column + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        fields.push_back({name, QStringLiteral("txt") + name, offset + i * (capacity + 1), capacity,
                          FieldKind::Text, RowCaption(heading, i + 1)});
    }
}

// Keep the entries in the struct's member order; the table is described as being in layout order,
// and each column's rows go between the heading fields and the tail.
std::vector<FieldDef> buildFields()
{
    using R = TSchedaRapporto;
    std::vector<FieldDef> f = {
        LABRIVO_FIELD(R, Laboratorio, "txtLaboratorio", "Denominazione Laboratorio analisi"),
        LABRIVO_FIELD(R, IndirizzoLab, "txtIndirizzoLab", "Indirizzo e numero civico"),
        LABRIVO_FIELD(R, CittaLab, "txtCittaLab", "CAP, città e provincia"),
        LABRIVO_FIELD(R, PartitaIvaLab, "txtPartitaIvaLab", "Partita IVA"),
        LABRIVO_FIELD(R, CodFiscLab, "txtCodFiscLab", "Codice fiscale"),
        LABRIVO_FIELD(R, EmailLab, "txtEmailLab", "E-mail"),
        LABRIVO_FIELD(R, TelLab, "txtTelLab", "Telefono"),
        LABRIVO_FIELD(R, LiberoLab, "txtLiberoLab", "Campo libero"),
        LABRIVO_FIELD(R, Cliente, "txtCliente", "Committente"),
        LABRIVO_FIELD(R, IndirizzoRes, "txtIndirizzoRes", "Indirizzo e numero civico"),
        LABRIVO_FIELD(R, CapRes, "txtCapRes", "CAP"),
        LABRIVO_FIELD(R, ProvRes, "txtProvRes", "Prov."),
        LABRIVO_FIELD(R, ComuneRes, "txtComuneRes", "Comune di residenza"),
        LABRIVO_FIELD(R, PartitaIva, "txtPartitaIva", "Partita IVA"),
        LABRIVO_FIELD(R, CodFisc, "txtCodFisc", "Codice fiscale"),
        LABRIVO_FIELD(R, NumRap, "txtNumRap", "Rapporto di prova n."),
        LABRIVO_FIELD(R, Data, "txtData", "Data emissione"),
        LABRIVO_FIELD(R, Analisi, "txtAnalisi", "Tipologia di analisi effettuata"),
        LABRIVO_FIELD(R, Campione, "txtCampione", "Campione analizzato"),
        LABRIVO_FIELD(R, LuogoPrel, "txtLuogoPrel", "Luogo prelievo"),
        LABRIVO_FIELD(R, DataPrel, "txtDataPrel", "Data prelievo"),
        LABRIVO_FIELD(R, Cura, "txtCura", "Campionamento a cura di"),
        LABRIVO_FIELD(R, Contenitore, "txtContenitore", "Contenitore utilizzato"),
        LABRIVO_FIELD(R, DataRic, "txtDataRic", "Data ricezione"),
        LABRIVO_FIELD(R, OraRic, "txtOraRic", "Ora ricezione"),
        LABRIVO_FIELD(R, DataInizio, "txtDataInizio", "Data inizio analisi"),
        LABRIVO_FIELD(R, DataFine, "txtDataFine", "Data fine analisi"),
        LABRIVO_FIELD(R, Responsabile, "txtResponsabile", "Responsabile del Laboratorio"),
    };
    // The rows of one column follow each other; the capacity comes from the element type.
#define LABRIVO_COLUMN(Field, Heading) \
    addRow(f, QStringLiteral(#Field), QString::fromUtf8(Heading), int(offsetof(R, Field)), \
           std::remove_extent_t<decltype(R::Field)>::capacity)
    // The macro turns the member name into the column name, takes the first element's offset with
    // offsetof, and reads the capacity from the array's element type through remove_extent_t.
    LABRIVO_COLUMN(Parametro, "Parametro");
    LABRIVO_COLUMN(Metodo, "Metodo di prova");
    LABRIVO_COLUMN(UM, "U.M.");
    LABRIVO_COLUMN(Risultato, "Risultato");
    LABRIVO_COLUMN(Limite, "Limite");
#undef LABRIVO_COLUMN
    // Appended only after the five columns, so the entries for Osservazioni and later members come
    // after the result rows, as they do in the struct.
    const std::vector<FieldDef> tail = {
        LABRIVO_FIELD(R, Osservazioni, "txtOsservazioni", "Osservazioni"),
        LABRIVO_FLAG(R, Consegnato, "chkConsegnato", "Consegnato al committente"),
        LABRIVO_ATTACHMENTS(R),
    };
    f.insert(f.end(), tail.begin(), tail.end());
    return f;
}

} // namespace

// Built on the first call and kept for the rest of the run; every caller gets a reference to the
// same object, and the record Size goes with the field list.
const RecordTable& Table()
{
    static const RecordTable table(Size, buildFields());
    return table;
}

// Returns nothing rather than a number when the start text is unusable or the sum would not fit,
// so the caller can tell that case from a real proposal.
std::optional<QString> ProssimoNumero(const QString& startText, const QString& flagText,
                                      qint64 count, int year)
{
    const QString start = Text::Trim(startText);
    // One leading sign is removed only for the digit test; IsStrANumber sees "12" for "-12", while
    // the conversion below still reads the sign from start.
    const QString digits = start.startsWith(QLatin1Char('-')) || start.startsWith(QLatin1Char('+'))
        ? start.mid(1)
        : start;
    // An empty text, or a sign with nothing after it such as "+", is rejected before any
    // conversion.
    if (digits.isEmpty() || !Text::IsStrANumber(digits))
        return std::nullopt;
    bool ok = false;
    // Converts the trimmed text with its sign; ok is false when the text does not parse as a
    // 64-bit integer.
    const qint64 value = start.toLongLong(&ok);
    // Widened to qint64 so that hi - value below cannot overflow for any value in range. For
    // example, a start of 2147483640 leaves hi - value = 7, so a count of 10 returns nothing.
    constexpr qint64 lo = std::numeric_limits<qint32>::min();
    constexpr qint64 hi = std::numeric_limits<qint32>::max();
    // The start value is a 32-bit whole number and so is the number proposed: a sum
    // beyond it would wrap round into a wrong number.
    if (!ok || value < lo || value > hi || count < 0 || count > hi - value)
        return std::nullopt;
    // Example: a start text of " 5 " and a count of 12 give "17".
    QString number = QString::number(value + count);
    // The flag must equal "Sì" after trimming, with the accent and that case. The year is padded
    // to at least four digits with leading zeros, so a three-digit year gets one leading zero.
    if (Text::Trim(flagText) == QString::fromUtf8("Sì"))
        number += QLatin1Char('/') + QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    return number;
}

} // namespace SchedaRapporto
