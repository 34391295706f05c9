#pragma once

#include <QDate>
#include <QDateTime>

// The program's clock; tests fix it.
namespace Clock {

QDateTime Now();
QDate Today();
void SetFixed(const QDateTime& moment);
void ClearFixed();

} // namespace Clock
