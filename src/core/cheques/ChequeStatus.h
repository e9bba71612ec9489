#pragma once

#include <QString>

// The life of a cheque, stored in Checks.ChkStatus as its number. Every new or edited cheque is
// in progress; the list moves it on to passed, returned or void and back to in progress.
enum class ChequeStatus
{
    Void = 0,
    InProgress = 1,
    Passed = 2,
    Returned = 3,
};

// The status of a stored number; an unknown number reads as void, the one state that neither
// writes nor keeps anything.
ChequeStatus chequeStatusOf(int stored);

// "باطل شده", "در جریان", "پاس شده" or "برگشت شده".
QString chequeStatusCaption(ChequeStatus status);
