/*
 * Drives cheques through their life in a real database: written, edited, passed, returned, made
 * void, brought back and deleted. Most tests start from the fixture's rent cheque, call Cheques or
 * ChequeMoves, and then read the tables for what changed and what had to stay. The cheque row, its
 * reminder and the transaction of a passed cheque belong together, so tests often look at all
 * three. Wrong input comes back as a ValidationResult or, from the writers, as WriteRefused; a
 * move or delete in the wrong status is an outcome value, and a failed statement is a DbError.
 */
#include "ChequeFixture.h"
#include "core/WriteRefused.h"
#include "core/cheques/ChequeMoves.h"
#include "core/cheques/ChequeReminders.h"
#include "core/cheques/Cheques.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerEditing.h"
#include "core/reference/Accounts.h"
#include "core/reference/Groups.h"
#include "core/transactions/TransactionStore.h"
#include "core/transactions/TransactionValidation.h"
#include "core/units/AccountUnit.h"
#include "core/units/UnitStore.h"
#include "db/DbError.h"

#include <QSqlQuery>
#include <QTest>

#include <functional>

using ChequeMoves::Move;
using Cheques::ChequeInput;

// QTest columns and QFETCH move values through the meta-type system, which has to know both types.
Q_DECLARE_METATYPE(ChequeMoves::Move)
Q_DECLARE_METATYPE(ChequeStatus)

// The cheque rules: the seven checks in their order, what a new and an edited cheque write (its
// reminder included), the duplicate-number refusal only for a duplicate, every status change with
// what it writes and deletes, the refusals outside "in progress", the pass in the ledger, and the
// delete refusals of the accounts and groups a cheque names.
class TestCheques : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void validationOrder_data();
    void validationOrder();
    void numberSavesOnceABookCoversIt();
    void newChequeWritesItsRowAndReminder();
    void duplicateNumberRefusedOnlyForADuplicate();
    void otherFailuresAreNotCalledDuplicates();
    void editRewritesTheRowAndTheReminder();
    void passWritesTheExpenseAndBackRemovesIt();
    void returnAndVoidTouchNoTransaction_data();
    void returnAndVoidTouchNoTransaction();
    void movesRefusedFromTheWrongStatus_data();
    void movesRefusedFromTheWrongStatus();
    void editAndDeleteOnlyInProgress_data();
    void editAndDeleteOnlyInProgress();
    void deleteTakesTheReminderAlong();
    void questionsNameNumberAndDate();
    void passedChequeInTheLedger();
    void accountsAndGroupsNamedByChequesStay();
    void chequesAreInRials();

private:
    QString insertRent();
    QStringList reminderOf(const QString &chequeId);
    qint64 transactionCount();

    // Rebuilt for each test function and data row, so the first cheque a test inserts has the key
    // 1, and a moved clock or a dropped table ends with the test.
    std::unique_ptr<ChequeFixture> m_fixture;
};

void TestCheques::init()
{
    m_fixture = std::make_unique<ChequeFixture>();
}

void TestCheques::cleanup()
{
    m_fixture.reset();
}

// Works once per test while the cheque stands: a second call would be refused, as 310 of A is then
// taken. The number needs A's book 301-325, which the fixture has written.
QString TestCheques::insertRent()
{
    return Cheques::insertCheque(m_fixture->db, ChequeFixture::rentCheque());
}

// RemTitle, RemType, RemDate, RemTime, RemDueDate of the cheque's reminders, one after another.
QStringList TestCheques::reminderOf(const QString &chequeId)
{
    QSqlQuery query = m_fixture->db.exec(
        QStringLiteral("SELECT RemTitle, RemType, RemDate, RemTime, RemDueDate FROM Reminders "
                       "WHERE RemRefrence = ? ORDER BY RemId"),
        {chequeId});
    // The values come back as one flat list, so 5 entries mean one reminder, 0 none and 10 two; a
    // test that compares the whole list also proves that there is a single reminder.
    QStringList values;
    while (query.next())
        for (int i = 0; i < 5; ++i)
            values << query.value(i).toString();
    return values;
}

qint64 TestCheques::transactionCount()
{
    return m_fixture->count(QStringLiteral("SELECT Count(*) FROM Transactions"));
}

void TestCheques::validationOrder_data()
{
    // Each row carries a function that is applied to the valid rent cheque. Several of them empty
    // two fields at once: only one failure is reported, so the field named shows which check comes
    // first.
    QTest::addColumn<std::function<void(ChequeInput &)>>("spoil");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    using Spoil = std::function<void(ChequeInput &)>;
    QTest::newRow("valid") << Spoil([](ChequeInput &) {}) << QString() << QString();
    // Everything missing: the account is named first.
    QTest::newRow("all empty") << Spoil([](ChequeInput &input) { input = ChequeInput(); })
                               << Cheques::AccountField << Cheques::AccountMissingMessage;
    QTest::newRow("date before the rest") << Spoil([](ChequeInput &input) {
        input.date.clear();
        input.number.clear();
        input.amount = 0;
    }) << Cheques::DateField << Cheques::DateMissingMessage;
    // No month of the Persian calendar has more than 31 days, so this date is filled in and still
    // none; it is refused on the same field as an empty one.
    QTest::newRow("date that is none")
        << Spoil([](ChequeInput &input) { input.date = QStringLiteral("1389/07/32"); }) << Cheques::DateField
        << QStringLiteral("تاریخ وارد شده معتبر نمی‌باشد");
    QTest::newRow("number before babat") << Spoil([](ChequeInput &input) {
        input.number.clear();
        input.babat.clear();
    }) << Cheques::NumberField << Cheques::NumberMissingMessage;
    // 326 is one past the last leaf 325. The babat is empty too, which puts the book check ahead
    // of it.
    QTest::newRow("number outside the book") << Spoil([](ChequeInput &input) {
        input.number = QStringLiteral("326");
        input.babat.clear();
    }) << Cheques::NumberField << Cheques::NumberNotInBookMessage;
    QTest::newRow("book of another account")
        << Spoil([](ChequeInput &input) { input.accountId = ChequeFixture::AccountB; })
        << Cheques::NumberField << Cheques::NumberNotInBookMessage;
    QTest::newRow("babat before darVajh") << Spoil([](ChequeInput &input) {
        input.babat.clear();
        input.darVajh.clear();
    }) << Cheques::BabatField << Cheques::BabatMissingMessage;
    QTest::newRow("darVajh before amount") << Spoil([](ChequeInput &input) {
        input.darVajh.clear();
        input.amount = 0;
    }) << Cheques::DarVajhField << Cheques::DarVajhMissingMessage;
    QTest::newRow("amount") << Spoil([](ChequeInput &input) { input.amount = 0; }) << Cheques::AmountField
                            << Cheques::AmountMissingMessage;
    // 1e15 is written with sixteen digits; 999,999,999,999,999 is the largest whole amount with
    // fifteen.
    QTest::newRow("sixteen digits") << Spoil([](ChequeInput &input) { input.amount = 1e15; })
                                    << Cheques::AmountField
                                    << QStringLiteral(
                                           "مبلغ نمی‌تواند بیش از 15 رقم باشد.");
    QTest::newRow("babat of 301 letters")
        << Spoil([](ChequeInput &input) { input.babat = QString(301, u'ب'); }) << Cheques::BabatField
        << QStringLiteral(
               "بابت نمی‌تواند بیش از 300 حرف باشد؛ اکنون 301 حرف است.");
    // A is the account the cheque is drawn on, so naming it as receiver would move money from an
    // account to itself.
    QTest::newRow("paid to itself") << Spoil([](ChequeInput &input) {
        input.receiverId = ChequeFixture::AccountA;
    }) << Cheques::ReceiverField << TransactionValidation::SameAccountMessage;
    QTest::newRow("31 days before") << Spoil([](ChequeInput &input) { input.reminderDays = 31; })
                                    << Cheques::ReminderDaysField << Cheques::ReminderDaysMessage;
    QTest::newRow("receiver and group optional") << Spoil([](ChequeInput &input) {
        input.receiverId.clear();
        input.groupCode.clear();
    }) << QString() << QString();
}

void TestCheques::validationOrder()
{
    QFETCH(std::function<void(ChequeInput &)>, spoil);
    QFETCH(QString, field);
    QFETCH(QString, message);

    ChequeInput input = ChequeFixture::rentCheque();
    spoil(input);
    const ValidationResult result = Cheques::validate(m_fixture->db, input);
    QCOMPARE(result.message, message);
    QCOMPARE(result.field, field);
}

void TestCheques::numberSavesOnceABookCoversIt()
{
    Database &db = m_fixture->db;
    ChequeInput input = ChequeFixture::rentCheque();
    input.accountId = ChequeFixture::AccountB;
    // B has no book yet, so the writer refuses the cheque by itself, and the count shows that
    // nothing was stored.
    QVERIFY_THROWS_EXCEPTION(WriteRefused, Cheques::insertCheque(db, input));
    QCOMPARE(m_fixture->count(QStringLiteral("SELECT Count(*) FROM Checks")), 0);

    ChequeBooks::insertBook(
        db, ChequeFixture::AccountB,
        {QStringLiteral("1389/06/05"), {QStringLiteral("301"), QStringLiteral("50"), QStringLiteral("350")}});
    // 301 + 50 - 1 = 350, so the new book covers 310 and the unchanged input is accepted. The key
    // is 1, the refused attempt having used none up.
    QCOMPARE(Cheques::insertCheque(db, input), QStringLiteral("1"));
}

void TestCheques::newChequeWritesItsRowAndReminder()
{
    Database &db = m_fixture->db;
    const QString id = insertRent();
    QCOMPARE(id, QStringLiteral("1"));

    // The transaction key is empty because a cheque in progress has paid nothing yet; the receiver
    // and group come back as the text of their keys.
    const Cheques::ChequeRow row = *Cheques::cheque(db, id);
    QCOMPARE(
        (QStringList{row.chkDate, row.chkNo, row.chkAccId, row.chkBabat, row.chkDarVajh, row.chkReceiverId,
                     row.chkTransId, row.chkIsReminder, row.chkReminderDay, row.chkGrpCode}),
        (QStringList{"1389/07/15", "310", "1", "اجاره مهر", "علی رضایی", "3", "", "1", "5", "10"}));
    QCOMPARE(row.chkAmount, 2500000.0);
    QCOMPARE(row.chkStatus, ChequeStatus::InProgress);

    // 1389/07/15 is 7 October 2010; five days before it is 2 October. The time is the clock's.
    QCOMPARE(
        reminderOf(id),
        (QStringList{QStringLiteral("سررسید چک شماره 310 مورخ 1389/07/15 در وجه علی رضایی بابت اجاره مهر "
                                    "به مبلغ 2,500,000"),
                     "2", "2010/10/02", "14:05:09", "1389/07/15"}));

    // Without the box ticked no reminder is written; the next cheque takes the next key.
    ChequeInput second = ChequeFixture::rentCheque();
    second.number = QStringLiteral("311");
    second.reminder = false;
    const QString secondId = Cheques::insertCheque(db, second);
    QCOMPARE(secondId, QStringLiteral("2"));
    QCOMPARE(Cheques::cheque(db, secondId)->chkIsReminder, QStringLiteral("0"));
    QVERIFY(reminderOf(secondId).isEmpty());
}

void TestCheques::duplicateNumberRefusedOnlyForADuplicate()
{
    Database &db = m_fixture->db;
    const QString id = insertRent();

    ChequeInput again = ChequeFixture::rentCheque();
    QCOMPARE(Cheques::validate(db, again).message, Cheques::DuplicateNumberMessage);
    QCOMPARE(Cheques::validate(db, again).field, Cheques::NumberField);
    // A try block is used in place of the throwing macro because the message matters here. QFAIL
    // returns from the test, so it does not end up in the handler below.
    try {
        Cheques::insertCheque(db, again);
        QFAIL("a second cheque 310 of A was written");
    } catch (const WriteRefused &refused) {
        QCOMPARE(refused.message(), Cheques::DuplicateNumberMessage);
    }
    // Leading zeros name the same leaf: "0310" is 310 again, and a new 310 is stored without them.
    ChequeInput padded = ChequeFixture::rentCheque();
    padded.number = QStringLiteral("0310");
    QCOMPARE(Cheques::validate(db, padded).message, Cheques::DuplicateNumberMessage);
    // The cheque being edited keeps its own number.
    QVERIFY(Cheques::validate(db, again, id).ok());
    // The same number on another account is another leaf.
    ChequeBooks::insertBook(
        db, ChequeFixture::AccountB,
        {QStringLiteral("1389/06/05"), {QStringLiteral("301"), QStringLiteral("25"), QStringLiteral("325")}});
    padded.accountId = ChequeFixture::AccountB;
    QVERIFY(Cheques::validate(db, padded).ok());
    const QString onB = Cheques::insertCheque(db, padded);
    QCOMPARE(m_fixture->count(QStringLiteral("SELECT Count(*) FROM Checks")), 2);
    QCOMPARE(Cheques::cheque(db, onB)->chkNo, QStringLiteral("310"));
    // A number stored with its zeros by an earlier version is the same leaf as well.
    db.exec(QStringLiteral("UPDATE Checks SET ChkNo = '00311' WHERE ChkID = ?"), {onB});
    // B's only cheque now holds 00311. Both 311 and 0311 must find it, so zeros have to be ignored
    // in the stored number as well as in the typed one.
    padded.number = QStringLiteral("311");
    QCOMPARE(Cheques::validate(db, padded).message, Cheques::DuplicateNumberMessage);
    padded.number = QStringLiteral("0311");
    QCOMPARE(Cheques::validate(db, padded).message, Cheques::DuplicateNumberMessage);
}

// A failing write has to keep its own cause: the error names the table and is not turned into the
// duplicate message. The count of 0 at the end shows that the cheque row does not stay when its
// reminder fails, so both are written as a unit.
void TestCheques::otherFailuresAreNotCalledDuplicates()
{
    Database &db = m_fixture->db;
    // Without its reminders table the ticked reminder cannot be written.
    db.exec(QStringLiteral("DROP TABLE Reminders"));
    try {
        insertRent();
        QFAIL("the cheque was written without its reminder");
    } catch (const WriteRefused &) {
        QFAIL("a failed statement was reported as a refusal");
    } catch (const DbError &error) {
        QVERIFY(error.message() != Cheques::DuplicateNumberMessage);
        QVERIFY(error.message().contains(QStringLiteral("Reminders")));
    }
    QCOMPARE(m_fixture->count(QStringLiteral("SELECT Count(*) FROM Checks")), 0);
}

void TestCheques::editRewritesTheRowAndTheReminder()
{
    Database &db = m_fixture->db;
    const QString id = insertRent();
    // The clock moves to another day and time, so the reminder below can only have 08:00:01 if the
    // edit wrote it anew; the insert alone would have left 14:05:09.
    Clock::setFixedNow(QDateTime(QDate(2010, 9, 5), QTime(8, 0, 1)));

    ChequeInput edited = ChequeFixture::rentCheque();
    edited.date = QStringLiteral("1389/08/01");
    // 325 is the last leaf of A's book and 30 days the longest notice accepted, so the edit is at
    // both limits.
    edited.number = QStringLiteral("325");
    edited.amount = 2600000;
    edited.receiverId.clear();
    edited.groupCode.clear();
    edited.reminderDays = 30;
    Cheques::updateCheque(db, id, edited);

    const Cheques::ChequeRow row = *Cheques::cheque(db, id);
    QCOMPARE((QStringList{row.chkDate, row.chkNo, row.chkReceiverId, row.chkGrpCode, row.chkReminderDay}),
             (QStringList{"1389/08/01", "325", "", "", "30"}));
    QCOMPARE(row.chkAmount, 2600000.0);
    // The empty text read from the row above cannot tell NULL from an empty string, so SQL is
    // asked: a cleared receiver or group has to be stored as NULL.
    QCOMPARE(m_fixture->count(QStringLiteral("SELECT Count(*) FROM Checks WHERE ChkReceiverID IS NULL AND "
                                             "ChkGrpCode IS NULL")),
             1);
    // One fresh reminder: 1389/08/01 is 23 October 2010, thirty days earlier 23 September; the
    // time of this save.
    QCOMPARE(
        reminderOf(id),
        (QStringList{QStringLiteral("سررسید چک شماره 325 مورخ 1389/08/01 در وجه علی رضایی بابت اجاره مهر "
                                    "به مبلغ 2,600,000"),
                     "2", "2010/09/23", "08:00:01", "1389/08/01"}));

    // Unticking the box on an edit removes the reminder already stored and clears the flag; it
    // does not merely stop new ones.
    edited.reminder = false;
    Cheques::updateCheque(db, id, edited);
    QVERIFY(reminderOf(id).isEmpty());
    QCOMPARE(Cheques::cheque(db, id)->chkIsReminder, QStringLiteral("0"));
}

void TestCheques::passWritesTheExpenseAndBackRemovesIt()
{
    Database &db = m_fixture->db;
    const QString id = insertRent();
    // A hand-written payment of the same day stays whatever the cheque does.
    TransactionInput other;
    // Same day and same payer as the cheque, so a move back that searched by date or account would
    // hit this row too.
    other.date = QStringLiteral("1389/07/15");
    other.amount = 1000;
    other.payerId = ChequeFixture::AccountA;
    const QString otherId = TransactionStore::insert(db, other);

    // Passing does three things together: it writes the expense, keeps the key of that transaction
    // in the cheque, and removes the reminder. The stored key is what the checks below use to find
    // the expense.
    QCOMPARE(ChequeMoves::apply(db, id, Move::Pass), ChequeMoves::Outcome::Done);
    Cheques::ChequeRow row = *Cheques::cheque(db, id);
    QCOMPARE(row.chkStatus, ChequeStatus::Passed);
    QVERIFY(!row.chkTransId.isEmpty());
    QVERIFY(row.chkTransId != otherId);
    QVERIFY(reminderOf(id).isEmpty());

    // The expense is taken over from the cheque: payer 1 is the account it is drawn on, receiver 3
    // the landlord, group 10 the rent group. Its date is the cheque's 1389/07/15, not the clock's
    // 1389/06/10.
    QSqlQuery pass =
        db.exec(QStringLiteral("SELECT TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, "
                               "GrpCode, TransType, IsAuto FROM Transactions WHERE TransId = ?"),
                {row.chkTransId});
    QVERIFY(pass.next());
    // The ledger row says which cheque it is.
    QCOMPARE(pass.value(0).toString(), QStringLiteral("چک شماره 310 بابت اجاره مهر"));
    QCOMPARE(pass.value(1).toString(), QStringLiteral("1389/07/15"));
    QCOMPARE(pass.value(2).toDouble(), 2500000.0);
    QCOMPARE(pass.value(3).toLongLong(), 1);
    QCOMPARE(pass.value(4).toLongLong(), 3);
    QCOMPARE(pass.value(5).toLongLong(), 10);
    QCOMPARE(pass.value(6).toString(), QStringLiteral("0"));
    QCOMPARE(pass.value(7).toString(), QStringLiteral("1"));
    QCOMPARE(transactionCount(), 2);

    // Going back undoes the pass: the transaction is deleted, the key in the cheque becomes NULL
    // again and the reminder is written anew.
    QCOMPARE(ChequeMoves::apply(db, id, Move::BackInProgress), ChequeMoves::Outcome::Done);
    row = *Cheques::cheque(db, id);
    QCOMPARE(row.chkStatus, ChequeStatus::InProgress);
    QVERIFY(row.chkTransId.isEmpty());
    QCOMPARE(m_fixture->count(QStringLiteral("SELECT Count(*) FROM Checks WHERE ChkTransId IS NULL")), 1);
    // Exactly the pass is gone, and the reminder comes back, from the time of the move.
    QCOMPARE(transactionCount(), 1);
    QCOMPARE(
        m_fixture->count(QStringLiteral("SELECT Count(*) FROM Transactions WHERE TransId = ?"), {otherId}),
        1);
    QCOMPARE(
        reminderOf(id),
        (QStringList{QStringLiteral("سررسید چک شماره 310 مورخ 1389/07/15 در وجه علی رضایی بابت اجاره مهر "
                                    "به مبلغ 2,500,000"),
                     "2", "2010/10/02", "14:05:09", "1389/07/15"}));

    // Editing it with the box ticked writes the reminder afresh: still one.
    Cheques::updateCheque(db, id, ChequeFixture::rentCheque());
    QCOMPARE(reminderOf(id).size(), 5);
}

void TestCheques::returnAndVoidTouchNoTransaction_data()
{
    QTest::addColumn<Move>("move");
    QTest::addColumn<ChequeStatus>("status");
    QTest::addColumn<bool>("reminder");
    QTest::newRow("returned") << Move::Return << ChequeStatus::Returned << true;
    QTest::newRow("void") << Move::MakeVoid << ChequeStatus::Void << true;
    // With the reminder off, coming back to in progress must not create one that was never asked
    // for.
    QTest::newRow("returned, no reminder wanted") << Move::Return << ChequeStatus::Returned << false;
}

void TestCheques::returnAndVoidTouchNoTransaction()
{
    QFETCH(Move, move);
    QFETCH(ChequeStatus, status);
    QFETCH(bool, reminder);

    Database &db = m_fixture->db;
    ChequeInput input = ChequeFixture::rentCheque();
    input.reminder = reminder;
    // Seven days differ from the fixture's five, so the reminder restored later has to take its
    // date from what this cheque stores.
    input.reminderDays = 7;
    const QString id = Cheques::insertCheque(db, input);
    QCOMPARE(ChequeMoves::apply(db, id, move), ChequeMoves::Outcome::Done);
    QCOMPARE(Cheques::cheque(db, id)->chkStatus, status);
    QCOMPARE(transactionCount(), 0);
    QVERIFY(reminderOf(id).isEmpty());

    // Back in progress, reminded again as the cheque asks: 7 October 2010 less seven days.
    QCOMPARE(ChequeMoves::apply(db, id, Move::BackInProgress), ChequeMoves::Outcome::Done);
    QCOMPARE(Cheques::cheque(db, id)->chkStatus, ChequeStatus::InProgress);
    QCOMPARE(transactionCount(), 0);
    const QStringList back = reminderOf(id);
    QCOMPARE(back.size(), reminder ? 5 : 0);
    if (reminder)
        QCOMPARE(back.at(2), QStringLiteral("2010/09/30"));
}

// first takes the cheque out of progress and second is tried from there. Passing twice matters
// because it would write the expense a second time.
void TestCheques::movesRefusedFromTheWrongStatus_data()
{
    QTest::addColumn<Move>("first");
    QTest::addColumn<Move>("second");
    QTest::newRow("pass a passed") << Move::Pass << Move::Pass;
    QTest::newRow("return a passed") << Move::Pass << Move::Return;
    QTest::newRow("void a returned") << Move::Return << Move::MakeVoid;
    QTest::newRow("pass a void") << Move::MakeVoid << Move::Pass;
}

void TestCheques::movesRefusedFromTheWrongStatus()
{
    QFETCH(Move, first);
    QFETCH(Move, second);

    Database &db = m_fixture->db;
    const QString id = insertRent();
    // The new cheque is already in progress, so there is nothing to go back from. The refusal is a
    // returned value and not an exception, and the cheque stays usable for the next move.
    QCOMPARE(ChequeMoves::apply(db, id, Move::BackInProgress), ChequeMoves::Outcome::NotAllowed);
    ChequeMoves::apply(db, id, first);
    // Taken after the first move: after a pass it holds a transaction key and the count is 1,
    // after a return or void the key is empty and the count 0. The refused move has to leave both
    // as they are.
    const Cheques::ChequeRow before = *Cheques::cheque(db, id);
    const qint64 transactions = transactionCount();

    // allowed answers from the status alone, without the database, and must agree with what apply
    // then does.
    QVERIFY(!ChequeMoves::allowed(second, before.chkStatus));
    QCOMPARE(ChequeMoves::apply(db, id, second), ChequeMoves::Outcome::NotAllowed);
    QCOMPARE(Cheques::cheque(db, id)->chkStatus, before.chkStatus);
    QCOMPARE(Cheques::cheque(db, id)->chkTransId, before.chkTransId);
    QCOMPARE(transactionCount(), transactions);
}

void TestCheques::editAndDeleteOnlyInProgress_data()
{
    QTest::addColumn<Move>("move");
    QTest::newRow("passed") << Move::Pass;
    QTest::newRow("returned") << Move::Return;
    QTest::newRow("void") << Move::MakeVoid;
}

void TestCheques::editAndDeleteOnlyInProgress()
{
    QFETCH(Move, move);

    Database &db = m_fixture->db;
    const QString id = insertRent();
    ChequeMoves::apply(db, id, move);

    // The input would pass as an edit, since the number is the cheque's own and only the babat
    // changes, so the status is what refuses it. Editing throws, while deleting reports the same
    // obstacle as an outcome.
    ChequeInput edited = ChequeFixture::rentCheque();
    edited.babat = QStringLiteral("اجاره آبان");
    try {
        Cheques::updateCheque(db, id, edited);
        QFAIL("a cheque out of progress was edited");
    } catch (const WriteRefused &refused) {
        QCOMPARE(refused.message(), Cheques::EditRefusalMessage);
    }
    QCOMPARE(Cheques::cheque(db, id)->chkBabat, QStringLiteral("اجاره مهر"));
    QCOMPARE(Cheques::deleteCheque(db, id), Cheques::DeleteOutcome::NotInProgress);
    QVERIFY(Cheques::cheque(db, id).has_value());
}

void TestCheques::deleteTakesTheReminderAlong()
{
    Database &db = m_fixture->db;
    const QString id = insertRent();
    QCOMPARE(Cheques::deleteCheque(db, id), Cheques::DeleteOutcome::Deleted);
    QVERIFY(!Cheques::cheque(db, id).has_value());
    QCOMPARE(m_fixture->count(QStringLiteral("SELECT Count(*) FROM Reminders")), 0);
    // A second delete finds no cheque, and that is an error, not one of the outcomes.
    QVERIFY_THROWS_EXCEPTION(DbError, Cheques::deleteCheque(db, id));
}

// The texts are compared whole, so a change of wording has to be made here too. Three moves share
// one sentence pattern; going back has another, with the target status after the date.
void TestCheques::questionsNameNumberAndDate()
{
    const QString number = QStringLiteral("310");
    const QString date = QStringLiteral("1389/07/15");
    QCOMPARE(ChequeMoves::question(Move::Pass, number, date),
             QStringLiteral("آیا مایل به پاس کردن چک شماره 310 مورخ 1389/07/15 هستید؟"));
    QCOMPARE(ChequeMoves::question(Move::Return, number, date),
             QStringLiteral("آیا مایل به برگشت کردن چک شماره 310 مورخ 1389/07/15 هستید؟"));
    QCOMPARE(ChequeMoves::question(Move::MakeVoid, number, date),
             QStringLiteral("آیا مایل به باطل کردن چک شماره 310 مورخ 1389/07/15 هستید؟"));
    QCOMPARE(ChequeMoves::question(Move::BackInProgress, number, date),
             QStringLiteral("آیا مایل به تغییر وضیت چک شماره 310 مورخ 1389/07/15 به درجریان هستید؟"));
}

void TestCheques::passedChequeInTheLedger()
{
    Database &db = m_fixture->db;
    // A's salary of 10,000,000 comes in on the first of Mehr.
    TransactionInput salary;
    salary.type = TransactionType::Receipt;
    salary.date = QStringLiteral("1389/07/01");
    salary.amount = 10000000;
    salary.receiverId = ChequeFixture::AccountA;
    TransactionStore::insert(db, salary);
    const QString id = insertRent();
    ChequeMoves::apply(db, id, Move::Pass);

    // The range is the whole month of Mehr, thirty days, so the salary of the 1st and the cheque
    // of the 15th both fall in it and come in date order.
    const Ledger ledger =
        loadLedger(db, ChequeFixture::AccountA, QStringLiteral("1389/07/01"), QStringLiteral("1389/07/30"));
    QCOMPARE(ledger.rows.size(), 2);
    const LedgerRow &pass = ledger.rows.at(1);
    QCOMPARE(QString::number(pass.transId), Cheques::cheque(db, id)->chkTransId);
    QCOMPARE(pass.transDate, QStringLiteral("1389/07/15"));
    QCOMPARE(pass.dbAmount, 2500000.0);
    QCOMPARE(pass.crAmount, 0.0);
    // 10,000,000 received, then 2,500,000 paid by the cheque.
    QCOMPARE(pass.runningBalance, 7500000.0);
    QCOMPARE(pass.receiverName, QStringLiteral("صاحبخانه"));
    // The row belongs to the cheque, so the ledger neither edits nor deletes it; moving the cheque
    // back is what takes it away, as the last check shows.
    QCOMPARE(ledgerEditRefusal(db, pass), LedgerEditRefusal::Automatic);
    QVERIFY(ledgerDeleteRefused(pass));

    ChequeMoves::apply(db, id, Move::BackInProgress);
    QCOMPARE(
        loadLedger(db, ChequeFixture::AccountA, QStringLiteral("1389/07/01"), QStringLiteral("1389/07/30"))
            .rows.size(),
        1);
}

void TestCheques::accountsAndGroupsNamedByChequesStay()
{
    Database &db = m_fixture->db;
    // B has a book and no cheque; A a book and a cheque; the landlord receives it, in the group.
    ChequeBooks::insertBook(
        db, ChequeFixture::AccountB,
        {QStringLiteral("1389/06/05"), {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("10")}});
    const QString id = insertRent();

    QCOMPARE(Accounts::deleteAccount(db, ChequeFixture::AccountB), Accounts::DeleteOutcome::InUse);
    QCOMPARE(Accounts::references(db, ChequeFixture::AccountA).summary(), QStringLiteral("1 دسته چک، 1 چک"));
    // A's book goes first, so that the next refusal can come only from the cheque.
    ChequeBooks::deleteBook(db, m_fixture->bookOfA);
    QCOMPARE(Accounts::deleteAccount(db, ChequeFixture::AccountA), Accounts::DeleteOutcome::InUse);
    QCOMPARE(Accounts::deleteAccount(db, ChequeFixture::Landlord), Accounts::DeleteOutcome::InUse);
    QCOMPARE(Groups::deleteGroup(db, ChequeFixture::RentGroup), Groups::DeleteOutcome::InUse);
    QCOMPARE(Groups::references(db, ChequeFixture::RentGroup).summary(), QStringLiteral("1 چک"));
    QCOMPARE(m_fixture->count(QStringLiteral("SELECT Count(*) FROM Payees")), 3);

    // Once the cheque is gone, so is the reason.
    Cheques::deleteCheque(db, id);
    // Deleting the cheque frees three rows: the account it was drawn on, its receiver and its
    // group. B is not tried again, as its book is still stored.
    QCOMPARE(Accounts::deleteAccount(db, ChequeFixture::AccountA), Accounts::DeleteOutcome::Deleted);
    QCOMPARE(Accounts::deleteAccount(db, ChequeFixture::Landlord), Accounts::DeleteOutcome::Deleted);
    QCOMPARE(Groups::deleteGroup(db, ChequeFixture::RentGroup), Groups::DeleteOutcome::Deleted);
}

void TestCheques::chequesAreInRials()
{
    Database &db = m_fixture->db;
    const qint64 dollar = UnitStore::add(db, QStringLiteral("دلار"), QStringLiteral("$"), 2);
    // Writes the unit straight into the row, which lets the test switch an account in both
    // directions; an empty QVariant is bound as NULL, which stands for rials here.
    const auto keepInDollars = [&db, dollar](const QString &accountId, bool dollars) {
        db.exec(QStringLiteral("UPDATE Payees SET UnitId = ? WHERE PayeeID = ?"),
                {dollars ? QVariant(dollar) : QVariant(), accountId});
    };
    ChequeInput toB = ChequeFixture::rentCheque();
    toB.receiverId = ChequeFixture::AccountB;
    struct Case
    {
        QString dollarAccount;
        ChequeInput input;
        QString field;
        QString message;
    };
    const QList<Case> cases = {
        {ChequeFixture::AccountA, ChequeFixture::rentCheque(), Cheques::AccountField,
         QStringLiteral(
             "حساب «بانک ملت» به «دلار» است؛ چک به ریال است و فقط از حساب ریالی صادر می‌شود")},
        {ChequeFixture::AccountB, toB, Cheques::ReceiverField,
         QStringLiteral(
             "حساب «بانک صادرات» به «دلار» است؛ چک به ریال است و فقط به حساب ریالی واریز می‌شود")},
    };
    for (const Case &c : cases) {
        keepInDollars(c.dollarAccount, true);
        // The cheque has to be in rials at both ends: the unit of the drawing account is blamed on
        // the account field, that of the receiver on the receiver field.
        const ValidationResult result = Cheques::validate(db, c.input);
        QCOMPARE(result.field, c.field);
        QCOMPARE(result.message, c.message);
        QVERIFY_THROWS_EXCEPTION(WriteRefused, Cheques::insertCheque(db, c.input));
        // The account goes back to rials before the next case; otherwise A would still be in
        // dollars when the cheque from A to B is tried, and the refusal could name A.
        keepInDollars(c.dollarAccount, false);
    }
    QCOMPARE(m_fixture->count(QStringLiteral("SELECT Count(*) FROM Checks")), 0);

    // A cheque in progress writes no transaction yet; it keeps both its accounts in rials.
    QCOMPARE(AccountUnit::canChange(db, ChequeFixture::AccountB), std::nullopt);
    Cheques::insertCheque(db, toB);
    // B is only the receiver and has neither book nor transaction, yet its unit is now held as
    // firmly as A's. canChange gives the reason against a change, or nullopt when there is none.
    for (const QString &account : {ChequeFixture::AccountA, ChequeFixture::AccountB})
        QCOMPARE(AccountUnit::canChange(db, account), std::optional<QString>(AccountUnit::HasChequesMessage));
}

QTEST_GUILESS_MAIN(TestCheques)
#include "tst_cheques.moc"
