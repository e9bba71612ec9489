#include "../reference/ReferenceGuiFixture.h"
#include "ModalWatchdog.h"
#include "calendar/Clock.h"
#include "core/reference/Accounts.h"
#include "core/transactions/TransactionStore.h"
#include "core/transactions/TransactionValidation.h"
#include "core/units/AccountUnit.h"
#include "core/units/UnitPrices.h"
#include "core/units/UnitStore.h"
#include "forms/ledger/LedgerModel.h"
#include "forms/ledger/LedgerView.h"
#include "forms/ledger/TransactionDialog.h"
#include "reports/ReportRequest.h"
#include "ui/AccountPicker.h"
#include "ui/EntryEdit.h"
#include "ui/RowView.h"
#include "ui/SolarDateEdit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
const QString TransferDate = u"1403/05/10"_s;
constexpr int TransferType = 2;

// Bare text of a label or cell: without the direction marks that keep an amount left to right.
QString bare(QString text)
{
    for (const QChar mark : {QChar(0x2066), QChar(0x2067), QChar(0x2068), QChar(0x2069), QChar(0x200E),
                             QChar(0x200F), QChar(0x202A), QChar(0x202C)})
        text.remove(mark);
    return text;
}
} // namespace

// A transfer between a rial account and a dollar account through the dialog: the second amount
// appears only while the units differ, the price button fills it from the prices of the
// dialog's date, both amounts are stored, the engine's refusal of a missing second amount is
// shown on its box, and each ledger shows the transfer and the balance in its own unit.
class TestCrossUnitTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReferenceGuiFixture::setUpApplication(); }
    void init();
    void cleanup();

    void secondAmountFollowsTheUnitsOfTheSides();
    void transferStoresBothAmountsAndEachLedgerCountsItsOwn();
    void missingSecondAmountIsRefusedOnItsBox();
    void missingPriceIsSaid();
    void statementCountsInTheAccountsUnit();

private:
    std::unique_ptr<TransactionDialog> openTransfer();

    std::unique_ptr<ReferenceGuiFixture> m_fixture;
    qint64 m_dollar = -1;
    QString m_bank;
    QString m_cash;
    QString m_dollars;
};

void TestCrossUnitTransfer::init()
{
    m_fixture = std::make_unique<ReferenceGuiFixture>();
    Clock::setFixedNow(QDateTime(QDate(2024, 8, 1), QTime(12, 0))); // 1403/05/11
    Database &db = m_fixture->db;
    m_dollar = UnitStore::add(db, u"دلار"_s, u"$"_s, 2);
    UnitPrices::set(db, m_dollar, u"1403/05/01"_s, 580000);
    UnitPrices::set(db, m_dollar, u"1403/05/20"_s, 600000);
    m_bank = Accounts::insertAccount(db, {u"بانک"_s, {}, 2, 100000000, false}, u"1403/01/01"_s);
    m_cash = Accounts::insertAccount(db, {u"صندوق"_s, {}, 1, 0, false});
    m_dollars = Accounts::insertAccount(db, {u"صندوق ارزی"_s, {}, 1, 0, false});
    AccountUnit::setAccountUnit(db, m_dollars, m_dollar);
}

void TestCrossUnitTransfer::cleanup()
{
    m_fixture.reset();
    Clock::setFixedNow({});
}

std::unique_ptr<TransactionDialog> TestCrossUnitTransfer::openTransfer()
{
    auto dialog = std::make_unique<TransactionDialog>(m_fixture->context);
    // The dialog sets itself up when shown; the tests check it is on screen.
    dialog->show();
    dialog->setTypeIndex(TransferType);
    namedChild<SolarDateEdit>(dialog.get(), "edtTransDate")->setText(TransferDate);
    return dialog;
}

void TestCrossUnitTransfer::secondAmountFollowsTheUnitsOfTheSides()
{
    auto dialog = openTransfer();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *received = namedChild<EntryEdit>(dialog.get(), "edtTransAmount2");
    dialog->setPayerId(m_bank);
    dialog->setReceiverId(m_cash);
    QVERIFY(!received->isVisible());

    // Chosen as the user chooses: through the picker of the receiver's button.
    ModalWatchdog watchdog;
    watchdog.whenModal([this](QWidget *modal) {
        auto *picker = qobject_cast<AccountPicker *>(modal);
        QVERIFY(picker);
        QVERIFY(namedChild<RowView>(picker, "DBGrid1")->locate(m_dollars));
        picker->actionApprove()->trigger();
    });
    QTest::mouseClick(namedChild<QPushButton>(dialog.get(), "btnToAccount"), Qt::LeftButton);
    QVERIFY(watchdog.fired());
    QVERIFY(received->isVisible());
    QCOMPARE(namedChild<QLabel>(dialog.get(), "Label6")->text(), u"مبلغ دریافتی (دلار):"_s);

    // Back to two rial accounts: the box goes and nothing of it is stored.
    dialog->setReceiverId(m_cash);
    QVERIFY(!received->isVisible());
    namedChild<EntryEdit>(dialog.get(), "edtTransAmount")->setText(u"5000"_s);
    dialog->actionSave()->trigger();
    QVERIFY(dialog->saved());
    const std::optional<TransactionInput> stored =
        TransactionStore::load(m_fixture->db, dialog->currentTransactionId());
    QVERIFY(stored);
    QCOMPARE(stored->amount, 5000.0);
    QCOMPARE(stored->receivedAmount, std::nullopt);
}

void TestCrossUnitTransfer::transferStoresBothAmountsAndEachLedgerCountsItsOwn()
{
    auto dialog = openTransfer();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->setPayerId(m_bank);
    dialog->setReceiverId(m_dollars);
    auto *amount = namedChild<EntryEdit>(dialog.get(), "edtTransAmount");
    auto *received = namedChild<EntryEdit>(dialog.get(), "edtTransAmount2");
    amount->setFocus();
    typeText(amount, u"58000000"_s);
    // The price of 1403/05/10 is the one of 1403/05/01: 58,000,000 / 580,000 = 100 dollars.
    namedChild<QToolButton>(dialog.get(), "btnPriceRate")->click();
    QCOMPARE(received->numericValue(), std::optional<double>(100));
    QCOMPARE(received->text(), u"100.00"_s);
    QCOMPARE(namedChild<QLabel>(dialog.get(), "lblRate")->text(), u"نرخ: هر 1 دلار = 580,000 ریال"_s);
    // The user paid a little more than the day's price: 99.5 dollars reached the account, and
    // the rate shown is what was really paid, 58,000,000 / 99.5 = 582,914.57... rials.
    received->setText(u"99.5"_s);
    QCOMPARE(namedChild<QLabel>(dialog.get(), "lblRate")->text(), u"نرخ: هر 1 دلار = 582,915 ریال"_s);
    dialog->actionSave()->trigger();
    QVERIFY(dialog->saved());

    const std::optional<TransactionInput> stored =
        TransactionStore::load(m_fixture->db, dialog->currentTransactionId());
    QVERIFY(stored);
    QCOMPARE(stored->amount, 58000000.0);
    QCOMPARE(stored->receivedAmount, std::optional<double>(99.5));

    QWidget window;
    auto *ledger = new LedgerView(m_fixture->context, &window, &window);
    (new QVBoxLayout(&window))->addWidget(ledger);
    window.resize(900, 600);
    QVERIFY(showActive(&window));
    ledger->loadAccounts();
    auto *balance = namedChild<QLabel>(ledger, "lblRemain");

    // The dollar account: the transfer received in dollars.
    ledger->showAccountRange(m_dollars, u"1403/05/01"_s, u"1403/05/31"_s);
    QCOMPARE(ledger->model().rowCount(), 1);
    QCOMPARE(ledger->model().index(0, LedgerModel::crAmountColumn).data().toString(), u"99.50"_s);
    QCOMPARE(ledger->model().index(0, LedgerModel::Remain1Column).data().toString(), u"99.50"_s);
    ledger->showAccountRange(m_dollars, u"1403/06/01"_s, u"1403/06/31"_s);
    QCOMPARE(bare(balance->text()), u"99.50 $"_s);

    // The bank: 100,000,000 opening less the 58,000,000 paid.
    ledger->showAccountRange(m_bank, u"1403/05/01"_s, u"1403/05/31"_s);
    QCOMPARE(ledger->model().index(0, LedgerModel::DbAmountColumn).data().toString(), u"58,000,000"_s);
    ledger->showAccountRange(m_bank, u"1403/06/01"_s, u"1403/06/31"_s);
    QCOMPARE(bare(balance->text()), u"42,000,000 ریال"_s);
}

void TestCrossUnitTransfer::missingSecondAmountIsRefusedOnItsBox()
{
    auto dialog = openTransfer();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->setPayerId(m_bank);
    dialog->setReceiverId(m_dollars);
    namedChild<EntryEdit>(dialog.get(), "edtTransAmount")->setText(u"58000000"_s);
    namedChild<SolarDateEdit>(dialog.get(), "edtTransDate")->setFocus();
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    dialog->actionSave()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             QStringList{TransactionValidation::ReceivedAmountMissingMessage});
    QVERIFY(!dialog->saved());
    QCOMPARE(QApplication::focusWidget()->objectName(), u"edtTransAmount2"_s);
}

void TestCrossUnitTransfer::missingPriceIsSaid()
{
    auto dialog = openTransfer();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Before the dollar's first price.
    namedChild<SolarDateEdit>(dialog.get(), "edtTransDate")->setText(u"1403/04/30"_s);
    dialog->setPayerId(m_bank);
    dialog->setReceiverId(m_dollars);
    namedChild<EntryEdit>(dialog.get(), "edtTransAmount")->setText(u"58000000"_s);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    namedChild<QToolButton>(dialog.get(), "btnPriceRate")->click();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             QStringList{u"نرخ «دلار» در تاریخ 1403/04/30 یا پیش از آن ثبت نشده است."_s});
    QCOMPARE(namedChild<EntryEdit>(dialog.get(), "edtTransAmount2")->text(), QString());
}

void TestCrossUnitTransfer::statementCountsInTheAccountsUnit()
{
    Database &db = m_fixture->db;
    TransactionInput input;
    input.type = TransactionType::Transfer;
    input.date = TransferDate;
    input.amount = 58000000;
    input.receivedAmount = 99.5;
    input.title = u"خرید دلار"_s;
    input.payerId = m_bank;
    input.receiverId = m_dollars;
    TransactionStore::insert(db, input);

    const PreparedReport dollars =
        prepareReport(db, {ReportKind::AccountStatement, m_dollars, u"1403/05/01"_s, u"1403/05/31"_s}, {});
    QVERIFY(!dollars.empty);
    QCOMPARE(dollars.definition.header.conditionValue, u"صندوق ارزی (دلار)"_s);
    const QStringList row = dollars.definition.groups.value(0).rows.value(0);
    // Paid, received, balance: the 99.5 dollars in.
    QCOMPARE(row.mid(5), (QStringList{QString(), u"99.50"_s, u"99.50"_s}));
    QCOMPARE(dollars.definition.summary.value(2).text, u"99.50"_s);

    // The bank's statement stays in rials.
    const PreparedReport bank =
        prepareReport(db, {ReportKind::AccountStatement, m_bank, u"1403/05/01"_s, u"1403/05/31"_s}, {});
    QCOMPARE(bank.definition.header.conditionValue, u"بانک"_s);
    // Its opening balance first, then the transfer.
    QCOMPARE(bank.definition.groups.value(0).rows.value(1).value(5), u"58,000,000"_s);
}

QTEST_MAIN(TestCrossUnitTransfer)
#include "tst_crossunittransfer.moc"
