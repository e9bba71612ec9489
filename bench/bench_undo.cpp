// What the journal of undo costs the writers: one transaction written through the transaction
// writer (its own database transaction, committed to a file), and an import of 100,000 rows
// through TransactionStore::insertMany, each against the same on a second file whose journal
// triggers are dropped, in the same run; the rounds alternate and the best of each is kept. Goal:
// under 1.3×. Also the journal's size per row (the statements' text, and the file's growth
// against the file without the journal) and how long undoing the import takes.
// Run: build/bench/bench_undo
#include "BenchEnv.h"
#include "core/transactions/TransactionStore.h"
#include "core/undo/UndoHistory.h"
#include "db/Database.h"
#include "db/UndoJournal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Must stay above 1: row() pairs neighbouring accounts, and only with at least two of them do
// payer and receiver differ.
constexpr int Accounts = 12;
constexpr int SingleWrites = 300;
constexpr int ImportRows = 100000;
constexpr int Rounds = 3;

// Builds the same transaction for the same i, so both files receive identical data in each round.
// Row 0 is dated 1401/01/01, with amount 1000, payer 1 and receiver 2. Row 11 wraps round: payer
// 12, receiver 1.
TransactionInput row(int i)
{
    TransactionInput input;
    input.type = TransactionType::Payment;
    // The remainders keep each part in range: years 1401 to 1405, months 01 to 12, and days 01 to
    // 28, which exist in every month.
    input.date = QStringLiteral("14%1/%2/%3")
                     .arg(i % 5 + 1, 2, 10, QLatin1Char('0'))
                     .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                     .arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
    input.amount = 1000 * (i % 997 + 1);
    input.title = QStringLiteral("خرید کارتی فروشگاه %1").arg(i % 300);
    input.payerId = QString::number(i % Accounts + 1);
    input.receiverId = QString::number((i + 1) % Accounts + 1);
    return input;
}

// Starts each round from an empty file. The caller must have closed the previous Database on this
// path, since the file is removed first. The PayeeID values 1 to 12 are the ones row() refers to.
void openFresh(Database &db, const QString &path, bool journal)
{
    QFile::remove(path);
    db.open(path);
    DbTransaction transaction(db);
    for (int account = 1; account <= Accounts; ++account)
        db.exec(QStringLiteral("INSERT INTO Payees (PayeeID, Name, AccType) VALUES (?, ?, '2')"),
                {account, QStringLiteral("حساب %1").arg(account)});
    transaction.commit();
    if (!journal)
        UndoJournal::dropTriggers(db);
}

// Average milliseconds per transaction: 600 ms for the 300 writes gives 2.0. No transaction is
// opened around the loop, so the cost of each commit is part of the figure.
double singleWritesMs(Database &db)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < SingleWrites; ++i)
        TransactionStore::insert(db, row(i));
    return double(timer.nsecsElapsed()) / 1e6 / SingleWrites;
}

// Total milliseconds for the whole import, not per row. The commit is inside the measured time,
// and the rows come ready made so that building them is not.
double importMs(Database &db, const QList<TransactionInput> &rows)
{
    QElapsedTimer timer;
    timer.start();
    DbTransaction transaction(db);
    TransactionStore::insertMany(db, rows);
    transaction.commit();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Reads one integer from the first column of the first row; -1 when the query gives no row. A sum
// over an empty table still gives a row, holding NULL, which reads as 0.
qint64 number(Database &db, const QString &sql)
{
    QSqlQuery query = db.exec(sql);
    return query.next() ? query.value(0).toLongLong() : -1;
}

} // namespace

int main(int argc, char **argv)
{
    const BenchEnv env;
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    QList<TransactionInput> rows;
    rows.reserve(ImportRows);
    for (int i = 0; i < ImportRows; ++i)
        rows << row(i);

    // Index 0 is without the journal, index 1 with it. The huge start value makes the first
    // measurement win the std::min.
    double single[2] = {1e300, 1e300};
    double import[2] = {1e300, 1e300};
    qint64 fileBytes[2] = {0, 0};
    qint64 journalText = 0;
    qint64 journalRows = 0;
    double undoMs = 0;
    for (int round = 0; round < Rounds; ++round) {
        for (const int order : {0, 1}) {
            // Swaps which variant goes first: journal is 1 then 0 in round 0, 0 then 1 in round 1,
            // and 1 then 0 again in round 2. Neither variant gains from always running second.
            const int journal = (round + order + 1) % 2;
            const QString path = folder.filePath(QStringLiteral("KVDB-%1.db").arg(journal));
            {
                // The inner scope closes the database before the file's size is read and before
                // the connection name is used again.
                Database db(QStringLiteral("bench-undo"));
                openFresh(db, path, journal == 1);
                single[journal] = std::min(single[journal], singleWritesMs(db));
                import[journal] = std::min(import[journal], importMs(db, rows));
                if (journal == 1) {
                    // The cast makes length() count bytes; on text it would count characters, and
                    // the Persian titles take more than one byte per letter.
                    journalText =
                        number(db, QStringLiteral("SELECT sum(length(CAST(Sql AS BLOB))) FROM kvrUndoLog"));
                    journalRows = number(db, QStringLiteral("SELECT count(*) FROM kvrUndoLog"));
                }
            }
            // Read before the undo below, which writes to this same file.
            fileBytes[journal] = QFileInfo(path).size();
            // Undo is timed once, on the reopened file. The import was written last, so it is what
            // nextUndo finds; that lookup counts in the time too.
            if (journal == 1 && round == 0) {
                Database db(QStringLiteral("bench-undo"));
                db.open(path);
                QElapsedTimer timer;
                timer.start();
                UndoHistory::undo(db, UndoHistory::nextUndo(db)->id);
                undoMs = double(timer.nsecsElapsed()) / 1e6;
            }
        }
    }
    // The file growth is divided by these 100,300 transactions, the journal text by the number of
    // journal statements.
    const int written = SingleWrites + ImportRows;
    std::printf("one transaction, own commit (best of %d rounds of %d): %.3f ms with the journal, %.3f ms "
                "without: %.2fx\n",
                Rounds, SingleWrites, single[1], single[0], single[1] / single[0]);
    std::printf("import of %d rows (insertMany): %.0f ms with the journal, %.0f ms without: %.2fx\n",
                ImportRows, import[1], import[0], import[1] / import[0]);
    std::printf("journal: %lld statements, %.1f bytes of text per row; the file %.1f bytes per row larger "
                "(%.1f MB against %.1f MB)\n",
                static_cast<long long>(journalRows), double(journalText) / double(journalRows),
                double(fileBytes[1] - fileBytes[0]) / written, double(fileBytes[1]) / (1 << 20),
                double(fileBytes[0]) / (1 << 20));
    std::printf("undo of the import: %.0f ms\n", undoMs);
    // The exit code carries the goal: 2.4 ms against 2.0 ms is 1.2 and passes, 2.8 against 2.0 is
    // 1.4 and returns 1. Sizes and undo time are only printed.
    return single[1] / single[0] < 1.3 && import[1] / import[0] < 1.3 ? 0 : 1;
}
