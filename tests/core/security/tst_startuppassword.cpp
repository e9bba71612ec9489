/*
 * Runs PasswordHash on its own and UserPrivate against a real database, then reads the result back
 * through readState, a row count and matches. Qt Test calls init and cleanup around each test
 * function and each of its data rows, so no stored row carries over from one to the next. The
 * functions ending in _data fill the tables that the tests of the same name fetch. Expected texts
 * such as the Persian messages are compared exactly, so a changed wording in the code under test
 * shows up here.
 */
#include "TestEnv.h"
#include "core/security/PasswordHash.h"
#include "core/security/UserPrivate.h"
#include "db/DataHelpers.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

// The start-up password's stored form and its table: Argon2id hashes with their own salt, old
// plain values compared exactly and replaced once they matched, one row at most, and the checks
// of a new password in their order.
class TestStartupPassword : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hashIsSaltedArgon2id();
    void matching_data();
    void matching();
    void firstPasswordInsertsThenChangeUpdatesTheOneRow();
    void rowWithoutPasswordIsUpdatedNotDoubled();
    void removeDeletesTheRow();
    void plainValueReplacedByItsHash();
    void passwordNeverInStatementText();
    void validationOrder_data();
    void validationOrder();

private:
    int rowCount();

    // Declared before m_db, so that even without cleanup the database would be destroyed first and
    // the environment that opened it last.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

void TestStartupPassword::init()
{
    // The environment has to exist first, since it is what opens the database.
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
}

void TestStartupPassword::cleanup()
{
    // Reverse order of init: the database goes while its environment is still there.
    m_db.reset();
    m_env.reset();
}

int TestStartupPassword::rowCount()
{
    // Counts without a condition, so a second row would show whatever it holds.
    return selectScalar(*m_db, u"UserPrivate"_s, u"Count(*)"_s).toInt();
}

void TestStartupPassword::hashIsSaltedArgon2id()
{
    const QString first = PasswordHash::hash(u"رمز من"_s);
    const QString second = PasswordHash::hash(u"رمز من"_s);
    QVERIFY(first.startsWith(u"$argon2id$"_s));
    QVERIFY(PasswordHash::isHashed(first));
    QVERIFY(!first.contains(u"رمز من"_s));
    // A fresh salt each time: the same password never gives the same text twice.
    QVERIFY(first != second);
    // matches gets only the stored text and the typed password, so the salt must be readable from
    // the stored text itself; two different texts both match here.
    QVERIFY(PasswordHash::matches(first, u"رمز من"_s));
    QVERIFY(PasswordHash::matches(second, u"رمز من"_s));
}

void TestStartupPassword::matching_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("matches");
    // Hashed once and shared by the four hash rows, which differ only in what is typed: neither
    // letter case nor a trailing blank is forgiven.
    const QString hashed = PasswordHash::hash(u"Secret 12"_s);
    QTest::newRow("hash, right") << hashed << u"Secret 12"_s << true;
    QTest::newRow("hash, other case") << hashed << u"secret 12"_s << false;
    QTest::newRow("hash, trailing blank") << hashed << u"Secret 12 "_s << false;
    QTest::newRow("hash, empty") << hashed << QString() << false;
    QTest::newRow("plain, equal") << u"Abc"_s << u"Abc"_s << true;
    QTest::newRow("plain, other case") << u"Abc"_s << u"abc"_s << false;
    QTest::newRow("plain, Persian") << u"سلام"_s << u"سلام"_s << true;
    // A plain value that only looks like the start of a hash is still plain.
    QTest::newRow("plain, prefix-like") << u"$argon2i$x"_s << u"$argon2i$x"_s << true;
    // With nothing stored, only an empty entry matches; the next row shows that typing something
    // is then a mismatch.
    QTest::newRow("none stored, empty") << QString() << QString() << true;
    QTest::newRow("none stored, typed") << QString() << u"a"_s << false;
}

void TestStartupPassword::matching()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, matches);
    QCOMPARE(PasswordHash::matches(stored, typed), matches);
}

void TestStartupPassword::firstPasswordInsertsThenChangeUpdatesTheOneRow()
{
    QVERIFY(!UserPrivate::readState(*m_db).hasPassword());
    UserPrivate::setPassword(*m_db, u"one"_s);
    QCOMPARE(rowCount(), 1);
    UserPrivate::PasswordState state = UserPrivate::readState(*m_db);
    QVERIFY(state.asksAtStartUp());
    QVERIFY(PasswordHash::isHashed(state.pass));
    QVERIFY(PasswordHash::matches(state.pass, u"one"_s));

    UserPrivate::setPassword(*m_db, u"two"_s);
    // Still one row after the second call, so the change updated the row that the first call
    // inserted.
    QCOMPARE(rowCount(), 1);
    state = UserPrivate::readState(*m_db);
    QVERIFY(PasswordHash::matches(state.pass, u"two"_s));
    // The old password must stop matching, which a row merely added beside the old one would not
    // guarantee.
    QVERIFY(!PasswordHash::matches(state.pass, u"one"_s));
}

void TestStartupPassword::rowWithoutPasswordIsUpdatedNotDoubled()
{
    // The row exists but holds no password. A choice between insert and update made by hasPassword
    // alone would insert here and leave two rows; the flag must also go from '0' to on.
    execSql(*m_db, u"Insert Into UserPrivate (IsPasswordCheck, Pass) Values ('0', Null)"_s);
    UserPrivate::setPassword(*m_db, u"x"_s);
    QCOMPARE(rowCount(), 1);
    QVERIFY(UserPrivate::readState(*m_db).asksAtStartUp());
}

void TestStartupPassword::removeDeletesTheRow()
{
    UserPrivate::setPassword(*m_db, u"x"_s);
    UserPrivate::removePassword(*m_db);
    // The row itself goes, not just its password, so a later setPassword starts from an empty
    // table again.
    QCOMPARE(rowCount(), 0);
    const UserPrivate::PasswordState state = UserPrivate::readState(*m_db);
    QVERIFY(!state.asksAtStartUp());
    QVERIFY(!state.hasPassword());
}

void TestStartupPassword::plainValueReplacedByItsHash()
{
    // The apostrophe would end a quoted SQL literal early, so the value is bound to a placeholder,
    // and the replacement has to cope with it as well.
    execSql(*m_db, u"Insert Into UserPrivate (IsPasswordCheck, Pass) Values ('1', ?)"_s, {u"Old'Pass"_s});
    UserPrivate::replacePlainPassword(*m_db, u"Old'Pass"_s);
    const UserPrivate::PasswordState state = UserPrivate::readState(*m_db);
    QCOMPARE(rowCount(), 1);
    QVERIFY(state.asksAtStartUp());
    QVERIFY(PasswordHash::isHashed(state.pass));
    QVERIFY(PasswordHash::matches(state.pass, u"Old'Pass"_s));
}

// A failing statement carries its text into the error log: the password and its hash must never
// be part of it.
void TestStartupPassword::passwordNeverInStatementText()
{
    execSql(*m_db, u"Drop Table UserPrivate"_s);
    // The check refuses any text of five characters or more. "TopSecret" has nine and the
    // "$argon2id$" prefix alone has ten, so the write fails whichever form reaches the table.
    execSql(*m_db, u"Create Table UserPrivate (IsPasswordCheck TEXT, Pass TEXT CHECK (length(Pass) < 5))"_s);
    try {
        UserPrivate::setPassword(*m_db, u"TopSecret"_s);
        QFAIL("the write should have failed");
    } catch (const DbError &e) {
        QVERIFY(!e.message().contains(u"TopSecret"_s));
        QVERIFY(!e.context().contains(u"TopSecret"_s));
        QVERIFY(!e.context().contains(u"$argon2id$"_s));
        QVERIFY(!e.message().contains(u"$argon2id$"_s));
    }
    // The failed write must leave neither a row nor an open transaction behind.
    QCOMPARE(rowCount(), 0);
    QVERIFY(!m_db->inTransaction());
}

void TestStartupPassword::validationOrder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("repeated");
    // The input the message belongs to; field and message are both empty when the change is valid.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    const QString wrongCurrent =
        u"رمز فعلی با مقدار وارد نشده یکسان نمی‌باشد."_s;
    const QString emptyNew = u"رمز عبور جدید را وارد کنید."_s;
    const QString differs = u"رمز عبور و تکرار آن باید با هم یکسان باشد"_s;
    const QString hashed = PasswordHash::hash(u"old"_s);
    // Three faults at once: wrong current password, empty new one and a repeat that differs. Only
    // the first is reported, which fixes the order of the checks.
    QTest::newRow("wrong current before all")
        << hashed << u"bad"_s << QString() << u"x"_s << u"edtCurrentPass"_s << wrongCurrent;
    QTest::newRow("empty current with one stored")
        << hashed << QString() << u"n"_s << u"n"_s << u"edtCurrentPass"_s << wrongCurrent;
    QTest::newRow("none stored, new empty")
        << QString() << QString() << QString() << QString() << u"edtNewPass"_s << emptyNew;
    // "new" against "New": the repeat is compared with its letter case, and the message goes to
    // the repeat's own field.
    QTest::newRow("repeat differs") << hashed << u"old"_s << u"new"_s << u"New"_s << u"edtNewPass2"_s
                                    << differs;
    QTest::newRow("valid change") << hashed << u"old"_s << u"new"_s << u"new"_s << QString() << QString();
    QTest::newRow("valid first") << QString() << QString() << u"new"_s << u"new"_s << QString() << QString();
    QTest::newRow("plain stored, right")
        << u"plain"_s << u"plain"_s << u"n"_s << u"n"_s << QString() << QString();
}

void TestStartupPassword::validationOrder()
{
    QFETCH(QString, stored);
    QFETCH(QString, current);
    QFETCH(QString, newPassword);
    QFETCH(QString, repeated);
    QFETCH(QString, field);
    QFETCH(QString, message);
    // The state is built by hand from the flag and the stored value, so this check needs no row in
    // the database.
    const ValidationResult result =
        UserPrivate::validatePasswordChange({u"1"_s, stored}, current, newPassword, repeated);
    QCOMPARE(result.field, field);
    QCOMPARE(result.message, message);
}

QTEST_GUILESS_MAIN(TestStartupPassword)
#include "tst_startuppassword.moc"
