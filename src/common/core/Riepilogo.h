#pragma once

#include "platform/core/Report.h"

#include <QDate>
#include <QString>

#include <functional>

// The printed summary of a list window, "Riepilogo dati": A4 landscape, a title band
// on the first page, the rows as one block of lines that runs over as many pages as it
// needs (split between lines), and a footer line once, after the last row.
//
// Sizes follow the layout's report units of 1/96 inch.
namespace Riepilogo {

constexpr double UnitMm = 25.4 / 96.0;
constexpr double LineUnits = 12.822; // one row of the block
constexpr double BandPaddingUnits = 10; // below the block, inside its band

// The block's height for `lines` rows and the height of the band holding it (units).
inline double TextHeightUnits(int lines) { return lines * LineUnits; }
inline double BandHeightUnits(int lines) { return TextHeightUnits(lines) + BandPaddingUnits; }

// The layout with its title set and its heights set for `lines` rows; the block's
// text is left empty (the rows are laid into the pages by Paginate).
Report::Document Layout(const QString& title, int lines);

// The prepared pages: the rows row(0) .. row(count - 1), in that order, laid into the
// block page by page, as the report layer prepares a band that runs over pages, but
// without joining every row into one text first. Each row takes one line, a control
// character in it printed as a blank: the block's height counts one line a row.
Report::Pages Paginate(const Report::Document& layout, int count, const std::function<QString(int)>& row,
                       const QDate& today);

} // namespace Riepilogo
