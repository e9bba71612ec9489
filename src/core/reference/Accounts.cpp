#include "core/reference/Accounts.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/SearchKey.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace Accounts {

namespace {

const QString IncomeType = QStringLiteral("1");
const QString ExpenseType = QStringLiteral("0");

AccountRow readRow(const QSqlQuery &query)
{
    return {query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString()};
}

// The side the opening balance sits on: a negative balance was paid out by the account.
struct OpeningSides
{
    QVariant payer;
    QVariant receiver;
    QString transType;
};

OpeningSides sidesFor(const QString &payeeId, bool negative)
{
    if (negative)
        return {payeeId, QVariant(), ExpenseType};
    return {QVariant(), payeeId, IncomeType};
}

void insertOpeningBalance(Database &db, const QString &payeeId, const AccountInput &input)
{
    const QString transId = NextId(db, QStringLiteral("Transactions"), QStringLiteral("TransId"), 1);
    const OpeningSides sides = sidesFor(payeeId, input.openingNegative);
    db.exec(
        QStringLiteral("INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, "
                       "AccIdReceiver, TransType) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {transId, OpeningBalanceTitle, DateToSolarHijriText(Clock::today()), input.openingAmount, sides.payer,
         sides.receiver, sides.transType});
    db.exec(QStringLiteral("INSERT INTO PayeeTrans (TransId, PayeeId) VALUES (?, ?)"), {transId, payeeId});
}

QString linkedTransId(Database &db, const QString &payeeId)
{
    return SelectScalar(db, QStringLiteral("PayeeTrans"), QStringLiteral("TransId"),
                        QStringLiteral("PayeeId = ?"), {payeeId});
}

} // namespace

QStringList kindCaptions()
{
    return {QStringLiteral("عمومی"), QStringLiteral("حساب نقدی"), QStringLiteral("حساب بانکی")};
}

QString kindCaption(const QString &accType)
{
    bool isNumber = false;
    const int index = accType.toInt(&isNumber);
    if (!isNumber || index < 0 || index >= KindCount || accType != QString::number(index))
        return {};
    return kindCaptions().at(index);
}

int kindIndex(const QString &accType)
{
    const QString caption = kindCaption(accType);
    return caption.isEmpty() ? 0 : kindCaptions().indexOf(caption);
}

QStringList openingSideCaptions()
{
    return {QStringLiteral("مثبت - بدهکار"), QStringLiteral("منفی - بستانکار")};
}

QList<AccountRow> listAccounts(Database &db)
{
    QList<AccountRow> rows;
    QSqlQuery query =
        db.exec(QStringLiteral(R"(SELECT PayeeID, Name, "Desc", AccType FROM Payees ORDER BY PayeeID)"));
    while (query.next())
        rows << readRow(query);
    return rows;
}

QList<AccountRow> searchAccounts(Database &db, const QString &text, bool bankOnly)
{
    QList<AccountRow> rows;
    for (const AccountRow &row : listAccounts(db)) {
        if (bankOnly && row.AccType != BankKind)
            continue;
        if (searchKeyContains(row.Name, text))
            rows << row;
    }
    return rows;
}

AccountRow account(Database &db, const QString &payeeId)
{
    QSqlQuery query = db.exec(
        QStringLiteral(R"(SELECT PayeeID, Name, "Desc", AccType FROM Payees WHERE PayeeID = ?)"), {payeeId});
    return query.next() ? readRow(query) : AccountRow{};
}

OpeningBalance openingBalance(Database &db, const QString &payeeId)
{
    OpeningBalance balance;
    balance.transId = linkedTransId(db, payeeId);
    if (balance.transId.isEmpty())
        return balance;
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT TransAmount, TransType FROM Transactions WHERE TransId = ?"),
                {balance.transId});
    if (query.next()) {
        balance.exists = true;
        balance.amount = query.value(0).toDouble();
        balance.negative = query.value(1).toString() != IncomeType;
    }
    return balance;
}

ValidationResult validate(const AccountInput &input)
{
    if (input.name.trimmed().isEmpty())
        return ValidationResult::failure(NameField, QStringLiteral("عنوان طرف حساب حتما بايد وارد شده باشد"));
    if (input.desc.size() > DescMaxLength)
        return ValidationResult::failure(
            DescField, QStringLiteral("توضيحات نمي تواند بيش از %1 حرف باشد؛ اکنون %2 حرف است.")
                           .arg(DescMaxLength)
                           .arg(input.desc.size()));
    return ValidationResult::success();
}

QString insertAccount(Database &db, const AccountInput &input)
{
    DbTransaction transaction(db);
    const QString payeeId = NextId(db, QStringLiteral("Payees"), QStringLiteral("PayeeId"), 1);
    db.exec(QStringLiteral(R"(INSERT INTO Payees (PayeeID, Name, "Desc", AccType) VALUES (?, ?, ?, ?))"),
            {payeeId, input.name, input.desc, QString::number(input.accType)});
    if (input.openingAmount != 0)
        insertOpeningBalance(db, payeeId, input);
    transaction.commit();
    return payeeId;
}

void updateAccount(Database &db, const QString &payeeId, const AccountInput &input)
{
    DbTransaction transaction(db);
    db.exec(QStringLiteral(R"(UPDATE Payees SET Name = ?, "Desc" = ?, AccType = ? WHERE PayeeID = ?)"),
            {input.name, input.desc, QString::number(input.accType), payeeId});
    if (input.openingAmount != 0) {
        const QString transId = linkedTransId(db, payeeId);
        if (transId.isEmpty()) {
            insertOpeningBalance(db, payeeId, input);
        } else {
            const OpeningSides sides = sidesFor(payeeId, input.openingNegative);
            db.exec(
                QStringLiteral("UPDATE Transactions SET TransAmount = ?, AccIDPayer = ?, AccIdReceiver = ?, "
                               "TransType = ? WHERE TransId = ?"),
                {input.openingAmount, sides.payer, sides.receiver, sides.transType, transId});
        }
    }
    transaction.commit();
}

bool inUse(Database &db, const QString &payeeId)
{
    const QString table = QStringLiteral("Transactions");
    const QString count = QStringLiteral("Count(*)");
    return SelectScalar(db, table, count, QStringLiteral("AccIDPayer = ?"), {payeeId}) !=
               QLatin1String("0") ||
           SelectScalar(db, table, count, QStringLiteral("AccIdReceiver = ?"), {payeeId}) !=
               QLatin1String("0");
}

DeleteOutcome deleteAccount(Database &db, const QString &payeeId)
{
    if (inUse(db, payeeId))
        return DeleteOutcome::InUse;
    DbTransaction transaction(db);
    db.exec(QStringLiteral("DELETE FROM Payees WHERE PayeeID = ?"), {payeeId});
    transaction.commit();
    return DeleteOutcome::Deleted;
}

} // namespace Accounts
