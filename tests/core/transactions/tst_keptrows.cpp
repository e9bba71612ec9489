#include "../cheques/ChequeFixture.h"
#include "core/WriteRefused.h"
#include "core/cheques/ChequeMoves.h"
#include "core/ledger/LedgerEditing.h"
#include "core/loans/LoanStore.h"
#include "core/loans/LoanTermStore.h"
#include "core/reference/Accounts.h"
#include "core/transactions/KeptTransactions.h"
#include "core/transactions/TransactionStore.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

// The rows that another writer keeps, each written by that writer itself: the ledger's own
// writers (the transaction update and the ledger's delete) refuse them on their own, with the
// words the ledger window shows, so that a caller that skips the window's check changes nothing.
class TestKeptRows : public QObject
{
    Q_OBJECT

public:
    enum class Kind
    {
        OpeningBalance,
        ChequePass,
        LoanReceipt,
        InstalmentPayment,
        Ordinary,
    };
    Q_ENUM(Kind)

private slots:
    void init();
    void cleanup();

    void writersRefuseKeptRows_data();
    void writersRefuseKeptRows();

private:
    QString writeRow(Kind kind);
    QString stored(const QString &transId);

    std::unique_ptr<ChequeFixture> m_fixture;
};

void TestKeptRows::init()
{
    m_fixture = std::make_unique<ChequeFixture>();
}

void TestKeptRows::cleanup()
{
    m_fixture.reset();
}

// Writes one row of the kind through the writer that keeps it and returns its TransId.
QString TestKeptRows::writeRow(Kind kind)
{
    Database &db = m_fixture->db;
    switch (kind) {
    case Kind::OpeningBalance: {
        const QString payee = Accounts::insertAccount(db, {QStringLiteral("صندوق"), {}, 1, 750000, false},
                                                      QStringLiteral("1389/06/01"));
        return Accounts::openingBalance(db, payee).transId;
    }
    case Kind::ChequePass: {
        const QString cheque = Cheques::insertCheque(db, ChequeFixture::rentCheque());
        ChequeMoves::apply(db, cheque, ChequeMoves::Move::Pass);
        return Cheques::cheque(db, cheque)->chkTransId;
    }
    case Kind::LoanReceipt:
    case Kind::InstalmentPayment: {
        LoanInput loan;
        loan.title = QStringLiteral("وام قرض الحسنه");
        loan.totalValue = 4000000;
        loan.interestRate = 0;
        loan.termCount = 4;
        loan.loanDate = QStringLiteral("1389/06/05");
        loan.totalPayBack = 4000000;
        loan.downPayment = 1000000;
        loan.accountId = ChequeFixture::AccountA;
        const QString loanId = LoanStore::insert(db, loan);
        if (kind == Kind::LoanReceipt)
            return LoanStore::load(db, loanId)->transId;
        LoanTermStore::pay(db, loanId, 1, QStringLiteral("1389/07/05"), ChequeFixture::AccountA);
        return LoanTermStore::term(db, loanId, 1)->transId;
    }
    case Kind::Ordinary: {
        TransactionInput input;
        input.date = QStringLiteral("1389/06/07");
        input.amount = 120000;
        input.title = QStringLiteral("نان");
        input.payerId = ChequeFixture::AccountA;
        input.receiverId = ChequeFixture::Landlord;
        return TransactionStore::insert(db, input);
    }
    }
    return QString();
}

// The row as far as an edit would change it; empty when it is gone.
QString TestKeptRows::stored(const QString &transId)
{
    QSqlQuery query = m_fixture->db.exec(
        QStringLiteral(
            "SELECT Coalesce(TransTitle, '') || '|' || TransAmount || '|' || Coalesce(AccIDPayer, '-') "
            "|| '|' || Coalesce(AccIdReceiver, '-') FROM Transactions WHERE TransId = ?"),
        {transId});
    return query.next() ? query.value(0).toString() : QString();
}

void TestKeptRows::writersRefuseKeptRows_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("editRefusal");
    QTest::addColumn<QString>("deleteRefusal");

    // An opening balance is edited in the account editor only, but the ledger may delete it
    // (its PayeeTrans link goes with it), as the ledger window always allowed.
    QTest::newRow("opening balance") << Kind::OpeningBalance << OpeningBalanceEditRefusalMessage << QString();
    QTest::newRow("passed cheque") << Kind::ChequePass << AutomaticEditRefusalMessage
                                   << AutomaticDeleteRefusalMessage;
    QTest::newRow("loan received") << Kind::LoanReceipt << AutomaticEditRefusalMessage
                                   << AutomaticDeleteRefusalMessage;
    QTest::newRow("instalment paid") << Kind::InstalmentPayment << AutomaticEditRefusalMessage
                                     << AutomaticDeleteRefusalMessage;
    QTest::newRow("ordinary") << Kind::Ordinary << QString() << QString();
}

void TestKeptRows::writersRefuseKeptRows()
{
    QFETCH(Kind, kind);
    QFETCH(QString, editRefusal);
    QFETCH(QString, deleteRefusal);
    Database &db = m_fixture->db;

    const QString transId = writeRow(kind);
    QVERIFY(!transId.isEmpty());
    const QString before = stored(transId);
    QVERIFY(!before.isEmpty());

    // An edit that the transaction dialog would accept for any row: a valid payment.
    TransactionInput edited;
    edited.date = QStringLiteral("1389/06/08");
    edited.amount = 999;
    edited.title = QStringLiteral("ویرایش شده");
    edited.payerId = ChequeFixture::AccountB;
    try {
        TransactionStore::update(db, transId, edited);
        QVERIFY2(editRefusal.isEmpty(), "the edit was not refused");
        QCOMPARE(stored(transId), QStringLiteral("ویرایش شده|999.0|2|-"));
    } catch (const WriteRefused &refused) {
        QCOMPARE(refused.message(), editRefusal);
        QCOMPARE(stored(transId), before);
    }
    QVERIFY(!db.inTransaction());

    try {
        deleteLedgerTransaction(db, transId.toLongLong());
        QVERIFY2(deleteRefusal.isEmpty(), "the delete was not refused");
        QCOMPARE(stored(transId), QString());
        QCOMPARE(KeptTransactions::keeperOf(db, transId), KeptTransactions::Keeper::None);
    } catch (const WriteRefused &refused) {
        QCOMPARE(refused.message(), deleteRefusal);
        QVERIFY(!stored(transId).isEmpty());
    }
    QVERIFY(!db.inTransaction());
}

QTEST_GUILESS_MAIN(TestKeptRows)
#include "tst_keptrows.moc"
