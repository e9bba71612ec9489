// The ledger over the generated database of 1,000,000 transactions on 50 accounts across 30 years
// (BenchDatabase.h), timed as the main window does it: the balance before the range, the rows of
// the range with their running balance, and the grid's model over them. Goals: one month of one
// account under 20 ms, a whole year under 100 ms, and 10,000 rows exported to a workbook under
// 1 s. Row counts are checked against a plain count, so a fast wrong answer cannot pass.
// Run: build/bench/bench_ledger
#include "BenchDatabase.h"
#include "BenchEnv.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/ledger/Ledger.h"
#include "export/LedgerCsvExport.h"
#include "export/LedgerExport.h"
#include "forms/ledger/LedgerModel.h"
#include "ui/Preferences.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Figures
{
    double median = 0;
    double p95 = 0;
    double max = 0;
};

Figures figures(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) {
        return times[std::min(times.size() - 1, static_cast<size_t>(share * double(times.size())))];
    };
    return {at(0.5), at(0.95), times.back()};
}

qint64 countRows(Database &db, const QString &account, const QString &from, const QString &to)
{
    QSqlQuery query =
        db.exec(QStringLiteral("Select Count(*) From Transactions Where (AccIDPayer = :AccID Or "
                               "AccIdReceiver = :AccID) And TransDate Between :From And :To"),
                QVariantMap{{QStringLiteral(":AccID"), account.toLongLong()},
                            {QStringLiteral(":From"), from},
                            {QStringLiteral(":To"), to}});
    return query.next() ? query.value(0).toLongLong() : -1;
}

// Loads the ledger into the grid's model; the milliseconds it took.
double reload(Database &db, LedgerModel &model, const QString &account, const QString &from,
              const QString &to, qsizetype *rows = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    const Ledger ledger = loadLedger(db, account, from, to);
    model.setRows(ledger.rows);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (rows)
        *rows = model.rowCount();
    return ms;
}

QString monthEnd(int year, int month)
{
    return QStringLiteral("%1/%2/%3")
        .arg(year)
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(daysInMonth(year, month, true), 2, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char **argv)
{
    const BenchEnv env;
    QCoreApplication app(argc, argv);
    Database db;
    BenchDatabase::open(db);
    Preferences preferences;
    LedgerModel model(preferences);
    int mismatches = 0;

    // One pass over every account to bring the file into the page cache and to let each
    // connection-level cache fill, as in a program that has been running for a while.
    for (int account = 1; account <= BenchDatabase::Accounts; ++account)
        reload(db, model, QString::number(account), QStringLiteral("1399/12/01"),
               QStringLiteral("1399/12/29"));

    std::printf("bench_ledger: %d transactions, %d accounts, years %d-%d\n", BenchDatabase::Transactions,
                BenchDatabase::Accounts, BenchDatabase::FirstYear,
                BenchDatabase::FirstYear + BenchDatabase::Years - 1);

    // One month of one account: every account, months spread over the years.
    std::vector<double> monthTimes;
    qsizetype monthRows = 0;
    for (int account = 1; account <= BenchDatabase::Accounts; ++account) {
        for (int i = 0; i < 12; ++i) {
            const int year = BenchDatabase::FirstYear + (account * 7 + i * 5) % BenchDatabase::Years;
            const int month = i + 1;
            const QString from = QStringLiteral("%1/%2/01").arg(year).arg(month, 2, 10, QLatin1Char('0'));
            const QString to = monthEnd(year, month);
            qsizetype rows = 0;
            monthTimes.push_back(reload(db, model, QString::number(account), from, to, &rows));
            monthRows += rows;
            if (i == 0 && rows != countRows(db, QString::number(account), from, to))
                ++mismatches;
        }
    }
    const Figures month = figures(monthTimes);
    std::printf("  one month:   median %.2f ms, 95%% %.2f ms, max %.2f ms over %zu loads (%.0f rows each)  "
                "goal < 20 ms\n",
                month.median, month.p95, month.max, monthTimes.size(),
                double(monthRows) / double(monthTimes.size()));

    // A whole year of one account.
    std::vector<double> yearTimes;
    qsizetype yearRows = 0;
    for (int account = 1; account <= BenchDatabase::Accounts; account += 3) {
        const int year = BenchDatabase::FirstYear + (account * 11) % BenchDatabase::Years;
        const QString from = QStringLiteral("%1/01/01").arg(year);
        const QString to = monthEnd(year, 12);
        qsizetype rows = 0;
        yearTimes.push_back(reload(db, model, QString::number(account), from, to, &rows));
        yearRows += rows;
        if (rows != countRows(db, QString::number(account), from, to))
            ++mismatches;
    }
    const Figures year = figures(yearTimes);
    std::printf("  one year:    median %.2f ms, 95%% %.2f ms, max %.2f ms over %zu loads (%.0f rows each)  "
                "goal < 100 ms\n",
                year.median, year.p95, year.max, yearTimes.size(),
                double(yearRows) / double(yearTimes.size()));

    // 10,000 rows to a workbook (and, for comparison, to CSV).
    Ledger ledger =
        loadLedger(db, QStringLiteral("1"), QStringLiteral("1370/01/01"), QStringLiteral("1399/12/29"));
    ledger.rows.resize(std::min<qsizetype>(ledger.rows.size(), 10000));
    QTemporaryDir folder;
    std::vector<double> workbookTimes;
    std::vector<double> csvTimes;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        ExportLedgerWorkbook(ledger.rows, folder.filePath(QStringLiteral("ledger.xlsx")));
        workbookTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        ExportLedgerCsv(ledger.rows, folder.filePath(QStringLiteral("ledger.csv")), QStringLiteral(","));
        csvTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const Figures workbook = figures(workbookTimes);
    const Figures csv = figures(csvTimes);
    std::printf(
        "  export %lld rows: workbook median %.0f ms, max %.0f ms  goal < 1000 ms; CSV median %.0f ms\n",
        static_cast<long long>(ledger.rows.size()), workbook.median, workbook.max, csv.median);

    const bool met = month.p95 < 20 && year.p95 < 100 && workbook.max < 1000 && mismatches == 0;
    std::printf("  row counts checked: %d mismatches\n  %s\n", mismatches,
                met ? "all goals met" : "GOAL MISSED");
    return met ? 0 : 1;
}
