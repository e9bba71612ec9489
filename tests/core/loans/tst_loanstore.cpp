/*
 * Drives LoanStore and LoanTermStore against a new database for each test and reads the outcome
 * back, partly through their own loaders and partly as plain SQL rows turned into text. mortgage()
 * gives the loan that the tests vary; LoanStore::insert writes it with its instalments and
 * reminders, and the later calls work on the loan id that it returns. The tables are tied by
 * number: a loan and an instalment name their transaction in TransId, and a reminder names its
 * loan in RemRefrence. init fixes the clock and cleanup has to release it.
 */
#include "TestEnv.h"
#include "calendar/Clock.h"
#include "core/WriteRefused.h"
#include "core/budget/BudgetSheet.h"
#include "core/loans/LoanStore.h"
#include "core/loans/LoanSummary.h"
#include "core/loans/LoanTermStore.h"
#include "core/loans/LoanValidation.h"
#include "core/reference/Accounts.h"
#include "core/reference/Groups.h"
#include "core/reference/References.h"
#include "core/reminders/ReminderStore.h"
#include "core/units/AccountUnit.h"
#include "core/units/UnitStore.h"
#include "db/DataHelpers.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// The loan writers: the receipt and the schedule with its reminders, payments with and without
// a payer and taking them back, the edit that keeps the payments and the one that rebuilds,
// deleting a loan with everything it wrote, and every write all or nothing. The clock is fixed
// at 09:30, which no reminder may take as its time of day; Gregorian dates are worked out from
// 1389/01/01 = 21 March 2010.
class TestLoanStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test runs a slot ending in _data first to fill a table, then its namesake once for each
    // row, with init and cleanup around every run.
    void validationOrder_data();
    void validationOrder();
    void newLoanWritesReceiptScheduleAndReminders();
    void payWithAndWithoutPayer();
    void paymentCarriesItsGroupIntoTheBudget();
    void deletePaymentMakesTheInstalmentUnpaid();
    void remindersDueFromTheStartOfTheirDay_data();
    void remindersDueFromTheStartOfTheirDay();
    void editKeepingTheScheduleKeepsPayments();
    void editChangingTheScheduleRebuildsIt_data();
    void editChangingTheScheduleRebuildsIt();
    void reminderSettingsChangeOnlyTheReminders_data();
    void reminderSettingsChangeOnlyTheReminders();
    void editingAnInstalmentMovesItsReminder();
    void instalmentsSharingADateKeepTheirOwnReminders();
    void deleteRemovesEverythingOfTheLoan();
    void writersLeaveRowsThatAreNotTheirs_data();
    void writersLeaveRowsThatAreNotTheirs();
    void summaryCountsPaidAndRemaining();
    void accountsNamedByLoansAreInUse();
    void failedWriteLeavesNothing();
    void loansAreInRials();

private:
    static LoanInput mortgage();
    QString scalar(const QString &sql, const QVariantList &params = {});
    QStringList column(const QString &sql, const QVariantList &params = {});

    // Declared before m_db, so that plain destruction, which runs in reverse order, also ends the
    // database before its environment.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
    // Ids of the two accounts that init creates anew for each test. They are text; where raw SQL
    // binds one as a number, the test converts it with toInt.
    QString m_bank;
    QString m_cash;
};

void TestLoanStore::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    // 1 June 2010 is 1389/03/11, the day after the loan date in mortgage() and well before its
    // first reminder on 26 June.
    Clock::setFixedNow(QDateTime(QDate(2010, 6, 1), QTime(9, 30, 0)));
    m_bank = Accounts::insertAccount(*m_db, {QStringLiteral("بانک ملت"), {}, 2, 0, false});
    m_cash = Accounts::insertAccount(*m_db, {QStringLiteral("صندوق"), {}, 1, 0, false});
}

void TestLoanStore::cleanup()
{
    // A null QDateTime takes the fixed time away again, so that it does not outlast the test.
    Clock::setFixedNow(QDateTime());
    m_db.reset();
    m_env.reset();
}

// Four instalments of 2,600,000 from 1389/03/10, reminders five days ahead, money into the bank.
LoanInput TestLoanStore::mortgage()
{
    // accountId stays empty here, so a loan saved from this input as it stands writes no receipt;
    // a test that wants one sets the account. downPayment is the amount of each instalment, not a
    // first payment: 4 x 2,600,000 gives the 10,400,000 of totalPayBack.
    LoanInput input;
    input.title = QStringLiteral("وام مسکن");
    input.totalValue = 10000000;
    input.interestRate = 4;
    input.termCount = 4;
    input.loanDate = QStringLiteral("1389/03/10");
    input.totalPayBack = 10400000;
    input.downPayment = 2600000;
    input.reminder = true;
    input.reminderDay = 5;
    return input;
}

QString TestLoanStore::scalar(const QString &sql, const QVariantList &params)
{
    QSqlQuery query = m_db->exec(sql, params);
    return query.next() ? sqlValueText(query.value(0)) : QStringLiteral("<none>");
}

// Turns each row into one string with its fields joined by '|'. A NULL becomes an empty field, so
// an unpaid instalment ends in "|||" when PayDate, AccId and TransId come last. No rows give an
// empty list. Rows keep the query's order, so expectations over several rows rest on its ORDER BY.
QStringList TestLoanStore::column(const QString &sql, const QVariantList &params)
{
    QSqlQuery query = m_db->exec(sql, params);
    QStringList values;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << sqlValueText(query.value(i));
        values << fields.join(u'|');
    }
    return values;
}

void TestLoanStore::validationOrder_data()
{
    // An index into the clear list in validationOrder. The rows here and the entries there have to
    // stay in the same order.
    QTest::addColumn<int>("blank");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    // Each row empties one box and every box after it: the first empty one is reported.
    QTest::newRow("title") << 0 << LoanValidation::TitleField
                           << "عنوان وام نمی‌تواند خالی باشد";
    QTest::newRow("amount") << 1 << LoanValidation::TotalValueField
                            << "مبلغ کل وام نمی‌تواند خالی باشد";
    QTest::newRow("rate") << 2 << LoanValidation::InterestRateField
                          << "درصد سود وام نمی‌تواند خالی باشد";
    QTest::newRow("count") << 3 << LoanValidation::TermField
                           << "تعداد اقساط وام نمی‌تواند خالی باشد";
    QTest::newRow("date") << 4 << LoanValidation::LoanDateField
                          << "تاریخ دریافت وام نمی‌تواند خالی باشد";
    QTest::newRow("total with interest") << 5 << LoanValidation::TotalPayBackField
                                         << "کل مبلغ با سود نمی‌تواند خالی باشد";
    QTest::newRow("instalment") << 6 << LoanValidation::DownPaymentField
                                << "مبلغ هر قسط نمی‌تواند خالی باشد";
}

void TestLoanStore::validationOrder()
{
    QFETCH(int, blank);
    QFETCH(QString, field);
    QFETCH(QString, message);

    LoanInput input = mortgage();
    // The lambdas capture input by reference and empty one box each, in the order in which the
    // boxes are checked. The title is set to two spaces rather than cleared, because blanks alone
    // must count as empty.
    const QList<std::function<void()>> clear{
        [&] { input.title = QStringLiteral("  "); },
        [&] { input.totalValue.reset(); },
        [&] { input.interestRate.reset(); },
        [&] { input.termCount.reset(); },
        [&] { input.loanDate.clear(); },
        [&] { input.totalPayBack.reset(); },
        [&] { input.downPayment.reset(); },
    };
    // With blank = 5 this clears totalPayBack and downPayment, and validate must name
    // totalPayBack. With blank = 0 all seven are empty and the title is named.
    for (int i = blank; i < clear.size(); ++i)
        clear.at(i)();
    const ValidationResult result = LoanValidation::validate(input);
    QCOMPARE(result.field, field);
    QCOMPARE(result.message, message);
    // insert validates for itself, so a caller that skipped validate is still refused, and before
    // any row of the loan is written.
    QVERIFY_THROWS_EXCEPTION(WriteRefused, LoanStore::insert(*m_db, input));
    QCOMPARE(scalar(QStringLiteral("SELECT Count(*) FROM Loans")), QStringLiteral("0"));
}

void TestLoanStore::newLoanWritesReceiptScheduleAndReminders()
{
    LoanInput input = mortgage();
    input.accountId = m_bank;
    const QString loanId = LoanStore::insert(*m_db, input);
    QCOMPARE(loanId, QStringLiteral("1"));

    // load gives an empty optional for an unknown id, so the dereference relies on the insert
    // above. The rate, the count and the reminder days come back as text although the input holds
    // numbers.
    const LoanRow loan = *LoanStore::load(*m_db, loanId);
    QCOMPARE(loan.title, input.title);
    QCOMPARE(loan.totalValue, 10000000.0);
    QCOMPARE(loan.interestRate, QStringLiteral("4"));
    QCOMPARE(loan.term, QStringLiteral("4"));
    QCOMPARE(loan.accId, m_bank);
    QCOMPARE(loan.totalPayBack, 10400000.0);
    QVERIFY(!loan.firstTerm);
    QVERIFY(loan.isReminder);
    QCOMPARE(loan.reminderDay, QStringLiteral("5"));

    // One automatic income of the loan amount into the bank on the loan date.
    QCOMPARE(column(QStringLiteral(
                 "SELECT TransId, TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, "
                 "GrpCode, TransType, IsAuto FROM Transactions")),
             QStringList{loan.transId + u"|وام مسکن|1389/03/10|10000000||"_s + m_bank + u"||1|1"_s});

    // The three empty fields at the end are the payment's: the receipt written into the bank marks
    // no instalment as paid.
    QCOMPARE(
        column(QStringLiteral("SELECT TermNo, DueDate, TermValue, PayDate, AccId, TransId FROM LoanTerms "
                              "WHERE LoanId = ? ORDER BY TermNo"),
               {loanId}),
        (QStringList{"1|1389/04/10|2600000|||", "2|1389/05/10|2600000|||", "3|1389/06/10|2600000|||",
                     "4|1389/07/10|2600000|||"}));

    // Tir 10 = 1 July, Mordad 10 = 1 August, Shahrivar 10 = 1 September, Mehr 10 = 2 October 2010,
    // each five days earlier, from the start of that day whatever the time of the save.
    QCOMPARE(
        column(QStringLiteral("SELECT RemTitle, RemType, RemRefrence, RemDate, RemTime, RemDueDate "
                              "FROM Reminders ORDER BY RemId")),
        (QStringList{u"قسط شماره 1 وام وام مسکن به مبلغ 2,600,000|1|1|2010/06/26|00:00:00|1389/04/10"_s,
                     u"قسط شماره 2 وام وام مسکن به مبلغ 2,600,000|1|1|2010/07/27|00:00:00|1389/05/10"_s,
                     u"قسط شماره 3 وام وام مسکن به مبلغ 2,600,000|1|1|2010/08/27|00:00:00|1389/06/10"_s,
                     u"قسط شماره 4 وام وام مسکن به مبلغ 2,600,000|1|1|2010/09/27|00:00:00|1389/07/10"_s}));
}

void TestLoanStore::payWithAndWithoutPayer()
{
    const QString loanId = LoanStore::insert(*m_db, mortgage());

    // Without a payer only PayDate is filled. That alone makes the instalment paid; no account is
    // named and no expense is written.
    LoanTermStore::pay(*m_db, loanId, 1, QStringLiteral("1389/04/09"), QString());
    QCOMPARE(column(QStringLiteral(
                        "SELECT PayDate, AccId, TransId FROM LoanTerms WHERE LoanId = ? AND TermNo = 1"),
                    {loanId}),
             QStringList{"1389/04/09||"});
    // Zero also because the loan was saved without an account and so has no receipt.
    QCOMPARE(scalar(QStringLiteral("SELECT Count(*) FROM Transactions")), QStringLiteral("0"));

    LoanTermStore::pay(*m_db, loanId, 2, QStringLiteral("1389/05/12"), m_cash);
    // The instalment keeps the number of its expense in TransId, which is how the expense is found
    // here and how deletePayment can later take it back.
    const LoanTermRow paid = *LoanTermStore::term(*m_db, loanId, 2);
    QCOMPARE(paid.payDate, QStringLiteral("1389/05/12"));
    QCOMPARE(paid.accId, m_cash);
    // The mirror image of a receipt: the account stands in the payer's column, the receiver is
    // empty, and TransType is 0 where the receipt has 1. IsAuto is 1 on both.
    QCOMPARE(
        column(QStringLiteral("SELECT TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, "
                              "TransType, IsAuto FROM Transactions WHERE TransId = ?"),
               {paid.transId}),
        QStringList{u"پرداخت قسط شماره 2 مربوط به وام مسکن|1389/05/12|2600000|"_s + m_cash + u"||0|1"_s});

    // Each payment removed its own instalment's reminder only.
    QCOMPARE(column(QStringLiteral("SELECT RemDueDate FROM Reminders ORDER BY RemId")),
             (QStringList{"1389/06/10", "1389/07/10"}));
}

// A budget line counts the transactions of its group: a payment with a group is spending of that
// group, on the payment date's year.
void TestLoanStore::paymentCarriesItsGroupIntoTheBudget()
{
    const QString instalments =
        Groups::insertGroup(*m_db, Groups::ExpenseType, QStringLiteral("اقساط"), QStringLiteral("0"));
    const QString loanId = LoanStore::insert(*m_db, mortgage());

    LoanTermStore::pay(*m_db, loanId, 1, QStringLiteral("1389/04/10"), m_cash, instalments);
    // The same amount from the same account, but without a group. It must stay out of the budget
    // figure below, which is 2,600,000 and not 5,200,000.
    LoanTermStore::pay(*m_db, loanId, 2, QStringLiteral("1389/05/10"), m_cash);
    QCOMPARE(column(QStringLiteral("SELECT TransTitle, GrpCode FROM Transactions WHERE TransId = ?"),
                    {LoanTermStore::term(*m_db, loanId, 1)->transId}),
             QStringList{u"پرداخت قسط شماره 1 مربوط به وام مسکن|"_s + instalments});
    QCOMPARE(BudgetSheet::usedAmounts(*m_db, QStringLiteral("1389")).value(instalments), 2600000.0);

    // Without a payer there is no expense to carry the group: refused, nothing written.
    try {
        // Caught by hand rather than with QVERIFY_THROWS_EXCEPTION, because the field and the
        // message are checked as well. If nothing is thrown, QFAIL ends the test here.
        LoanTermStore::pay(*m_db, loanId, 3, QStringLiteral("1389/06/10"), QString(), instalments);
        QFAIL("a group was taken without a payer");
    } catch (const WriteRefused &refused) {
        QCOMPARE(refused.field(), LoanValidation::PaymentGroupField);
        QCOMPARE(refused.message(), LoanValidation::GroupWithoutPayerMessage);
    }
    QVERIFY(!LoanTermStore::term(*m_db, loanId, 3)->isPaid());
}

void TestLoanStore::deletePaymentMakesTheInstalmentUnpaid()
{
    const QString loanId = LoanStore::insert(*m_db, mortgage());
    LoanTermStore::pay(*m_db, loanId, 2, QStringLiteral("1389/05/12"), m_cash);
    // Four reminders were written with the loan and the payment removed one, which sets the
    // starting point for taking the payment back.
    QCOMPARE(scalar(QStringLiteral("SELECT Count(*) FROM Reminders")), QStringLiteral("3"));

    // Undoes all that pay did: the three payment fields are emptied, the expense is deleted and
    // the reminder is written anew.
    LoanTermStore::deletePayment(*m_db, loanId, 2);
    QCOMPARE(column(QStringLiteral(
                        "SELECT PayDate, AccId, TransId FROM LoanTerms WHERE LoanId = ? AND TermNo = 2"),
                    {loanId}),
             QStringList{"||"});
    QCOMPARE(scalar(QStringLiteral("SELECT Count(*) FROM Transactions")), QStringLiteral("0"));
    // Unpaid again, so reminded again: Mordad 10 = 1 August 2010, five days earlier.
    QCOMPARE(column(QStringLiteral("SELECT RemTitle, RemDate, RemTime FROM Reminders WHERE RemDueDate = ?"),
                    {QStringLiteral("1389/05/10")}),
             QStringList{u"قسط شماره 2 وام وام مسکن به مبلغ 2,600,000|2010/07/27|00:00:00"_s});
    // Overdue by then, it is listed at once.
    const QList<ReminderRow> due = ReminderStore::dueAt(*m_db, QDateTime(QDate(2010, 9, 1), QTime(8, 0)));
    // By 1 September the reminders of 26 June, 27 July and 27 August are due, while that of 27
    // September is not. The one for instalment 2 was written after the others, yet it is listed
    // second, in the order of the dates.
    QCOMPARE(due.size(), 3);
    QCOMPARE(due.at(0).remDueDate, QStringLiteral("1389/04/10"));
    QCOMPARE(due.at(1).remDueDate, QStringLiteral("1389/05/10"));

    // A loan that wants no reminders gets none back.
    LoanInput quiet = mortgage();
    // The loan's own setting decides whether taking a payment back writes a reminder. The count is
    // narrowed to this loan because the first one has four reminders by now.
    quiet.reminder = false;
    const QString quietId = LoanStore::insert(*m_db, quiet);
    LoanTermStore::pay(*m_db, quietId, 1, QStringLiteral("1389/04/10"), QString());
    LoanTermStore::deletePayment(*m_db, quietId, 1);
    QCOMPARE(scalar(QStringLiteral("SELECT Count(*) FROM Reminders WHERE RemRefrence = ?"), {quietId}),
             QStringLiteral("0"));
}

// One instalment saved at 22:26; when is its reminder listed? From 00:00:00 of the Gregorian day
// the chosen number of days before the due date, not from the time of the save.
void TestLoanStore::remindersDueFromTheStartOfTheirDay_data()
{
    // The loan date lies one month before the due date, since each row saves a single instalment
    // that is not due at receipt.
    QTest::addColumn<QString>("loanDate");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("due");

    // Due 1389/04/10 = 1 July 2010; five days before: 26 June.
    const QString tir = QStringLiteral("1389/03/10");
    QTest::newRow("last second of the day before")
        << tir << 5 << QDateTime(QDate(2010, 6, 25), QTime(23, 59, 59)) << false;
    QTest::newRow("midnight") << tir << 5 << QDateTime(QDate(2010, 6, 26), QTime(0, 0, 0)) << true;
    QTest::newRow("morning") << tir << 5 << QDateTime(QDate(2010, 6, 26), QTime(8, 0, 0)) << true;
    // One second short of 22:26, when the loan is saved. A reminder that took its time of day from
    // the clock would not be due yet.
    QTest::newRow("before the save's time")
        << tir << 5 << QDateTime(QDate(2010, 6, 26), QTime(22, 25, 59)) << true;
    // Thirty days before 1 July: 1 June.
    QTest::newRow("30 days, the day before")
        << tir << 30 << QDateTime(QDate(2010, 5, 31), QTime(23, 59, 59)) << false;
    // This reminder starts at 00:00 on 1 June, the day of the save, which itself happens at 22:26.
    // A start that has already passed does not keep the reminder from being written.
    QTest::newRow("30 days, midnight") << tir << 30 << QDateTime(QDate(2010, 6, 1), QTime(0, 0, 0)) << true;
    // Received 1389/06/31: the first instalment falls on Mehr's last day, 1389/07/30 = 22 October
    // 2010; one day before: 21 October.
    const QString shahrivar31 = QStringLiteral("1389/06/31");
    QTest::newRow("clamped due date, day before")
        << shahrivar31 << 1 << QDateTime(QDate(2010, 10, 20), QTime(23, 59, 59)) << false;
    QTest::newRow("clamped due date, midnight")
        << shahrivar31 << 1 << QDateTime(QDate(2010, 10, 21), QTime(0, 0, 0)) << true;
    // Due 1389/12/20 = 11 March 2011; fifteen days before: 24 February, across the month.
    const QString bahman = QStringLiteral("1389/11/20");
    // Eleven of the fifteen days lead back from 11 March to 28 February, the other four to the
    // 24th.
    QTest::newRow("across February, day before")
        << bahman << 15 << QDateTime(QDate(2011, 2, 23), QTime(23, 59, 59)) << false;
    QTest::newRow("across February, midnight")
        << bahman << 15 << QDateTime(QDate(2011, 2, 24), QTime(0, 0, 0)) << true;
}

void TestLoanStore::remindersDueFromTheStartOfTheirDay()
{
    QFETCH(QString, loanDate);
    QFETCH(int, days);
    QFETCH(QDateTime, now);
    QFETCH(bool, due);

    // Replaces the time set by init; cleanup releases this one as well.
    Clock::setFixedNow(QDateTime(QDate(2010, 6, 1), QTime(22, 26, 0)));
    LoanInput input = mortgage();
    input.loanDate = loanDate;
    // One instalment means one reminder, so the count below can only be 0 or 1. The other amounts
    // stay as they are: insert accepts one instalment of 2,600,000 beside a totalPayBack of
    // 10,400,000, so the two are not checked against each other.
    input.termCount = 1;
    input.reminderDay = days;
    LoanStore::insert(*m_db, input);
    // The moment is passed in, so the row's now decides what is due, not the fixed clock.
    QCOMPARE(ReminderStore::countDueAt(*m_db, now), due ? 1 : 0);
}

void TestLoanStore::editKeepingTheScheduleKeepsPayments()
{
    LoanInput input = mortgage();
    input.accountId = m_bank;
    const QString loanId = LoanStore::insert(*m_db, input);
    LoanTermStore::pay(*m_db, loanId, 1, QStringLiteral("1389/04/10"), m_cash);
    // One payment with a payer and one without, so that both kinds have to survive the edit.
    LoanTermStore::pay(*m_db, loanId, 2, QStringLiteral("1389/05/10"), QString());

    // None of these four fields shapes the schedule. Even a new totalPayBack leaves the
    // instalments alone, because their amount comes from downPayment.
    input.title = QStringLiteral("وام خانه");
    input.totalPayBack = 10500000;
    input.interestRate = 5;
    input.accountId = m_cash;
    // Compares the stored loan with the new input, so it has to be asked before update, which
    // makes the two agree.
    QVERIFY(!LoanStore::editRebuildsSchedule(*LoanStore::load(*m_db, loanId), input));
    LoanStore::update(*m_db, loanId, input);

    QCOMPARE(column(QStringLiteral("SELECT TermNo, PayDate FROM LoanTerms WHERE LoanId = ? ORDER BY TermNo"),
                    {loanId}),
             (QStringList{"1|1389/04/10", "2|1389/05/10", "3|", "4|"}));
    // The receipt now arrives in the cash box; the kept payment and reminders carry the new title.
    const LoanRow loan = *LoanStore::load(*m_db, loanId);
    QCOMPARE(loan.totalPayBack, 10500000.0);
    QCOMPARE(column(QStringLiteral("SELECT TransTitle, AccIdReceiver FROM Transactions WHERE TransId = ?"),
                    {loan.transId}),
             QStringList{u"وام خانه|"_s + m_cash});
    QCOMPARE(column(QStringLiteral("SELECT TransTitle FROM Transactions WHERE TransId = "
                                   "(SELECT TransId FROM LoanTerms WHERE LoanId = ? AND TermNo = 1)"),
                    {loanId}),
             QStringList{u"پرداخت قسط شماره 1 مربوط به وام خانه"_s});
    // The receipt and the expense of instalment 1. Instalment 2 was paid without a payer, and the
    // receipt for the new account took the place of the old one instead of joining it.
    QCOMPARE(scalar(QStringLiteral("SELECT Count(*) FROM Transactions")), QStringLiteral("2"));
    // Only the unpaid instalments are reminded; the edit brings back no reminder for 1 and 2.
    QCOMPARE(column(QStringLiteral("SELECT RemTitle FROM Reminders ORDER BY RemId")),
             (QStringList{u"قسط شماره 3 وام وام خانه به مبلغ 2,600,000"_s,
                          u"قسط شماره 4 وام وام خانه به مبلغ 2,600,000"_s}));
}

void TestLoanStore::editChangingTheScheduleRebuildsIt_data()
{
    // Selects the case of the switch in editChangingTheScheduleRebuildsIt, which changes one field
    // that shapes the schedule.
    QTest::addColumn<int>("change");

    QTest::newRow("loan date") << 0;
    QTest::newRow("number of instalments") << 1;
    QTest::newRow("instalment amount") << 2;
    QTest::newRow("first at receipt") << 3;
}

void TestLoanStore::editChangingTheScheduleRebuildsIt()
{
    QFETCH(int, change);

    LoanInput input = mortgage();
    input.accountId = m_bank;
    const QString loanId = LoanStore::insert(*m_db, input);
    LoanTermStore::pay(*m_db, loanId, 1, QStringLiteral("1389/04/10"), m_cash);
    // Both instalments are paid from an account, so three transactions exist before the edit: the
    // receipt and two expenses.
    LoanTermStore::pay(*m_db, loanId, 2, QStringLiteral("1389/05/10"), m_cash);

    switch (change) {
    case 0:
        input.loanDate = QStringLiteral("1389/03/11");
        break;
    case 1:
        input.termCount = 3;
        break;
    case 2:
        input.downPayment = 2700000;
        break;
    case 3:
        input.firstAtReceipt = true;
        break;
    }
    // Saved again without an account: the receipt goes too.
    input.accountId.clear();
    // Each of the four changes is enough by itself. The cleared account is not what causes it:
    // editKeepingTheScheduleKeepsPayments also changes the account and keeps its schedule.
    QVERIFY(LoanStore::editRebuildsSchedule(*LoanStore::load(*m_db, loanId), input));
    LoanStore::update(*m_db, loanId, input);

    QCOMPARE(scalar(QStringLiteral("SELECT Count(*) FROM LoanTerms WHERE LoanId = ? AND PayDate IS NOT NULL"),
                    {loanId}),
             QStringLiteral("0"));
    // The expected number follows the edited input: 3 in the row "number of instalments", 4 in the
    // others.
    QCOMPARE(scalar(QStringLiteral("SELECT Count(*) FROM LoanTerms WHERE LoanId = ?"), {loanId}),
             QString::number(*input.termCount));
    // The receipt went with its account, and the two expenses went with the payments that the
    // rebuilding dropped.
    QCOMPARE(scalar(QStringLiteral("SELECT Count(*) FROM Transactions")), QStringLiteral("0"));
    QCOMPARE(LoanStore::load(*m_db, loanId)->transId, QString());
    // One for each new instalment, including those whose predecessors were paid and no longer had
    // one.
    QCOMPARE(scalar(QStringLiteral("SELECT Count(*) FROM Reminders")), QString::number(*input.termCount));
}

// Instalment 1 is paid from the cash box; the reminder settings change, nothing else. The schedule
// and the payment stay, and the unpaid instalments 2 to 4 (due 1 August, 1 September and
// 2 October 2010) are reminded as the new settings say.
void TestLoanStore::reminderSettingsChangeOnlyTheReminders_data()
{
    // storedReminder is the setting the loan is saved with, always at 5 days; reminder and days
    // are what the edit asks for. changes is the expected answer of editChangesReminders, and
    // reminders lists due date and reminder date as they should stand afterwards.
    QTest::addColumn<bool>("storedReminder");
    QTest::addColumn<bool>("reminder");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<QStringList>("reminders");

    // Three days before 1 August, 1 September and 2 October are 29 July, 29 August and 29
    // September.
    QTest::newRow("5 days to 3") << true << true << 3 << true
                                 << QStringList{"1389/05/10|2010/07/29", "1389/06/10|2010/08/29",
                                                "1389/07/10|2010/09/29"};
    QTest::newRow("reminders off") << true << false << 5 << true << QStringList{};
    QTest::newRow("reminders on") << false << true << 5 << true
                                  << QStringList{"1389/05/10|2010/07/27", "1389/06/10|2010/08/27",
                                                 "1389/07/10|2010/09/27"};
    // Going from 5 days to 9 while reminders are off changes no reminder, so the answer is false.
    // The 9 is stored all the same, as the last check of the test shows.
    QTest::newRow("days while off") << false << false << 9 << false << QStringList{};
}

void TestLoanStore::reminderSettingsChangeOnlyTheReminders()
{
    QFETCH(bool, storedReminder);
    QFETCH(bool, reminder);
    QFETCH(int, days);
    QFETCH(bool, changes);
    QFETCH(QStringList, reminders);

    LoanInput input = mortgage();
    input.reminder = storedReminder;
    const QString loanId = LoanStore::insert(*m_db, input);
    LoanTermStore::pay(*m_db, loanId, 1, QStringLiteral("1389/04/10"), m_cash);
    // Every column is taken, the number included, so a payment deleted and written again under
    // another number would be noticed.
    const QStringList paymentBefore = column(QStringLiteral("SELECT * FROM Transactions"));

    input.reminder = reminder;
    input.reminderDay = days;
    const LoanRow stored = *LoanStore::load(*m_db, loanId);
    // The two questions are separate: a changed reminder setting never asks for a new schedule
    // here, so the payment isn't at risk.
    QVERIFY(!LoanStore::editRebuildsSchedule(stored, input));
    QCOMPARE(LoanStore::editChangesReminders(stored, input), changes);
    LoanStore::update(*m_db, loanId, input);

    QCOMPARE(column(QStringLiteral("SELECT TermNo, PayDate FROM LoanTerms WHERE LoanId = ? ORDER BY TermNo"),
                    {loanId}),
             (QStringList{"1|1389/04/10", "2|", "3|", "4|"}));
    QCOMPARE(column(QStringLiteral("SELECT * FROM Transactions")), paymentBefore);
    // Only reminders at midnight are listed. The count that follows has no such condition, so one
    // with another time of day would make the two disagree.
    QCOMPARE(column(QStringLiteral("SELECT RemDueDate, RemDate FROM Reminders "
                                   "WHERE RemTime = '00:00:00' ORDER BY RemDueDate")),
             reminders);
    QCOMPARE(scalar(QStringLiteral("SELECT Count(*) FROM Reminders")), QString::number(reminders.size()));
    QCOMPARE(LoanStore::load(*m_db, loanId)->reminderDay, QString::number(days));
}

void TestLoanStore::editingAnInstalmentMovesItsReminder()
{
    const QString loanId = LoanStore::insert(*m_db, mortgage());

    // Changes one instalment, not the loan: the others keep their dates and amounts. Its reminder
    // has to move along, with the new amount in its title and its date counted from the new due
    // date.
    LoanTermStore::edit(*m_db, loanId, 2, QStringLiteral("1389/05/20"), 3000000);
    QCOMPARE(
        column(QStringLiteral("SELECT DueDate, TermValue FROM LoanTerms WHERE LoanId = ? AND TermNo = 2"),
               {loanId}),
        QStringList{"1389/05/20|3000000"});
    // Mordad 20 = 11 August 2010, five days earlier.
    QCOMPARE(column(QStringLiteral("SELECT RemTitle, RemDate, RemTime FROM Reminders WHERE RemDueDate = ?"),
                    {QStringLiteral("1389/05/20")}),
             QStringList{u"قسط شماره 2 وام وام مسکن به مبلغ 3,000,000|2010/08/06|00:00:00"_s});

    // Paying it at its new date still finds and removes that reminder.
    LoanTermStore::pay(*m_db, loanId, 2, QStringLiteral("1389/05/20"), QString());
    QCOMPARE(scalar(QStringLiteral("SELECT Count(*) FROM Reminders")), QStringLiteral("3"));

    // One box is empty at a time and the other filled, so each message can only come from its own
    // box.
    QCOMPARE(LoanValidation::validateTermEdit(QString(), 1000).message,
             QStringLiteral("تاریخ قسط نمی‌تواند خالی باشد"));
    QCOMPARE(LoanValidation::validateTermEdit(QStringLiteral("1389/05/20"), std::nullopt).message,
             QStringLiteral("مبلغ قسط نمی‌تواند خالی باشد"));
    QCOMPARE(LoanValidation::validatePayment(QString()).message,
             QStringLiteral("تاریخ پرداخت قسط نمی‌تواند خالی باشد"));
}

// Once instalment 2 is moved onto the date of instalment 1, the two reminders share their loan
// and due date; the number at the head of each title still tells whose it is.
void TestLoanStore::instalmentsSharingADateKeepTheirOwnReminders()
{
    // Kept in a variable because the retitling further down sends this same input through update.
    LoanInput input = mortgage();
    const QString loanId = LoanStore::insert(*m_db, input);
    LoanTermStore::edit(*m_db, loanId, 2, QStringLiteral("1389/04/10"), 3000000);
    // Reads the table anew on each call and pairs each title with the row's own amount, so a title
    // and an amount from different instalments would show. Sorting puts instalment 1 before 2
    // whatever the order in which the reminders were written.
    const auto sharedDate = [this] {
        QStringList rows;
        for (const ReminderRow &row : ReminderStore::all(*m_db)) {
            if (row.remDueDate == QLatin1String("1389/04/10"))
                rows << row.remTitle + u'|' + QString::number(row.amount, 'f', 0);
        }
        rows.sort();
        return rows;
    };
    QCOMPARE(sharedDate(), (QStringList{u"قسط شماره 1 وام وام مسکن به مبلغ 2,600,000|2600000"_s,
                                        u"قسط شماره 2 وام وام مسکن به مبلغ 3,000,000|3000000"_s}));

    // Editing instalment 1 in place rewrites only its own reminder.
    LoanTermStore::edit(*m_db, loanId, 1, QStringLiteral("1389/04/10"), 2500000);
    QCOMPARE(sharedDate(), (QStringList{u"قسط شماره 1 وام وام مسکن به مبلغ 2,500,000|2500000"_s,
                                        u"قسط شماره 2 وام وام مسکن به مبلغ 3,000,000|3000000"_s}));

    // A new title reaches each reminder with its own number and amount.
    input.title = QStringLiteral("وام خانه");
    // downPayment in this input is still 2,600,000, while the two instalments now stand at
    // 2,500,000 and 3,000,000. The comparison is with the loan's stored values, not with its
    // instalments, so nothing is rebuilt and the edited amounts survive.
    LoanStore::update(*m_db, loanId, input);
    QCOMPARE(sharedDate(), (QStringList{u"قسط شماره 1 وام وام خانه به مبلغ 2,500,000|2500000"_s,
                                        u"قسط شماره 2 وام وام خانه به مبلغ 3,000,000|3000000"_s}));

    // Both reminders match by loan and due date, yet only that of instalment 1 may go. Paying
    // instalment 2 next removes the other.
    LoanTermStore::pay(*m_db, loanId, 1, QStringLiteral("1389/04/10"), QString());
    QCOMPARE(sharedDate(), QStringList{u"قسط شماره 2 وام وام خانه به مبلغ 3,000,000|3000000"_s});
    LoanTermStore::pay(*m_db, loanId, 2, QStringLiteral("1389/04/10"), QString());
    QCOMPARE(column(QStringLiteral("SELECT RemDueDate FROM Reminders ORDER BY RemId")),
             (QStringList{"1389/06/10", "1389/07/10"}));
}

void TestLoanStore::deleteRemovesEverythingOfTheLoan()
{
    LoanInput input = mortgage();
    input.accountId = m_bank;
    const QString loanId = LoanStore::insert(*m_db, input);
    LoanTermStore::pay(*m_db, loanId, 1, QStringLiteral("1389/04/10"), m_cash);
    input.title = QStringLiteral("وام خودرو");
    // A second loan with the same dates, amounts and account. Only its id and title set it apart,
    // so a deletion that matched on anything wider would take its rows too.
    const QString otherId = LoanStore::insert(*m_db, input);

    // Three transactions exist at this point: the two receipts and one expense. The first loan's
    // receipt and the expense of its paid instalment have to go.
    LoanStore::remove(*m_db, loanId);

    QVERIFY(!LoanStore::load(*m_db, loanId));
    QCOMPARE(scalar(QStringLiteral("SELECT Count(*) FROM LoanTerms WHERE LoanId = ?"), {loanId}),
             QStringLiteral("0"));
    QCOMPARE(scalar(QStringLiteral("SELECT Count(*) FROM Reminders WHERE RemRefrence = ?"), {loanId}),
             QStringLiteral("0"));
    // Only the other loan's receipt is left; its schedule is untouched.
    QCOMPARE(column(QStringLiteral("SELECT TransTitle FROM Transactions")), QStringList{u"وام خودرو"_s});
    QCOMPARE(LoanTermStore::terms(*m_db, otherId).size(), 4);
    QCOMPARE(scalar(QStringLiteral("SELECT Count(*) FROM Reminders WHERE RemRefrence = ?"), {otherId}),
             QStringLiteral("4"));
}

void TestLoanStore::writersLeaveRowsThatAreNotTheirs_data()
{
    using Write = std::function<void(Database &, const QString &, const QString &)>;
    // The column holds the write itself as a function of database, loan id and bank account, so
    // that one test body can run all five against the same prepared rows.
    QTest::addColumn<Write>("write");
    QTest::newRow("loan deleted") << Write(
        [](Database &db, const QString &loanId, const QString &) { LoanStore::remove(db, loanId); });
    // Six instalments in place of four force the rebuilding. The bank account is passed on, so
    // this loan still wants a receipt, and the number it has stored for the old one is 1.
    QTest::newRow("loan edited, schedule rebuilt")
        << Write([](Database &db, const QString &loanId, const QString &bank) {
               LoanInput input = mortgage();
               input.accountId = bank;
               input.termCount = 6;
               LoanStore::update(db, loanId, input);
           });
    // Retitling normally renames the receipt and the kept payment, the rows found under the stored
    // numbers 1 and 2.
    QTest::newRow("loan retitled, schedule kept")
        << Write([](Database &db, const QString &loanId, const QString &bank) {
               LoanInput input = mortgage();
               input.accountId = bank;
               input.title = u"وام خودرو"_s;
               LoanStore::update(db, loanId, input);
           });
    QTest::newRow("payment taken back") << Write([](Database &db, const QString &loanId, const QString &) {
        LoanTermStore::deletePayment(db, loanId, 1);
    });
    // Instalment 1 is already paid and names transaction 2. Paying it again, now without a payer,
    // gives the writer a reason to drop that expense.
    QTest::newRow("instalment paid again") << Write([](Database &db, const QString &loanId, const QString &) {
        LoanTermStore::pay(db, loanId, 1, u"1389/04/12"_s, QString());
    });
}

void TestLoanStore::writersLeaveRowsThatAreNotTheirs()
{
    // The alias Write is local to the data function, so the type is spelled out; it has to be the
    // very type of the column. Its commas stand inside parentheses, so the macro still sees two
    // arguments.
    QFETCH(std::function<void(Database &, const QString &, const QString &)>, write);
    LoanInput input = mortgage();
    input.accountId = m_bank;
    const QString loanId = LoanStore::insert(*m_db, input);
    LoanTermStore::pay(*m_db, loanId, 1, u"1389/04/10"_s, m_cash);
    // The test rests on these numbers: the receipt must be 1 and the payment 2, because the rows
    // inserted below take exactly these places.
    QCOMPARE(scalar(u"SELECT TransId FROM Loans"_s), u"1"_s);
    QCOMPARE(scalar(u"SELECT TransId FROM LoanTerms WHERE TermNo = 1"_s), u"2"_s);
    // Data of an older version, where deleting every transaction left the loan naming rows 1
    // and 2 and new rows took those numbers: a purchase typed by hand and another window's
    // automatic expense from the same account on another day.
    m_db->exec(u"DELETE FROM Transactions"_s);
    m_db->exec(
        u"INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, TransType) "
        "VALUES (1, 'خرید 11', '1389/06/01', 11000, ?, '0')"_s,
        {m_cash.toInt()});
    // Unlike the purchase, this row is marked IsAuto, as the loan writers mark their own, and it
    // names the account that paid the instalment. Those two signs together do not prove that a row
    // belongs to the loan; title, date and amount all differ from the payment's.
    m_db->exec(
        u"INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, TransType, "
        "IsAuto) VALUES (2, 'پاس چک', '1389/05/01', 700000, ?, '0', '1')"_s,
        {m_cash.toInt()});

    write(*m_db, loanId, m_bank);

    // Only rows 1 and 2 are looked at, so a writer is free to add a transaction of its own under
    // another number.
    QCOMPARE(column(u"SELECT TransId, TransTitle, TransAmount FROM Transactions WHERE TransId IN (1, 2) "
                    "ORDER BY TransId"_s),
             (QStringList{u"1|خرید 11|11000"_s, u"2|پاس چک|700000"_s}));
}

void TestLoanStore::summaryCountsPaidAndRemaining()
{
    const QString loanId = LoanStore::insert(*m_db, mortgage());
    // Gives the last instalment an amount of its own, so that the sums can't be had by multiplying
    // a count by one amount.
    LoanTermStore::edit(*m_db, loanId, 4, QStringLiteral("1389/07/10"), 2800000);
    LoanTermStore::pay(*m_db, loanId, 1, QStringLiteral("1389/04/10"), QString());
    // Instalment 3 is paid while 2 is still open: payments need not follow the order of the
    // schedule. Nor does it matter to the summary that this one has a payer and the first has
    // none.
    LoanTermStore::pay(*m_db, loanId, 3, QStringLiteral("1389/06/10"), m_cash);

    const LoanSummary summary = LoanSummary::of(LoanTermStore::terms(*m_db, loanId));
    QCOMPARE(summary.paidCount, 2);
    QCOMPARE(summary.remainingCount, 2);
    // Paid are instalments 1 and 3, 2 x 2,600,000 = 5,200,000. Open are 2 and 4, 2,600,000 +
    // 2,800,000 = 5,400,000. Together they make 10,600,000, not the loan's totalPayBack of
    // 10,400,000, so the sums come from the instalments.
    QCOMPARE(summary.paidSum, 5200000.0);
    QCOMPARE(summary.remainingSum, 5400000.0);
}

void TestLoanStore::accountsNamedByLoansAreInUse()
{
    LoanInput input = mortgage();
    input.accountId = m_bank;
    const QString loanId = LoanStore::insert(*m_db, input);
    LoanTermStore::pay(*m_db, loanId, 1, QStringLiteral("1389/04/10"), m_cash);
    // Without their transactions the loan and the instalment still name the accounts.
    m_db->exec(QStringLiteral("DELETE FROM Transactions"));

    // Each account is named in one place only: the bank by the loan's account field, the cash box
    // by the paid instalment. The summaries therefore count one loan and one paid instalment.
    const References::Report bank = References::whatRefersTo(*m_db, References::Subject::Account, m_bank);
    QCOMPARE(bank.summary(), QStringLiteral("1 وام"));
    const References::Report cash = References::whatRefersTo(*m_db, References::Subject::Account, m_cash);
    QCOMPARE(cash.summary(), QStringLiteral("1 قسط پرداخت شده"));
    // The refusal comes back as an outcome and not as an exception.
    QCOMPARE(Accounts::deleteAccount(*m_db, m_bank), Accounts::DeleteOutcome::InUse);
}

void TestLoanStore::failedWriteLeavesNothing()
{
    LoanInput input = mortgage();
    input.accountId = m_bank;
    const QString loanId = LoanStore::insert(*m_db, input);
    LoanTermStore::pay(*m_db, loanId, 1, QStringLiteral("1389/04/10"), m_cash);
    // A snapshot of the four tables that the writers touch, taken before the triggers exist. The
    // same queries run again at the end in the same order, so the two lists can be compared whole.
    const QStringList before =
        column(QStringLiteral("SELECT * FROM Loans")) +
        column(QStringLiteral("SELECT * FROM LoanTerms ORDER BY TermNo")) +
        column(QStringLiteral("SELECT TransId, TransTitle FROM Transactions ORDER BY TransId")) +
        column(QStringLiteral("SELECT RemId, RemTitle, RemDueDate FROM Reminders"));

    // The last statement of each writer fails: everything before it must be undone.
    m_db->exec(QStringLiteral(
        "CREATE TRIGGER failLoans BEFORE UPDATE ON Loans BEGIN SELECT RAISE(ABORT, 'x'); END"));
    m_db->exec(QStringLiteral(
        "CREATE TRIGGER failReminders BEFORE INSERT ON Reminders BEGIN SELECT RAISE(ABORT, 'x'); END"));
    m_db->exec(QStringLiteral(
        "CREATE TRIGGER failDelete BEFORE DELETE ON Loans BEGIN SELECT RAISE(ABORT, 'x'); END"));

    // A changed count makes update rebuild the schedule, so it has instalments, transactions and
    // reminders behind it when it fails.
    input.termCount = 5;
    QVERIFY_THROWS_EXCEPTION(DbError, LoanStore::update(*m_db, loanId, input));
    QVERIFY_THROWS_EXCEPTION(DbError, LoanStore::insert(*m_db, input));
    QVERIFY_THROWS_EXCEPTION(DbError, LoanStore::remove(*m_db, loanId));
    // Created only now, so that update, insert and remove above meet the first three triggers
    // alone.
    m_db->exec(QStringLiteral(
        "CREATE TRIGGER failTerms BEFORE UPDATE ON LoanTerms BEGIN SELECT RAISE(ABORT, 'x'); END"));
    QVERIFY_THROWS_EXCEPTION(DbError, LoanTermStore::deletePayment(*m_db, loanId, 1));
    QVERIFY_THROWS_EXCEPTION(DbError,
                             LoanTermStore::pay(*m_db, loanId, 2, QStringLiteral("1389/05/10"), m_cash));

    const QStringList after =
        column(QStringLiteral("SELECT * FROM Loans")) +
        column(QStringLiteral("SELECT * FROM LoanTerms ORDER BY TermNo")) +
        column(QStringLiteral("SELECT TransId, TransTitle FROM Transactions ORDER BY TransId")) +
        column(QStringLiteral("SELECT RemId, RemTitle, RemDueDate FROM Reminders"));
    QCOMPARE(after, before);
}

void TestLoanStore::loansAreInRials()
{
    // An account counts as one in rials until it is given a unit: m_bank never gets one and is
    // accepted below, while this one is set to a new unit.
    const QString dollars = Accounts::insertAccount(*m_db, {QStringLiteral("حساب ارزی"), {}, 2, 0, false});
    AccountUnit::setAccountUnit(*m_db, dollars,
                                UnitStore::add(*m_db, QStringLiteral("دلار"), QStringLiteral("$"), 2));
    // Gives "field|message" of a refusal, or an empty string when the write went through, so a
    // write that is wrongly accepted fails the comparison. Other exceptions pass on to the test.
    const auto refusal = [](const std::function<void()> &write) {
        try {
            write();
        } catch (const WriteRefused &refused) {
            return refused.field() + u'|' + refused.message();
        }
        return QString();
    };
    LoanInput intoDollars = mortgage();
    intoDollars.accountId = dollars;
    const QString account =
        LoanValidation::AccountField +
        u"|حساب «حساب ارزی» به «دلار» است؛ وام به ریال است و فقط به حساب ریالی واریز می‌شود"_s;
    QCOMPARE(refusal([&] { LoanStore::insert(*m_db, intoDollars); }), account);
    QCOMPARE(scalar(QStringLiteral("SELECT Count(*) FROM Loans")), QStringLiteral("0"));

    LoanInput intoBank = mortgage();
    intoBank.accountId = m_bank;
    const QString loanId = LoanStore::insert(*m_db, intoBank);
    // An edit is held to the same rule as a new loan, with the same field and message. The stored
    // account must still be the bank afterwards.
    QCOMPARE(refusal([&] { LoanStore::update(*m_db, loanId, intoDollars); }), account);
    QCOMPARE(LoanStore::load(*m_db, loanId)->accId, m_bank);

    // On the paying side the refusal names the payer's field and has a text of its own. The
    // instalment has to stay unpaid, so the payment date is not written either.
    QCOMPARE(
        refusal([&] { LoanTermStore::pay(*m_db, loanId, 1, QStringLiteral("1389/04/09"), dollars); }),
        LoanValidation::PayerField +
            u"|حساب «حساب ارزی» به «دلار» است؛ قسط وام به ریال است و فقط از حساب ریالی پرداخت می‌شود"_s);
    QVERIFY(!LoanTermStore::term(*m_db, loanId, 1)->isPaid());
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc file is included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestLoanStore)
#include "tst_loanstore.moc"
