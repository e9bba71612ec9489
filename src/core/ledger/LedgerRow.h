#pragma once

#include <QString>

// One line of an account's ledger: a transaction seen from the side on which the account takes
// part. DbAmount is what the account paid, crAmount what it received; Remain is their difference
// and Remain1 the account's balance after this line. Ids travel as text; an empty id is "none".
struct LedgerRow
{
    qint64 TransId = 0;
    QString TransDate;
    QString PayeerName;
    QString ReceiverName;
    QString TransTitle;
    QString GrpTitle;
    double DbAmount = 0;
    double crAmount = 0;
    double Remain = 0;
    QString BudgetName;
    QString TransType;
    QString accIdPayer;
    QString AccIdReceiver;
    double Remain1 = 0;
    QString IsAuto;
};

// The type code of a transfer between two accounts.
inline const QString TransferTransType = QStringLiteral("2");
