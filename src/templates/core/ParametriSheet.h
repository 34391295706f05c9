#pragma once

#include "platform/core/Report.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>

// The template sheet `repDocumento`: one A4 portrait page with the analysis name, the
// sample type, the thirty parameter rows, two fixed notes and a footer, filled from
// the template window's current fields.
namespace ParametriSheet {

// The text of the template window's field of that name.
using FieldLookup = std::function<QString(const QString& controlName)>;

QString Nome();

// The sheet as designed, with its fixed picture; filled texts empty.
Report::Document Template(const QImage& picture);
// Sets the analysis name, the sample type, the 120 row cells (fields trimmed) and the
// footer with the moment of the command.
void Fill(Report::Document& sheet, const FieldLookup& field, const QDateTime& now);
Report::Document Build(const FieldLookup& field, const QDateTime& now, const QImage& picture);

// Top of parameter row 1..30 in mm.
double RowTop(int row);

} // namespace ParametriSheet
