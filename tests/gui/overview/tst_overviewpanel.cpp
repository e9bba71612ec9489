// The overview beside the ledger: shown at the first start, following the ledger's writes,
// opening an account's ledger on a double click, and shown or hidden by its menu item as the
// user last left it.
#include "StartedMainWindow.h"

#include "calendar/Clock.h"
#include "core/DataFolder.h"
#include "core/DisplayFormat.h"
#include "core/InstanceLock.h"
#include "core/Settings.h"
#include "core/reference/Accounts.h"
#include "core/transactions/TransactionStore.h"
#include "db/Database.h"
#include "forms/ledger/LedgerModel.h"
#include "forms/ledger/LedgerView.h"
#include "forms/overview/OverviewPanel.h"
#include "ui/MessageDlgRtl.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

class TestOverviewPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void followsTheLedgersWritesAndOpensAnAccount();
    void menuItemHidesAndShowsItAndItIsRemembered();
};

namespace {

// 1405/10/15.
const QDateTime Now{QDate(2027, 1, 5), QTime(10, 0)};

// Accounts sit below a heading for their kind, so the search has to go down the tree. It returns
// null when no text matches exactly, and the first match when several do.
QTreeWidgetItem *findItem(QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

QString account(Database &db, const QString &name, int kind, double opening)
{
    Accounts::AccountInput input;
    input.name = name;
    input.accType = kind;
    input.openingAmount = opening;
    // Opened on the first day of 1405, before the payment and the instalment used below, so the
    // opening amount counts in both balances.
    return Accounts::insertAccount(db, input, u"1405/01/01"_s);
}

} // namespace

void TestOverviewPanel::init()
{
    // 1405/10/15 lies between the payment of 10/10 and the instalment due on 10/25: the first is
    // already in the balance, the second is still to come.
    Clock::setFixedNow(Now);
    MessageDlgRtlSeam::reset();
    // Back to the default format, because the amounts are compared as text with their separators.
    DisplayFormat::setCurrent({});
}

void TestOverviewPanel::cleanup()
{
    Clock::setFixedNow({});
}

void TestOverviewPanel::followsTheLedgersWritesAndOpensAnAccount()
{
    StartedMainWindow started;
    QVERIFY(started.ready());
    MainWindow &window = started.window();
    QVERIFY(window.overviewDock()->isVisible());
    auto *accounts = window.overview()->findChild<QTreeWidget *>(u"OverviewAccounts"_s);
    auto *net = window.overview()->findChild<QLabel *>(u"OverviewNet"_s);
    auto *coming = window.overview()->findChild<QTreeWidget *>(u"OverviewComing"_s);
    QCOMPARE(accounts->topLevelItemCount(), 0);

    Database &db = window.context().db;
    const QString bank = account(db, u"بانک"_s, 2, 1000000);
    const QString cash = account(db, u"صندوق"_s, 1, 100000);
    TransactionInput payment;
    payment.type = TransactionType::Payment;
    payment.date = u"1405/10/10"_s;
    payment.amount = 40000;
    payment.title = u"نان"_s;
    // Paid from the cash box, which goes from 100,000 to 60,000 and leaves the bank as it was.
    payment.payerId = cash;
    TransactionStore::insert(db, payment);
    // The loan is tied to the cash box, so its instalment is set against that balance and not the
    // bank's.
    db.exec(u"Insert Into Loans (LoanId, Title, AccID) Values (1, 'خودرو', ?)"_s, {cash});
    db.exec(
        u"Insert Into LoanTerms (LoanId, TermNo, DueDate, TermValue) Values (1, 4, '1405/10/25', 90000)"_s);
    // As after the accounts window: the ledger reads its accounts again.
    window.ledger()->reloadAccounts();
    QTreeWidgetItem *bankItem = findItem(accounts, u"بانک"_s);
    QVERIFY(bankItem);
    QCOMPARE(bankItem->text(1), u"1,000,000"_s);
    QCOMPARE(bankItem->parent()->text(0), u"حساب‌های بانکی"_s);
    QCOMPARE(findItem(accounts, u"صندوق"_s)->text(1), u"60,000"_s);
    // 1,000,000 in the bank and 60,000 in cash.
    QVERIFY(net->text().contains(u"1,060,000"_s));
    // The instalment would leave the cash box at -30,000: its line is red.
    QCOMPARE(coming->topLevelItemCount(), 1);
    QCOMPARE(coming->topLevelItem(0)->text(3), u"-30,000"_s);
    QCOMPARE(coming->topLevelItem(0)->foreground(0).color(), QColor(0xc0, 0x00, 0x00));

    // A double click opens the cash box's ledger; deleting its payment there moves the panel.
    emit accounts->itemActivated(findItem(accounts, u"صندوق"_s), 0);
    QCOMPARE(window.ledger()->currentAccountId(), cash);
    // The payment's month has to be on show before its row can be found and made current.
    window.ledger()->showMonthOf(u"1405/10/01"_s);
    const LedgerModel &rows = window.ledger()->model();
    int paymentRow = -1;
    // The payment is looked up by its title, as its position depends on the other rows of the
    // month.
    for (int row = 0; row < rows.rowCount(); ++row)
        if (rows.index(row, LedgerModel::TransTitleColumn).data().toString() == u"نان"_s)
            paymentRow = row;
    QVERIFY2(paymentRow >= 0, "the payment is in the ledger");
    auto *grid = window.ledger()->findChild<QAbstractItemView *>();
    grid->setCurrentIndex(rows.index(paymentRow, 0));
    // The deletion asks first, so the answer is queued before the action runs.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    window.ledger()->actionDel()->trigger();
    // The deleted 40,000 is back in the cash box. The instalment then leaves 100,000 - 90,000 =
    // 10,000, and its line returns to the normal text colour.
    QCOMPARE(findItem(accounts, u"صندوق"_s)->text(1), u"100,000"_s);
    QCOMPARE(coming->topLevelItem(0)->text(3), u"10,000"_s);
    QCOMPARE(coming->topLevelItem(0)->foreground(0).color(), coming->palette().color(QPalette::Text));
}

// The same settings store across two windows, as across two runs of the program.
void TestOverviewPanel::menuItemHidesAndShowsItAndItIsRemembered()
{
    // Outlives both windows. The inner scope below destroys the first one before the second is
    // built, as when the program is closed and started again.
    TestShell shell(OpenDatabase::No);
    InstanceLock lock(dataFolder());
    {
        MainWindow window(shell.context, lock);
        QCOMPARE(window.startUp(), MainWindow::StartResult::Ready);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction *item = window.mainMenu().item(u"NOverview"_s);
        QCOMPARE(item->text(), u"وضعیت کلی"_s);
        QCOMPARE(item->shortcut(), QKeySequence(u"Ctrl+0"_s));
        QVERIFY(window.overviewDock()->isVisible());
        item->trigger();
        QVERIFY(window.overviewDock()->isHidden());
        QCOMPARE(Settings::value(Settings::Key::OverviewShown), u"0"_s);
        window.close();
    }
    MainWindow again(shell.context, lock);
    // The second window is not shown, so isVisible() would be false whatever was remembered.
    // isVisibleTo() tells whether the dock would appear along with its window.
    QVERIFY(!again.overviewDock()->isVisibleTo(&again));
    again.mainMenu().item(u"NOverview"_s)->trigger();
    QVERIFY(again.overviewDock()->isVisibleTo(&again));
    QCOMPARE(Settings::value(Settings::Key::OverviewShown), u"1"_s);
}

QTEST_MAIN(TestOverviewPanel)
#include "tst_overviewpanel.moc"
