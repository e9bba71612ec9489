#include "calendar/PersianWords.h"
#include "calendar/SolarHijriCalendar.h"

#include <QProcess>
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
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run runCli(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    process.start(QStringLiteral(KVR_CLI_PATH), arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
} // namespace

void tst_CliCalendar::dateBothWays()
{
    const Run run = runCli({QStringLiteral("date"), QStringLiteral("2026-12-22"), QStringLiteral("89/1/5"),
                            QStringLiteral("1403/12/30"), QStringLiteral("2025-3-21")});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QStringLiteral("1405/10/01\n2010-03-25\n2025-03-20\n1404/01/01\n"));
    QCOMPARE(run.exitCode, 0);
}

void tst_CliCalendar::standardInputWithABadLine()
{
    const Run run = runCli({QStringLiteral("date")}, "2026-12-22\r\n1404/12/30\n2010-04-05\n");
    // The refused line keeps its place as an empty answer, so answers stay aligned with inputs.
    QCOMPARE(run.out, QStringLiteral("1405/10/01\n\n1389/01/16\n"));
    QCOMPARE(run.err, QStringLiteral("1404/12/30: ") + InvalidDateTextMessage + u'\n');
    QCOMPARE(run.exitCode, 2);
}

void tst_CliCalendar::words()
{
    const Run run = runCli({QStringLiteral("words"), QStringLiteral("1389"), QStringLiteral("0")});
    QCOMPARE(run.out, NumberToWords(QStringLiteral("1389")) + u'\n' + QStringLiteral("صفر") + u'\n');
    QCOMPARE(run.exitCode, 0);
}

void tst_CliCalendar::dateWords()
{
    const Run run = runCli({QStringLiteral("date-words"), QStringLiteral("1389/01/05")});
    QCOMPARE(run.out, QStringLiteral("پنجم فروردين ماه  ") + NumberToWords(QStringLiteral("1389")) + u'\n');
    QCOMPARE(run.exitCode, 0);
}

void tst_CliCalendar::badInputs_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");
    QTest::newRow("Gregorian Feb 30") << "date"
                                      << "2026-02-30" << InvalidDateTextMessage;
    QTest::newRow("not a date") << "date"
                                << "tomorrow" << InvalidDateTextMessage;
    QTest::newRow("Mehr 31") << "date"
                             << "1389/7/31" << InvalidDateTextMessage;
    QTest::newRow("before Solar Hijri year 1") << "date"
                                               << "0621-03-21" << InvalidDateValueMessage;
    QTest::newRow("beyond Gregorian 9999") << "date"
                                           << "9999/01/01" << InvalidDateValueMessage;
    QTest::newRow("date words of Mehr 31") << "date-words"
                                           << "1389/7/31" << InvalidDateTextMessage;
    const QString notANumber = QStringLiteral("عدد وارد شده معتبر نمي باشد");
    QTest::newRow("letters") << "words"
                             << "12a" << notANumber;
    QTest::newRow("sign") << "words"
                          << "-5" << notANumber;
    QTest::newRow("thirteen digits") << "words"
                                     << "1234567890123" << notANumber;
}

void tst_CliCalendar::badInputs()
{
    QFETCH(QString, command);
    QFETCH(QString, input);
    QFETCH(QString, message);
    // A good input after the bad one is still answered.
    const QString good =
        command == QLatin1String("date") ? QStringLiteral("2010-04-05") : QStringLiteral("1389/01/05");
    const QString goodAnswer = command == QLatin1String("date") ? QStringLiteral("1389/01/16") : QString();
    const Run run = runCli({command, input, command == QLatin1String("words") ? QStringLiteral("7") : good});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, input + QStringLiteral(": ") + message + u'\n');
    const QStringList lines = run.out.split(u'\n');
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
    for (const char *command : {"date ", "words ", "date-words "})
        QVERIFY2(help.out.contains(QLatin1String("\n  ") + QLatin1String(command)), command);

    const Run unknown = runCli({QStringLiteral("balance-of-nothing")});
    QCOMPARE(unknown.exitCode, 1);
    QVERIFY(unknown.out.isEmpty());
    QVERIFY(unknown.err.contains(QStringLiteral("balance-of-nothing")));

    const Run none = runCli({});
    QCOMPARE(none.exitCode, 1);
    QVERIFY(none.err.contains(QStringLiteral("date-words")));
}

QTEST_GUILESS_MAIN(tst_CliCalendar)
#include "tst_cli_calendar.moc"
