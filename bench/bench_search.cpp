// The search through every transaction over the generated database of 1,000,000 transactions
// (BenchDatabase.h): a text through every title, an exact amount, a range of amounts and a
// month, each against the plain SQL of the same question in the same run (no folding, no names,
// no joins), so that the ratio says what the search adds. Goals: a text under 300 ms, an
// amount or a date under 50 ms. The row counts of each pair are compared, so a fast wrong
// answer cannot pass for a result.
// Run: build/bench/bench_search
#include "BenchDatabase.h"
#include "BenchEnv.h"
#include "core/search/TransactionSearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The median of five runs, in milliseconds.
double medianMs(const std::function<void()> &work)
{
    std::vector<double> times;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[2];
}

struct Case
{
    const char *name;
    TransactionSearchCriteria criteria;
    QString rawSql;
    QVariantList rawValues;
    double goalMs;
};

} // namespace

int main(int argc, char **argv)
{
    const BenchEnv env;
    QCoreApplication app(argc, argv);
    Database db;
    BenchDatabase::open(db);

    TransactionSearchCriteria text;
    // Persian digits, as a user types them; the titles hold Latin ones.
    text.text = QStringLiteral("ردیف ۱۲۳۴۵");
    TransactionSearchCriteria exact;
    exact.minAmount = 1234000;
    exact.maxAmount = 1234000;
    TransactionSearchCriteria range;
    range.minAmount = 4990000;
    range.maxAmount = 5000000;
    TransactionSearchCriteria month;
    month.fromDate = QStringLiteral("1390/07/01");
    month.toDate = QStringLiteral("1390/07/30");
    const QString count =
        QStringLiteral("SELECT TransId, TransDate, TransAmount, TransTitle FROM Transactions WHERE ");
    const std::vector<Case> cases{
        {"text in every title",
         text,
         count + QStringLiteral("instr(TransTitle, ?) > 0"),
         {QStringLiteral("ردیف 12345")},
         300},
        {"exact amount", exact, count + QStringLiteral("TransAmount = ?"), {1234000}, 50},
        {"range of amounts",
         range,
         count + QStringLiteral("TransAmount BETWEEN ? AND ?"),
         {4990000, 5000000},
         50},
        {"one month",
         month,
         count + QStringLiteral("TransDate BETWEEN ? AND ?"),
         {QStringLiteral("1390/07/01"), QStringLiteral("1390/07/30")},
         50},
    };

    std::printf("bench_search: %d transactions, median of 5 runs\n", BenchDatabase::Transactions);
    std::printf("  %-22s %8s %10s %8s %7s %s\n", "search", "rows", "search ms", "raw ms", "ratio", "goal");
    int failures = 0;
    for (const Case &each : cases) {
        qsizetype found = 0;
        qsizetype raw = 0;
        const double searchMs =
            medianMs([&] { found = TransactionSearch::run(db, each.criteria).rows.size(); });
        const double rawMs = medianMs([&] {
            raw = 0;
            QSqlQuery query = db.exec(each.rawSql, each.rawValues);
            while (query.next())
                ++raw;
        });
        const bool met = searchMs < each.goalMs && found == raw;
        failures += met ? 0 : 1;
        std::printf("  %-22s %8lld %10.1f %8.1f %7.2f < %.0f ms %s%s\n", each.name,
                    static_cast<long long>(found), searchMs, rawMs, searchMs / rawMs, each.goalMs,
                    met ? "met" : "MISSED", found == raw ? "" : " (row counts differ)");
    }
    return failures == 0 ? 0 : 1;
}
