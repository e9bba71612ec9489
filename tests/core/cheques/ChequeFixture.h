#pragma once

#include "TestEnv.h"
#include "calendar/Clock.h"
#include "core/cheques/ChequeBooks.h"
#include "core/cheques/Cheques.h"
#include "db/Database.h"

#include <QDateTime>
#include <QSqlQuery>

#include <memory>

// A household with two bank accounts, a landlord and an expense group, for the cheque tests:
//   bank account A (PayeeID 1) with the book 301-325 issued 1389/06/01,
//   bank account B (PayeeID 2) without books,
//   the landlord C (PayeeID 3), a counterparty,
//   the expense group "اجاره" (GrpCode 10).
// The clock stands at 1389/06/10 14:05:09 (1 September 2010).
struct ChequeFixture
{
    static inline const QString AccountA = QStringLiteral("1");
    static inline const QString AccountB = QStringLiteral("2");
    static inline const QString Landlord = QStringLiteral("3");
    static inline const QString RentGroup = QStringLiteral("10");

    ChequeFixture()
    {
        env.openDatabase(db);
        bookOfA = fillHousehold(db);
    }

    // Writes the household into an open database, fixes the clock and returns the key of A's
    // book.
    static QString fillHousehold(Database &db)
    {
        Clock::setFixedNow(QDateTime(QDate(2010, 9, 1), QTime(14, 5, 9)));
        DbTransaction transaction(db);
        const QString insertPayee =
            QStringLiteral("INSERT INTO Payees (PayeeID, Name, AccType) VALUES (?, ?, ?)");
        db.exec(insertPayee, {1, QStringLiteral("بانک ملت"), QStringLiteral("2")});
        db.exec(insertPayee, {2, QStringLiteral("بانک صادرات"), QStringLiteral("2")});
        db.exec(insertPayee, {3, QStringLiteral("صاحبخانه"), QStringLiteral("0")});
        db.exec(QStringLiteral(
                    R"(INSERT INTO "Groups" (GrpCode, GrpTitle, GrpType, Parent) VALUES (?, ?, ?, ?))"),
                {10, QStringLiteral("اجاره"), QStringLiteral("0"), 0});
        transaction.commit();
        return ChequeBooks::insertBook(
            db, AccountA,
            {QStringLiteral("1389/06/01"),
             {QStringLiteral("301"), QStringLiteral("25"), QStringLiteral("325")}});
    }

    ~ChequeFixture() { Clock::setFixedNow(QDateTime()); }

    // The rent of Mehr: cheque 310 of A, 2,500,000 rials on 1389/07/15 to the landlord in the
    // rent group, with a reminder five days before.
    static Cheques::ChequeInput rentCheque()
    {
        Cheques::ChequeInput input;
        input.accountId = AccountA;
        input.date = QStringLiteral("1389/07/15");
        input.number = QStringLiteral("310");
        input.babat = QStringLiteral("اجاره مهر");
        input.darVajh = QStringLiteral("علی رضایی");
        input.amount = 2500000;
        input.receiverId = Landlord;
        input.groupCode = RentGroup;
        input.reminder = true;
        input.reminderDays = 5;
        return input;
    }

    qint64 count(const QString &sql, const QVariantList &params = {})
    {
        QSqlQuery query = db.exec(sql, params);
        return query.next() ? query.value(0).toLongLong() : -1;
    }

    TestEnv env;
    Database db;
    QString bookOfA;
};
