/*
 * Checks the arithmetic, the refusals and the storage of cheque books against a small household in
 * a real database. The number rules run on plain values: typed strings go through the completion
 * functions or validate, and the result is compared with the expected strings. The other tests
 * write books and read the rows back, so that a refusal can be shown to have left the stored data
 * alone. The slots share one fixture member, which is replaced around each run.
 */
#include "ChequeFixture.h"
#include "core/WriteRefused.h"
#include "core/cheques/ChequeBooks.h"
#include "core/cheques/Cheques.h"
#include "db/DbError.h"

#include <QTest>

using namespace Qt::StringLiterals;

using ChequeBooks::BookInput;
using ChequeBooks::BookNumbers;

// The cheque book rules: the three leave rules of the editor, the completion on Save, the checks
// in their order, the numbers stored as plain decimals, and the number-in-book rule compared as
// whole numbers.
class TestChequeBooks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function, and around each data row of a
    // function that has rows, so a row starts from the untouched household even when the row
    // before it inserted a book.
    void init();
    void cleanup();

    void leaveRules_data();
    void leaveRules();
    void completionOnSave_data();
    void completionOnSave();
    void validationOrder_data();
    void validationOrder();
    void writersStorePlainNumbersAndRefuseBadInput();
    void updateOfAVanishedBookFails();
    void sameNumbersTwiceOnOneAccountRefused();
    void numberInBookComparesWholeNumbers_data();
    void numberInBookComparesWholeNumbers();
    void deletingABookKeepsItsCheques();

private:
    std::unique_ptr<ChequeFixture> m_fixture;
};

void TestChequeBooks::init()
{
    m_fixture = std::make_unique<ChequeFixture>();
}

void TestChequeBooks::cleanup()
{
    // The fixture's destructor hands the clock a null time. cleanup also runs after a failed
    // check, so the fixed time does not leak into the next test.
    m_fixture.reset();
}

// The rules count the first leaf itself: last = first + quantity - 1, first = last - quantity + 1,
// quantity = last - first + 1. The flag chooses which of the two functions runs.
void TestChequeBooks::leaveRules_data()
{
    QTest::addColumn<bool>("leavingEnd");
    QTest::addColumn<QStringList>("typed");    // first, quantity, last
    QTest::addColumn<QStringList>("expected"); // first, quantity, last

    QTest::newRow("301 and 25 give 325")
        << false << QStringList{"301", "25", ""} << QStringList{"301", "25", "325"};
    // 301 + 25 - 1 is 325. Only the computed field is written, so the zeros in the two typed
    // fields stay until the book is stored.
    QTest::newRow("leading zeros computed away")
        << false << QStringList{"0301", "025", ""} << QStringList{"0301", "025", "325"};
    QTest::newRow("first alone changes nothing")
        << false << QStringList{"301", "", ""} << QStringList{"301", "", ""};
    QTest::newRow("350 with 50 gives 301")
        << true << QStringList{"", "50", "350"} << QStringList{"301", "50", "350"};
    QTest::newRow("500..520 gives 21")
        << true << QStringList{"500", "", "520"} << QStringList{"500", "21", "520"};
    QTest::newRow("100..1500 gives 1401")
        << true << QStringList{"100", "", "1500"} << QStringList{"100", "1401", "1500"};
    // 9999999000 + 999 - 1 = 9999999998, more than twice what an unsigned 32-bit number holds, so
    // the sum needs a 64-bit type.
    QTest::newRow("ten digits in 64 bits")
        << false << QStringList{"9999999000", "999", ""} << QStringList{"9999999000", "999", "9999999998"};
    // Past ten digits the last number is given whole, never cut into another one.
    QTest::newRow("last leaf past ten digits")
        << false << QStringList{"9999999990", "25", ""} << QStringList{"9999999990", "25", "10000000014"};
    // The quantity goes past the last number: no first number below zero.
    QTest::newRow("no negative first") << true << QStringList{"", "10", "5"} << QStringList{"", "10", "5"};
    QTest::newRow("no negative quantity")
        << true << QStringList{"520", "", "500"} << QStringList{"520", "", "500"};
}

void TestChequeBooks::leaveRules()
{
    QFETCH(bool, leavingEnd);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);

    BookNumbers numbers{typed.at(0), typed.at(1), typed.at(2)};
    if (leavingEnd)
        ChequeBooks::completeAfterEnd(numbers);
    else
        ChequeBooks::completeAfterStartOrQuantity(numbers);
    QCOMPARE((QStringList{numbers.startNo, numbers.qty, numbers.endNo}), expected);
}

// On a save no field has just been left, so complete chooses the rule from what is filled in. With
// all three given, the first and the quantity win: 301 + 25 - 1 = 325 replaces 400. A lone last
// number settles nothing and the gaps stay.
void TestChequeBooks::completionOnSave_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("first and quantity") << QStringList{"301", "25", ""} << QStringList{"301", "25", "325"};
    QTest::newRow("quantity and last") << QStringList{"", "50", "350"} << QStringList{"301", "50", "350"};
    QTest::newRow("first and last") << QStringList{"500", "", "520"} << QStringList{"500", "21", "520"};
    // First and quantity rule over a last number typed before them.
    QTest::newRow("all three, last out of step")
        << QStringList{"301", "25", "400"} << QStringList{"301", "25", "325"};
    QTest::newRow("last alone") << QStringList{"", "", "520"} << QStringList{"", "", "520"};
}

void TestChequeBooks::completionOnSave()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);

    BookNumbers numbers{typed.at(0), typed.at(1), typed.at(2)};
    ChequeBooks::complete(numbers);
    QCOMPARE((QStringList{numbers.startNo, numbers.qty, numbers.endNo}), expected);
}

// Rows that break more than one rule fix the order of the checks, since only one failure is
// returned. With everything empty the date is named; a valid book is told by an empty field and
// message.
void TestChequeBooks::validationOrder_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    const QString date = QStringLiteral("1389/06/01");
    QTest::newRow("valid") << date << QStringList{"301", "25", "325"} << QString() << QString();
    QTest::newRow("empty date first") << QString() << QStringList{"", "", ""} << ChequeBooks::CreateDateField
                                      << ChequeBooks::CreateDateMissingMessage;
    QTest::newRow("date that is none")
        << QStringLiteral("1389/13/01") << QStringList{"301", "25", "325"} << ChequeBooks::CreateDateField
        << QStringLiteral("تاریخ وارد شده معتبر نمی‌باشد");
    QTest::newRow("empty first") << date << QStringList{"", "", "325"} << ChequeBooks::StartNoField
                                 << ChequeBooks::StartNoMissingMessage;
    QTest::newRow("empty last") << date << QStringList{"301", "", ""} << ChequeBooks::EndNoField
                                << ChequeBooks::EndNoMissingMessage;
    // 301 lies before 325 and the quantity 0 does not fit either; the order of the two numbers is
    // reported ahead of the quantity.
    QTest::newRow("last before first") << date << QStringList{"325", "0", "301"} << ChequeBooks::EndNoField
                                       << ChequeBooks::EndBeforeStartMessage;
    // A number may have ten digits at most. First 1 and quantity 1 give 1, not 12345678901, so the
    // blame stays on the last number itself. The next row differs in that 9999999990 + 25 - 1
    // gives exactly its eleven-digit last number.
    QTest::newRow("eleven digits") << date << QStringList{"1", "1", "12345678901"} << ChequeBooks::EndNoField
                                   << ChequeBooks::NumberNotDigitsMessage;
    // The first number and the quantity run past the last number a book can have: said so, on
    // the quantity, with the number they give.
    QTest::newRow("completed last past ten digits")
        << date << QStringList{"9999999990", "25", "10000000014"} << ChequeBooks::QtyField
        << QStringLiteral(
               "با این شماره اولین برگ و این تعداد، شماره آخرین برگ 10000000014 "
               "می‌شود که بیش از 10 رقم است؛ شماره اولین برگ یا تعداد برگ‌ها را "
               "اصلاح کنید");
    QTest::newRow("quantity out of step") << date << QStringList{"301", "24", "325"} << ChequeBooks::QtyField
                                          << ChequeBooks::QuantityMismatchMessage;
}

void TestChequeBooks::validationOrder()
{
    QFETCH(QString, date);
    QFETCH(QStringList, numbers);
    QFETCH(QString, field);
    QFETCH(QString, message);

    // This overload takes no database, so it judges only the typed values; the check for a
    // duplicate book belongs to the overload with a database and an account.
    const ValidationResult result =
        ChequeBooks::validate({date, {numbers.at(0), numbers.at(1), numbers.at(2)}});
    QCOMPARE(result.field, field);
    QCOMPARE(result.message, message);
}

void TestChequeBooks::writersStorePlainNumbersAndRefuseBadInput()
{
    Database &db = m_fixture->db;
    const QString id =
        ChequeBooks::insertBook(db, ChequeFixture::AccountB,
                                {QStringLiteral("1389/06/02"),
                                 {QStringLiteral("0500"), QStringLiteral("021"), QStringLiteral("0520")}});
    ChequeBooks::BookRow row = ChequeBooks::book(db, id);
    QCOMPARE(row.accId, ChequeFixture::AccountB);
    QCOMPARE((QStringList{row.createDate, row.startNo, row.qty, row.endNo}),
             (QStringList{"1389/06/02", "500", "21", "520"}));
    QCOMPARE(ChequeBooks::listBooks(db, ChequeFixture::AccountB).size(), 1);

    ChequeBooks::updateBook(
        db, id, ChequeFixture::AccountB,
        {QStringLiteral("1389/06/03"), {QStringLiteral("600"), QStringLiteral("50"), QStringLiteral("649")}});
    row = ChequeBooks::book(db, id);
    QCOMPARE((QStringList{row.createDate, row.startNo, row.qty, row.endNo}),
             (QStringList{"1389/06/03", "600", "50", "649"}));

    // A last number 600 before the first 700 makes the writer itself throw, without a prior call
    // of validate; the count below shows that no row was added.
    QVERIFY_THROWS_EXCEPTION(
        WriteRefused,
        ChequeBooks::insertBook(db, ChequeFixture::AccountB,
                                {QStringLiteral("1389/06/03"),
                                 {QStringLiteral("700"), QStringLiteral("1"), QStringLiteral("600")}}));
    QCOMPARE(ChequeBooks::listBooks(db, ChequeFixture::AccountB).size(), 1);
}

// The input is a consistent book of one leaf, 1 + 1 - 1 = 1, and B has no books to clash with, so
// it is the pair of key and account that fails. The 301 read afterwards shows that A's book was
// not rewritten.
void TestChequeBooks::updateOfAVanishedBookFails()
{
    // The book belongs to A: updating it as B's finds nothing to rewrite.
    QVERIFY_THROWS_EXCEPTION(
        DbError, ChequeBooks::updateBook(m_fixture->db, m_fixture->bookOfA, ChequeFixture::AccountB,
                                         {QStringLiteral("1389/06/03"),
                                          {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}}));
    QCOMPARE(ChequeBooks::book(m_fixture->db, m_fixture->bookOfA).startNo, QStringLiteral("301"));
}

void TestChequeBooks::sameNumbersTwiceOnOneAccountRefused()
{
    Database &db = m_fixture->db;
    const auto input = [](const QString &date, const QString &start, const QString &qty, const QString &end) {
        return ChequeBooks::BookInput{date, {start, qty, end}};
    };
    const QString first = ChequeBooks::insertBook(db, ChequeFixture::AccountB,
                                                  input(u"1389/06/02"_s, u"500"_s, u"21"_s, u"520"_s));
    // Leading zeros and another date make no other book.
    const ChequeBooks::BookInput again = input(u"1389/07/01"_s, u"0500"_s, u"21"_s, u"520"_s);
    // The last argument is the key of the book being edited. A new book has none, so the stored
    // 500-520 counts as a clash; a later call passes that book's own key and is accepted.
    const ValidationResult refused = ChequeBooks::validate(db, ChequeFixture::AccountB, again, QString());
    QCOMPARE(refused.field, ChequeBooks::StartNoField);
    QCOMPARE(refused.message, ChequeBooks::DuplicateBookMessage);
    QVERIFY_THROWS_EXCEPTION(WriteRefused, ChequeBooks::insertBook(db, ChequeFixture::AccountB, again));
    QCOMPARE(ChequeBooks::listBooks(db, ChequeFixture::AccountB).size(), 1);

    // The same leaves on another account, a book edited with its own numbers, and a book that
    // shares only its first number are all accepted.
    QVERIFY(ChequeBooks::validate(db, ChequeFixture::AccountA, again, QString()).ok());
    QVERIFY(ChequeBooks::validate(db, ChequeFixture::AccountB, again, first).ok());
    ChequeBooks::updateBook(db, first, ChequeFixture::AccountB, again);
    // 500 + 25 - 1 = 524. The leaves 500 to 520 are now in both books, yet this is accepted:
    // overlapping ranges are not what the duplicate rule refuses.
    const QString second = ChequeBooks::insertBook(db, ChequeFixture::AccountB,
                                                   input(u"1389/07/01"_s, u"500"_s, u"25"_s, u"524"_s));
    // Editing the second into a copy of the first is refused too.
    QVERIFY_THROWS_EXCEPTION(WriteRefused,
                             ChequeBooks::updateBook(db, second, ChequeFixture::AccountB, again));
    QCOMPARE(ChequeBooks::book(db, second).endNo, u"524"_s);
}

void TestChequeBooks::numberInBookComparesWholeNumbers_data()
{
    QTest::addColumn<QString>("startNo");
    QTest::addColumn<QString>("endNo");
    QTest::addColumn<QString>("chequeNo");
    QTest::addColumn<bool>("covered");

    // As text "9" > "15" and "1000000" < "1500": the numbers decide.
    QTest::newRow("9 in 5-15") << "5"
                               << "15"
                               << "9" << true;
    QTest::newRow("first leaf") << "5"
                                << "15"
                                << "5" << true;
    QTest::newRow("last leaf") << "5"
                               << "15"
                               << "15" << true;
    QTest::newRow("before the book") << "5"
                                     << "15"
                                     << "4" << false;
    QTest::newRow("after the book") << "5"
                                    << "15"
                                    << "16" << false;
    QTest::newRow("leading zeros typed") << "5"
                                         << "15"
                                         << "0009" << true;
    // Compared as text, 1000000 would sort between 100 and 1500 and count as covered.
    QTest::newRow("1000000 not in 100-1500") << "100"
                                             << "1500"
                                             << "1000000" << false;
    QTest::newRow("1000 in 100-1500") << "100"
                                      << "1500"
                                      << "1000" << true;
    QTest::newRow("ten digits") << "9999999000"
                                << "9999999999"
                                << "9999999500" << true;
    QTest::newRow("eleven digits") << "9999999000"
                                   << "9999999999"
                                   << "10000000000" << false;
    // This is above 9223372036854775807, the largest signed 64-bit number, so it must come out as
    // not covered rather than wrap round or fail.
    QTest::newRow("twenty digits") << "9999999000"
                                   << "9999999999"
                                   << "12345678901234567890" << false;
    // A conversion that stops at the first letter would read 9 and find it in 5-15; the whole text
    // has to be a number.
    QTest::newRow("not a number") << "5"
                                  << "15"
                                  << "9a" << false;
}

void TestChequeBooks::numberInBookComparesWholeNumbers()
{
    QFETCH(QString, startNo);
    QFETCH(QString, endNo);
    QFETCH(QString, chequeNo);
    QFETCH(bool, covered);

    // Written as stored data, as any file may hold it.
    m_fixture->db.exec(QStringLiteral("INSERT INTO CheckBooks (AccId, CreateDate, StartNo, Qty, EndNo) "
                                      "VALUES (?, '1389/06/01', ?, '', ?)"),
                       {ChequeFixture::AccountB, startNo, endNo});
    // The book was stored with an empty Qty, so the answer can rest only on StartNo and EndNo.
    QCOMPARE(ChequeBooks::coversNumber(m_fixture->db, ChequeFixture::AccountB, chequeNo), covered);
    // A book of another account covers nothing here.
    QCOMPARE(ChequeBooks::coversNumber(m_fixture->db, QStringLiteral("3"), chequeNo), false);
}

void TestChequeBooks::deletingABookKeepsItsCheques()
{
    Database &db = m_fixture->db;
    const QString chequeId = Cheques::insertCheque(db, ChequeFixture::rentCheque());
    ChequeBooks::deleteBook(db, m_fixture->bookOfA);

    QVERIFY(ChequeBooks::listBooks(db, ChequeFixture::AccountA).isEmpty());
    QCOMPARE(Cheques::cheque(db, chequeId)->chkNo, QStringLiteral("310"));
    Cheques::ChequeInput next = ChequeFixture::rentCheque();
    // 311 was a leaf of the deleted book and no cheque uses it, so the refusal can come only from
    // the missing book. Cheque 310 stays, as coverage is not enforced on cheques already written.
    next.number = QStringLiteral("311");
    QCOMPARE(Cheques::validate(db, next).message, Cheques::NumberNotInBookMessage);
}

// Runs the slots under a QCoreApplication, with no display needed. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestChequeBooks)
#include "tst_chequebooks.moc"
