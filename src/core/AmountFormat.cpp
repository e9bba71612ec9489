#include "core/AmountFormat.h"

#include <cmath>

QString formatAmount(double amount)
{
    // Halves round away from zero, as a person rounding an amount would.
    const double rounded = std::round(amount);
    if (rounded == 0.0 || !std::isfinite(rounded))
        return QString();
    const QString digits = QString::number(std::fabs(rounded), 'f', 0);
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u',';
        grouped += digits.at(i);
    }
    return rounded < 0 ? u'-' + grouped : grouped;
}
