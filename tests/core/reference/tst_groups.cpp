/*
 * Exercises the group functions on a database opened anew for every test and data row, and the
 * stepping through search hits on plain SearchHits objects. addGroup() puts groups with chosen
 * codes straight into the table, the Groups functions then insert, rename, delete or search, and
 * row() reads the result back. Groups form a tree of two levels, where parent "0" marks a top
 * group. Expected codes follow from the highest code that addGroup() has put in, so changing a
 * setup row also changes the codes checked further down.
 */
#include "TestEnv.h"
#include "core/WriteRefused.h"
#include "core/reference/Groups.h"
#include "core/reference/SearchHits.h"
#include "db/Database.h"

#include <QSqlQuery>
#include <QTest>

// The group rules: one code counter over every type, placement beside or under the selected
// group, renames that never move, the refusal to delete a group in use, and the search hits.
class TestGroups : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstGroupOfEmptyTable();
    void codesCountOverAllTypes();
    void placement_data();
    void placement();
    void renameNeverMoves();
    void deleteRefusedWhileInUse_data();
    void deleteRefusedWhileInUse();
    void searchFindsTitlesOfOneTypeInCodeOrder_data();
    void searchFindsTitlesOfOneTypeInCodeOrder();
    void hitsStepping();
    void searchWithoutHitsKeepsEarlierHits();
    void titleValidation();
    void refusalSaysWhatRefersAndHowMany();
    void byNameKeepsTheTree();

private:
    void addGroup(int code, const QString &type, const QString &title, int parent);
    Groups::GroupRow row(const QString &code);

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

void TestGroups::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
}

void TestGroups::cleanup()
{
    // The database is released before the environment that opened it.
    m_db.reset();
    m_env.reset();
}

// Bypasses insertGroup() so that a test can choose the code itself. The values are bound in column
// order, with the title before the type, while the parameters take the type first. The table name
// is quoted because GROUPS is also an SQL keyword.
void TestGroups::addGroup(int code, const QString &type, const QString &title, int parent)
{
    m_db->exec(
        QStringLiteral(R"(INSERT INTO "Groups" (GrpCode, GrpTitle, GrpType, Parent) VALUES (?, ?, ?, ?))"),
        {code, title, type, parent});
}

// listGroups() returns one type at a time, so the three types are tried in turn until the code
// turns up. An unknown code gives a default row with an empty grpCode, which the delete test reads
// as "gone".
Groups::GroupRow TestGroups::row(const QString &code)
{
    for (const QString &type : {Groups::ExpenseType, Groups::IncomeType, Groups::BudgetType}) {
        for (const Groups::GroupRow &group : Groups::listGroups(*m_db, type)) {
            if (group.grpCode == code)
                return group;
        }
    }
    return {};
}

void TestGroups::firstGroupOfEmptyTable()
{
    // An empty tree has nothing selected: only the root is offered.
    QVERIFY(!Groups::offersUnderSelected(QString()));
    // Even when asked to go under the selection, an empty selection leads to the root parent "0"
    // and not to an empty parent.
    const QString parent = Groups::parentFor(Groups::Placement::UnderSelected, QString(), QString());
    QCOMPARE(parent, QStringLiteral("0"));
    const QString code = Groups::insertGroup(*m_db, Groups::ExpenseType, QStringLiteral("خوراک"), parent);
    QCOMPARE(code, QStringLiteral("1"));
    QCOMPARE(row(code).parent, QStringLiteral("0"));
    QCOMPARE(row(code).grpType, QStringLiteral("0"));
}

void TestGroups::codesCountOverAllTypes()
{
    addGroup(7, Groups::ExpenseType, QStringLiteral("خوراک"), 0);
    addGroup(12, Groups::IncomeType, QStringLiteral("حقوق"), 0);
    // The highest code is 12, in the income type, so the first budget group gets 13. The expense
    // group after it gets 14, though the highest expense code so far is 7.
    QCOMPARE(Groups::insertGroup(*m_db, Groups::BudgetType, QStringLiteral("سفر"), QStringLiteral("0")),
             QStringLiteral("13"));
    QCOMPARE(Groups::insertGroup(*m_db, Groups::ExpenseType, QStringLiteral("نان"), QStringLiteral("7")),
             QStringLiteral("14"));
}

void TestGroups::placement_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("underOffered");
    QTest::addColumn<int>("placement");
    QTest::addColumn<QString>("parent");

    // The placement travels through the data table as an int and is cast back to the enum in the
    // test.
    const int beside = int(Groups::Placement::BesideSelected);
    const int under = int(Groups::Placement::UnderSelected);
    // Root group 1 with sub-group 2.
    QTest::newRow("beside a root group") << "1" << true << beside << "0";
    QTest::newRow("under a root group") << "1" << true << under << "1";
    QTest::newRow("beside a sub-group") << "2" << false << beside << "1";
    // Sub-groups cannot have children, so asking for a place under group 2 gives its parent 1, the
    // same as beside it.
    QTest::newRow("never under a sub-group") << "2" << false << under << "1";
}

void TestGroups::placement()
{
    QFETCH(QString, selected);
    QFETCH(bool, underOffered);
    QFETCH(int, placement);
    QFETCH(QString, parent);

    addGroup(1, Groups::ExpenseType, QStringLiteral("خوراک"), 0);
    addGroup(2, Groups::ExpenseType, QStringLiteral("نان"), 1);
    const Groups::GroupRow current = row(selected);
    // The offer depends on the parent of the selected group: "0" means a top group, which may take
    // sub-groups.
    QCOMPARE(Groups::offersUnderSelected(current.parent), underOffered);

    const QString newParent =
        Groups::parentFor(Groups::Placement(placement), current.parent, current.grpCode);
    QCOMPARE(newParent, parent);
    const QString code =
        Groups::insertGroup(*m_db, Groups::ExpenseType, QStringLiteral("گروه تازه"), newParent);
    // Codes 1 and 2 are taken, so the new group gets 3 wherever it is placed.
    QCOMPARE(code, QStringLiteral("3"));
    QCOMPARE(row(code).parent, parent);
    QCOMPARE(row(code).grpTitle, QStringLiteral("گروه تازه"));
}

void TestGroups::renameNeverMoves()
{
    addGroup(1, Groups::ExpenseType, QStringLiteral("خوراک"), 0);
    addGroup(2, Groups::ExpenseType, QStringLiteral("نان"), 1);
    // The quotes in the new title must be stored as typed, and only the title of group 2 may
    // change: its parent, its type and the title of group 1 are checked afterwards.
    Groups::renameGroup(*m_db, QStringLiteral("2"), QStringLiteral("نان و 'شیرینی'"));
    const Groups::GroupRow renamed = row(QStringLiteral("2"));
    QCOMPARE(renamed.grpTitle, QStringLiteral("نان و 'شیرینی'"));
    QCOMPARE(renamed.parent, QStringLiteral("1"));
    QCOMPARE(renamed.grpType, QStringLiteral("0"));
    QCOMPARE(row(QStringLiteral("1")).grpTitle, QStringLiteral("خوراک"));
}

void TestGroups::deleteRefusedWhileInUse_data()
{
    // A keyword that the test turns into one row referring to group 1; an empty one adds nothing.
    QTest::addColumn<QString>("use");
    QTest::addColumn<bool>("refused");

    QTest::newRow("unused") << "" << false;
    QTest::newRow("sub-group") << "child" << true;
    QTest::newRow("transaction") << "transaction" << true;
    QTest::newRow("transaction's budget") << "budgetOfTransaction" << true;
    QTest::newRow("budget line only") << "budget" << true;
    QTest::newRow("cheque only") << "cheque" << true;
}

void TestGroups::deleteRefusedWhileInUse()
{
    QFETCH(QString, use);
    QFETCH(bool, refused);

    addGroup(1, Groups::ExpenseType, QStringLiteral("خوراک"), 0);
    if (use == QLatin1String("child"))
        addGroup(2, Groups::ExpenseType, QStringLiteral("نان"), 1);
    if (use == QLatin1String("transaction"))
        m_db->exec(
            QStringLiteral("INSERT INTO Transactions (TransTitle, GrpCode, TransType) VALUES ('x', 1, '0')"));
    // BudgetID holds a group code too, so a transaction can use a group without naming it in
    // GrpCode.
    if (use == QLatin1String("budgetOfTransaction"))
        m_db->exec(QStringLiteral(
            "INSERT INTO Transactions (TransTitle, BudgetID, TransType) VALUES ('x', 1, '0')"));
    if (use == QLatin1String("budget"))
        m_db->exec(QStringLiteral("INSERT INTO Budget (bgyId, GrpId, BudgetValue) VALUES (1, 1, 100)"));
    // The cheque gives the code as the text '1', and it still has to count as a use of group 1.
    if (use == QLatin1String("cheque"))
        m_db->exec(QStringLiteral("INSERT INTO Checks (ChkID, ChkGrpCode) VALUES (1, '1')"));

    QCOMPARE(Groups::deleteGroup(*m_db, QStringLiteral("1")),
             refused ? Groups::DeleteOutcome::InUse : Groups::DeleteOutcome::Deleted);
    // A refused delete leaves the group readable; a successful one makes row() return the empty
    // default.
    QCOMPARE(row(QStringLiteral("1")).grpCode.isEmpty(), !refused);
}

void TestGroups::searchFindsTitlesOfOneTypeInCodeOrder_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("codes");

    // Code 5 is stored with the Arabic kaf and yeh, yet the Persian spelling has to find it; the
    // next but one row types the Arabic letters and expects the same three codes.
    QTest::newRow("expense") << "0" << QStringLiteral("کرایه") << QStringList{"2", "5", "9"};
    QTest::newRow("income") << "1" << QStringLiteral("کرایه") << QStringList{"4"};
    QTest::newRow("Arabic letters typed") << "0" << QStringLiteral("كرايه") << QStringList{"2", "5", "9"};
    QTest::newRow("apostrophe") << "0" << QStringLiteral("'ب'") << QStringList{"9"};
    QTest::newRow("no hit") << "0" << QStringLiteral("هتل") << QStringList{};
}

void TestGroups::searchFindsTitlesOfOneTypeInCodeOrder()
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(QStringList, codes);

    // Code 9 goes in first, so the expected order 2, 5, 9 can only come from sorting by code.
    addGroup(9, Groups::ExpenseType, QStringLiteral("کرایه 'ب'"), 0);
    addGroup(2, Groups::ExpenseType, QStringLiteral("کرایه خانه"), 0);
    addGroup(3, Groups::ExpenseType, QStringLiteral("خوراک"), 0);
    addGroup(4, Groups::IncomeType, QStringLiteral("کرایه مغازه"), 0);
    // A sub-group whose parent title does not match: hits are found at either level of the tree.
    addGroup(5, Groups::ExpenseType, QStringLiteral("كرايه ماشين"), 3);
    QCOMPARE(Groups::searchCodes(*m_db, type, text), codes);
}

void TestGroups::hitsStepping()
{
    SearchHits hits;
    QVERIFY(hits.isEmpty());
    QVERIFY(!hits.canPrior());
    QVERIFY(!hits.canNext());

    // replace() returns true when it takes over a list that is not empty, and it starts at the
    // first hit.
    QVERIFY(hits.replace({QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("9")}));
    QCOMPARE(hits.current(), QStringLiteral("2"));
    QVERIFY(!hits.canPrior());
    QVERIFY(hits.canNext());

    QCOMPARE(hits.next(), QStringLiteral("5"));
    QVERIFY(hits.canPrior());
    QVERIFY(hits.canNext());

    QCOMPARE(hits.next(), QStringLiteral("9"));
    QVERIFY(hits.canPrior());
    QVERIFY(!hits.canNext());
    // At the last hit next() stays put and returns the same code again, with no wrap to the first;
    // prior() does the same at the other end.
    QCOMPARE(hits.next(), QStringLiteral("9"));

    QCOMPARE(hits.prior(), QStringLiteral("5"));
    QCOMPARE(hits.prior(), QStringLiteral("2"));
    QCOMPARE(hits.prior(), QStringLiteral("2"));

    QVERIFY(hits.replace({QStringLiteral("7")}));
    // A single hit is first and last at once, so there is no step either way. The new list also
    // starts afresh, whatever the position in the old one.
    QVERIFY(!hits.canPrior());
    QVERIFY(!hits.canNext());
}

void TestGroups::searchWithoutHitsKeepsEarlierHits()
{
    SearchHits hits;
    hits.replace({QStringLiteral("2"), QStringLiteral("5")});
    // Moves to the second hit, so the check below shows that the position is kept along with the
    // list.
    hits.next();
    // An empty result is turned down with false and changes nothing.
    QVERIFY(!hits.replace({}));
    QCOMPARE(hits.count(), 2);
    QCOMPARE(hits.current(), QStringLiteral("5"));
}

void TestGroups::titleValidation()
{
    // Spaces around a title are no reason to refuse it; a title of nothing but spaces counts as
    // empty.
    QVERIFY(Groups::validateTitle(QStringLiteral(" خوراک ")).ok());
    const ValidationResult blank = Groups::validateTitle(QStringLiteral("  "));
    QCOMPARE(blank.field, Groups::TitleField);
    QCOMPARE(blank.kind, ValidationResult::Kind::Warning);
    QCOMPARE(blank.message, QStringLiteral("عنوان نمی‌تواند خالی باشد"));
}

void TestGroups::refusalSaysWhatRefersAndHowMany()
{
    addGroup(1, Groups::ExpenseType, QStringLiteral("خوراک"), 0);
    addGroup(2, Groups::ExpenseType, QStringLiteral("نان"), 1);
    // Two transactions by GrpCode and one by BudgetID are counted apart in the message, next to
    // the one sub-group.
    for (int i = 0; i < 2; ++i)
        m_db->exec(
            QStringLiteral("INSERT INTO Transactions (TransTitle, GrpCode, TransType) VALUES ('x', 1, '0')"));
    m_db->exec(
        QStringLiteral("INSERT INTO Transactions (TransTitle, BudgetID, TransType) VALUES ('x', 1, '0')"));

    QCOMPARE(
        References::refusalMessage(Groups::references(*m_db, QStringLiteral("1"))),
        QStringLiteral(
            "به دلیل استفاده شدن این رکورد در جداول دیگر، عملیات حذف امکان پذیر نیست!\n"
            "هنوز 1 زیرگروه، 2 تراکنش، 1 تراکنش با این بودجه از آن استفاده می‌کند."));
    // Having a parent is not a use of the sub-group itself, so group 2 could be deleted while
    // group 1 could not.
    QVERIFY(Groups::references(*m_db, QStringLiteral("2")).isEmpty());
    // The writers hold the editor's limit as well.
    QVERIFY_THROWS_EXCEPTION(
        WriteRefused, Groups::insertGroup(*m_db, Groups::ExpenseType, QString(41, u'ن'), Groups::RootParent));
    // 40 characters are accepted and 41 refused. The refused insert has used up no code, so this
    // group follows 1 and 2 as 3.
    QVERIFY(Groups::insertGroup(*m_db, Groups::ExpenseType, QString(40, u'ن'), Groups::RootParent) == u"3");
}

// In name order each top group is followed by its own sub-groups, themselves in name order.
void TestGroups::byNameKeepsTheTree()
{
    addGroup(1, Groups::ExpenseType, QStringLiteral("گاز"), 0);
    addGroup(2, Groups::ExpenseType, QStringLiteral("پوشاک"), 0);
    addGroup(3, Groups::ExpenseType, QStringLiteral("کفش"), 2);
    addGroup(4, Groups::ExpenseType, QStringLiteral("چادر"), 2);
    addGroup(5, Groups::ExpenseType, QStringLiteral("آب"), 0);
    // An income group whose name would come second, after "آب", if the listing did not keep to the
    // type asked for.
    addGroup(6, Groups::IncomeType, QStringLiteral("اجاره"), 0);
    QStringList titles;
    for (const Groups::GroupRow &row : Groups::listGroups(*m_db, Groups::ExpenseType, ListOrder::ByName))
        titles << row.grpTitle;
    // By code the expected order is 5, 2, 4, 3, 1: top group 2 is followed by its children 4 and
    // 3, then comes top group 1.
    QCOMPARE(titles, (QStringList{QStringLiteral("آب"), QStringLiteral("پوشاک"), QStringLiteral("چادر"),
                                  QStringLiteral("کفش"), QStringLiteral("گاز")}));
}

QTEST_GUILESS_MAIN(TestGroups)
#include "tst_groups.moc"
