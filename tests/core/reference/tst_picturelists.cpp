/*
 * Runs the same insert, update, delete and validation checks against the tag table and the family
 * table, which share the type PictureListTable. Data rows name a table with a plain word, table()
 * turns that word into the object under test, and each check then works on a database opened just
 * for it. Link columns in Transactions are read back through column(), so a test can compare the
 * state of all rows in one step.
 */
#include "TestEnv.h"
#include "core/reference/Family.h"
#include "core/reference/Tags.h"
#include "db/Database.h"

#include <QSqlQuery>
#include <QTest>

// Tags and family members: the key the table gives a new row is read back, ids of any
// length work, and deleting a row first clears it from the transactions that carry it.
class TestPictureLists : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // for each row, so both names must change together.
    void insertReadsBackTheNewKey_data();
    void insertReadsBackTheNewKey();
    void updateChangesTitleAndPicture();
    void deleteClearsTransactionsFirst_data();
    void deleteClearsTransactionsFirst();
    void idsAboveNinetyNine();
    void emptyTitleRefused_data();
    void emptyTitleRefused();

private:
    static const PictureListTable &table(const QString &which);
    QStringList column(const QString &name);

    // Declared before m_db, so that even without cleanup() the database is destroyed first and its
    // environment after it.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

// Qt Test calls this before every data row as well as every plain test. The exact keys expected
// below, such as "1" for the first family member, depend on that fresh start.
void TestPictureLists::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
}

void TestPictureLists::cleanup()
{
    m_db.reset();
    m_env.reset();
}

// Any word other than "tags" selects the family table, so a misspelt data row would quietly test
// Family.
const PictureListTable &TestPictureLists::table(const QString &which)
{
    return which == QLatin1String("tags") ? Tags::table() : Family::table();
}

QStringList TestPictureLists::column(const QString &name)
{
    // A column name cannot be a bound parameter, so it is placed in the SQL text. Sorting by
    // TransId makes the result follow the order in which a test inserted its rows, and a null link
    // becomes the text "NULL" so that it differs from an empty string.
    QStringList values;
    QSqlQuery query = m_db->exec(QStringLiteral("SELECT %1 FROM Transactions ORDER BY TransId").arg(name));
    while (query.next())
        values << (query.value(0).isNull() ? QStringLiteral("NULL") : query.value(0).toString());
    return values;
}

void TestPictureLists::insertReadsBackTheNewKey_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("expectedId");
    QTest::addColumn<int>("pictures");
    // A new database carries the five default tags.
    QTest::newRow("tags") << "tags"
                          << "6" << 5;
    QTest::newRow("family") << "family"
                            << "1" << 6;
}

void TestPictureLists::insertReadsBackTheNewKey()
{
    QFETCH(QString, which);
    QFETCH(QString, expectedId);
    QFETCH(int, pictures);

    const PictureListTable &t = table(which);
    QCOMPARE(t.pictureCount(), pictures);
    // Pictures count from 0, so pictures - 1 is the last one: 4 for tags, 5 for family. The quotes
    // in the title must survive the trip through SQL.
    const QString id = t.insert(*m_db, QStringLiteral("گروه 'نارنجی'"), pictures - 1);
    QCOMPARE(id, expectedId);
    const PictureListRow row = t.row(*m_db, id);
    QCOMPARE(row.title, QStringLiteral("گروه 'نارنجی'"));
    QCOMPARE(row.picture, pictures - 1);
    QCOMPARE(t.list(*m_db).last().id, id);
}

void TestPictureLists::updateChangesTitleAndPicture()
{
    const QString id = Family::table().insert(*m_db, QStringLiteral("مریم"), 1);
    Family::table().update(*m_db, id, QStringLiteral("مریم خانم"), 4);
    const PictureListRow row = Family::table().row(*m_db, id);
    QCOMPARE(row.title, QStringLiteral("مریم خانم"));
    QCOMPARE(row.picture, 4);
    // Still one row: the update changed the member in place and added none.
    QCOMPARE(Family::table().list(*m_db).size(), 1);
}

void TestPictureLists::deleteClearsTransactionsFirst_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("column");
    QTest::newRow("tags") << "tags"
                          << "TagId";
    QTest::newRow("family") << "family"
                            << "FamilyId";
}

void TestPictureLists::deleteClearsTransactionsFirst()
{
    QFETCH(QString, which);
    QFETCH(QString, column);

    const PictureListTable &t = table(which);
    // Two rows are made so that the links of the survivor can be checked too. The transactions
    // below carry gone, kept, gone and no link, in that order.
    const QString kept = t.insert(*m_db, QStringLiteral("بماند"), 0);
    const QString gone = t.insert(*m_db, QStringLiteral("گروه قرمز"), 3);
    const QString insert =
        QStringLiteral("INSERT INTO Transactions (TransTitle, %1) VALUES ('x', ?)").arg(column);
    m_db->exec(insert, {gone});
    m_db->exec(insert, {kept});
    m_db->exec(insert, {gone});
    m_db->exec(insert, {QVariant()});

    t.remove(*m_db, gone);
    QVERIFY(t.row(*m_db, gone).id.isEmpty());
    QCOMPARE(t.row(*m_db, kept).title, QStringLiteral("بماند"));
    // Both links to the deleted row are now null and the other two are as before. The local
    // variable column hides the method, hence this->.
    QCOMPARE(this->column(column), (QStringList{"NULL", kept, "NULL", "NULL"}));
}

void TestPictureLists::idsAboveNinetyNine()
{
    // The next key after 99 must be 100, although "100" sorts before "99" when compared as text.
    m_db->exec(QStringLiteral("INSERT INTO Tags (TagId, TagTitle, TagIcon) VALUES (99, 'old', 0)"));
    const QString id = Tags::table().insert(*m_db, QStringLiteral("صدم"), 2);
    QCOMPARE(id, QStringLiteral("100"));
    m_db->exec(QStringLiteral("INSERT INTO Transactions (TransTitle, TagId) VALUES ('x', ?)"), {id});
    // "10" is the beginning of "100", so this row shows that removal matches the whole id and not
    // a part of it.
    m_db->exec(QStringLiteral("INSERT INTO Transactions (TransTitle, TagId) VALUES ('y', '10')"));
    QCOMPARE(column(QStringLiteral("TagId")), (QStringList{"100", "10"}));
    Tags::table().remove(*m_db, id);
    QCOMPARE(column(QStringLiteral("TagId")), (QStringList{"NULL", "10"}));
}

void TestPictureLists::emptyTitleRefused_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("message");
    QTest::newRow("tags") << "tags" << QStringLiteral("عنوان برچسب حتما باید وارد شده باشد");
    QTest::newRow("family") << "family" << QStringLiteral("نام نمی‌تواند خالی باشد");
}

void TestPictureLists::emptyTitleRefused()
{
    QFETCH(QString, which);
    QFETCH(QString, message);
    const ValidationResult result = table(which).validate(QString());
    QCOMPARE(result.message, message);
    QCOMPARE(result.field, PictureListTable::TitleField);
    // One character is enough for a title to pass.
    QVERIFY(table(which).validate(QStringLiteral("x")).ok());
}

QTEST_GUILESS_MAIN(TestPictureLists)
#include "tst_picturelists.moc"
