#pragma once

#include <QString>

// Where an account stands in the overview. Cash and bank accounts are the family's own money;
// every other account is a counterparty, placed by the sign of its balance (BalanceRule.h): a
// positive balance is money it owes the family, a negative one money the family owes it.
enum class OverviewKind
{
    Cash,
    Bank,
    OwesFamily,
    FamilyOwes,
    Settled, // a counterparty at zero
};

namespace OverviewKinds {

inline constexpr int Count = 5;

// The kind of an account of that AccType with that balance.
OverviewKind of(const QString &accType, double balance);

// True for cash and bank accounts, the ones that must not go below zero.
bool isOwnMoney(OverviewKind kind);

// "cash", "bank", "owes-family", "family-owes", "settled": kelvaro-cli's words.
QString code(OverviewKind kind);

// The panel's caption of the group.
QString caption(OverviewKind kind);

} // namespace OverviewKinds
