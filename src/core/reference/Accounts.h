#pragma once

#include "core/ValidationResult.h"

#include <QList>
#include <QString>
#include <QStringList>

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

struct AccountRow
{
    QString PayeeId;
    QString Name;
    QString Desc;
    QString AccType;
};

struct AccountInput
{
    QString name;
    QString desc;
    int accType = 0;
    // The opening balance as a whole number of rials; 0 means none given.
    double openingAmount = 0;
    bool openingNegative = false;
};

struct OpeningBalance
{
    bool exists = false;
    QString transId;
    double amount = 0;
    bool negative = false;
};

// Every account, in key order (a new account is the last row).
QList<AccountRow> listAccounts(Database &db);
// The accounts whose name contains `text` (letter forms folded, no wildcards), bank accounts
// only when bankOnly is set. An empty text lists them all.
QList<AccountRow> searchAccounts(Database &db, const QString &text, bool bankOnly);
// One account; PayeeId stays empty when there is none with that key.
AccountRow account(Database &db, const QString &payeeId);
OpeningBalance openingBalance(Database &db, const QString &payeeId);

// Checks in the editor's order: the name, then the length of the description.
ValidationResult validate(const AccountInput &input);

// Writers: one database transaction each; a failed statement throws DbError and leaves
// nothing written. insertAccount returns the new PayeeId.
QString insertAccount(Database &db, const AccountInput &input);
// An amount of 0 leaves an existing opening balance as it was; a non-zero amount updates the
// linked transaction in place (its title and date kept) or writes one dated today.
void updateAccount(Database &db, const QString &payeeId, const AccountInput &input);

// An account is in use while any transaction names it on either side.
bool inUse(Database &db, const QString &payeeId);
enum class DeleteOutcome
{
    Deleted,
    InUse
};
DeleteOutcome deleteAccount(Database &db, const QString &payeeId);

} // namespace Accounts
