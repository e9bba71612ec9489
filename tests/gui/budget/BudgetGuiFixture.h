#pragma once

#include "TestShell.h"
#include "calendar/Clock.h"
#include "core/budget/BudgetLines.h"
#include "core/budget/BudgetYears.h"
#include "ui/MessageDlgRtl.h"

#include <QDateTime>
#include <QObject>

// A household's budget for the budget window tests, in the year 1405 (today is 1405/10/01):
//   10 خوراک (top group): a monthly line of 1,000,000 (12,000,000 for the year); spent 500,000
//      itself, and its sub-groups below.
//   11 خوراک/نان (sub-group of 10): a weekly line of 50,000 (2,600,000 for the year); spent
//      3,000,000, which is over its line (115 %).
//   20 پوشاک: no line; spent 200,000.
//   30 حقوق: an income group, never in the budget.
// A 1404 transaction of group 20 and a 1405 transaction of the income group do not count.
struct BudgetGuiFixture : TestShell
{
    BudgetGuiFixture()
    {
        MessageDlgRtlSeam::reset();
        Clock::setFixedNow(QDateTime(QDate(2026, 12, 22), QTime(10, 0)));
        const QString insertGroup = QStringLiteral(
            R"(INSERT INTO "Groups" (GrpCode, GrpTitle, GrpType, Parent) VALUES (?, ?, ?, ?))");
        db.exec(insertGroup, {10, QStringLiteral("خوراک"), QStringLiteral("0"), 0});
        db.exec(insertGroup, {11, QStringLiteral("نان"), QStringLiteral("0"), 10});
        db.exec(insertGroup, {20, QStringLiteral("پوشاک"), QStringLiteral("0"), 0});
        db.exec(insertGroup, {30, QStringLiteral("حقوق"), QStringLiteral("1"), 0});
        spend(QStringLiteral("1405/02/10"), 500000, 10);
        spend(QStringLiteral("1405/03/01"), 1000000, 11);
        spend(QStringLiteral("1405/09/30"), 2000000, 11);
        spend(QStringLiteral("1405/05/05"), 200000, 20);
        spend(QStringLiteral("1404/12/29"), 700000, 20);
        spend(QStringLiteral("1405/05/05"), 9000000, 30);
        yearId = BudgetYears::insertYear(db, 1405, 1405);
        BudgetLines::saveLine(db, yearId, QStringLiteral("10"), QStringLiteral("1"), 1000000);
        BudgetLines::saveLine(db, yearId, QStringLiteral("11"), QStringLiteral("0"), 50000);
    }
    ~BudgetGuiFixture()
    {
        Clock::setFixedNow(QDateTime());
        MessageDlgRtlSeam::reset();
    }

    void spend(const QString &date, double amount, int group)
    {
        db.exec(QStringLiteral(
                    "INSERT INTO Transactions (TransTitle, TransDate, TransAmount, AccIDPayer, "
                    "AccIdReceiver, GrpCode, TransType, IsAuto) VALUES ('x', ?, ?, 1, 2, ?, '0', '0')"),
                {date, amount, group});
    }

    QString yearId;
};

// The control a window made under its design name. A missing one stops the test with that
// name instead of crashing on a null pointer further on.
template <typename T> T *namedChild(const QObject *window, const char *name)
{
    T *child = window->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control named %s", name);
    return child;
}
