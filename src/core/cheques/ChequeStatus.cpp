/*
 * Turns stored numbers into statuses and statuses into captions. A number outside 0 to 3, such as
 * 7, reads as void, so such a cheque can be neither edited nor deleted until it goes back to in
 * progress.
 */
#include "core/cheques/ChequeStatus.h"

ChequeStatus chequeStatusOf(int stored)
{
    switch (stored) {
    case int(ChequeStatus::InProgress):
        return ChequeStatus::InProgress;
    case int(ChequeStatus::Passed):
        return ChequeStatus::Passed;
    case int(ChequeStatus::Returned):
        return ChequeStatus::Returned;
    default:
        return ChequeStatus::Void;
    }
}

QString chequeStatusCaption(ChequeStatus status)
{
    switch (status) {
    case ChequeStatus::Void:
        return QStringLiteral("باطل شده");
    case ChequeStatus::InProgress:
        return QStringLiteral("در جریان");
    case ChequeStatus::Passed:
        return QStringLiteral("پاس شده");
    case ChequeStatus::Returned:
        return QStringLiteral("برگشت شده");
    }
    // Reached just for a value outside the enum, which chequeStatusOf does not return.
    return QString();
}
