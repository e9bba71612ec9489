#include "forms/recurring/RecurringAmount.h"

#include "core/AmountFormat.h"
#include "core/units/UnitAmount.h"
#include "core/units/UnitStore.h"

namespace RecurringAmount {

Unit unitOf(Database &db, const TransactionInput &transaction)
{
    return UnitStore::ofAccount(db,
                                transaction.payerId.isEmpty() ? transaction.receiverId : transaction.payerId);
}

QString text(double amount, const Unit &unit)
{
    return unit.id == RialUnitId ? formatAmount(amount) : UnitAmount::text(amount, unit);
}

} // namespace RecurringAmount
