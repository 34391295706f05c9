#pragma once

#include "platform/core/Report.h"

#include <QImage>
#include <QString>
#include <functional>

// The test report sheet `repDocumento`: one A4 portrait page with every object at a
// fixed place, filled from the report window's fields.
namespace RapportoSheet {

// The text of the report window's field of that name ("" for an unknown name).
using FieldLookup = std::function<QString(const QString& controlName)>;

// The sheet as designed: fixed texts set, filled objects empty.
Report::Document Template();
// Sets the logo and the 171 filled texts (fields trimmed; prefixes even when empty).
void Fill(Report::Document& sheet, const FieldLookup& field, const QImage& logo);
// Template() then Fill().
Report::Document Build(const FieldLookup& field, const QImage& logo);

// Top of result row 1..30 in mm.
double RowTop(int row);

} // namespace RapportoSheet
