/*
 * Picks the colour rule for a ledger row from its type, its amounts and the user's thresholds.
 */
#include "core/ledger/LedgerRowColor.h"

#include "core/ledger/LedgerRow.h"

LedgerRowColor ledgerRowColor(const LedgerRow &row, const LedgerColorThresholds &thresholds)
{
    if (row.type == TransactionType::Transfer)
        return LedgerRowColor::Normal;
    LedgerRowColor color = LedgerRowColor::Normal;
    if (row.dbAmount != 0)
        color = LedgerRowColor::Payee;
    if (row.crAmount != 0)
        color = LedgerRowColor::Receive;
    // With 500 paid, 500 received and thresholds 400 and 0, the colour goes from Receive to
    // PayeeMore and stays there.
    if (thresholds.payeeMoreValue != 0 && row.dbAmount > thresholds.payeeMoreValue)
        color = LedgerRowColor::PayeeMore;
    if (thresholds.receiveMoreValue != 0 && row.crAmount > thresholds.receiveMoreValue)
        color = LedgerRowColor::ReceiveMore;
    return color;
}
