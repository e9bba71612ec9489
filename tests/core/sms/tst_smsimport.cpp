#include "SmsFixture.h"
#include "TestEnv.h"
#include "core/AccountBalance.h"
#include "core/WriteRefused.h"
#include "core/backup/BackupRestore.h"
#include "core/backup/BackupWriter.h"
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
    void duplicateAgreesOnStatedTimeAndBalance_data();
    void duplicateAgreesOnStatedTimeAndBalance();
    void eachMessageFindsItsOwnStoredRow();
    void identicalMessagesClaimOneStoredRowEach();
    void batchKeepsTheOrderGivenAndTheLedgersOrder();
    void savedMessagesComeBackWithARestore();
    void saveWritesTheDraftsOnTheAccountsSide();
    void saveIsAllOrNothing();
    void onlyABankAccountInRialsTakesMessages();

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

namespace {

// 1405/10/20, ten days after the withdrawals below.
QDate winterToday()
{
    int year = 1405, month = 10, day = 20;
    solarHijriToGregorian(year, month, day);
    return QDate(year, month, day);
}

// A withdrawal of 400,000 on 1405/10/10 with the time and balance given (empty: none stated).
QString withdrawal(const QString &time, const QString &balance)
{
    QString message = u"حساب1234567890\nبرداشت400,000\n"_s;
    if (!balance.isEmpty())
        message += u"مانده"_s + balance + u'\n';
    return message + u"1405/10/10"_s + (time.isEmpty() ? QString() : u' ' + time);
}

SmsDraft draftOf(const QString &message)
{
    const SmsReading reading = SmsParser::read(message, winterToday());
    if (!reading.ok())
        qFatal("not read: %s", qPrintable(reading.skipReason));
    return *reading.draft;
}

} // namespace

void TestSmsImport::duplicateAgreesOnStatedTimeAndBalance_data()
{
    QTest::addColumn<QString>("stored");  // the message the stored row was saved from; empty: typed in
    QTest::addColumn<QString>("message"); // the message read now
    QTest::addColumn<bool>("edited");     // the stored row's amount changed since, and the message's
    QTest::addColumn<bool>("duplicate");

    const QString morning = withdrawal(u"09:00"_s, u"9,600,000"_s);
    QTest::newRow("typed in: nothing to disagree with")
        << QString() << withdrawal(u"20:00"_s, u"9,200,000"_s) << false << true;
    QTest::newRow("the same message again") << morning << morning << false << true;
    // The evening's own withdrawal, as the bank sent it: another time, another balance.
    QTest::newRow("a second withdrawal that day")
        << morning << withdrawal(u"20:00"_s, u"9,200,000"_s) << false << false;
    QTest::newRow("another time, no balance stated")
        << morning << withdrawal(u"20:00"_s, QString()) << false << false;
    QTest::newRow("the same time, another balance")
        << morning << withdrawal(u"09:00"_s, u"9,200,000"_s) << false << false;
    QTest::newRow("no time stated, the same balance")
        << morning << withdrawal(QString(), u"9,600,000"_s) << false << true;
    QTest::newRow("stored without a time, the same balance")
        << withdrawal(QString(), u"9,600,000"_s) << withdrawal(u"20:00"_s, u"9,600,000"_s) << false << true;
    QTest::newRow("nothing stated now") << morning << withdrawal(QString(), QString()) << false << true;
    // Changed by hand to 500,000: what its message said no longer speaks for it.
    QTest::newRow("the stored row edited since")
        << morning << withdrawal(u"20:00"_s, u"9,200,000"_s) << true << true;
}

void TestSmsImport::duplicateAgreesOnStatedTimeAndBalance()
{
    QFETCH(QString, stored);
    QFETCH(QString, message);
    QFETCH(bool, edited);
    QFETCH(bool, duplicate);

    if (stored.isEmpty()) {
        SmsFixture::addTransaction(*m_db, 2, u"1405/10/10"_s, 400000, 1, QVariant(), u"0"_s);
    } else {
        const SmsDraft draft = draftOf(stored);
        QCOMPARE(SmsImport::save(*m_db, SmsFixture::Bank, {{draft, draft.title, {}, {}, {}}}),
                 QStringList{u"2"_s});
    }
    SmsDraft draft = draftOf(message);
    if (edited) {
        m_db->exec(u"UPDATE Transactions SET TransAmount = 500000 WHERE TransId = 2"_s);
        draft.amount = 500000;
    }
    QCOMPARE(SmsDuplicates::match(*m_db, SmsFixture::Bank, {draft}),
             QStringList{duplicate ? u"2"_s : QString()});
}

void TestSmsImport::eachMessageFindsItsOwnStoredRow()
{
    // The evening's withdrawal typed in by hand (TransId 2), the morning's saved from its message
    // (TransId 3). Both messages read again: the morning's is its own row's by time and balance,
    // though the typed row comes first, and the evening's takes the typed one.
    SmsFixture::addTransaction(*m_db, 2, u"1405/10/10"_s, 400000, 1, QVariant(), u"0"_s);
    const SmsDraft morning = draftOf(withdrawal(u"09:00"_s, u"9,600,000"_s));
    SmsImport::save(*m_db, SmsFixture::Bank, {{morning, morning.title, {}, {}, {}}});
    const SmsDraft evening = draftOf(withdrawal(u"20:00"_s, u"9,200,000"_s));
    QCOMPARE(SmsDuplicates::match(*m_db, SmsFixture::Bank, {morning, evening}),
             (QStringList{u"3"_s, u"2"_s}));
    // A third message of 400,000 that day finds no row left: new.
    const SmsDraft night = draftOf(withdrawal(u"23:00"_s, u"8,800,000"_s));
    QCOMPARE(SmsDuplicates::match(*m_db, SmsFixture::Bank, {morning, evening, night}),
             (QStringList{u"3"_s, u"2"_s, QString()}));
}

void TestSmsImport::identicalMessagesClaimOneStoredRowEach()
{
    // The morning's message saved once, then pasted twice: one of the two is new.
    const SmsDraft morning = draftOf(withdrawal(u"09:00"_s, u"9,600,000"_s));
    SmsImport::save(*m_db, SmsFixture::Bank, {{morning, morning.title, {}, {}, {}}});
    QCOMPARE(SmsDuplicates::match(*m_db, SmsFixture::Bank, {morning, morning}),
             (QStringList{u"2"_s, QString()}));
}

void TestSmsImport::batchKeepsTheOrderGivenAndTheLedgersOrder()
{
    // The evening's message pasted before the morning's, a code between them; the morning's stored.
    const SmsDraft morning = draftOf(withdrawal(u"09:00"_s, u"9,600,000"_s));
    SmsImport::save(*m_db, SmsFixture::Bank, {{morning, morning.title, {}, {}, {}}});
    const QString pasted = withdrawal(u"20:00"_s, u"9,200,000"_s) + u"\n\nرمز یکبار مصرف: 1234\n\n"_s +
                           withdrawal(u"09:00"_s, u"9,600,000"_s);
    const SmsImport::Batch batch = SmsImport::readMessages(*m_db, SmsFixture::Bank, pasted, winterToday());
    QCOMPARE(batch.readings.size(), 3);
    QCOMPARE(batch.draftOfReading, (QList<qsizetype>{1, -1, 0}));
    QCOMPARE(batch.drafts.size(), 2);
    QCOMPARE(batch.drafts.at(0).time, u"09:00"_s);
    QCOMPARE(batch.matched, (QStringList{u"2"_s, QString()}));
}

void TestSmsImport::savedMessagesComeBackWithARestore()
{
    const SmsDraft morning = draftOf(withdrawal(u"09:00"_s, u"9,600,000"_s));
    SmsImport::save(*m_db, SmsFixture::Bank, {{morning, morning.title, {}, {}, {}}});
    const BackupWriter::Result written = BackupWriter::create(*m_db, {m_env->path(), u"b"_s, {}});
    m_db->exec(u"DELETE FROM SmsMessages"_s);
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, written.archivePath);
    QVERIFY2(opened.ok(), qPrintable(opened.problem()));
    BackupRestore::run(*m_db, opened);
    // The evening's withdrawal is still told apart from the morning's.
    const SmsDraft evening = draftOf(withdrawal(u"20:00"_s, u"9,200,000"_s));
    QCOMPARE(SmsDuplicates::match(*m_db, SmsFixture::Bank, {evening, morning}),
             (QStringList{QString(), u"2"_s}));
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
    QCOMPARE(accountBalanceAtEndOf(*m_db, SmsFixture::Bank, u"1405/01/04"_s), 9852110.0);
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

void TestSmsImport::onlyABankAccountInRialsTakesMessages()
{
    QCOMPARE(SmsImport::refusalOf(*m_db, Accounts::account(*m_db, SmsFixture::Bank)), QString());
    QCOMPARE(
        SmsImport::refusalOf(*m_db, Accounts::account(*m_db, SmsFixture::Cash)),
        u"«صندوق خانه» حساب بانکی نیست؛ پیامک‌های بانک فقط به حساب بانکی وارد می‌شوند"_s);
    SmsFixture::keepBankInDollars(*m_db);
    const QString refusal =
        u"حساب «بانک ملت» به «دلار» است؛ مبلغ پیامک‌های بانک به ریال است و فقط به حساب ریالی وارد می‌شود"_s;
    QCOMPARE(SmsImport::refusalOf(*m_db, Accounts::account(*m_db, SmsFixture::Bank)), refusal);

    // The writer asks itself, whoever calls it; a refused save writes nothing.
    const QList<SmsDraft> drafts = weekDrafts();
    for (const QString &account : {SmsFixture::Bank, SmsFixture::Cash}) {
        try {
            SmsImport::save(*m_db, account, {{drafts.at(0), drafts.at(0).title, {}, {}, {}}});
            QFAIL("saved into an account that takes no messages");
        } catch (const WriteRefused &refused) {
            QCOMPARE(refused.field(), SmsImport::AccountField);
            if (account == SmsFixture::Bank)
                QCOMPARE(refused.message(), refusal);
        }
    }
    QSqlQuery count = m_db->exec(u"SELECT COUNT(*) FROM Transactions"_s);
    QVERIFY(count.next());
    QCOMPARE(count.value(0).toInt(), 1);
}

QTEST_GUILESS_MAIN(TestSmsImport)
#include "tst_smsimport.moc"
