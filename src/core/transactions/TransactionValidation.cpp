#include "core/transactions/TransactionValidation.h"

#include "core/WriteChecks.h"

namespace TransactionValidation {

ValidationResult validate(const TransactionInput &input)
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
    if (const ValidationResult amount = WriteChecks::checkAmount(input.amount, AmountField); !amount.ok())
        return amount;
    return WriteChecks::checkLength(input.title, TransactionTitleMaxLength, TitleField, TitleSubject);
}

} // namespace TransactionValidation
