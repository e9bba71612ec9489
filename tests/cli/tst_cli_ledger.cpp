/*
 * Runs the built program as a separate process on a filled data folder and checks what it prints,
 * the files it writes and its exit code. init() makes a new folder, database and working folder
 * before each data row, because tests store settings, add an account or delete the database.
 * Expected amounts are worked out by hand from the fixture's transactions, while the exports are
 * compared with files that the test process writes through the export functions directly. The lock
 * tests hold or forge a lock on the same folder and then see which commands still run.
 */
#include "../core/LedgerFixture.h"
#include "CliRun.h"
#include "ForeignLockFile.h"
#include "TestEnv.h"
#include "calendar/SolarHijriCalendar.h"
#include "cli/CliDatabase.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "core/Settings.h"
#include "core/ledger/Ledger.h"
#include "core/reference/Accounts.h"
#include "db/Database.h"
#include "export/LedgerCsvExport.h"
#include "export/LedgerExport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace LedgerFixture;

// The ledger commands of the built kelvaro-cli, run on a data folder as a script would.
class TestCliLedger : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row as well as around tests without
    // data, so nothing a row changes in the folder reaches the next one.
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data; the column names and
    // types given there must match the QFETCH lines, or the test fails when it runs.
    void balance_data();
    void balance();
    void displayOption_data();
    void displayOption();
    void displayOptionWritesDates_data();
    void displayOptionWritesDates();
    void ledgerRows_data();
    void ledgerRows();
    void exportsMatchTheWindow();
    void refusals_data();
    void refusals();
    void createsTheDatabaseWhenMissing();
    void counterpartyRangesMeet();
    void accountsWithTheirBalances_data();
    void accountsWithTheirBalances();
    void todayFromTheEnvironment_data();
    void todayFromTheEnvironment();
    void writesWaitForTheWindowReadsDoNot();
    void lockOfAnotherHostIsTakenOverOnRequest();
    void exportWritesIntoTheWorkingFolder();

private:
    using Run = CliRun::Result;
    Run runCli(const QStringList &arguments) const;
    // Lies inside the data folder and starts empty, so a test can tell from its listing whether a
    // command wrote anything.
    QString workFolder() const { return m_env->filePath(QStringLiteral("work")); }
    QByteArray dumpWorkbook(const QString &path) const;

    // Owns the data folder of the running test; the environment given to the program is made from
    // it, so it must outlive the runs.
    std::unique_ptr<TestEnv> m_env;
};

void TestCliLedger::init()
{
    m_env = std::make_unique<TestEnv>();
    // Local to init(), so this connection is out of scope before a test starts the program on the
    // same file.
    Database db;
    m_env->openDatabase(db);
    fill(db);
    QVERIFY(QDir().mkpath(workFolder()));
}

void TestCliLedger::cleanup()
{
    m_env.reset();
}

TestCliLedger::Run TestCliLedger::runCli(const QStringList &arguments) const
{
    // A known working folder: a relative file name of an export lands there.
    return CliRun::run(arguments, CliRun::environmentOf(*m_env), {}, workFolder());
}

// Turns a workbook into text that can be compared, by running a Python script. If the script
// cannot start or prints nothing the result is empty, so a caller has to check the content before
// it compares two dumps.
QByteArray TestCliLedger::dumpWorkbook(const QString &path) const
{
    QProcess python;
    python.start(QStringLiteral(KVR_PYTHON_PATH),
                 {QStringLiteral(KVR_SOURCE_DIR "/tests/export/xlsx_dump.py"), path});
    python.waitForFinished(30000);
    return python.readAllStandardOutput();
}

void TestCliLedger::balance_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("printed");

    // A opens with 5,000,000 and paid 300,000 in Tir, which leaves 4,700,000 at the start of
    // Mordad.
    QTest::newRow("A before the month") << AccountA << MonthFrom << "4700000\n";
    QTest::newRow("C counts the payment it received as plus") << CounterpartyC << MonthFrom << "300000\n";
    QTest::newRow("nothing before") << AccountB << MonthFrom << "0\n";
    // One-digit month and day are accepted. Mordad adds 2,000,000 and takes 250,000, 1,000,000 and
    // 400,000 from 4,700,000, which gives 5,050,000; the payment of 1403/06/02 is still ahead.
    QTest::newRow("a typed date") << AccountA << "1403/6/1"
                                  << "5050000\n";
}

void TestCliLedger::balance()
{
    QFETCH(QString, account);
    QFETCH(QString, date);
    QFETCH(QString, printed);

    const Run run = runCli({QStringLiteral("balance"), account, date});
    // Standard error is compared first, so that a failing run shows the program's own message in
    // the test log.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, printed);
    QCOMPARE(run.exitCode, 0);
}

void TestCliLedger::displayOption_data()
{
    // The two settings are text columns so that an empty string can mean "store nothing", which a
    // bool could not express.
    QTest::addColumn<QString>("persianDigits");
    QTest::addColumn<QString>("tomans");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("printed");

    // Nothing stored: the window's defaults, Persian digits in rials.
    QTest::newRow("defaults") << QString() << QString() << AccountA << QStringLiteral("۴٬۷۰۰٬۰۰۰\n");
    // Ten rials make a toman, so 4,700,000 becomes 470,000; the digits setting is 0, which gives
    // Latin digits and commas.
    QTest::newRow("latin tomans") << "0"
                                  << "1" << AccountA << "470,000\n";
    QTest::newRow("persian tomans") << "1"
                                    << "1" << AccountA << QStringLiteral("۴۷۰٬۰۰۰\n");
    // A balance of zero is still printed as a digit and not left empty.
    QTest::newRow("zero") << "1"
                          << "1" << AccountB << QStringLiteral("۰\n");
}

// --display prints as the window shows; without it the output stays plain rials whatever the
// settings say.
void TestCliLedger::displayOption()
{
    QFETCH(QString, persianDigits);
    QFETCH(QString, tomans);
    QFETCH(QString, account);
    QFETCH(QString, printed);

    // Skipping the call for an empty value keeps the key out of the settings, so the first row
    // really meets the defaults.
    if (!persianDigits.isEmpty())
        Settings::setValue(Settings::Key::PersianDigits, persianDigits);
    if (!tomans.isEmpty())
        Settings::setValue(Settings::Key::Tomans, tomans);
    const Run shown = runCli({QStringLiteral("--display"), QStringLiteral("balance"), account, MonthFrom});
    QCOMPARE(shown.err, QString());
    QCOMPARE(shown.out, printed);
    QCOMPARE(shown.exitCode, 0);
    // Runs with the same stored settings but without the option, to show that the settings alone
    // do not change what a script reads.
    const Run plain = runCli({QStringLiteral("balance"), account, MonthFrom});
    // Only accounts A and B occur in the rows, and B has nothing before the month, so two expected
    // values are enough.
    QCOMPARE(plain.out, account == AccountA ? QStringLiteral("4700000\n") : QStringLiteral("0\n"));
}

void TestCliLedger::displayOptionWritesDates_data()
{
    QTest::addColumn<QString>("persianDigits");
    QTest::addColumn<QString>("tomans");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("firstLines");

    // B suits this test because its month starts at zero and then has one amount coming in and one
    // going out, so both amount columns are seen filled and at zero.
    const QStringList ledgerB{QStringLiteral("ledger"), AccountB, MonthFrom, MonthTo};
    // The ids stay as scripts read them; dates and amounts as the window writes them.
    QTest::newRow("ledger persian rials")
        << "1"
        << "0" << ledgerB
        << QStringList{QStringLiteral("balance-before\t۰"),
                       "4\t۱۴۰۳/۰۵/۱۰\t" + NameA + "\t" + NameB +
                           "\tانتقال به صندوق\t\t۰\t۱٬۰۰۰٬۰۰۰\t۱٬۰۰۰٬۰۰۰",
                       "7\t۱۴۰۳/۰۵/۱۲\t" + NameB + "\t" + NameC + "\tنان\tخوراک\t۵۰٬۰۰۰\t۰\t۹۵۰٬۰۰۰"};
    // The same rows divided by ten: 1,000,000 in gives 100,000, then 50,000 out gives 5,000 and
    // leaves 95,000. The ids 4 and 7 are not touched.
    QTest::newRow("ledger latin tomans")
        << "0"
        << "1" << ledgerB
        << QStringList{QStringLiteral("balance-before\t0"),
                       "4\t1403/05/10\t" + NameA + "\t" + NameB + "\tانتقال به صندوق\t\t0\t100,000\t100,000",
                       "7\t1403/05/12\t" + NameB + "\t" + NameC + "\tنان\tخوراک\t5,000\t0\t95,000"};
    // The statement's opening row: the balance before the range, under a caption with its date.
    QTest::newRow("statement persian tomans")
        << "1"
        << "1"
        << QStringList{QStringLiteral("report"), QStringLiteral("statement"), AccountA, MonthFrom, MonthTo,
                       QStringLiteral("--tsv")}
        << QStringList{QStringLiteral("\t\t\tمانده حساب تا تاریخ: ۱۴۰۳/۰۵/۰۱\t\t\t\t۴۷۰٬۰۰۰"),
                       "۱۴۰۳/۰۵/۰۳\t\t" + NameA + "\tحقوق مرداد\tحقوق\t۰\t۲۰۰٬۰۰۰\t۶۷۰٬۰۰۰"};
}

void TestCliLedger::displayOptionWritesDates()
{
    QFETCH(QString, persianDigits);
    QFETCH(QString, tomans);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, firstLines);

    Settings::setValue(Settings::Key::PersianDigits, persianDigits);
    Settings::setValue(Settings::Key::Tomans, tomans);
    const Run run = runCli(QStringList{QStringLiteral("--display")} + arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // Only as many lines as the row lists are compared, so the rest of a statement is left open;
    // an output with fewer lines still fails, because the lists then differ in length.
    QCOMPARE(run.out.split(u'\n').mid(0, firstLines.size()), firstLines);
}

void TestCliLedger::ledgerRows_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("lines");

    // After the id and date come payer, receiver, description, category, amount out, amount in and
    // running balance. The salary has no payer, so that field is empty. The balance runs 4,700,000
    // + 2,000,000 = 6,700,000, then 6,450,000, 5,450,000 and 5,050,000.
    QTest::newRow("A")
        << AccountA << MonthFrom << MonthTo
        << QStringList{"balance-before\t4700000",
                       "5\t1403/05/03\t\t" + NameA + "\tحقوق مرداد\tحقوق\t0\t2000000\t6700000",
                       "3\t1403/05/10\t" + NameA + "\t" + NameC + "\tخرید میوه\tخوراک\t250000\t0\t6450000",
                       "4\t1403/05/10\t" + NameA + "\t" + NameB + "\tانتقال به صندوق\t\t1000000\t0\t5450000",
                       "6\t1403/05/20\t" + NameA + "\t" + NameC + "\tقسط وام\t\t400000\t0\t5050000"};
    QTest::newRow("B") << AccountB << MonthFrom << MonthTo
                       << QStringList{"balance-before\t0",
                                      "4\t1403/05/10\t" + NameA + "\t" + NameB +
                                          "\tانتقال به صندوق\t\t0\t1000000\t1000000",
                                      "7\t1403/05/12\t" + NameB + "\t" + NameC +
                                          "\tنان\tخوراک\t50000\t0\t950000"};
    // A range without transactions is no error here: the opening line is still printed and the
    // exit code is 0. The 4,950,000 is the 5,050,000 at the end of Mordad less Shahrivar's payment
    // of 100,000.
    QTest::newRow("empty range") << AccountA << "1403/07/01"
                                 << "1403/07/30" << QStringList{"balance-before\t4950000"};
}

void TestCliLedger::ledgerRows()
{
    QFETCH(QString, account);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, lines);

    const Run run = runCli({QStringLiteral("ledger"), account, from, to});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, lines.join(u'\n') + u'\n');
    QCOMPARE(run.exitCode, 0);
}

void TestCliLedger::exportsMatchTheWindow()
{
    // Stored before either file is written, because the program and LedgerCsvDelimiter() in this
    // process must both find the same delimiter.
    Settings::setValue(Settings::Key::CsvDelimiter, QStringLiteral(";"));
    Database db;
    m_env->openDatabase(db);
    // The same account and range as the commands below, loaded in this process, so any difference
    // between the files comes from the command's own path.
    const Ledger ledger = loadLedger(db, AccountA, MonthFrom, MonthTo);

    const QString csv = m_env->filePath(QStringLiteral("cli.csv"));
    const QString expectedCsv = m_env->filePath(QStringLiteral("window.csv"));
    Run run = runCli({QStringLiteral("export-csv"), AccountA, MonthFrom, MonthTo, csv});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    ExportLedgerCsv(ledger.rows, expectedCsv, LedgerCsvDelimiter());
    QFile written(csv);
    QFile expected(expectedCsv);
    QVERIFY(written.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
    // Kept in a variable because reading moves the file to its end, and the content is needed for
    // two checks.
    const QByteArray bytes = written.readAll();
    QCOMPARE(bytes, expected.readAll());
    // Equal files alone would not prove that the stored delimiter was used, since both could have
    // ignored it in the same way.
    QVERIFY(bytes.contains(";"));

    const QString xlsx = m_env->filePath(QStringLiteral("cli.xlsx"));
    const QString expectedXlsx = m_env->filePath(QStringLiteral("window.xlsx"));
    run = runCli({QStringLiteral("export-xlsx"), AccountA, MonthFrom, MonthTo, xlsx});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    ExportLedgerWorkbook(ledger.rows, expectedXlsx);
    const QByteArray dump = dumpWorkbook(xlsx);
    // Guards the comparison below: if the dump script failed twice, two empty results would be
    // equal and the test would pass without having seen a workbook.
    QVERIFY(dump.contains("\"maxRow\": 6"));
    QCOMPARE(dump, dumpWorkbook(expectedXlsx));
}

void TestCliLedger::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // The message repeats the argument as it was typed, then gives the reason, so a script's log
    // shows which value was refused.
    QTest::newRow("unknown account") << QStringList{"ledger", "99", MonthFrom, MonthTo} << 2
                                     << "99: طرف حسابی با کد 99 وجود ندارد\n";
    // The year and day are possible but there is no month 13, so the calendar has to refuse it and
    // not just the shape of the text.
    QTest::newRow("bad date") << QStringList{"balance", AccountA, "1403/13/01"} << 2
                              << "1403/13/01: " + InvalidDateTextMessage + "\n";
    // The start date is good and the end date is not. The file name is relative, so a file written
    // before the check would turn up in the working folder.
    QTest::newRow("not a date") << QStringList{"export-csv", AccountA, MonthFrom, "tomorrow", "x.csv"} << 2
                                << "tomorrow: " + InvalidDateTextMessage + "\n";
    QTest::newRow("missing argument") << QStringList{"ledger", AccountA, MonthFrom} << 2
                                      << "طرز استفاده: kelvaro-cli ledger ACCOUNT_ID FROM TO\n";
}

void TestCliLedger::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    const Run run = runCli(arguments);
    QCOMPARE(run.err, message);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.exitCode, exitCode);
    // Shows that a refused command, the export above all, stopped before it created a file.
    QVERIFY(QDir(workFolder()).isEmpty());
}

void TestCliLedger::createsTheDatabaseWhenMissing()
{
    // init() has already made the database, so it has to go before the program can find it
    // missing.
    QVERIFY(QFile::remove(databaseFilePath()));
    const Run run = runCli({QStringLiteral("balance"), AccountA, MonthFrom});
    // Exit code 2 comes from the unknown account, not from the missing file; the check after it
    // shows that the database was created all the same.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(QFile::exists(databaseFilePath()));
    // A new database has its tables: the account is simply unknown.
    QVERIFY2(run.err.contains(QStringLiteral("وجود ندارد")), qPrintable(run.err));
}

// The balance a counterparty's ledger ends one month with is the one the next month starts from:
// C received 300,000 in Tir, and Mordad opens with it.
void TestCliLedger::counterpartyRangesMeet()
{
    // Tir has 31 days, so this range ends on the day before Mordad begins. The 300,000 that C
    // received stands in the column of amounts in and raises the balance from 0.
    const Run tir = runCli({QStringLiteral("ledger"), CounterpartyC, QStringLiteral("1403/04/01"),
                            QStringLiteral("1403/04/31")});
    QCOMPARE(tir.out, QStringLiteral("balance-before\t0\n2\t1403/04/20\t") + NameA + u'\t' + NameC +
                          QStringLiteral("\tخرید تیر\tخوراک\t0\t300000\t300000\n"));
    const Run mordad = runCli({QStringLiteral("ledger"), CounterpartyC, MonthFrom, MonthTo});
    QVERIFY2(mordad.out.startsWith(QStringLiteral("balance-before\t300000\n")), qPrintable(mordad.out));
    // Mordad adds 250,000, 50,000 and 400,000 to the opening 300,000, which makes 1,000,000.
    QVERIFY2(mordad.out.endsWith(QStringLiteral("\t1000000\n")), qPrintable(mordad.out));
    // The first day after the month must give the closing balance of the ledger above, though it
    // comes from another command.
    const Run shahrivar = runCli({QStringLiteral("balance"), CounterpartyC, QStringLiteral("1403/06/01")});
    QCOMPARE(shahrivar.out, QStringLiteral("1000000\n"));
}

void TestCliLedger::accountsWithTheirBalances_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines");

    // At the end of Mordad, worked from the household: A 5,000,000 + 2,000,000 - 300,000 -
    // 250,000 - 1,000,000 - 400,000; B 1,000,000 - 50,000; C 300,000 + 250,000 + 50,000 + 400,000.
    // "آرش" comes first in Persian order, "بانک ملت" before "صندوق خانه" and "فروشگاه".
    const QString arash = QStringLiteral("4\tآرش\t0\t999999999999999");
    // Four fields to a line: id, name, a number kept with the account, and balance. The account
    // with id 4 was inserted last but is listed first, so the order follows the names and not the
    // ids.
    QTest::newRow("end of Mordad") << QStringList{QStringLiteral("1403/05/31")}
                                   << QStringList{arash, "1\t" + NameA + "\t2\t5050000",
                                                  "2\t" + NameB + "\t1\t950000",
                                                  "3\t" + NameC + "\t0\t1000000"};
    // Persian digits and a one-digit month must lead to the same day as 1403/05/31, so the
    // expected lines are the same.
    QTest::newRow("Persian digits") << QStringList{QStringLiteral("۱۴۰۳/۵/۳۱")}
                                    << QStringList{arash, "1\t" + NameA + "\t2\t5050000",
                                                   "2\t" + NameB + "\t1\t950000",
                                                   "3\t" + NameC + "\t0\t1000000"};
    // Today is past Shahrivar's payment of 100,000 from A to C.
    QTest::newRow("today") << QStringList{}
                           << QStringList{arash, "1\t" + NameA + "\t2\t4950000",
                                          "2\t" + NameB + "\t1\t950000", "3\t" + NameC + "\t0\t1100000"};
}

void TestCliLedger::accountsWithTheirBalances()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);

    Database db;
    m_env->openDatabase(db);
    // The balance is passed as a double. Fifteen nines lie below 2^53, so the value is exact, and
    // the expected line wants it in full digits, without an exponent or rounding.
    Accounts::insertAccount(db, {QStringLiteral("آرش"), {}, 0, 999999999999999.0, false},
                            QStringLiteral("1403/01/01"));
    // Closed before the program opens the same database file from its own process.
    db.close();

    const Run run = runCli(QStringList{QStringLiteral("accounts")} + arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, lines.join(u'\n') + u'\n');
    QCOMPARE(run.exitCode, 0);
}

void TestCliLedger::todayFromTheEnvironment_data()
{
    QTest::addColumn<QString>("today");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("exitCode");

    // Shahrivar's payment of 100,000 from A to C is on 1403/06/02, that is 2024-08-23.
    const QString mordad =
        NameA + "\t2\t5050000\n2\t" + NameB + "\t1\t950000\n3\t" + NameC + "\t0\t1000000\n";
    const QString shahrivar =
        NameA + "\t2\t4950000\n2\t" + NameB + "\t1\t950000\n3\t" + NameC + "\t0\t1100000\n";
    // 2024-08-22 is 1403/06/01, one day too early, so A still has 5,050,000 and C 1,000,000.
    QTest::newRow("the day before the payment")
        << "2024-08-22" << QStringList{"accounts"} << "1\t" + mordad << QString() << 0;
    // The day itself counts: a payment dated today is already in the balances, which takes A to
    // 4,950,000 and C to 1,100,000.
    QTest::newRow("the day of the payment")
        << "2024-08-23" << QStringList{"accounts"} << "1\t" + shahrivar << QString() << 0;
    // A short year lies between 79 years before and 20 after today's: "30" is 1330 in 1405 and
    // 1430 in 1431 (1430/01/01 is 2051-03-21, 1330/01/01 is 1951-03-22 by the 33-year rule).
    QTest::newRow("short year in 1405") << "2027-01-05" << QStringList{"date", "30/1/1"} << "1951-03-22\n"
                                        << QString() << 0;
    // Seen from 1431 the years run from 1352 to 1451, and the one ending in 30 is 1430. Seen from
    // 1405 they run from 1326 to 1425, which gives 1330.
    QTest::newRow("short year in 1431") << "2052-06-01" << QStringList{"date", "30/1/1"} << "2051-03-21\n"
                                        << QString() << 0;

    // Set empty, it is not set: the machine's today, which a conversion does not need.
    QTest::newRow("set empty") << QString() << QStringList{"date", "1405/01/02"} << "2026-03-22\n"
                               << QString() << 0;

    // Builds the expected refusal around the value exactly as it was set, so a program that tidied
    // the value before quoting it would fail.
    const auto refused = [](const QString &value) {
        return QStringLiteral(
                   "kelvaro-cli: مقدار KVR_TODAY («%1») تاریخ میلادی معتبری به شکل YYYY-MM-DD نیست\n")
            .arg(value);
    };
    // Right in shape, but February has no day 30, so checking the pattern alone would not be
    // enough.
    QTest::newRow("no such day") << "2026-02-30" << QStringList{"accounts"} << QString()
                                 << refused("2026-02-30") << 2;
    // The Solar Hijri form of 2027-01-05; it must be refused and not be converted or taken for a
    // Gregorian year 1405.
    QTest::newRow("a Solar Hijri date")
        << "1405/10/15" << QStringList{"accounts"} << QString() << refused("1405/10/15") << 2;
    // The month must have two digits here, unlike the dates typed as command arguments, where
    // 1403/6/1 is accepted.
    QTest::newRow("one-digit month") << "2026-3-22" << QStringList{"accounts"} << QString()
                                     << refused("2026-3-22") << 2;
    // Before the first day of Solar Hijri year 1 there is no date to show.
    QTest::newRow("before the calendar")
        << "0600-01-01" << QStringList{"date", "1405/01/02"} << QString() << refused("0600-01-01") << 2;
}

// KVR_TODAY is the day the program takes as today, for every command; a value that is not a
// date stops it before any command runs.
void TestCliLedger::todayFromTheEnvironment()
{
    QFETCH(QString, today);
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, error);
    QFETCH(int, exitCode);

    // runCli() has no way to pass an extra variable, so the environment is built here, with the
    // same working folder as in the other tests.
    QProcessEnvironment environment = CliRun::environmentOf(*m_env);
    // For the "set empty" row this still puts the variable into the environment with an empty
    // value, which is a different case from leaving it out.
    environment.insert(QStringLiteral("KVR_TODAY"), today);
    const CliRun::Result run = CliRun::run(arguments, environment, {}, workFolder());
    QCOMPARE(run.err, error);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
}

// While the window holds the data folder, commands that only read run beside it; creating the
// database is a write and waits for the window to close.
void TestCliLedger::writesWaitForTheWindowReadsDoNot()
{
    // Plays the part of the open window from this process; the object lives to the end of the
    // function, so the lock covers both runs.
    InstanceLock window(m_env->path());
    QCOMPARE(window.acquire(), InstanceLock::Result::Acquired);

    const Run read = runCli({QStringLiteral("balance"), AccountA, MonthFrom});
    QCOMPARE(read.err, QString());
    QCOMPARE(read.out, QStringLiteral("4700000\n"));

    // With the database gone, even the listing of accounts has to create it first, which turns a
    // reading command into a write.
    QVERIFY(QFile::remove(databaseFilePath()));
    const Run write = runCli({QStringLiteral("accounts")});
    QCOMPARE(write.err, CliDatabase::LockedMessage + u'\n');
    QCOMPARE(write.exitCode, 2);
    // The refusal must come before the file is created; an empty or half-made database would
    // otherwise be left for the window to find.
    QVERIFY(!QFile::exists(databaseFilePath()));
}

// A lock another host left stops a write with the host and the time it names, until the command
// line asks to take it over.
void TestCliLedger::lockOfAnotherHostIsTakenOverOnRequest()
{
    // The message gives this moment in the Solar Hijri calendar, so 2019-03-21 08:30 has to appear
    // as 1398/01/01 and 08:30.
    const QDateTime since(QDate(2019, 3, 21), QTime(8, 30, 0)); // 1398/01/01
    QVERIFY(ForeignLockFile::write(m_env->path(), since));
    // As in the test above, a missing database makes the accounts command a write.
    QVERIFY(QFile::remove(databaseFilePath()));

    const Run refused = runCli({QStringLiteral("accounts")});
    // The whole text is compared with the program's own function, which would agree with itself
    // whatever it said. The three checks after it therefore look for the host, the time and the
    // option as fixed text.
    QCOMPARE(refused.err, CliDatabase::foreignLockMessage(ForeignLockFile::Host, since) + u'\n');
    QVERIFY(refused.err.contains(QStringLiteral("«old-laptop»")));
    QVERIFY(refused.err.contains(QStringLiteral("1398/01/01 ساعت 08:30")));
    QVERIFY(refused.err.contains(QStringLiteral("--take-over-lock")));
    QCOMPARE(refused.exitCode, 2);
    QVERIFY(!QFile::exists(databaseFilePath()));

    // The same command as before with the option in front of it, so the option alone makes the
    // difference between refusal and success.
    const Run taken = runCli({QStringLiteral("--take-over-lock"), QStringLiteral("accounts")});
    QCOMPARE(taken.err, QString());
    QCOMPARE(taken.exitCode, 0);
    QVERIFY(QFile::exists(databaseFilePath()));
}

void TestCliLedger::exportWritesIntoTheWorkingFolder()
{
    Run run = runCli({QStringLiteral("export-csv"), AccountA, MonthFrom, MonthTo, QStringLiteral("x.csv")});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // The name given was relative, so finding the file here shows that it was resolved against the
    // working folder of the process and not against the data folder.
    QFile written(QDir(workFolder()).filePath(QStringLiteral("x.csv")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // A description from the exported month shows that rows were written, and that they are in
    // UTF-8.
    QVERIFY(written.readAll().contains(QStringLiteral("خرید میوه").toUtf8()));

    // A folder that is not there: a Persian message naming the file, nothing written.
    run = runCli({QStringLiteral("export-csv"), AccountA, MonthFrom, MonthTo, QStringLiteral("none/y.csv")});
    QCOMPARE(run.exitCode, 2);
    // Only the start is compared, because the reason in the brackets comes from the system error.
    // The file is named as it was typed, not as an absolute path.
    QVERIFY2(run.err.startsWith(QStringLiteral("فایل «none/y.csv» نوشته نشد (")), qPrintable(run.err));
    // The listing takes in folders as well, so it also shows that the missing folder was not
    // created; x.csv is left from the first run.
    QCOMPARE(QDir(workFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"x.csv"});
}

// Makes a QCoreApplication and no GUI application, so the test process itself needs no display.
// The .moc file included after it carries the meta-object code of a Q_OBJECT class declared in a
// .cpp file; without it the test does not link.
QTEST_GUILESS_MAIN(TestCliLedger)
#include "tst_cli_ledger.moc"
