#include "TestEnv.h"
#include "calendar/Clock.h"
#include "core/backup/DatabaseRestore.h"
#include "core/backup/RestoreSnapshot.h"
#include "core/backup/TransactionsClearing.h"
#include "core/loans/LoanStore.h"
#include "core/loans/LoanTermStore.h"
#include "core/reference/Accounts.h"
#include "core/transactions/TransactionStore.h"
#include "db/DataHelpers.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// Deleting every transaction: a snapshot first, then the rows, their links and every name the
// cheques and loans kept of them, in one step. Numbers are never given twice, so the purchases
// typed afterwards are out of reach of whatever the loans did before; a restore keeps new
// numbers above everything its data names.
class TestTransactionsClearing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clearingSnapshotsThenForgetsEveryNamedRow();
    void loanWritesAfterClearingKeepTypedPurchases_data();
    void loanWritesAfterClearingKeepTypedPurchases();
    void failedSnapshotDeletesNothing();
    void restoreKeepsNewNumbersAboveNamedOnes();

private:
    QString scalar(const QString &sql, const QVariantList &params = {});
    QStringList column(const QString &sql, const QVariantList &params = {});
    // A loan into the bank with its first instalment paid from the cash box, and a passed cheque
    // that names a row: what the clearing must forget.
    void writeLoanAndCheque();

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
    QString m_bank;
    QString m_cash;
    QString m_loanId;
};

void TestTransactionsClearing::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    Clock::setFixedNow(QDateTime(QDate(2010, 6, 1), QTime(9, 30, 0)));
    m_bank = Accounts::insertAccount(*m_db, {u"بانک ملت"_s, {}, 2, 0, false});
    m_cash = Accounts::insertAccount(*m_db, {u"صندوق"_s, {}, 1, 500000, false});
}

void TestTransactionsClearing::cleanup()
{
    Clock::setFixedNow(QDateTime());
    m_db.reset();
    m_env.reset();
}

QString TestTransactionsClearing::scalar(const QString &sql, const QVariantList &params)
{
    QSqlQuery query = m_db->exec(sql, params);
    return query.next() ? sqlValueText(query.value(0)) : u"<none>"_s;
}

QStringList TestTransactionsClearing::column(const QString &sql, const QVariantList &params)
{
    QSqlQuery query = m_db->exec(sql, params);
    QStringList values;
    while (query.next())
        values << sqlValueText(query.value(0));
    return values;
}

void TestTransactionsClearing::writeLoanAndCheque()
{
    LoanInput loan;
    loan.title = u"وام مسکن"_s;
    loan.totalValue = 10000000;
    loan.interestRate = 4;
    loan.termCount = 4;
    loan.loanDate = u"1389/03/10"_s;
    loan.totalPayBack = 10400000;
    loan.downPayment = 2600000;
    loan.accountId = m_bank;
    m_loanId = LoanStore::insert(*m_db, loan);
    LoanTermStore::pay(*m_db, m_loanId, 1, u"1389/04/10"_s, m_cash);
    // Ids 1 (the cash box's opening balance), 2 (the receipt) and 3 (the payment).
    QCOMPARE(column(u"SELECT TransId FROM Transactions ORDER BY TransId"_s), (QStringList{"1", "2", "3"}));
    m_db->exec(u"INSERT INTO Checks (ChkID, ChkDate, ChkNo, ChkAccId, ChkAmount, ChkTransId, ChkStatus) "
               "VALUES (1, '1389/05/01', '1001', ?, 700000, 3, 2)"_s,
               {m_bank});
}

void TestTransactionsClearing::clearingSnapshotsThenForgetsEveryNamedRow()
{
    writeLoanAndCheque();
    QVERIFY(RestoreSnapshot::list(*m_db).isEmpty());

    const QString snapshot = TransactionsClearing::deleteAll(*m_db);

    QCOMPARE(RestoreSnapshot::list(*m_db).size(), 1);
    QVERIFY(QFile::exists(snapshot));
    {
        // The copy holds the data as it was just before.
        Database before(u"snapshot"_s);
        before.open(snapshot);
        QSqlQuery rows = before.exec(u"SELECT Count(*) FROM Transactions"_s);
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toInt(), 3);
    }
    QCOMPARE(scalar(u"SELECT Count(*) FROM Transactions"_s), u"0"_s);
    QCOMPARE(scalar(u"SELECT Count(*) FROM PayeeTrans"_s), u"0"_s);
    // Nothing names a deleted row any more; the loan, its instalments and the cheque stay as
    // they were otherwise: the loan's account, the paid instalment's date and payer, the status.
    QCOMPARE(scalar(u"SELECT TransId FROM Loans"_s), QString());
    QCOMPARE(column(u"SELECT Count(TransId) FROM LoanTerms"_s), QStringList{"0"});
    QCOMPARE(scalar(u"SELECT ChkTransId FROM Checks"_s), QString());
    QCOMPARE(scalar(u"SELECT AccID FROM Loans"_s), m_bank);
    QCOMPARE(scalar(u"SELECT PayDate || ' ' || AccId FROM LoanTerms WHERE TermNo = 1"_s),
             "1389/04/10 " + m_cash);
    QCOMPARE(scalar(u"SELECT ChkStatus FROM Checks"_s), u"2"_s);
    QCOMPARE(scalar(u"SELECT Count(*) FROM Payees"_s), u"2"_s);
    // The next row takes a number no row had before.
    TransactionInput purchase;
    purchase.title = u"خرید 1"_s;
    purchase.date = u"1389/06/01"_s;
    purchase.amount = 1000;
    purchase.payerId = m_cash;
    QCOMPARE(TransactionStore::insert(*m_db, purchase), u"4"_s);
}

void TestTransactionsClearing::loanWritesAfterClearingKeepTypedPurchases_data()
{
    QTest::addColumn<std::function<void(Database &, const QString &, const QString &)>>("write");

    QTest::newRow("loan deleted") << std::function(
        [](Database &db, const QString &loanId, const QString &) { LoanStore::remove(db, loanId); });
    QTest::newRow("loan edited, schedule rebuilt")
        << std::function([](Database &db, const QString &loanId, const QString &bank) {
               LoanInput input;
               input.title = u"وام مسکن"_s;
               input.totalValue = 10000000;
               input.interestRate = 4;
               input.termCount = 6;
               input.loanDate = u"1389/03/10"_s;
               input.totalPayBack = 10400000;
               input.downPayment = 2600000;
               input.accountId = bank;
               LoanStore::update(db, loanId, input);
           });
    QTest::newRow("payment taken back")
        << std::function([](Database &db, const QString &loanId, const QString &) {
               LoanTermStore::deletePayment(db, loanId, 1);
           });
    QTest::newRow("instalment paid again")
        << std::function([](Database &db, const QString &loanId, const QString &) {
               LoanTermStore::pay(db, loanId, 1, u"1389/04/12"_s, QString());
           });
}

void TestTransactionsClearing::loanWritesAfterClearingKeepTypedPurchases()
{
    QFETCH(std::function<void(Database &, const QString &, const QString &)>, write);
    writeLoanAndCheque();
    TransactionsClearing::deleteAll(*m_db);
    // Eleven purchases typed after the clearing: before numbers were given once they took the
    // numbers 1 to 11, among them the receipt's and the payment's.
    QStringList typed;
    for (int i = 1; i <= 11; ++i) {
        TransactionInput purchase;
        purchase.title = u"خرید %1"_s.arg(i);
        purchase.date = u"1389/06/01"_s;
        purchase.amount = 1000 * i;
        purchase.payerId = m_cash;
        TransactionStore::insert(*m_db, purchase);
        typed << purchase.title;
    }
    QCOMPARE(scalar(u"SELECT Min(TransId) FROM Transactions"_s), u"4"_s);

    write(*m_db, m_loanId, m_bank);

    QCOMPARE(column(u"SELECT TransTitle FROM Transactions WHERE IsAuto IS NULL ORDER BY TransId"_s), typed);
    QCOMPARE(scalar(u"SELECT TransTitle FROM Transactions WHERE TransId = 14"_s), u"خرید 11"_s);
}

void TestTransactionsClearing::failedSnapshotDeletesNothing()
{
    writeLoanAndCheque();
    // A file where the snapshots' folder should be: the copy cannot be written.
    QFile blocker(RestoreSnapshot::folder(*m_db));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY_THROWS_EXCEPTION(DbError, TransactionsClearing::deleteAll(*m_db));
    QCOMPARE(scalar(u"SELECT Count(*) FROM Transactions"_s), u"3"_s);
    QCOMPARE(scalar(u"SELECT ChkTransId FROM Checks"_s), u"3"_s);
    QVERIFY(!m_db->inTransaction());
}

void TestTransactionsClearing::restoreKeepsNewNumbersAboveNamedOnes()
{
    writeLoanAndCheque();
    for (int i = 0; i < 7; ++i)
        m_db->exec(u"INSERT INTO Transactions (TransTitle, TransDate, TransAmount, TransType) "
                   "VALUES ('x', '1389/06/01', 1, '0')"_s);
    // Numbers up to 10 were given here. The archive's own rows go up to 5, and its loan names
    // row 40, which an earlier clearing deleted.
    const QByteArray file =
        "INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, TransType) values "
        "(5, 'a', '1389/01/01', 1, '0');\r\n\r\n"
        "INSERT INTO Loans (LoanId, Title, LoanDate, TotalValue, TransId) values "
        "(1, 'b', '1389/01/01', 1000, 40);\r\n\r\n";
    // What an earlier version's clearing left restores: the loan keeps its link, with a note.
    const DatabaseRestore::Report report = DatabaseRestore::replay(*m_db, file, 2);
    QCOMPARE(report.notes.filter(u"جدول Loans ستون TransId، 1 ردیف"_s).size(), 1);
    QCOMPARE(scalar(u"SELECT TransId FROM Loans"_s), u"40"_s);
    QCOMPARE(scalar(u"SELECT Count(*) FROM Transactions"_s), u"1"_s);
    m_db->exec(u"INSERT INTO Transactions (TransTitle) VALUES ('new')"_s);
    QCOMPARE(scalar(u"SELECT TransId FROM Transactions WHERE TransTitle = 'new'"_s), u"41"_s);

    // With nothing named above its rows, the numbers given before the restore still count.
    const QByteArray plain = "INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount) values "
                             "(5, 'a', '1389/01/01', 1);\r\n\r\n";
    DatabaseRestore::replay(*m_db, plain, 1);
    m_db->exec(u"INSERT INTO Transactions (TransTitle) VALUES ('new')"_s);
    QCOMPARE(scalar(u"SELECT TransId FROM Transactions WHERE TransTitle = 'new'"_s), u"42"_s);
}

QTEST_GUILESS_MAIN(TestTransactionsClearing)
#include "tst_transactionsclearing.moc"
