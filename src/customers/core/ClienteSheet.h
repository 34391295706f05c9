#pragma once

#include "platform/core/Report.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>

// The customer sheet `repScheda`: one A4 portrait page with a title, twenty-four caption
// and value rows and a footer, filled from the customer window's current fields.
namespace ClienteSheet {

// The text of the customer window's field of that name.
using FieldLookup = std::function<QString(const QString& controlName)>;

// The report's name, also the PDF's title and subject.
QString Nome();
// The PDF file written in the program's folder.
QString NomePdf();
// Asked after a successful PDF export.
QString DomandaApri();

// The sheet as designed, with its fixed picture; filled texts empty.
Report::Document Template(const QImage& picture);
// Sets the title, the 24 captions and values (fields trimmed, fixed parts even when
// empty) and the footer with the moment of the command.
void Fill(Report::Document& sheet, const FieldLookup& field, const QDateTime& now);
Report::Document Build(const FieldLookup& field, const QDateTime& now, const QImage& picture);

// Top of row 1..24 in mm.
double RowTop(int row);

} // namespace ClienteSheet
