/*
 * Runs the built program's cheques command on a small prepared data folder and compares its
 * standard output, standard error and exit code with fixed text. Qt Test calls init() before each
 * data row, so a row starts from a new fixture holding the same four cheques. The ids in the
 * expected rows follow the order of insertion in init(), so reordering those inserts changes the
 * expected text. Exit code 0 goes with printed rows, 1 with an empty result and 2 with a refusal.
 */
#include "../core/cheques/ChequeFixture.h"
#include "CliRun.h"
#include "core/cheques/ChequeMoves.h"

#include <QTest>

// kelvaro-cli cheques on a data folder as a household's script would run it: the cheques of a
// bank account in a date range, in date order, and the refusals.
class TestCliCheques : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void chequesOfTheRange_data();
    void chequesOfTheRange();
    void refusals_data();
    void refusals();

private:
    using Run = CliRun::Result;
    Run runCli(const QStringList &arguments) const;

    std::unique_ptr<ChequeFixture> m_fixture;
};

void TestCliCheques::init()
{
    m_fixture = std::make_unique<ChequeFixture>();
    Database &db = m_fixture->db;
    // Written out of date order: 312 on 1389/08/01, the rent 310 on 1389/07/15 (passed), 311
    // on the same day as the rent, and 313 of Esfand.
    Cheques::ChequeInput input = ChequeFixture::rentCheque();
    // This cheque is inserted first and so gets id 1, though its date puts it last in the printed
    // rows; a listing sorted by id would fail.
    input.number = QStringLiteral("312");
    input.date = QStringLiteral("1389/08/01");
    // The tab inside the text must come out as a space, as the expected row shows; otherwise it
    // would split the field in two.
    input.babat = QStringLiteral("قسط\tیخچال");
    // Too large for 32 bits, so a narrowed or rounded amount would show in the output.
    input.amount = 12345678901234;
    Cheques::insertCheque(db, input);
    const QString rent = Cheques::insertCheque(db, ChequeFixture::rentCheque());
    ChequeMoves::apply(db, rent, ChequeMoves::Move::Pass);
    // Starting again from the rent cheque brings back its date and description, which the expected
    // row of 311 shares with 310.
    input = ChequeFixture::rentCheque();
    input.number = QStringLiteral("311");
    input.darVajh = QStringLiteral("فروشگاه");
    input.amount = 800000;
    Cheques::insertCheque(db, input);
    // Later than the ranges asked of account 1, so this cheque must not be printed.
    input.number = QStringLiteral("313");
    input.date = QStringLiteral("1389/12/20");
    Cheques::insertCheque(db, input);
}

void TestCliCheques::cleanup()
{
    m_fixture.reset();
}

TestCliCheques::Run TestCliCheques::runCli(const QStringList &arguments) const
{
    return CliRun::run(arguments, CliRun::environmentOf(m_fixture->env));
}

void TestCliCheques::chequesOfTheRange_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<int>("exitCode");

    // The pass of cheque 2 is the first transaction of the file.
    const QString rent = QStringLiteral("2\t1389/07/15\t310\tاجاره مهر\tعلی رضایی\t2500000\t2\t1\n");
    // A cheque that was not passed has no transaction, but the tab before that empty eighth field
    // stays.
    const QString shop = QStringLiteral("3\t1389/07/15\t311\tاجاره مهر\tفروشگاه\t800000\t1\t\n");
    const QString instalment =
        QStringLiteral("1\t1389/08/01\t312\tقسط یخچال\tعلی رضایی\t12345678901234\t1\t\n");
    QTest::newRow("Mehr and Aban") << QStringList{"cheques", "1", "1389/07/01", "1389/08/30"}
                                   << rent + shop + instalment << 0;
    QTest::newRow("both ends included")
        << QStringList{"cheques", "1", "1389/07/15", "1389/08/01"} << rent + shop + instalment << 0;
    // ۸۹/۸/۱ is read as 1389/08/01, which leaves out the two cheques of 1389/07/15.
    QTest::newRow("Persian digits and a short year")
        << QStringList{"cheques", "۱", "۸۹/۸/۱", "89/8/30"} << instalment << 0;
    QTest::newRow("no cheques in the range")
        << QStringList{"cheques", "1", "1389/09/01", "1389/09/30"} << QString() << 1;
    QTest::newRow("an account without cheques")
        << QStringList{"cheques", "2", "1389/01/01", "1389/12/29"} << QString() << 1;
}

void TestCliCheques::chequesOfTheRange()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, printed);
    QFETCH(int, exitCode);

    const Run run = runCli(arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, printed);
    QCOMPARE(run.exitCode, exitCode);
}

void TestCliCheques::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("unknown account") << QStringList{"cheques", "9", "1389/07/01", "1389/07/30"}
                                     << QStringLiteral("9: طرف حسابی با کد 9 وجود ندارد\n") << 2;
    QTest::newRow("a date that is none")
        << QStringList{"cheques", "1", "1389/07/32", "1389/07/30"}
        << QStringLiteral("1389/07/32: تاریخ وارد شده معتبر نمی‌باشد\n") << 2;
    QTest::newRow("missing argument")
        << QStringList{"cheques", "1", "1389/07/01"}
        << QStringLiteral("طرز استفاده: kelvaro-cli cheques ACCOUNT_ID FROM TO\n") << 2;
}

void TestCliCheques::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(int, exitCode);

    const Run run = runCli(arguments);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, error);
    QCOMPARE(run.exitCode, exitCode);
}

QTEST_GUILESS_MAIN(TestCliCheques)
#include "tst_cli_cheques.moc"
