#include "TestEnv.h"
#include "core/DataFolder.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QProcess>
#include <QTest>

// A statement that meets another program's lock: the window's connection gives up within its
// short busy timeout with a message that says why, and writes once the lock is gone.
class TestDatabaseBusy : public QObject
{
    Q_OBJECT

private slots:
    void writeBehindALongReader();
};

void TestDatabaseBusy::writeBehindALongReader()
{
    TestEnv env;
    Database db;
    env.openDatabase(db);
    db.close();
    db.open(databaseFilePath(), Database::InterfaceBusyTimeoutMs);

    // A reader in a process of its own, inside its transaction: a writer cannot commit until it
    // leaves.
    QProcess reader;
    reader.start(QStringLiteral("sqlite3"), {databaseFilePath()});
    QVERIFY2(reader.waitForStarted(), "sqlite3 is not installed");
    reader.write("BEGIN;\nSELECT 'reading', Count(*) FROM Payees;\n");
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += reader.readAllStandardOutput()).startsWith("reading|"), 30000);

    const QString insert = QStringLiteral("INSERT INTO Payees (PayeeID, Name) VALUES (?, ?)");
    try {
        db.exec(insert, {501, QStringLiteral("پس از قفل")});
        QFAIL("the write went through a reader's lock");
    } catch (const DbError &error) {
        QCOMPARE(error.cause(), DbError::Cause::Busy);
        QCOMPARE(error.message(), Database::BusyMessage);
    }
    reader.write("COMMIT;\n");
    reader.closeWriteChannel();
    QVERIFY(reader.waitForFinished(10000));
    db.exec(insert, {501, QStringLiteral("پس از قفل")});
    QSqlQuery count = db.exec(QStringLiteral("SELECT Count(*) FROM Payees WHERE PayeeID = 501"));
    QVERIFY(count.next());
    QCOMPARE(count.value(0).toInt(), 1);
}

QTEST_GUILESS_MAIN(TestDatabaseBusy)
#include "tst_databasebusy.moc"
