#pragma once

#include "core/cheques/ChequeStatus.h"

#include <QColor>

// The colour of a cheque's row in the list and of its square in the legend: grey for void, white
// in progress, pale green passed, pale red returned.
QColor chequeStatusColor(ChequeStatus status);
