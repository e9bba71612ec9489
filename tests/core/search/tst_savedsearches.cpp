/*
 * Saves searches by name in a small household of seven transactions and reads them back, checking
 * the criteria, the names and their order. Each test that touches the database builds its own
 * SearchFixture, so no saved search passes from one test to the next. The text form of the
 * criteria is also tested directly, without a saved name around it. Two tests hand the restored
 * criteria on to TransactionSearch::run, where the ids found show what the criteria really ask
 * for.
 */
#include "SearchFixture.h"
#include "core/WriteRefused.h"
#include "core/search/SavedSearchStore.h"
#include "core/search/TransactionSearch.h"

#include <QTest>

// Searches kept by name come back as they were kept: every criterion, with the value that is
// the easiest to lose (a zero amount, the unjudged judgement, a group without its sub-groups).
class TestSavedSearches : public QObject
{
    Q_OBJECT

private slots:
    void everyCriterionComesBack();
    void emptyCriteriaStayEmpty();
    // Qt Test pairs this slot with the test of the same name by the _data ending and runs that
    // test once per row, so the two must be renamed together.
    void unreadableTextIsASearchOfEverything_data();
    void unreadableTextIsASearchOfEverything();
    void aNameIsKeptOnceAndSortedInPersian();
    void refusesEmptyAndLongNames();
    void removeDeletesOnlyThatSearch();
};

namespace {

// Keeps the order of the result rows, so a comparison with a list of ids checks the order as well
// as the set.
QList<qint64> idsFound(Database &db, const TransactionSearchCriteria &criteria)
{
    QList<qint64> ids;
    for (const FoundTransaction &row : TransactionSearch::run(db, criteria).rows)
        ids << row.transId;
    return ids;
}

} // namespace

void TestSavedSearches::everyCriterionComesBack()
{
    SearchFixture fixture;
    TransactionSearchCriteria criteria;
    criteria.text = QStringLiteral("خريد \"ميوه\"");
    // Zero is a limit that was set, not a missing one. Code that asked whether the amount is
    // non-zero, rather than whether it is present, would bring it back as an empty optional, and
    // the comparison below would fail.
    criteria.minAmount = 0;
    criteria.maxAmount = 1200000;
    criteria.fromDate = QStringLiteral("1403/08/01");
    criteria.toDate = QStringLiteral("1403/09/30");
    criteria.accountIds = {QStringLiteral("1"), QStringLiteral("3")};
    criteria.groupCode = QStringLiteral("10");
    // False here and true in the second search below, so a fixed default on reading cannot satisfy
    // both.
    criteria.withSubGroups = false;
    criteria.tagId = QStringLiteral("1");
    criteria.familyId = QStringLiteral("2");
    criteria.type = TransactionType::Transfer;
    // Asking for the unjudged rows differs from asking nothing about judgement: the optional must
    // come back filled.
    criteria.judgement = Judgement::Unjudged;
    const QString id = SavedSearchStore::save(fixture.db, QStringLiteral("همه چیز"), criteria);

    const QList<SavedSearch> kept = SavedSearchStore::list(fixture.db);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().id, id);
    QCOMPARE(kept.first().name, QStringLiteral("همه چیز"));
    const TransactionSearchCriteria &back = kept.first().criteria;
    QCOMPARE(back.text, criteria.text);
    QCOMPARE(back.minAmount, std::optional<double>(0));
    QCOMPARE(back.maxAmount, std::optional<double>(1200000));
    QCOMPARE(back.fromDate, criteria.fromDate);
    QCOMPARE(back.toDate, criteria.toDate);
    QCOMPARE(back.accountIds, criteria.accountIds);
    QCOMPARE(back.groupCode, criteria.groupCode);
    QCOMPARE(back.withSubGroups, false);
    QCOMPARE(back.tagId, criteria.tagId);
    QCOMPARE(back.familyId, criteria.familyId);
    QVERIFY(back.type == TransactionType::Transfer);
    QVERIFY(back.judgement == Judgement::Unjudged);

    // Kept again with sub-groups and run: the middle group of the fixture and its child, 2 and 3.
    TransactionSearchCriteria groups;
    // Row 2 lies in group 11 itself and row 3 in its child 12; losing the sub-group flag would
    // leave only row 2.
    groups.groupCode = QStringLiteral("11");
    groups.withSubGroups = true;
    SavedSearchStore::save(fixture.db, QStringLiteral("میوه"), groups);
    // م before ه: the new search comes first.
    const SavedSearch fruit = SavedSearchStore::list(fixture.db).first();
    QCOMPARE(fruit.name, QStringLiteral("میوه"));
    QCOMPARE(idsFound(fixture.db, fruit.criteria), (QList<qint64>{2, 3}));
}

void TestSavedSearches::emptyCriteriaStayEmpty()
{
    // The round trip needs no database: default criteria go to text and straight back, and no
    // field may gain a value on the way.
    const TransactionSearchCriteria back =
        SavedSearchStore::criteriaFromText(SavedSearchStore::criteriaText({}));
    QVERIFY(back.text.isEmpty() && back.fromDate.isEmpty() && back.toDate.isEmpty());
    QVERIFY(!back.minAmount && !back.maxAmount && !back.type && !back.judgement);
    QVERIFY(back.accountIds.isEmpty() && back.groupCode.isEmpty() && !back.withSubGroups);
    QVERIFY(back.tagId.isEmpty() && back.familyId.isEmpty());
}

void TestSavedSearches::unreadableTextIsASearchOfEverything_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("no JSON") << QStringLiteral("متن");
    QTest::newRow("an array") << QStringLiteral("[1, 2]");
    // This is valid JSON whose values do not fit: a minimum given as a string, a type and a
    // judgement that must not be accepted, and a number and an empty string as account ids. Each
    // must be dropped, not converted.
    QTest::newRow("values of the wrong kind")
        << QStringLiteral(R"({"min": "5", "type": 7, "judgement": "X", "accounts": [3, ""]})");
}

void TestSavedSearches::unreadableTextIsASearchOfEverything()
{
    QFETCH(QString, text);
    SearchFixture fixture;
    const TransactionSearchCriteria criteria = SavedSearchStore::criteriaFromText(text);
    QVERIFY(!criteria.minAmount && !criteria.type && !criteria.judgement);
    QVERIFY(criteria.accountIds.isEmpty());
    // Seven is the whole fixture. A criterion wrongly taken from the text, such as a minimum of 5
    // or account 3, should show in the fields above or in this count.
    QCOMPARE(idsFound(fixture.db, criteria).size(), 7);
}

void TestSavedSearches::aNameIsKeptOnceAndSortedInPersian()
{
    SearchFixture fixture;
    TransactionSearchCriteria first;
    first.text = QStringLiteral("نان");
    // The id is kept to show later that saving under the same name updates this entry instead of
    // adding one.
    const QString id = SavedSearchStore::save(fixture.db, QStringLiteral("ماهانه"), first);
    SavedSearchStore::save(fixture.db, QStringLiteral("پس‌انداز"), {});
    SavedSearchStore::save(fixture.db, QStringLiteral("بانک"), {});
    TransactionSearchCriteria second;
    second.text = QStringLiteral("سیب");
    // The same name, typed with spaces around it, replaces the search under the same id.
    QCOMPARE(SavedSearchStore::save(fixture.db, QStringLiteral("  ماهانه "), second), id);

    const QList<SavedSearch> kept = SavedSearchStore::list(fixture.db);
    QStringList names;
    for (const SavedSearch &search : kept)
        names << search.name;
    // ب before پ before م, as the Persian alphabet has them (پ sorts after ب, not after ی).
    QCOMPARE(names, (QStringList{QStringLiteral("بانک"), QStringLiteral("پس‌انداز"),
                                 QStringLiteral("ماهانه")}));
    // The last name is the one saved twice, so its text shows that the second criteria replaced
    // the first.
    QCOMPARE(kept.last().criteria.text, QStringLiteral("سیب"));
}

void TestSavedSearches::refusesEmptyAndLongNames()
{
    SearchFixture fixture;
    // One name has nothing left once its spaces are trimmed, the other is a single character over
    // the limit.
    for (const QString &name : {QStringLiteral("  "), QString(SavedSearchStore::NameMaxLength + 1, u'ب')}) {
        try {
            SavedSearchStore::save(fixture.db, name, {});
            // Reached only if save did not throw. QFAIL ends the test here, so a name wrongly
            // accepted cannot pass unnoticed.
            QFAIL("a name the store refuses was kept");
        } catch (const WriteRefused &refused) {
            QCOMPARE(refused.field(), QStringLiteral("Name"));
        }
    }
    // A refusal must come without a trace: neither attempt may have left an entry behind.
    QVERIFY(SavedSearchStore::list(fixture.db).isEmpty());
    // A name of exactly NameMaxLength characters is still accepted, which fixes the limit as
    // inclusive.
    SavedSearchStore::save(fixture.db, QString(SavedSearchStore::NameMaxLength, u'ب'), {});
    QCOMPARE(SavedSearchStore::list(fixture.db).size(), 1);
}

void TestSavedSearches::removeDeletesOnlyThatSearch()
{
    SearchFixture fixture;
    const QString gone = SavedSearchStore::save(fixture.db, QStringLiteral("الف"), {});
    SavedSearchStore::save(fixture.db, QStringLiteral("ب"), {});
    SavedSearchStore::remove(fixture.db, gone);
    // The second call meets an id that is already gone: it must neither throw nor take the other
    // search with it.
    SavedSearchStore::remove(fixture.db, gone);
    const QList<SavedSearch> kept = SavedSearchStore::list(fixture.db);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().name, QStringLiteral("ب"));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_GUILESS_MAIN(TestSavedSearches)
#include "tst_savedsearches.moc"
