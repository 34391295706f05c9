#pragma once

#include "common/core/RecordTable.h"
#include "platform/core/ShortString.h"

#include <QString>

#include <cstddef>
#include <optional>

// One test report of a yearly archive ("<year>.rap"), 13494 bytes. The thirty result
// rows are stored column by column: all parameters, then all methods, units, results
// and limits.
#pragma pack(push, 1)
struct TSchedaRapporto {
    ShortStr<120> Laboratorio;
    ShortStr<120> IndirizzoLab;
    ShortStr<120> CittaLab;
    ShortStr<11> PartitaIvaLab;
    ShortStr<16> CodFiscLab;
    ShortStr<50> EmailLab;
    ShortStr<50> TelLab;
    ShortStr<250> LiberoLab;
    ShortStr<50> Cliente;
    ShortStr<50> IndirizzoRes;
    ShortStr<5> CapRes;
    ShortStr<2> ProvRes;
    ShortStr<50> ComuneRes;
    ShortStr<11> PartitaIva;
    ShortStr<16> CodFisc;
    ShortStr<30> NumRap;
    ShortStr<10> Data;
    ShortStr<120> Analisi;
    ShortStr<120> Campione;
    ShortStr<120> LuogoPrel;
    ShortStr<10> DataPrel;
    ShortStr<120> Cura;
    ShortStr<120> Contenitore;
    ShortStr<10> DataRic;
    ShortStr<5> OraRic;
    ShortStr<10> DataInizio;
    ShortStr<10> DataFine;
    ShortStr<50> Responsabile;
    ShortStr<120> Parametro[30];
    ShortStr<120> Metodo[30];
    ShortStr<30> UM[30];
    ShortStr<30> Risultato[30];
    ShortStr<30> Limite[30];
    ShortStr<250> Osservazioni;
    ShortStr<2> Consegnato;
    ShortStr<250> File01;
    ShortStr<250> File02;
    ShortStr<250> File03;
    ShortStr<250> Desc01;
    ShortStr<250> Desc02;
    ShortStr<250> Desc03;
};
#pragma pack(pop)

static_assert(sizeof(TSchedaRapporto) == 13494, "a test report record is 13494 bytes");
static_assert(offsetof(TSchedaRapporto, Cliente) == 745, "customer block");
static_assert(offsetof(TSchedaRapporto, Responsabile) == 1633, "laboratory manager");
static_assert(offsetof(TSchedaRapporto, Parametro) == 1684, "first result column");
static_assert(offsetof(TSchedaRapporto, Limite) == 10804, "last result column");
static_assert(offsetof(TSchedaRapporto, Consegnato) == 11985, "delivered flag");
static_assert(offsetof(TSchedaRapporto, Desc03) == 13243, "last attachment description");

namespace SchedaRapporto {

constexpr int Size = int(sizeof(TSchedaRapporto));
constexpr int Righe = 30;

// The 186 fields in layout order. Result cells are named like their controls without
// the prefix ("Parametro01" .. "Limite30").
const RecordTable& Table();

// The number a new report receives: the start value plus the reports already stored,
// followed by "/" and the year when the year flag is exactly "Sì" (both texts are
// trimmed). Nothing when the start value is not a whole number or the sum overflows.
std::optional<QString> ProssimoNumero(const QString& startText, const QString& flagText,
                                      qint64 count, int year);

} // namespace SchedaRapporto
