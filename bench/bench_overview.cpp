// Overview::build over the generated database of 1,000,000 transactions (BenchDatabase.h): the
// 50 accounts' balances, the month's sums and groups and the coming 30 days. Goal: under 100 ms
// once the first balance on the connection has built the monthly totals, which is timed on its
// own. Cheques, instalments and reminders for the coming days are added inside a transaction
// that is rolled back, so the cached file stays as it was. The net is checked against the rows:
// every generated row moves money between two accounts of the file, so the net must be 0.
// Run: build/bench/bench_overview
#include "BenchDatabase.h"
#include "BenchEnv.h"
#include "core/AccountBalance.h"
#include "core/overview/Overview.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// 300 cheques, 300 instalments and 100 reminders spread over the days around date's month.
void addComingRows(Database &db, const QString &monthPrefix, int base)
{
    for (int i = 1; i <= 300; ++i) {
        const QString day = monthPrefix + QStringLiteral("%1").arg(1 + i % 29, 2, 10, QLatin1Char('0'));
        db.exec(QStringLiteral("Insert Into Checks (ChkID, ChkDate, ChkNo, ChkAccId, ChkBabat, ChkAmount, "
                               "ChkStatus) Values (?, ?, ?, ?, 'bench', ?, 1)"),
                {base + i, day, base + i, QString::number(1 + i % BenchDatabase::Accounts), 1000.0 * i});
        db.exec(QStringLiteral("Insert Into LoanTerms (LoanId, TermNo, DueDate, TermValue, AccId) "
                               "Values (?, ?, ?, ?, ?)"),
                {base + i % 10, i, day, 2000.0 * i, QString::number(1 + i % BenchDatabase::Accounts)});
        if (i % 3 == 0)
            db.exec(QStringLiteral("Insert Into Reminders (RemTitle, RemType, RemRefrence, RemDate, RemTime, "
                                   "RemDueDate) Values ('bench', '2', ?, '2020-01-01', '08:00:00', ?)"),
                    {base + i, day});
    }
}

double percentile(std::vector<double> sorted, double share)
{
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * double(sorted.size())))];
}

} // namespace

int main(int argc, char **argv)
{
    const BenchEnv env;
    QCoreApplication app(argc, argv);
    Database db;
    BenchDatabase::open(db);

    QElapsedTimer firstCall;
    firstCall.start();
    accountBalanceAtEndOf(db, QStringLiteral("1"), QStringLiteral("1399/12/29"));
    const double firstBalanceMs = double(firstCall.nsecsElapsed()) / 1e6;

    std::printf("bench_overview: Overview::build, %d transactions, %d accounts, years %d-%d\n",
                BenchDatabase::Transactions, BenchDatabase::Accounts, BenchDatabase::FirstYear,
                BenchDatabase::FirstYear + BenchDatabase::Years - 1);
    std::printf("  first balance on the connection, building the monthly totals: %.1f ms\n", firstBalanceMs);

    int wrongNets = 0;
    std::vector<double> all;
    DbTransaction scratch(db); // never committed
    int base = 900000;
    for (const QString &date :
         {QStringLiteral("1385/06/15"), QStringLiteral("1399/12/10"), QStringLiteral("1400/01/10")}) {
        addComingRows(db, date.left(8), base);
        base += 1000;
        std::vector<double> times;
        qsizetype coming = 0;
        for (int round = 0; round < 5; ++round) {
            QElapsedTimer timer;
            timer.start();
            const Overview::Result overview = Overview::build(db, date);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
            coming = overview.coming.size();
            if (overview.standing.net != 0)
                ++wrongNets;
        }
        std::printf("  at the end of %s (%lld coming): median %.1f ms, max %.1f ms\n", qPrintable(date),
                    static_cast<long long>(coming), percentile(times, 0.5), percentile(times, 1.0));
        all.insert(all.end(), times.begin(), times.end());
    }
    const double worst = percentile(all, 1.0);
    std::printf("  all %zu builds: median %.1f ms, max %.1f ms\n", all.size(), percentile(all, 0.5), worst);
    std::printf("  goal under 100 ms after the first balance: %s\n", worst < 100.0 ? "met" : "NOT met");
    std::printf("  net checked against the rows: %d wrong\n", wrongNets);
    return wrongNets == 0 ? 0 : 1;
}
