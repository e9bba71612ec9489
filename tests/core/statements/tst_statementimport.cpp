/*
 * Runs whole statement files through the import and compares the resulting drafts with a small
 * known ledger. A test hands bytes and a file name to the read helper, which reads them for the
 * fixture's bank account; the batch that comes back carries what was learned of the file, the
 * drafts, the reasons for rows set aside and the ids of stored transactions matched. Several tests
 * then save choices and read again, because matching and kept column mappings show only on a later
 * read. Dates, amounts and group suggestions are also tested on their own. The ledger is made anew
 * for each test and data row, so expected ids start from the single opening transaction.
 */
#include "../sms/SmsFixture.h"
#include "StatementFixture.h"
#include "TestEnv.h"
#include "core/AccountBalance.h"
#include "core/WriteRefused.h"
#include "core/backup/BackupRestore.h"
#include "core/backup/BackupWriter.h"
#include "core/sms/SmsBalanceCheck.h"
#include "core/statements/GroupSuggestion.h"
#include "core/statements/StatementAmount.h"
#include "core/statements/StatementDate.h"
#include "core/statements/StatementImport.h"
#include "core/statements/StatementRefused.h"
#include "db/Database.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using StatementDate::Order;

// Statement files of every kind read into one account's drafts, against the ledger of
// SmsFixture: what each reader makes of a real-shaped file, the duplicate and balance rules over
// those drafts, the mapping kept per layout, and files that are refused whole.
class TestStatementImport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and, where there is a data
    // table, around each of its rows. No row sees what an earlier one saved.
    void init();
    void cleanup();

    // Qt Test pairs a slot with its table by name: the _data slot fills the rows, and the slot of
    // the same name without the suffix runs once per row.
    void datesRead_data();
    void datesRead();
    void amountsRead_data();
    void amountsRead();
    void bankCsvInEveryEncoding_data();
    void bankCsvInEveryEncoding();
    void workbookByAnotherWriter();
    void qifWithTwoAccounts();
    void ofxThroughLibofx();
    void tomansAreTenRials();
    void sameFileTwiceSavesNothing();
    void identicalRowsClaimOneStoredRowEach();
    void storedReferenceDecides();
    void balanceCheckMarksWhereBankAndProgramPart();
    void dollarStatementCountsInCents();
    void groupSuggestedFromEarlierTitles();
    void mappingKeptPerAccountAndLayout();
    void mappingComesBackWithARestore();
    void malformedFilesAreRefused_data();
    void malformedFilesAreRefused();

private:
    // Reads for the fixture's bank account. A file refused as a whole comes out as a
    // StatementRefused exception, so callers that expect a refusal wrap this call.
    StatementImport::Batch read(const QByteArray &bytes, const QString &name,
                                const StatementImport::Options &options = {});
    qint64 transactionCount();

    // Declared before m_db so that, members being destroyed in reverse order, the database goes
    // first here too, as in cleanup().
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

void TestStatementImport::init()
{
    // The environment must exist first, since it opens the database; the fixture can fill the
    // ledger only once that is done.
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    SmsFixture::fill(*m_db);
}

void TestStatementImport::cleanup()
{
    // The database goes before the environment that opened it; the other way round it would still
    // be open while its surroundings are torn down.
    m_db.reset();
    m_env.reset();
}

StatementImport::Batch TestStatementImport::read(const QByteArray &bytes, const QString &name,
                                                 const StatementImport::Options &options)
{
    return StatementImport::read(*m_db, SmsFixture::Bank, bytes, name, options);
}

qint64 TestStatementImport::transactionCount()
{
    // Counts the whole ledger, opening transaction included: a fresh fixture gives 1, and three
    // saved drafts make it 4.
    QSqlQuery query = m_db->exec(u"SELECT COUNT(*) FROM Transactions"_s);
    // The query stands before its first row until next() is called; without it value(0) would hold
    // nothing.
    query.next();
    return query.value(0).toLongLong();
}

// Each row gives a text, the order the file is said to use, and the Solar Hijri date expected as
// yyyy/mm/dd. An empty expected text means that no date may be read.
void TestStatementImport::datesRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Order>("order");
    QTest::addColumn<QString>("expected");
    // 2024-12-31 is 11 Dey 1403 (Dey begins on 21 December in 1403); 2025-03-21 is Nowruz 1404.
    QTest::newRow("slashes") << u"1405/10/09"_s << Order::YearFirst << u"1405/10/09"_s;
    QTest::newRow("dashes") << u"1405-10-09"_s << Order::YearFirst << u"1405/10/09"_s;
    // Eight digits without separators split as 4, 2 and 2: 1405, 10, 09.
    QTest::newRow("compact") << u"14051009"_s << Order::YearFirst << u"1405/10/09"_s;
    QTest::newRow("persian digits, a time") << u"۱۴۰۵/۱۰/۰۹ ۱۴:۳۰"_s << Order::YearFirst << u"1405/10/09"_s;
    // A two-digit Solar Hijri year gets its century: 05 becomes 1405.
    QTest::newRow("short year first") << u"05/10/09"_s << Order::YearFirst << u"1405/10/09"_s;
    QTest::newRow("unpadded") << u"1405/1/9"_s << Order::YearFirst << u"1405/01/09"_s;
    // The size of the year picks the calendar: 2024 is taken as Gregorian and converted, while
    // 1405 above stays as it is, both under the same order.
    QTest::newRow("gregorian iso") << u"2024-12-31"_s << Order::YearFirst << u"1403/10/11"_s;
    QTest::newRow("gregorian iso, time") << u"2025-03-21T00:00:00"_s << Order::YearFirst << u"1404/01/01"_s;
    QTest::newRow("gregorian compact") << u"20250321"_s << Order::YearFirst << u"1404/01/01"_s;
    QTest::newRow("day first") << u"31/12/2024"_s << Order::DayFirst << u"1403/10/11"_s;
    // The four-digit part shows where the year stands, so the text is read day first although the
    // order asked for says year first.
    QTest::newRow("day first for year first") << u"31/12/2024"_s << Order::YearFirst << u"1403/10/11"_s;
    QTest::newRow("month first") << u"12/31/2024"_s << Order::MonthFirst << u"1403/10/11"_s;
    QTest::newRow("QIF apostrophe year") << u"12/31'2024"_s << Order::MonthFirst << u"1403/10/11"_s;
    // A two-digit Gregorian year in last place: 24 becomes 2024, giving the same day as the row
    // with the full year.
    QTest::newRow("short year last") << u"12/31/24"_s << Order::MonthFirst << u"1403/10/11"_s;
    // Under day first the month would be 31. The result is empty: the two parts are not swapped to
    // rescue the date, which would hide a wrongly chosen order.
    QTest::newRow("month first read day first") << u"12/31/2024"_s << Order::DayFirst << QString();
    QTest::newRow("no month 13") << u"1405/13/01"_s << Order::YearFirst << QString();
    // Esfand has 29 days, or 30 in a leap year, so day 31 fails in any year.
    QTest::newRow("no 31 Esfand") << u"1405/12/31"_s << Order::YearFirst << QString();
    // The date is checked in its own calendar before conversion: February 2024 has 29 days, and
    // the 30th must not roll over into March.
    QTest::newRow("no 30 February") << u"2024-02-30"_s << Order::YearFirst << QString();
    QTest::newRow("a word") << u"جمع"_s << Order::YearFirst << QString();
    QTest::newRow("empty") << QString() << Order::YearFirst << QString();
}

void TestStatementImport::datesRead()
{
    QFETCH(QString, text);
    QFETCH(Order, order);
    // QTEST compares the result with the "expected" column of the current row. A null and an empty
    // QString compare equal, so either one counts as no date.
    QTEST(StatementDate::toSolarHijri(text, order), "expected");
}

// The read column tells an amount of zero from a text that holds no amount; expected counts only
// where read is true.
void TestStatementImport::amountsRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << u"250000"_s << true << 250000.0;
    QTest::newRow("commas") << u"1,250,000"_s << true << 1250000.0;
    // A point that appears more than once can only separate groups, so this is 1250000 and not a
    // fraction.
    QTest::newRow("points group") << u"1.250.000"_s << true << 1250000.0;
    QTest::newRow("persian") << u"۱٬۲۵۰٬۰۰۰"_s << true << 1250000.0;
    // A lone comma followed by three digits is a group separator: 5000, not 5.
    QTest::newRow("one group") << u"5,000"_s << true << 5000.0;
    // Two digits after a lone point make it a decimal point: 12.5.
    QTest::newRow("decimal point") << u"12.50"_s << true << 12.5;
    // With both signs present, the one that comes last is the decimal sign. This row and the next
    // give 1234.5 from opposite conventions.
    QTest::newRow("both, point last") << u"1,234.50"_s << true << 1234.5;
    QTest::newRow("both, comma last") << u"1.234,50"_s << true << 1234.5;
    QTest::newRow("minus") << u"-300,000"_s << true << -300000.0;
    QTest::newRow("trailing minus") << u"300,000-"_s << true << -300000.0;
    // Parentheses are the accounting form of a negative number.
    QTest::newRow("parentheses") << u"(1,250,000)"_s << true << -1250000.0;
    QTest::newRow("plus and currency") << u"+1,000 ریال"_s << true << 1000.0;
    QTest::newRow("a word") << u"جمع"_s << false << 0.0;
    // A sign between two numbers does not join them: the text is refused rather than read as 12,
    // 13 or 1213.
    QTest::newRow("two numbers") << u"12 - 13"_s << false << 0.0;
    QTest::newRow("empty") << QString() << false << 0.0;
}

void TestStatementImport::amountsRead()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(double, expected);
    const std::optional<double> amount = StatementAmount::read(text);
    QCOMPARE(amount.has_value(), read);
    // The comparison above returns on a mismatch, so the optional is known to hold a value here.
    if (read)
        QCOMPARE(*amount, expected);
}

// Each row pairs a codec with a different separator, so that both must be found from the bytes:
// the test passes no options that name them.
void TestStatementImport::bankCsvInEveryEncoding_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<StatementEncoding::Encoding>("encoding");
    QTest::newRow("utf-8 with bom") << u"utf-8-sig"_s << QChar(u',') << StatementEncoding::Encoding::Utf8;
    QTest::newRow("utf-8, semicolons") << u"utf-8"_s << QChar(u';') << StatementEncoding::Encoding::Utf8;
    // Python's utf-16 codec puts a byte order mark first, which tells the byte order.
    QTest::newRow("utf-16, tabs") << u"utf-16"_s << QChar(u'\t') << StatementEncoding::Encoding::Utf16;
    QTest::newRow("windows-1256, bars")
        << u"cp1256"_s << QChar(u'|') << StatementEncoding::Encoding::Windows1256;
}

void TestStatementImport::bankCsvInEveryEncoding()
{
    QFETCH(QString, codec);
    QFETCH(QChar, separator);
    QFETCH(StatementEncoding::Encoding, encoding);
    QString text = StatementFixture::bankCsv(separator);
    // The Windows code page has the Arabic yeh only, as such files hold it.
    if (encoding == StatementEncoding::Encoding::Windows1256)
        text.replace(u'ی', u'ي');
    const QByteArray bytes = StatementFixture::encoded(text, codec, QStringLiteral(KVR_PYTHON_PATH));
    // An empty array means that Python did not run or that the codec could not hold a character of
    // the text, so the fault lies in the fixture and not in the reader.
    QVERIFY(!bytes.isEmpty());
    const StatementImport::Batch batch = read(bytes, u"statement.csv"_s);
    QCOMPARE(batch.source.encoding, encoding);
    // The line number is that of the file and counts the blank fourth line, so messages can point
    // to the line a user sees in an editor.
    QCOMPARE(batch.source.table.lines.at(batch.source.headerRecord), 5);
    // Column numbers start at 1. The row number in column 1 has no meaning for a draft and is left
    // out of the mapping.
    QCOMPARE(batch.source.columns.toText(), u"date=2,desc=3,debit=4,credit=5,balance=6,ref=7"_s);
    const SmsImport::Batch &rows = batch.rows;
    // Four records follow the header: three movements and the totals line, which gives a reading
    // with a reason but no draft.
    QCOMPARE(rows.readings.size(), 4);
    QCOMPARE(rows.readings.at(3).skipReason, u"سطر 10: تاریخ ندارد"_s);
    QCOMPARE(rows.drafts.size(), 3);
    struct Expected
    {
        QString date;
        TransactionType kind;
        double amount;
        double balance;
        QString title;
        QString reference;
    };
    QString shop = u"خرید فروشگاه رفاه, شعبه 2"_s;
    QString salary = u"واریز حقوق\nفروردین"_s;
    // The titles come back as the file holds them, so the expected texts need the same change of
    // letter as the input had. The third title has no such letter.
    if (encoding == StatementEncoding::Encoding::Windows1256) {
        shop.replace(u'ی', u'ي');
        salary.replace(u'ی', u'ي');
    }
    // The balances follow from the opening 10,000,000: less 300,000 is 9,700,000, plus 1,000,000
    // is 10,700,000, less 5,000 is 10,695,000. Payments are expected as positive amounts, the
    // direction being held by the kind.
    const QList<Expected> expected = {
        {u"1405/01/02"_s, TransactionType::Payment, 300000, 9700000, shop, u"T1"_s},
        {u"1405/01/03"_s, TransactionType::Receipt, 1000000, 10700000, salary, u"T2"_s},
        {u"1405/01/04"_s, TransactionType::Payment, 5000, 10695000, u"کارمزد"_s, u"T3"_s},
    };
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const SmsDraft &draft = rows.drafts.at(i);
        QCOMPARE(draft.date, expected.at(i).date);
        QCOMPARE(draft.kind, expected.at(i).kind);
        QCOMPARE(draft.amount, expected.at(i).amount);
        // A balance that was not read turns into -1, which equals none of the expected ones, so it
        // fails the comparison instead of dereferencing an empty optional.
        QCOMPARE(draft.balance.value_or(-1), expected.at(i).balance);
        QCOMPARE(draft.title, expected.at(i).title);
        QCOMPARE(draft.reference, expected.at(i).reference);
        // The ledger holds the opening transaction alone, so none of these rows may be taken for
        // one already saved.
        QVERIFY(!rows.stored(i));
    }
}

void TestStatementImport::workbookByAnotherWriter()
{
    const QString path = m_env->filePath(u"statement.xlsx"_s);
    const QString failure = StatementFixture::runPython(QStringLiteral(KVR_PYTHON_PATH),
                                                        StatementFixture::WorkbookScript, {path});
    // The script's error output is the failure text; empty text means that the workbook was
    // written.
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    StatementImport::Options options;
    // Sheets count from 0, so this is the second one, which holds the movements.
    options.sheet = 1;
    const StatementImport::Batch batch = read(bytes, path, options);
    QCOMPARE(batch.source.format, StatementImport::Format::Xlsx);
    QCOMPARE(batch.source.sheets, (QStringList{u"خلاصه"_s, u"گردش"_s}));
    QCOMPARE(batch.source.table.lines.at(batch.source.headerRecord), 3);
    const SmsImport::Batch &rows = batch.rows;
    QCOMPARE(rows.drafts.size(), 2);
    // 22 March 2025 is 2 Farvardin 1404, written as a date cell (a serial day number).
    QCOMPARE(rows.drafts.at(0).date, u"1404/01/02"_s);
    // This layout has one signed amount column in place of separate debit and credit ones: -300000
    // becomes a payment of 300000.
    QCOMPARE(rows.drafts.at(0).kind, TransactionType::Payment);
    QCOMPARE(rows.drafts.at(0).amount, 300000.0);
    QCOMPARE(rows.drafts.at(0).balance.value_or(-1), 9700000.0);
    QCOMPARE(rows.drafts.at(0).title, u"خرید نان"_s);
    QCOMPARE(rows.drafts.at(0).reference, u"X1"_s);
    QCOMPARE(rows.drafts.at(1).date, u"1405/01/03"_s);
    QCOMPARE(rows.drafts.at(1).kind, TransactionType::Receipt);
    QCOMPARE(rows.drafts.at(1).amount, 1000000.0);
    // Here the word for the total stands in the date column, so the reason quotes it. The CSV
    // fixture leaves that cell empty and gets the reason for a missing date.
    QCOMPARE(rows.readings.at(2).skipReason, u"سطر 6: تاریخ «جمع» خوانده نشد"_s);

    // The first sheet holds no statement.
    QVERIFY_THROWS_EXCEPTION(StatementRefused, read(bytes, path));
}

void TestStatementImport::qifWithTwoAccounts()
{
    // Two groups are called Groceries, one under Food and one at the top level, so a lookup by the
    // last name alone could pick the wrong one.
    m_db->exec(u"INSERT INTO \"Groups\" (GrpCode, GrpTitle, GrpType, Parent) VALUES (10, 'Food', '0', NULL), "
               "(11, 'Groceries', '0', 10), (12, 'Groceries', '0', NULL)"_s);
    const QByteArray bytes = StatementFixture::TwoAccountQif.toUtf8();
    // With no account named in the options, the first one in the file is read.
    const StatementImport::Batch checking = read(bytes, u"export.qif"_s);
    QCOMPARE(checking.source.format, StatementImport::Format::Qif);
    QCOMPARE(checking.source.sourceAccounts, (QStringList{u"Checking"_s, u"Wallet"_s}));
    const QList<SmsDraft> &drafts = checking.rows.drafts;
    QCOMPARE(drafts.size(), 2);
    QCOMPARE(drafts.at(0).date, u"1403/10/11"_s);
    QCOMPARE(drafts.at(0).kind, TransactionType::Payment);
    QCOMPARE(drafts.at(0).amount, 1250.0);
    // The title joins the payee and the memo; the second entry, without a memo, has the payee to
    // give.
    QCOMPARE(drafts.at(0).title, u"Super Market - Weekly"_s);
    QCOMPARE(drafts.at(0).reference, u"101"_s);
    // 5 January 2025 is 16 Dey 1403.
    QCOMPARE(drafts.at(1).date, u"1403/10/16"_s);
    QCOMPARE(drafts.at(1).kind, TransactionType::Receipt);
    QCOMPARE(drafts.at(1).amount, 3000.0);
    // Groceries under Food, not the top-level Groceries; no group is called Income.
    QCOMPARE(checking.fileGroups, (QStringList{u"11"_s, QString()}));

    StatementImport::Options options;
    // The Wallet entry differs in three ways: an ISO date, its amount in a U line without a T
    // line, and a category with a class after a slash. The class must not hinder finding group 11.
    options.sourceAccount = u"Wallet"_s;
    const StatementImport::Batch wallet = read(bytes, u"export.qif"_s, options);
    QCOMPARE(wallet.rows.drafts.size(), 1);
    QCOMPARE(wallet.rows.drafts.at(0).date, u"1403/10/17"_s);
    QCOMPARE(wallet.rows.drafts.at(0).amount, 20.0);
    QCOMPARE(wallet.fileGroups, QStringList{u"11"_s});

    // A name the file does not have is refused rather than replaced by the first account, which
    // would bring in another account's movements.
    options.sourceAccount = u"Savings"_s;
    QVERIFY_THROWS_EXCEPTION(StatementRefused, read(bytes, u"export.qif"_s, options));
}

void TestStatementImport::ofxThroughLibofx()
{
    // The elements of this SGML form have no closing tags for single values, so a plain XML parser
    // could not read it. The bank's FITID becomes the reference.
    const StatementImport::Batch batch = read(StatementFixture::OfxStatement, u"bank.qfx"_s);
    QCOMPARE(batch.source.format, StatementImport::Format::Ofx);
    const QList<SmsDraft> &drafts = batch.rows.drafts;
    QCOMPARE(drafts.size(), 2);
    QCOMPARE(drafts.at(0).date, u"1403/10/16"_s);
    QCOMPARE(drafts.at(0).kind, TransactionType::Payment);
    QCOMPARE(drafts.at(0).amount, 250000.0);
    QCOMPARE(drafts.at(0).title, u"Grocer - card"_s);
    QCOMPARE(drafts.at(0).reference, u"F1"_s);
    QCOMPARE(drafts.at(1).date, u"1403/10/17"_s);
    QCOMPARE(drafts.at(1).kind, TransactionType::Receipt);
    QCOMPARE(drafts.at(1).amount, 1000000.0);
    QCOMPARE(drafts.at(1).reference, u"F2"_s);
}

void TestStatementImport::tomansAreTenRials()
{
    StatementImport::Options options;
    options.tomans = true;
    const StatementImport::Batch batch = read(StatementFixture::bankCsv().toUtf8(), u"s.csv"_s, options);
    // Amount and balance are both multiplied by ten, 300,000 to 3,000,000 and 9,700,000 to
    // 97,000,000. Scaling one without the other would make each balance check fail.
    QCOMPARE(batch.rows.drafts.at(0).amount, 3000000.0);
    QCOMPARE(batch.rows.drafts.at(0).balance.value_or(-1), 97000000.0);
}

void TestStatementImport::sameFileTwiceSavesNothing()
{
    const QByteArray bytes = StatementFixture::bankCsv().toUtf8();
    // Does what a user does who accepts each new row: reads the file against the ledger as it
    // stands now, saves the drafts not yet stored and returns how many there were. Reading again
    // within the lambda matters, as matches belong to the ledger at the time of the read.
    const auto saveNew = [&] {
        const StatementImport::Batch batch = read(bytes, u"s.csv"_s);
        QList<SmsImport::Choice> choices;
        for (qsizetype i = 0; i < batch.rows.drafts.size(); ++i)
            if (!batch.rows.stored(i))
                choices << SmsImport::Choice{
                    batch.rows.drafts.at(i), batch.rows.drafts.at(i).title, {}, {}, {}};
        StatementImport::save(*m_db, SmsFixture::Bank, choices, batch.source);
        return choices.size();
    };
    QCOMPARE(saveNew(), 3);
    QCOMPARE(transactionCount(), 4);
    // All three drafts are now found in the ledger, so no choices are left to save and the count
    // stays at 4.
    QCOMPARE(saveNew(), 0);
    QCOMPARE(transactionCount(), 4);
}

void TestStatementImport::identicalRowsClaimOneStoredRowEach()
{
    // One stored payment with the same date, amount and title as both rows of the file below.
    SmsFixture::addTransaction(*m_db, 2, u"1405/01/02"_s, 300000, 1, QVariant(), u"0"_s, u"نان"_s);
    const QByteArray bytes = "تاریخ,شرح,مبلغ\n1405/01/02,نان,-300000\n1405/01/02,نان,-300000\n"_ba;
    const StatementImport::Batch batch = read(bytes, u"s.csv"_s);
    // A stored transaction can answer for a single row. The first row takes number 2 and the
    // second stays new, as two equal purchases on one day are two movements.
    QCOMPARE(batch.rows.matched, (QStringList{u"2"_s, QString()}));
}

void TestStatementImport::storedReferenceDecides()
{
    const QByteArray first = "تاریخ,شرح,مبلغ,پیگیری\n1405/01/02,نان,-300000,R1\n"_ba;
    const StatementImport::Batch batch = read(first, u"s.csv"_s);
    // The opening transaction has number 1, so this one becomes number 2, and R1 is kept with it
    // through batch.source and the draft.
    StatementImport::save(*m_db, SmsFixture::Bank, {{batch.rows.drafts.at(0), u"نان"_s, {}, {}, {}}},
                          batch.source);
    // Another movement of the same day and amount, which the bank numbered differently, is new;
    // the stored one is found by its number even with another description.
    const QByteArray second =
        "تاریخ,شرح,مبلغ,پیگیری\n1405/01/02,نان,-300000,R2\n1405/01/02,نانوایی,-300000,R1\n"_ba;
    // R2 comes first in the file and agrees in day, amount and title, yet it must not take
    // transaction 2 before the R1 row gets to it.
    QCOMPARE(read(second, u"s.csv"_s).rows.matched, (QStringList{QString(), u"2"_s}));
}

void TestStatementImport::balanceCheckMarksWhereBankAndProgramPart()
{
    // The bank took a fee of 1,000 on the 3rd that the statement does not list, so the 4th's
    // balance is 1,000 below the program's.
    const QByteArray bytes = "تاریخ,شرح,مبلغ,مانده\n1405/01/02,a,-300000,9700000\n"
                             "1405/01/03,b,1000000,10700000\n1405/01/04,c,-5000,10694000\n"
                             "1405/01/05,d,-5000,10689000\n"_ba;
    const StatementImport::Batch batch = read(bytes, u"s.csv"_s);
    // Nothing has been saved: the list of four true values asks for the balances as they would be
    // if all four drafts were.
    const QList<SmsBalanceCheck::Row> rows = SmsBalanceCheck::check(
        *m_db, SmsFixture::Bank, batch.rows.drafts, QList<bool>(4, true), batch.rows.matched);
    // 10,000,000 - 300,000 + 1,000,000 - 5,000 = 10,695,000, while the statement says 10,694,000.
    QCOMPARE(rows.at(2).programBalance, 10695000.0);
    QVERIFY(!rows.at(1).differs);
    QVERIFY(rows.at(2).firstDifference);
    // The fourth row is off by the same 1,000 (10,690,000 against 10,689,000). It differs, but the
    // mark belongs to the row where the two part, since that is where to look for the cause.
    QVERIFY(rows.at(3).differs && !rows.at(3).firstDifference);
}

void TestStatementImport::dollarStatementCountsInCents()
{
    // A fraction of a rial is refused by the transaction writer, as for every rial amount.
    const QByteArray bytes = "تاریخ,شرح,مبلغ,مانده\n"
                             "1405/01/02,a,-12.50,87.50\n"
                             "1405/01/02,b,-12.60,74.90\n"
                             "1405/01/03,c,10.00,84.90\n"
                             "1405/01/03,d,-0.40,84.50\n"
                             "1405/01/04,e,-1.00,83.60\n"_ba;
    // Reading accepts the fraction while the account is still in rials; the refusal comes from
    // saving.
    const StatementImport::Batch inRials = read(bytes, u"s.csv"_s);
    QVERIFY_THROWS_EXCEPTION(WriteRefused,
                             StatementImport::save(*m_db, SmsFixture::Bank,
                                                   {{inRials.rows.drafts.at(0), u"a"_s, {}, {}, {}}},
                                                   inRials.source));

    // The bank account in dollars, opened with 100.00; 12.60 paid on the 2nd, and 10.00 received
    // on the 3rd from the cash box's 5,800,000 rials.
    SmsFixture::keepBankInDollars(*m_db);
    // The fixture's opening amount was meant as rials, so it is set to 100 to serve as the opening
    // balance in dollars.
    m_db->exec(u"UPDATE Transactions SET TransAmount = 100 WHERE TransId = 1"_s);
    SmsFixture::addTransaction(*m_db, 2, u"1405/01/02"_s, 12.6, 1, QVariant(), u"0"_s, u"b"_s);
    SmsFixture::addTransaction(*m_db, 3, u"1405/01/03"_s, 5800000, 2, 1, u"2"_s, u"c"_s);
    // A transfer between currencies has two amounts: 5,800,000 left the cash box and 10 arrived
    // here. Matching and balance must use the second for this account.
    m_db->exec(u"UPDATE Transactions SET TransAmount2 = 10 WHERE TransId = 3"_s);

    const StatementImport::Batch batch = read(bytes, u"s.csv"_s);
    QList<double> amounts;
    for (const SmsDraft &draft : batch.rows.drafts)
        amounts << draft.amount;
    // 0.40 is no zero in cents.
    QCOMPARE(amounts, (QList<double>{12.5, 12.6, 10, 0.4, 1}));
    // 12.50 is not the stored 12.60; the 10.00 received is the transfer's receiving side.
    QCOMPARE(batch.rows.matched, (QStringList{QString(), u"2"_s, u"3"_s, QString(), QString()}));

    // To the cent: after e the program has 100 - 12.50 - 12.60 + 10 - 0.40 - 1 = 83.50, and the
    // bank says 83.60.
    const QList<bool> saving{true, false, false, true, true};
    // Rows b and c are already in the ledger as numbers 2 and 3, so they are not to be saved. The
    // check must count each of them once, from the ledger and not again from the draft.
    const QList<SmsBalanceCheck::Row> rows =
        SmsBalanceCheck::check(*m_db, SmsFixture::Bank, batch.rows.drafts, saving, batch.rows.matched);
    QList<double> balances;
    for (const SmsBalanceCheck::Row &row : rows)
        balances << row.programBalance;
    // Step by step: 100 - 12.50 = 87.50, - 12.60 = 74.90, + 10 = 84.90, - 0.40 = 84.50, - 1 =
    // 83.50. The first four equal the statement's own balances.
    QCOMPARE(balances, (QList<double>{87.5, 74.9, 84.9, 84.5, 83.5}));
    for (qsizetype i = 0; i < 4; ++i)
        QVERIFY(!rows.at(i).differs);
    QVERIFY(rows.at(4).firstDifference);

    QList<SmsImport::Choice> choices;
    for (qsizetype i = 0; i < batch.rows.drafts.size(); ++i)
        if (saving.at(i))
            choices << SmsImport::Choice{batch.rows.drafts.at(i), batch.rows.drafts.at(i).title, {}, {}, {}};
    StatementImport::save(*m_db, SmsFixture::Bank, choices, batch.source);
    // The real balance after saving equals the one the check foretold for the last row, so the
    // preview and the ledger agree.
    QCOMPARE(accountBalanceAtEndOf(*m_db, SmsFixture::Bank, u"1405/01/04"_s), 83.5);
    // The same file again finds every row stored.
    QCOMPARE(read(bytes, u"s.csv"_s).rows.matched.count(QString()), 0);

    // Tomans are a tenth of a rial, nothing of a dollar.
    StatementImport::Options tomans;
    tomans.tomans = true;
    try {
        read(bytes, u"s.csv"_s, tomans);
        // Reached only when the read above throws nothing.
        QFAIL("tomans read into a dollar account");
    } catch (const StatementRefused &refused) {
        QCOMPARE(refused.message(), StatementImport::TomansNotRialMessage.arg(SmsFixture::DollarName));
    }
}

void TestStatementImport::groupSuggestedFromEarlierTitles()
{
    m_db->exec(
        u"INSERT INTO \"Groups\" (GrpCode, GrpTitle, GrpType) VALUES (10, 'خوراک', '0'), (11, 'کارمزد', '0')"_s);
    // Earlier titles to learn from. The shop's name went with group 10 and the fee with group 11,
    // while the two words for a card purchase went once with each.
    m_db->exec(
        u"INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, GrpCode, "
        "TransType) VALUES (2, 'فروشگاه رفاه', '1404/12/01', 1, 1, 10, '0'), "
        "(3, 'کارمزد', '1404/12/02', 1, 1, 11, '0'), (4, 'خرید کارتی نان', '1404/12/03', 1, 1, 10, '0'), "
        "(5, 'خرید کارتی دارو', '1404/12/04', 1, 1, 11, '0')"_s);
    const StatementImport::Batch batch = read(StatementFixture::bankCsv().toUtf8(), u"s.csv"_s);
    // The first row finds group 10 through the shop's name although its title has further words.
    // The salary shares no word with an earlier title and gets none, and the fee has the same
    // title as transaction 3.
    QCOMPARE(batch.suggestedGroups, (QStringList{u"10"_s, QString(), u"11"_s}));
    // Words that went with both groups suggest neither.
    QCOMPARE(GroupSuggestion(*m_db).forTitle(u"خرید کارتی داروخانه"_s), QString());
}

void TestStatementImport::mappingKeptPerAccountAndLayout()
{
    // A header of words no bank uses: the columns must be given.
    const QByteArray bytes = "When,What,Out,In\n1405/01/02,bread,300000,\n"_ba;
    // Nothing is guessed from the position or content of the columns: without known header words
    // or a kept mapping the file is refused.
    QVERIFY_THROWS_EXCEPTION(StatementRefused, read(bytes, u"s.csv"_s));
    StatementImport::Options options;
    options.columns = StatementColumns::fromText(u"date=1,desc=2,debit=3,credit=4"_s);
    StatementImport::Batch batch = read(bytes, u"s.csv"_s, options);
    QCOMPARE(batch.rows.drafts.size(), 1);
    // The mapping is kept even though no transaction is chosen; it travels in batch.source, not in
    // the choices.
    StatementImport::save(*m_db, SmsFixture::Bank, {}, batch.source);

    // Read without options this time, so the columns can come only from the stored mapping, which
    // columnsStored confirms.
    batch = read(bytes, u"s.csv"_s);
    QVERIFY(batch.source.columnsStored);
    QCOMPARE(batch.rows.drafts.size(), 1);
    QCOMPARE(batch.rows.drafts.at(0).amount, 300000.0);
    // Kept for that account only.
    QVERIFY_THROWS_EXCEPTION(StatementRefused,
                             StatementImport::read(*m_db, SmsFixture::Cash, bytes, u"s.csv"_s, {}));
}

void TestStatementImport::mappingComesBackWithARestore()
{
    const QByteArray bytes = "When,What,Out,In\n1405/01/02,bread,300000,\n"_ba;
    StatementImport::Options options;
    // Column 2 serves both as description and as reference, which gives the saved transaction a
    // reference without a fifth column in the file.
    options.columns = StatementColumns::fromText(u"date=1,desc=2,debit=3,credit=4,ref=2"_s);
    const StatementImport::Batch batch = read(bytes, u"s.csv"_s, options);
    StatementImport::save(*m_db, SmsFixture::Bank, {{batch.rows.drafts.at(0), u"bread"_s, {}, {}, {}}},
                          batch.source);
    // The backup must be made after saving, as it is the mapping and the reference of that save
    // that it has to hold.
    const BackupWriter::Result written = BackupWriter::create(*m_db, {m_env->path(), u"b"_s, {}});
    // Both tables are emptied after the backup, so what the last read finds in them has to come
    // from the restore.
    m_db->exec(u"DELETE FROM StatementMappings"_s);
    m_db->exec(u"DELETE FROM StatementReferences"_s);
    const BackupRestore::Opened opened = BackupRestore::open(*m_db, written.archivePath);
    QVERIFY2(opened.ok(), qPrintable(opened.problem()));
    BackupRestore::run(*m_db, opened);
    const StatementImport::Batch again = read(bytes, u"s.csv"_s);
    QVERIFY(again.source.columnsStored);
    // The opening transaction is number 1 and the saved one number 2; the restored ledger keeps
    // these numbers.
    QCOMPARE(again.rows.matched, QStringList{u"2"_s});
}

void TestStatementImport::malformedFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    // Held outside the block below, because the file disappears from use with its environment
    // while the rows need the bytes.
    QByteArray workbook;
    {
        // A data function runs before init(), so m_env is not there to use and the workbook gets
        // an environment of its own.
        TestEnv env;
        const QString file = env.filePath(u"w.xlsx"_s);
        if (StatementFixture::runPython(QStringLiteral(KVR_PYTHON_PATH), StatementFixture::WorkbookScript,
                                        {file})
                .isEmpty()) {
            QFile in(file);
            if (in.open(QIODevice::ReadOnly))
                workbook = in.readAll();
        }
    }
    // Without this check a missing Python would leave an empty array, and the rows below would
    // test an empty file instead of a damaged one.
    QVERIFY(!workbook.isEmpty());
    const QString damaged = u"فایل اکسل آسیب دیده است یا کارپوشه اکسل (xlsx) نیست."_s;
    // A zip archive keeps its directory at the end, so half of the file has parts but no list of
    // them.
    QTest::newRow("truncated zip") << workbook.left(workbook.size() / 2) << u"s.xlsx"_s << damaged;
    // Every size field of every entry says 7 bytes: the inflated parts are longer.
    QByteArray lying = workbook;
    // Walks the entries of the zip's central directory by their signature. The uncompressed size
    // lies 24 bytes into such an entry; the search goes on 4 bytes later, past the signature just
    // found.
    for (qsizetype at = lying.indexOf("PK\x01\x02"); at >= 0; at = lying.indexOf("PK\x01\x02", at + 4))
        lying.replace(at + 24, 4, QByteArray("\x07\x00\x00\x00", 4));
    // The local header before each part repeats the size, at offset 22. Both places are changed so
    // that they agree with each other and disagree with the data. The length 4 is given because
    // the bytes include zeros, at which a plain C string would end.
    for (qsizetype at = lying.indexOf("PK\x03\x04"); at >= 0; at = lying.indexOf("PK\x03\x04", at + 4))
        lying.replace(at + 22, 4, QByteArray("\x07\x00\x00\x00", 4));
    QTest::newRow("lying size") << lying << u"s.xlsx"_s << damaged;
    QByteArray longLine = "تاریخ,شرح,مبلغ\n1405/01/02,"_ba;
    longLine.append(QByteArray(50 << 20, 'x'));
    longLine.append(",-5\n");
    QTest::newRow("50 MB line")
        << longLine << u"s.csv"_s
        << u"سطر 2 فایل بیش از حد بلند است؛ این فایل صورت‌حساب بانک نیست."_s;
    QByteArray binary(4096, '\0');
    // 7919 is odd, so the product modulo 256 passes through all 256 byte values before it repeats:
    // 0, 239, 222 and so on. The content is the same in each run and includes zero bytes.
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919) % 256);
    QTest::newRow("binary")
        << binary << u"s.csv"_s
        << u"این فایل متنی نیست؛ صورت‌حساب CSV خوانده نشد."_s;
    QTest::newRow("no columns")
        << "a,b,c\n1,2,3\n"_ba << u"s.csv"_s
        << u"ستون تاریخ و مبلغ این فایل شناخته نشد؛ ستون‌ها را مشخص کنید."_s;
    QTest::newRow("ofx without transactions") << "OFXHEADER:100\n\n<OFX></OFX>\n"_ba << u"s.ofx"_s
                                              << u"فایل OFX خوانده نشد یا تراکنشی در آن نیست."_s;
    // The entry itself is well formed; what it lacks is the header line that tells which kind of
    // list follows.
    QTest::newRow("qif without a type")
        << "D1/1/2025\nT-5\n^\n"_ba << u"s.qif"_s << u"این فایل QIF نیست: سرآغاز «!Type:» ندارد."_s;
    // Found by fuzzing: a year the calendar has and the ledger stores no date of.
    QTest::newRow("row: year 702") << "تاریخ,شرح,مبلغ\n0702/01/02,x,-5\n"_ba << u"s.csv"_s
                                   << u"سطر 2: تاریخ «0702/01/02» خوانده نشد"_s;
}

// A row may end in either of two ways, refusal of the whole file or a reading with a reason, and
// the message column serves for both.
void TestStatementImport::malformedFilesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, message);
    try {
        // A file that reads sets its malformed row aside with the reason: no draft comes of it.
        const StatementImport::Batch batch = read(bytes, name);
        QVERIFY2(batch.rows.drafts.isEmpty(), "a malformed row became a draft");
        // value(0) gives a default reading when the list is empty, so a file that yields no
        // readings fails the comparison instead of reading out of range.
        QCOMPARE(batch.rows.readings.value(0).skipReason, message);
    } catch (const StatementRefused &refused) {
        QCOMPARE(refused.message(), message);
    }
    // Whichever way it ended, the ledger still holds just the opening transaction.
    QCOMPARE(transactionCount(), 1);
}

// Runs the tests under a core application, so no display is needed. The moc file is included below
// because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestStatementImport)
#include "tst_statementimport.moc"
