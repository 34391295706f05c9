#pragma once

#include <QString>

// The whole part of (X * F + 0.5) divided by F, F = 10^Digits (1 for Digits <= 0).
double Rounder(double X, int Digits);

namespace Numerazione {

// The start number as the numbering dialog leaves it: "1" for an empty text or one
// that is not a number (also too large for a whole number, or not finite); otherwise
// the value read with "," as the decimal separator, rounded, as plain digits.
QString NormalizzaInizio(const QString& text);

} // namespace Numerazione
