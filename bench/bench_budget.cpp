// Loading the budget window's rows of one year (BudgetSheet::load) over the generated database of
// 1,000,000 transactions (BenchDatabase.h), some 33,000 of them in each year: the expense groups,
// the year's lines and the spending per group. Goal: well under 100 ms per load. A budget year
// with a line on every expense group is written inside a transaction that is rolled back at the
// end, so the shared file stays as generated. The used amounts are checked against a separate
// sum per group, so a fast wrong answer cannot pass for a result.
// Run: build/bench/bench_budget
#include "BenchDatabase.h"
#include "BenchEnv.h"
#include "core/budget/BudgetSheet.h"
#include "core/budget/BudgetYears.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double percentile(std::vector<double> sorted, double share)
{
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * double(sorted.size())))];
}

// The group's spending in the year, summed on its own.
double separateSum(Database &db, const QString &group, const QString &year)
{
    QSqlQuery query = db.exec(QStringLiteral("Select Total(TransAmount) From Transactions "
                                             "Where GrpCode = ? And TransDate >= ? And TransDate <= ?"),
                              {group, year + QStringLiteral("/01/01"), year + QStringLiteral("/12/30")});
    return query.next() ? query.value(0).toDouble() : -1;
}

} // namespace

int main(int argc, char **argv)
{
    const BenchEnv env;
    QCoreApplication app(argc, argv);
    Database db;
    BenchDatabase::open(db);

    DbTransaction scratch(db, DbTransaction::Mode::Own);
    const QStringList years{QStringLiteral("1370"), QStringLiteral("1385"), QStringLiteral("1399")};
    std::printf("bench_budget: BudgetSheet::load, %d transactions, years %d-%d\n",
                BenchDatabase::Transactions, BenchDatabase::FirstYear,
                BenchDatabase::FirstYear + BenchDatabase::Years - 1);
    int mismatches = 0;
    std::vector<double> all;
    for (const QString &year : years) {
        db.exec(QStringLiteral("Insert Into BudgetYears (bgyYear) Values (?)"), {year});
        const QString id = BudgetYears::findYear(db, year);
        QSqlQuery groups = db.exec(QStringLiteral(R"(Select GrpCode From "Groups" Where GrpType = '0')"));
        while (groups.next())
            db.exec(QStringLiteral(
                        "Insert Into Budget (bgyId, GrpId, BudgetType, BudgetValue) Values (?, ?, '1', ?)"),
                    {id, groups.value(0), 1000000});

        const QList<BudgetRow> rows = BudgetSheet::load(db, id, year);
        qint64 counted = 0;
        for (const BudgetRow &row : rows) {
            if (row.used.value_or(0) != separateSum(db, row.grpCode, year) || !row.hasLine())
                ++mismatches;
        }
        QSqlQuery inYear =
            db.exec(QStringLiteral("Select Count(*) From Transactions Where TransDate Between ? And ?"),
                    {BudgetSheet::firstDay(year), BudgetSheet::lastDay(year)});
        if (inYear.next())
            counted = inYear.value(0).toLongLong();

        std::vector<double> times;
        for (int round = 0; round < 30; ++round) {
            QElapsedTimer timer;
            timer.start();
            BudgetSheet::load(db, id, year);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::printf("  year %s (%lld transactions, %lld expense groups): median %.2f ms, max %.2f ms\n",
                    qPrintable(year), counted, static_cast<long long>(rows.size()), percentile(times, 0.5),
                    percentile(times, 1.0));
        all.insert(all.end(), times.begin(), times.end());
    }
    const double worst = percentile(all, 1.0);
    std::printf("  all %zu loads: median %.2f ms, 95th percentile %.2f ms, max %.2f ms\n", all.size(),
                percentile(all, 0.5), percentile(all, 0.95), worst);
    std::printf("  goal under 100 ms per load: %s\n", worst < 100.0 ? "met" : "NOT met");
    std::printf("  used amounts checked against a sum per group: %d mismatches\n", mismatches);
    return mismatches == 0 ? 0 : 1;
}
