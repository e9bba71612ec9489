/*
 * Runs the transaction search over the fixture household and checks the rows, their order and the
 * sums. A table of criteria maps goes through criteriaOf into TransactionSearch::run, and the ids
 * that come back are compared as an ordered list. The other tests look at the folded title keys
 * behind the text search: that they follow each kind of write, that an upgrade fills them in, and
 * that the bulk fold agrees with the ordinary one. Each test builds its own fixture, so the edits
 * and dropped tables of one do not reach another.
 */
#include "SearchFixture.h"
#include "core/SearchKey.h"
#include "core/search/TransactionSearch.h"
#include "db/DerivedTables.h"
#include "db/SearchKeySql.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>

// The search through every transaction: each criterion alone and combined, over texts typed with
// Arabic and Persian letters, three kinds of digits and the half-space.
class TestTransactionSearch : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatEveryCriterionAsks_data();
    void findsWhatEveryCriterionAsks();
    void sumsByType();
    void storedKeysFollowTheSearchKey();
    void olderFileGetsTheKeysOfItsRows();
    void foldOfManyRowsIsTheFold();
};

namespace {

using Ids = QList<qint64>;

// The criteria from a map of the test table, so that each row names only what it asks for.
TransactionSearchCriteria criteriaOf(const QVariantMap &map)
{
    TransactionSearchCriteria criteria;
    criteria.text = map.value(QStringLiteral("text")).toString();
    // The limits, the type and the judgement are optionals and are set only when the map names
    // them. Without the check a missing maximum would read as 0 and exclude every fixture row, and
    // a missing type would read as 0, which means payments. The other fields need no check, since
    // their empty value already asks for nothing.
    if (map.contains(QStringLiteral("min")))
        criteria.minAmount = map.value(QStringLiteral("min")).toDouble();
    if (map.contains(QStringLiteral("max")))
        criteria.maxAmount = map.value(QStringLiteral("max")).toDouble();
    criteria.fromDate = map.value(QStringLiteral("from")).toString();
    criteria.toDate = map.value(QStringLiteral("to")).toString();
    // Account ids travel as strings although the fixture inserts them as numbers, so the table
    // rows must hold a QStringList.
    criteria.accountIds = map.value(QStringLiteral("accounts")).toStringList();
    criteria.groupCode = map.value(QStringLiteral("group")).toString();
    criteria.withSubGroups = map.value(QStringLiteral("withSub")).toBool();
    criteria.tagId = map.value(QStringLiteral("tag")).toString();
    criteria.familyId = map.value(QStringLiteral("family")).toString();
    if (map.contains(QStringLiteral("type")))
        criteria.type = TransactionType(map.value(QStringLiteral("type")).toInt());
    // The rows wrap the enum itself with QVariant::fromValue; value<Judgement>() takes it out
    // again unchanged.
    if (map.contains(QStringLiteral("judgement")))
        criteria.judgement = map.value(QStringLiteral("judgement")).value<Judgement>();
    return criteria;
}

} // namespace

void TestTransactionSearch::findsWhatEveryCriterionAsks_data()
{
    // The column names and types must match the QFETCH calls in the test, which look the values up
    // by variable name.
    QTest::addColumn<QVariantMap>("criteria");
    QTest::addColumn<Ids>("found");

    // The order is by date, not by id: row 7 is dated 1403/01/01 and therefore comes before row 1.
    QTest::newRow("nothing asked: every row by date") << QVariantMap{} << Ids{7, 1, 2, 3, 4, 5, 6};
    QTest::newRow("Persian yeh finds the Arabic one") << QVariantMap{{"text", "خرید"}} << Ids{2, 3};
    QTest::newRow("Arabic yeh finds the Persian one") << QVariantMap{{"text", "خرید"}} << Ids{2, 3};
    // Only the title of row 3 has a twelve in it. Rows 2 and 6 have the amount 1,200,000 and stay
    // out, so the text is not matched against amounts.
    QTest::newRow("Latin digits find Persian ones") << QVariantMap{{"text", "12"}} << Ids{3};
    QTest::newRow("Arabic-Indic digits find Persian ones") << QVariantMap{{"text", "١٢ کیلو"}} << Ids{3};
    QTest::newRow("a space finds the half-space") << QVariantMap{{"text", "وام مسکن"}} << Ids{5};
    QTest::newRow("the half-space finds itself") << QVariantMap{{"text", "وام\u200cمسکن"}} << Ids{5};
    QTest::newRow("an account's name, Arabic kaf") << QVariantMap{{"text", "کوثر"}} << Ids{2, 3};
    // The seven stands in the description of account 4, the receiver of rows 5 and 6. The
    // transaction with id 7 is not found, so ids are not searched either.
    QTest::newRow("an account's description, Latin digit") << QVariantMap{{"text", "7"}} << Ids{5, 6};
    // Account 1 receives row 1 and pays rows 2, 4 and 5.
    QTest::newRow("a name on either side") << QVariantMap{{"text", "ملت"}} << Ids{1, 2, 4, 5};
    QTest::newRow("no match") << QVariantMap{{"text", "ناموجود"}} << Ids{};
    QTest::newRow("exact amount") << QVariantMap{{"min", 1200000}, {"max", 1200000}} << Ids{2, 6};
    // Row 3 lies exactly on the minimum and row 5 exactly on the maximum, so an exclusive
    // comparison at either end would lose a row.
    QTest::newRow("amount range, both ends in")
        << QVariantMap{{"min", 600000}, {"max", 3000000}} << Ids{2, 3, 5, 6};
    QTest::newRow("minimum only") << QVariantMap{{"min", 5000000}} << Ids{1, 4};
    QTest::newRow("date range, both ends in")
        << QVariantMap{{"from", "1403/08/01"}, {"to", "1403/08/10"}} << Ids{2, 3, 4};
    // Account 2 receives rows 7 and 4 and pays rows 3 and 6.
    QTest::newRow("one account, either side")
        << QVariantMap{{"accounts", QStringList{"2"}}} << Ids{7, 3, 4, 6};
    QTest::newRow("two accounts") << QVariantMap{{"accounts", QStringList{"3", "4"}}} << Ids{2, 3, 5, 6};
    QTest::newRow("group alone") << QVariantMap{{"group", "10"}} << Ids{6};
    // Row 3 is in group 12, two levels below 10, so looking only at direct children would miss it.
    QTest::newRow("group with two levels under it")
        << QVariantMap{{"group", "10"}, {"withSub", true}} << Ids{2, 3, 6};
    QTest::newRow("middle group with its child")
        << QVariantMap{{"group", "11"}, {"withSub", true}} << Ids{2, 3};
    QTest::newRow("tag") << QVariantMap{{"tag", "1"}} << Ids{2};
    QTest::newRow("family member") << QVariantMap{{"family", "2"}} << Ids{2, 6};
    QTest::newRow("payments") << QVariantMap{{"type", 0}} << Ids{2, 3, 5, 6};
    QTest::newRow("transfers") << QVariantMap{{"type", 2}} << Ids{4};
    QTest::newRow("extra") << QVariantMap{{"judgement", QVariant::fromValue(Judgement::Extra)}} << Ids{3};
    QTest::newRow("necessary") << QVariantMap{{"judgement", QVariant::fromValue(Judgement::Necessary)}}
                               << Ids{2};
    // Receipts and transfers are never judged; nor are the expenses 5 and 6.
    QTest::newRow("not judged") << QVariantMap{{"judgement", QVariant::fromValue(Judgement::Unjudged)}}
                                << Ids{7, 1, 4, 5, 6};
    // The text alone finds rows 2 and 3; of these only row 3 has account 2 on either side, so
    // criteria narrow each other.
    QTest::newRow("text and account")
        << QVariantMap{{"text", "خرید"}, {"accounts", QStringList{"2"}}} << Ids{3};
    // The payments are 2, 3, 5 and 6; the minimum drops row 3 with its 600,000 and the date drops
    // row 2.
    QTest::newRow("type, amount and date")
        << QVariantMap{{"type", 0}, {"min", 1000000}, {"from", "1403/09/01"}} << Ids{5, 6};
    QTest::newRow("criteria that exclude each other") << QVariantMap{{"tag", "1"}, {"type", 2}} << Ids{};
}

void TestTransactionSearch::findsWhatEveryCriterionAsks()
{
    QFETCH(QVariantMap, criteria);
    QFETCH(Ids, found);
    SearchFixture fixture;
    const TransactionSearchResult result = TransactionSearch::run(fixture.db, criteriaOf(criteria));
    Ids ids;
    for (const FoundTransaction &row : result.rows)
        ids << row.transId;
    // Lists are compared element by element, so the right rows in the wrong order fail as well.
    QCOMPARE(ids, found);
}

void TestTransactionSearch::sumsByType()
{
    SearchFixture fixture;
    TransactionSearchResult all = TransactionSearch::run(fixture.db, {});
    QCOMPARE(all.payments, 6000000.0);
    QCOMPARE(all.receipts, 50000100.0);
    // Receipts minus payments: 50,000,100 - 6,000,000 = 44,000,100. The transfer of 5,000,000
    // moves money between own accounts and changes neither sum.
    QCOMPARE(all.net(), 44000100.0);

    TransactionSearchCriteria ofCash;
    ofCash.accountIds = {QStringLiteral("2")};
    const TransactionSearchResult cash = TransactionSearch::run(fixture.db, ofCash);
    // Rows 7 (receipt 100), 3 and 6 (payments), 4 (a transfer: in neither).
    QCOMPARE(cash.payments, 1800000.0);
    QCOMPARE(cash.receipts, 100.0);
    // The earliest row is number 7, which has no payer: the NULL in the database must arrive as an
    // empty id, while the receiver's name is still filled in.
    const FoundTransaction &first = cash.rows.first();
    QCOMPARE(first.payerId, QString());
    QCOMPARE(first.receiverName, QStringLiteral("صندوق خانه"));
}

// The key the database stores for a title must be the key the engine folds a typed pattern to,
// over texts of every character the key folds and of some it leaves alone; and it must follow
// every write of the title: an insert, an edit of the title or of the number, a delete.
void TestTransactionSearch::storedKeysFollowTheSearchKey()
{
    SearchFixture fixture;
    Database &db = fixture.db;
    const QString alphabet = QStringLiteral("یییکک۱١1۷٧7\u200c aAبzZ");
    // The seed is fixed so that a failing text turns up again on the next run.
    QRandomGenerator random(20270102);
    // Returns an invalid QVariant when the id has no key row. The checks after the edit of the id
    // and after the delete rely on this to tell a missing key.
    const auto storedKey = [&](qint64 id) {
        QSqlQuery query = db.exec(QStringLiteral("SELECT TitleKey FROM %1 WHERE TransId = ?")
                                      .arg(DerivedTables::TransactionTitleKeys),
                                  {id});
        return query.next() ? query.value(0) : QVariant();
    };
    for (int round = 0; round < 300; ++round) {
        QString text;
        // The upper bound is exclusive: texts have 0 to 7 characters, so empty titles are covered
        // too.
        for (int i = random.bounded(0, 8); i > 0; --i)
            text += alphabet.at(random.bounded(alphabet.size()));
        // The ids 100 to 399 stay clear of the fixture's 1 to 7 and of the 99 used below.
        fixture.add(100 + round, text, QStringLiteral("1403/10/01"), 1, 1, 2, {}, QStringLiteral("0"));
        QCOMPARE(storedKey(100 + round).toString(), searchKey(text));
    }
    // One edit covers two folds: Latin capitals become small letters and the Arabic yeh becomes
    // the Persian one.
    db.exec(QStringLiteral("UPDATE Transactions SET TransTitle = ? WHERE TransId = 2"),
            {QStringLiteral("KALA ي")});
    QCOMPARE(storedKey(2).toString(), QStringLiteral("kala ی"));
    // A new id must carry the key along: nothing may stay under 2, and 99 must have the same key
    // as before.
    db.exec(QStringLiteral("UPDATE Transactions SET TransId = 99 WHERE TransId = 2"));
    QVERIFY(storedKey(2).isNull());
    QCOMPARE(storedKey(99).toString(), QStringLiteral("kala ی"));
    db.exec(QStringLiteral("DELETE FROM Transactions WHERE TransId = 99"));
    QVERIFY(storedKey(99).isNull());
    // Equal counts rule out keys left without a transaction and transactions left without a key,
    // across the fixture rows as well: 7 + 300 - 1 = 306 on both sides.
    QSqlQuery count =
        db.exec(QStringLiteral("SELECT (SELECT count(*) FROM Transactions) = (SELECT count(*) FROM %1)")
                    .arg(DerivedTables::TransactionTitleKeys));
    QVERIFY(count.next() && count.value(0).toBool());
}

// A file of the version before the keys: the upgrade folds the titles already there.
void TestTransactionSearch::olderFileGetsTheKeysOfItsRows()
{
    SearchFixture fixture;
    Database &db = fixture.db;
    // Takes the file back to its earlier state by hand. The triggers go by name, because dropping
    // the key table would not remove triggers that belong to another table.
    for (const char *name : {"kvrTitleKeyInsert", "kvrTitleKeyUpdate", "kvrTitleKeyDelete"})
        db.exec(QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(name)));
    db.exec(QStringLiteral("DROP TABLE %1").arg(DerivedTables::TransactionTitleKeys));
    db.exec(QStringLiteral("DROP INDEX ixTransactionsAmount"));
    // The stored version has to go back as well, since it is what marks the file as one to upgrade
    // when it is opened again.
    db.exec(QStringLiteral("PRAGMA user_version = 5"));
    // Read before closing, because the same file is opened again from this path.
    const QString path = db.filePath();
    db.close();
    db.open(path);
    TransactionSearchCriteria criteria;
    criteria.text = QStringLiteral("خرید");
    // Rows 2 and 3. Row 2 is typed with the Arabic yeh, so it is found only if the upgrade folded
    // the titles already stored.
    QCOMPARE(TransactionSearch::run(db, criteria).rows.size(), 2);
    // A row added after the upgrade, again with the Arabic yeh: it is found only if new titles get
    // their keys as well, not just the old ones.
    fixture.add(50, QStringLiteral("خريد نو"), QStringLiteral("1403/10/01"), 1, 1, 2, {},
                QStringLiteral("0"));
    QCOMPARE(TransactionSearch::run(db, criteria).rows.size(), 3);
}

// The fold a restore gives a million titles at once skips the replaces a text does not need: it
// must give every text the key of the fold the triggers use, with any mix of the characters the
// key changes, of those it leaves, and for a missing title.
void TestTransactionSearch::foldOfManyRowsIsTheFold()
{
    SearchFixture fixture;
    Database &db = fixture.db;
    QString alphabet = QStringLiteral("aAzZ \u06CC\u06A9\u0628\u00C4");
    // Adds each character the fold replaces, taken from the fold's own list, so one added to that
    // list later is tested without a change here.
    for (const auto &pair : SearchKeySql::foldedCharacters())
        alphabet += pair.first;
    db.exec(QStringLiteral("CREATE TEMP TABLE Texts (Title)"));
    // This row and the next are inserted first so that they get the rowids 1 and 2, which the last
    // query selects.
    db.exec(QStringLiteral("INSERT INTO Texts (Title) VALUES (NULL)"));
    db.exec(QStringLiteral("INSERT INTO Texts (Title) VALUES (?)"), {QStringLiteral("A\u200C\u06F1\u0643")});
    QRandomGenerator random(20270103);
    for (int round = 0; round < 2000; ++round) {
        QString text = QStringLiteral("");
        for (int i = random.bounded(0, 6); i > 0; --i)
            text += alphabet.at(random.bounded(alphabet.size()));
        db.exec(QStringLiteral("INSERT INTO Texts (Title) VALUES (?)"), {text});
    }
    // IS NOT also compares NULLs: a plain <> would give NULL when one side is missing, and such a
    // difference would not be counted.
    QSqlQuery differing = db.exec(QStringLiteral("SELECT Count(*) FROM Texts WHERE %1 IS NOT %2")
                                      .arg(SearchKeySql::foldedColumn(QStringLiteral("Title")),
                                           SearchKeySql::foldedColumnOfMany(QStringLiteral("Title"))));
    QVERIFY(differing.next());
    QCOMPARE(differing.value(0).toInt(), 0);
    // Agreement alone would not notice both folds being wrong in the same way, so two results are
    // checked against fixed values. The missing title reads as an empty string; in the other, A
    // becomes a, the half-space a space, the Persian one a 1 and the Arabic kaf the Persian one.
    QSqlQuery folded = db.exec(QStringLiteral("SELECT %1 FROM Texts WHERE rowid <= 2 ORDER BY rowid")
                                   .arg(SearchKeySql::foldedColumnOfMany(QStringLiteral("Title"))));
    QStringList keys;
    while (folded.next())
        keys << folded.value(0).toString();
    QCOMPARE(keys, (QStringList{QString(), QStringLiteral("a 1\u06A9")}));
}

QTEST_GUILESS_MAIN(TestTransactionSearch)
#include "tst_transactionsearch.moc"
