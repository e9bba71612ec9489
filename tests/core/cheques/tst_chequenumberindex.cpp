/*
 * Checks what opening a database does about the rule that a bank account has a cheque number only
 * once. writeVersion1 leaves a file marked as version 1 in the test environment, and a test then
 * opens the same file again, which is when the upgrade runs. The outcome is read from the version
 * stored in the file, SQLite's own list of indexes and the error log on disk.
 */
#include "TestEnv.h"
#include "core/DataFolder.h"
#include "db/ChequeNumberIndex.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/Schema.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

// The schema step of version 2: a unique index on the cheque number of each bank account, and a
// database whose cheques already share numbers keeping them, without the index, with every shared
// number in the error log.
class TestChequeNumberIndex : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newDatabaseRefusesASecondNumber();
    void upgradeWithoutDuplicatesAddsTheIndex();
    void upgradeWithDuplicatesKeepsThemAndLogs();

private:
    // A file of version 1 holding the cheques (account, number) given, then closed.
    void writeVersion1(const QList<QStringList> &cheques);
    bool hasIndex(Database &db);
    QString errorLog() const;

    std::unique_ptr<TestEnv> m_env;
};

void TestChequeNumberIndex::init()
{
    m_env = std::make_unique<TestEnv>();
}

void TestChequeNumberIndex::cleanup()
{
    m_env.reset();
}

void TestChequeNumberIndex::writeVersion1(const QList<QStringList> &cheques)
{
    Database db;
    m_env->openDatabase(db);
    // The file is created with the current schema and then turned back. The index has to go first,
    // or it would refuse the second cheque with the same number.
    db.exec(QStringLiteral("DROP INDEX ") + ChequeNumberIndex::IndexName);
    // Keys count up from 1 in list order; the duplicates test relies on this when it expects
    // cheques 1, 3 and 4, 5 in the log.
    int id = 0;
    for (const QStringList &cheque : cheques)
        db.exec(QStringLiteral("INSERT INTO Checks (ChkID, ChkAccId, ChkNo, ChkStatus) VALUES (?, ?, ?, 1)"),
                {++id, cheque.at(0), cheque.at(1)});
    // With the version set back, the next open takes the file for an old one and runs the upgrade.
    db.exec(QStringLiteral("PRAGMA user_version = 1"));
}

bool TestChequeNumberIndex::hasIndex(Database &db)
{
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT Count(*) FROM sqlite_master WHERE type = 'index' AND name = ?"),
                {ChequeNumberIndex::IndexName});
    return query.next() && query.value(0).toInt() == 1;
}

QString TestChequeNumberIndex::errorLog() const
{
    QFile file(dataFilePath(QStringLiteral("ErrorLog.log")));
    // A log that cannot be opened, such as one never written, reads as empty text.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TestChequeNumberIndex::newDatabaseRefusesASecondNumber()
{
    Database db;
    m_env->openDatabase(db);
    QVERIFY(currentSchemaVersion() >= 2);
    QVERIFY(hasIndex(db));
    const QString insert = QStringLiteral("INSERT INTO Checks (ChkID, ChkAccId, ChkNo) VALUES (?, ?, ?)");
    db.exec(insert, {1, QStringLiteral("1"), QStringLiteral("310")});
    // The index covers account and number together, so account 2 may have 310 as well. The third
    // insert has a fresh key, so it is the repeated pair 1, 310 that fails.
    db.exec(insert, {2, QStringLiteral("2"), QStringLiteral("310")});
    QVERIFY_THROWS_EXCEPTION(DbError, db.exec(insert, {3, QStringLiteral("1"), QStringLiteral("310")}));
}

void TestChequeNumberIndex::upgradeWithoutDuplicatesAddsTheIndex()
{
    writeVersion1({{"1", "310"}, {"2", "310"}, {"1", "311"}});
    QCOMPARE(Database::fileSchemaVersion(databaseFilePath()), 1);

    Database db;
    m_env->openDatabase(db);
    QCOMPARE(Database::fileSchemaVersion(databaseFilePath()), currentSchemaVersion());
    QVERIFY(hasIndex(db));
    QVERIFY(errorLog().isEmpty());
}

void TestChequeNumberIndex::upgradeWithDuplicatesKeepsThemAndLogs()
{
    writeVersion1({{"1", "310"}, {"1", "311"}, {"1", "310"}, {"2", "500"}, {"2", "500"}, {"2", "501"}});

    Database db;
    m_env->openDatabase(db);
    // The version moves on even though the index is left out, so the version alone does not tell
    // whether the index exists.
    QCOMPARE(Database::fileSchemaVersion(databaseFilePath()), currentSchemaVersion());
    QVERIFY(!hasIndex(db));
    QSqlQuery count = db.exec(QStringLiteral("SELECT Count(*) FROM Checks"));
    QVERIFY(count.next());
    QCOMPARE(count.value(0).toInt(), 6);

    // Six cheques hold two shared numbers, 310 on account 1 and 500 on account 2, and the log has
    // one line for each such number, not for each cheque.
    const QStringList lines = errorLog().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).startsWith(QStringLiteral(
        "شماره چک 310 در حساب بانکی با کد 1 بیش از یک بار ثبت شده است (چک‌های 1، 3)؛")));
    QVERIFY(lines.at(1).startsWith(QStringLiteral(
        "شماره چک 500 در حساب بانکی با کد 2 بیش از یک بار ثبت شده است (چک‌های 4، 5)؛")));

    // Opening again upgrades nothing and logs nothing more.
    db.close();
    Database again;
    m_env->openDatabase(again);
    QCOMPARE(errorLog().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 2);
}

QTEST_GUILESS_MAIN(TestChequeNumberIndex)
#include "tst_chequenumberindex.moc"
