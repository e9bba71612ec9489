#pragma once

#include <QString>

// What an account's amounts count: the rial, or a unit the user added (a dollar with 2
// decimals, a gram of gold with 3, a coin with none). Row 0 of Units is the rial.
struct Unit
{
    qint64 id = 0;
    QString name;
    QString symbol;
    int decimals = 0;

    bool operator==(const Unit &other) const = default;
};

inline constexpr qint64 RialUnitId = 0;
