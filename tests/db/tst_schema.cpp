// The database a first start creates, and the fixes a restore runs on older data.
#include "TestEnv.h"

#include "core/DataFolder.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/PostRestoreUpgrade.h"
#include "db/Schema.h"

#include <QFile>
#include <QSqlRecord>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The first column of the statement's only row.
QVariant scalar(Database &db, const QString &sql)
{
    // With no row the result is an empty QVariant, which reads as 0 or as empty text, the same as
    // a NULL. A check against 0 therefore does not prove that a row was found.
    QSqlQuery query = db.exec(sql);
    return query.next() ? query.value(0) : QVariant();
}
} // namespace

// Each test makes its own TestEnv and Database as local variables, with the environment first.
// Locals are destroyed in reverse order, so the connection is gone before the environment it was
// opened through.
class tst_Schema : public QObject
{
    Q_OBJECT

private slots:
    void firstStartCreatesEveryTable_data();
    void firstStartCreatesEveryTable();
    void newDatabaseHasDefaultTagsAndEmptyHafez();
    void reopeningKeepsData();
    void persianTextAndNullIdsRoundTrip();
    void insertWithoutKeyFollowsExplicitKeys();
    void olderFileGetsNumbersGivenOnce();
    void datesCompareAsText();
    void upgradeAddsTagsOnlyWhenNone();
    void upgradeGivesKindToAccountsWithout();
    void nestedTransactionFails();
    void guardRollsBackUnlessCommitted();
};

void tst_Schema::firstStartCreatesEveryTable_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    // Each row names a table and its columns in the order in which the table declares them.
    // Spelling and order both count, so a column added to the schema has to be added here at the
    // same place.
    QTest::newRow("Transactions") << u"Transactions"_s
                                  << QStringList{u"TransId"_s,     u"TransTitle"_s,  u"TransDate"_s,
                                                 u"TransAmount"_s, u"AccIDPayer"_s,  u"AccIdReceiver"_s,
                                                 u"GrpCode"_s,     u"BudgetID"_s,    u"TransType"_s,
                                                 u"FamilyId"_s,    u"TagId"_s,       u"KharjType"_s,
                                                 u"IsAuto"_s,      u"TransAmount2"_s};
    QTest::newRow("PayeeTrans") << u"PayeeTrans"_s << QStringList{u"TransId"_s, u"PayeeId"_s};
    QTest::newRow("Payees") << u"Payees"_s
                            << QStringList{u"PayeeID"_s, u"Name"_s, u"Desc"_s, u"AccType"_s, u"UnitId"_s};
    QTest::newRow("Groups") << u"Groups"_s
                            << QStringList{u"GrpCode"_s, u"GrpTitle"_s, u"GrpType"_s, u"Parent"_s};
    QTest::newRow("Tags") << u"Tags"_s << QStringList{u"TagId"_s, u"TagTitle"_s, u"TagIcon"_s};
    QTest::newRow("Family") << u"Family"_s << QStringList{u"FamilyId"_s, u"FamilyName"_s, u"FamilyIcon"_s};
    QTest::newRow("CheckBooks") << u"CheckBooks"_s << QStringList{u"ID"_s,      u"AccId"_s, u"CreateDate"_s,
                                                                  u"StartNo"_s, u"Qty"_s,   u"EndNo"_s};
    QTest::newRow("Checks") << u"Checks"_s
                            << QStringList{u"ChkID"_s,     u"ChkDate"_s,       u"ChkNo"_s,
                                           u"ChkAccId"_s,  u"ChkBabat"_s,      u"ChkDarVajh"_s,
                                           u"ChkAmount"_s, u"ChkTransId"_s,    u"ChkReceiverID"_s,
                                           u"ChkStatus"_s, u"ChkIsReminder"_s, u"ChkRemiderDay"_s,
                                           u"ChkGrpCode"_s};
    QTest::newRow("Loans") << u"Loans"_s
                           << QStringList{u"LoanId"_s,       u"Title"_s,   u"LoanDate"_s,  u"TotalValue"_s,
                                          u"InterestRate"_s, u"Term"_s,    u"AccID"_s,     u"DownPayment"_s,
                                          u"TotalPayBack"_s, u"TransId"_s, u"FirstTerm"_s, u"ReminderDay"_s,
                                          u"IsReminder"_s};
    QTest::newRow("LoanTerms") << u"LoanTerms"_s
                               << QStringList{u"LoanId"_s,  u"TermNo"_s, u"DueDate"_s, u"TermValue"_s,
                                              u"PayDate"_s, u"AccId"_s,  u"TransId"_s};
    QTest::newRow("Reminders") << u"Reminders"_s
                               << QStringList{u"RemId"_s,   u"RemTitle"_s, u"RemType"_s,   u"RemRefrence"_s,
                                              u"RemDate"_s, u"RemTime"_s,  u"RemDueDate"_s};
    QTest::newRow("BudgetYears") << u"BudgetYears"_s << QStringList{u"bgyId"_s, u"bgyYear"_s};
    QTest::newRow("Budget") << u"Budget"_s
                            << QStringList{u"bgID"_s, u"bgyId"_s, u"GrpId"_s, u"BudgetType"_s,
                                           u"BudgetValue"_s};
    QTest::newRow("Feeds") << u"Feeds"_s << QStringList{u"FileName"_s, u"Text"_s, u"UserRead"_s};
    QTest::newRow("Hafez") << u"Hafez"_s << QStringList{u"IndexId"_s, u"Title"_s, u"FullText"_s};
    QTest::newRow("UserPrivate") << u"UserPrivate"_s << QStringList{u"IsPasswordCheck"_s, u"Pass"_s};
    QTest::newRow("SmsMessages") << u"SmsMessages"_s
                                 << QStringList{u"TransId"_s, u"SmsDate"_s, u"SmsTime"_s, u"SmsAmount"_s,
                                                u"SmsBalance"_s};
    QTest::newRow("RecurringRules") << u"RecurringRules"_s
                                    << QStringList{u"RuleId"_s,     u"TransTitle"_s,      u"TransAmount"_s,
                                                   u"AccIDPayer"_s, u"AccIdReceiver"_s,   u"GrpCode"_s,
                                                   u"TransType"_s,  u"FamilyId"_s,        u"TagId"_s,
                                                   u"KharjType"_s,  u"StartDate"_s,       u"EveryCount"_s,
                                                   u"EveryUnit"_s,  u"MonthDay"_s,        u"FridayMove"_s,
                                                   u"EndDate"_s,    u"TimesCount"_s,      u"IsAutomatic"_s,
                                                   u"DaysAhead"_s,  u"RemindedThrough"_s, u"DoneThrough"_s};
    QTest::newRow("RecurringPosted") << u"RecurringPosted"_s
                                     << QStringList{u"RuleId"_s, u"OccurrenceDate"_s, u"TransId"_s};
    QTest::newRow("StatementMappings")
        << u"StatementMappings"_s << QStringList{u"AccID"_s, u"Header"_s, u"Mapping"_s};
    QTest::newRow("StatementReferences")
        << u"StatementReferences"_s << QStringList{u"TransId"_s, u"Reference"_s};
    QTest::newRow("SavedSearches") << u"SavedSearches"_s
                                   << QStringList{u"SearchId"_s, u"Name"_s, u"Criteria"_s};
    QTest::newRow("Units") << u"Units"_s << QStringList{u"UnitId"_s, u"Name"_s, u"Symbol"_s, u"Decimals"_s};
    QTest::newRow("UnitPrices") << u"UnitPrices"_s << QStringList{u"UnitId"_s, u"PriceDate"_s, u"Price"_s};
}

void tst_Schema::firstStartCreatesEveryTable()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    TestEnv env;
    // Without this check a file that was already there could pass for one made by a first start.
    QVERIFY(!QFile::exists(databaseFilePath()));
    Database db;
    env.openDatabase(db);
    QVERIFY(QFile::exists(databaseFilePath()));
    QVERIFY(db.tableNames().contains(table));
    QStringList actual;
    QSqlQuery info = db.exec(u"SELECT name FROM pragma_table_info(?) ORDER BY cid"_s, {table});
    while (info.next())
        actual << info.value(0).toString();
    QCOMPARE(actual, columns);
}

void tst_Schema::newDatabaseHasDefaultTagsAndEmptyHafez()
{
    TestEnv env;
    Database db;
    env.openDatabase(db);
    QSqlQuery tags = db.exec(u"SELECT TagId, TagTitle, TagIcon FROM Tags ORDER BY TagId"_s);
    // The position in this list fixes the other two values: entry i has TagId i + 1 and icon i, so
    // the first tag is 1 with icon 0 and the last is 5 with icon 4.
    const QStringList titles = {u"گروه سياه"_s, u"گروه آبي"_s, u"گروه سبز"_s, u"گروه قرمز"_s, u"گروه زرد"_s};
    for (int i = 0; i < titles.size(); ++i) {
        QVERIFY(tags.next());
        QCOMPARE(tags.value(0).toInt(), i + 1);
        QCOMPARE(tags.value(1).toString(), titles.at(i));
        QCOMPARE(tags.value(2).toInt(), i);
    }
    // There must be no sixth tag.
    QVERIFY(!tags.next());
    QCOMPARE(scalar(db, u"SELECT Count(*) FROM Hafez"_s).toInt(), 0);
}

void tst_Schema::reopeningKeepsData()
{
    TestEnv env;
    {
        // The inner block closes this connection before the next one opens, as a restart of the
        // program would.
        Database db;
        env.openDatabase(db);
        // With one default tag removed, adding the defaults a second time would show in the count.
        // On an untouched table, 5 would prove nothing.
        db.exec(u"DELETE FROM Tags WHERE TagId = 5"_s);
        db.exec(u"INSERT INTO Payees (PayeeID, Name, AccType) VALUES (1, 'x', '1')"_s);
    }
    Database db;
    env.openDatabase(db);
    QSqlQuery tags = db.exec(u"SELECT Count(*) FROM Tags"_s);
    QVERIFY(tags.next());
    QCOMPARE(tags.value(0).toInt(), 4); // the schema step does not run twice
    QCOMPARE(scalar(db, u"SELECT Count(*) FROM Payees"_s).toInt(), 1);
}

void tst_Schema::persianTextAndNullIdsRoundTrip()
{
    TestEnv env;
    Database db;
    env.openDatabase(db);
    // The title mixes the Arabic and Persian forms of two letters with quotes, a semicolon and a
    // comment sign. It has to come back character for character, with neither letter form turned
    // into the other.
    const QString title = u"خريد نان و شیر ‌ای 'قدیمی'; -- \"ك/ک ي/ی\""_s;
    db.exec(
        u"INSERT INTO Transactions (TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, TransType)"
        " VALUES (?, ?, ?, ?, ?, ?)"_s,
        {title, u"1405/10/01"_s, 1250000.0, 3, QVariant(), u"0"_s});
    // SQLite does the null test itself and returns 1, which shows that the empty QVariant was
    // stored as NULL and not as 0 or ''.
    QSqlQuery row = db.exec(u"SELECT TransTitle, AccIdReceiver IS NULL, TransAmount FROM Transactions"_s);
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toString(), title);
    QCOMPARE(row.value(1).toInt(), 1);
    QCOMPARE(row.value(2).toDouble(), 1250000.0);
    // "AccIdReceiver <> ''" is not satisfied by NULL.
    QCOMPARE(scalar(db, u"SELECT Count(*) FROM Transactions WHERE AccIdReceiver <> ''"_s).toInt(), 0);
}

void tst_Schema::insertWithoutKeyFollowsExplicitKeys()
{
    TestEnv env;
    Database db;
    env.openDatabase(db);
    // The keys are given out of order, 40 and then 7. The row without a key must follow the
    // largest one and get 41, not 8.
    db.exec(u"INSERT INTO Transactions (TransId, TransTitle) VALUES (40, 'a')"_s);
    db.exec(u"INSERT INTO Transactions (TransId, TransTitle) VALUES (7, 'b')"_s);
    db.exec(u"INSERT INTO Transactions (TransTitle) VALUES ('c')"_s);
    QCOMPARE(scalar(db, u"SELECT Max(TransId) FROM Transactions"_s).toInt(), 41);
    // The number of a deleted row is not given again, not even that of the last one.
    db.exec(u"DELETE FROM Transactions WHERE TransId = 41"_s);
    // After the delete the largest id in the table is 40 again. A plain INTEGER PRIMARY KEY would
    // give 41 once more; AUTOINCREMENT remembers the highest number used and gives 42.
    db.exec(u"INSERT INTO Transactions (TransTitle) VALUES ('d')"_s);
    QCOMPARE(scalar(db, u"SELECT TransId FROM Transactions WHERE TransTitle = 'd'"_s).toInt(), 42);
}

// A file of the version before: Transactions without AUTOINCREMENT, rows up to 12, a loan that
// still names row 40, deleted long ago.
void tst_Schema::olderFileGetsNumbersGivenOnce()
{
    TestEnv env;
    // Puts the statements of all indexes on Transactions into one text. Sorting by name in the
    // inner query makes the texts from before and after the upgrade comparable.
    const QString describeIndexes =
        u"SELECT group_concat(sql, ' | ') FROM (SELECT sql FROM sqlite_master WHERE type = 'index' "
        "AND tbl_name = 'Transactions' ORDER BY name)"_s;
    // Describes each column by name, type and place in the primary key.
    const QString describeColumns =
        u"SELECT group_concat(name || ' ' || type || ' ' || pk, ', ') FROM pragma_table_info('Transactions')"_s;
    // Declared outside the block, because the texts are needed after the first connection has
    // closed.
    QString indexes;
    QString columns;
    {
        // Starts from a database with the present schema and turns it back into an older one, so
        // the expected indexes and columns come from the schema itself and not from a copy kept
        // here.
        Database db;
        env.openDatabase(db);
        indexes = scalar(db, describeIndexes).toString();
        columns = scalar(db, describeColumns).toString();
        // Dropping the table drops its indexes too, which is why they are created again below from
        // the saved text.
        db.exec(u"DROP TABLE Transactions"_s);
        // Besides AUTOINCREMENT this table has no TransAmount2, a column that a new database does
        // have. The upgrade must add it, or the comparison of the columns below fails.
        db.exec(
            u"CREATE TABLE Transactions (TransId INTEGER PRIMARY KEY, TransTitle TEXT, TransDate TEXT, "
            "TransAmount REAL, AccIDPayer INTEGER, AccIdReceiver INTEGER, GrpCode INTEGER, BudgetID INTEGER, "
            "TransType TEXT, FamilyId TEXT, TagId TEXT, KharjType TEXT, IsAuto TEXT)"_s);
        // Splits at the separator used in describeIndexes, so no index statement may contain " | "
        // itself.
        for (const QString &index : indexes.split(u" | "_s))
            db.exec(index);
        // SQLite keeps the highest number given for each AUTOINCREMENT table here. It is emptied
        // so that nothing remembered from the present schema can help the upgrade find its
        // starting number.
        db.exec(u"DELETE FROM sqlite_sequence"_s);
        db.exec(u"INSERT INTO Transactions (TransId, TransTitle, TransAmount, AccIDPayer, IsAuto) VALUES "
                "(3, 'خرید نان', 1500, 7, NULL), (12, 'قسط', 900, 7, '1')"_s);
        // No transaction 40 exists. If the number were given out again, this loan would point at a
        // payment that has nothing to do with it.
        db.exec(u"INSERT INTO Loans (LoanId, Title, TransId) VALUES (1, 'وام', 40)"_s);
        // Set last, when the old state is complete; the next open finds version 3 and has to bring
        // the file up to the current version.
        db.exec(u"PRAGMA user_version = 3"_s);
    }
    // Makes sure that the saved text is not empty, since two empty texts would also compare as
    // equal.
    QVERIFY(indexes.contains(u"ixTransactionsDateGroup"_s));
    QCOMPARE(Database::fileSchemaVersion(databaseFilePath()), 3);

    Database db;
    env.openDatabase(db);
    QCOMPARE(Database::fileSchemaVersion(databaseFilePath()), currentSchemaVersion());
    QVERIFY(scalar(db, u"SELECT sql FROM sqlite_master WHERE name = 'Transactions'"_s)
                .toString()
                .contains(u"AUTOINCREMENT"_s));
    // The same columns, indexes and rows as before.
    QCOMPARE(scalar(db, describeColumns).toString(), columns);
    QCOMPARE(scalar(db, describeIndexes).toString(), indexes);
    // Coalesce is needed because joining with NULL gives NULL, and group_concat leaves NULLs out:
    // row 3, whose IsAuto is NULL, would vanish from the text. The amounts read as 1500.0 and
    // 900.0 because the column is REAL.
    QCOMPARE(scalar(db, u"SELECT group_concat(TransId || ' ' || TransTitle || ' ' || TransAmount || ' ' || "
                        "AccIDPayer || ' ' || Coalesce(IsAuto, '-'), ', ') FROM Transactions"_s)
                 .toString(),
             u"3 خرید نان 1500.0 7 -, 12 قسط 900.0 7 1"_s);
    // No table of this name may be left in the file once the upgrade is done.
    QVERIFY(!db.tableNames().contains(u"kvrTransactionsNumberedOnce"_s));
    // New rows start above every number something names.
    db.exec(u"INSERT INTO Transactions (TransTitle) VALUES ('new')"_s);
    // The loan's 40 counts although the largest row is 12, so the new row gets 41 and not 13.
    QCOMPARE(scalar(db, u"SELECT TransId FROM Transactions WHERE TransTitle = 'new'"_s).toInt(), 41);
}

void tst_Schema::datesCompareAsText()
{
    TestEnv env;
    Database db;
    env.openDatabase(db);
    // The dates go in out of order, two inside the range and one just outside each end. Year,
    // month and day have a fixed width, so text order is date order even across the turn of the
    // year.
    for (const QString &date : {u"1390/01/01"_s, u"1389/12/29"_s, u"1390/01/02"_s, u"1389/12/28"_s})
        db.exec(u"INSERT INTO Transactions (TransDate) VALUES (?)"_s, {date});
    // BETWEEN includes both ends, so 1389/12/29 and 1390/01/01 are found while the days before and
    // after them are not.
    QSqlQuery range = db.exec(
        u"SELECT TransDate FROM Transactions WHERE TransDate BETWEEN :From AND :To ORDER BY TransDate"_s,
        QVariantMap{{u":From"_s, u"1389/12/29"_s}, {u":To"_s, u"1390/01/01"_s}});
    QStringList dates;
    while (range.next())
        dates << range.value(0).toString();
    QCOMPARE(dates, (QStringList{u"1389/12/29"_s, u"1390/01/01"_s}));
}

void tst_Schema::upgradeAddsTagsOnlyWhenNone()
{
    TestEnv env;
    Database db;
    env.openDatabase(db);
    db.exec(u"DELETE FROM Tags"_s);
    // A single tag of the user's own is enough: the upgrade must neither add the defaults beside
    // it nor change its title.
    db.exec(u"INSERT INTO Tags (TagId, TagTitle, TagIcon) VALUES (9, 'مال من', 2)"_s);
    postRestoreUpgrade(db);
    QCOMPARE(scalar(db, u"SELECT Count(*) FROM Tags"_s).toInt(), 1);
    QCOMPARE(scalar(db, u"SELECT TagTitle FROM Tags"_s).toString(), u"مال من"_s);

    // With the table empty, the same call has to bring back the five default tags.
    db.exec(u"DELETE FROM Tags"_s);
    postRestoreUpgrade(db);
    QCOMPARE(scalar(db, u"SELECT Count(*) FROM Tags"_s).toInt(), 5);
}

void tst_Schema::upgradeGivesKindToAccountsWithout()
{
    TestEnv env;
    Database db;
    env.openDatabase(db);
    // Two accounts have no kind and one has '2'. The upgrade must set '0' where the value is NULL
    // and leave the '2' alone.
    db.exec(
        u"INSERT INTO Payees (PayeeID, Name, AccType) VALUES (1, 'a', NULL), (2, 'b', '2'), (3, 'c', NULL)"_s);
    postRestoreUpgrade(db);
    QSqlQuery kinds = db.exec(u"SELECT AccType FROM Payees ORDER BY PayeeID"_s);
    QStringList values;
    while (kinds.next())
        values << kinds.value(0).toString();
    QCOMPARE(values, (QStringList{u"0"_s, u"2"_s, u"0"_s}));
}

void tst_Schema::nestedTransactionFails()
{
    TestEnv env;
    Database db;
    env.openDatabase(db);
    db.startTransaction();
    // The refused second start must not end the first transaction, which the rollback below still
    // needs.
    QVERIFY_THROWS_EXCEPTION(DbError, db.startTransaction());
    db.rollback();
    QVERIFY(!db.inTransaction());
}

void tst_Schema::guardRollsBackUnlessCommitted()
{
    TestEnv env;
    Database db;
    env.openDatabase(db);
    try {
        // The guard lives inside the try block, so it is destroyed while the exception leaves the
        // block. The rollback is therefore done before the code in the catch runs.
        DbTransaction transaction(db);
        db.exec(u"INSERT INTO Payees (PayeeID, Name) VALUES (1, 'lost')"_s);
        // Fails because there is no such table, so the commit below is not reached and the row
        // inserted just before has to go as well.
        db.exec(u"INSERT INTO NoSuchTable VALUES (1)"_s);
        transaction.commit();
        QFAIL("the failing statement did not throw");
    } catch (const DbError &error) {
        QVERIFY(error.message().contains(u"NoSuchTable"_s));
    }
    QVERIFY(!db.inTransaction());
    {
        // This start succeeds only if the first guard left no transaction open.
        DbTransaction transaction(db);
        db.exec(u"INSERT INTO Payees (PayeeID, Name) VALUES (2, 'kept')"_s);
        transaction.commit();
    }
    // Joins the names of all rows, so a surviving 'lost' would show up beside 'kept'.
    QCOMPARE(scalar(db, u"SELECT group_concat(Name) FROM Payees"_s).toString(), u"kept"_s);
}

QTEST_GUILESS_MAIN(tst_Schema)
#include "tst_schema.moc"
