#pragma once

#include <QString>

// The one display form of an amount ("#,#"): rounded to a whole number, ASCII digits, ","
// between every three digits, and zero as the empty text. The ledger, the exports, the
// transaction dialog and the amount box all show amounts through it.
QString formatAmount(double amount);
