#include "reports/core/Numerazione.h"

#include "platform/core/Text.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

double Rounder(double X, int Digits)
{
    double f = 1.0;
    for (int i = 0; i < Digits; ++i)
        f *= 10.0;
    return std::trunc(X * f + 0.5) / f;
}

namespace Numerazione {

QString NormalizzaInizio(const QString& text)
{
    const QString one = QStringLiteral("1");
    const QString s = Text::Trim(text);
    if (s.isEmpty())
        return one;
    // A decimal number with "," as separator, optional sign and exponent; nothing else
    // (no thousands separators, no "nan" or "inf").
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+(,[0-9]*)?|,[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!number.match(s).hasMatch())
        return one;
    QString c = s;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = c.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return one;
    const double r = Rounder(value, 0);
    // New adds the archive's count to it: keep it a whole number that fits.
    if (!std::isfinite(r) || std::fabs(r) > double(std::numeric_limits<qint32>::max()))
        return one;
    return QString::number(qint64(r));
}

} // namespace Numerazione
