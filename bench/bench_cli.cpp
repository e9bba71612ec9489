// kelvaro-cli's reads over the generated database of 1,000,000 transactions (BenchDatabase.h),
// whole-process times side by side in one run: `balance`, `ledger` of a month and `accounts`
// against `date 2026-01-01` (the program's own start-up and nothing else), medians of five
// alternating runs, on a copy the program has opened once before. Goal: each within 2x of `date`.
// Then the window's first balance inside the process (a new connection, its totals checked as at
// start-up), against the same balance read through covering indexes (payer and receiver with
// date and amount) on a second copy that has them. Goal: within 2x of that query. Every answer
// is checked against the covering-index sums, so a fast wrong answer cannot pass for a result.
// Run: build/bench/bench_cli
#include "BenchDatabase.h"
#include "BenchEnv.h"
#include "core/AccountBalance.h"
#include "core/BalanceMonthTotals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString Account = QStringLiteral("7");
const QString Date = QStringLiteral("1399/05/01");

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Run
{
    double ms = 0;
    QString out;
};

Run runCli(const QString &program, const QProcessEnvironment &environment, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::printf("kelvaro-cli %s failed: %s\n", qPrintable(arguments.join(u' ')),
                    process.readAllStandardError().constData());
        std::exit(1);
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    return {ms, QString::fromUtf8(process.readAllStandardOutput())};
}

// The balance before the date through the covering indexes: the raw counterpart.
const QString CoveringSql = QStringLiteral(
    "Select (Select Coalesce(Sum(-TransAmount), 0) From Transactions Indexed By kvrBenchCoverPayer "
    "Where AccIDPayer = ? And TransDate < ?) + (Select Coalesce(Sum(TransAmount), 0) From Transactions "
    "Indexed By kvrBenchCoverReceiver Where AccIdReceiver = ? And TransDate < ?)");

double coveringBalance(Database &db, const QString &account, const QString &date)
{
    QSqlQuery query = db.exec(CoveringSql, {account.toLongLong(), date, account.toLongLong(), date});
    return query.next() ? query.value(0).toDouble() : 0;
}

const char *verdict(bool met)
{
    return met ? "met" : "NOT met";
}

} // namespace

int main(int argc, char **argv)
{
    const BenchEnv env;
    QCoreApplication app(argc, argv);
    const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/kelvaro-cli");
    QTemporaryDir work;
    const QString dbPath = work.filePath(QStringLiteral("KVDB.db"));
    const QString coverPath = work.filePath(QStringLiteral("cover.db"));
    BenchDatabase::copyTo(dbPath);
    BenchDatabase::copyTo(coverPath);

    QElapsedTimer timer;
    timer.start();
    {
        // The first open of a file of an older version: its upgrade and the first build of the totals.
        Database first(QStringLiteral("bench-first-open"));
        first.open(dbPath);
        BalanceMonthTotals::ensure(first);
    }
    const double firstOpenSeconds = double(timer.nsecsElapsed()) / 1e9;
    {
        Database cover(QStringLiteral("bench-cover"));
        cover.open(coverPath);
        cover.exec(QStringLiteral(
            "Create Index kvrBenchCoverPayer On Transactions (AccIDPayer, TransDate, TransAmount)"));
        cover.exec(QStringLiteral(
            "Create Index kvrBenchCoverReceiver On Transactions (AccIdReceiver, TransDate, TransAmount)"));
    }

    Database reference(QStringLiteral("bench-reference"));
    reference.open(coverPath);
    const double expected = coveringBalance(reference, Account, Date);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KVR_DATA_DIR"), work.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("settings")));
    environment.insert(QStringLiteral("KVR_TODAY"), QStringLiteral("2026-01-01"));
    const QList<QStringList> commands{
        {QStringLiteral("date"), QStringLiteral("2026-01-01")},
        {QStringLiteral("balance"), Account, Date},
        {QStringLiteral("ledger"), Account, QStringLiteral("1399/05/01"), QStringLiteral("1399/05/31")},
        {QStringLiteral("accounts"), QStringLiteral("1399/04/31")},
    };
    std::vector<std::vector<double>> times(commands.size());
    int wrong = 0;
    runCli(cli, environment, commands.at(0)); // the page cache warm for the program's own files too
    for (int round = 0; round < 5; ++round)
        for (qsizetype c = 0; c < commands.size(); ++c) {
            const Run run = runCli(cli, environment, commands.at(c));
            times[c].push_back(run.ms);
            const QString first = run.out.section(u'\n', 0, 0);
            if (c == 1 && first.toDouble() != expected)
                ++wrong;
            if (c == 2 && first != QStringLiteral("balance-before\t") + QString::number(qint64(expected)))
                ++wrong;
            if (c == 3) {
                for (const QString &line : run.out.split(u'\n', Qt::SkipEmptyParts))
                    if (line.section(u'\t', 0, 0) == Account &&
                        line.section(u'\t', -1).toDouble() != expected)
                        ++wrong;
            }
        }

    // The window's first balance: a new connection opened and its totals checked (the work under
    // the splash), then the first balance, alternating with the covering-index query on its own
    // new connection.
    std::vector<double> openChecks, firstBalances, coveringQueries;
    for (int round = 0; round < 5; ++round) {
        {
            Database window(QStringLiteral("bench-window"));
            timer.restart();
            window.open(dbPath);
            BalanceMonthTotals::ensure(window);
            openChecks.push_back(double(timer.nsecsElapsed()) / 1e6);
            timer.restart();
            const double balance = accountBalanceBefore(window, Account, Date);
            firstBalances.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (balance != expected)
                ++wrong;
        }
        {
            Database raw(QStringLiteral("bench-raw"));
            raw.open(coverPath);
            timer.restart();
            coveringBalance(raw, Account, Date);
            coveringQueries.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }

    std::printf("bench_cli: %d transactions, %d accounts; medians of 5 alternating runs\n",
                BenchDatabase::Transactions, BenchDatabase::Accounts);
    std::printf("  first open of the older file (upgrade and first build of the totals): %.2f s\n",
                firstOpenSeconds);
    const double raw = median(times[0]);
    std::printf("  kelvaro-cli date 2026-01-01 (raw counterpart): %.1f ms\n", raw);
    const char *names[] = {"", "balance", "ledger (a month)", "accounts"};
    for (qsizetype c = 1; c < commands.size(); ++c) {
        const double ours = median(times[c]);
        std::printf("  kelvaro-cli %s: %.1f ms, %.2fx of date (goal within 2x: %s)\n", names[c], ours,
                    ours / raw, verdict(ours <= 2 * raw));
    }
    const double first = median(firstBalances);
    const double covering = median(coveringQueries);
    std::printf("  window: open and check of the totals %.1f ms (under the splash)\n", median(openChecks));
    std::printf(
        "  window's first balance %.3f ms, covering-index query %.3f ms: %.2fx (goal within 2x: %s)\n", first,
        covering, first / covering, verdict(first <= 2 * covering));
    std::printf("  answers checked against the covering-index sums: %d wrong\n", wrong);
    return wrong == 0 ? 0 : 1;
}
