#pragma once

struct LedgerRow;

// Which of the user's colour preferences paints a ledger row. The engine only picks the rule;
// the window maps each rule to its colour.
enum class LedgerRowColor
{
    Normal,      // the grid's own background
    Payee,       // PayeeColor: the row pays money
    Receive,     // ReceiveColor: the row receives money
    PayeeMore,   // PayeeMoreColor: the row pays more than PayeeMoreValue
    ReceiveMore, // ReceiveMoreColor: the row receives more than ReceiveMoreValue
};

// The two thresholds of the "more than" rules; 0 switches a rule off.
struct LedgerColorThresholds
{
    double payeeMoreValue = 0;
    double receiveMoreValue = 0;
};

// Transfers are never coloured. Otherwise the rules apply in the order paid, received, paid more,
// received more, a later one overriding an earlier one; the comparisons are strict.
LedgerRowColor ledgerRowColor(const LedgerRow &row, const LedgerColorThresholds &thresholds);
