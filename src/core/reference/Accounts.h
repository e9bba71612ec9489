#pragma once

#include "core/NameOrder.h"
#include "core/ValidationResult.h"
#include "core/reference/References.h"
#include "core/units/Unit.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Database;

// Accounts and counterparties (table Payees) with their opening balances. An opening balance
// is an ordinary transaction titled "مانده از قبل", linked to its account by one PayeeTrans
// row; a positive balance is income received by the account, a negative one an expense paid
// by it, so every balance reader counts it with the right sign.
namespace Accounts {

// The three kinds, stored as their index in this list.
inline constexpr int KindCount = 3;
QStringList kindCaptions();
// The caption of a stored kind; empty for an empty or unknown kind.
QString kindCaption(const QString &accType);
// The editor's list index of a stored kind: an empty or unknown kind is edited as general.
int kindIndex(const QString &accType);

// The bank kind, the only one that owns cheque books and cheques.
inline const QString BankKind = QStringLiteral("2");

inline const QString OpeningBalanceTitle = QStringLiteral("مانده از قبل");
QStringList openingSideCaptions(); // positive (debtor), negative (creditor)

inline constexpr int NameMaxLength = 50;
inline constexpr int DescMaxLength = 200;

// Input field names a validation failure can name.
inline const QString NameField = QStringLiteral("Name");
inline const QString DescField = QStringLiteral("Desc");
inline const QString OpeningAmountField = QStringLiteral("Remain");
inline const QString OpeningDateField = QStringLiteral("RemainDate");
inline const QString UnitField = QStringLiteral("UnitId");

inline const QString NegativeOpeningAmountMessage = QStringLiteral(
    "مبلغ مانده از قبل نمی‌تواند منفی باشد؛ منفی بودن آن را از نوع مانده انتخاب کنید.");

struct AccountRow
{
    QString payeeId;
    QString name;
    QString desc;
    QString accType;
};

struct AccountInput
{
    QString name;
    QString desc;
    int accType = 0;
    // The opening balance in the account's unit (whole rials for a rial account) of up to 15
    // digits; 0 means none.
    double openingAmount = 0;
    bool openingNegative = false;
    // The unit the account counts in, as the editor chose it; nothing keeps the account's own
    // (the rial for a new one). Another unit is taken only while the account has no transaction
    // but its opening balance (AccountUnit.h).
    std::optional<Unit> unit = {};
};

struct OpeningBalance
{
    bool exists = false;
    QString transId;
    double amount = 0;
    bool negative = false;
    QString date;
};

// Every account, in key order (a new account is the last row) or in Persian name order.
QList<AccountRow> listAccounts(Database &db, ListOrder order = ListOrder::ByKey);
// The accounts whose name contains `text` (letter forms folded, no wildcards), bank accounts
// only when bankOnly is set. An empty text lists them all.
QList<AccountRow> searchAccounts(Database &db, const QString &text, bool bankOnly,
                                 ListOrder order = ListOrder::ByKey);
// One account; PayeeId stays empty when there is none with that key.
AccountRow account(Database &db, const QString &payeeId);
OpeningBalance openingBalance(Database &db, const QString &payeeId);

// Checks in the editor's order: the name and its length, the length of the description, the
// opening amount (at most 15 digits, with no more decimals than the input's unit has, whole
// without one) and, when one is given with an amount, the opening
// balance's date (a stored date text).
ValidationResult validate(const AccountInput &input, const QString &openingDate = QString());

// Writers: one database transaction each; input that validate() refuses throws WriteRefused, a
// failed statement DbError, and nothing is written. openingDate is the date of the opening
// balance; empty means today for a new balance and the date it already has for an existing one.
// insertAccount returns the new PayeeId.
QString insertAccount(Database &db, const AccountInput &input, const QString &openingDate = QString());
// A non-zero amount updates the linked transaction in place (its title kept, its date kept
// unless one is given) or writes one; an amount of 0 removes the opening transaction and its
// link, so that no balance keeps what the editor no longer shows.
void updateAccount(Database &db, const QString &payeeId, const AccountInput &input,
                   const QString &openingDate = QString());

// What refers to the account besides its own opening balance (References.h).
References::Report references(Database &db, const QString &payeeId);
// An account is in use while anything but its own opening balance refers to it.
bool inUse(Database &db, const QString &payeeId);
enum class DeleteOutcome
{
    Deleted,
    InUse
};
// Why the account cannot be deleted: References::refusalMessage of what still refers to it;
// empty when it can be. The window asks this before it asks the user.
QString deleteRefusal(Database &db, const QString &payeeId);
// An account not in use is deleted together with its opening balance and the link, in one
// database transaction. For InUse (checked again inside that transaction), deleteRefusal says
// how many rows still refer to it.
DeleteOutcome deleteAccount(Database &db, const QString &payeeId);

} // namespace Accounts
