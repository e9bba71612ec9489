#pragma once

#include <QString>

// The texts a loan leaves in other tables: the titles of its automatic transactions and of its
// instalments' reminders, which the user reads in the ledger and in the alert window.
namespace LoanTexts {

// "پرداخت قسط شماره 3 مربوط به وام مسکن"
QString paymentTitle(int termNo, const QString &loanTitle);

// "قسط شماره 3 وام وام مسکن به مبلغ 2,600,000": the amount with its thousands separators.
QString reminderTitle(int termNo, const QString &loanTitle, double termValue);

// The reminder title's head up to the loan's title, "قسط شماره 3 وام ": what names the instalment.
// SQL builds the same head as ReminderHeadLead || TermNo || ReminderHeadTrail.
QString reminderTitleHead(int termNo);
inline const QString ReminderHeadLead = QStringLiteral("قسط شماره ");
inline const QString ReminderHeadTrail = QStringLiteral(" وام ");

} // namespace LoanTexts
