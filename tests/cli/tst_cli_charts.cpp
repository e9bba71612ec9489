/*
 * Every test starts from a data folder filled by ChartFixture and runs the chart command in one of
 * its two forms: --tsv, whose rows are compared as text, or --png, whose file is loaded and
 * examined. Status 0 means there was data, 1 that there was nothing to chart, and 2 that the
 * arguments were refused. The sums and codes expected here rest on the fixture's rows, so a change
 * there has to be followed here.
 */
#include "../core/charts/ChartFixture.h"
#include "CliRun.h"
#include "TestEnv.h"
#include "db/Database.h"

#include <QImage>
#include <QTest>

namespace {

// Nothing to chart is said, in the words the reports use for an empty run.
const QString NothingToChart = QStringLiteral("هیچ رکوردی جهت رسم نمودار یافت نشد.\n");

} // namespace

// kelvaro-cli chart: the series as a script reads them, the exit status, and the picture drawn
// without a display.
class TestCliCharts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void series_data();
    void series();
    void refusals_data();
    void refusals();
    void pictureWithoutDisplay_data();
    void pictureWithoutDisplay();

private:
    using Run = CliRun::Result;
    Run runCli(const QStringList &arguments) const;

    std::unique_ptr<TestEnv> m_env;
};

void TestCliCharts::init()
{
    // The database below is local to init(), so it is destroyed before a test starts the command
    // on the same folder.
    m_env = std::make_unique<TestEnv>();
    Database db;
    m_env->openDatabase(db);
    ChartFixture::fill(db);
}

void TestCliCharts::cleanup()
{
    m_env.reset();
}

TestCliCharts::Run TestCliCharts::runCli(const QStringList &arguments) const
{
    // With QT_QPA_PLATFORM removed too, the command has to find a way to draw by itself; a value
    // such as offscreen in the caller's session would otherwise hide a failure to do so.
    QProcessEnvironment environment = CliRun::environmentOf(*m_env);
    // The picture must not need a display, whatever the caller's session offers.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Nor a session's runtime folder, as under cron.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    return CliRun::run(arguments, environment);
}

void TestCliCharts::series_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // The expected text for the whole year: all twelve months appear, those without money as
    // zeros.
    QString year1403;
    const QStringList names{"فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد", "شهریور",
                            "مهر",     "آبان",     "آذر",   "دی",  "بهمن",  "اسفند"};
    // Expense comes first, then income. The 2,300,000 of the first month equals the two expense
    // groups listed further down for the first half of the year, 2,000,000 + 300,000.
    const QStringList sums1403{"2300000\t8000000", "0\t0", "0\t0", "0\t0", "0\t0", "0\t0",
                               "700000\t0",        "0\t0", "0\t0", "0\t0", "0\t0", "400000\t0"};
    // Months are printed from 1 but the lists count from 0, so month 7 takes index 6 and its
    // 700,000.
    for (int month = 1; month <= 12; ++month) {
        year1403 +=
            QStringLiteral("%1\t%2\t%3\n").arg(month).arg(names.at(month - 1), sums1403.at(month - 1));
    }
    QTest::newRow("income-expense 1403")
        << QStringList{"chart", "income-expense", "1403", "--tsv"} << 0 << year1403 << QString();
    // The year given in Persian digits.
    QTest::newRow("a year with no data: nothing printed, exit 1")
        << QStringList{"chart", "income-expense", "۱۳۹۹", "--tsv"} << 1 << QString() << NothingToChart;
    // This chart takes no year, and its sums are larger than those of 1403 alone: 2,350,000
    // against 2,300,000 in month 1, and 1,900,000 against 700,000 in month 7. Months without
    // expenses are left out instead of printed as zeros.
    QTest::newRow("monthly-expense") << QStringList{"chart", "monthly-expense", "--tsv"} << 0
                                     << "1\tفروردین\t2350000\n7\tمهر\t1900000\n12\tاسفند\t400000\n"
                                     << QString();
    QTest::newRow("monthly-income") << QStringList{"chart", "monthly-income", "--tsv"} << 0
                                    << "1\tفروردین\t13000000\n"
                                    << QString();
    // The range ends with month 6, so the 700,000 of month 7 must not appear in any group.
    QTest::newRow("expense-groups, largest first")
        << QStringList{"chart", "expense-groups", "1403/01/01", "1403/06/31", "--tsv"} << 0
        << "10\tخوراک\t2000000\n11\tمیوه\t300000\n"
        << QString();
    // The option stands before the chart's name here, so its place among the arguments must not
    // matter.
    QTest::newRow("income-groups, nothing in the range")
        << QStringList{"chart", "--tsv", "income-groups", "1403/02/01", "1403/12/30"} << 1 << ""
        << NothingToChart;
    // The last two columns are the sides of the account. Row 5 shows this: its 300,000 is in the
    // last column for account 3 and in the one before it for account 2 in the next case.
    QTest::newRow("account of the counterparty, by side")
        << QStringList{"chart", "account", "3", "1403/01/01", "1403/03/31", "--tsv"} << 0
        << "4\t1403/01/10\t0\t2000000\n5\t1403/01/20\t0\t300000\n6\t1403/01/25\t0\t999000\n"
        << QString();
    // "03/1/1" has to be completed to 1403/01/01, or the range would not begin where the expected
    // rows need it.
    QTest::newRow("account with a short date")
        << QStringList{"chart", "account", "2", "03/1/1", "1403/12/30", "--tsv"} << 0
        << "5\t1403/01/20\t300000\t0\n7\t1403/02/01\t0\t1000000\n"
        << QString();
}

void TestCliCharts::series()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run run = runCli(arguments);
    // The rows are compared before the status, so a failure shows what was printed rather than a
    // bare number.
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.err, err);
}

void TestCliCharts::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // Exactly one of --tsv and --png has to be given; neither, or both as in the next case, brings
    // the usage text.
    QTest::newRow("no output chosen") << QStringList{"chart", "monthly-income"} << "طرز استفاده";
    QTest::newRow("both outputs") << QStringList{"chart", "monthly-income", "--tsv", "--png", "x.png"}
                                  << "طرز استفاده";
    QTest::newRow("unknown chart") << QStringList{"chart", "pie", "--tsv"} << "طرز استفاده";
    QTest::newRow("groups without dates") << QStringList{"chart", "expense-groups", "--tsv"} << "طرز استفاده";
    QTest::newRow("not a date") << QStringList{"chart", "expense-groups", "1403/13/01", "1403/12/30", "--tsv"}
                                << "تاریخ وارد شده معتبر نمی‌باشد";
    // The arguments are well formed here, so the refusal comes from looking the account up, and
    // the message names its code.
    QTest::newRow("unknown account") << QStringList{"chart",      "account",    "99",
                                                    "1403/01/01", "1403/12/30", "--tsv"}
                                     << "طرف حسابی با کد 99 وجود ندارد";
    QTest::newRow("not a year") << QStringList{"chart", "income-expense", "next", "--tsv"}
                                << "سال وارد شده معتبر نمی‌باشد";
    QTest::newRow("size out of bounds")
        << QStringList{"chart", "monthly-income", "--png", "x.png", "--size", "50x50"} << "اندازه تصویر";
}

void TestCliCharts::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    // Only a part of the message is looked for, since the usage text and the size message are
    // longer than the piece given in the table.
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.out, QString());
}

void TestCliCharts::pictureWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("exitCode");
    // No --size is given, so the picture must come out at the default of 1000 by 560.
    QTest::newRow("income-expense at the window's size")
        << QStringList{"chart", "income-expense", "1403"} << QSize(1000, 560) << 0;
    QTest::newRow("groups at a given size")
        << QStringList{"chart", "expense-groups", "1403/01/01", "1403/12/30", "--size", "640x480"}
        << QSize(640, 480) << 0;
    // Status 1 reports the lack of rows, yet the file must still be written at full size.
    QTest::newRow("empty account chart is still drawn")
        << QStringList{"chart", "account", "2", "1403/03/01", "1403/12/30"} << QSize(1000, 560) << 1;
}

void TestCliCharts::pictureWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QSize, size);
    QFETCH(int, exitCode);
    // The init() slot runs before each row of the table and makes a new folder, so a picture left
    // by an earlier row cannot satisfy this one.
    const QString file = m_env->filePath(QStringLiteral("chart.png"));
    const Run run = runCli(arguments << QStringLiteral("--png") << file);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QString());
    // Nothing else on standard error: no warning of the GUI library about the missing session.
    QCOMPARE(run.err, exitCode == 1 ? NothingToChart : QString());
    // A missing or unreadable file gives a null image of size 0 by 0, so the size check fails and
    // returns before pixel() is called on it.
    QImage image(file);
    QCOMPARE(image.size(), size);
    // Drawn, not blank: a picture of one colour has no chart on it.
    const QRgb corner = image.pixel(0, 0);
    bool drawn = false;
    // Every seventh pixel each way is enough: 1000 by 560 gives 143 x 80 = 11,440 samples, and the
    // first one that differs from the corner ends both loops.
    for (int y = 0; y < image.height() && !drawn; y += 7) {
        for (int x = 0; x < image.width() && !drawn; x += 7)
            drawn = image.pixel(x, y) != corner;
    }
    QVERIFY(drawn);
}

QTEST_GUILESS_MAIN(TestCliCharts)
#include "tst_cli_charts.moc"
