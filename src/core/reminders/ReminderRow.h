#pragma once

#include <QString>

// One row of Reminders with what the alert window shows beside it: the amount of the cheque or
// instalment it stands for (0 when that is gone) and its kind.
struct ReminderRow
{
    QString remId;
    QString remTitle;
    QString remType;
    QString remReference;
    QString remDate;
    QString remTime;
    QString remDueDate;
    double amount = 0;
};
