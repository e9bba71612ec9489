#pragma once

#include <QString>

// One row of Reminders with what the alert window shows beside it: the amount of the cheque or
// instalment it stands for (0 when that is gone) and its kind.
struct ReminderRow
{
    QString RemId;
    QString RemTitle;
    QString RemType;
    QString RemRefrence;
    QString RemDate;
    QString RemTime;
    QString RemDueDate;
    double amount = 0;
};
