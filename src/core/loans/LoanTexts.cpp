/*
 * Composes the titles of payment transactions and instalment reminders. reminderTitle() builds on
 * reminderTitleHead(), so a full title begins with exactly the head that names its instalment.
 */
#include "core/loans/LoanTexts.h"

#include "core/AmountFormat.h"

namespace LoanTexts {

QString paymentTitle(int termNo, const QString &loanTitle)
{
    return QStringLiteral("پرداخت قسط شماره ") + QString::number(termNo) + QStringLiteral(" مربوط به ") +
           loanTitle;
}

QString reminderTitleHead(int termNo)
{
    return ReminderHeadLead + QString::number(termNo) + ReminderHeadTrail;
}

QString reminderTitle(int termNo, const QString &loanTitle, double termValue)
{
    return reminderTitleHead(termNo) + loanTitle + QStringLiteral(" به مبلغ ") + formatAmount(termValue);
}

} // namespace LoanTexts
