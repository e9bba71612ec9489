#pragma once

#include "db/Database.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

// The household of the chart tests, over three Solar Hijri years (1403 is a leap year):
//   groups: expense 10 "خوراک" with its subgroup 11 "میوه", income 20 "حقوق";
//   accounts: bank A (1), cash B (2), shop C (3, a counterparty).
//   1402/01/15  income  5,000,000  -> A       group 20
//   1402/07/05  expense 1,200,000  A -> C     group 10
//   1403/01/01  income  8,000,000  -> A       group 20
//   1403/01/10  expense 2,000,000  A -> C     group 10
//   1403/01/20  expense   300,000  B -> C     group 11
//   1403/01/25  expense   999,000  A -> C     no group
//   1403/02/01  transfer 1,000,000 A -> B
//   1403/03/05  transfer   500,000 A -> A
//   1403/07/30  expense   700,000  A -> C     group 10
//   1403/12/30  expense   400,000  A -> C     group 10 (the last day of the leap year)
//   1404/01/01  expense    50,000  A -> C     group 10
namespace ChartFixture {

inline const QString AccountA = QStringLiteral("1");
inline const QString AccountB = QStringLiteral("2");
inline const QString ShopC = QStringLiteral("3");

// 1403/05/15.
inline QDateTime today()
{
    return QDateTime(QDate(2024, 8, 5), QTime(9, 30));
}

inline void fill(Database &db)
{
    DbTransaction transaction(db);
    const QString insertPayee =
        QStringLiteral("INSERT INTO Payees (PayeeID, Name, AccType) VALUES (?, ?, ?)");
    db.exec(insertPayee, {1, QStringLiteral("بانک ملت"), QStringLiteral("2")});
    db.exec(insertPayee, {2, QStringLiteral("صندوق خانه"), QStringLiteral("1")});
    db.exec(insertPayee, {3, QStringLiteral("فروشگاه"), QStringLiteral("0")});
    const QString insertGroup =
        QStringLiteral(R"(INSERT INTO "Groups" (GrpCode, GrpTitle, GrpType, Parent) VALUES (?, ?, ?, ?))");
    db.exec(insertGroup, {10, QStringLiteral("خوراک"), QStringLiteral("0"), 0});
    db.exec(insertGroup, {11, QStringLiteral("میوه"), QStringLiteral("0"), 10});
    db.exec(insertGroup, {20, QStringLiteral("حقوق"), QStringLiteral("1"), 0});

    const QString insert = QStringLiteral(
        "INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, "
        "GrpCode, TransType, IsAuto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '0')");
    const QVariant none;
    const QString expense = QStringLiteral("0");
    const QString income = QStringLiteral("1");
    const QString transfer = QStringLiteral("2");
    db.exec(insert, {1, QStringLiteral("حقوق"), QStringLiteral("1402/01/15"), 5000000, none, 1, 20, income});
    db.exec(insert, {2, QStringLiteral("خرید"), QStringLiteral("1402/07/05"), 1200000, 1, 3, 10, expense});
    db.exec(insert, {3, QStringLiteral("حقوق"), QStringLiteral("1403/01/01"), 8000000, none, 1, 20, income});
    db.exec(insert, {4, QStringLiteral("خرید"), QStringLiteral("1403/01/10"), 2000000, 1, 3, 10, expense});
    db.exec(insert, {5, QStringLiteral("میوه"), QStringLiteral("1403/01/20"), 300000, 2, 3, 11, expense});
    db.exec(insert,
            {6, QStringLiteral("بدون گروه"), QStringLiteral("1403/01/25"), 999000, 1, 3, none, expense});
    db.exec(insert,
            {7, QStringLiteral("برداشت"), QStringLiteral("1403/02/01"), 1000000, 1, 2, none, transfer});
    db.exec(insert,
            {8, QStringLiteral("جابجایی"), QStringLiteral("1403/03/05"), 500000, 1, 1, none, transfer});
    db.exec(insert, {9, QStringLiteral("خرید"), QStringLiteral("1403/07/30"), 700000, 1, 3, 10, expense});
    db.exec(insert, {10, QStringLiteral("خرید"), QStringLiteral("1403/12/30"), 400000, 1, 3, 10, expense});
    db.exec(insert, {11, QStringLiteral("خرید"), QStringLiteral("1404/01/01"), 50000, 1, 3, 10, expense});
    transaction.commit();
}

} // namespace ChartFixture
