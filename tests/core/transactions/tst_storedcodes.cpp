/*
 * Checks the conversion between stored column values and three enums in both directions, without
 * opening a database. Each test slot is run by Qt Test once per row of the slot with the same name
 * plus "_data", which supplies the stored value, the enum and a flag. Reading is checked for each
 * row; writing only where the flag says that the program produces that value itself.
 */
#include "core/transactions/Judgement.h"
#include "core/transactions/TransactionOrigin.h"
#include "core/transactions/TransactionType.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The texts that Transactions stores for a type, an automatic row and a judgement: older data
// and every archive hold them, so they never change; and what each text reads back as, also the
// texts this program does not write itself.
class TestStoredCodes : public QObject
{
    Q_OBJECT

private slots:
    void transactionTypes_data();
    void transactionTypes();
    void origins_data();
    void origins();
    void judgements_data();
    void judgements();
};

void TestStoredCodes::transactionTypes_data()
{
    // QVariant rather than QString, so that a row can also hold NULL, given as a default-built
    // QVariant.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<TransactionType>("type");
    QTest::addColumn<bool>("written");

    QTest::newRow("payment") << QVariant(u"0"_s) << TransactionType::Payment << true;
    QTest::newRow("receipt") << QVariant(u"1"_s) << TransactionType::Receipt << true;
    QTest::newRow("transfer") << QVariant(u"2"_s) << TransactionType::Transfer << true;
    QTest::newRow("NULL reads as a payment") << QVariant() << TransactionType::Payment << false;
    // Read only: 7 becomes Payment, and Payment is written as 0, so a round trip could not give 7
    // back.
    QTest::newRow("an unknown text reads as a payment")
        << QVariant(u"7"_s) << TransactionType::Payment << false;
}

void TestStoredCodes::transactionTypes()
{
    // The name and type must match a column added in the data slot, or QFETCH aborts the test.
    QFETCH(QVariant, stored);
    QFETCH(TransactionType, type);
    QFETCH(bool, written);

    QCOMPARE(TransactionTypeCode::read(stored), type);
    if (written)
        QCOMPARE(QVariant(TransactionTypeCode::stored(type)), stored);
}

void TestStoredCodes::origins_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<TransactionOrigin>("origin");
    QTest::addColumn<bool>("written");

    QTest::newRow("automatic") << QVariant(u"1"_s) << TransactionOrigin::Automatic << true;
    // Here NULL is the written form, so the write check runs and would catch a change to storing
    // "0".
    QTest::newRow("ordinary stays NULL") << QVariant() << TransactionOrigin::Ordinary << true;
    QTest::newRow("\"0\" is ordinary") << QVariant(u"0"_s) << TransactionOrigin::Ordinary << false;
    QTest::newRow("empty text is ordinary") << QVariant(QString()) << TransactionOrigin::Ordinary << false;
}

void TestStoredCodes::origins()
{
    QFETCH(QVariant, stored);
    QFETCH(TransactionOrigin, origin);
    QFETCH(bool, written);

    QCOMPARE(TransactionOriginCode::read(stored), origin);
    // A failed read comparison has already left the function, so this runs only for a row that
    // read correctly.
    if (written)
        QCOMPARE(TransactionOriginCode::stored(origin), stored);
}

void TestStoredCodes::judgements_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<Judgement>("judgement");
    QTest::addColumn<bool>("written");

    QTest::newRow("necessary") << QVariant(u"T"_s) << Judgement::Necessary << true;
    QTest::newRow("extra") << QVariant(u"F"_s) << Judgement::Extra << true;
    QTest::newRow("not judged stays NULL") << QVariant() << Judgement::Unjudged << true;
    // Pins the match as case-sensitive: "T" is Necessary, but "t" falls back to Unjudged.
    QTest::newRow("lower case is no judgement") << QVariant(u"t"_s) << Judgement::Unjudged << false;
    QTest::newRow("empty text is no judgement") << QVariant(QString()) << Judgement::Unjudged << false;
}

void TestStoredCodes::judgements()
{
    QFETCH(QVariant, stored);
    QFETCH(Judgement, judgement);
    QFETCH(bool, written);

    QCOMPARE(JudgementCode::read(stored), judgement);
    if (written)
        QCOMPARE(JudgementCode::stored(judgement), stored);
}

// Supplies a main() with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestStoredCodes)
#include "tst_storedcodes.moc"
