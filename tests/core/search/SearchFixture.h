#pragma once

#include "TestEnv.h"
#include "db/Database.h"

#include <QString>
#include <QVariant>

// A household whose texts are typed every way a Persian user types them:
//   accounts: 1 بانک ملت (bank), 2 صندوق خانه (cash), 3 فروشگاه کوثر (counterparty, Persian ک),
//             4 علی (counterparty, described as «همسایه ۷» with a Persian seven);
//   groups:   10 خوراک > 11 میوه > 12 سیب, and 20 حقوق;
//   rows (id: date, amount, payer → receiver, group, type, tag, family, judgement, title):
//     7: 1403/01/01        100  — → 2   receipt                        «مانده»
//     1: 1403/07/25 50,000,000  — → 1   20 receipt                     «حقوق مهر»
//     2: 1403/08/01  1,200,000  1 → 3   11 payment  tag 1 family 2 T   «خريد ميوه» (Arabic ي)
//     3: 1403/08/05    600,000  2 → 3   12 payment             F       «خرید سیب ۱۲ کیلو»
//     4: 1403/08/10  5,000,000  1 → 2      transfer                    «انتقال به صندوق»
//     5: 1403/09/01  3,000,000  1 → 4      payment  tag 2              «قسط وام‌مسکن»
//     (half-space) 6: 1403/09/02  1,200,000  2 → 4   10 payment  family 2           «نان»
// Payments (type 0): 1,200,000 + 600,000 + 3,000,000 + 1,200,000 = 6,000,000;
// receipts (type 1): 100 + 50,000,000 = 50,000,100.
struct SearchFixture
{
    TestEnv env;
    Database db;

    SearchFixture()
    {
        env.openDatabase(db);
        DbTransaction transaction(db);
        const QString payee =
            QStringLiteral(R"(INSERT INTO Payees (PayeeID, Name, "Desc", AccType) VALUES (?, ?, ?, ?))");
        db.exec(payee, {1, QStringLiteral("بانک ملت"), QString(), QStringLiteral("2")});
        db.exec(payee, {2, QStringLiteral("صندوق خانه"), QString(), QStringLiteral("1")});
        db.exec(payee, {3, QStringLiteral("فروشگاه کوثر"), QString(), QStringLiteral("0")});
        db.exec(payee, {4, QStringLiteral("علی"), QStringLiteral("همسایه ۷"), QStringLiteral("0")});
        const QString group = QStringLiteral(
            R"(INSERT INTO "Groups" (GrpCode, GrpTitle, GrpType, Parent) VALUES (?, ?, ?, ?))");
        const QVariant none;
        db.exec(group, {10, QStringLiteral("خوراک"), QStringLiteral("0"), none});
        db.exec(group, {11, QStringLiteral("میوه"), QStringLiteral("0"), 10});
        db.exec(group, {12, QStringLiteral("سیب"), QStringLiteral("0"), 11});
        db.exec(group, {20, QStringLiteral("حقوق"), QStringLiteral("1"), none});
        add(7, QStringLiteral("مانده"), QStringLiteral("1403/01/01"), 100, none, 2, none,
            QStringLiteral("1"));
        add(1, QStringLiteral("حقوق مهر"), QStringLiteral("1403/07/25"), 50000000, none, 1, 20,
            QStringLiteral("1"));
        add(2, QStringLiteral("خريد ميوه"), QStringLiteral("1403/08/01"), 1200000, 1, 3, 11,
            QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("T"));
        add(3, QStringLiteral("خرید سیب ۱۲ کیلو"), QStringLiteral("1403/08/05"), 600000, 2, 3, 12,
            QStringLiteral("0"), none, none, QStringLiteral("F"));
        add(4, QStringLiteral("انتقال به صندوق"), QStringLiteral("1403/08/10"), 5000000, 1, 2, none,
            QStringLiteral("2"));
        add(5, QStringLiteral("قسط وام\u200cمسکن"), QStringLiteral("1403/09/01"), 3000000, 1, 4, none,
            QStringLiteral("0"), QStringLiteral("2"));
        add(6, QStringLiteral("نان"), QStringLiteral("1403/09/02"), 1200000, 2, 4, 10, QStringLiteral("0"),
            none, QStringLiteral("2"));
        transaction.commit();
    }

    void add(qint64 id, const QString &title, const QString &date, double amount, const QVariant &payer,
             const QVariant &receiver, const QVariant &group, const QString &type, const QVariant &tag = {},
             const QVariant &family = {}, const QVariant &judgement = {})
    {
        db.exec(QStringLiteral(
                    "INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, "
                    "AccIdReceiver, GrpCode, TransType, TagId, FamilyId, KharjType, IsAuto) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '0')"),
                {id, title, date, amount, payer, receiver, group, type, tag, family, judgement});
    }
};
