#include "core/loans/LoanTexts.h"

#include "core/AmountFormat.h"

namespace LoanTexts {

QString paymentTitle(int termNo, const QString &loanTitle)
{
    return QStringLiteral("پرداخت قسط شماره ") + QString::number(termNo) + QStringLiteral(" مربوط به ") +
           loanTitle;
}

QString reminderTitle(int termNo, const QString &loanTitle, double termValue)
{
    return QStringLiteral("قسط شماره ") + QString::number(termNo) + QStringLiteral(" وام ") + loanTitle +
           QStringLiteral(" به مبلغ ") + FormatAmount(termValue);
}

} // namespace LoanTexts
