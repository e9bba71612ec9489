/*
 * The date, words and date-words commands are run as separate processes and their answers compared
 * as text. Each input has one line of output, in the order given; a refused input leaves that line
 * empty, puts its message on standard error and turns the exit status to 2, while the inputs after
 * it are still answered. The expected texts hold on whatever day the tests run, because runCli()
 * passes a fixed today. The last test covers the help text and a missing or unknown command.
 */
#include "CliRun.h"
#include "PersianText.h"
#include "calendar/SolarHijriCalendar.h"

#include <QTest>

// The built kelvaro-cli, run as a script would run it.
class tst_CliCalendar : public QObject
{
    Q_OBJECT

private slots:
    void dateBothWays();
    void standardInputWithABadLine();
    void words();
    void dateWords();
    void badInputs_data();
    void badInputs();
    void helpAndUnknownCommand();
};

namespace {
using Run = CliRun::Result;

// The date and word commands need no data folder; a short year is completed against the
// fixed today, 1405/10/15.
Run runCli(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    // The caller's environment is kept and only KVR_TODAY is set; insert() replaces a value the
    // caller may already have there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KVR_TODAY"), QLatin1String(CliRun::Today));
    return CliRun::run(arguments, environment, input);
}
} // namespace

// Dashed dates here are Gregorian and slashed ones Solar Hijri, and each is answered in the other
// calendar. "89/1/5" is completed to 1389/01/05, so it gives the same 2010-03-25 as the full date
// in Persian digits. 1403/12/30 and 2025-3-21 are neighbouring days across a new year.
void tst_CliCalendar::dateBothWays()
{
    // "05/10/01" is 1405 (not 1305) while the current year lies between 1385 and 1484, as 1405 does;
    // Persian and Arabic-Indic digits read as the date box reads them.
    const Run run =
        runCli({QStringLiteral("date"), QStringLiteral("2026-12-22"), QStringLiteral("89/1/5"),
                QStringLiteral("1403/12/30"), QStringLiteral("2025-3-21"), QStringLiteral("05/10/01"),
                QStringLiteral("۱۳۸۹/۱/۵"), QStringLiteral("٢٠٢٥-٣-٢١")});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out,
             QStringLiteral("1405/10/01\n2010-03-25\n2025-03-20\n1404/01/01\n2026-12-22\n2010-03-25\n"
                            "1404/01/01\n"));
    QCOMPARE(run.exitCode, 0);
}

void tst_CliCalendar::standardInputWithABadLine()
{
    // The first line ends in CR LF, and its carriage return must not become part of the date.
    // 1404/12/30 is refused because that year's last month has 29 days, unlike 1403, whose day 30
    // is accepted above.
    const Run run = runCli({QStringLiteral("date")}, "2026-12-22\r\n1404/12/30\n2010-04-05\n");
    // The refused line keeps its place as an empty answer, so answers stay aligned with inputs.
    QCOMPARE(run.out, QStringLiteral("1405/10/01\n\n1389/01/16\n"));
    QCOMPARE(run.err, QStringLiteral("1404/12/30: ") + InvalidDateTextMessage + u'\n');
    QCOMPARE(run.exitCode, 2);
}

void tst_CliCalendar::words()
{
    // Fifteen nines are the longest number accepted here; badInputs() refuses sixteen digits.
    // Leading zeros carry no meaning, so "0001" reads as one, while a lone "0" still has its word.
    const Run run =
        runCli({QStringLiteral("words"), QStringLiteral("1389"), QStringLiteral("0"),
                QStringLiteral("999999999999999"), QStringLiteral("۲۵۰۰۰۰"), QStringLiteral("0001")});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, withNonJoiners(QStringLiteral("یکZهزاروسیصدوهشتادونهZ\nصفر\n"
                                                    "نهصدونودونهZتریلیونZونهصدونودونهZمیلیاردونهصدونودونهZ"
                                                    "میلیونZونهصدونودونهZهزارونهصدونودونهZ\n"
                                                    "دویستZوپنجاهZهزار\nیکZ\n")));
    QCOMPARE(run.exitCode, 0);
}

void tst_CliCalendar::dateWords()
{
    const Run run = runCli({QStringLiteral("date-words"), QStringLiteral("1389/01/05")});
    QCOMPARE(run.out, withNonJoiners(QStringLiteral("پنجم فروردین ماه  یکZهزاروسیصدوهشتادونهZ\n")));
    QCOMPARE(run.exitCode, 0);
}

void tst_CliCalendar::badInputs_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");
    // Two messages are told apart: the text message is for something that is no date in its
    // calendar, the value message for a real date whose counterpart is out of range. Solar Hijri
    // 9999/01/01, for example, falls near Gregorian 10620.
    QTest::newRow("Gregorian Feb 30") << "date"
                                      << "2026-02-30" << InvalidDateTextMessage;
    QTest::newRow("not a date") << "date"
                                << "tomorrow" << InvalidDateTextMessage;
    // Mehr is the seventh month, and only the first six months have 31 days.
    QTest::newRow("Mehr 31") << "date"
                             << "1389/7/31" << InvalidDateTextMessage;
    QTest::newRow("before Solar Hijri year 1") << "date"
                                               << "0621-03-21" << InvalidDateValueMessage;
    QTest::newRow("beyond Gregorian 9999") << "date"
                                           << "9999/01/01" << InvalidDateValueMessage;
    QTest::newRow("date words of Mehr 31") << "date-words"
                                           << "1389/7/31" << InvalidDateTextMessage;
    const QString notANumber = QStringLiteral("عدد وارد شده معتبر نمی‌باشد");
    QTest::newRow("letters") << "words"
                             << "12a" << notANumber;
    QTest::newRow("sign") << "words"
                          << "-5" << notANumber;
    QTest::newRow("sixteen digits") << "words"
                                    << "1234567890123456" << notANumber;
}

void tst_CliCalendar::badInputs()
{
    QFETCH(QString, command);
    QFETCH(QString, input);
    QFETCH(QString, message);
    // A good input after the bad one is still answered.
    const QString good =
        command == QLatin1String("date") ? QStringLiteral("2010-04-05") : QStringLiteral("1389/01/05");
    // Only the date command has its good answer spelled out; for the two word commands it stays
    // empty, and the check below asks just for some answer.
    const QString goodAnswer = command == QLatin1String("date") ? QStringLiteral("1389/01/16") : QString();
    const Run run = runCli({command, input, command == QLatin1String("words") ? QStringLiteral("7") : good});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, input + QStringLiteral(": ") + message + u'\n');
    const QStringList lines = run.out.split(u'\n');
    // The empty answer, the good answer, and the empty piece that split() yields after the final
    // line break.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QString());
    QVERIFY(!lines.at(1).isEmpty());
    if (!goodAnswer.isEmpty())
        QCOMPARE(lines.at(1), goodAnswer);
}

void tst_CliCalendar::helpAndUnknownCommand()
{
    const Run help = runCli({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    // The line break and indent before the name and the space after it pin a whole entry of the
    // list, so "date-words " cannot pass for "date ".
    for (const char *command : {"date ", "words ", "date-words ", "accounts "})
        QVERIFY2(help.out.contains(QLatin1String("\n  ") + QLatin1String(command)), command);

    // The name starts with that of a real command, balance, so matching by prefix would wrongly
    // accept it.
    const Run unknown = runCli({QStringLiteral("balance-of-nothing")});
    QCOMPARE(unknown.exitCode, 2);
    QVERIFY(unknown.out.isEmpty());
    QCOMPARE(
        unknown.err,
        QStringLiteral(
            "kelvaro-cli: فرمان «balance-of-nothing» شناخته نشد؛ فهرست فرمان‌ها: "
            "kelvaro-cli --help\n"));

    // Without a command the list goes to standard error with status 2, whereas --help, which was
    // asked for, prints it to standard output with status 0.
    const Run none = runCli({});
    QCOMPARE(none.exitCode, 2);
    QVERIFY(none.err.contains(QStringLiteral("date-words")));
}

QTEST_GUILESS_MAIN(tst_CliCalendar)
#include "tst_cli_calendar.moc"
