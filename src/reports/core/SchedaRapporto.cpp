#include "reports/core/SchedaRapporto.h"

#include "platform/core/Text.h"

#include <limits>
#include <type_traits>

namespace SchedaRapporto {

namespace {

void addRow(std::vector<FieldDef>& fields, const QString& column, int offset, int capacity)
{
    for (int i = 0; i < Righe; ++i) {
        const QString name = column + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        fields.push_back({name, QStringLiteral("txt") + name, offset + i * (capacity + 1), capacity,
                          FieldKind::Text});
    }
}

std::vector<FieldDef> buildFields()
{
    using R = TSchedaRapporto;
    std::vector<FieldDef> f = {
        LABRIVO_FIELD(R, Laboratorio, "txtLaboratorio"),
        LABRIVO_FIELD(R, IndirizzoLab, "txtIndirizzoLab"),
        LABRIVO_FIELD(R, CittaLab, "txtCittaLab"),
        LABRIVO_FIELD(R, PartitaIvaLab, "txtPartitaIvaLab"),
        LABRIVO_FIELD(R, CodFiscLab, "txtCodFiscLab"),
        LABRIVO_FIELD(R, EmailLab, "txtEmailLab"),
        LABRIVO_FIELD(R, TelLab, "txtTelLab"),
        LABRIVO_FIELD(R, LiberoLab, "txtLiberoLab"),
        LABRIVO_FIELD(R, Cliente, "txtCliente"),
        LABRIVO_FIELD(R, IndirizzoRes, "txtIndirizzoRes"),
        LABRIVO_FIELD(R, CapRes, "txtCapRes"),
        LABRIVO_FIELD(R, ProvRes, "txtProvRes"),
        LABRIVO_FIELD(R, ComuneRes, "txtComuneRes"),
        LABRIVO_FIELD(R, PartitaIva, "txtPartitaIva"),
        LABRIVO_FIELD(R, CodFisc, "txtCodFisc"),
        LABRIVO_FIELD(R, NumRap, "txtNumRap"),
        LABRIVO_FIELD(R, Data, "txtData"),
        LABRIVO_FIELD(R, Analisi, "txtAnalisi"),
        LABRIVO_FIELD(R, Campione, "txtCampione"),
        LABRIVO_FIELD(R, LuogoPrel, "txtLuogoPrel"),
        LABRIVO_FIELD(R, DataPrel, "txtDataPrel"),
        LABRIVO_FIELD(R, Cura, "txtCura"),
        LABRIVO_FIELD(R, Contenitore, "txtContenitore"),
        LABRIVO_FIELD(R, DataRic, "txtDataRic"),
        LABRIVO_FIELD(R, OraRic, "txtOraRic"),
        LABRIVO_FIELD(R, DataInizio, "txtDataInizio"),
        LABRIVO_FIELD(R, DataFine, "txtDataFine"),
        LABRIVO_FIELD(R, Responsabile, "txtResponsabile"),
    };
    // The rows of one column follow each other; the capacity comes from the element type.
#define LABRIVO_COLUMN(Field) \
    addRow(f, QStringLiteral(#Field), int(offsetof(R, Field)), \
           std::remove_extent_t<decltype(R::Field)>::capacity)
    LABRIVO_COLUMN(Parametro);
    LABRIVO_COLUMN(Metodo);
    LABRIVO_COLUMN(UM);
    LABRIVO_COLUMN(Risultato);
    LABRIVO_COLUMN(Limite);
#undef LABRIVO_COLUMN
    const std::vector<FieldDef> tail = {
        LABRIVO_FIELD(R, Osservazioni, "txtOsservazioni"),
        LABRIVO_FLAG(R, Consegnato, "chkConsegnato"),
        LABRIVO_FIELD(R, File01, "lblFile01"),
        LABRIVO_FIELD(R, File02, "lblFile02"),
        LABRIVO_FIELD(R, File03, "lblFile03"),
        LABRIVO_FIELD(R, Desc01, "lblDesc01"),
        LABRIVO_FIELD(R, Desc02, "lblDesc02"),
        LABRIVO_FIELD(R, Desc03, "lblDesc03"),
    };
    f.insert(f.end(), tail.begin(), tail.end());
    return f;
}

} // namespace

const RecordTable& Table()
{
    static const RecordTable table(Size, buildFields());
    return table;
}

std::optional<QString> ProssimoNumero(const QString& startText, const QString& flagText,
                                      qint64 count, int year)
{
    const QString start = Text::Trim(startText);
    const QString digits = start.startsWith(QLatin1Char('-')) || start.startsWith(QLatin1Char('+'))
        ? start.mid(1)
        : start;
    if (digits.isEmpty() || !Text::IsStrANumber(digits))
        return std::nullopt;
    bool ok = false;
    const qint64 value = start.toLongLong(&ok);
    constexpr qint64 lo = std::numeric_limits<qint32>::min();
    constexpr qint64 hi = std::numeric_limits<qint32>::max();
    // The start value is a 32-bit whole number and so is the number proposed: a sum
    // beyond it would wrap round into a wrong number.
    if (!ok || value < lo || value > hi || count < 0 || count > hi - value)
        return std::nullopt;
    QString number = QString::number(value + count);
    if (Text::Trim(flagText) == QString::fromUtf8("Sì"))
        number += QLatin1Char('/') + QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    return number;
}

} // namespace SchedaRapporto
