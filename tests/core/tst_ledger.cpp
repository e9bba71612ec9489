/*
 * Checks the ledger engine against a small set of transactions with balances worked out by hand.
 * init() gives every test, and every data row of a test, a new database filled by LedgerFixture,
 * so tests may delete rows or drop tables freely. The reading tests compare loadLedger() and
 * queryLedgerRows() with expected rows, and the colour test needs no stored data. The writing
 * tests change the database, then read it back with plain SQL, and check that no transaction stays
 * open.
 */
#include "LedgerFixture.h"
#include "TestEnv.h"
#include "core/WriteRefused.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerAccounts.h"
#include "core/ledger/LedgerEditing.h"
#include "core/ledger/LedgerQuery.h"
#include "core/ledger/LedgerRowColor.h"
#include "core/transactions/TransactionStore.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QSqlQuery>
#include <QTest>

using namespace LedgerFixture;

// The ledger of one account: which rows, on which side, in which order, with which running
// balance; the colour rules; and what the ledger lets the user edit and delete.
class TestLedger : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsAndRunningBalance_data();
    void rowsAndRunningBalance();
    void rowsCarryNamesAndGroups();
    void accountOnBothSides_data();
    void accountOnBothSides();
    void readsThroughTheSideIndexes();
    void accountsInNameOrderWithDefault_data();
    void accountsInNameOrderWithDefault();
    void rowColour_data();
    void rowColour();
    void editRefusals_data();
    void editRefusals();
    void deleteTakesTheLinkAlong();
    void writersRefuseKeptRows_data();
    void writersRefuseKeptRows();
    void failedDeleteLeavesBoth();

private:
    // The database is opened through the environment, so it is declared second and destroyed
    // first.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

void TestLedger::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    fill(*m_db);
}

void TestLedger::cleanup()
{
    // The database is closed before the environment it was opened in goes away.
    m_db.reset();
    m_env.reset();
}

// Each row as "TransId paid received balance".
static QStringList describe(const QList<LedgerRow> &rows)
{
    // Format 'f' with no decimals writes the amounts as plain whole numbers; the default format
    // would turn 2000000 into 2e+06.
    QStringList lines;
    for (const LedgerRow &row : rows)
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(row.transId)
                     .arg(row.dbAmount, 0, 'f', 0)
                     .arg(row.crAmount, 0, 'f', 0)
                     .arg(row.runningBalance, 0, 'f', 0);
    return lines;
}

void TestLedger::rowsAndRunningBalance_data()
{
    // The opening balance is the sum of what came before the first day. For A that is 5,000,000 -
    // 300,000 = 4,700,000; the salary then makes 6,700,000, and the three amounts paid out bring
    // it down to 5,050,000.
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("opening");
    QTest::addColumn<QStringList>("rows");

    // Same day: the payment (TransId 3) before the transfer (4), although written after it.
    QTest::newRow("A's month") << AccountA << MonthFrom << MonthTo << 4700000.0
                               << QStringList{"5 0 2000000 6700000", "3 250000 0 6450000",
                                              "4 1000000 0 5450000", "6 400000 0 5050000"};
    // The transfer that took 1,000,000 from A is the same TransId 4 here, now in the received
    // column. B's payment to C then leaves 950,000.
    QTest::newRow("the transfer is received by B")
        << AccountB << MonthFrom << MonthTo << 0.0 << QStringList{"4 0 1000000 1000000", "7 50000 0 950000"};
    // The counterparty receives the payments, and its balance before the month counts the earlier
    // payment it received (300,000 in Tir) as plus, like the rows: 300,000 + 250,000 + 50,000 +
    // 400,000.
    QTest::newRow("C receives the payments")
        << CounterpartyC << MonthFrom << MonthTo << 300000.0
        << QStringList{"3 0 250000 550000", "7 0 50000 600000", "6 0 400000 1000000"};
    // Both dates are inclusive. The salary of the 3rd is now before the range, so it moves from
    // the rows into the opening balance: 4,700,000 + 2,000,000.
    QTest::newRow("one day holds both ends")
        << AccountA << QStringLiteral("1403/05/10") << QStringLiteral("1403/05/10") << 6700000.0
        << QStringList{"3 250000 0 6450000", "4 1000000 0 5450000"};
    // The month above ended at 5,050,000, so this opening balance also takes in 100,000 paid out
    // between that month and the first of Mehr.
    QTest::newRow("only earlier rows: empty, balance kept")
        << AccountA << QStringLiteral("1403/07/01") << QStringLiteral("1403/07/30") << 4950000.0
        << QStringList{};
    // A row inside the range must not be counted in the opening balance as well, or the 5,000,000
    // would appear twice.
    QTest::newRow("the opening balance is a row of its day")
        << AccountA << QStringLiteral("1403/01/01") << QStringLiteral("1403/01/31") << 0.0
        << QStringList{"1 0 5000000 5000000"};
    // An account without transactions gives zero and an empty list, not an error.
    QTest::newRow("unknown account") << QStringLiteral("99") << MonthFrom << MonthTo << 0.0 << QStringList{};
}

void TestLedger::rowsAndRunningBalance()
{
    QFETCH(QString, account);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, opening);
    QFETCH(QStringList, rows);

    // The opening balance and the rows are compared separately: a wrong opening would shift every
    // running balance, and this shows which of the two is at fault.
    const Ledger ledger = loadLedger(*m_db, account, from, to);
    QCOMPARE(ledger.opening, opening);
    QCOMPARE(describe(ledger.rows), rows);
}

void TestLedger::rowsCarryNamesAndGroups()
{
    // The rows are read without loadLedger(), so no opening balance is involved. The size is
    // checked first because the at() calls below depend on it.
    const QList<LedgerRow> rows = queryLedgerRows(*m_db, AccountA, MonthFrom, MonthTo);
    QCOMPARE(rows.size(), 4);

    // Money from outside has no payer account: both the name and the id come back empty. remain is
    // the row's own effect on the account, received less paid, so it is 2,000,000 here and
    // -250,000 for the payment below.
    const LedgerRow &salary = rows.at(0);
    QCOMPARE(salary.transDate, QStringLiteral("1403/05/03"));
    QCOMPARE(salary.transTitle, QStringLiteral("حقوق مرداد"));
    QCOMPARE(salary.payerName, QString());
    QCOMPARE(salary.accIdPayer, QString());
    QCOMPARE(salary.receiverName, NameA);
    QCOMPARE(salary.grpTitle, QStringLiteral("حقوق"));
    QCOMPARE(salary.type, TransactionType::Receipt);
    QCOMPARE(salary.remain, 2000000.0);

    const LedgerRow &payment = rows.at(1);
    QCOMPARE(payment.payerName, NameA);
    QCOMPARE(payment.receiverName, NameC);
    QCOMPARE(payment.accIdPayer, AccountA);
    QCOMPARE(payment.accIdReceiver, CounterpartyC);
    QCOMPARE(payment.grpTitle, QStringLiteral("خوراک"));
    QCOMPARE(payment.budgetName, QStringLiteral("بودجه خانه"));
    QCOMPARE(payment.remain, -250000.0);
    QCOMPARE(payment.origin, TransactionOrigin::Ordinary);

    // A transfer between two accounts carries no group, so the title is empty.
    const LedgerRow &transfer = rows.at(2);
    QCOMPARE(transfer.type, TransactionType::Transfer);
    QCOMPARE(transfer.receiverName, NameB);
    QCOMPARE(transfer.grpTitle, QString());

    // The instalment is the last row of the month; its origin is what later makes the ledger
    // refuse to edit or delete it.
    QCOMPARE(rows.at(3).origin, TransactionOrigin::Automatic);
}

void TestLedger::accountOnBothSides_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("rows");

    // A payment or receipt with the account on both sides is one row, paid and received.
    QTest::newRow("payment") << QStringLiteral("0") << QStringList{"9 70000 70000 4700000"};
    // The balance stays at 4,700,000, as 70,000 goes out and comes in within the one row. The
    // transfer's two rows pass through 4,630,000 and return to the same figure.
    QTest::newRow("receipt") << QStringLiteral("1") << QStringList{"9 70000 70000 4700000"};
    // A transfer to itself shows once on each side, out first.
    QTest::newRow("transfer") << QStringLiteral("2") << QStringList{"9 70000 0 4630000", "9 0 70000 4700000"};
}

void TestLedger::accountOnBothSides()
{
    QFETCH(QString, type);
    QFETCH(QStringList, rows);

    // Account 1 is both payer and receiver. The range ends on the same day, before the salary of
    // the 3rd, so the new transaction is the only one listed.
    addTransaction(*m_db, 9, QStringLiteral("جابجایی"), QStringLiteral("1403/05/01"), 70000, 1, 1, type);
    const Ledger ledger = loadLedger(*m_db, AccountA, MonthFrom, QStringLiteral("1403/05/01"));
    QCOMPARE(describe(ledger.rows), rows);
}

void TestLedger::readsThroughTheSideIndexes()
{
    // A month of one account must not scan every transaction.
    QSqlQuery plan = m_db->exec(QStringLiteral("EXPLAIN QUERY PLAN ") + ledgerSql(),
                                QVariantMap{{QStringLiteral(":AccID"), 1},
                                            {QStringLiteral(":Transfer"), QStringLiteral("2")},
                                            {QStringLiteral(":DateFrom"), MonthFrom},
                                            {QStringLiteral(":DateTo"), MonthTo}});
    // SQLite puts the readable description of a plan step in the fourth column, hence value(3).
    // The steps are joined into one text so that a failed check prints the whole plan.
    QStringList details;
    while (plan.next())
        details << plan.value(3).toString();
    const QString text = details.join(u'\n');
    // Both indexes must appear: an account's rows are found by payer and by receiver, and with
    // only one index in use the other side would be read some other way.
    QVERIFY2(text.contains(QStringLiteral("ixTransactionsPayer")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("ixTransactionsReceiver")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("SCAN Transactions")), qPrintable(text));
}

void TestLedger::accountsInNameOrderWithDefault_data()
{
    // An empty default and a default that names no existing account are treated alike: the ledger
    // opens on the last account in the list.
    QTest::addColumn<QString>("defaultAccount");
    QTest::addColumn<QString>("opensOn");

    QTest::newRow("the default account") << AccountB << AccountB;
    // "فروشگاه" sorts after the other two names.
    QTest::newRow("no default: the last by name") << QString() << CounterpartyC;
    QTest::newRow("a default no longer there") << QStringLiteral("42") << CounterpartyC;
}

void TestLedger::accountsInNameOrderWithDefault()
{
    QFETCH(QString, defaultAccount);
    QFETCH(QString, opensOn);

    // The default is returned as an index into this same list, so the order checked here also
    // decides which account the fallback picks.
    const QList<LedgerAccount> accounts = loadLedgerAccounts(*m_db);
    QStringList names;
    for (const LedgerAccount &account : accounts)
        names << account.accName;
    // "بانک ملت", "صندوق خانه", "فروشگاه": ب, ص, ف in the Persian alphabet.
    QCOMPARE(names, (QStringList{NameA, NameB, NameC}));

    const qsizetype index = defaultLedgerAccountIndex(accounts, defaultAccount);
    QCOMPARE(accounts.at(index).accId, opensOn);
    // With no accounts there is nothing to open, whatever the default says; callers must test for
    // -1 before using the index.
    QCOMPARE(defaultLedgerAccountIndex({}, defaultAccount), qsizetype(-1));
}

void TestLedger::rowColour_data()
{
    // payeeMore and receiveMore are the thresholds for the paid and the received amount.
    QTest::addColumn<TransactionType>("type");
    QTest::addColumn<double>("paid");
    QTest::addColumn<double>("received");
    QTest::addColumn<double>("payeeMore");
    QTest::addColumn<double>("receiveMore");
    QTest::addColumn<LedgerRowColor>("color");

    QTest::newRow("payment") << TransactionType::Payment << 100.0 << 0.0 << 0.0 << 0.0
                             << LedgerRowColor::Payee;
    QTest::newRow("receipt") << TransactionType::Receipt << 0.0 << 100.0 << 0.0 << 0.0
                             << LedgerRowColor::Receive;
    // The 100 paid is above the threshold of 50, yet the type alone decides: a transfer keeps the
    // normal colour.
    QTest::newRow("transfer out is never coloured")
        << TransactionType::Transfer << 100.0 << 0.0 << 50.0 << 0.0 << LedgerRowColor::Normal;
    QTest::newRow("transfer in is never coloured")
        << TransactionType::Transfer << 0.0 << 100.0 << 0.0 << 50.0 << LedgerRowColor::Normal;
    // Strictly more is needed: 101 passes a threshold of 100, and the next row shows that 100
    // itself does not.
    QTest::newRow("paid more than the threshold")
        << TransactionType::Payment << 101.0 << 0.0 << 100.0 << 0.0 << LedgerRowColor::PayeeMore;
    QTest::newRow("paid exactly the threshold")
        << TransactionType::Payment << 100.0 << 0.0 << 100.0 << 0.0 << LedgerRowColor::Payee;
    QTest::newRow("received more than the threshold")
        << TransactionType::Receipt << 0.0 << 101.0 << 0.0 << 100.0 << LedgerRowColor::ReceiveMore;
    QTest::newRow("received exactly the threshold")
        << TransactionType::Receipt << 0.0 << 100.0 << 0.0 << 100.0 << LedgerRowColor::Receive;
    // Read as a real limit, zero would be exceeded by any payment, and the plain payment colour
    // would not be seen.
    QTest::newRow("a zero threshold is off")
        << TransactionType::Payment << 100.0 << 0.0 << 0.0 << 0.0 << LedgerRowColor::Payee;
    // On both sides the later rules win: received over paid, received-more over paid-more.
    QTest::newRow("both sides") << TransactionType::Payment << 100.0 << 100.0 << 0.0 << 0.0
                                << LedgerRowColor::Receive;
    QTest::newRow("both sides, both thresholds")
        << TransactionType::Payment << 100.0 << 100.0 << 50.0 << 50.0 << LedgerRowColor::ReceiveMore;
    // The received threshold is 0 and so off. Paid-more (100 over 50) still comes after the plain
    // received rule and wins over it.
    QTest::newRow("both sides, paid more")
        << TransactionType::Payment << 100.0 << 100.0 << 50.0 << 0.0 << LedgerRowColor::PayeeMore;
    // The type alone gives no colour: a payment with both amounts at zero stays normal.
    QTest::newRow("nothing paid or received")
        << TransactionType::Payment << 0.0 << 0.0 << 0.0 << 0.0 << LedgerRowColor::Normal;
}

void TestLedger::rowColour()
{
    QFETCH(TransactionType, type);
    QFETCH(double, paid);
    QFETCH(double, received);
    QFETCH(double, payeeMore);
    QFETCH(double, receiveMore);
    QFETCH(LedgerRowColor, color);

    // The colour is worked out from the row's type and two amounts; the other fields keep their
    // defaults.
    LedgerRow row;
    row.type = type;
    row.dbAmount = paid;
    row.crAmount = received;
    QCOMPARE(ledgerRowColor(row, {payeeMore, receiveMore}), color);
}

void TestLedger::editRefusals_data()
{
    // Editing and deleting are refused independently: the opening balance cannot be edited here
    // but can be deleted, while the automatic instalment allows neither.
    QTest::addColumn<qint64>("transId");
    QTest::addColumn<LedgerEditRefusal>("refusal");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("deleteRefused");

    QTest::newRow("opening balance") << OpeningTrans << LedgerEditRefusal::OpeningBalance
                                     << OpeningBalanceEditRefusalMessage << false;
    QTest::newRow("automatic") << AutomaticInstalment << LedgerEditRefusal::Automatic
                               << AutomaticEditRefusalMessage << true;
    QTest::newRow("ordinary") << PaymentSameDay << LedgerEditRefusal::None << QString() << false;
}

void TestLedger::editRefusals()
{
    QFETCH(qint64, transId);
    QFETCH(LedgerEditRefusal, refusal);
    QFETCH(QString, message);
    QFETCH(bool, deleteRefused);

    // The range starts at the new year, not at MonthFrom, because the opening balance lies in
    // Farvardin and would otherwise not be among the rows.
    const QList<LedgerRow> rows = queryLedgerRows(*m_db, AccountA, QStringLiteral("1403/01/01"), MonthTo);
    const qsizetype index = findLedgerRow(rows, transId);
    // A negative index means the transaction is not in the list; at() must not be reached with it.
    QVERIFY(index >= 0);
    // The edit check takes the database besides the row, while the delete check below decides from
    // the row alone.
    QCOMPARE(ledgerEditRefusal(*m_db, rows.at(index)), refusal);
    QCOMPARE(ledgerEditRefusalMessage(refusal), message);
    QCOMPARE(ledgerDeleteRefused(rows.at(index)), deleteRefused);
}

// Returns -1 when the query gives no row, which cannot be mistaken for a real count.
static int count(Database &db, const QString &sql, qint64 transId)
{
    QSqlQuery query = db.exec(sql, {transId});
    return query.next() ? query.value(0).toInt() : -1;
}

void TestLedger::deleteTakesTheLinkAlong()
{
    const QString transactions = QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TransId = ?");
    const QString links = QStringLiteral("SELECT COUNT(*) FROM PayeeTrans WHERE TransId = ?");

    // The opening balance may be deleted from the ledger, so this call goes through. The
    // transaction and its PayeeTrans link must both go.
    deleteLedgerTransaction(*m_db, OpeningTrans);
    QCOMPARE(count(*m_db, transactions, OpeningTrans), 0);
    QCOMPARE(count(*m_db, links, OpeningTrans), 0);
    // An open transaction left behind would take in whatever is written next.
    QVERIFY(!m_db->inTransaction());
    // Nothing else went.
    QCOMPARE(
        count(*m_db, QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TransId <> ?"), OpeningTrans),
        7);
    // The opening balance falls by the deleted amount: 4,700,000 - 5,000,000 = -300,000, which
    // leaves just the earlier payment.
    QCOMPARE(loadLedger(*m_db, AccountA, MonthFrom, MonthTo).opening, -300000.0);
}

void TestLedger::writersRefuseKeptRows_data()
{
    // An empty refusal means the write must succeed; any other text is the exact message expected
    // from WriteRefused.
    QTest::addColumn<qint64>("transId");
    QTest::addColumn<QString>("editRefusal");
    QTest::addColumn<QString>("deleteRefusal");

    // An opening balance is edited in the account editor only, but the ledger may delete it.
    QTest::newRow("opening balance") << OpeningTrans << OpeningBalanceEditRefusalMessage << QString();
    QTest::newRow("automatic") << AutomaticInstalment << AutomaticEditRefusalMessage
                               << AutomaticDeleteRefusalMessage;
    QTest::newRow("ordinary") << PaymentSameDay << QString() << QString();
}

// The engine refuses on its own what the ledger window refuses: a caller that skips the window's
// check (another window, a script) changes nothing.
void TestLedger::writersRefuseKeptRows()
{
    QFETCH(qint64, transId);
    QFETCH(QString, editRefusal);
    QFETCH(QString, deleteRefusal);
    const QString id = QString::number(transId);
    // Title, amount and payer in one string, so that a single comparison shows whether the row
    // changed. Coalesce is needed because joining a NULL payer would make the whole text NULL.
    const QString describe = QStringLiteral("SELECT TransTitle || ' ' || TransAmount || ' ' || "
                                            "Coalesce(AccIDPayer, '-') FROM Transactions WHERE TransId = ?");
    // Reads the row again at each call and gives an empty string once it is gone, which the delete
    // check below relies on.
    const auto stored = [&] {
        QSqlQuery query = m_db->exec(describe, {transId});
        return query.next() ? query.value(0).toString() : QString();
    };
    const QString before = stored();
    // Starting from the stored values means only the title and the amount differ, so a refusal is
    // due to the kind of row and not to missing input.
    TransactionInput edited = *TransactionStore::load(*m_db, id);
    edited.title = QStringLiteral("ویرایش شده");
    edited.amount = 999;

    // Either outcome is checked. A write that goes through fails the test if a refusal was
    // expected, and an unexpected refusal fails because its message is compared with an empty
    // string.
    try {
        TransactionStore::update(*m_db, id, edited);
        QVERIFY(editRefusal.isEmpty());
        // The amount is stored as a real number, so SQLite writes it as 999.0. The payer after the
        // space is left out of the comparison.
        QVERIFY(stored().startsWith(QStringLiteral("ویرایش شده 999.0 ")));
    } catch (const WriteRefused &refused) {
        QCOMPARE(refused.message(), editRefusal);
        QCOMPARE(stored(), before);
    }
    QVERIFY(!m_db->inTransaction());

    // The delete follows the update on the same row, so the ordinary payment is deleted in its
    // edited form.
    try {
        deleteLedgerTransaction(*m_db, transId);
        QVERIFY(deleteRefusal.isEmpty());
        QCOMPARE(stored(), QString());
    } catch (const WriteRefused &refused) {
        QCOMPARE(refused.message(), deleteRefusal);
        // A refused delete must leave the row in place.
        QVERIFY(!stored().isEmpty());
    }
    QVERIFY(!m_db->inTransaction());
}

void TestLedger::failedDeleteLeavesBoth()
{
    // The second statement fails: the first must be rolled back with it.
    m_db->exec(QStringLiteral("DROP TABLE PayeeTrans"));
    // An ordinary payment is used because it is not refused beforehand, so the call reaches the
    // database and fails there with DbError, not WriteRefused.
    QVERIFY_THROWS_EXCEPTION(DbError, deleteLedgerTransaction(*m_db, PaymentSameDay));
    QCOMPARE(
        count(*m_db, QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TransId = ?"), PaymentSameDay),
        1);
    // The rollback must also close the transaction, or later writes would join it.
    QVERIFY(!m_db->inTransaction());
}

// No widgets or fonts are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestLedger)
#include "tst_ledger.moc"
