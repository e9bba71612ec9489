/*
 * Drives the writers and readers of units, prices and account units against a database opened anew
 * for each test function and each data row. init() adds a dollar to it, which the tests reach
 * through dollar(). The refusal tests catch WriteRefused, compare its message with the writer's
 * own constant and read the data back to see that nothing was kept. Where a test needs rows
 * without going through a writer's checks, they go in by plain SQL. The backup tests write an
 * archive into memory or spell one out, then replay it and read the result with the same
 * functions.
 */
#include "TestEnv.h"
#include "core/AccountBalance.h"
#include "core/WriteChecks.h"
#include "core/WriteRefused.h"
#include "core/backup/DatabaseRestore.h"
#include "core/backup/RestoreRefused.h"
#include "core/backup/StatementWriter.h"
#include "core/reference/Accounts.h"
#include "core/undo/UndoHistory.h"
#include "core/units/AccountUnit.h"
#include "core/units/UnitAmount.h"
#include "core/units/UnitPrices.h"
#include "core/units/UnitStore.h"
#include "db/Database.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

// Units, their prices and the unit of each account: what the writers refuse, the price of a day
// between two given prices, a price file taken whole or not at all, and units carried through a
// backup while an archive from before units restores with every account in rials.
class TestUnits : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rialFirstThenPersianOrder();
    void editAndRemove();
    void refusals_data();
    void refusals();
    void duplicateNames_data();
    void duplicateNames();
    void priceOnIsTheLatestAtOrBefore();
    void importTakesTheWholeFileOrNothing();
    void accountUnitOnlyBeforeTransactions();
    void accountEditorChoosesTheUnit();
    void oneRuleForEveryUnitWriter_data();
    void oneRuleForEveryUnitWriter();
    void openingBalanceTakesTheNewUnit();
    void writesAreNamedStepsThatUndo();
    void amountText_data();
    void amountText();
    void backupCarriesUnits();
    void olderArchiveRestoresInRials();

private:
    qint64 dollar() const { return m_dollar; }
    void addAccount(int id, const QString &name);

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Database> m_db;
    // Set again by init(), since the id belongs to the database of the running test.
    qint64 m_dollar = 0;
};

void TestUnits::init()
{
    m_env = std::make_unique<TestEnv>();
    m_db = std::make_unique<Database>();
    m_env->openDatabase(*m_db);
    // The spaces around the name are there for rialFirstThenPersianOrder(), which expects it
    // stored without them. This is also the oldest undo step, which writesAreNamedStepsThatUndo()
    // looks for at the end of the list.
    m_dollar = UnitStore::add(*m_db, QStringLiteral(" دلار "), QStringLiteral("$"), 2);
}

void TestUnits::cleanup()
{
    // The database is released before the environment that opened it.
    m_db.reset();
    m_env.reset();
}

// Writes the account row directly, with no opening balance and no unit. The account therefore
// counts in rials and has no transactions, so its unit may still be set.
void TestUnits::addAccount(int id, const QString &name)
{
    m_db->exec(QStringLiteral("INSERT INTO Payees (PayeeID, Name, AccType) VALUES (?, ?, '1')"), {id, name});
}

void TestUnits::rialFirstThenPersianOrder()
{
    // Added in another order than the expected one, so the list cannot come out right by order of
    // insertion.
    UnitStore::add(*m_db, QStringLiteral("یورو"), QStringLiteral("€"), 2);
    UnitStore::add(*m_db, QStringLiteral("گرم طلا"), QStringLiteral("گرم"), 3);
    UnitStore::add(*m_db, QStringLiteral("سکه امامی"), QStringLiteral("سکه"), 0);
    QStringList names;
    for (const Unit &unit : UnitStore::all(*m_db))
        names << unit.name;
    // ر(یال) is the base whatever its letters; then د < س < گ < ی.
    QCOMPARE(names, QStringList({QStringLiteral("ریال"), QStringLiteral("دلار"), QStringLiteral("سکه امامی"),
                                 QStringLiteral("گرم طلا"), QStringLiteral("یورو")}));
    const std::optional<Unit> stored = UnitStore::find(*m_db, dollar());
    QVERIFY(stored);
    QCOMPARE(stored->name, QStringLiteral("دلار")); // trimmed
    QCOMPARE(stored->decimals, 2);
}

void TestUnits::editAndRemove()
{
    // The account puts the dollar in use, which limits what update() allows: going from 2 decimals
    // to 3 costs no stored amount a digit, while fewer are refused, as refusals() checks.
    addAccount(1, QStringLiteral("صندوق دلار"));
    AccountUnit::setAccountUnit(*m_db, QStringLiteral("1"), dollar());
    // A unit in use may take more decimals and another name.
    UnitStore::update(*m_db, {dollar(), QStringLiteral("دلار آمریکا"), QStringLiteral("USD"), 3});
    QCOMPARE(UnitStore::ofAccount(*m_db, QStringLiteral("1")).name, QStringLiteral("دلار آمریکا"));
    QCOMPARE(UnitStore::ofAccount(*m_db, QStringLiteral("1")).decimals, 3);
    // One nobody uses may take fewer, and goes with its prices.
    const qint64 coin = UnitStore::add(*m_db, QStringLiteral("سکه"), QStringLiteral("سکه"), 2);
    UnitStore::update(*m_db, {coin, QStringLiteral("سکه"), QStringLiteral("سکه"), 0});
    // The price is set so that the count after the removal means something: it must have been
    // deleted with the unit.
    UnitPrices::set(*m_db, coin, QStringLiteral("1403/01/01"), 300000000);
    UnitStore::remove(*m_db, coin);
    QVERIFY(!UnitStore::find(*m_db, coin));
    QSqlQuery prices = m_db->exec(QStringLiteral("SELECT Count(*) FROM UnitPrices WHERE UnitId = ?"), {coin});
    QVERIFY(prices.next());
    QCOMPARE(prices.value(0).toInt(), 0);
}

void TestUnits::refusals_data()
{
    // The action is a position in the array inside refusals(); the two lists have to keep the same
    // order.
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty name") << 0 << UnitStore::EmptyNameMessage;
    QTest::newRow("duplicate name") << 1 << UnitStore::DuplicateNameMessage;
    QTest::newRow("seven decimals") << 2 << UnitStore::DecimalsMessage;
    QTest::newRow("negative decimals") << 3 << UnitStore::DecimalsMessage;
    QTest::newRow("edit the rial") << 4 << UnitStore::RialFixedMessage;
    QTest::newRow("remove the rial") << 5 << UnitStore::RialFixedMessage;
    QTest::newRow("remove a unit in use") << 6 << UnitStore::UnitInUseMessage;
    QTest::newRow("rename onto another") << 7 << UnitStore::DuplicateNameMessage;
    QTest::newRow("zero price") << 8 << UnitPrices::PriceNotPositiveMessage;
    QTest::newRow("price of the rial") << 9 << UnitPrices::RialPriceMessage;
    QTest::newRow("fewer decimals in use") << 10 << UnitStore::FewerDecimalsMessage;
}

void TestUnits::refusals()
{
    QFETCH(int, action);
    QFETCH(QString, message);
    // Puts the dollar in use, without which removing it or cutting its decimals would be allowed.
    // The euro is there to be renamed onto the dollar.
    addAccount(1, QStringLiteral("صندوق دلار"));
    AccountUnit::setAccountUnit(*m_db, QStringLiteral("1"), dollar());
    const qint64 euro = UnitStore::add(*m_db, QStringLiteral("یورو"), QStringLiteral("€"), 2);
    // Taken after the setup, so that any difference found later comes from the refused action.
    const QList<Unit> before = UnitStore::all(*m_db);
    // Indexed by the action column, from 0 for the blank name to 10 for the dollar cut from two
    // decimals to one.
    const std::function<void()> actions[] = {
        [&] { UnitStore::add(*m_db, QStringLiteral("  "), QStringLiteral("x"), 0); },
        [&] { UnitStore::add(*m_db, QStringLiteral("دلار"), QStringLiteral("US$"), 2); },
        [&] { UnitStore::add(*m_db, QStringLiteral("بیت"), QStringLiteral("b"), 7); },
        [&] { UnitStore::add(*m_db, QStringLiteral("بیت"), QStringLiteral("b"), -1); },
        [&] {
            UnitStore::update(*m_db, {RialUnitId, QStringLiteral("تومان"), QStringLiteral("ت"), 0});
        },
        [&] { UnitStore::remove(*m_db, RialUnitId); },
        [&] { UnitStore::remove(*m_db, dollar()); },
        [&] {
            // The name belongs to another unit, so an edit is held to the same rule as an
            // addition.
            UnitStore::update(*m_db, {euro, QStringLiteral("دلار"), QStringLiteral("€"), 2});
        },
        [&] { UnitPrices::set(*m_db, dollar(), QStringLiteral("1403/01/01"), 0); },
        [&] { UnitPrices::set(*m_db, RialUnitId, QStringLiteral("1403/01/01"), 2); },
        [&] {
            UnitStore::update(*m_db, {dollar(), QStringLiteral("دلار"), QStringLiteral("$"), 1});
        },
    };
    try {
        actions[action]();
        QFAIL("not refused");
    } catch (const WriteRefused &refused) {
        QCOMPARE(refused.message(), message);
    }
    // A refusal must leave no trace: the same units in the same order with their names and
    // decimals, and no price for the dollar from the zero-price case.
    const QList<Unit> after = UnitStore::all(*m_db);
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        QCOMPARE(after.at(i).name, before.at(i).name);
        QCOMPARE(after.at(i).decimals, before.at(i).decimals);
    }
    QVERIFY(UnitPrices::list(*m_db, dollar()).isEmpty());
}

void TestUnits::duplicateNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rename"); // renames the coin instead of adding a unit
    QTest::addColumn<bool>("refused");
    // The Arabic yeh and kaf look much like the Persian letters but are other characters, so a
    // plain comparison of the texts would take the names for different.
    const QString arabicYeh(QChar(u'\u064A'));
    const QString arabicKaf(QChar(u'\u0643'));
    QTest::newRow("the rial's name") << QStringLiteral("ریال") << false << true;
    QTest::newRow("the rial's name with an Arabic yeh")
        << QStringLiteral("ر%1ال").arg(arabicYeh) << false << true;
    QTest::newRow("renamed to the rial's name") << QStringLiteral("ریال") << true << true;
    QTest::newRow("a user unit's name") << QStringLiteral("دلار") << false << true;
    QTest::newRow("Arabic kaf and yeh")
        << QStringLiteral("س%1ه امام%2").arg(arabicKaf, arabicYeh) << false << true;
    // The half-space is the zero-width non-joiner, U+200C. Here it has to count as the plain space
    // between the two words.
    QTest::newRow("half-space for the space") << QStringLiteral("سکه\u200Cامامی") << false << true;
    QTest::newRow("doubled space") << QStringLiteral("سکه  امامی") << false << true;
    QTest::newRow("renamed to the dollar") << QStringLiteral("دلار") << true << true;
    // Not a clash: the unit that holds this name is the very one being renamed, so it must not be
    // compared with itself.
    QTest::newRow("renamed to its own name typed otherwise")
        << QStringLiteral("س%1ه امامی").arg(arabicKaf) << true << false;
    // Names are compared whole: one that begins with the rial's name, or that is just the
    // beginning of the coin's, is free.
    QTest::newRow("a longer name") << QStringLiteral("ریال عمان") << false << false;
    QTest::newRow("a shorter name") << QStringLiteral("سکه") << false << false;
}

// A name is taken whoever holds it, the rial as much as a unit of the user's, however it is typed.
void TestUnits::duplicateNames()
{
    QFETCH(QString, name);
    QFETCH(bool, rename);
    QFETCH(bool, refused);
    // The coin is the unit that the rename rows change, and the one that several added names
    // collide with.
    const qint64 coin = UnitStore::add(*m_db, QStringLiteral("سکه امامی"), QStringLiteral("سکه"), 0);
    const int unitsBefore = UnitStore::all(*m_db).size();
    try {
        if (rename)
            UnitStore::update(*m_db, {coin, name, QStringLiteral("سکه"), 0});
        else
            UnitStore::add(*m_db, name, QStringLiteral("x"), 0);
        // Reached when the write went through, so the row must not expect a refusal; the handler
        // below checks the opposite.
        QVERIFY2(!refused, "not refused");
    } catch (const WriteRefused &refusal) {
        QVERIFY2(refused, qPrintable(refusal.message()));
        QCOMPARE(refusal.message(), UnitStore::DuplicateNameMessage);
        QCOMPARE(UnitStore::find(*m_db, coin)->name, QStringLiteral("سکه امامی"));
        QCOMPARE(UnitStore::find(*m_db, RialUnitId)->name, QStringLiteral("ریال"));
    }
    // An accepted addition is the one case that makes a unit more; a rename or a refusal leaves
    // the count as it was.
    QCOMPARE(UnitStore::all(*m_db).size(), unitsBefore + (!rename && !refused ? 1 : 0));
}

void TestUnits::priceOnIsTheLatestAtOrBefore()
{
    // The later date goes in first, so the lookup must go by date and not by order of entry. The
    // third call meets a date that already has a price and overwrites it, which is why list()
    // holds two below.
    UnitPrices::set(*m_db, dollar(), QStringLiteral("1403/02/01"), 600000);
    UnitPrices::set(*m_db, dollar(), QStringLiteral("1403/01/10"), 580000);
    UnitPrices::set(*m_db, dollar(), QStringLiteral("1403/02/01"), 610000); // replaces
    // The day before the first price has none, a day between two prices takes the earlier one, the
    // day of a price takes that price, and the last one holds on into the next year.
    const struct
    {
        const char *date;
        std::optional<double> price;
    } cases[] = {
        {"1403/01/09", std::nullopt}, {"1403/01/10", 580000.0}, {"1403/01/31", 580000.0},
        {"1403/02/01", 610000.0},     {"1404/12/29", 610000.0},
    };
    for (const auto &c : cases)
        QCOMPARE(UnitPrices::priceOn(*m_db, dollar(), QString::fromLatin1(c.date)), c.price);
    // The rial is the base: its price is 1 even on a date long before the prices given here.
    QCOMPARE(UnitPrices::priceOn(*m_db, RialUnitId, QStringLiteral("1300/01/01")),
             std::optional<double>(1.0));
    QCOMPARE(UnitPrices::list(*m_db, dollar()).size(), 2);
    // Either end of the period can be left open. From 1403/01/11 on just the price of 1403/02/01
    // remains; up to 1403/01/31 just the 580,000.
    QCOMPARE(UnitPrices::list(*m_db, dollar(), QStringLiteral("1403/01/11")).size(), 1);
    QCOMPARE(UnitPrices::list(*m_db, dollar(), {}, QStringLiteral("1403/01/31")).first().price, 580000.0);
    // 5,800,000,000 rials at 610,000 a dollar: 9,508.196... rounded to cents; back at 580,000.
    QCOMPARE(UnitPrices::convert(*m_db, 5800000000, RialUnitId, dollar(), QStringLiteral("1403/02/01")),
             std::optional<double>(9508.2));
    // 100 x 580,000, the price in force on that day, although a later one is known.
    QCOMPARE(UnitPrices::convert(*m_db, 100, dollar(), RialUnitId, QStringLiteral("1403/01/31")),
             std::optional<double>(58000000));
    // Before the first price there is no answer, neither 0 nor the nearest later price.
    QCOMPARE(UnitPrices::convert(*m_db, 100, dollar(), RialUnitId, QStringLiteral("1403/01/01")),
             std::nullopt);
    // With the earlier price gone, the one left starts on 1403/02/01, and a price does not reach
    // back to the days before it.
    UnitPrices::remove(*m_db, dollar(), QStringLiteral("1403/01/10"));
    QCOMPARE(UnitPrices::priceOn(*m_db, dollar(), QStringLiteral("1403/01/31")), std::nullopt);
}

void TestUnits::importTakesTheWholeFileOrNothing()
{
    // A price from before the import, which has to stay in place; it is the fourth in the count at
    // the end.
    UnitPrices::set(*m_db, dollar(), QStringLiteral("1402/12/01"), 500000);
    // Writes each content over the same path. It stops with qFatal because QVERIFY returns without
    // a value, which a lambda that returns the path cannot do.
    const auto writeFile = [this](const QByteArray &bytes) {
        const QString path = m_env->filePath(QStringLiteral("prices.csv"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the test file");
        file.write(bytes);
        return path;
    };
    // Header, a byte-order mark, Persian digits, CR LF, a blank line and a quoted grouped price.
    const QString good = writeFile(QStringLiteral("\uFEFFتاریخ,نرخ\r\n۱۴۰۳/۰۱/۰۱,۵۸۰۰۰۰\r\n\r\n"
                                                  "1403/02/01,\"610,000\"\n1403/03/01;620000.5\n")
                                       .toUtf8());
    // Three prices: the header and the blank line count for nothing, and the last line is taken
    // although a semicolon parts its fields where the others have a comma.
    QCOMPARE(UnitPrices::importCsv(*m_db, dollar(), good), 3);
    QCOMPARE(UnitPrices::priceOn(*m_db, dollar(), QStringLiteral("1403/02/15")),
             std::optional<double>(610000));
    QCOMPARE(UnitPrices::priceOn(*m_db, dollar(), QStringLiteral("1403/03/01")),
             std::optional<double>(620000.5));

    // Lines 3, 4 and 5 are bad; line 1 is a price, so it is no header and line 3's text is no header either.
    const QString bad = writeFile(QByteArray("1404/01/01,700000\n"
                                             "1404/01/02,710000\n"
                                             "1404/13/01,720000\n"
                                             "1404/01/03,-5\n"
                                             "1404/01/01,730000\n"));
    try {
        UnitPrices::importCsv(*m_db, dollar(), bad);
        QFAIL("a bad file was taken");
    } catch (const WriteRefused &refused) {
        QVERIFY2(refused.message().contains(QStringLiteral("سطر 3: تاریخ «1404/13/01» درست نیست.")),
                 qPrintable(refused.message()));
        QVERIFY(refused.message().contains(QStringLiteral("سطر 4: نرخ «-5»")));
        QVERIFY(refused.message().contains(QStringLiteral("سطر 5: تاریخ 1404/01/01 در سطر 1 هم آمده است.")));
    }
    QCOMPARE(UnitPrices::list(*m_db, dollar()).size(), 4);
    QCOMPARE(UnitPrices::priceOn(*m_db, dollar(), QStringLiteral("1404/06/01")),
             std::optional<double>(620000.5));
}

void TestUnits::accountUnitOnlyBeforeTransactions()
{
    addAccount(1, QStringLiteral("صندوق دلار"));
    addAccount(2, QStringLiteral("بانک"));
    QCOMPARE(UnitStore::ofAccount(*m_db, QStringLiteral("1")).id, RialUnitId);
    AccountUnit::setAccountUnit(*m_db, QStringLiteral("1"), dollar());
    QCOMPARE(UnitStore::ofAccount(*m_db, QStringLiteral("1")).symbol, QStringLiteral("$"));
    QCOMPARE(UnitStore::ofAccount(*m_db, QStringLiteral("2")).name, QStringLiteral("ریال"));
    // An account that does not exist reads as one in rials instead of failing.
    QCOMPARE(UnitStore::ofAccount(*m_db, QStringLiteral("99")).id, RialUnitId);
    // One received amount is enough to bind the account to its unit: the stored 5 means dollars,
    // and under another unit the same number would mean something else.
    m_db->exec(QStringLiteral("INSERT INTO Transactions (TransDate, TransAmount, AccIdReceiver, TransType) "
                              "VALUES ('1403/01/01', 5, 1, '1')"));
    try {
        AccountUnit::setAccountUnit(*m_db, QStringLiteral("1"), RialUnitId);
        QFAIL("changed the unit of an account with transactions");
    } catch (const WriteRefused &refused) {
        QCOMPARE(refused.message(), AccountUnit::HasTransactionsMessage);
    }
    QVERIFY_THROWS_EXCEPTION(WriteRefused, AccountUnit::setAccountUnit(*m_db, QStringLiteral("2"), 999));
    // Reading the unit of an unknown account gives the rial, but setting one is refused.
    QVERIFY_THROWS_EXCEPTION(WriteRefused, AccountUnit::setAccountUnit(*m_db, QStringLiteral("9"), dollar()));
    QCOMPARE(UnitStore::ofAccount(*m_db, QStringLiteral("1")).id, dollar());
}

// The account editor saves the unit with the account and its opening balance in that unit; the
// unit changes while the opening balance is the account's only transaction, then no more.
void TestUnits::accountEditorChoosesTheUnit()
{
    const Unit dollarUnit = *UnitStore::find(*m_db, dollar());
    Accounts::AccountInput input;
    input.name = QStringLiteral("دلار نقد");
    // Half a cent too much for a unit of two decimals.
    input.openingAmount = 100.505;
    input.unit = dollarUnit;
    QVERIFY_THROWS_EXCEPTION(WriteRefused,
                             Accounts::insertAccount(*m_db, input, QStringLiteral("1403/01/01")));
    // The save is one whole: when the opening balance is refused, the account must not stay behind
    // without it.
    QVERIFY(Accounts::listAccounts(*m_db).isEmpty());
    input.openingAmount = 100.5;
    const QString cash = Accounts::insertAccount(*m_db, input, QStringLiteral("1403/01/01"));
    QCOMPARE(UnitStore::ofAccount(*m_db, cash), dollarUnit);
    QCOMPARE(accountBalanceAtEndOf(*m_db, cash, QStringLiteral("1403/01/01")), 100.5);

    // An editor that knows nothing of units keeps the account's unit.
    Accounts::AccountInput plain;
    // This input names no unit. Its opening amount replaces the earlier 100.5 and is not added to
    // it, so the balance comes to 80, still in dollars.
    plain.name = QStringLiteral("دلار");
    plain.openingAmount = 80;
    Accounts::updateAccount(*m_db, cash, plain);
    QCOMPARE(UnitStore::ofAccount(*m_db, cash).id, dollar());
    QCOMPARE(accountBalanceAtEndOf(*m_db, cash, QStringLiteral("1403/01/01")), 80.0);

    // Only the opening balance: the unit may still change, the balance with it.
    const qint64 gram = UnitStore::add(*m_db, QStringLiteral("گرم طلا"), QStringLiteral("گرم"), 3);
    // 12.125 has three decimals: it fits grams but not the dollars the account still counts in, so
    // the amount must be checked against the unit that comes with it.
    input.unit = UnitStore::find(*m_db, gram);
    input.openingAmount = 12.125;
    Accounts::updateAccount(*m_db, cash, input);
    QCOMPARE(UnitStore::ofAccount(*m_db, cash).id, gram);
    QCOMPARE(accountBalanceAtEndOf(*m_db, cash, QStringLiteral("1403/01/01")), 12.125);

    // A second transaction besides the opening balance; from here on the unit is fixed.
    m_db->exec(QStringLiteral("INSERT INTO Transactions (TransDate, TransAmount, AccIDPayer, TransType) "
                              "VALUES ('1403/02/01', 1, ?, '0')"),
               {cash.toLongLong()});
    // 12.12 would fit the dollar, so the refusal comes from the change of unit and not from the
    // amount. The new name is sent along to show that the save is dropped whole.
    input.unit = dollarUnit;
    input.openingAmount = 12.12;
    input.name = QStringLiteral("تغییر");
    try {
        Accounts::updateAccount(*m_db, cash, input);
        QFAIL("the unit changed under a transaction");
    } catch (const WriteRefused &refused) {
        QCOMPARE(refused.field(), Accounts::UnitField);
        QCOMPARE(refused.message(), AccountUnit::HasTransactionsMessage);
    }
    QCOMPARE(UnitStore::ofAccount(*m_db, cash).id, gram);
    QCOMPARE(Accounts::account(*m_db, cash).name, QStringLiteral("دلار نقد"));
}

// Each write is one step of the undo list under its own name, and undoing it takes it back.
void TestUnits::oneRuleForEveryUnitWriter_data()
{
    // Each row describes one state of an account by its opening balance, a later transaction and a
    // recurring rule, with the reason that both writers must give.
    QTest::addColumn<double>("opening");
    QTest::addColumn<bool>("transaction");
    QTest::addColumn<bool>("rule");
    QTest::addColumn<QString>("reason"); // empty: the unit may change
    QTest::newRow("nothing yet") << 0.0 << false << false << QString();
    QTest::newRow("only its opening balance") << 250.0 << false << false << QString();
    QTest::newRow("a transaction") << 250.0 << true << false << AccountUnit::HasTransactionsMessage;
    // A rule alone is enough, even before the account has a transaction, for it carries an amount
    // of its own.
    QTest::newRow("a recurring rule") << 0.0 << false << true << AccountUnit::HasRecurringRulesMessage;
}

// The command line's writer and the account editor's save refuse by canChange()'s rule, with its
// reason, and agree on every case.
void TestUnits::oneRuleForEveryUnitWriter()
{
    QFETCH(double, opening);
    QFETCH(bool, transaction);
    QFETCH(bool, rule);
    QFETCH(QString, reason);
    Accounts::AccountInput input;
    input.name = QStringLiteral("صندوق");
    input.openingAmount = opening;
    // The input names no unit yet, so the account starts in rials.
    const QString id = Accounts::insertAccount(*m_db, input, QStringLiteral("1403/01/01"));
    if (transaction)
        m_db->exec(QStringLiteral("INSERT INTO Transactions (TransDate, TransAmount, AccIDPayer, TransType) "
                                  "VALUES ('1403/02/01', 5, ?, '0')"),
                   {id});
    if (rule)
        m_db->exec(QStringLiteral("INSERT INTO RecurringRules (TransAmount, AccIdReceiver, StartDate) "
                                  "VALUES (5, ?, '1403/02/01')"),
                   {id});
    // canChange() gives no value when the change is allowed; that is read as an empty text to
    // match the data row.
    QCOMPARE(AccountUnit::canChange(*m_db, id).value_or(QString()), reason);

    // Gives the message of a refused write, or an empty text for one that went through.
    const auto refusal = [](const std::function<void()> &write) {
        try {
            write();
        } catch (const WriteRefused &refused) {
            return refused.message();
        }
        return QString();
    };
    // The editor's save towards dollars, then the command line's back (or, refused, to dollars).
    input.unit = UnitStore::find(*m_db, dollar());
    QCOMPARE(refusal([&] { Accounts::updateAccount(*m_db, id, input, QStringLiteral("1403/01/01")); }),
             reason);
    QCOMPARE(UnitStore::idOfAccount(*m_db, id), reason.isEmpty() ? dollar() : RialUnitId);
    // Whichever way the first save went, the second writer must be asked for a real change. With
    // nothing yet, the account goes from rial to dollar and back to rial. With a transaction it is
    // refused and still in rials, so the dollar is asked for again and refused again. Either way
    // it ends in rials.
    const qint64 next = reason.isEmpty() ? RialUnitId : dollar();
    QCOMPARE(refusal([&] { AccountUnit::setAccountUnit(*m_db, id, next); }), reason);
    QCOMPARE(UnitStore::idOfAccount(*m_db, id), RialUnitId);
}

// The command line may change the unit of an account that holds only its opening balance, which
// then counts in the new unit and must fit its decimals.
void TestUnits::openingBalanceTakesTheNewUnit()
{
    Accounts::AccountInput input;
    input.name = QStringLiteral("دلار نقد");
    input.openingAmount = 100.5;
    input.unit = UnitStore::find(*m_db, dollar());
    const QString id = Accounts::insertAccount(*m_db, input, QStringLiteral("1403/01/01"));
    try {
        // 100.5 fits two decimals but is no whole number of rials, so the account has to keep its
        // dollars.
        AccountUnit::setAccountUnit(*m_db, id, RialUnitId);
        QFAIL("a rial opening balance of 100.5");
    } catch (const WriteRefused &refused) {
        QCOMPARE(refused.message(), WriteChecks::AmountNotWholeMessage);
    }
    QCOMPARE(UnitStore::idOfAccount(*m_db, id), dollar());
    const qint64 gram = UnitStore::add(*m_db, QStringLiteral("گرم طلا"), QStringLiteral("گرم"), 3);
    // Three decimals have room for 100.5. The number is kept as it stands and not converted by a
    // price: 100.5 dollars become 100.5 grams.
    AccountUnit::setAccountUnit(*m_db, id, gram);
    QCOMPARE(UnitStore::idOfAccount(*m_db, id), gram);
    QCOMPARE(Accounts::openingBalance(*m_db, id).amount, 100.5);
}

void TestUnits::writesAreNamedStepsThatUndo()
{
    UnitPrices::set(*m_db, dollar(), QStringLiteral("1403/01/01"), 580000);
    addAccount(1, QStringLiteral("صندوق"));
    AccountUnit::setAccountUnit(*m_db, QStringLiteral("1"), dollar());
    QStringList names;
    // The newest step comes first, so the account's unit heads this list, and the dollar added by
    // init() closes the full one.
    for (const UndoStep &step : UndoHistory::steps(*m_db, 3))
        names << step.name;
    QCOMPARE(names.first(), QStringLiteral("واحد حساب «صندوق»: دلار"));
    QVERIFY(names.contains(QStringLiteral("ثبت نرخ «دلار»")));
    QCOMPARE(UndoHistory::steps(*m_db).last().name, QStringLiteral("افزودن واحد «دلار»"));

    // Takes back the latest step, the choice of unit, so the account counts in rials again.
    UndoHistory::undo(*m_db, UndoHistory::nextUndo(*m_db)->id);
    QCOMPARE(UnitStore::ofAccount(*m_db, QStringLiteral("1")).id, RialUnitId);
    // Goes back through the oldest step, the adding of the dollar included, so its price is gone
    // too and the rial is the one unit left.
    UndoHistory::undoTo(*m_db, UndoHistory::steps(*m_db).last().id);
    QVERIFY(!UnitStore::find(*m_db, dollar()));
    QVERIFY(UnitPrices::list(*m_db, dollar()).isEmpty());
    QCOMPARE(UnitStore::all(*m_db).size(), 1);
}

void TestUnits::amountText_data()
{
    QTest::addColumn<double>("amount");
    // -1 asks amountText() for the rial; other values are the decimals of a made-up unit.
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("persian");
    QTest::addColumn<bool>("tomans");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    const Unit rial{RialUnitId, QStringLiteral("ریال"), QStringLiteral("ریال"), 0};
    QTest::newRow("rial") << 5800000000.0 << -1 << false << false << QStringLiteral("5,800,000,000 ریال")
                          << QStringLiteral("5800000000");
    // One toman is ten rials, so 1,234,565 rials read as 123,456.5 tomans. The plain text stays in
    // rials.
    QTest::newRow("rial in tomans") << 1234565.0 << -1 << false << true << QStringLiteral("123,456.5 تومان")
                                    << QStringLiteral("1234565");
    // The toman setting does not touch other units. The text fills up to the unit's two decimals,
    // 1,234.50, while the plain form drops the closing zero.
    QTest::newRow("dollars") << 1234.5 << 2 << false << true << QStringLiteral("1,234.50 $")
                             << QStringLiteral("1234.5");
    // -12.0625 is exact in binary and lies halfway between two thousandths, so this row fixes the
    // rounding of a tie: away from zero, to -12.063.
    QTest::newRow("grams, Persian digits")
        << -12.0625 << 3 << true << false << QStringLiteral("-۱۲٫۰۶۳ $") << QStringLiteral("-12.063");
    QTest::newRow("coins") << 3.0 << 0 << true << true << QStringLiteral("۳ $") << QStringLiteral("3");
}

void TestUnits::amountText()
{
    QFETCH(double, amount);
    QFETCH(int, decimals);
    QFETCH(bool, persian);
    QFETCH(bool, tomans);
    QFETCH(QString, text);
    QFETCH(QString, plain);
    // The id 7 has no stored unit behind it; it just has to differ from the rial's.
    const Unit unit = decimals < 0 ? Unit{RialUnitId, QStringLiteral("ریال"), QStringLiteral("ریال"), 0}
                                   : Unit{7, QStringLiteral("واحد"), QStringLiteral("$"), decimals};
    QCOMPARE(UnitAmount::text(amount, unit, {persian, tomans}), text);
    QCOMPARE(UnitAmount::plain(amount, unit.decimals), plain);
}

void TestUnits::backupCarriesUnits()
{
    const qint64 gram = UnitStore::add(*m_db, QStringLiteral("گرم طلا"), QStringLiteral("گرم"), 3);
    UnitPrices::set(*m_db, gram, QStringLiteral("1403/01/01"), 35000000.5);
    addAccount(1, QStringLiteral("بانک"));
    addAccount(2, QStringLiteral("طلا"));
    AccountUnit::setAccountUnit(*m_db, QStringLiteral("2"), gram);
    // A transfer between units: 70,000,000 rials leave the bank and 2.5 grams arrive. Both amounts
    // have to come through the archive.
    m_db->exec(QStringLiteral("INSERT INTO Transactions (TransId, TransDate, TransAmount, TransAmount2, "
                              "AccIDPayer, AccIdReceiver, TransType) VALUES (1, '1403/01/01', 70000000, 2.5, "
                              "1, 2, '2')"));
    // Spent from the gold: a fraction, which only an account of a unit with decimals may hold.
    m_db->exec(
        QStringLiteral("INSERT INTO Transactions (TransId, TransDate, TransAmount, AccIDPayer, TransType) "
                       "VALUES (2, '1403/01/02', 0.125, 2, '0')"));
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    StatementWriter::write(*m_db, file);

    // A second environment, so the archive meets a database without the units added above. It is
    // declared before the database it opens, so it is destroyed after it.
    TestEnv other;
    Database restored;
    other.openDatabase(restored);
    DatabaseRestore::replay(restored, file.data());
    // The rial, the gram and the dollar of init(), which travels along although no account uses
    // it.
    QCOMPARE(UnitStore::all(restored).size(), 3);
    QCOMPARE(UnitStore::all(restored).first().id, RialUnitId);
    QCOMPARE(UnitStore::ofAccount(restored, QStringLiteral("2")).name, QStringLiteral("گرم طلا"));
    QCOMPARE(UnitStore::ofAccount(restored, QStringLiteral("2")).decimals, 3);
    // Asked for by the id from the first database: the archive keeps the ids of units, so prices
    // and accounts still point to the right one.
    QCOMPARE(UnitPrices::priceOn(restored, gram, QStringLiteral("1403/05/05")),
             std::optional<double>(35000000.5));
    QSqlQuery row =
        restored.exec(QStringLiteral("SELECT TransAmount, TransAmount2 FROM Transactions ORDER BY TransId"));
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toDouble(), 70000000.0);
    QCOMPARE(row.value(1).toDouble(), 2.5);
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toDouble(), 0.125);
    // Ends the select before the same database is replayed into again.
    row.finish();

    // The same fraction paid by the rial account is refused.
    m_db->exec(QStringLiteral("UPDATE Transactions SET AccIDPayer = 1 WHERE TransId = 2"));
    QBuffer refused;
    refused.open(QIODevice::WriteOnly);
    StatementWriter::write(*m_db, refused);
    try {
        // The row was changed by plain SQL, past the checks of TransactionStore, so the archive
        // holds an amount that replay() has to test itself: account 1 counts in rials and 0.125 is
        // not whole.
        DatabaseRestore::replay(restored, refused.data());
        QFAIL("a fraction of a rial was restored");
    } catch (const RestoreRefused &refusal) {
        QVERIFY2(refusal.message().contains(WriteChecks::AmountNotWholeMessage), refusal.what());
    }
}

void TestUnits::olderArchiveRestoresInRials()
{
    // The statement file of the version before units: no Units, no UnitPrices, no UnitId and no
    // TransAmount2.
    const QByteArray older =
        "\xEF\xBB\xBF"
        "INSERT INTO Payees (PayeeID, Name, \"Desc\", AccType) values (1, 'بانک ملت', NULL, '2');\r\n"
        "INSERT INTO Payees (PayeeID, Name, \"Desc\", AccType) values (2, 'صندوق', NULL, '1');\r\n\r\n"
        "INSERT INTO Transactions (TransId, TransDate, TransAmount, AccIDPayer, AccIdReceiver, TransType) "
        "values (1, '1403/01/01', 2500000, 1, 2, '2');\r\n\r\n";
    // A dollar and an account that uses it are there beforehand, to show that the replay replaces
    // what the database held: afterwards the rial is the only unit.
    addAccount(5, QStringLiteral("دلار"));
    AccountUnit::setAccountUnit(*m_db, QStringLiteral("5"), dollar());
    // The statements name their columns, so UnitId and TransAmount2 are simply not given: the
    // accounts must then read as rials and the transfer must have no second amount.
    DatabaseRestore::replay(*m_db, older);
    const QList<Unit> units = UnitStore::all(*m_db);
    QCOMPARE(units.size(), 1);
    QCOMPARE(units.first().id, RialUnitId);
    QCOMPARE(UnitStore::ofAccount(*m_db, QStringLiteral("1")).id, RialUnitId);
    QCOMPARE(UnitStore::ofAccount(*m_db, QStringLiteral("2")).id, RialUnitId);
    // Null and not 0: a transfer within one unit has no second amount, and 0 would look like one.
    QSqlQuery row = m_db->exec(QStringLiteral("SELECT TransAmount2 FROM Transactions"));
    QVERIFY(row.next());
    QVERIFY(row.value(0).isNull());
    // The restored file takes new units as a new one does.
    QVERIFY(UnitStore::add(*m_db, QStringLiteral("دلار"), QStringLiteral("$"), 2) > 0);
}

QTEST_GUILESS_MAIN(TestUnits)
#include "tst_units.moc"
