#pragma once

#include "common/core/RowFormat.h"
#include "common/core/RecordTable.h"
#include "platform/core/ShortString.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <utility>
#include <vector>

// One parameter row of a template, 304 bytes.
#pragma pack(push, 1)
struct TRigaParametro {
    ShortStr<120> Parametro;
    ShortStr<120> Metodo;
    ShortStr<30> UM;
    ShortStr<30> Limite;
};

// One analysis template of "Parametri_Chimici.pro", 10868 bytes: the thirty rows are
// stored one after the other, each with its four fields together.
struct TSchedaModello {
    ShortStr<120> Analisi;
    ShortStr<120> Campione;
    TRigaParametro Righe[30];
    ShortStr<250> File01;
    ShortStr<250> File02;
    ShortStr<250> File03;
    ShortStr<250> Desc01;
    ShortStr<250> Desc02;
    ShortStr<250> Desc03;
};
#pragma pack(pop)

static_assert(sizeof(TRigaParametro) == 304, "a template row is 304 bytes");
static_assert(offsetof(TRigaParametro, Metodo) == 121, "method");
static_assert(offsetof(TRigaParametro, UM) == 242, "unit");
static_assert(offsetof(TRigaParametro, Limite) == 273, "limit");
static_assert(sizeof(TSchedaModello) == 10868, "a template record is 10868 bytes");
static_assert(offsetof(TSchedaModello, Righe) == 242, "first row");
static_assert(offsetof(TSchedaModello, File01) == 9362, "first attachment path");
static_assert(offsetof(TSchedaModello, Desc01) == 10115, "first attachment description");
static_assert(offsetof(TSchedaModello, Desc03) == 10617, "last attachment description");

namespace SchedaModello {

constexpr int Size = int(sizeof(TSchedaModello));
constexpr int Righe = 30;
constexpr int RighePerPagina = 15;
constexpr int LarghezzaNome = 40; // the name's column in the list rows

// The template archive in the program folder.
QString FileName();

// The 128 fields in layout order: the name, the sample type, the thirty rows (parameter,
// method, unit, limit of row 1, then of row 2...), the attachment paths and descriptions.
// Row fields are named like their controls without the prefix ("Parametro01", "Limite30").
const RecordTable& Table();

// "Parametro" + row 1..30 written with two digits.
QString RowField(const QString& column, int row);

// RigaModello, the row of the search and import lists: the name in a column of 40
// characters, "  Campione: ", the sample type in full.
const RowFormat& RigaModello();
// A template is listed when its name, trimmed, is not empty.
bool Elencato(const char* record);

// What the import into a test report writes: template field, report control, in the
// order they are set (name, sample, then each column over the thirty rows).
const std::vector<std::pair<QString, QString>>& Importazione();

// Shown when Save finds a mandatory field empty.
QString NomeMancante();
QString CampioneMancante();

} // namespace SchedaModello
