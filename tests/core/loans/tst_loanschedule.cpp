#include "core/loans/InstalmentCalculator.h"
#include "core/loans/LoanSchedule.h"

#include <QTest>

// The schedule's due dates, counted month by month from the loan date with the day clamped to
// each month, and the instalment calculator's bank formula. Every expected date is worked out
// from the Solar Hijri month lengths (months 1-6: 31 days, 7-11: 30, 12: 29, or 30 in a leap
// year; 1389 and 1402 are common years, 1403 a leap year).
class TestLoanSchedule : public QObject
{
    Q_OBJECT

private slots:
    void schedules_data();
    void schedules();
    void dueDateOfOneInstalment_data();
    void dueDateOfOneInstalment();
    void noSchedule_data();
    void noSchedule();
    void calculator_data();
    void calculator();
    void calculatorRefuses();
};

// With firstAtReceipt the first instalment falls on the loan date itself and the others move one
// month earlier; the number of instalments stays the same.
void TestLoanSchedule::schedules_data()
{
    QTest::addColumn<QString>("loanDate");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("firstAtReceipt");
    QTest::addColumn<QStringList>("dueDates");

    QTest::newRow("four from 1389/03/10")
        << "1389/03/10" << 4 << false << QStringList{"1389/04/10", "1389/05/10", "1389/06/10", "1389/07/10"};
    QTest::newRow("four from 1389/03/10, first at receipt")
        << "1389/03/10" << 4 << true << QStringList{"1389/03/10", "1389/04/10", "1389/05/10", "1389/06/10"};
    QTest::newRow("twelve from 1389/10/05 run into the next year")
        << "1389/10/05" << 12 << false
        << QStringList{"1389/11/05", "1389/12/05", "1390/01/05", "1390/02/05", "1390/03/05", "1390/04/05",
                       "1390/05/05", "1390/06/05", "1390/07/05", "1390/08/05", "1390/09/05", "1390/10/05"};
    // Each date is counted from the loan date, not from the one before it. Counting on from
    // 1389/12/29 would give 1390/01/29, while the expected date is back on the 31st.
    QTest::newRow("day 31 clamped in each short month, kept in the long ones")
        << "1389/06/31" << 8 << false << QStringList{"1389/07/30", "1389/08/30", "1389/09/30", "1389/10/30",
                                                     "1389/11/30", "1389/12/29", "1390/01/31", "1390/02/31"};
    QTest::newRow("day 31 at receipt stays in month 6")
        << "1389/06/31" << 2 << true << QStringList{"1389/06/31", "1389/07/30"};
}

void TestLoanSchedule::schedules()
{
    QFETCH(QString, loanDate);
    QFETCH(int, count);
    QFETCH(bool, firstAtReceipt);
    QFETCH(QStringList, dueDates);

    const QList<LoanSchedule::ScheduledTerm> terms =
        LoanSchedule::build(loanDate, count, 2600000, firstAtReceipt);
    QStringList dates;
    for (int i = 0; i < terms.size(); ++i) {
        // Instalments are numbered from 1 in the order of their due dates, and each carries the
        // full amount.
        QCOMPARE(terms.at(i).termNo, i + 1);
        QCOMPARE(terms.at(i).termValue, 2600000.0);
        dates << terms.at(i).dueDate;
    }
    QCOMPARE(dates, dueDates);
}

void TestLoanSchedule::dueDateOfOneInstalment_data()
{
    QTest::addColumn<QString>("loanDate");
    QTest::addColumn<int>("termNo");
    QTest::addColumn<QString>("dueDate");

    QTest::newRow("30th into month 12 of a common year") << "1402/11/30" << 1 << "1402/12/29";
    QTest::newRow("30th into month 12 of a leap year") << "1403/11/30" << 1 << "1403/12/30";
    // Esfand's length is the due year's, not the loan's: a common year's loan falling due in a
    // leap Esfand keeps its 30th, and a leap year's 30 Esfand falls due on 29 Esfand of a common year.
    QTest::newRow("from a common year into a leap Esfand") << "1402/06/30" << 18 << "1403/12/30";
    QTest::newRow("from a leap Esfand into a common one") << "1403/12/30" << 12 << "1404/12/29";
    QTest::newRow("31st, 19 months on: month 1 of the second year") << "1389/06/31" << 19 << "1391/01/31";
    QTest::newRow("a year on keeps the day") << "1389/01/31" << 12 << "1390/01/31";
}

void TestLoanSchedule::dueDateOfOneInstalment()
{
    QFETCH(QString, loanDate);
    QFETCH(int, termNo);
    QFETCH(QString, dueDate);

    // With the flag false, instalment 1 is due one month after the loan date, so termNo is the
    // number of months to add.
    QCOMPARE(LoanSchedule::dueDate(loanDate, termNo, false), dueDate);
}

// Both ends of the count are covered, as well as two kinds of bad date: month 7 has only 30 days,
// and "1389/3/10" lacks the leading zero of its month. A loan date is never clamped, unlike a due
// date.
void TestLoanSchedule::noSchedule_data()
{
    QTest::addColumn<QString>("loanDate");
    QTest::addColumn<int>("count");

    QTest::newRow("no instalments") << "1389/03/10" << 0;
    QTest::newRow("more than three digits") << "1389/03/10" << 1000;
    QTest::newRow("a day the month lacks") << "1389/07/31" << 3;
    QTest::newRow("not a date") << "1389/3/10" << 3;
}

void TestLoanSchedule::noSchedule()
{
    QFETCH(QString, loanDate);
    QFETCH(int, count);

    QVERIFY(LoanSchedule::build(loanDate, count, 1000, false).isEmpty());
}

// Amounts are in whole rials and any fraction is rounded up, so the instalments never add up to
// less than the debt. The rate is a yearly percentage, and a twelfth of it applies to each month.
void TestLoanSchedule::calculator_data()
{
    QTest::addColumn<double>("principal");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("instalment");

    // r = 0.015: 100,000,000 x 0.015 x 1.015^36 / (1.015^36 - 1) = 3,615,239.55..., rounded up.
    QTest::newRow("18 % over 36 months") << 100000000.0 << 18.0 << 36 << 3615240.0;
    // 100,000,000 / 36 = 2,777,777.77...
    QTest::newRow("no interest, rounded up") << 100000000.0 << 0.0 << 36 << 2777778.0;
    QTest::newRow("no interest, a whole rial stays") << 36000000.0 << 0.0 << 36 << 1000000.0;
    // r = 0.01: 1,200,000 x 0.01 x 1.01 / 0.01 = 1,212,000 exactly.
    QTest::newRow("12 % in one instalment") << 1200000.0 << 12.0 << 1 << 1212000.0;
    // r = 1/1200: 1,200,000,000 x 1201/1200 = 1,201,000,000 exactly; (1 + r) - 1 loses most of r's
    // digits, and a ten-digit loan must not gain a rial from that.
    QTest::newRow("1 % in one instalment of a large loan") << 1200000000.0 << 1.0 << 1 << 1201000000.0;
    // 4,999,999,200 x 1201/1200 = 5,004,165,866 exactly.
    QTest::newRow("1 % in one instalment, ten digits") << 4999999200.0 << 1.0 << 1 << 5004165866.0;
}

void TestLoanSchedule::calculator()
{
    QFETCH(double, principal);
    QFETCH(double, rate);
    QFETCH(int, count);
    QFETCH(double, instalment);

    const std::optional<InstalmentCalculator::Result> result =
        InstalmentCalculator::calculate(principal, rate, count);
    // The optional is checked before it is dereferenced below.
    QVERIFY(result);
    // QCOMPARE allows doubles a relative difference of about 1e-12. For 5,004,165,866 that is
    // roughly 0.005, so being one rial off still fails.
    QCOMPARE(result->instalment, instalment);
    // The total comes from the rounded instalment: 3,615,240 x 36 = 130,148,640.
    QCOMPARE(result->total, instalment * count);
}

// One bad value at a time: no instalments, a negative principal, a negative rate. A rate of zero
// is valid and has rows of its own in the table above.
void TestLoanSchedule::calculatorRefuses()
{
    QVERIFY(!InstalmentCalculator::calculate(1000000, 18, 0));
    QVERIFY(!InstalmentCalculator::calculate(-1, 18, 12));
    QVERIFY(!InstalmentCalculator::calculate(1000000, -1, 12));
}

QTEST_GUILESS_MAIN(TestLoanSchedule)
#include "tst_loanschedule.moc"
