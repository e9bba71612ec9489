/*
 * Words the refusal for an account not kept in rials; the account's name is looked up only once
 * its unit calls for a message.
 */
#include "core/units/RialAccount.h"

#include "core/reference/Accounts.h"
#include "core/units/UnitStore.h"

namespace RialAccount {

QString refusal(Database &db, const QString &accountId, const QString &message)
{
    if (accountId.isEmpty())
        return {};
    const Unit unit = UnitStore::ofAccount(db, accountId);
    if (unit.id == RialUnitId)
        return {};
    return message.arg(Accounts::account(db, accountId).name, unit.name);
}

} // namespace RialAccount
