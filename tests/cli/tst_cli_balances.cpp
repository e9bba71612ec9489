// The balances the window reads (its own connection, held open all along, as the main window
// holds it) and those kelvaro-cli prints (a new process each time) equal a sum of the rows worked
// out here, after every kind of write: the writers of the window, an account's opening balance and
// its change, a row written by another program, the command line's own import, deleting every
// transaction, a restore by the command line, and undo and redo by either. A random household, so that the
// rule is met on data nobody chose to suit it.
#include "../core/sms/SmsFixture.h"
#include "CliRun.h"
#include "TestEnv.h"
#include "core/AccountBalance.h"
#include "core/backup/TransactionsClearing.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerEditing.h"
#include "core/reference/Accounts.h"
#include "core/transactions/TransactionStore.h"
#include "core/undo/UndoHistory.h"
#include "db/Database.h"

#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestCliBalances : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyReaderAgreesAfterEveryKindOfWrite();

private:
    QString randomDate();
    QString otherAccount(const QString &account);
    void writeRandomRows(int count);
    QString writeFile(const QString &name, const QString &text) const;
    CliRun::Result runCli(const QStringList &arguments) const;
    // Every account's balance at the end of each date of checkDates(), summed here from the rows.
    QHash<QString, double> independentBalances();
    void checkEveryReader(const char *after);

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
    QRandomGenerator m_random{14051020};
    QStringList m_accounts;
};

namespace {

const QStringList &checkDates()
{
    static const QStringList dates{u"1404/06/15"_s, u"1405/01/01"_s, u"1405/01/04"_s, u"1405/12/29"_s};
    return dates;
}

QString key(const QString &account, const QString &date)
{
    return account + u' ' + date;
}

} // namespace

void TestCliBalances::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    // The bank account 1 with its opening balance and the cash box 2, whose messages the command
    // line imports below; then accounts of every kind, some with an opening balance.
    SmsFixture::fill(*m_db);
    m_accounts = {SmsFixture::Bank, SmsFixture::Cash};
    for (int i = 0; i < 5; ++i) {
        Accounts::AccountInput account;
        account.name = u"حساب %1"_s.arg(i);
        account.accType = i % Accounts::KindCount;
        account.openingAmount = i == 2 ? 0 : 1000 * (1 + m_random.bounded(9000));
        account.openingNegative = i % 2 == 1;
        m_accounts << Accounts::insertAccount(*m_db, account, randomDate());
    }
}

void TestCliBalances::cleanup()
{
    m_db.reset();
    m_env.reset();
}

// Dates on both sides of every check date, the first days of months among them.
QString TestCliBalances::randomDate()
{
    const int year = 1404 + m_random.bounded(2);
    const int month = 1 + m_random.bounded(12);
    const int day = m_random.bounded(4) == 0 ? 1 : 1 + m_random.bounded(29);
    return u"%1/%2/%3"_s.arg(year).arg(month, 2, 10, QChar(u'0')).arg(day, 2, 10, QChar(u'0'));
}

QString TestCliBalances::otherAccount(const QString &account)
{
    QString other;
    do
        other = m_accounts.at(m_random.bounded(int(m_accounts.size())));
    while (other == account);
    return other;
}

void TestCliBalances::writeRandomRows(int count)
{
    DbTransaction transaction(*m_db);
    for (int i = 0; i < count; ++i) {
        TransactionInput input;
        input.type = TransactionType(m_random.bounded(3));
        input.date = randomDate();
        input.amount = 100 * (1 + m_random.bounded(50000));
        input.title = u"ردیف %1"_s.arg(i);
        input.payerId = m_accounts.at(m_random.bounded(int(m_accounts.size())));
        input.receiverId = otherAccount(input.payerId);
        if (i % 7 == 0)
            TransactionStore::insertAutomatic(*m_db, input);
        else
            TransactionStore::insert(*m_db, input);
    }
    transaction.commit();
}

QString TestCliBalances::writeFile(const QString &name, const QString &text) const
{
    const QString path = m_env->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

CliRun::Result TestCliBalances::runCli(const QStringList &arguments) const
{
    return CliRun::run(arguments, CliRun::environmentOf(*m_env));
}

QHash<QString, double> TestCliBalances::independentBalances()
{
    QHash<QString, double> balances;
    for (const QString &account : std::as_const(m_accounts))
        for (const QString &date : checkDates())
            balances.insert(key(account, date), 0);
    QSqlQuery rows =
        m_db->exec(u"Select AccIDPayer, AccIdReceiver, TransDate, TransAmount From Transactions"_s);
    while (rows.next()) {
        const QString payer = rows.value(0).toString();
        const QString receiver = rows.value(1).toString();
        const QString date = rows.value(2).toString();
        const double amount = rows.value(3).toDouble();
        for (const QString &until : checkDates()) {
            if (date > until)
                continue;
            if (balances.contains(key(payer, until)))
                balances[key(payer, until)] -= amount;
            if (balances.contains(key(receiver, until)))
                balances[key(receiver, until)] += amount;
        }
    }
    return balances;
}

void TestCliBalances::checkEveryReader(const char *after)
{
    const QHash<QString, double> expected = independentBalances();
    for (const QString &date : checkDates()) {
        // The command line: every account at once, then one account's balance before the next day.
        const CliRun::Result listed = runCli({u"accounts"_s, date});
        QVERIFY2(listed.exitCode == 0, qPrintable(after + u": "_s + listed.err));
        QHash<QString, double> printed;
        for (const QString &line : listed.out.split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(u'\t');
            printed.insert(fields.first(), fields.last().toDouble());
        }
        for (const QString &account : std::as_const(m_accounts)) {
            const QString what =
                u"%1: account %2 at the end of %3"_s.arg(QLatin1String(after), account, date);
            const double sum = expected.value(key(account, date));
            QVERIFY2(printed.contains(account), qPrintable(what));
            QVERIFY2(printed.value(account) == sum, qPrintable(what + u" (accounts)"_s));
            // The window's connection: the balance itself and the ledger's running balance.
            QVERIFY2(accountBalanceAtEndOf(*m_db, account, date) == sum, qPrintable(what + u" (window)"_s));
            const Ledger month = loadLedger(*m_db, account, date.left(8) + u"01"_s, date);
            const double shown = month.rows.isEmpty() ? month.opening : month.rows.last().runningBalance;
            QVERIFY2(shown == sum, qPrintable(what + u" (window's ledger)"_s));
        }
        const QString account = m_accounts.at(m_random.bounded(int(m_accounts.size())));
        const CliRun::Result balance = runCli({u"balance"_s, account, nextDayText(date)});
        QVERIFY2(balance.exitCode == 0, qPrintable(after + u": "_s + balance.err));
        QVERIFY2(
            balance.out.trimmed().toDouble() == expected.value(key(account, date)),
            qPrintable(u"%1: balance %2 %3: %4"_s.arg(QLatin1String(after), account, date, balance.out)));
    }
}

void TestCliBalances::everyReaderAgreesAfterEveryKindOfWrite()
{
    checkEveryReader("opening balances");
    if (QTest::currentTestFailed())
        return;

    writeRandomRows(120);
    checkEveryReader("inserts and automatic rows");
    if (QTest::currentTestFailed())
        return;

    // Edits to other dates, amounts and sides, then deletes.
    QStringList ids;
    {
        QSqlQuery query =
            m_db->exec(u"Select TransId From Transactions Where IsAuto Is Null And TransId Not In "
                       "(Select TransId From PayeeTrans) Order By TransId"_s);
        while (query.next())
            ids << query.value(0).toString();
    }
    for (int i = 0; i < ids.size(); i += 5) {
        std::optional<TransactionInput> input = TransactionStore::load(*m_db, ids.at(i));
        QVERIFY(input);
        input->date = randomDate();
        input->amount += 1000;
        input->receiverId = otherAccount(input->payerId);
        TransactionStore::update(*m_db, ids.at(i), *input);
    }
    for (int i = 3; i < ids.size(); i += 6)
        deleteLedgerTransaction(*m_db, ids.at(i).toLongLong());
    checkEveryReader("edits and deletes");
    if (QTest::currentTestFailed())
        return;

    // An account's opening balance changed, and rows written and changed by another program.
    Accounts::AccountInput changed;
    changed.name = u"حساب تازه"_s;
    changed.accType = 0;
    changed.openingAmount = 777000;
    Accounts::updateAccount(*m_db, m_accounts.at(4), changed, u"1404/09/09"_s);
    {
        Database other(u"other program"_s);
        other.open(m_db->filePath());
        other.exec(
            u"Insert Into Transactions (TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, "
            "TransType) Values ('دیگری', '1404/10/10', 5000, ?, ?, '2')"_s,
            {m_accounts.at(3).toLongLong(), m_accounts.at(5).toLongLong()});
        other.exec(u"Update Transactions Set TransAmount = TransAmount + 1 Where TransId = ?"_s, {ids.at(1)});
    }
    checkEveryReader("an opening balance and another program's writes");
    if (QTest::currentTestFailed())
        return;

    // The command line writes while the window holds the data.
    const CliRun::Result imported =
        runCli({u"import-sms"_s, SmsFixture::Bank, writeFile(u"week.txt"_s, SmsFixture::pastedWeek())});
    QVERIFY2(imported.exitCode == 0, qPrintable(imported.err));
    QVERIFY(imported.out.endsWith(u"saved\t7\n"_s));
    checkEveryReader("the command line's import");
    if (QTest::currentTestFailed())
        return;

    // A backup of this, every transaction deleted, new rows, then the restore of the backup by
    // the command line while the window holds the data.
    const CliRun::Result backup = runCli({u"backup"_s, m_env->path()});
    QVERIFY2(backup.exitCode == 0, qPrintable(backup.err));
    const QHash<QString, double> backedUp = independentBalances();
    TransactionsClearing::deleteAll(*m_db);
    checkEveryReader("deleting every transaction");
    if (QTest::currentTestFailed())
        return;
    writeRandomRows(30);
    const QHash<QString, double> beforeRestore = independentBalances();
    const CliRun::Result restored = runCli({u"restore"_s, backup.out.trimmed(), u"--yes"_s});
    QVERIFY2(restored.exitCode == 0, qPrintable(restored.err));
    QCOMPARE(independentBalances(), backedUp);
    checkEveryReader("the command line's restore");
    if (QTest::currentTestFailed())
        return;

    // Undo and redo write like any other writer: the restore taken back and brought back by the
    // command line, then taken back again by the window's own connection.
    const CliRun::Result undone = runCli({u"undo"_s});
    QVERIFY2(undone.exitCode == 0, qPrintable(undone.err));
    QCOMPARE(independentBalances(), beforeRestore);
    checkEveryReader("the command line's undo of the restore");
    if (QTest::currentTestFailed())
        return;
    const CliRun::Result redone = runCli({u"redo"_s});
    QVERIFY2(redone.exitCode == 0, qPrintable(redone.err));
    QCOMPARE(independentBalances(), backedUp);
    checkEveryReader("the command line's redo of the restore");
    if (QTest::currentTestFailed())
        return;
    UndoHistory::undo(*m_db, UndoHistory::nextUndo(*m_db)->id);
    QCOMPARE(independentBalances(), beforeRestore);
    checkEveryReader("the window's undo of the restore");
}

QTEST_GUILESS_MAIN(TestCliBalances)
#include "tst_cli_balances.moc"
