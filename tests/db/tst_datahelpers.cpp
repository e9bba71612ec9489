/*
 * Runs the helper functions that read and write the books against a real database: id numbering,
 * scalar reads, reminders, group paths, account balances and transactions. Each test function, and
 * each row of its data table, gets a database of its own from init() and loses it in cleanup(), so
 * the ids and counts expected below hold only for freshly written rows. The balance tests check
 * accountBalanceBefore() against fixed figures and against separateSums(), a plain calculation
 * over the same table. That comparison is repeated after each kind of change, because the monthly
 * totals behind a balance have to follow the rows.
 */
#include "TestEnv.h"
#include "core/AccountBalance.h"
#include "core/AddReminder.h"
#include "core/GroupPath.h"
#include "db/DataHelpers.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>

#include <memory>
#include <optional>

class tst_DataHelpers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nextIds_data();
    void nextIds();
    void selectScalarOverEmptyTable();
    void selectScalarBindsConditionValues();
    void fieldLookup();
    void hostileTextRoundTrip_data();
    void hostileTextRoundTrip();
    void addReminderStoresEmptyAsNull();
    void groupPaths_data();
    void groupPaths();
    void groupPathStopsOnALoop();
    void balance_data();
    void balance();
    void balanceMatchesSeparateSumsThroughChanges();
    void balanceOfAnIdThatIsNotANumber();
    void balanceReadsThroughIndexes();
    void balanceSeesWritesOfAnotherConnection();
    void transactionsOneAtATime();
    void rollbackDiscardsAndCommitKeeps();
    void joinedWriterUndoesOnlyItsOwnStatements();
    void idTexts_data();
    void idTexts();
    void amountsReadAsPlainDecimals_data();
    void amountsReadAsPlainDecimals();

private:
    void addTransaction(const QString &type, double amount, const QVariant &payer, const QVariant &receiver,
                        const QString &date);
    void addGroup(int code, const QString &title, int parent);
    void addRandomTransactions(QRandomGenerator &random, int count);
    double separateSums(const QString &account, const QString &date);
    void compareWithSeparateSums(const char *stage);

    // Declared before m_db: members are destroyed in reverse order, so the database goes before
    // its environment even when cleanup() has not run.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

// Qt Test calls this before each test function and again for each data row. Tests rely on it for
// their ids: the first transaction a test adds without a key has TransId 1.
void tst_DataHelpers::init()
{
    // The environment has to exist first, since the database is opened through it.
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
}

void tst_DataHelpers::cleanup()
{
    // The reverse of init(): the connection goes while the environment that opened it still
    // exists.
    m_db.reset();
    m_env.reset();
}

void tst_DataHelpers::addTransaction(const QString &type, double amount, const QVariant &payer,
                                     const QVariant &receiver, const QString &date)
{
    // TransId is left out, so the database numbers the rows. The placeholders are filled by
    // position, in the order of the columns and not of this method's parameters. An empty QVariant
    // for payer or receiver is stored as NULL, meaning no account on that side.
    execSql(*m_db,
            QStringLiteral("Insert Into Transactions (TransTitle, TransDate, TransAmount, AccIDPayer, "
                           "AccIdReceiver, TransType, IsAuto) Values ('t', ?, ?, ?, ?, ?, '0')"),
            {date, amount, payer, receiver, type});
}

void tst_DataHelpers::addGroup(int code, const QString &title, int parent)
{
    // The raw literal keeps the double quotes around the table name, because GROUPS is also a
    // keyword of SQLite. The parent is not checked here, so a test can name one that is absent or
    // comes later.
    execSql(
        *m_db,
        QStringLiteral(R"(Insert Into "Groups" (GrpCode, GrpTitle, GrpType, Parent) Values (?, ?, '0', ?))"),
        {code, title, parent});
}

void tst_DataHelpers::nextIds_data()
{
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<int>("increment");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty table") << QList<int>{} << 1 << "1";
    // The largest id decides, not the number of rows or the first free number: 1, 2, 7 gives 7 + 1
    // = 8 although 3 to 6 are free.
    QTest::newRow("gap is not reused") << QList<int>{1, 2, 7} << 1 << "8";
    // An empty table counts as a largest id of 0, so increment 0 gives 0 here and increment 1
    // gives 1 above.
    QTest::newRow("increment 0 on empty") << QList<int>{} << 0 << "0";
    QTest::newRow("increment 0 returns the largest") << QList<int>{3, 9} << 0 << "9";
}

void tst_DataHelpers::nextIds()
{
    QFETCH(QList<int>, existing);
    QFETCH(int, increment);
    QFETCH(QString, expected);

    for (int id : existing)
        execSql(*m_db, QStringLiteral("Insert Into Transactions (TransId, TransTitle) Values (?, 'x')"),
                {id});
    // The id is asked for inside an open transaction, as rollbackDiscardsAndCommitKeeps() does
    // before its insert. The guard is left without a commit and rolls back; the rows above were
    // written before it and stay.
    DbTransaction transaction(*m_db);
    QCOMPARE(nextId(*m_db, QStringLiteral("Transactions"), QStringLiteral("TransId"), increment), expected);
}

void tst_DataHelpers::selectScalarOverEmptyTable()
{
    // An aggregate returns one row even over an empty table, so Count(*) reads as 0. A plain
    // column returns no row and Max() returns a row holding NULL; both of these must come back as
    // empty text.
    QCOMPARE(selectScalar(*m_db, QStringLiteral("Checks"), QStringLiteral("Count(*)")), QStringLiteral("0"));
    const QString none = selectScalar(*m_db, QStringLiteral("Checks"), QStringLiteral("ChkNo"));
    QVERIFY(none.isEmpty());
    QVERIFY(selectScalar(*m_db, QStringLiteral("Checks"), QStringLiteral("Max(ChkID)")).isEmpty());
}

void tst_DataHelpers::selectScalarBindsConditionValues()
{
    // In a new database these two rows get TransId 1 and 2, the numbers the conditions below ask
    // for.
    addTransaction(QStringLiteral("0"), 1250000, 1, QVariant(), QStringLiteral("1389/05/10"));
    addTransaction(QStringLiteral("1"), 7, 2, QVariant(), QStringLiteral("1389/05/11"));
    execSql(*m_db, QStringLiteral("Update Transactions Set TransTitle = NULL Where TransId = 2"));

    // The id is bound as text and still finds the integer key, as SQLite converts it for the
    // comparison. The amount went in as a double and must read back without exponent or decimal
    // point.
    QCOMPARE(selectScalar(*m_db, QStringLiteral("Transactions"), QStringLiteral("TransAmount"),
                          QStringLiteral("TransId = ?"), {QStringLiteral("1")}),
             QStringLiteral("1250000"));
    // Named placeholders take a map instead of a list. The second row alone matches: its date
    // equals the lower bound, which >= includes, and its type is '1'. The first row is a day too
    // early and of type '0'.
    QCOMPARE(selectScalar(*m_db, QStringLiteral("Transactions"), QStringLiteral("Count(*)"),
                          QStringLiteral("TransDate >= :From And TransType = :Type"),
                          QVariantMap{{QStringLiteral(":From"), QStringLiteral("1389/05/11")},
                                      {QStringLiteral(":Type"), QStringLiteral("1")}}),
             QStringLiteral("1"));
    // NULL reads as the empty text, like no row at all.
    QVERIFY(selectScalar(*m_db, QStringLiteral("Transactions"), QStringLiteral("TransTitle"),
                         QStringLiteral("TransId = ?"), {2})
                .isEmpty());
    // A failing statement has to throw. Returned as empty text it would look the same as a missing
    // row.
    QVERIFY_THROWS_EXCEPTION(DbError,
                             selectScalar(*m_db, QStringLiteral("NoSuchTable"), QStringLiteral("1")));
}

void tst_DataHelpers::fieldLookup()
{
    execSql(*m_db, QStringLiteral("Insert Into Payees (PayeeID, Name, AccType) Values (4, ?, '1')"),
            {QStringLiteral("بانك ملت")});
    // The arguments after the table are the column to search, the column to return and the value
    // to search for. Key 4 gives the name; key 5, which has no row, gives empty text below.
    QCOMPARE(lookupField(*m_db, QStringLiteral("Payees"), QStringLiteral("PayeeID"), QStringLiteral("Name"),
                         QStringLiteral("4")),
             QStringLiteral("بانك ملت"));
    QVERIFY(lookupField(*m_db, QStringLiteral("Payees"), QStringLiteral("PayeeID"), QStringLiteral("Name"),
                        QStringLiteral("5"))
                .isEmpty());
}

void tst_DataHelpers::hostileTextRoundTrip_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("apostrophe") << QStringLiteral("O'Brien's shop");
    // Joined into the SQL text instead of bound, this title would close its literal and run a
    // Delete on the table the test writes to.
    QTest::newRow("closing literal and statement") << QStringLiteral("x'); Delete From Reminders; --");
    QTest::newRow("comment and quotes") << QStringLiteral("-- \"quoted\" /* not a comment */");
    QTest::newRow("persian with apostrophe") << QStringLiteral("قسط 'وام' مسكن");
}

void tst_DataHelpers::hostileTextRoundTrip()
{
    QFETCH(QString, title);
    // This row is here to be counted. If part of the second title ran as SQL, the count of 2 below
    // would no longer hold.
    addReminder(*m_db, QStringLiteral("first"), QStringLiteral("1"), QStringLiteral("3"),
                QStringLiteral("2010/03/25"), QStringLiteral("10:00:00"), QStringLiteral("1389/01/05"));
    addReminder(*m_db, title, QStringLiteral("2"), QStringLiteral("12"), QStringLiteral("2010/03/25"),
                QStringLiteral("10:00:00"), QStringLiteral("1389/01/05"));

    QCOMPARE(selectScalar(*m_db, QStringLiteral("Reminders"), QStringLiteral("Count(*)")),
             QStringLiteral("2"));
    // The title is both the search value and the expected result, so it has to pass unchanged
    // through the insert and through the bound condition.
    QCOMPARE(lookupField(*m_db, QStringLiteral("Reminders"), QStringLiteral("RemTitle"),
                         QStringLiteral("RemTitle"), title),
             title);
    // Searches the other way round: reference 12 belongs to the second reminder, while the first
    // one has 3, so the result must be the title under test.
    QCOMPARE(lookupField(*m_db, QStringLiteral("Reminders"), QStringLiteral("RemRefrence"),
                         QStringLiteral("RemTitle"), QStringLiteral("12")),
             title);

    // Repeats the check on another table with the general helpers, execSql() for the insert and
    // selectScalar() for the condition.
    execSql(*m_db, QStringLiteral("Insert Into Tags (TagTitle, TagIcon) Values (?, 0)"), {title});
    QCOMPARE(selectScalar(*m_db, QStringLiteral("Tags"), QStringLiteral("Count(*)"),
                          QStringLiteral("TagTitle = ?"), {title}),
             QStringLiteral("1"));
}

void tst_DataHelpers::addReminderStoresEmptyAsNull()
{
    addReminder(*m_db, QStringLiteral("چك 12"), QStringLiteral("2"), QString(), QStringLiteral("2010/03/25"),
                QStringLiteral("08:30:00"), QStringLiteral("1389/01/05"));
    // The null test is done by SQLite and read as 1 or 0. Reading RemRefrence with toString()
    // would give empty text for both NULL and '', and the test could not tell them apart.
    QSqlQuery query = m_db->exec(QStringLiteral(
        "Select RemTitle, RemType, RemRefrence Is Null, RemDate, RemTime, RemDueDate From Reminders"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("چك 12"));
    QCOMPARE(query.value(1).toString(), QStringLiteral("2"));
    QCOMPARE(query.value(2).toInt(), 1);
    QCOMPARE(query.value(3).toString(), QStringLiteral("2010/03/25"));
    QCOMPARE(query.value(4).toString(), QStringLiteral("08:30:00"));
    QCOMPARE(query.value(5).toString(), QStringLiteral("1389/01/05"));
}

void tst_DataHelpers::groupPaths_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    QTest::newRow("top level") << "10" << QStringLiteral("خوراك");
    QTest::newRow("second level") << "11" << QStringLiteral("خوراك/ميوه");
    // The walk goes from 12 to its parent 11 and on to 10, and the titles are joined from the top
    // down.
    QTest::newRow("third level") << "12" << QStringLiteral("خوراك/ميوه/سيب");
    QTest::newRow("missing code") << "99" << QString();
    // Group 21 names parent 20, which the test does not add. The result is the title alone, with
    // no slash in front and not an empty path.
    QTest::newRow("missing parent keeps the path so far") << "21" << QStringLiteral("يتيم");
}

void tst_DataHelpers::groupPaths()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    // The same tree serves each data row: 10 at the top, 11 under 10, 12 under 11, and 21 under a
    // parent that is absent.
    addGroup(10, QStringLiteral("خوراك"), 0);
    addGroup(11, QStringLiteral("ميوه"), 10);
    addGroup(12, QStringLiteral("سيب"), 11);
    addGroup(21, QStringLiteral("يتيم"), 20);
    QCOMPARE(groupPath(*m_db, code), expected);
}

void tst_DataHelpers::groupPathStopsOnALoop()
{
    // The two groups are each other's parent. From 1 the walk reaches 2, whose parent is 1 again;
    // without a stop at a group already seen it would not end.
    addGroup(1, QStringLiteral("A"), 2);
    addGroup(2, QStringLiteral("B"), 1);
    // Each group of the loop appears once and the walk ends.
    QCOMPARE(groupPath(*m_db, QStringLiteral("1")), QStringLiteral("B/A"));
}

// One transaction in a form that a data table can hold; balance() hands the fields to
// addTransaction(). An empty payer or receiver means that the side has no account.
struct Movement
{
    QString type;
    double amount;
    QVariant payer;
    QVariant receiver;
    QString date;
};
// Makes the type known to QVariant, so that a QList of it can be a data column.
Q_DECLARE_METATYPE(Movement)

void tst_DataHelpers::balance_data()
{
    QTest::addColumn<QList<Movement>>("movements");
    QTest::addColumn<QString>("date");
    QTest::addColumn<double>("expected");

    const QString day = QStringLiteral("1389/05/10");
    // Account 5 is the one balance() asks about; the other numbers in these rows are the opposite
    // sides.
    const QList<Movement> payment{{QStringLiteral("0"), 500, 5, QVariant(), day}};
    QTest::newRow("payment before the date") << payment << QStringLiteral("1389/05/11") << -500.0;
    // The date is a bound that is itself left out: the same payment counts as -500 before
    // 1389/05/11 and as 0 before 1389/05/10.
    QTest::newRow("payment on the date is excluded") << payment << day << 0.0;
    // By side for every type: minus where the account pays, plus where it receives.
    QTest::newRow("payment received by the account counts plus")
        << QList<Movement>{{QStringLiteral("0"), 500, 7, 5, day}} << QStringLiteral("1389/05/11") << 500.0;
    // Paid 300 and received 40, so -300 + 40 = -260. The type plays no part in the sign.
    QTest::newRow("receipts by side") << QList<Movement>{{QStringLiteral("1"), 300, 5, QVariant(), day},
                                                         {QStringLiteral("1"), 40, 8, 5, day}}
                                      << QStringLiteral("1389/06/01") << -260.0;
    // The same rule for transfers: -1000 + 250 = -750.
    QTest::newRow("transfers by side")
        << QList<Movement>{{QStringLiteral("2"), 1000, 5, 9, day}, {QStringLiteral("2"), 250, 9, 5, day}}
        << QStringLiteral("1390/01/01") << -750.0;
    // The row counts once on each side, -500 + 500, and cancels out.
    QTest::newRow("payment from and to the same account adds nothing")
        << QList<Movement>{{QStringLiteral("0"), 500, 5, 5, day}} << QStringLiteral("1389/05/11") << 0.0;
    QTest::newRow("transfer to itself adds nothing")
        << QList<Movement>{{QStringLiteral("2"), 500, 5, 5, day}} << QStringLiteral("1389/05/11") << 0.0;
    // The ledger shows a row of an unknown type on its side, so the balance counts it there too.
    QTest::newRow("other accounts ignored, any type counted by side")
        << QList<Movement>{{QStringLiteral("0"), 500, 6, 7, day},
                           {QStringLiteral("3"), 900, 5, QVariant(), day},
                           {QStringLiteral("1"), 10, QVariant(), 5, QStringLiteral("1388/12/29")}}
        << QStringLiteral("1389/05/11") << -890.0;
    QTest::newRow("no movement") << QList<Movement>{} << QStringLiteral("1389/05/11") << 0.0;
}

void tst_DataHelpers::balance()
{
    QFETCH(QList<Movement>, movements);
    QFETCH(QString, date);
    QFETCH(double, expected);
    for (const Movement &m : movements)
        addTransaction(m.type, m.amount, m.payer, m.receiver, m.date);
    // In the mixed row the 500 between accounts 6 and 7 is left out, the 900 of unknown type
    // counts as paid and the 10 from the year before as received: -900 + 10 = -890.
    QCOMPARE(accountBalanceBefore(*m_db, QStringLiteral("5"), date), expected);
}

// The reference for compareWithSeparateSums(). It adds up the Transactions table directly and must
// stay independent of the monthly totals, or the comparison would prove nothing.
double tst_DataHelpers::separateSums(const QString &account, const QString &date)
{
    // The rule written out on its own: what the account received minus what it paid.
    double total = 0;
    // The first statement negates its own sum, so both results are simply added. A row with the
    // account on both sides is found by both statements and cancels out.
    for (const char *sql : {"Select -Sum(TransAmount) From Transactions Where AccIDPayer = :AccID "
                            "And TransDate < :Date",
                            "Select Sum(TransAmount) From Transactions Where AccIdReceiver = :AccID "
                            "And TransDate < :Date"}) {
        QSqlQuery query =
            m_db->exec(QString::fromLatin1(sql),
                       QVariantMap{{QStringLiteral(":AccID"), account}, {QStringLiteral(":Date"), date}});
        if (query.next())
            total += query.value(0).toDouble();
    }
    return total;
}

// The stage goes into the failure message, since the reported line is the same for each caller. A
// failed QVERIFY2 returns from this method alone; the calling test carries on with its next step.
void tst_DataHelpers::compareWithSeparateSums(const char *stage)
{
    // Bounds inside and between months, and texts that are not whole dates.
    static const QStringList bounds{
        QStringLiteral("1388/12/29"), QStringLiteral("1389/01/01"), QStringLiteral("1389/05/01"),
        QStringLiteral("1389/05/10"), QStringLiteral("1389/05/11"), QStringLiteral("1389/05/31"),
        QStringLiteral("1389/06/01"), QStringLiteral("1390/07/30"), QStringLiteral("1400/01/01"),
        QStringLiteral("1389/05"),    QStringLiteral("1389"),       QString(),
        QStringLiteral("1389/5/3"),   QStringLiteral("1389/05/10 ")};
    // These are the account ids that addRandomTransactions() draws; keep the two ranges in step.
    for (int account = 1; account <= 4; ++account) {
        const QString id = QString::number(account);
        // The two results are compared with ==. That works because the amounts are whole numbers
        // with small sums, which a double holds exactly in whatever order they are added.
        for (const QString &date : bounds)
            QVERIFY2(
                accountBalanceBefore(*m_db, id, date) == separateSums(id, date),
                qPrintable(QStringLiteral("%1: account %2 before '%3'").arg(QLatin1String(stage), id, date)));
    }
}

void tst_DataHelpers::addRandomTransactions(QRandomGenerator &random, int count)
{
    // The dates lie on and next to the bounds used in compareWithSeparateSums(): month ends, month
    // starts and two neighbouring days. An unpadded date and an empty one are among them, because
    // dates are compared as text.
    static const QStringList dates{QStringLiteral("1388/12/29"), QStringLiteral("1389/01/01"),
                                   QStringLiteral("1389/05/01"), QStringLiteral("1389/05/10"),
                                   QStringLiteral("1389/05/11"), QStringLiteral("1389/05/31"),
                                   QStringLiteral("1389/06/01"), QStringLiteral("1390/07/30"),
                                   QStringLiteral("1389/5/3"),   QString()};
    // One transaction for the lot (unless the test has one open): a commit per row is slow.
    std::optional<DbTransaction> transaction;
    // A second transaction cannot be started while one is open. In that case the rows belong to
    // the caller's transaction, and its rollback takes them back.
    if (!m_db->inTransaction())
        transaction.emplace(*m_db);
    for (int i = 0; i < count; ++i) {
        // The upper end of bounded() is excluded, so this gives 0 to 4, where 0 stands for no
        // account. Payer and receiver are drawn separately and can be the same account or both
        // missing.
        const int payer = random.bounded(0, 5);
        const int receiver = random.bounded(0, 5);
        // Types run from 0 to 3, so the type that balance_data() treats as unknown turns up too.
        // Amounts run from 1 to 99999.
        addTransaction(QString::number(random.bounded(0, 4)), random.bounded(1, 100000),
                       payer == 0 ? QVariant() : QVariant(payer),
                       receiver == 0 ? QVariant() : QVariant(receiver),
                       dates.at(random.bounded(dates.size())));
    }
    if (transaction)
        transaction->commit();
}

// The monthly totals must give what the plain sums give, also after the rows change under them
// in every way a writer can change them, after a rollback and on a new connection.
void tst_DataHelpers::balanceMatchesSeparateSumsThroughChanges()
{
    // The fixed seed lets a failing run be repeated.
    QRandomGenerator random(1389);
    // No balance is asked for before these rows exist, so the first comparison starts from a
    // filled table. The later batches arrive when balances have already been read.
    addRandomTransactions(random, 400);
    compareWithSeparateSums("first build");

    addRandomTransactions(random, 100);
    compareWithSeparateSums("after inserts");

    // The divisors in these updates are different primes, so some rows are changed more than once.
    // Row 35, for example, has its amount tripled here and its sides swapped below.
    execSql(*m_db,
            QStringLiteral("Update Transactions Set TransAmount = TransAmount * 3 Where TransId % 7 = 0"));
    // A new type must leave each balance as it was, since rows count by side.
    execSql(*m_db, QStringLiteral("Update Transactions Set TransType = '2' Where TransId % 11 = 0"));
    // SQL reads the right-hand sides from the row as it was before the update, so this swaps the
    // two accounts. What counted as minus for one of them now counts as plus.
    execSql(*m_db,
            QStringLiteral("Update Transactions Set AccIDPayer = AccIdReceiver, AccIdReceiver = AccIDPayer "
                           "Where TransId % 5 = 0"));
    // Moves rows into 1389/05 from other months, so the month they leave has to shrink as well as
    // the new one grow.
    execSql(*m_db, QStringLiteral("Update Transactions Set TransDate = '1389/05/11' Where TransId % 13 = 0"));
    // Takes the paying side away: the amount must leave the payer's balance and stay in the
    // receiver's.
    execSql(*m_db, QStringLiteral("Update Transactions Set AccIDPayer = NULL Where TransId % 17 = 0"));
    compareWithSeparateSums("after updates");

    execSql(*m_db, QStringLiteral("Delete From Transactions Where TransId % 3 = 0"));
    compareWithSeparateSums("after deletes");

    // The comparison inside the transaction shows that uncommitted rows count at once. The
    // rollback must then take the totals back together with the rows.
    startDbTransaction(*m_db);
    addRandomTransactions(random, 50);
    execSql(*m_db, QStringLiteral("Delete From Transactions Where TransId % 4 = 0"));
    compareWithSeparateSums("inside a transaction");
    rollbackDbTransaction(*m_db);
    compareWithSeparateSums("after a rollback");

    // The monthly totals belong to the connection, so after reopening the file they have to be
    // right again for rows that were written earlier.
    m_db->close();
    m_env->openDatabase(*m_db);
    addRandomTransactions(random, 20);
    compareWithSeparateSums("on a new connection");

    // Without a condition each account has to come back to exactly 0 in all months.
    execSql(*m_db, QStringLiteral("Delete From Transactions"));
    compareWithSeparateSums("after emptying the table");
}

void tst_DataHelpers::balanceOfAnIdThatIsNotANumber()
{
    addTransaction(QStringLiteral("0"), 500, 5, QVariant(), QStringLiteral("1389/05/10"));
    // Neither an empty id nor other text is an error; both give 0 and do not pick up the -500 of
    // account 5.
    QCOMPARE(accountBalanceBefore(*m_db, QString(), QStringLiteral("1389/05/11")), 0.0);
    QCOMPARE(accountBalanceBefore(*m_db, QStringLiteral("x"), QStringLiteral("1389/05/11")), 0.0);
    // Digits with a leading zero name the same account, as in the plain sums.
    QCOMPARE(accountBalanceBefore(*m_db, QStringLiteral("05"), QStringLiteral("1389/05/11")), -500.0);
}

void tst_DataHelpers::balanceReadsThroughIndexes()
{
    addTransaction(QStringLiteral("0"), 500, 5, 6, QStringLiteral("1389/05/10"));
    // The result is not needed. The call takes this connection through the balance code once
    // before the statements are explained.
    accountBalanceBefore(*m_db, QStringLiteral("5"), QStringLiteral("1389/05/11"));
    const QVariantMap params{{QStringLiteral(":AccID"), 5},
                             {QStringLiteral(":Month"), QStringLiteral("1389/05")},
                             {QStringLiteral(":Date"), QStringLiteral("1389/05/11")}};
    for (const QString &sql : {accountBalanceByMonthsSql(), accountBalanceSql()}) {
        QVariantMap bound = params;
        // Only one of the two statements has a :Month placeholder, so the value is taken out for
        // the other one.
        if (!sql.contains(QStringLiteral(":Month")))
            bound.remove(QStringLiteral(":Month"));
        // EXPLAIN QUERY PLAN lists the steps without running the statement; the fourth column
        // holds the readable text of a step.
        QSqlQuery plan = m_db->exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, bound);
        QStringList details;
        while (plan.next())
            details << plan.value(3).toString();
        const QString text = details.join(u'\n');
        // The text is SQLite's own wording: the account by equality, then a range of dates within
        // the same index. Renaming an index or changing the order of its columns makes this fail.
        QVERIFY2(text.contains(QStringLiteral("USING INDEX ixTransactionsPayer (AccIDPayer=? AND TransDate")),
                 qPrintable(text));
        QVERIFY2(text.contains(
                     QStringLiteral("USING INDEX ixTransactionsReceiver (AccIdReceiver=? AND TransDate")),
                 qPrintable(text));
        // A scan would read the whole table for one balance, with a cost that grows with each
        // transaction ever entered.
        QVERIFY2(!text.contains(QStringLiteral("SCAN Transactions")), qPrintable(text));
    }
    // The stored months are checked for the monthly statement alone. They must be reached through
    // the primary key, by account and then by earlier months.
    QSqlQuery plan = m_db->exec(QStringLiteral("EXPLAIN QUERY PLAN ") + accountBalanceByMonthsSql(), params);
    QStringList details;
    while (plan.next())
        details << plan.value(3).toString();
    QVERIFY2(details.contains(
                 QStringLiteral("SEARCH main.kvrBalanceMonths USING PRIMARY KEY (AccId=? AND Month<?)")),
             qPrintable(details.join(u'\n')));
}

void tst_DataHelpers::transactionsOneAtATime()
{
    startDbTransaction(*m_db);
    try {
        // This call has to throw; QFAIL is reached only if it returns.
        startDbTransaction(*m_db);
        QFAIL("a second transaction was started");
    } catch (const DbError &error) {
        QCOMPARE(error.message(), QStringLiteral("Database is already within a transaction"));
    }
    // The refused start must leave the first transaction open, so there is still one to roll back
    // here.
    rollbackDbTransaction(*m_db);
    QVERIFY(!m_db->inTransaction());
}

void tst_DataHelpers::rollbackDiscardsAndCommitKeeps()
{
    startDbTransaction(*m_db);
    execSql(*m_db, QStringLiteral("Insert Into Family (FamilyName, FamilyIcon) Values (?, 1)"),
            {QStringLiteral("a")});
    rollbackDbTransaction(*m_db);
    QCOMPARE(selectScalar(*m_db, QStringLiteral("Family"), QStringLiteral("Count(*)")), QStringLiteral("0"));

    startDbTransaction(*m_db);
    // The rollback above left Family empty, so nextId() gives 1, the key the last check looks for.
    // The number is read and used within one transaction.
    execSql(*m_db, QStringLiteral("Insert Into Family (FamilyId, FamilyName, FamilyIcon) Values (?, ?, 1)"),
            {nextId(*m_db, QStringLiteral("Family"), QStringLiteral("FamilyId"), 1), QStringLiteral("b")});
    commitDbTransaction(*m_db);
    QCOMPARE(selectScalar(*m_db, QStringLiteral("Family"), QStringLiteral("FamilyName"),
                          QStringLiteral("FamilyId = ?"), {1}),
             QStringLiteral("b"));
}

// The monthly totals live in this connection; a commit through another one (a second program,
// kelvaro-cli) must show in the next balance all the same.
void tst_DataHelpers::balanceSeesWritesOfAnotherConnection()
{
    const QString after = QStringLiteral("1389/06/01");
    // The balance is read once before the other connection writes. Totals kept from that read
    // would still say 1000 afterwards if the change went unnoticed.
    addTransaction(QStringLiteral("1"), 1000, QVariant(), 5, QStringLiteral("1389/05/10"));
    QCOMPARE(accountBalanceBefore(*m_db, QStringLiteral("5"), after), 1000.0);

    // Qt tells connections apart by name, so this one needs its own; both work on the same file.
    Database other(QStringLiteral("second"));
    other.open(m_db->filePath());
    // Account 5 pays 300 to account 6: 1000 - 300 = 700 for 5, and 300 for 6.
    execSql(other, QStringLiteral("Insert Into Transactions (TransTitle, TransDate, TransAmount, AccIDPayer, "
                                  "AccIdReceiver, TransType) Values ('t', '1389/05/12', 300, 5, 6, '0')"));
    QCOMPARE(accountBalanceBefore(*m_db, QStringLiteral("5"), after), 700.0);
    QCOMPARE(accountBalanceBefore(*m_db, QStringLiteral("6"), after), 300.0);

    // With 300 raised to 400 the balance is 1000 - 400 = 600, and once the receipt of 1000 is
    // deleted -400 is left. The transfer of 50 added at the end brings it to -350.
    execSql(other, QStringLiteral("Update Transactions Set TransAmount = 400 Where TransAmount = 300"));
    QCOMPARE(accountBalanceBefore(*m_db, QStringLiteral("5"), after), 600.0);
    execSql(other, QStringLiteral("Delete From Transactions Where TransAmount = 1000"));
    QCOMPARE(accountBalanceBefore(*m_db, QStringLiteral("5"), after), -400.0);
    // And this connection's own writes still count through the triggers.
    addTransaction(QStringLiteral("2"), 50, 6, 5, QStringLiteral("1389/05/20"));
    QCOMPARE(accountBalanceBefore(*m_db, QStringLiteral("5"), after), -350.0);
}

// Sorted by name, so the result does not depend on the order of the inserts. An empty table gives
// empty text.
static QString familyNames(Database &db)
{
    QSqlQuery query = db.exec(QStringLiteral("Select FamilyName From Family Order By FamilyName"));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names.join(u',');
}

// A writer called inside a caller's transaction: its commit leaves the decision to the caller,
// its failure takes back only what it wrote.
void tst_DataHelpers::joinedWriterUndoesOnlyItsOwnStatements()
{
    const QString insert = QStringLiteral("Insert Into Family (FamilyName, FamilyIcon) Values (?, 1)");
    {
        // The guards end at the closing braces, so the blocks set the order of the steps; moving a
        // check across a brace changes what it sees.
        DbTransaction caller(*m_db);
        execSql(*m_db, insert, {QStringLiteral("a")});
        {
            // JoinOpen allows this guard while the caller's transaction is open. Leaving the block
            // takes back b and must not touch a.
            DbTransaction writer(*m_db, DbTransaction::Mode::JoinOpen);
            execSql(*m_db, insert, {QStringLiteral("b")});
            // Left without commit, as a writer that threw.
        }
        {
            DbTransaction writer(*m_db, DbTransaction::Mode::JoinOpen);
            execSql(*m_db, insert, {QStringLiteral("c")});
            writer.commit();
        }
        // The commit of c ended the writer's part only; the transaction is still the caller's.
        QVERIFY(m_db->inTransaction());
        QCOMPARE(familyNames(*m_db), QStringLiteral("a,c"));
        // The caller rolls back: the joined writer's committed row goes too.
    }
    QCOMPARE(familyNames(*m_db), QString());

    {
        // With nothing open to join, the same mode starts a transaction of its own. Its commit is
        // then final: d stays and no transaction is left open.
        DbTransaction alone(*m_db, DbTransaction::Mode::JoinOpen);
        execSql(*m_db, insert, {QStringLiteral("d")});
        alone.commit();
    }
    QVERIFY(!m_db->inTransaction());
    QCOMPARE(familyNames(*m_db), QStringLiteral("d"));
}

void tst_DataHelpers::idTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("bound");

    QTest::newRow("empty is NULL") << QString() << QVariant();
    QTest::newRow("empty text is NULL") << QStringLiteral("") << QVariant();
    QTest::newRow("blank is NULL") << QStringLiteral("  ") << QVariant();
    // The expected type is spelled out as qlonglong, because idTexts() reads it to decide which
    // storage type to expect.
    QTest::newRow("digits are a number") << QStringLiteral("12") << QVariant(qlonglong(12));
    QTest::newRow("other text stays text") << QStringLiteral("x1") << QVariant(QStringLiteral("x1"));
}

void tst_DataHelpers::idTexts()
{
    QFETCH(QString, text);
    QFETCH(QVariant, bound);

    const QVariant value = sqlId(text);
    // Null is compared first and the value only when there is one.
    QCOMPARE(value.isNull(), bound.isNull());
    if (!bound.isNull())
        QCOMPARE(value, bound);
    // Stored in an INTEGER column, an empty id is NULL, never ''.
    execSql(*m_db, QStringLiteral("Insert Into Transactions (TransId, AccIDPayer) Values (1, ?)"), {value});
    // typeof() tells how SQLite stored the value. An INTEGER column keeps text that is not a
    // number as text, so '' would show up here as "text" instead of "null".
    const QString type =
        selectScalar(*m_db, QStringLiteral("Transactions"), QStringLiteral("typeof(AccIDPayer)"));
    QCOMPARE(type, bound.isNull() ? QStringLiteral("null")
                                  : (bound.typeId() == QMetaType::LongLong ? QStringLiteral("integer")
                                                                           : QStringLiteral("text")));
}

void tst_DataHelpers::amountsReadAsPlainDecimals_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");

    QTest::newRow("fifteen digits") << 999999999999999.0 << QStringLiteral("999999999999999");
    QTest::newRow("sixteen digits") << 1234567890123456.0 << QStringLiteral("1234567890123456");
    // Formatting with a limited number of digits would switch to an exponent at this size. The
    // value itself is exact in a double, so each digit can be expected.
    QTest::newRow("seventeen digits, never 1.23e+16") << 1e16 << QStringLiteral("10000000000000000");
    QTest::newRow("negative") << -300000.0 << QStringLiteral("-300000");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
    QTest::newRow("a fraction, as written") << 1234.5 << QStringLiteral("1234.5");
}

void tst_DataHelpers::amountsReadAsPlainDecimals()
{
    QFETCH(double, amount);
    QFETCH(QString, text);

    execSql(*m_db, QStringLiteral("Insert Into Transactions (TransId, TransAmount) Values (1, ?)"), {amount});
    // No condition is needed, as the table holds just the row inserted above.
    QCOMPARE(selectScalar(*m_db, QStringLiteral("Transactions"), QStringLiteral("TransAmount")), text);
}

QTEST_GUILESS_MAIN(tst_DataHelpers)
#include "tst_datahelpers.moc"
