#pragma once

#include "db/Database.h"

#include <QString>
#include <QVariant>

// A small household for the report tests, reported over Mordad (month 5) of 1403.
//
// Accounts: 1 "بانک ملت" (opening balance 5,000,000 on 1403/01/01), 2 "صندوق خانه", 3 "فروشگاه",
// 4 "آرش" (opening balance 700,000, nothing in Mordad), 5 "احمد". Account 99 and group 77 were
// deleted: rows that still name them print empty names.
// Expense groups: 9 "بهداشت", 10 "خوراک" with 11 "میوه" and 12 "نان", 20 "پوشاک" with 21 "میوه"
// (the same title as 11 under another parent). Income groups: 30 "حقوق" with 31 "پاداش".
// Family: 1 "مریم", 2 "علی". Tags: the five a new database starts with, 1 "گروه سياه" and
// 2 "گروه آبي" among them.
//
//  Id  Date        Type      Amount     Payer Recv Group Kind Family Tag
//   1  1403/01/01  income    5,000,000  -     1    -     -    -      -   opening balance of 1
//   2  1403/04/20  payment     300,000  1     3    11    F    -      -   before the month
//   3  1403/05/03  income    2,000,000  -     1    30    -    1      1
//   4  1403/05/10  transfer  1,000,000  1     2    -     -    -      -
//   5  1403/05/10  payment     250,000  1     3    11    F    1      1
//   6  1403/05/12  payment      50,000  2     3    12    T    2      -
//   7  1403/05/15  payment     120,000  1     3    21    F    -      -
//   8  1403/05/16  payment      80,000  99    3    77    F    -      2
//   9  1403/05/18  income      500,000  -     1    31    -    -      -
//  10  1403/05/20  payment      70,000  1     3    9     T    -      -
//  11  1403/06/02  payment     100,000  1     3    11    F    -      -   after the month
//  12  1403/01/01  income      700,000  -     4    -     -    -      -   opening balance of 4
//  13  1403/05/22  payment      40,000  2     1    10    -    -      -
//  14  1403/05/25  payment      30,000  5     3    -     -    -      -
//  15  1403/05/26  income       60,000  -     1    12    -    -      -   an income with an expense group
namespace ReportFixture {

inline const QString MonthFrom = QStringLiteral("1403/05/01");
inline const QString MonthTo = QStringLiteral("1403/05/31");

inline const QString Bank = QStringLiteral("بانک ملت");
inline const QString Cash = QStringLiteral("صندوق خانه");
inline const QString Shop = QStringLiteral("فروشگاه");
inline const QString Arash = QStringLiteral("آرش");
inline const QString Ahmad = QStringLiteral("احمد");
inline const QString Maryam = QStringLiteral("مریم");
inline const QString BlueTag = QStringLiteral("گروه آبي");

inline void addTransaction(Database &db, qint64 id, const QString &date, const QString &type, double amount,
                           const QVariant &payer, const QVariant &receiver, const QVariant &group,
                           const QVariant &kharj = {}, const QVariant &family = {}, const QVariant &tag = {})
{
    db.exec(
        QStringLiteral("INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, "
                       "AccIdReceiver, GrpCode, TransType, KharjType, FamilyId, TagId, IsAuto) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '0')"),
        {id, QStringLiteral("تراکنش %1").arg(id), date, amount, payer, receiver, group, type, kharj, family,
         tag});
}

inline void fill(Database &db)
{
    DbTransaction transaction(db);
    const QString payee = QStringLiteral("INSERT INTO Payees (PayeeID, Name, AccType) VALUES (?, ?, ?)");
    db.exec(payee, {1, Bank, QStringLiteral("2")});
    db.exec(payee, {2, Cash, QStringLiteral("1")});
    db.exec(payee, {3, Shop, QStringLiteral("0")});
    db.exec(payee, {4, Arash, QStringLiteral("0")});
    db.exec(payee, {5, Ahmad, QStringLiteral("0")});
    const QString group =
        QStringLiteral(R"(INSERT INTO "Groups" (GrpCode, GrpTitle, GrpType, Parent) VALUES (?, ?, ?, ?))");
    const QString expense = QStringLiteral("0");
    const QString income = QStringLiteral("1");
    db.exec(group, {9, QStringLiteral("بهداشت"), expense, 0});
    db.exec(group, {10, QStringLiteral("خوراک"), expense, 0});
    db.exec(group, {11, QStringLiteral("میوه"), expense, 10});
    db.exec(group, {12, QStringLiteral("نان"), expense, 10});
    db.exec(group, {20, QStringLiteral("پوشاک"), expense, 0});
    db.exec(group, {21, QStringLiteral("میوه"), expense, 20});
    db.exec(group, {30, QStringLiteral("حقوق"), income, 0});
    db.exec(group, {31, QStringLiteral("پاداش"), income, 30});
    db.exec(
        QStringLiteral("INSERT INTO Family (FamilyId, FamilyName, FamilyIcon) VALUES (1, ?, 0), (2, ?, 1)"),
        {Maryam, QStringLiteral("علی")});

    const QVariant none;
    const QString pay = QStringLiteral("0");
    const QString receive = QStringLiteral("1");
    const QString transfer = QStringLiteral("2");
    const QString extra = QStringLiteral("F");
    const QString necessary = QStringLiteral("T");
    addTransaction(db, 1, QStringLiteral("1403/01/01"), receive, 5000000, none, 1, none);
    addTransaction(db, 2, QStringLiteral("1403/04/20"), pay, 300000, 1, 3, 11, extra);
    addTransaction(db, 3, QStringLiteral("1403/05/03"), receive, 2000000, none, 1, 30, none,
                   QStringLiteral("1"), QStringLiteral("1"));
    addTransaction(db, 4, QStringLiteral("1403/05/10"), transfer, 1000000, 1, 2, none);
    addTransaction(db, 5, QStringLiteral("1403/05/10"), pay, 250000, 1, 3, 11, extra, QStringLiteral("1"),
                   QStringLiteral("1"));
    addTransaction(db, 6, QStringLiteral("1403/05/12"), pay, 50000, 2, 3, 12, necessary, QStringLiteral("2"));
    addTransaction(db, 7, QStringLiteral("1403/05/15"), pay, 120000, 1, 3, 21, extra);
    addTransaction(db, 8, QStringLiteral("1403/05/16"), pay, 80000, 99, 3, 77, extra, none,
                   QStringLiteral("2"));
    addTransaction(db, 9, QStringLiteral("1403/05/18"), receive, 500000, none, 1, 31);
    addTransaction(db, 10, QStringLiteral("1403/05/20"), pay, 70000, 1, 3, 9, necessary);
    addTransaction(db, 11, QStringLiteral("1403/06/02"), pay, 100000, 1, 3, 11, extra);
    addTransaction(db, 12, QStringLiteral("1403/01/01"), receive, 700000, none, 4, none);
    addTransaction(db, 13, QStringLiteral("1403/05/22"), pay, 40000, 2, 1, 10);
    addTransaction(db, 14, QStringLiteral("1403/05/25"), pay, 30000, 5, 3, none);
    addTransaction(db, 15, QStringLiteral("1403/05/26"), receive, 60000, none, 1, 12);
    db.exec(QStringLiteral("INSERT INTO PayeeTrans (TransId, PayeeId) VALUES (1, 1), (12, 4)"));
    transaction.commit();
}

} // namespace ReportFixture
