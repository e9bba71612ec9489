/*
 * Feeds bank text messages to the import-sms command and checks the printed lines, the exit code
 * and the number of stored transactions. init() opens a database, fills it and writes the week's
 * messages to a file; the program then works on the same folder while m_db stays open in the test
 * to add and count rows. The fixture leaves one transaction, so a count of 1 after a run means
 * that nothing was saved. Exit code 0 means that messages were usable, 1 that none was, and 2 that
 * the command refused.
 */
#include "../core/sms/SmsFixture.h"
#include "CliRun.h"
#include "TestEnv.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "core/sms/SmsParser.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// kelvaro-cli import-sms over the week of messages as a household's script runs it: the line of
// each message, the save of the messages not stored yet (and not again on a second run), and
// the refusals.
class TestCliSms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dryRunPrintsEachMessageAndStoresNothing();
    void importSavesWhatIsNotStoredYet();
    void messageWithoutDateIsMarkedToday();
    void secondWithdrawalOfTheDayIsSaved();
    void onlyRegularFilesUnderTheLimit();
    void refusals_data();
    void refusals();
    void refusedWhileTheWindowIsOpen();
    void refusedForAnAccountInDollars();

private:
    using Run = CliRun::Result;
    Run runCli(const QStringList &arguments) const;
    QString writeFile(const QString &name, const QString &text) const;
    int transactionCount();

    std::unique_ptr<TestEnv> m_env;
    // Declared after m_env so that it is destroyed first: the connection must be gone before the
    // folder that holds its file.
    std::unique_ptr<Database> m_db;
    QString m_weekFile;
};

namespace {
// One line per message of the week, in the order of the file; every message gives its date, so
// the last column stays empty.
const QString WeekLines = u"ok\t1405/01/02\t10:00\t0\t300000\t9700000\t\n"
                          "ok\t1405/01/02\t18:00\t1\t1000000\t10700000\t\n"
                          "skip\tرمز یکبار مصرف یا کد تایید است\n"
                          "ok\t1405/01/03\t12:29\t0\t200000\t10500000\t\n"
                          "ok\t1405/01/04\t\t1\t52110\t10552110\t\n"
                          "ok\t1405/01/05\t09:15\t0\t552110\t10000000\t\n"
                          "skip\tپیامک تبلیغاتی است\n"
                          "ok\t1405/01/06\t11:00\t0\t100000\t9850000\t\n"
                          "ok\t1405/01/07\t\t1\t150000\t10000000\t\n"_s;
} // namespace

void TestCliSms::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    SmsFixture::fill(*m_db);
    // Needs m_env, since writeFile() puts the file into its folder.
    m_weekFile = writeFile(u"week.txt"_s, SmsFixture::pastedWeek());
}

void TestCliSms::cleanup()
{
    // The connection is closed before its folder is given up.
    m_db.reset();
    m_env.reset();
}

QString TestCliSms::writeFile(const QString &name, const QString &text) const
{
    const QString path = m_env->filePath(name);
    QFile file(path);
    // A helper that returns a path cannot use the QVERIFY macros, which return without a value, so
    // a failed write ends the whole program. On success the file is closed when it goes out of
    // scope, before the command reads it.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

int TestCliSms::transactionCount()
{
    QSqlQuery query = m_db->exec(u"SELECT COUNT(*) FROM Transactions"_s);
    // -1 cannot equal an expected count, so a query without a row fails the comparison.
    return query.next() ? query.value(0).toInt() : -1;
}

TestCliSms::Run TestCliSms::runCli(const QStringList &arguments) const
{
    return CliRun::run(arguments, CliRun::environmentOf(*m_env));
}

void TestCliSms::dryRunPrintsEachMessageAndStoresNothing()
{
    // The account id is a Persian digit one, which must be read like the "1" of the other tests.
    const Run run = runCli({u"import-sms"_s, u"۱"_s, m_weekFile, u"--dry-run"_s});
    QCOMPARE(run.err, QString());
    // The cells of an ok line are date, time, type (0 for a withdrawal, 1 for a deposit), amount,
    // balance and a mark for an assumed date. A time that the message does not give stays empty,
    // and a skip line holds just the reason.
    QCOMPARE(run.out, WeekLines);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(transactionCount(), 1);
}

void TestCliSms::importSavesWhatIsNotStoredYet()
{
    // The purchase of the 3rd is typed in already.
    SmsFixture::addTransaction(*m_db, 2, u"1405/01/03"_s, 200000, 1, QVariant(), u"0"_s);

    QString firstLines = WeekLines;
    // The date is part of the replaced text, so just the line of the 3rd changes its state.
    firstLines.replace(u"ok\t1405/01/03"_s, u"stored\t1405/01/03"_s);
    Run run = runCli({u"import-sms"_s, u"1"_s, m_weekFile});
    QCOMPARE(run.err, QString());
    // Seven messages of the week are usable and one of them is typed in already, which leaves six.
    // With the fixture's transaction and the typed one the table then holds 1 + 1 + 6 = 8.
    QCOMPARE(run.out, firstLines + u"saved\t6\n"_s);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(transactionCount(), 8);

    // The condition leaves out the fixture's transaction and the typed one. Ids grow in the order
    // of saving, so the rows come in the order of the messages.
    QSqlQuery query =
        m_db->exec(u"SELECT TransDate, TransAmount, AccIDPayer, AccIdReceiver, TransType, TransTitle "
                   "FROM Transactions WHERE TransId > 2 ORDER BY TransId"_s);
    QStringList rows;
    while (query.next()) {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells << sqlValueText(query.value(c));
        rows << cells.join(u'|');
    }
    // The account is the payer of a withdrawal and the receiver of a deposit; the other side is
    // not known from the message and stays empty, as in "1||0" and "||1|1".
    QCOMPARE(rows,
             (QStringList{u"1405/01/02|300000|1||0|برداشت"_s, u"1405/01/02|1000000||1|1|واریز"_s,
                          u"1405/01/04|52110||1|1|واریز سود کوتاه مدت"_s, u"1405/01/05|552110|1||0|برداشت"_s,
                          u"1405/01/06|100000|1||0|برداشت"_s, u"1405/01/07|150000||1|1|واریز"_s}));

    // Run again, everything is stored already.
    QString storedLines = WeekLines;
    // Every usable line turns to stored, while skip lines do not hold "ok" before a tab and stay
    // as they are.
    storedLines.replace(u"ok\t"_s, u"stored\t"_s);
    run = runCli({u"import-sms"_s, u"1"_s, m_weekFile});
    QCOMPARE(run.out, storedLines + u"saved\t0\n"_s);
    // Saving nothing is still a success when the messages are stored already, so a script may
    // repeat the import.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(transactionCount(), 8);
}

void TestCliSms::messageWithoutDateIsMarkedToday()
{
    const QString file = writeFile(u"dateless.txt"_s, u"مبلغ 250,000 ریال به حساب شما واریز شد"_s);
    // The run's today, 2027-01-05, is 1405/10/15.
    const Run run = runCli({u"import-sms"_s, u"1"_s, file, u"--dry-run"_s});
    QCOMPARE(run.err, QString());
    // Time and balance are empty because the message gives neither; "today" marks that the date
    // was filled in by the program.
    QCOMPARE(run.out, u"ok\t1405/10/15\t\t1\t250000\t\ttoday\n"_s);
    QCOMPARE(run.exitCode, 0);
}

void TestCliSms::secondWithdrawalOfTheDayIsSaved()
{
    // The morning's withdrawal of 400,000 on 1405/10/10 is imported; then the day's messages
    // come again with three new ones, one of them a second 400,000 at 20:00 with its own balance.
    // (Dated 1405/10/10, five days before the run's today.)
    const QString morning = u"حساب1234567890\nبرداشت400,000\nمانده9,600,000\n05/10/10-09:00"_s;
    // Same account, date and amount as the morning's message; only time and balance differ,
    // 9,600,000 - 400,000 = 9,200,000. Matching by date and amount alone would lose it.
    const QString evening = u"حساب1234567890\nبرداشت400,000\nمانده9,200,000\n05/10/10-20:00"_s;
    const QString receipt = u"حساب1234567890\nواریز1,000,000\nمانده10,200,000\n05/10/10-21:00"_s;
    // This message writes its date without slashes, 051010, and must give the same day as
    // 05/10/10.
    const QString purchase = u"خرید200,000\nمانده10,000,000\n051010-22:15"_s;
    Run run = runCli({u"import-sms"_s, u"1"_s, writeFile(u"morning.txt"_s, morning)});
    QCOMPARE(run.out, u"ok\t1405/10/10\t09:00\t0\t400000\t9600000\t\nsaved\t1\n"_s);

    // A blank line separates the messages in a file.
    const QString day =
        writeFile(u"day.txt"_s, QStringList{morning, evening, receipt, purchase}.join(u"\n\n"_s));
    // One stored transaction may account for one message only: the morning's is stored, the
    // evening's equal amount is new.
    const QString lines = u"stored\t1405/10/10\t09:00\t0\t400000\t9600000\t\n"
                          "ok\t1405/10/10\t20:00\t0\t400000\t9200000\t\n"
                          "ok\t1405/10/10\t21:00\t1\t1000000\t10200000\t\n"
                          "ok\t1405/10/10\t22:15\t0\t200000\t10000000\t\n"_s;
    run = runCli({u"import-sms"_s, u"1"_s, day, u"--dry-run"_s});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, lines);
    // The dry run finds the same states as the real run below but leaves the count at the
    // fixture's transaction plus the morning's.
    QCOMPARE(transactionCount(), 2);
    run = runCli({u"import-sms"_s, u"1"_s, day});
    QCOMPARE(run.out, lines + u"saved\t3\n"_s);
    QCOMPARE(transactionCount(), 5);
    QSqlQuery withdrawals =
        m_db->exec(u"SELECT Count(*) FROM Transactions WHERE TransDate = ? AND TransAmount = ?"_s,
                   {u"1405/10/10"_s, 400000});
    QVERIFY(withdrawals.next());
    // The morning's and the evening's withdrawal, each stored once though the morning's message
    // came twice.
    QCOMPARE(withdrawals.value(0).toInt(), 2);
}

void TestCliSms::onlyRegularFilesUnderTheLimit()
{
    // A pipe with no writer: read, it would keep the program waiting.
    const QString fifo = m_env->filePath(u"pipe"_s);
    // Needs the mkfifo program; an exit code other than 0 stops the test here.
    QCOMPARE(QProcess::execute(u"mkfifo"_s, {fifo}), 0);
    // One line of five megabytes, over the limit of four.
    const QString large = writeFile(u"large.txt"_s, u"برداشت 1,000 "_s + QString(5 * 1024 * 1024, u'x'));
    // A line of 4,000,000 characters inside the limit is no bank's message.
    const QString longLine = writeFile(u"long.txt"_s, u"برداشت 1,000 1405/01/05 "_s + QString(4000000, u'x'));

    // An endless device, a pipe, a folder and a file that is too large. Each is refused with its
    // path in the message.
    const struct
    {
        QString path;
        QString error;
    } refusals[] = {
        {u"/dev/zero"_s,
         u"«/dev/zero» یک فایل معمولی نیست؛ فقط از فایل خوانده می‌شود.\n"_s},
        {fifo,
         u"«"_s + fifo +
             u"» یک فایل معمولی نیست؛ فقط از فایل خوانده می‌شود.\n"_s},
        {m_env->path(),
         u"«"_s + m_env->path() +
             u"» یک فایل معمولی نیست؛ فقط از فایل خوانده می‌شود.\n"_s},
        {large, u"فایل «"_s + large + u"» بزرگ‌تر از 4 مگابایت است.\n"_s},
    };
    for (const auto &refusal : refusals) {
        const Run run = runCli({u"import-sms"_s, u"1"_s, refusal.path});
        QCOMPARE(run.err, refusal.error);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.exitCode, 2);
    }
    const Run run = runCli({u"import-sms"_s, u"1"_s, longLine});
    // The file itself is accepted, since 4,000,000 characters and the short start stay below 4 *
    // 1024 * 1024 = 4,194,304 bytes. The message is skipped for its length although it has an
    // amount and a date, and with nothing usable the exit code is 1, not 2.
    QCOMPARE(run.out, u"skip\t"_s + SmsParser::TooLongReason + u'\n');
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(transactionCount(), 1);
}

void TestCliSms::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("exitCode");

    // The .txt names are bare here because the folder does not exist yet in its final place;
    // refusals() turns them into full paths.
    QTest::newRow("unknown account") << QStringList{u"import-sms"_s, u"9"_s, u"week.txt"_s} << QString()
                                     << u"9: طرف حسابی با کد 9 وجود ندارد\n"_s << 2;
    // Text messages come from banks; the cash box takes none.
    QTest::newRow("not a bank account")
        << QStringList{u"import-sms"_s, u"2"_s, u"week.txt"_s} << QString()
        << u"2: «صندوق خانه» حساب بانکی نیست؛ پیامک‌های بانک فقط به حساب بانکی وارد می‌شوند\n"_s
        << 2;
    // The option does not count as the FILE argument, so the command still lacks one.
    QTest::newRow("missing argument")
        << QStringList{u"import-sms"_s, u"1"_s, u"--dry-run"_s} << QString()
        << u"طرز استفاده: kelvaro-cli import-sms ACCOUNT_ID FILE [--dry-run]\n"_s << 2;
    // Not a refusal: the file is read and each message gets its line on stdout, but none can be
    // imported, hence 1 and an empty stderr.
    QTest::newRow("nothing but skips")
        << QStringList{u"import-sms"_s, u"1"_s, u"skips.txt"_s}
        << u"skip\tرمز یکبار مصرف یا کد تایید است\nskip\tمبلغی در پیامک نیست\n"_s << QString() << 1;
}

void TestCliSms::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, error);
    QFETCH(int, exitCode);

    // Two messages with a blank line between them: a confirmation code, and a notice without an
    // amount.
    writeFile(u"skips.txt"_s, u"کد تایید: 1234\n\nحساب شما فعال شد"_s);
    // QFETCH made a local copy of the list, so changing it in place does not touch the data row.
    for (QString &argument : arguments) {
        if (argument.endsWith(u".txt"_s))
            argument = m_env->filePath(argument);
    }
    const Run run = runCli(arguments);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, error);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(transactionCount(), 1);
}

void TestCliSms::refusedForAnAccountInDollars()
{
    SmsFixture::keepBankInDollars(*m_db);
    // The account's currency is checked with and without --dry-run; the second round leaves the
    // option out.
    for (const QString &dryRun : {u"--dry-run"_s, QString()}) {
        QStringList arguments{u"import-sms"_s, u"1"_s, m_weekFile};
        if (!dryRun.isEmpty())
            arguments << dryRun;
        const Run run = runCli(arguments);
        QCOMPARE(run.out, QString());
        QCOMPARE(
            run.err,
            u"1: حساب «بانک ملت» به «دلار» است؛ مبلغ پیامک‌های بانک به ریال است و فقط به "
            "حساب ریالی وارد می‌شود\n"_s);
        QCOMPARE(run.exitCode, 2);
    }
    QCOMPARE(transactionCount(), 1);
}

void TestCliSms::refusedWhileTheWindowIsOpen()
{
    // Stands in for the open window by holding the lock of the data folder until the end of the
    // test. dataFolder() must name the folder the program is given, or the lock would not be in
    // its way.
    InstanceLock window(dataFolder());
    QCOMPARE(window.acquire(), InstanceLock::Result::Acquired);

    Run run = runCli({u"import-sms"_s, u"1"_s, m_weekFile});
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err,
             u"برنامه کنترل و مدیریت پول هم اکنون باز است؛ برای تغییر اطلاعات ابتدا آن را ببندید.\n"_s);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(transactionCount(), 1);

    // Reading alone runs beside the window.
    run = runCli({u"import-sms"_s, u"1"_s, m_weekFile, u"--dry-run"_s});
    // A dry run does not change the data, so it must work while the lock is still held.
    QCOMPARE(run.out, WeekLines);
    QCOMPARE(run.exitCode, 0);
}

QTEST_GUILESS_MAIN(TestCliSms)
#include "tst_cli_sms.moc"
