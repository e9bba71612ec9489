// kelvaro-cli overview: its sections over a small household worked by hand, on the fixed today
// and on a date given, and its refusals.
#include "CliRun.h"
#include "TestEnv.h"
#include "core/recurring/RecurringStore.h"
#include "core/reference/Accounts.h"
#include "core/transactions/TransactionStore.h"
#include "core/units/UnitPrices.h"
#include "core/units/UnitStore.h"
#include "db/Database.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCliOverview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sections_data();
    void sections();
    void badInput_data();
    void badInput();

private:
    TestEnv m_env;
};

namespace {

QString account(Database &db, const QString &name, int kind, double opening,
                std::optional<Unit> unit = std::nullopt)
{
    Accounts::AccountInput input;
    input.name = name;
    input.accType = kind;
    input.openingAmount = opening;
    input.unit = unit;
    return Accounts::insertAccount(db, input, u"1405/01/01"_s);
}

void write(Database &db, TransactionType type, const QString &date, double amount, const QString &payer,
           const QString &receiver)
{
    TransactionInput input;
    input.type = type;
    input.date = date;
    input.amount = amount;
    input.title = u"ردیف"_s;
    input.payerId = payer;
    input.receiverId = receiver;
    TransactionStore::insert(db, input);
}

} // namespace

// Bank 1 opens with 1,000,000 and cash 2 with 200,000 on 1405/01/01; cash pays the shop 3
// 50,000 on 10/03, the shop pays the bank 300,000 on 10/05; a cheque of 600,000 on the bank is
// due on 10/20, and a passed one on 10/18 is not. The dollar account 4 opens with 100.50 dollars
// (at 500,000 rials a dollar from 1405/01/01: 50,250,000 rials) and pays 12.25 dollars
// every month from 10/18, once.
void TestCliOverview::initTestCase()
{
    Database db;
    m_env.openDatabase(db);
    const QString bank = account(db, u"بانک"_s, 2, 1000000);
    const QString cash = account(db, u"صندوق"_s, 1, 200000);
    const QString shop = account(db, u"فروشگاه"_s, 0, 0);
    write(db, TransactionType::Payment, u"1405/10/03"_s, 50000, cash, shop);
    write(db, TransactionType::Receipt, u"1405/10/05"_s, 300000, shop, bank);
    for (const auto &[id, date, status] :
         {std::tuple{7, u"1405/10/20"_s, 1}, std::tuple{8, u"1405/10/18"_s, 2}})
        db.exec(u"Insert Into Checks (ChkID, ChkDate, ChkNo, ChkAccId, ChkBabat, ChkDarVajh, ChkAmount, "
                "ChkStatus) Values (?, ?, ?, ?, 'اجاره', 'مالک', 600000, ?)"_s,
                {id, date, id, bank, status});
    const qint64 dollarId = UnitStore::add(db, u"دلار"_s, u"$"_s, 2);
    UnitPrices::set(db, dollarId, u"1405/01/01"_s, 500000);
    const QString dollars = account(db, u"حساب ارزی"_s, 2, 100.5, UnitStore::find(db, dollarId));
    RecurringRule rule;
    rule.transaction.type = TransactionType::Payment;
    rule.transaction.amount = 12.25;
    rule.transaction.title = u"اشتراک"_s;
    rule.transaction.payerId = dollars;
    rule.schedule.start = u"1405/10/18"_s;
    rule.schedule.count = 1;
    RecurringStore::insert(db, rule);
    // A loan instalment of 1,000,000 rials due on 10/25 from the coin account 5, whose unit has no
    // price: the balance after it is not known. The loan writer now keeps loans to rial accounts;
    // a file written before that may still hold one.
    const qint64 coinId = UnitStore::add(db, u"سکه"_s, u"سکه"_s, 0);
    const QString coins = account(db, u"سکه‌ها"_s, 2, 0, UnitStore::find(db, coinId));
    db.exec(u"Insert Into Loans (LoanId, Title, AccID) Values (1, 'خودرو', ?)"_s, {coins});
    db.exec(
        u"Insert Into LoanTerms (LoanId, TermNo, DueDate, TermValue) Values (1, 1, '1405/10/25', 1000000)"_s);
}

void TestCliOverview::sections_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    // Today is 1405/10/15: the month from 10/01 holds both rows, the cheque is 5 days ahead. The
    // bank's total holds the dollars at their price: 1,300,000 + 50,250,000. After the cheque the
    // bank has 700,000 rials, after its payment the dollar account 100.50 - 12.25 dollars.
    QTest::newRow("today") << QStringList{u"overview"_s}
                           << u"account\t1\tبانک\tbank\t1300000\n"
                              "account\t4\tحساب ارزی\tbank\t100.5\n"
                              "account\t5\tسکه‌ها\tbank\t0\n"
                              "account\t2\tصندوق\tcash\t150000\n"
                              "account\t3\tفروشگاه\tfamily-owes\t-250000\n"
                              "total\tcash\t150000\n"
                              "total\tbank\t51550000\n"
                              "total\towes-family\t0\n"
                              "total\tfamily-owes\t-250000\n"
                              "total\tsettled\t0\n"
                              "net\t51450000\n"
                              "month\tincome\t300000\n"
                              "month\texpense\t50000\n"
                              "due\t1405/10/18\trecurring\tاشتراک\t12.25\t1\t88.25\t1\n"
                              "due\t1405/10/20\tcheque\tچک 7 بابت اجاره\t600000\t0\t700000\t0\n"
                              "due\t1405/10/25\tinstalment\tقسط شماره 1 وام خودرو\t1000000\t0\t\t\n"_s;
    // On 10/04 (typed in Persian digits) the receipt is still ahead and the shop owes the family;
    // the cheque leaves the bank 1,000,000 - 600,000.
    QTest::newRow("date given") << QStringList{u"overview"_s, u"۱۴۰۵/۱۰/۴"_s}
                                << u"account\t1\tبانک\tbank\t1000000\n"
                                   "account\t4\tحساب ارزی\tbank\t100.5\n"
                                   "account\t5\tسکه‌ها\tbank\t0\n"
                                   "account\t2\tصندوق\tcash\t150000\n"
                                   "account\t3\tفروشگاه\towes-family\t50000\n"
                                   "total\tcash\t150000\n"
                                   "total\tbank\t51250000\n"
                                   "total\towes-family\t50000\n"
                                   "total\tfamily-owes\t0\n"
                                   "total\tsettled\t0\n"
                                   "net\t51450000\n"
                                   "month\tincome\t0\n"
                                   "month\texpense\t50000\n"
                                   "due\t1405/10/18\trecurring\tاشتراک\t12.25\t1\t88.25\t1\n"
                                   "due\t1405/10/20\tcheque\tچک 7 بابت اجاره\t600000\t0\t400000\t0\n"
                                   "due\t1405/10/25\tinstalment\tقسط شماره 1 وام خودرو\t1000000\t0\t\t\n"_s;
}

void TestCliOverview::sections()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const CliRun::Result result = CliRun::run(arguments, CliRun::environmentOf(m_env));
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, expected);
}

void TestCliOverview::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a date") << QStringList{u"overview"_s, u"1405/13/01"_s} << u"تاریخ"_s;
    QTest::newRow("two dates") << QStringList{u"overview"_s, u"1405/10/01"_s, u"1405/10/02"_s}
                               << u"overview"_s;
}

void TestCliOverview::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun::Result result = CliRun::run(arguments, CliRun::environmentOf(m_env));
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
}

QTEST_GUILESS_MAIN(TestCliOverview)
#include "tst_cli_overview.moc"
