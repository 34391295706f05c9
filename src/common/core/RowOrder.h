#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <functional>

// The order of a list's rows and the find-next step (TrovaInElenco) over them.
namespace Elenco {

// The list order: character by character, a-z counting as A-Z and every other
// character by its code; a row that begins a longer one comes first.
bool Precedes(QStringView a, QStringView b);
// The text the order compares (a-z turned into A-Z); also what find-next searches.
QString SortKey(const QString& row);
// The same order on the code page's bytes: each byte's place, starting at 1 so that
// a row that ends sorts before any longer one.
const std::array<quint8, 256>& ByteRanks();

// Find-next over `count` rows. `selected` is the selected row (-1: none); `contains`
// says whether row i holds a key (already in SortKey form, never empty).
struct FindResult {
    bool emptyList = false; // the notice is due; nothing else changed
    int selection = -1; // the row to select
};
FindResult TrovaInElenco(int count, int selected, const QString& typed, QString& ultimaChiave,
                         const std::function<bool(int row, const QString& key)>& contains);

} // namespace Elenco
