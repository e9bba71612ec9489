/*
 * Drives the transaction writers and the validation rules against a database that init() sets up
 * again for each test, then reads the table through plain SQL so that the store is not its own
 * witness. Table-driven tests fix which flaw is reported first and that the single-row writers
 * refuse with the same message validate() gives. Further tests follow a row through insert, load
 * and update, and compare a batch with single inserts. Failures are provoked with triggers, a
 * taken key or a deleted row, after which the tests check both the stored rows and whether a
 * transaction is still open. Expected numbers such as 41 or 47 depend on the exact order of the
 * writes before them.
 */
#include "TestEnv.h"
#include "core/WriteRefused.h"
#include "core/transactions/TransactionStore.h"
#include "core/transactions/TransactionValidation.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <functional>
#include <memory>

// QTest checks table columns by their meta type, so addColumn and QFETCH need the enum known under
// the same type.
Q_DECLARE_METATYPE(TransactionType)

// The rules of a hand-written transaction: the order of the checks, and the one row the store
// writes, numbers, reads back and rewrites, all or nothing.
class TestTransactionStore : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs init() and cleanup() around each data row as well as each plain test, so rows
    // written for one case cannot shift the counts or numbers of the next.
    void init();
    void cleanup();

    // QTest pairs a _data slot with its test by name: the table is built once, then the test runs
    // for each row. Renaming one without the other breaks the pair.
    void validationOrder_data();
    void validationOrder();

    void insertTakesTheLargestIdAndStoresNullForNone();
    void textAndAmountRoundTrip();
    void updateRewritesTheEditedColumnsOnly();
    void judgementKeptOnlyForAPaymentWithAGroup_data();
    void judgementKeptOnlyForAPaymentWithAGroup();
    void loadOfAMissingTransactionGivesNothing();
    void writersRefuseWhatTheRulesRefuse_data();
    void writersRefuseWhatTheRulesRefuse();
    void fifteenDigitsStoredExactly();
    void automaticRowsInTheCallersTransaction();
    void updateOfAVanishedTransactionFails();
    void failedWriteLeavesTheTableAsItWas();
    void insertManyWritesWhatInsertWritesAllOrNone();

private:
    static TransactionInput payment();
    // Returns the asked columns of one row, or an empty list when no row has that id.
    QVariantList row(const QString &transId, const QString &columns);

    // Declared before the database so that implicit destruction, which runs in reverse order, also
    // closes the database before its environment goes.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

void TestTransactionStore::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
}

void TestTransactionStore::cleanup()
{
    // The database was opened through the environment, so it is released first.
    m_db.reset();
    m_env.reset();
}

// A payment that passes validation as it stands: tests change one field and know that a refusal
// comes from that change. Receiver, group, tag and family are left unset, which is what the null
// checks rely on.
TransactionInput TestTransactionStore::payment()
{
    TransactionInput input;
    input.type = TransactionType::Payment;
    input.date = QStringLiteral("1400/02/15");
    input.amount = 1250000;
    input.title = QStringLiteral("خرید");
    input.payerId = QStringLiteral("1");
    return input;
}

QVariantList TestTransactionStore::row(const QString &transId, const QString &columns)
{
    // The column list is pasted into the statement, so callers can pass expressions such as
    // typeof(...) or a subquery; placeholders cannot stand for those. The id is bound.
    QSqlQuery query =
        m_db->exec(QStringLiteral("SELECT %1 FROM Transactions WHERE TransId = ?").arg(columns), {transId});
    QVariantList values;
    if (query.next()) {
        // A null from the driver may still carry a column type and would then differ from a plain
        // QVariant(). Mapping it here lets expectations write QVariant() for a null.
        for (int i = 0; i < query.record().count(); ++i)
            values << (query.isNull(i) ? QVariant() : query.value(i));
    }
    return values;
}

void TestTransactionStore::validationOrder_data()
{
    QTest::addColumn<TransactionType>("type");
    QTest::addColumn<QString>("payer");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QString>("date");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    using namespace TransactionValidation;
    const QString date = QStringLiteral("1400/01/01");
    const auto pay = TransactionType::Payment;
    const auto receive = TransactionType::Receipt;
    const auto transfer = TransactionType::Transfer;

    // Several rows carry more than one flaw, and the expected message shows which check comes
    // first. Here payer, date and amount are all missing and the payer is named.
    QTest::newRow("payment without payer, everything else missing too")
        << pay << QString() << QString() << QString() << 0.0 << PayerField << PayerMissingMessage;
    QTest::newRow("receipt without receiver") << receive << QStringLiteral("1") << QString() << date << 5.0
                                              << ReceiverField << ReceiverMissingMessage;
    QTest::newRow("transfer with receiver only")
        << transfer << QString() << QStringLiteral("2") << date << 5.0 << PayerField << PayerMissingMessage;
    QTest::newRow("transfer with payer only") << transfer << QStringLiteral("1") << QString() << date << 5.0
                                              << ReceiverField << ReceiverMissingMessage;
    // Both sides are present but equal, the date is empty and the amount is 0. The receiver field
    // gets the message, which places the same-account check after the missing sides and before the
    // date.
    QTest::newRow("same account before a missing date")
        << pay << QStringLiteral("3") << QStringLiteral("3") << QString() << 0.0 << ReceiverField
        << SameAccountMessage;
    QTest::newRow("same account in a transfer") << transfer << QStringLiteral("3") << QStringLiteral("3")
                                                << date << 5.0 << ReceiverField << SameAccountMessage;
    QTest::newRow("empty date before a zero amount")
        << pay << QStringLiteral("1") << QString() << QString() << 0.0 << DateField << DateMissingMessage;
    QTest::newRow("zero amount") << receive << QString() << QStringLiteral("2") << date << 0.0 << AmountField
                                 << AmountMissingMessage;
    // The last three rows are valid, marked by an empty field and message. A payment needs no
    // receiver and a receipt no payer, while a transfer needs both.
    QTest::newRow("payment with payer only is valid")
        << pay << QStringLiteral("1") << QString() << date << 1.0 << QString() << QString();
    QTest::newRow("receipt with receiver only is valid")
        << receive << QString() << QStringLiteral("2") << date << 1.0 << QString() << QString();
    QTest::newRow("transfer with both sides is valid")
        << transfer << QStringLiteral("1") << QStringLiteral("2") << date << 1.0 << QString() << QString();
}

void TestTransactionStore::validationOrder()
{
    QFETCH(TransactionType, type);
    QFETCH(QString, payer);
    QFETCH(QString, receiver);
    QFETCH(QString, date);
    QFETCH(double, amount);
    QFETCH(QString, field);
    QFETCH(QString, message);

    TransactionInput input;
    input.type = type;
    input.payerId = payer;
    input.receiverId = receiver;
    input.date = date;
    input.amount = amount;
    const ValidationResult result = TransactionValidation::validate(input);
    // The table has no column for validity: an empty expected message means the input must pass.
    QCOMPARE(result.ok(), message.isEmpty());
    QCOMPARE(result.field, field);
    QCOMPARE(result.message, message);
    // This holds for the valid rows too, so the kind alone does not tell whether an input passed;
    // ok() does.
    QCOMPARE(result.kind, ValidationResult::Kind::Error);
}

void TestTransactionStore::insertTakesTheLargestIdAndStoresNullForNone()
{
    // Rows numbered by other writers, with a gap, and one deleted from the top.
    for (int id : {7, 40, 41})
        m_db->exec(QStringLiteral("INSERT INTO Transactions (TransId, TransDate, TransAmount, TransType) "
                                  "VALUES (?, '1399/01/01', 1, '0')"),
                   {id});
    m_db->exec(QStringLiteral("DELETE FROM Transactions WHERE TransId = 41"));

    // With 41 deleted, the checks below accept 41 or 42, as either is the largest id and above 40.
    // The batch test further down settles that a deleted top number is not reused.
    const QString transId = TransactionStore::insert(*m_db, payment());
    QSqlQuery max = m_db->exec(QStringLiteral("SELECT Max(TransId) FROM Transactions"));
    QVERIFY(max.next());
    QCOMPARE(transId, max.value(0).toString());
    QVERIFY(transId.toLongLong() > 40);
    // The insert was called with no transaction open, so it must leave none open.
    QVERIFY(!m_db->inTransaction());

    // typeof tells a real null from an empty string, which look alike once read as text. IsAuto
    // belongs to the list because a hand-written row leaves it null, whereas an automatic one
    // stores '1'.
    const QVariantList stored =
        row(transId, QStringLiteral("typeof(AccIdReceiver), typeof(GrpCode), typeof(TagId), "
                                    "typeof(FamilyId), typeof(KharjType), typeof(IsAuto), "
                                    "typeof(BudgetID), AccIDPayer, TransType"));
    // The first seven columns are the typeof results; the payer and the type follow at positions 7
    // and 8.
    QCOMPARE(stored.mid(0, 7), QVariantList(7, QStringLiteral("null")));
    QCOMPARE(stored.at(7).toLongLong(), 1);
    QCOMPARE(stored.at(8).toString(), QStringLiteral("0"));
}

void TestTransactionStore::textAndAmountRoundTrip()
{
    TransactionInput input = payment();
    // A quote and a statement that would break or change the SQL if the title were pasted into it
    // instead of bound.
    input.title = QStringLiteral("'); DROP TABLE Transactions; -- ");
    // Fills the title up to the longest length allowed, so the limit itself is shown to be
    // accepted. With the 3000 named in the refusal message, the 32 characters above are followed
    // by 2968 letters.
    input.title += QString(TransactionStore::TitleMaxLength - input.title.size(), u'ی');
    QCOMPARE(input.title.size(), TransactionStore::TitleMaxLength);
    input.receiverId = QStringLiteral("2");
    input.groupCode = QStringLiteral("12");
    input.tagId = QStringLiteral("3");
    input.familyId = QStringLiteral("4");
    input.judgement = Judgement::Necessary;

    const QString transId = TransactionStore::insert(*m_db, input);
    // The value alone would not reveal an integer column value, since 1250000 compares equal as
    // integer and as real; typeof does.
    QCOMPARE(row(transId, QStringLiteral("TransAmount, typeof(TransAmount)")),
             (QVariantList{1250000.0, QStringLiteral("real")}));

    const std::optional<TransactionInput> loaded = TransactionStore::load(*m_db, transId);
    QVERIFY(loaded.has_value());
    QCOMPARE(loaded->title, input.title);
    QCOMPARE(loaded->date, input.date);
    QCOMPARE(loaded->amount, 1250000.0);
    QCOMPARE(loaded->type, TransactionType::Payment);
    QCOMPARE(loaded->payerId, QStringLiteral("1"));
    QCOMPARE(loaded->receiverId, QStringLiteral("2"));
    QCOMPARE(loaded->groupCode, QStringLiteral("12"));
    QCOMPARE(loaded->tagId, QStringLiteral("3"));
    QCOMPARE(loaded->familyId, QStringLiteral("4"));
    QCOMPARE(loaded->judgement, Judgement::Necessary);
    // load() has already turned the letter back into Necessary, so the raw column is read to fix
    // the stored form: T here, and F for Extra in the judgement test.
    QCOMPARE(row(transId, QStringLiteral("KharjType")), QVariantList{QStringLiteral("T")});
}

void TestTransactionStore::updateRewritesTheEditedColumnsOnly()
{
    // An imported row that carries a budget; the dialog never shows or changes it.
    m_db->exec(
        QStringLiteral("INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, "
                       "GrpCode, BudgetID, TransType, TagId, KharjType, IsAuto) "
                       "VALUES (5, 'old', '1399/12/30', 10, 1, 12, 77, '0', '2', 'F', '0')"));
    // A second row shows that the update is confined to the id it is given; its amount of 99 is
    // checked at the end.
    m_db->exec(QStringLiteral("INSERT INTO Transactions (TransId, TransDate, TransAmount, TransType) "
                              "VALUES (6, '1399/12/30', 99, '0')"));

    // Started from an empty input rather than payment(), so group and tag are unset and the update
    // has to clear the old 12 and '2' instead of leaving them.
    TransactionInput input;
    input.type = TransactionType::Transfer;
    input.date = QStringLiteral("1400/03/01");
    input.amount = 42;
    input.title = QStringLiteral("it's new");
    input.payerId = QStringLiteral("8");
    input.receiverId = QStringLiteral("9");
    input.familyId = QStringLiteral("1");
    TransactionStore::update(*m_db, QStringLiteral("5"), input);

    // Three outcomes in one row: edited values are replaced, values the input lacks become null
    // (GrpCode, TagId, KharjType), and BudgetID 77 and IsAuto '0' survive because the input does
    // not carry them.
    QCOMPARE(row(QStringLiteral("5"),
                 QStringLiteral("TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, "
                                "GrpCode, TransType, TagId, FamilyId, KharjType, BudgetID, IsAuto")),
             (QVariantList{QStringLiteral("it's new"), QStringLiteral("1400/03/01"), 42.0, 8, 9, QVariant(),
                           QStringLiteral("2"), QVariant(), QStringLiteral("1"), QVariant(), 77,
                           QStringLiteral("0")}));
    QCOMPARE(row(QStringLiteral("6"), QStringLiteral("TransAmount")), QVariantList{99.0});
}

void TestTransactionStore::judgementKeptOnlyForAPaymentWithAGroup_data()
{
    QTest::addColumn<TransactionType>("type");
    QTest::addColumn<QString>("group");
    // A QVariant column, so that a row can expect a null as well as a letter.
    QTest::addColumn<QVariant>("stored");

    QTest::newRow("payment with group")
        << TransactionType::Payment << QStringLiteral("3") << QVariant(QStringLiteral("F"));
    QTest::newRow("payment without group") << TransactionType::Payment << QString() << QVariant();
    QTest::newRow("receipt with group") << TransactionType::Receipt << QStringLiteral("3") << QVariant();
}

void TestTransactionStore::judgementKeptOnlyForAPaymentWithAGroup()
{
    QFETCH(TransactionType, type);
    QFETCH(QString, group);
    QFETCH(QVariant, stored);

    TransactionInput input = payment();
    input.type = type;
    // The payer from payment() stays and a receiver is added, so the payment and receipt rows both
    // have the side their type needs and pass validation.
    input.receiverId = QStringLiteral("2");
    input.groupCode = group;
    // The judgement is set in each case; what the table varies is whether the store keeps it or
    // writes null.
    input.judgement = Judgement::Extra;
    const QString transId = TransactionStore::insert(*m_db, input);
    QCOMPARE(row(transId, QStringLiteral("KharjType")), QVariantList{stored});
}

void TestTransactionStore::loadOfAMissingTransactionGivesNothing()
{
    // One row is present, so an empty result for 999 comes from the id and not from an empty
    // table.
    TransactionStore::insert(*m_db, payment());
    QVERIFY(!TransactionStore::load(*m_db, QStringLiteral("999")).has_value());
}

void TestTransactionStore::failedWriteLeavesTheTableAsItWas()
{
    const QString transId = TransactionStore::insert(*m_db, payment());
    // The triggers are created after the first insert, which has to succeed. Being TEMP they
    // belong to this connection, and RAISE(ABORT) makes SQLite fail the statement with the given
    // text.
    m_db->exec(QStringLiteral("CREATE TEMP TRIGGER refuseInsert BEFORE INSERT ON Transactions "
                              "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
    m_db->exec(QStringLiteral("CREATE TEMP TRIGGER refuseUpdate BEFORE UPDATE ON Transactions "
                              "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));

    TransactionInput changed = payment();
    changed.amount = 7;
    // Caught by hand because the text is checked as well: the database's own message must reach
    // the caller inside DbError.
    try {
        TransactionStore::insert(*m_db, changed);
        QFAIL("the insert should have failed");
    } catch (const DbError &error) {
        QVERIFY(error.message().contains(QStringLiteral("disk is full")));
    }
    QVERIFY(!m_db->inTransaction());
    QVERIFY_THROWS_EXCEPTION(DbError, TransactionStore::update(*m_db, transId, changed));
    // A transaction left open here would take in later writes of this connection, so each failed
    // writer is checked separately.
    QVERIFY(!m_db->inTransaction());

    // Reads the whole table: the one row must still hold 1250000, neither joined by a second row
    // nor changed to 7.
    QSqlQuery all = m_db->exec(QStringLiteral("SELECT TransId, TransAmount FROM Transactions"));
    QVERIFY(all.next());
    QCOMPARE(all.value(0).toString(), transId);
    QCOMPARE(all.value(1).toDouble(), 1250000.0);
    QVERIFY(!all.next());
}

// A batch writes the rows insert() would write, numbered as it would number them; a refused row
// anywhere keeps every row out, and a failed one undoes only the batch inside the caller's
// transaction.
void TestTransactionStore::insertManyWritesWhatInsertWritesAllOrNone()
{
    // The number of a deleted top row is not given again.
    m_db->exec(QStringLiteral("INSERT INTO Transactions (TransId, TransDate, TransAmount, TransType) "
                              "VALUES (40, '1399/01/01', 1, '0')"));
    m_db->exec(QStringLiteral("DELETE FROM Transactions WHERE TransId = 40"));
    // The three inputs fill different columns: a payer alone, a receiver with a tag, and a group
    // with a judgement. Each leaves different columns null for the comparison below.
    TransactionInput receipt = payment();
    receipt.type = TransactionType::Receipt;
    receipt.payerId.clear();
    receipt.receiverId = QStringLiteral("2");
    receipt.tagId = QStringLiteral("3");
    TransactionInput judged = payment();
    judged.groupCode = QStringLiteral("1001");
    judged.judgement = Judgement::Necessary;
    const QList<TransactionInput> inputs{payment(), receipt, judged};

    const QStringList ids = TransactionStore::insertMany(*m_db, inputs);
    // Numbering continues from the deleted 40, giving 41 to 43 in the order of the inputs.
    QCOMPARE(ids, (QStringList{QStringLiteral("41"), QStringLiteral("42"), QStringLiteral("43")}));
    QVERIFY(!m_db->inTransaction());
    // typeof stands beside some values so that a different storage class, such as text '1' for
    // integer 1, also counts as a difference. TransId is left out because the two copies have
    // different numbers.
    const QString columns =
        QStringLiteral("TransTitle, TransDate, TransAmount, typeof(AccIDPayer), AccIDPayer, "
                       "typeof(AccIdReceiver), AccIdReceiver, GrpCode, TransType, "
                       "typeof(TagId), TagId, typeof(FamilyId), KharjType, IsAuto, "
                       "typeof(BudgetID)");
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        // These single inserts take 44 to 46, which the expected 47 further down counts on.
        const QString single = TransactionStore::insert(*m_db, inputs.at(i));
        QCOMPARE(row(ids.at(i), columns), row(single, columns));
    }

    TransactionInput refused = payment();
    refused.date = QStringLiteral("1404/12/30");
    try {
        // The refused row stands between two valid ones, so a writer that stored rows until it met
        // the bad one would be noticed in the final number and count.
        TransactionStore::insertMany(*m_db, {payment(), refused, payment()});
        QFAIL("the batch stored what the rules refuse");
    } catch (const WriteRefused &error) {
        QCOMPARE(error.message(), TransactionValidation::validate(refused).message);
    }

    // Fires for an amount of 7 alone, so in the batch below the first row is written and the
    // second fails. That leaves something to undo.
    m_db->exec(QStringLiteral("CREATE TEMP TRIGGER refuseSeven BEFORE INSERT ON Transactions "
                              "WHEN NEW.TransAmount = 7 BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
    TransactionInput failing = payment();
    failing.amount = 7;
    {
        DbTransaction caller(*m_db);
        // Written in the caller's transaction before the batch fails; it must outlive the failure
        // and be there after the commit.
        const QString kept = TransactionStore::insert(*m_db, payment());
        QVERIFY_THROWS_EXCEPTION(DbError, TransactionStore::insertMany(*m_db, {payment(), failing}));
        QVERIFY(m_db->inTransaction());
        caller.commit();
        // 40 deleted, 41 to 43 from the batch, 44 to 46 from the single inserts, then 47. The
        // refused batch used up no number.
        QCOMPARE(kept, QStringLiteral("47"));
    }
    // Three batch rows, three single ones and the kept one make 7. An eighth would be the first
    // row of the failed batch. The subquery counts the whole table, while row() still requires 47
    // to exist.
    QCOMPARE(row(QStringLiteral("47"), QStringLiteral("(SELECT Count(*) FROM Transactions)")),
             QVariantList{7});
}

// The engine refuses what the dialog refuses, whoever calls it: nothing is written and the
// message says why.
void TestTransactionStore::writersRefuseWhatTheRulesRefuse_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("titleLength");
    QTest::addColumn<QString>("message");

    const QString invalidDate = QStringLiteral("تاریخ وارد شده معتبر نمی‌باشد");
    // Each row has one flaw and is otherwise valid, so its message can come from that rule alone.
    // The four date rows share one message, whatever is wrong with the date.
    QTest::newRow("month 13, day 45") << "1389/13/45" << 5.0 << 3 << invalidDate;
    QTest::newRow("ten digits") << "2222222222" << 5.0 << 3 << invalidDate;
    QTest::newRow("Esfand 30 of a common year") << "1404/12/30" << 5.0 << 3 << invalidDate;
    QTest::newRow("a typed, not stored, text") << "89/1/5" << 5.0 << 3 << invalidDate;
    // 1e15 is a 1 with fifteen zeros, the smallest whole amount over the limit; 999999999999999 is
    // accepted in the test for fifteen digits.
    QTest::newRow("sixteen digits") << "1400/02/15" << 1e15 << 3
                                    << QStringLiteral(
                                           "مبلغ نمی‌تواند بیش از 15 رقم باشد.");
    // Beyond 2^53 a double cannot hold each whole number: this one is kept as 12345678901234568.
    // It is still refused for its length.
    QTest::newRow("seventeen digits")
        << "1400/02/15" << 12345678901234567.0 << 3
        << QStringLiteral("مبلغ نمی‌تواند بیش از 15 رقم باشد.");
    QTest::newRow("a fraction of a rial")
        << "1400/02/15" << 10.5 << 3 << QStringLiteral("مبلغ باید عدد صحیح (ریال) باشد.");
    // One character over the limit. The message names the actual length, so it changes with the
    // input.
    QTest::newRow("a description of 3001 characters")
        << "1400/02/15" << 5.0 << 3001
        << QStringLiteral(
               "شرح تراکنش نمی‌تواند بیش از 3000 حرف باشد؛ اکنون 3001 حرف است.");
}

void TestTransactionStore::writersRefuseWhatTheRulesRefuse()
{
    QFETCH(QString, date);
    QFETCH(double, amount);
    QFETCH(int, titleLength);
    QFETCH(QString, message);

    // The valid row gives update() a real target, so its refusal cannot be mistaken for a missing
    // row, and it shows afterwards whether anything was changed.
    const QString kept = TransactionStore::insert(*m_db, payment());
    TransactionInput input = payment();
    input.date = date;
    input.amount = amount;
    input.title = QString(titleLength, u'ش');
    QCOMPARE(TransactionValidation::validate(input).message, message);
    // The same input goes to each of the three writers in turn. The lambdas return nothing, which
    // drops the ids the inserts would give.
    for (const auto &write : std::initializer_list<std::function<void()>>{
             [&] { TransactionStore::insert(*m_db, input); },
             [&] { TransactionStore::insertAutomatic(*m_db, input); },
             [&] { TransactionStore::update(*m_db, kept, input); }}) {
        try {
            write();
            QFAIL("the writer stored what the rules refuse");
        } catch (const WriteRefused &refused) {
            QCOMPARE(refused.message(), message);
        }
    }
    // A count of 1 rules out both inserts, and the first payment's date and amount rule out the
    // update.
    QCOMPARE(row(kept, QStringLiteral("(SELECT Count(*) FROM Transactions), TransDate, TransAmount")),
             (QVariantList{1, QStringLiteral("1400/02/15"), 1250000.0}));
}

void TestTransactionStore::fifteenDigitsStoredExactly()
{
    TransactionInput input = payment();
    // The largest amount allowed. It lies below 2^53 (9007199254740992), so a double holds it
    // exactly.
    input.amount = 999999999999999.0;
    const QString transId = TransactionStore::insert(*m_db, input);
    // SQLite formats the number itself, with no decimals, so the digits are checked without a
    // conversion to double on the way out.
    QCOMPARE(row(transId, QStringLiteral("printf('%.0f', TransAmount)")).first().toString(),
             QStringLiteral("999999999999999"));
    QCOMPARE(TransactionStore::load(*m_db, transId)->amount, 999999999999999.0);
}

// Cheques and loans write their rows through the same writer: marked automatic, under a key they
// choose, inside the transaction of their own larger change.
void TestTransactionStore::automaticRowsInTheCallersTransaction()
{
    TransactionInput input = payment();
    // A lone blank counts as no account: the stored receiver is checked to be null below.
    input.receiverId = QStringLiteral(" ");
    {
        DbTransaction pass(*m_db);
        QCOMPARE(TransactionStore::insertAutomatic(*m_db, input, QStringLiteral("500")),
                 QStringLiteral("500"));
        // Without a key the row is numbered after the largest id, so the chosen 500 leads to 501.
        const QString numbered = TransactionStore::insertAutomatic(*m_db, input);
        QCOMPARE(numbered, QStringLiteral("501"));
        // A taken key fails on its own; the caller's other rows stay in its transaction.
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 TransactionStore::insertAutomatic(*m_db, input, QStringLiteral("500")));
        QVERIFY(m_db->inTransaction());
        pass.commit();
    }
    // Read after the commit. IsAuto is '1' here, for the chosen key and below for the numbered row
    // alike.
    QCOMPARE(row(QStringLiteral("500"), QStringLiteral("IsAuto, typeof(AccIdReceiver), AccIDPayer")),
             (QVariantList{QStringLiteral("1"), QStringLiteral("null"), 1}));
    QCOMPARE(row(QStringLiteral("501"), QStringLiteral("IsAuto")), QVariantList{QStringLiteral("1")});

    {
        // Goes out of scope without a commit, which must undo the insert: a successful automatic
        // write is not final until its caller commits.
        DbTransaction abandoned(*m_db);
        TransactionStore::insertAutomatic(*m_db, input, QStringLiteral("600"));
    }
    QVERIFY(row(QStringLiteral("600"), QStringLiteral("TransId")).isEmpty());
}

void TestTransactionStore::updateOfAVanishedTransactionFails()
{
    const QString transId = TransactionStore::insert(*m_db, payment());
    m_db->exec(QStringLiteral("DELETE FROM Transactions WHERE TransId = ?"), {transId});
    try {
        // SQL does not treat an UPDATE that matches no row as an error, so the store has to notice
        // it and throw; otherwise the edit would be lost in silence.
        TransactionStore::update(*m_db, transId, payment());
        QFAIL("an update that changed nothing was reported as saved");
    } catch (const DbError &error) {
        QCOMPARE(error.message(), TransactionStore::MissingTransactionMessage);
    }
    QVERIFY(!m_db->inTransaction());
    // The failed update must not bring the row back under its old id either.
    QVERIFY(row(transId, QStringLiteral("TransId")).isEmpty());
}

// Supplies main() with a QCoreApplication, so the test runs without a display. The moc include
// below it is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestTransactionStore)
#include "tst_transactionstore.moc"
