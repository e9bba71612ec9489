#pragma once

#include "db/Database.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

// A small household for the ledger tests, in Mordad (month 5) of 1403:
//   A (bank, id 1): opening balance 5,000,000 on 1403/01/01, linked through PayeeTrans;
//     paid C 300,000 on 1403/04/20 (before the month);
//     a salary of 2,000,000 on 1403/05/03;
//     on 1403/05/10 a transfer of 1,000,000 to B (TransId 4) and, entered afterwards but
//     numbered before it, a payment of 250,000 to C (TransId 3);
//     an automatic instalment of 400,000 to C on 1403/05/20;
//     a payment of 100,000 on 1403/06/02 (after the month).
//   B (cash, id 2): the transfer in, and paid C 50,000 on 1403/05/12.
//   C (counterparty, id 3): receives the payments of A and B.
namespace LedgerFixture {

inline const QString AccountA = QStringLiteral("1");
inline const QString AccountB = QStringLiteral("2");
inline const QString CounterpartyC = QStringLiteral("3");
inline const QString NameA = QStringLiteral("بانک ملت");
inline const QString NameB = QStringLiteral("صندوق خانه");
inline const QString NameC = QStringLiteral("فروشگاه");
inline const QString MonthFrom = QStringLiteral("1403/05/01");
inline const QString MonthTo = QStringLiteral("1403/05/31");

inline constexpr qint64 OpeningTrans = 1;
inline constexpr qint64 EarlierPayment = 2;
inline constexpr qint64 PaymentSameDay = 3;
inline constexpr qint64 TransferSameDay = 4;
inline constexpr qint64 Salary = 5;
inline constexpr qint64 AutomaticInstalment = 6;
inline constexpr qint64 PaymentOfB = 7;
inline constexpr qint64 LaterPayment = 8;

// 1403/05/15.
inline QDateTime today()
{
    return QDateTime(QDate(2024, 8, 5), QTime(9, 30));
}

inline void addTransaction(Database &db, qint64 id, const QString &title, const QString &date, double amount,
                           const QVariant &payer, const QVariant &receiver, const QString &type,
                           const QVariant &group = {}, const QVariant &budget = {},
                           const QString &isAuto = QStringLiteral("0"))
{
    db.exec(QStringLiteral(
                "INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, "
                "AccIdReceiver, GrpCode, BudgetID, TransType, IsAuto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {id, title, date, amount, payer, receiver, group, budget, type, isAuto});
}

inline void fill(Database &db)
{
    // One commit instead of one per row keeps each test's set-up quick.
    DbTransaction transaction(db);
    const QString insertPayee =
        QStringLiteral(R"(INSERT INTO Payees (PayeeID, Name, AccType) VALUES (?, ?, ?))");
    db.exec(insertPayee, {1, NameA, QStringLiteral("2")});
    db.exec(insertPayee, {2, NameB, QStringLiteral("1")});
    db.exec(insertPayee, {3, NameC, QStringLiteral("0")});
    const QString insertGroup =
        QStringLiteral(R"(INSERT INTO "Groups" (GrpCode, GrpTitle, GrpType) VALUES (?, ?, ?))");
    db.exec(insertGroup, {10, QStringLiteral("خوراک"), QStringLiteral("0")});
    db.exec(insertGroup, {20, QStringLiteral("حقوق"), QStringLiteral("1")});
    db.exec(insertGroup, {30, QStringLiteral("بودجه خانه"), QStringLiteral("2")});

    const QVariant none;
    addTransaction(db, OpeningTrans, QStringLiteral("مانده از قبل"), QStringLiteral("1403/01/01"), 5000000,
                   none, 1, QStringLiteral("1"));
    db.exec(QStringLiteral("INSERT INTO PayeeTrans (TransId, PayeeId) VALUES (?, ?)"), {OpeningTrans, 1});
    addTransaction(db, EarlierPayment, QStringLiteral("خرید تیر"), QStringLiteral("1403/04/20"), 300000, 1, 3,
                   QStringLiteral("0"), 10);
    addTransaction(db, Salary, QStringLiteral("حقوق مرداد"), QStringLiteral("1403/05/03"), 2000000, none, 1,
                   QStringLiteral("1"), 20);
    addTransaction(db, TransferSameDay, QStringLiteral("انتقال به صندوق"), QStringLiteral("1403/05/10"),
                   1000000, 1, 2, QStringLiteral("2"));
    addTransaction(db, PaymentSameDay, QStringLiteral("خرید میوه"), QStringLiteral("1403/05/10"), 250000, 1,
                   3, QStringLiteral("0"), 10, 30);
    addTransaction(db, AutomaticInstalment, QStringLiteral("قسط وام"), QStringLiteral("1403/05/20"), 400000,
                   1, 3, QStringLiteral("0"), none, none, QStringLiteral("1"));
    addTransaction(db, PaymentOfB, QStringLiteral("نان"), QStringLiteral("1403/05/12"), 50000, 2, 3,
                   QStringLiteral("0"), 10);
    addTransaction(db, LaterPayment, QStringLiteral("خرید شهریور"), QStringLiteral("1403/06/02"), 100000, 1,
                   3, QStringLiteral("0"), 10);
    transaction.commit();
}

} // namespace LedgerFixture
