// The monthly totals kept in the file: found wrong or missing, whoever changed the file, they are
// built again before a balance is read from them; and no backup carries them nor does a restore
// take them from an archive.
#include "TestEnv.h"
#include "core/AccountBalance.h"
#include "core/BalanceMonthTotals.h"
#include "core/backup/DatabaseRestore.h"
#include "core/backup/StatementWriter.h"
#include "db/Database.h"

#include <QBuffer>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestBalanceMonthTotals : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void damageIsRepairedBeforeTheNextBalance_data();
    void damageIsRepairedBeforeTheNextBalance();
    void backupsLeaveThemOutAndRestoresRefuseThem();

private:
    void insertRow(Database &db, const QString &date, double amount, int payer, int receiver);
    double rowSum(int account, const QString &date);

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

void TestBalanceMonthTotals::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    m_db->exec(
        u"Insert Into Payees (PayeeID, Name, AccType) Values (1, 'الف', '0'), (2, 'ب', '1'), (3, 'پ', '2')"_s);
    for (int i = 0; i < 24; ++i)
        insertRow(*m_db, u"1404/%1/%2"_s.arg(1 + i % 12, 2, 10, QChar(u'0')).arg(1 + i, 2, 10, QChar(u'0')),
                  1000 * (i + 1), 1 + i % 3, 1 + (i + 1) % 3);
}

void TestBalanceMonthTotals::cleanup()
{
    m_db.reset();
    m_env.reset();
}

void TestBalanceMonthTotals::insertRow(Database &db, const QString &date, double amount, int payer,
                                       int receiver)
{
    db.exec(
        u"Insert Into Transactions (TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, TransType) "
        "Values ('ردیف', ?, ?, ?, ?, '2')"_s,
        {date, amount, payer, receiver});
}

// Minus what the account paid, plus what it received, before the date.
double TestBalanceMonthTotals::rowSum(int account, const QString &date)
{
    QSqlQuery query =
        m_db->exec(u"Select Total(Case When AccIdReceiver = ? Then TransAmount Else 0 End) - "
                   "Total(Case When AccIDPayer = ? Then TransAmount Else 0 End) From Transactions "
                   "Where TransDate < ?"_s,
                   {account, account, date});
    return query.next() ? query.value(0).toDouble() : -1;
}

// Each damage done through another connection, as another program or an older version would,
// followed by writes the damaged totals did not see.
void TestBalanceMonthTotals::damageIsRepairedBeforeTheNextBalance_data()
{
    QTest::addColumn<QStringList>("damage");
    QTest::newRow("all dropped") << QStringList{
        u"Drop Trigger kvrBalanceMonthsInsert"_s, u"Drop Trigger kvrBalanceMonthsUpdate"_s,
        u"Drop Trigger kvrBalanceMonthsDelete"_s, u"Drop Table kvrBalanceMonths"_s,
        u"Drop Table kvrBalanceMonthsStamp"_s};
    QTest::newRow("insert trigger dropped") << QStringList{u"Drop Trigger kvrBalanceMonthsInsert"_s};
    QTest::newRow("update trigger of another wording") << QStringList{
        u"Drop Trigger kvrBalanceMonthsUpdate"_s,
        u"Create Trigger kvrBalanceMonthsUpdate After Update On Transactions Begin Select 1; End"_s};
    // Totals changed behind the triggers' back, which only the stamp's count gives away.
    QTest::newRow("stamp's count wrong")
        << QStringList{u"Update kvrBalanceMonths Set Amount = Amount + 5"_s,
                       u"Update kvrBalanceMonthsStamp Set Rows = Rows + 1"_s};
}

void TestBalanceMonthTotals::damageIsRepairedBeforeTheNextBalance()
{
    QFETCH(QStringList, damage);
    const QString date = u"1404/09/15"_s;
    QCOMPARE(accountBalanceBefore(*m_db, u"1"_s, date), rowSum(1, date));
    {
        Database other(u"other"_s);
        other.open(m_db->filePath());
        for (const QString &statement : damage)
            other.exec(statement);
        other.exec(u"Update Transactions Set TransAmount = TransAmount * 3, TransDate = '1404/02/02'"_s);
        other.exec(u"Delete From Transactions Where TransId % 5 = 0"_s);
        insertRow(other, u"1404/03/03"_s, 77000, 2, 1);
    }
    // The connection that held the totals all along, and a new one.
    for (int account = 1; account <= 3; ++account)
        QCOMPARE(accountBalanceBefore(*m_db, QString::number(account), date), rowSum(account, date));
    Database fresh(u"fresh"_s);
    fresh.open(m_db->filePath());
    QCOMPARE(accountBalanceBefore(fresh, u"2"_s, date), rowSum(2, date));
}

void TestBalanceMonthTotals::backupsLeaveThemOutAndRestoresRefuseThem()
{
    BalanceMonthTotals::ensure(*m_db);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    StatementWriter::write(*m_db, buffer);
    const QByteArray backup = buffer.data();
    QVERIFY(backup.contains("INSERT INTO Transactions"));
    QVERIFY(!backup.contains("kvrBalanceMonths"));

    const QByteArray hostile =
        backup + "INSERT INTO kvrBalanceMonths (AccId, Month, Amount) values (1, '1404/01', 999999);\r\n";
    const DatabaseRestore::Check check = DatabaseRestore::check(*m_db, hostile);
    QVERIFY2(check.refusal.contains(u"kvrBalanceMonths"_s), qPrintable(check.refusal));
}

QTEST_GUILESS_MAIN(TestBalanceMonthTotals)
#include "tst_balancemonthtotals.moc"
