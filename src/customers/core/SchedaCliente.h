#pragma once

#include "common/core/RecordTable.h"
#include "platform/core/ShortString.h"

#include <QString>
#include <QStringList>

#include <cstddef>

// One customer card of "Clienti.pro", 3372 bytes, fields one after the other.
#pragma pack(push, 1)
struct TSchedaCliente {
    ShortStr<50> Cliente;
    ShortStr<30> DataNasc;
    ShortStr<50> ComuneNasc;
    ShortStr<2> ProvNasc;
    ShortStr<1> Sesso;
    ShortStr<50> Recapito;
    ShortStr<50> IndirizzoRes;
    ShortStr<2> ProvRes;
    ShortStr<50> ComuneRes;
    ShortStr<5> CapRes;
    ShortStr<250> Pagamento;
    ShortStr<30> TelCasa;
    ShortStr<30> TelUff;
    ShortStr<30> TelCel;
    ShortStr<30> Fax;
    ShortStr<50> Email;
    ShortStr<16> CodFisc;
    ShortStr<30> Carta;
    ShortStr<30> ScadeCarta;
    ShortStr<11> PartitaIva;
    ShortStr<27> Iban;
    ShortStr<120> Documento;
    ShortStr<50> Occupazione;
    ShortStr<50> StatoCivile;
    ShortStr<120> Titoli;
    ShortStr<120> Prodotti;
    ShortStr<50> Zona;
    ShortStr<250> Questioni;
    ShortStr<250> Note;
    ShortStr<2> Ricontatta;
    ShortStr<250> File01;
    ShortStr<250> File02;
    ShortStr<250> File03;
    ShortStr<250> Desc01;
    ShortStr<250> Desc02;
    ShortStr<250> Desc03;
};
#pragma pack(pop)

static_assert(sizeof(TSchedaCliente) == 3372, "a customer card is 3372 bytes");
static_assert(offsetof(TSchedaCliente, Pagamento) == 300, "payment terms");
static_assert(offsetof(TSchedaCliente, Iban) == 817, "IBAN");
static_assert(offsetof(TSchedaCliente, Ricontatta) == 1863, "recall flag");
static_assert(offsetof(TSchedaCliente, Desc03) == 3121, "last attachment description");

namespace SchedaCliente {

constexpr int Size = int(sizeof(TSchedaCliente));

// The customer archive in the program folder.
QString FileName();

// The 36 fields in layout order, each with the control that shows it.
const RecordTable& Table();

// The province codes the two province fields offer, in list order.
const QStringList& Province();

// Shown when a card is saved without the customer's name.
QString NomeMancante();

} // namespace SchedaCliente
