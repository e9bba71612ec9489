/*
 * Builds the family's standing for one day in a single pass over the accounts in name order. Each
 * account's balance is read first, since its kind depends on it, then valued in rials and added to
 * its kind's total and to the net.
 */
#include "core/overview/Overview.h"

#include "core/AccountBalance.h"
#include "core/reference/Accounts.h"
#include "core/units/UnitStore.h"
#include "core/worth/NetWorth.h"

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
        account.unit = UnitStore::ofAccount(db, row.payeeId);
        account.valueRials = NetWorth::rialValue(db, account.unit, account.balance, date);
        // An account without a rial value is still listed, with its balance; it only stays out of
        // the sums, which priceMissing then marks as partial.
        if (account.valueRials) {
            result.totals[size_t(account.kind)] += *account.valueRials;
            result.net += *account.valueRials;
        } else {
            result.priceMissing = true;
        }
        result.accounts << account;
    }
    return result;
}

} // namespace Overview
