/*
 * Maps the status of a cheque to a background colour, one fixed colour for each named status.
 */
#include "forms/cheques/ChequeStatusColor.h"

QColor chequeStatusColor(ChequeStatus status)
{
    switch (status) {
    case ChequeStatus::Void:
        return QColor(235, 235, 235);
    case ChequeStatus::InProgress:
        return QColor(255, 255, 255);
    case ChequeStatus::Passed:
        return QColor(240, 255, 240);
    case ChequeStatus::Returned:
        return QColor(255, 217, 217);
    }
    // Reached only by a value outside the four cases, which is shown in white.
    return QColor(255, 255, 255);
}
