#include "core/overview/Overview.h"

#include "core/AccountBalance.h"
#include "core/reference/Accounts.h"

namespace Overview {

OverviewStanding standing(Database &db, const QString &date)
{
    OverviewStanding result;
    for (const Accounts::AccountRow &row : Accounts::listAccounts(db, ListOrder::ByName)) {
        OverviewAccount account;
        account.accountId = row.payeeId;
        account.name = row.name;
        account.balance = accountBalanceAtEndOf(db, row.payeeId, date);
        account.kind = OverviewKinds::of(row.accType, account.balance);
        result.totals[size_t(account.kind)] += account.balance;
        result.net += account.balance;
        result.accounts << account;
    }
    return result;
}

} // namespace Overview
