#pragma once

#include "calendar/SolarHijriCalendar.h"
#include "core/units/UnitStore.h"
#include "db/Database.h"

#include <QDate>
#include <QString>
#include <QStringList>

// A week of text messages of one bank account, 1405/01/02 to 1405/01/07, against a ledger that
// holds only the opening balance of 10,000,000 on 1405/01/01 (account 1, "بانک ملت"; account 2
// is the cash box). The first five balances agree with the ledger; before the sixth the bank
// paid 50,000 that no message told of, so the sixth (bank 9,850,000, program 9,900,000) is where
// the two part ways and the seventh differs by the same amount. A one-time code and an
// advertisement lie between them. Years are given in full or as "05", which reads as 1405 for
// any year from 1385 to 1484, and no message is dated after 1405/01/07, so the command-line test
// may run on the real clock from 1405/01/07 on.
namespace SmsFixture {

inline const QString Bank = QStringLiteral("1");
inline const QString Cash = QStringLiteral("2");
inline const QString BankName = QStringLiteral("بانک ملت");

inline const QStringList WeekMessages = {
    QStringLiteral("حساب1234567890\nبرداشت300,000\nمانده9,700,000\n05/01/02-10:00"),
    QStringLiteral("حساب1234567890\nواریز1,000,000\nمانده10,700,000\n05/01/02-18:00"),
    QStringLiteral("رمز یکبار مصرف: 482913"),
    QStringLiteral("خرید200,000\nمانده10,500,000\n050103-12:29\nکارت8783*"),
    QStringLiteral("واریز سود کوتاه مدت\nحساب1234567890\nمبلغ52,110\nمانده10,552,110\n05/01/04"),
    QStringLiteral("10.10055857.1\n-552,110\n1405/01/05_09:15\nمانده: 10,000,000"),
    QStringLiteral("جشنواره قرعه کشی بانک! لغو11"),
    QStringLiteral("حساب1234567890\nبرداشت100,000\nمانده9,850,000\n05/01/06-11:00"),
    QStringLiteral("مبلغ 150,000 ریال به حساب شما واریز شد\nمانده 10,000,000\n1405/01/07"),
};

// The messages as the user pastes them: one blank line between each.
inline QString pastedWeek()
{
    return WeekMessages.join(QStringLiteral("\n\n"));
}

// 1405/01/20.
inline QDate today()
{
    int year = 1405, month = 1, day = 20;
    solarHijriToGregorian(year, month, day);
    return QDate(year, month, day);
}

inline void addTransaction(Database &db, qint64 id, const QString &date, double amount, const QVariant &payer,
                           const QVariant &receiver, const QString &type, const QString &title = QString())
{
    db.exec(
        QStringLiteral("INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, "
                       "AccIdReceiver, TransType) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {id, title, date, amount, payer, receiver, type});
}

// The two accounts and the opening balance (TransId 1).
inline void fill(Database &db)
{
    DbTransaction transaction(db);
    const QString insertPayee =
        QStringLiteral("INSERT INTO Payees (PayeeID, Name, AccType) VALUES (?, ?, ?)");
    db.exec(insertPayee, {1, BankName, QStringLiteral("2")});
    db.exec(insertPayee, {2, QStringLiteral("صندوق خانه"), QStringLiteral("1")});
    addTransaction(db, 1, QStringLiteral("1405/01/01"), 10000000, QVariant(), 1, QStringLiteral("1"),
                   QStringLiteral("مانده از قبل"));
    db.exec(QStringLiteral("INSERT INTO PayeeTrans (TransId, PayeeId) VALUES (1, 1)"));
    transaction.commit();
}

// The bank account kept in dollars (2 decimals) from the start, as a household that keeps a
// foreign-currency account at the bank has it; the opening balance is then 10,000,000 dollars.
inline const QString DollarName = QStringLiteral("دلار");

inline void keepBankInDollars(Database &db)
{
    const qint64 dollar = UnitStore::add(db, DollarName, QStringLiteral("$"), 2);
    db.exec(QStringLiteral("UPDATE Payees SET UnitId = ? WHERE PayeeID = ?"), {dollar, Bank.toLongLong()});
}

} // namespace SmsFixture
