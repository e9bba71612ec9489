/*
 * Runs the account functions against a freshly opened database and compares what they return with
 * what plain SQL reads from the tables. Qt Test calls init() before each test and again before
 * each data row, so a row never sees the accounts of another. A typical test inserts, edits or
 * deletes an account, then uses transactions() and payeeTransLinks() to see which transaction and
 * link came or went with it. Tests with a _data partner take inputs and expected results from its
 * rows. Fixed ids such as 1 or 7 rely on the tables holding no accounts or transactions at the
 * start.
 */
#include "TestEnv.h"
#include "calendar/Clock.h"
#include "core/AccountBalance.h"
#include "core/WriteRefused.h"
#include "core/reference/Accounts.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QSqlQuery>
#include <QTest>

// The account rules: opening balances (sign, sides, link, date kept on edit), the refusal to
// delete an account in use, the picker's search and the editor's validation.
class TestAccounts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newAccountWritesOpeningBalance_data();
    void newAccountWritesOpeningBalance();
    void openingBalanceCountsWithItsSign();
    void editCreatesThenUpdatesTheSameOpeningBalance();
    void clearedAmountRemovesOpeningBalance();
    void openingBalanceTakesItsDate();
    void failedSaveLeavesNothing();
    void openingBalanceNeverTakesADeletedNumber();
    void deleteRefusedWhileInUse_data();
    void deleteRefusedWhileInUse();
    void refusalSaysWhatRefersAndHowMany();
    void namesInPersianOrder();
    void searchKeepsBankOnlyAndTakesTextLiterally_data();
    void searchKeepsBankOnlyAndTakesTextLiterally();
    void validationOrder_data();
    void validationOrder();
    void kindCaptions_data();
    void kindCaptions();

private:
    // One Transactions row as stored, for comparing single columns without going through the
    // account functions.
    struct TransRow
    {
        QString transId, title, date;
        double amount = 0;
        // Kept as QVariant because a NULL side must be told from an empty text; toString() would
        // turn both into the same empty string.
        QVariant payer, receiver;
        QString type;
    };
    QList<TransRow> transactions();
    QStringList payeeTransLinks();
    void addTransaction(const QVariant &payer, const QVariant &receiver);

    // The database is declared after the environment, so it is destroyed first even if cleanup()
    // did not reset them.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
};

void TestAccounts::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    // The environment opens the database, so both objects must exist before this call.
    m_env->openDatabase(*m_db);
    // 1 Farvardin 1400.
    Clock::setFixedNow(QDateTime(QDate(2021, 3, 21), QTime(10, 0)));
}

void TestAccounts::cleanup()
{
    // An empty QDateTime replaces the fixed time, so the day set here does not outlast the test.
    Clock::setFixedNow({});
    // Taken down in the reverse order of init(): the database goes while the environment that
    // opened it still exists.
    m_db.reset();
    m_env.reset();
}

// Reads the whole table in TransId order, so callers can take first() as the lowest number and
// last() as the highest, which is the newest row in these tests.
QList<TestAccounts::TransRow> TestAccounts::transactions()
{
    QList<TransRow> rows;
    QSqlQuery query =
        m_db->exec(QStringLiteral("SELECT TransId, TransTitle, TransDate, TransAmount, AccIDPayer, "
                                  "AccIdReceiver, TransType FROM Transactions ORDER BY TransId"));
    while (query.next())
        rows << TransRow{query.value(0).toString(),
                         query.value(1).toString(),
                         query.value(2).toString(),
                         query.value(3).toDouble(),
                         query.value(4),
                         query.value(5),
                         query.value(6).toString()};
    return rows;
}

// Renders each link as "transaction>account", so "7>1" ties transaction 7 to account 1 and a whole
// table can be compared as one string list.
QStringList TestAccounts::payeeTransLinks()
{
    QStringList links;
    QSqlQuery query = m_db->exec(QStringLiteral("SELECT TransId, PayeeId FROM PayeeTrans ORDER BY TransId"));
    while (query.next())
        links << query.value(0).toString() + u'>' + query.value(1).toString();
    return links;
}

// Inserts an ordinary transaction directly, leaving TransId to the database. A null QVariant is
// bound as NULL for a side that names no account. No PayeeTrans row is written, so a refused
// delete can only come from the payer or receiver column.
void TestAccounts::addTransaction(const QVariant &payer, const QVariant &receiver)
{
    m_db->exec(QStringLiteral("INSERT INTO Transactions (TransTitle, TransDate, TransAmount, AccIDPayer, "
                              "AccIdReceiver, TransType) VALUES ('x', '1400/02/01', 10, ?, ?, '2')"),
               {payer, receiver});
}

void TestAccounts::newAccountWritesOpeningBalance_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("type");
    // True when the account is expected in the payer column, false when it is expected as the
    // receiver; it has no meaning in the row that writes nothing.
    QTest::addColumn<bool>("accountPays");

    QTest::newRow("none") << 0.0 << false << false << QString() << false;
    // The amount is given without a sign and the flag carries the direction: 1500000 with the flag
    // set means the account owes that much.
    QTest::newRow("negative is an expense paid by the account") << 1500000.0 << true << true << "0" << true;
    QTest::newRow("positive is income received by the account") << 2500.0 << false << true << "1" << false;
}

void TestAccounts::newAccountWritesOpeningBalance()
{
    QFETCH(double, amount);
    QFETCH(bool, negative);
    QFETCH(bool, written);
    QFETCH(QString, type);
    QFETCH(bool, accountPays);

    // Takes number 6 in advance, so the opening transaction becomes 7 while the account is 1. With
    // different numbers a link written the wrong way round would read "1>7" and fail.
    m_db->exec(QStringLiteral("INSERT INTO Transactions (TransId, TransTitle) VALUES (6, 'earlier')"));
    // The fields are name, description, kind, opening amount and its negative flag. The quotes in
    // the name must reach the table as typed, which they would not if the name were pasted into
    // the SQL text.
    const QString id = Accounts::insertAccount(
        *m_db, {QStringLiteral("بانک ملی 'مرکزی'"), QStringLiteral("شعبه"), 2, amount, negative});
    QCOMPARE(id, QStringLiteral("1"));

    const Accounts::AccountRow row = Accounts::account(*m_db, id);
    QCOMPARE(row.name, QStringLiteral("بانک ملی 'مرکزی'"));
    QCOMPARE(row.desc, QStringLiteral("شعبه"));
    QCOMPARE(row.accType, QStringLiteral("2"));

    const QList<TransRow> rows = transactions();
    // The earlier row is always there, so the count is 1 without an opening balance and 2 with
    // one.
    QCOMPARE(rows.size(), written ? 2 : 1);
    QCOMPARE(payeeTransLinks(), written ? QStringList{QStringLiteral("7>1")} : QStringList{});
    if (!written)
        return;
    const TransRow &opening = rows.last();
    QCOMPARE(opening.transId, QStringLiteral("7"));
    QCOMPARE(opening.title, QStringLiteral("مانده از قبل"));
    // No date was passed, so the day comes from the fixed clock: 21 March 2021 is 1400/01/01.
    QCOMPARE(opening.date, QStringLiteral("1400/01/01"));
    // The stored amount stays positive even for a negative opening; the side and the type alone
    // carry the sign.
    QCOMPARE(opening.amount, amount);
    QCOMPARE(opening.type, type);
    // The side the account is not on stays NULL, never an empty text.
    const QVariant &accountSide = accountPays ? opening.payer : opening.receiver;
    const QVariant &otherSide = accountPays ? opening.receiver : opening.payer;
    QCOMPARE(accountSide.toString(), id);
    QVERIFY(otherSide.isNull());
}

void TestAccounts::openingBalanceCountsWithItsSign()
{
    const QString plus = Accounts::insertAccount(*m_db, {QStringLiteral("صندوق"), {}, 1, 700, false});
    const QString minus = Accounts::insertAccount(*m_db, {QStringLiteral("بدهی"), {}, 0, 300, true});
    // Both openings are dated 1400/01/01 by the fixed clock, so asking for the balance before the
    // next day takes them in: 700 received gives 700, and 300 paid gives -300.
    QCOMPARE(accountBalanceBefore(*m_db, plus, QStringLiteral("1400/01/02")), 700.0);
    QCOMPARE(accountBalanceBefore(*m_db, minus, QStringLiteral("1400/01/02")), -300.0);
}

void TestAccounts::editCreatesThenUpdatesTheSameOpeningBalance()
{
    // An amount of 0 writes no transaction, so the first edit below has to create one rather than
    // update it.
    const QString id = Accounts::insertAccount(*m_db, {QStringLiteral("صندوق"), {}, 1, 0, false});
    QVERIFY(!Accounts::openingBalance(*m_db, id).exists);

    Accounts::updateAccount(*m_db, id, {QStringLiteral("صندوق خانه"), QStringLiteral("نقد"), 1, 5000, false});
    QCOMPARE(transactions().size(), 1);
    const TransRow first = transactions().first();
    QCOMPARE(first.date, QStringLiteral("1400/01/01"));
    QCOMPARE(first.type, QStringLiteral("1"));

    // A later day: the amount, sides and type change, the date it was first written stays.
    Clock::setFixedNow(QDateTime(QDate(2021, 4, 21), QTime(9, 0)));
    // The clock now stands at 1400/02/01, so a date written afresh would differ from 1400/01/01.
    // Going from +5000 to -1200 also moves the account from receiver to payer and the type from
    // "1" to "0".
    Accounts::updateAccount(*m_db, id, {QStringLiteral("صندوق خانه"), QStringLiteral("نقد"), 1, 1200, true});
    const QList<TransRow> rows = transactions();
    QCOMPARE(rows.size(), 1);
    // The same number shows that the row was changed in place, not removed and written again under
    // a new one.
    QCOMPARE(rows.first().transId, first.transId);
    QCOMPARE(rows.first().date, QStringLiteral("1400/01/01"));
    QCOMPARE(rows.first().title, QStringLiteral("مانده از قبل"));
    QCOMPARE(rows.first().amount, 1200.0);
    QCOMPARE(rows.first().type, QStringLiteral("0"));
    QCOMPARE(rows.first().payer.toString(), id);
    // The side the account has left must go back to NULL; otherwise the account would stand on
    // both sides of its own opening balance.
    QVERIFY(rows.first().receiver.isNull());
    // Still a single link: the second edit must not add another for the same transaction.
    QCOMPARE(payeeTransLinks(), QStringList{first.transId + QStringLiteral(">1")});

    const Accounts::OpeningBalance balance = Accounts::openingBalance(*m_db, id);
    QVERIFY(balance.exists);
    // Reads back as the editor's pair of positive amount and flag, not as -1200.
    QCOMPARE(balance.amount, 1200.0);
    QVERIFY(balance.negative);
    QCOMPARE(Accounts::account(*m_db, id).name, QStringLiteral("صندوق خانه"));
}

// A cleared amount takes the opening transaction and its link away, so that no balance keeps what
// the editor no longer shows.
void TestAccounts::clearedAmountRemovesOpeningBalance()
{
    const QString id = Accounts::insertAccount(*m_db, {QStringLiteral("صندوق"), {}, 1, 900, false});
    // A second account with its own opening of 400 shows that clearing the first one removes only
    // the first one's rows.
    const QString other = Accounts::insertAccount(*m_db, {QStringLiteral("بانک"), {}, 2, 400, false});
    // The negative flag is set on purpose: with an amount of 0 it has no effect and the opening
    // balance still goes. The kind changes from 1 to 0 in the same save, which the last check
    // confirms was stored.
    Accounts::updateAccount(*m_db, id, {QStringLiteral("صندوق"), {}, 0, 0, true});
    const QList<TransRow> rows = transactions();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().receiver.toString(), other);
    QCOMPARE(payeeTransLinks(), QStringList{rows.first().transId + u'>' + other});
    QVERIFY(!Accounts::openingBalance(*m_db, id).exists);
    // The date lies a year later, so an opening transaction left behind would be counted here.
    QCOMPARE(accountBalanceBefore(*m_db, id, QStringLiteral("1401/01/01")), 0.0);
    QCOMPARE(Accounts::account(*m_db, id).accType, QStringLiteral("0"));
}

// The date of the opening balance: today unless given, kept on an edit that gives none, moved by
// an edit that gives one, and checked like every stored date.
void TestAccounts::openingBalanceTakesItsDate()
{
    // The given date lies before the fixed day 1400/01/01, so it cannot be mistaken for the
    // default of today.
    const QString id = Accounts::insertAccount(*m_db, {QStringLiteral("صندوق"), {}, 1, 900, false},
                                               QStringLiteral("1399/10/05"));
    QCOMPARE(Accounts::openingBalance(*m_db, id).date, QStringLiteral("1399/10/05"));
    QCOMPARE(accountBalanceBefore(*m_db, id, QStringLiteral("1399/10/06")), 900.0);

    // The amount drops from 900 to 800 but no date is passed, so 1399/10/05 has to stay.
    Accounts::updateAccount(*m_db, id, {QStringLiteral("صندوق"), {}, 1, 800, false});
    QCOMPARE(Accounts::openingBalance(*m_db, id).date, QStringLiteral("1399/10/05"));
    Accounts::updateAccount(*m_db, id, {QStringLiteral("صندوق"), {}, 1, 800, false},
                            QStringLiteral("1398/01/01"));
    QCOMPARE(Accounts::openingBalance(*m_db, id).date, QStringLiteral("1398/01/01"));

    // There is no month 13, so the edit throws; the next check finds the date of the last good
    // edit still in place.
    QVERIFY_THROWS_EXCEPTION(WriteRefused,
                             Accounts::updateAccount(*m_db, id, {QStringLiteral("صندوق"), {}, 1, 800, false},
                                                     QStringLiteral("1398/13/01")));
    QCOMPARE(Accounts::openingBalance(*m_db, id).date, QStringLiteral("1398/01/01"));
}

void TestAccounts::failedSaveLeavesNothing()
{
    // The link table is gone: the account row and its transaction must both be rolled back.
    m_db->exec(QStringLiteral("DROP TABLE PayeeTrans"));
    // Writing the opening balance's link hits the dropped table and surfaces as DbError, not as
    // WriteRefused, which marks input turned down by the rules.
    QVERIFY_THROWS_EXCEPTION(DbError,
                             Accounts::insertAccount(*m_db, {QStringLiteral("صندوق"), {}, 1, 900, false}));
    QVERIFY(Accounts::listAccounts(*m_db).isEmpty());
    QVERIFY(transactions().isEmpty());
    // A transaction left open would swallow the writes that follow, so a failed save has to end
    // its own.
    QVERIFY(!m_db->inTransaction());
}

void TestAccounts::openingBalanceNeverTakesADeletedNumber()
{
    const QString first = Accounts::insertAccount(*m_db, {QStringLiteral("صندوق"), {}, 1, 500, false});
    // Read before the delete, since the opening balance goes with the account and could not be
    // asked for afterwards.
    const QString deletedNumber = Accounts::openingBalance(*m_db, first).transId;
    QCOMPARE(Accounts::deleteAccount(*m_db, first), Accounts::DeleteOutcome::Deleted);
    QVERIFY(transactions().isEmpty());
    // The largest present plus one would be that number again.
    const QString second = Accounts::insertAccount(*m_db, {QStringLiteral("بانک"), {}, 2, 700, false});
    const Accounts::OpeningBalance balance = Accounts::openingBalance(*m_db, second);
    QVERIFY(balance.exists);
    // Numbering goes on past the deleted row: if the first opening was transaction 1, the second
    // must be 2, although the table was empty in between.
    QCOMPARE(balance.transId.toLongLong(), deletedNumber.toLongLong() + 1);
    QCOMPARE(balance.amount, 700.0);
}

// Each row sets up one kind of use by itself, so a refusal can be put down to that use alone.
void TestAccounts::deleteRefusedWhileInUse_data()
{
    QTest::addColumn<double>("openingAmount");
    QTest::addColumn<bool>("asPayer");
    QTest::addColumn<bool>("asReceiver");
    // A row of another table that names the account (bound to its id), with no transaction.
    QTest::addColumn<QString>("namedBy");
    QTest::addColumn<bool>("refused");

    QTest::newRow("unused") << 0.0 << false << false << QString() << false;
    // Its own opening balance goes with the account.
    QTest::newRow("only its opening balance") << 10.0 << false << false << QString() << false;
    QTest::newRow("payer") << 0.0 << true << false << QString() << true;
    QTest::newRow("receiver") << 0.0 << false << true << QString() << true;
    QTest::newRow("cheque book only")
        << 0.0 << false << false
        << "INSERT INTO CheckBooks (ID, AccId, StartNo, Qty) VALUES (1, ?, '1', '10')" << true;
    QTest::newRow("cheque drawn on it only")
        << 0.0 << false << false << "INSERT INTO Checks (ChkID, ChkAccId, ChkAmount) VALUES (1, ?, 100)"
        << true;
    QTest::newRow("cheque made out to it only")
        << 0.0 << false << false << "INSERT INTO Checks (ChkID, ChkReceiverID, ChkAmount) VALUES (1, ?, 100)"
        << true;
}

void TestAccounts::deleteRefusedWhileInUse()
{
    QFETCH(double, openingAmount);
    QFETCH(bool, asPayer);
    QFETCH(bool, asReceiver);
    QFETCH(QString, namedBy);
    QFETCH(bool, refused);

    // Serves as the opposite side of the transactions, and as the account that must remain after a
    // successful delete. It has no opening balance, so it adds nothing to the row counts.
    const QString other = Accounts::insertAccount(*m_db, {QStringLiteral("دیگری"), {}, 0, 0, false});
    const QString id = Accounts::insertAccount(*m_db, {QStringLiteral("صندوق"), {}, 1, openingAmount, false});
    if (asPayer)
        addTransaction(id, other);
    if (asReceiver)
        addTransaction(other, id);
    if (!namedBy.isEmpty())
        m_db->exec(namedBy, {id});

    // Counted after the setup, so it holds the account's opening transaction, if there is one, and
    // the added payer or receiver transaction.
    const int rowsBefore = int(transactions().size());
    // The check the window makes before asking agrees with the delete.
    QCOMPARE(Accounts::deleteRefusal(*m_db, id).isEmpty(), !refused);
    const Accounts::DeleteOutcome outcome = Accounts::deleteAccount(*m_db, id);
    QCOMPARE(outcome, refused ? Accounts::DeleteOutcome::InUse : Accounts::DeleteOutcome::Deleted);
    // Looking up a deleted id gives a row with an empty payeeId instead of throwing.
    QCOMPARE(Accounts::account(*m_db, id).payeeId.isEmpty(), !refused);
    QCOMPARE(Accounts::listAccounts(*m_db).size(), refused ? 2 : 1);
    // Refused: nothing goes; deleted: the opening transaction and its link go along.
    QCOMPARE(int(transactions().size()), refused || openingAmount == 0 ? rowsBefore : rowsBefore - 1);
    QVERIFY(refused || payeeTransLinks().isEmpty());
}

void TestAccounts::refusalSaysWhatRefersAndHowMany()
{
    const QString other = Accounts::insertAccount(*m_db, {QStringLiteral("دیگری"), {}, 0, 0, false});
    // The opening balance of 500 is a fourth transaction naming this account, but it must not be
    // counted, as it would go with the account.
    const QString id = Accounts::insertAccount(*m_db, {QStringLiteral("صندوق"), {}, 1, 500, false});
    addTransaction(id, other);
    addTransaction(other, id);
    // A transaction with no receiver still counts as a use.
    addTransaction(id, QVariant());

    const References::Report report = Accounts::references(*m_db, id);
    // Two transactions as payer and one as receiver make 3; the account's own opening is left out.
    QCOMPARE(report.total(), 3);
    QCOMPARE(References::refusalMessage(report),
             QStringLiteral("به دلیل استفاده شدن این رکورد در جداول دیگر، عملیات حذف امکان پذیر نیست!\n"
                            "هنوز 3 تراکنش از آن استفاده می‌کند."));
    QCOMPARE(Accounts::deleteRefusal(*m_db, id), References::refusalMessage(report));
    QCOMPARE(Accounts::deleteAccount(*m_db, id), Accounts::DeleteOutcome::InUse);
    // The refused delete keeps the three transactions and the opening balance.
    QCOMPARE(transactions().size(), 4);
}

// Names starting with each of the letters the code order misplaces.
void TestAccounts::namesInPersianOrder()
{
    // The position in this list becomes the account id: "یاس" gets 1 and the second "پارس" gets
    // 10.
    const QStringList typed{QStringLiteral("یاس"),  QStringLiteral("گلستان"), QStringLiteral("کتاب"),
                            QStringLiteral("ژاله"), QStringLiteral("چای"),    QStringLiteral("پارس"),
                            QStringLiteral("نان"),  QStringLiteral("اسب"),    QStringLiteral("آب"),
                            QStringLiteral("پارس")};
    QStringList ids;
    for (const QString &name : typed)
        ids << Accounts::insertAccount(*m_db, {name, {}, 0, 0, false});

    QStringList order;
    for (const Accounts::AccountRow &row : Accounts::listAccounts(*m_db, ListOrder::ByName))
        order << row.name + u'#' + row.payeeId;
    // آ ا پ چ ژ ک گ ن ی; the two "پارس" by key.
    QCOMPARE(order, (QStringList{QStringLiteral("آب#9"), QStringLiteral("اسب#8"), QStringLiteral("پارس#6"),
                                 QStringLiteral("پارس#10"), QStringLiteral("چای#5"), QStringLiteral("ژاله#4"),
                                 QStringLiteral("کتاب#3"), QStringLiteral("گلستان#2"),
                                 QStringLiteral("نان#7"), QStringLiteral("یاس#1")}));
    // Without ByName the account entered first leads, although its name sorts last.
    QCOMPARE(Accounts::listAccounts(*m_db).first().name, QStringLiteral("یاس"));
}

void TestAccounts::searchKeepsBankOnlyAndTakesTextLiterally_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bankOnly");
    QTest::addColumn<QStringList>("names");

    // The bank name is spelled with the Persian yeh and the cash name below with the Arabic one.
    // The two look alike but are different characters, which the yeh row depends on.
    const QString bank = QStringLiteral("بانک ملی");
    const QString apostrophe = QStringLiteral("O'Brien bank");
    const QString cash = QStringLiteral("صندوق ملي");
    const QString percent = QStringLiteral("سود 5% بانک");
    QTest::newRow("all") << QString() << false << QStringList{bank, apostrophe, cash, percent};
    QTest::newRow("bank only") << QString() << true << QStringList{bank, apostrophe, percent};
    // "مل" also occurs in the cash account's name, so that account would turn up if typing a
    // search dropped the bank filter.
    QTest::newRow("search keeps bank only") << QStringLiteral("مل") << true << QStringList{bank};
    QTest::newRow("Persian yeh finds Arabic yeh")
        << QStringLiteral("ملی") << false << QStringList{bank, cash};
    QTest::newRow("Arabic kaf finds Persian keheh")
        << QStringLiteral("بانک") << false << QStringList{bank, percent};
    // The lower-case "o'b" has to find "O'Brien", so Latin letters match whatever their case, and
    // the quote must not end the SQL text.
    QTest::newRow("apostrophe is a letter") << QStringLiteral("o'b") << false << QStringList{apostrophe};
    QTest::newRow("percent is no wildcard") << QStringLiteral("5%") << false << QStringList{percent};
    // As a LIKE wildcard, "_" would match any single character and so return all four names; taken
    // literally it matches none.
    QTest::newRow("underscore is no wildcard") << QStringLiteral("_") << false << QStringList{};
}

void TestAccounts::searchKeepsBankOnlyAndTakesTextLiterally()
{
    QFETCH(QString, text);
    QFETCH(bool, bankOnly);
    QFETCH(QStringList, names);

    // Inserted in the order the expected lists use. Kind 2 marks a bank account, so the third one,
    // of kind 1, is the one that bankOnly leaves out.
    Accounts::insertAccount(*m_db, {QStringLiteral("بانک ملی"), {}, 2, 0, false});
    Accounts::insertAccount(*m_db, {QStringLiteral("O'Brien bank"), {}, 2, 0, false});
    Accounts::insertAccount(*m_db, {QStringLiteral("صندوق ملي"), {}, 1, 0, false});
    Accounts::insertAccount(*m_db, {QStringLiteral("سود 5% بانک"), {}, 2, 0, false});

    QStringList found;
    for (const Accounts::AccountRow &row : Accounts::searchAccounts(*m_db, text, bankOnly))
        found << row.name;
    QCOMPARE(found, names);
}

void TestAccounts::validationOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("descLength");
    QTest::addColumn<double>("opening");
    QTest::addColumn<QString>("openingDate");
    // The field the validation should name; empty means that the input is accepted.
    QTest::addColumn<QString>("field");

    const QString name = QStringLiteral("صندوق");
    // A description of 200 characters is exactly at the limit, and the rows with 201 are one over
    // it.
    QTest::newRow("valid") << name << 200 << 0.0 << QString() << QString();
    QTest::newRow("empty name") << QString() << 0 << 0.0 << QString() << Accounts::NameField;
    QTest::newRow("blank name") << QStringLiteral("   ") << 0 << 0.0 << QString() << Accounts::NameField;
    // Both name and description are at fault here, and only the name is reported, because it is
    // checked first.
    QTest::newRow("name before description") << QString() << 201 << 0.0 << QString() << Accounts::NameField;
    QTest::newRow("name of 51 characters")
        << QString(51, u'ن') << 0 << 0.0 << QString() << Accounts::NameField;
    QTest::newRow("description too long") << name << 201 << 0.0 << QString() << Accounts::DescField;
    // 999999999999999 is the largest whole amount with 15 digits; 1e15 in the next row is one more
    // and has 16.
    QTest::newRow("opening of 15 digits") << name << 0 << 999999999999999.0 << QString() << QString();
    QTest::newRow("opening of 16 digits") << name << 0 << 1e15 << QString() << Accounts::OpeningAmountField;
    // Day 30 of month 12 exists only in leap years, and 1399 is one, so the date is valid.
    QTest::newRow("opening with a valid date")
        << name << 0 << 5.0 << QStringLiteral("1399/12/30") << QString();
    QTest::newRow("opening with an invalid date")
        << name << 0 << 5.0 << QStringLiteral("1399/13/45") << Accounts::OpeningDateField;
}

void TestAccounts::validationOrder()
{
    QFETCH(QString, name);
    QFETCH(int, descLength);
    QFETCH(double, opening);
    QFETCH(QString, openingDate);
    QFETCH(QString, field);

    const Accounts::AccountInput input{name, QString(descLength, u'ت'), 0, opening, false};
    const ValidationResult result = Accounts::validate(input, openingDate);
    QCOMPARE(result.field, field);
    QCOMPARE(result.ok(), field.isEmpty());
    // Leaves out the row with 51 characters, which names the same field but is refused for its
    // length, not for being blank.
    if (field == Accounts::NameField && name.trimmed().isEmpty())
        QCOMPARE(result.message,
                 QStringLiteral("عنوان طرف‌حساب حتما باید وارد شده باشد"));
    // The message has to mention the length that was entered.
    if (field == Accounts::DescField)
        QVERIFY(result.message.contains(QStringLiteral("201")));
    if (field == Accounts::OpeningAmountField)
        QCOMPARE(result.message,
                 QStringLiteral("مبلغ نمی‌تواند بیش از 15 رقم باشد."));
    // The writers refuse what the validation refuses, and write nothing.
    if (!field.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(WriteRefused, Accounts::insertAccount(*m_db, input, openingDate));
        QVERIFY(Accounts::listAccounts(*m_db).isEmpty());
    } else {
        // Accepted input must also save. Where the opening is 0 no transaction is written, and the
        // amount reads back as 0 just the same.
        const QString id = Accounts::insertAccount(*m_db, input, openingDate);
        QCOMPARE(Accounts::openingBalance(*m_db, id).amount, opening);
    }
}

void TestAccounts::kindCaptions_data()
{
    QTest::addColumn<QString>("accType");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("index");

    QTest::newRow("general") << "0" << QStringLiteral("عمومی") << 0;
    QTest::newRow("cash") << "1" << QStringLiteral("حساب نقدی") << 1;
    QTest::newRow("bank") << "2" << QStringLiteral("حساب بانکی") << 2;
    // A value that is no known kind has no caption, yet its index falls back to 0, the same as the
    // general kind. Only the caption tells the two apart.
    QTest::newRow("empty") << "" << QString() << 0;
    QTest::newRow("unknown") << "3" << QString() << 0;
    // The stored text is compared as it stands: " 1" is not trimmed into the cash kind.
    QTest::newRow("padded") << " 1" << QString() << 0;
}

void TestAccounts::kindCaptions()
{
    QFETCH(QString, accType);
    QFETCH(QString, caption);
    QFETCH(int, index);
    QCOMPARE(Accounts::kindCaption(accType), caption);
    QCOMPARE(Accounts::kindIndex(accType), index);
}

// Starts the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAccounts)
#include "tst_accounts.moc"
