// accountBalanceBefore over the generated database of 1,000,000 transactions (BenchDatabase.h):
// every account at dates from the first year to past the last, so that a call covers from none
// to all of an account's some 40,000 rows. Goal: under 5 ms per call. The first call on a
// connection builds the monthly totals and is timed on its own. A few results are checked
// against the paid and received sums of the rows themselves, so a fast wrong answer cannot
// pass for a result.
// Run: build/bench/bench_balance
#include "BenchDatabase.h"
#include "BenchEnv.h"
#include "core/AccountBalance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The rule written out independently of the engine: minus what the account paid, plus what it
// received, each side summed over the whole table.
double separateSums(Database &db, const QString &account, const QString &date)
{
    const QVariantMap params{{QStringLiteral(":AccID"), account}, {QStringLiteral(":Date"), date}};
    double total = 0;
    for (const char *sql : {"Select -Sum(TransAmount) From Transactions Where AccIDPayer = :AccID "
                            "And TransDate < :Date",
                            "Select Sum(TransAmount) From Transactions Where AccIdReceiver = :AccID "
                            "And TransDate < :Date"}) {
        QSqlQuery query = db.exec(QString::fromLatin1(sql), params);
        if (query.next())
            total += query.value(0).toDouble();
    }
    return total;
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

    const QStringList dates{QStringLiteral("1370/01/01"), QStringLiteral("1377/06/15"),
                            QStringLiteral("1385/01/01"), QStringLiteral("1392/07/01"),
                            QStringLiteral("1399/12/29"), QStringLiteral("1400/01/01")};

    QElapsedTimer firstCall;
    firstCall.start();
    accountBalanceBefore(db, QStringLiteral("1"), dates.last());
    const double buildMs = double(firstCall.nsecsElapsed()) / 1e6;

    int mismatches = 0;
    for (int account : {1, 17, 50})
        for (const QString &date : {dates.at(2), dates.at(5)}) {
            const QString id = QString::number(account);
            if (accountBalanceBefore(db, id, date) != separateSums(db, id, date))
                ++mismatches;
        }

    // One pass to bring the file into the page cache, as a running program has it.
    for (int account = 1; account <= BenchDatabase::Accounts; ++account)
        accountBalanceBefore(db, QString::number(account), dates.last());

    std::vector<double> all;
    std::printf("bench_balance: accountBalanceBefore, %d transactions, %d accounts, years %d-%d\n",
                BenchDatabase::Transactions, BenchDatabase::Accounts, BenchDatabase::FirstYear,
                BenchDatabase::FirstYear + BenchDatabase::Years - 1);
    std::printf("  first call on the connection, building the monthly totals: %.1f ms\n", buildMs);
    for (const QString &date : dates) {
        std::vector<double> times;
        for (int round = 0; round < 3; ++round)
            for (int account = 1; account <= BenchDatabase::Accounts; ++account) {
                QElapsedTimer timer;
                timer.start();
                accountBalanceBefore(db, QString::number(account), date);
                times.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
        std::printf("  before %s: median %.3f ms, max %.3f ms (%zu calls)\n", qPrintable(date),
                    percentile(times, 0.5), percentile(times, 1.0), times.size());
        all.insert(all.end(), times.begin(), times.end());
    }
    double sum = 0;
    for (double time : all)
        sum += time;
    const double worst = percentile(all, 1.0);
    std::printf("  all %zu calls: mean %.3f ms, median %.3f ms, 95th percentile %.3f ms, max %.3f ms\n",
                all.size(), sum / double(all.size()), percentile(all, 0.5), percentile(all, 0.95), worst);
    std::printf("  goal under 5 ms per call: %s\n", worst < 5.0 ? "met" : "NOT met");
    std::printf("  results checked against the sums of the rows: %d mismatches\n", mismatches);
    return mismatches == 0 ? 0 : 1;
}
