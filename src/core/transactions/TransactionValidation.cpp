/*
 * Checks one transaction and reports the first rule it breaks, together with the field concerned.
 * The main validate needs no database, only the units handed to it, so a caller with many rows can
 * look units up once; the other overload fetches them through sideUnits first. The checks run from
 * accounts to date, amount, received amount and title length.
 */
#include "core/transactions/TransactionValidation.h"

#include "core/WriteChecks.h"
#include "core/units/UnitAmount.h"
#include "core/units/UnitStore.h"

namespace TransactionValidation {

ValidationResult validate(const TransactionInput &input, const SideUnits &units)
{
    const bool transfer = input.type == TransactionType::Transfer;
    if ((input.type == TransactionType::Payment || transfer) && input.payerId.isEmpty())
        return ValidationResult::failure(PayerField, PayerMissingMessage);
    if ((input.type == TransactionType::Receipt || transfer) && input.receiverId.isEmpty())
        return ValidationResult::failure(ReceiverField, ReceiverMissingMessage);
    // Only two chosen accounts can be the same: an empty side is "nobody", not an account.
    if (!input.payerId.isEmpty() && input.payerId == input.receiverId)
        return ValidationResult::failure(ReceiverField, SameAccountMessage);
    if (input.date.isEmpty())
        return ValidationResult::failure(DateField, DateMissingMessage);
    if (const ValidationResult date = WriteChecks::checkDate(input.date, DateField); !date.ok())
        return date;
    // Money is never negative: the side of the account decides whether it adds or subtracts.
    if (!(input.amount > 0))
        return ValidationResult::failure(AmountField, AmountMissingMessage);
    // The account checks above have made sure that at least one side is present, so this is the
    // unit of a chosen account.
    const Unit &amountUnit = input.payerId.isEmpty() ? units.receiver : units.payer;
    if (const ValidationResult amount = UnitAmount::check(input.amount, amountUnit, AmountField);
        !amount.ok())
        return amount;
    // The same condition decides in TransactionStore whether the received amount is stored, so it
    // is demanded exactly when it will be kept.
    if (!input.payerId.isEmpty() && !input.receiverId.isEmpty() && units.differ()) {
        // Zero and negative amounts fail this test, and so does NaN, for which every such
        // comparison is false.
        if (!input.receivedAmount || !(*input.receivedAmount > 0))
            return ValidationResult::failure(ReceivedAmountField, ReceivedAmountMissingMessage);
        if (const ValidationResult received =
                UnitAmount::check(*input.receivedAmount, units.receiver, ReceivedAmountField);
            !received.ok())
            return received;
    }
    return WriteChecks::checkLength(input.title, TransactionTitleMaxLength, TitleField, TitleSubject);
}

SideUnits sideUnits(Database &db, const TransactionInput &input)
{
    // A side without an account keeps its default Unit, and no query is made for it.
    SideUnits units;
    if (!input.payerId.isEmpty())
        units.payer = UnitStore::ofAccount(db, input.payerId);
    if (!input.receiverId.isEmpty())
        units.receiver = UnitStore::ofAccount(db, input.receiverId);
    return units;
}

ValidationResult validate(Database &db, const TransactionInput &input)
{
    return validate(input, sideUnits(db, input));
}

} // namespace TransactionValidation
