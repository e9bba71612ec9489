#pragma once

#include "core/transactions/TransactionInput.h"

#include <QString>

// The title a draft is given: the word of its kind, then the words that say with whom or for
// what ("واریز سود کوتاه مدت", "خرید فروشگاه نمونه", "انتقال به علی رضایی"). Numbers (amount,
// balance, account, card, date, time) go, and so do the words every bank message repeats
// around them (حساب، مبلغ، مانده، ریال، شما، شد، تاریخ ...), the bank's own name and web
// addresses, so that a message on one line does not become a title holding the account number.
namespace SmsTitle {

// kind: the draft's (Payment or Receipt); its word leads the title, the message's own when it
// has one (خرید، انتقال، کسر ...), else برداشت or واریز. The words keep the letters as typed.
QString of(const QString &message, TransactionType kind);

} // namespace SmsTitle
