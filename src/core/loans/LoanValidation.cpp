/*
 * Checks a loan, a payment and an instalment edit before LoanStore and LoanTermStore write them.
 * Each check returns the first failure it meets, as a field with a message, or success. The
 * helpers test one value each and report a missing value apart from a bad one. The writers rely on
 * a success from validate() and validateTermEdit() when they dereference the optional values. The
 * account checks need the database and so stand apart.
 */
#include "core/loans/LoanValidation.h"

#include "core/WriteChecks.h"
#include "core/units/RialAccount.h"

namespace LoanValidation {

namespace {

// Refuses in this order: no value, whatever WriteChecks::checkAmount() refuses, zero, a negative
// amount. An empty zeroMessage lets 0 through, as validate() does for totalPayBack, while the last
// test still refuses -5.
ValidationResult checkPositiveAmount(const std::optional<double> &amount, const QString &field,
                                     const QString &missingMessage, const QString &zeroMessage)
{
    if (!amount)
        return ValidationResult::failure(field, missingMessage);
    if (const ValidationResult result = WriteChecks::checkAmount(*amount, field); !result.ok())
        return result;
    if (!zeroMessage.isEmpty() && !(*amount > 0))
        return ValidationResult::failure(field, zeroMessage);
    if (*amount < 0)
        return ValidationResult::failure(field, WriteChecks::AmountNotWholeMessage);
    return ValidationResult::success();
}

// Both ends are included: with a max of 999, the values 0 and 999 pass while -1 and 1000 fail.
ValidationResult checkCount(const std::optional<int> &value, int max, const QString &field,
                            const QString &missingMessage, const QString &rangeMessage)
{
    if (!value)
        return ValidationResult::failure(field, missingMessage);
    if (*value < 0 || *value > max)
        return ValidationResult::failure(field, rangeMessage);
    return ValidationResult::success();
}

ValidationResult checkDate(const QString &date, const QString &field, const QString &missingMessage)
{
    // Text of spaces only is reported as missing, not as an invalid date.
    if (date.trimmed().isEmpty())
        return ValidationResult::failure(field, missingMessage);
    return WriteChecks::checkDate(date, field);
}

} // namespace

ValidationResult validate(const LoanInput &input)
{
    if (input.title.trimmed().isEmpty())
        return ValidationResult::failure(TitleField, TitleMissingMessage);
    // The whole list is evaluated before the loop starts, so each check has to cope with a missing
    // value by itself. The order of the list decides which failure is reported first.
    for (const ValidationResult &result : {
             WriteChecks::checkLength(input.title, TitleMaxLength, TitleField, QStringLiteral("عنوان وام")),
             checkPositiveAmount(input.totalValue, TotalValueField, TotalValueMissingMessage,
                                 TotalValueZeroMessage),
             checkCount(input.interestRate, MaxRate, InterestRateField, InterestRateMissingMessage,
                        RateRangeMessage),
             checkCount(input.termCount, MaxTermCount, TermField, TermMissingMessage, TermRangeMessage),
             checkDate(input.loanDate, LoanDateField, LoanDateMissingMessage),
             checkPositiveAmount(input.totalPayBack, TotalPayBackField, TotalPayBackMissingMessage,
                                 QString()),
             checkPositiveAmount(input.downPayment, DownPaymentField, DownPaymentMissingMessage,
                                 TermValueZeroMessage),
         }) {
        if (!result.ok())
            return result;
    }
    // The range of days matters only while reminders are wanted; otherwise the value is not
    // checked.
    if (input.reminder && (input.reminderDay < MinReminderDay || input.reminderDay > MaxReminderDay))
        return ValidationResult::failure(ReminderDayField, ReminderDayRangeMessage);
    return ValidationResult::success();
}

ValidationResult validatePayment(const QString &payDate, const QString &payerId, const QString &groupCode)
{
    if (const ValidationResult date = checkDate(payDate, PayDateField, PayDateMissingMessage); !date.ok())
        return date;
    // The group belongs to the payment transaction, which LoanTermStore::pay() writes only when
    // there is a payer.
    if (!groupCode.isEmpty() && payerId.isEmpty())
        return ValidationResult::failure(PaymentGroupField, GroupWithoutPayerMessage);
    return ValidationResult::success();
}

ValidationResult validateTermEdit(const QString &dueDate, const std::optional<double> &termValue)
{
    if (const ValidationResult date = checkDate(dueDate, DueDateField, DueDateMissingMessage); !date.ok())
        return date;
    return checkPositiveAmount(termValue, TermValueField, TermValueMissingMessage, TermValueZeroMessage);
}

ValidationResult validateAccount(Database &db, const QString &accountId)
{
    // An empty refusal means the account is accepted; otherwise the text itself becomes the
    // failure message.
    const QString refusal = RialAccount::refusal(db, accountId, AccountNotRialMessage);
    return refusal.isEmpty() ? ValidationResult::success() : ValidationResult::failure(AccountField, refusal);
}

ValidationResult validatePayer(Database &db, const QString &payerId)
{
    const QString refusal = RialAccount::refusal(db, payerId, PayerNotRialMessage);
    return refusal.isEmpty() ? ValidationResult::success() : ValidationResult::failure(PayerField, refusal);
}

} // namespace LoanValidation
