#include "../core/LedgerFixture.h"
#include "LedgerViewControls.h"
#include "ModalWatchdog.h"
#include "TestShell.h"
#include "TransactionDialogControls.h"
#include "calendar/Clock.h"
#include "core/ledger/Ledger.h"
#include "core/reference/Accounts.h"
#include "forms/ledger/LedgerModel.h"
#include "forms/ledger/LedgerView.h"
#include "forms/ledger/TransactionDialog.h"
#include "ui/EntryEdit.h"
#include "ui/MessageDlgRtl.h"
#include "ui/SearchableTableView.h"
#include "ui/SolarDateEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using namespace LedgerFixture;
using namespace Qt::StringLiterals;

// The ledger's New and Edit through the transaction dialog: after a save the ledger follows the
// transaction to its account and month and selects it; a cancelled dialog changes nothing.
// The household of LedgerFixture, today 1403/05/15.
class TestLedgerEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandsFollowTheRows();
    void newTransactionIsShownWhereItBelongs_data();
    void newTransactionIsShownWhereItBelongs();
    void editShowsTheMonthAsSaved();
    void cancelledNewChangesNothing();

private:
    // Runs the action; fill drives the transaction dialog it opens.
    void runDialog(QAction *action, const std::function<void(TransactionDialog *)> &fill);
    qint64 currentTransId() const;

    std::unique_ptr<TestShell> m_shell;
    std::unique_ptr<QWidget> m_window;
    LedgerView *m_panel = nullptr;
    LedgerViewControls m_ui;
};

void TestLedgerEntry::initTestCase()
{
    setUpApplicationLook();
}

void TestLedgerEntry::init()
{
    Clock::setFixedNow(today());
    m_shell = std::make_unique<TestShell>();
    fill(m_shell->db);
    m_shell->preferences.defaultAccount = AccountA;
    m_window = std::make_unique<QWidget>();
    m_window->resize(900, 600);
    m_panel = new LedgerView(m_shell->context, m_window.get(), m_window.get());
    (new QVBoxLayout(m_window.get()))->addWidget(m_panel);
    m_ui = LedgerViewControls(*m_panel);
    QVERIFY(m_ui.complete());
    m_shell->services.setupFormActions(m_window.get());
    MessageDlgRtlSeam::reset();

    // The main window's show: the current month, then the accounts.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_panel->selectCurrentMonthSilently();
    m_panel->loadAccounts();
}

void TestLedgerEntry::cleanup()
{
    MessageDlgRtlSeam::reset();
    m_window.reset();
    m_shell.reset();
    Clock::setFixedNow({});
}

void TestLedgerEntry::runDialog(QAction *action, const std::function<void(TransactionDialog *)> &fill)
{
    ModalWatchdog watchdog;
    watchdog.whenModal([fill](QWidget *modal) {
        auto *dialog = qobject_cast<TransactionDialog *>(modal);
        QVERIFY(dialog);
        fill(dialog);
        // Whatever the checks above found, the dialog must not stay open.
        if (dialog->isVisible())
            dialog->actionCancel()->trigger();
    });
    QVERIFY(action->isEnabled());
    action->trigger();
    QVERIFY(watchdog.fired());
}

qint64 TestLedgerEntry::currentTransId() const
{
    const int row = m_panel->currentRow();
    return row < 0 ? -1 : m_panel->model().row(row).transId;
}

void TestLedgerEntry::commandsFollowTheRows()
{
    QVERIFY(m_panel->actionNew()->isEnabled());
    QVERIFY(m_panel->actionEdit()->isEnabled());
    // Mehr has no transactions of A: nothing to edit, a new one can always be written.
    m_ui.monthButton(7)->click();
    QCOMPARE(m_panel->model().rowCount(), 0);
    QVERIFY(m_panel->actionNew()->isEnabled());
    QVERIFY(!m_panel->actionEdit()->isEnabled());
}

void TestLedgerEntry::newTransactionIsShownWhereItBelongs_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("payer");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("dateFrom");
    QTest::addColumn<int>("checkedMonth"); // 0: a typed range, no month of this year checked

    QTest::newRow("payment by another account, in another month")
        << 0 << AccountB << CounterpartyC << u"1403/03/07"_s << NameB << u"1403/03/01"_s << 3;
    QTest::newRow("receipt goes to the receiver")
        << 1 << CounterpartyC << AccountB << u"1403/05/11"_s << NameB << u"1403/05/01"_s << 5;
    QTest::newRow("transfer goes to the payer")
        << 2 << AccountB << AccountA << u"1403/12/29"_s << NameB << u"1403/12/01"_s << 12;
    // Ordibehesht 1402 has 31 days; the month choice is of 1403, so the range is typed.
    QTest::newRow("another year: that month of that year, the row selected")
        << 0 << CounterpartyC << QString() << u"1402/02/10"_s << NameC << u"1402/02/01"_s << 0;
    // "new" stands for an account added while the dialog was open, as its picker can.
    QTest::newRow("an account made while writing")
        << 0 << u"new"_s << CounterpartyC << u"1403/05/12"_s << u"حساب تازه"_s << u"1403/05/01"_s << 5;
}

void TestLedgerEntry::newTransactionIsShownWhereItBelongs()
{
    QFETCH(int, type);
    QFETCH(QString, payer);
    QFETCH(QString, receiver);
    QFETCH(QString, date);
    QFETCH(QString, account);
    QFETCH(QString, dateFrom);
    QFETCH(int, checkedMonth);

    QString newId;
    runDialog(m_panel->actionNew(), [&](TransactionDialog *dialog) {
        const TransactionDialogControls ui(*dialog);
        QVERIFY(ui.complete());
        QVERIFY(!dialog->isEditMode());
        dialog->setTypeIndex(type);
        if (payer == u"new"_s)
            payer = Accounts::insertAccount(m_shell->db, {u"حساب تازه"_s, QString(), 0, 0, false});
        dialog->setPayerId(payer);
        dialog->setReceiverId(receiver);
        ui.date->setText(date);
        ui.amount->setText(u"80,000"_s);
        dialog->actionSave()->trigger();
        QVERIFY(dialog->saved());
        newId = dialog->currentTransactionId();
    });

    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
    QCOMPARE(m_ui.accountBox->currentText(), account);
    QCOMPARE(m_ui.fromDate->text(), dateFrom);
    QCOMPARE(m_ui.checkedMonth(), checkedMonth);
    // The saved row is always in view and selected, in the grid of the account the box names.
    QCOMPARE(currentTransId(), newId.toLongLong());
    QCOMPARE(m_shell->cashSound.plays(), 1);
}

void TestLedgerEntry::editShowsTheMonthAsSaved()
{
    m_ui.grid->goToRow(int(findLedgerRow(m_panel->model().rows(), Salary)));
    runDialog(m_panel->actionEdit(), [](TransactionDialog *dialog) {
        const TransactionDialogControls ui(*dialog);
        QVERIFY(ui.complete());
        QVERIFY(dialog->isEditMode());
        QCOMPARE(dialog->currentTransactionId(), QString::number(Salary));
        QCOMPARE(ui.amount->text(), u"2,000,000"_s);
        ui.date->setText(u"1403/07/01"_s);
        ui.title->setPlainText(u"حقوق مهر"_s);
        dialog->actionSave()->trigger();
        QVERIFY(dialog->saved());
    });

    QCOMPARE(m_ui.accountBox->currentText(), NameA);
    QCOMPARE(m_ui.fromDate->text(), u"1403/07/01"_s);
    QCOMPARE(currentTransId(), Salary);
    // The sound belongs to new transactions only.
    QCOMPARE(m_shell->cashSound.plays(), 0);
    QCOMPARE(m_panel->model().row(m_panel->currentRow()).transTitle, u"حقوق مهر"_s);
}

void TestLedgerEntry::cancelledNewChangesNothing()
{
    m_ui.grid->goToRow(2);
    const qint64 before = currentTransId();
    const int rows = m_panel->model().rowCount();
    runDialog(m_panel->actionNew(), [](TransactionDialog *dialog) {
        const TransactionDialogControls ui(*dialog);
        QVERIFY(ui.complete());
        dialog->setPayerId(AccountB);
        ui.amount->setText(u"5"_s);
        dialog->actionCancel()->trigger();
    });
    QCOMPARE(m_ui.accountBox->currentText(), NameA);
    QCOMPARE(m_panel->model().rowCount(), rows);
    QCOMPARE(currentTransId(), before);
    QCOMPARE(m_shell->cashSound.plays(), 0);
}

QTEST_MAIN(TestLedgerEntry)
#include "tst_ledgerentry.moc"
