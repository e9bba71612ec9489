#include "SmsFixture.h"
#include "TestEnv.h"
#include "core/AccountBalance.h"
#include "core/WriteRefused.h"
#include "core/sms/SmsBalanceCheck.h"
#include "core/sms/SmsDuplicates.h"
#include "core/sms/SmsImport.h"
#include "core/sms/SmsParser.h"
#include "db/Database.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The week of messages against the ledger: the program's balance after each draft and where it
// first parts from the bank's, the drafts a stored transaction already stands for, and the
// saving of the ticked drafts, all or nothing.
class TestSmsImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void weekReadsInDateOrder();
    void untimedMessageKeepsItsPlaceInItsDay_data();
    void untimedMessageKeepsItsPlaceInItsDay();
    void balanceCheck_data();
    void balanceCheck();
    void duplicatesMatchOneStoredRowEach();
    void saveWritesTheDraftsOnTheAccountsSide();
    void saveIsAllOrNothing();

private:
    QList<SmsDraft> weekDrafts() const;

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

void TestSmsImport::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    SmsFixture::fill(*m_db);
}

void TestSmsImport::cleanup()
{
    m_db.reset();
    m_env.reset();
}

QList<SmsDraft> TestSmsImport::weekDrafts() const
{
    QList<SmsDraft> drafts;
    for (const SmsReading &reading : SmsParser::readAll(SmsFixture::pastedWeek(), SmsFixture::today())) {
        if (reading.ok())
            drafts << *reading.draft;
    }
    return SmsImport::chronological(drafts);
}

void TestSmsImport::weekReadsInDateOrder()
{
    const QList<SmsReading> readings = SmsParser::readAll(SmsFixture::pastedWeek(), SmsFixture::today());
    QCOMPARE(readings.size(), SmsFixture::WeekMessages.size());
    QCOMPARE(readings.at(2).skipReason, SmsParser::OneTimeCodeReason);
    QCOMPARE(readings.at(6).skipReason, SmsParser::AdvertisementReason);

    // Pasted newest first, the drafts still come in the order of the ledger.
    QStringList reversed = SmsFixture::WeekMessages;
    std::reverse(reversed.begin(), reversed.end());
    QList<SmsDraft> drafts;
    for (const SmsReading &reading : SmsParser::readAll(reversed.join(u"\n\n"_s), SmsFixture::today())) {
        if (reading.ok())
            drafts << *reading.draft;
    }
    QStringList moments;
    for (const SmsDraft &draft : SmsImport::chronological(drafts))
        moments << draft.date + u' ' + draft.time;
    QCOMPARE(moments,
             (QStringList{u"1405/01/02 10:00"_s, u"1405/01/02 18:00"_s, u"1405/01/03 12:29"_s,
                          u"1405/01/04 "_s, u"1405/01/05 09:15"_s, u"1405/01/06 11:00"_s, u"1405/01/07 "_s}));
}

void TestSmsImport::untimedMessageKeepsItsPlaceInItsDay_data()
{
    QTest::addColumn<QList<int>>("given"); // the day's messages in the order pasted

    QTest::newRow("pasted oldest first") << QList<int>{0, 1, 2};
    QTest::newRow("pasted newest first") << QList<int>{2, 1, 0};
}

void TestSmsImport::untimedMessageKeepsItsPlaceInItsDay()
{
    QFETCH(QList<int>, given);

    // One day as the bank sent it: a payment at 09:00, one that states no time, a receipt at
    // 17:00; each balance follows on from the one before it.
    const QStringList day = {
        u"حساب1234567890\nبرداشت100,000\nمانده9,900,000\n05/01/08-09:00"_s,
        u"مبلغ 50,000 ریال از حساب شما برداشت شد\nمانده 9,850,000\n1405/01/08"_s,
        u"حساب1234567890\nواریز200,000\nمانده10,050,000\n05/01/08-17:00"_s,
    };
    QStringList pasted;
    for (const int message : given)
        pasted << day.at(message);
    QList<SmsDraft> drafts;
    for (const SmsReading &reading : SmsParser::readAll(pasted.join(u"\n\n"_s), SmsFixture::today())) {
        QVERIFY2(reading.ok(), qPrintable(reading.skipReason));
        drafts << *reading.draft;
    }
    drafts = SmsImport::chronological(drafts);
    QList<double> amounts;
    for (const SmsDraft &draft : std::as_const(drafts))
        amounts << draft.amount;
    QCOMPARE(amounts, (QList<double>{100000, 50000, 200000}));

    // In that order the bank and the program agree on every row: no difference to mark.
    const QList<SmsBalanceCheck::Row> rows =
        SmsBalanceCheck::check(*m_db, SmsFixture::Bank, drafts, QList<bool>(3, true), QStringList(3));
    QCOMPARE(rows.size(), 3);
    for (const SmsBalanceCheck::Row &row : rows)
        QVERIFY(!row.differs);
}

void TestSmsImport::balanceCheck_data()
{
    QTest::addColumn<QString>("stored"); // what the ledger holds besides the opening balance
    QTest::addColumn<int>("untick");     // a draft the user unticked, -1 none
    QTest::addColumn<QList<double>>("program");
    QTest::addColumn<int>("firstDifference"); // -1: none
    QTest::addColumn<QList<int>>("differing");

    // Worked by hand from the opening 10,000,000: -300,000, +1,000,000, -200,000, +52,110,
    // -552,110, -100,000, +150,000.
    const QList<double> allNew = {9700000, 10700000, 10500000, 10552110, 10000000, 9900000, 10050000};
    QTest::newRow("five agree, the sixth shows the missing payment")
        << QString() << -1 << allNew << 5 << QList<int>{5, 6};
    // The stored payment of the 6th counts before that day's messages.
    QTest::newRow("the missing payment typed in")
        << u"missing"_s << -1
        << QList<double>{9700000, 10700000, 10500000, 10552110, 10000000, 9850000, 10000000} << -1
        << QList<int>{};
    // The purchase stored already is not saved again and counts once, at its own place.
    QTest::newRow("the purchase stored already") << u"purchase"_s << -1 << allNew << 5 << QList<int>{5, 6};
    QTest::newRow("a receipt left unticked")
        << QString() << 1 << QList<double>{9700000, 9700000, 9500000, 9552110, 9000000, 8900000, 9050000} << 1
        << QList<int>{1, 2, 3, 4, 5, 6};
}

void TestSmsImport::balanceCheck()
{
    QFETCH(QString, stored);
    QFETCH(int, untick);
    QFETCH(QList<double>, program);
    QFETCH(int, firstDifference);
    QFETCH(QList<int>, differing);

    if (stored == u"missing"_s)
        SmsFixture::addTransaction(*m_db, 2, u"1405/01/06"_s, 50000, 1, QVariant(), u"0"_s);
    if (stored == u"purchase"_s)
        SmsFixture::addTransaction(*m_db, 2, u"1405/01/03"_s, 200000, 1, QVariant(), u"0"_s);

    const QList<SmsDraft> drafts = weekDrafts();
    const QStringList matched = SmsDuplicates::match(*m_db, SmsFixture::Bank, drafts);
    QList<bool> saving;
    for (qsizetype i = 0; i < drafts.size(); ++i)
        saving << (matched.at(i).isEmpty() && i != untick);
    const QList<SmsBalanceCheck::Row> rows =
        SmsBalanceCheck::check(*m_db, SmsFixture::Bank, drafts, saving, matched);

    QCOMPARE(rows.size(), program.size());
    QList<double> balances;
    QList<int> differs;
    int first = -1;
    for (int i = 0; i < int(rows.size()); ++i) {
        balances << rows.at(i).programBalance;
        if (rows.at(i).differs)
            differs << i;
        if (rows.at(i).firstDifference) {
            QCOMPARE(first, -1);
            first = i;
        }
    }
    QCOMPARE(balances, program);
    QCOMPARE(differs, differing);
    QCOMPARE(first, firstDifference);
}

void TestSmsImport::duplicatesMatchOneStoredRowEach()
{
    // The withdrawal of the 2nd typed in as a transfer to the cash box; the purchase of the 3rd
    // once, though the bank sent it twice; a payment of 1,000,000 on the 2nd (the wrong side for
    // the receipt); the cash box's own 100,000 on the 6th.
    SmsFixture::addTransaction(*m_db, 2, u"1405/01/02"_s, 300000, 1, 2, u"2"_s);
    SmsFixture::addTransaction(*m_db, 3, u"1405/01/03"_s, 200000, 1, QVariant(), u"0"_s);
    SmsFixture::addTransaction(*m_db, 4, u"1405/01/02"_s, 1000000, 1, QVariant(), u"0"_s);
    SmsFixture::addTransaction(*m_db, 5, u"1405/01/06"_s, 100000, 2, QVariant(), u"0"_s);
    // The receipt of the 7th stored a day late: another date, no match.
    SmsFixture::addTransaction(*m_db, 6, u"1405/01/08"_s, 150000, QVariant(), 1, u"1"_s);

    QList<SmsDraft> drafts = weekDrafts();
    drafts.insert(3, drafts.at(2));
    QCOMPARE(SmsDuplicates::match(*m_db, SmsFixture::Bank, drafts),
             (QStringList{u"2"_s, QString(), u"3"_s, QString(), QString(), QString(), QString(), QString()}));
}

void TestSmsImport::saveWritesTheDraftsOnTheAccountsSide()
{
    const QList<SmsDraft> drafts = weekDrafts();
    m_db->exec(u"INSERT INTO \"Groups\" (GrpCode, GrpTitle, GrpType) VALUES (10, 'خوراک', '0')"_s);
    const QList<SmsImport::Choice> choices = {
        {drafts.at(2), u"خرید نان"_s, u"10"_s, u"3"_s, u"4"_s},
        {drafts.at(3), drafts.at(3).title, {}, {}, {}},
    };
    const QStringList ids = SmsImport::save(*m_db, SmsFixture::Bank, choices);
    QCOMPARE(ids, (QStringList{u"2"_s, u"3"_s}));

    QSqlQuery query = m_db->exec(u"SELECT TransDate, TransAmount, AccIDPayer, AccIdReceiver, TransType, "
                                 "TransTitle, GrpCode, TagId, FamilyId, IsAuto FROM Transactions "
                                 "WHERE TransId > 1 ORDER BY TransId"_s);
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), u"1405/01/03"_s);
    QCOMPARE(query.value(1).toDouble(), 200000.0);
    QCOMPARE(query.value(2).toString(), u"1"_s);
    QVERIFY(query.value(3).isNull());
    QCOMPARE(query.value(4).toString(), u"0"_s);
    QCOMPARE(query.value(5).toString(), u"خرید نان"_s);
    QCOMPARE(query.value(6).toString(), u"10"_s);
    QCOMPARE(query.value(7).toString(), u"3"_s);
    QCOMPARE(query.value(8).toString(), u"4"_s);
    QVERIFY(query.value(9).isNull());
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), u"1405/01/04"_s);
    QVERIFY(query.value(2).isNull());
    QCOMPARE(query.value(3).toString(), u"1"_s);
    QCOMPARE(query.value(4).toString(), u"1"_s);
    QCOMPARE(query.value(5).toString(), u"واریز سود کوتاه مدت"_s);
    QVERIFY(!query.next());
    // 10,000,000 - 200,000 + 52,110.
    QCOMPARE(AccountBalanceAtEndOf(*m_db, SmsFixture::Bank, u"1405/01/04"_s), 9852110.0);
}

void TestSmsImport::saveIsAllOrNothing()
{
    const QList<SmsDraft> drafts = weekDrafts();
    const QList<SmsImport::Choice> choices = {
        {drafts.at(0), drafts.at(0).title, {}, {}, {}},
        {drafts.at(1), QString(TransactionTitleMaxLength + 1, u'ب'), {}, {}, {}},
    };
    QVERIFY_THROWS_EXCEPTION(WriteRefused, SmsImport::save(*m_db, SmsFixture::Bank, choices));
    QSqlQuery count = m_db->exec(u"SELECT COUNT(*) FROM Transactions"_s);
    QVERIFY(count.next());
    QCOMPARE(count.value(0).toInt(), 1);
    QVERIFY(!m_db->inTransaction());
}

QTEST_GUILESS_MAIN(TestSmsImport)
#include "tst_smsimport.moc"
