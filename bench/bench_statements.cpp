// A bank statement of 100,000 rows (CSV, a header under the bank's lines, debit and credit
// columns, balances) read into drafts for one account and saved, as the window and the command
// line do it: the file read and every row matched against the ledger, then the new rows written
// in one transaction. Goal: under 5 s for both together. The saved count is checked against a
// plain count, so that a fast wrong answer cannot pass. The save is set against a raw insert of
// the same rows into a second file of the same schema (one transaction, statements prepared
// once, no checks): the ratio is what the writer's rules cost on this machine.
// Run: build/bench/bench_statements
#include "BenchEnv.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/statements/StatementImport.h"
#include "db/Database.h"
#include "db/DbStatement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Rows = 100000;

// Rows over about eight years from 1398, a few each day, money out mostly, the balance running.
QByteArray statement()
{
    QByteArray text = "گزارش گردش حساب\nشماره حساب: 1234567890\n\n"
                      "ردیف,تاریخ,شرح,برداشت,واریز,مانده,شماره پیگیری\n";
    text.reserve(Rows * 80);
    qint64 balance = 0;
    for (int i = 0; i < Rows; ++i) {
        const int day = i / 35;
        int year = 1398 + day / 365;
        int month = 1;
        int dayOfMonth = 1;
        dayOfYearToDate(day % 365 + 1, year, true, month, dayOfMonth);
        const qint64 amount = (i * 7919 % 500 + 1) * 1000;
        const bool receipt = i % 5 == 0;
        balance += receipt ? amount * 4 : -amount;
        text += QByteArray::number(i + 1) + ',' +
                QStringLiteral("%1/%2/%3")
                    .arg(year)
                    .arg(month, 2, 10, QLatin1Char('0'))
                    .arg(dayOfMonth, 2, 10, QLatin1Char('0'))
                    .toUtf8() +
                ",\"خرید کارتی فروشگاه " + QByteArray::number(i % 300) + "\"," +
                (receipt ? QByteArray() : QByteArray::number(amount)) + ',' +
                (receipt ? QByteArray::number(amount * 4) : QByteArray()) + ',' +
                QByteArray::number(balance) + ",R" + QByteArray::number(i) + '\n';
    }
    text += "جمع,,,,,,\n";
    return text;
}

// The rows the save writes, straight into the three tables it writes.
void insertRaw(Database &db, const QList<SmsImport::Choice> &choices)
{
    DbTransaction transaction(db);
    DbStatement row(db, QStringLiteral("INSERT INTO Transactions (TransTitle, TransDate, TransAmount, "
                                       "AccIDPayer, AccIdReceiver, TransType, IsAuto) "
                                       "VALUES (?, ?, ?, ?, ?, ?, '0')"));
    DbStatement message(db, QStringLiteral("INSERT INTO SmsMessages (TransId, SmsDate, SmsTime, SmsAmount, "
                                           "SmsBalance) VALUES (?, ?, NULL, ?, ?)"));
    DbStatement reference(
        db, QStringLiteral("INSERT INTO StatementReferences (TransId, Reference) VALUES (?, ?)"));
    for (const SmsImport::Choice &choice : choices) {
        const SmsDraft &draft = choice.draft;
        const bool receipt = draft.kind == TransactionType::Receipt;
        const QVariant id =
            row.run({choice.title, draft.date, draft.amount, receipt ? QVariant() : QVariant(1),
                     receipt ? QVariant(1) : QVariant(), TransactionTypeCode::stored(draft.kind)})
                .lastInsertId();
        message.run({id, draft.date, draft.amount, *draft.balance});
        reference.run({id, draft.reference});
    }
    transaction.commit();
}

} // namespace

int main(int argc, char **argv)
{
    const BenchEnv env;
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    Database db(QStringLiteral("bench-statements"));
    db.open(folder.filePath(QStringLiteral("KVDB.db")));
    db.exec(QStringLiteral("INSERT INTO Payees (PayeeID, Name, AccType) VALUES (1, 'بانک', '2')"));
    const QByteArray file = statement();
    std::printf("statement: %d rows, %.1f MB\n", Rows, double(file.size()) / (1 << 20));

    QElapsedTimer timer;
    timer.start();
    const StatementImport::Batch batch =
        StatementImport::read(db, QStringLiteral("1"), file, QStringLiteral("statement.csv"), {});
    const double readMs = double(timer.nsecsElapsed()) / 1e6;
    QList<SmsImport::Choice> choices;
    choices.reserve(batch.rows.drafts.size());
    for (qsizetype i = 0; i < batch.rows.drafts.size(); ++i)
        if (!batch.rows.stored(i))
            choices << SmsImport::Choice{batch.rows.drafts.at(i), batch.rows.drafts.at(i).title, {}, {}, {}};
    timer.restart();
    StatementImport::save(db, QStringLiteral("1"), choices, batch.source);
    const double saveMs = double(timer.nsecsElapsed()) / 1e6;

    Database raw(QStringLiteral("bench-statements-raw"));
    raw.open(folder.filePath(QStringLiteral("raw.db")));
    timer.restart();
    insertRaw(raw, choices);
    const double rawMs = double(timer.nsecsElapsed()) / 1e6;

    QSqlQuery count = db.exec(
        QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE AccIDPayer = 1 OR AccIdReceiver = 1"));
    count.next();
    const qint64 saved = count.value(0).toLongLong();
    std::printf("read to drafts: %.0f ms, saved: %.0f ms, together %.0f ms (goal 5000 ms)\n", readMs, saveMs,
                readMs + saveMs);
    std::printf("raw insert of the same rows: %.0f ms; save / raw = %.2f\n", rawMs, saveMs / rawMs);
    if (saved != Rows) {
        std::printf("FAILED: %lld rows saved, %d expected\n", static_cast<long long>(saved), Rows);
        return 1;
    }
    return readMs + saveMs < 5000 ? 0 : 1;
}
