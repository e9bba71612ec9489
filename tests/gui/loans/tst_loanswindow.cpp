/*
 * Drives the loan window and its two dialogs against a fresh fixture for each test, checking what
 * appears on screen and what the stores then hold. Rows are put in through the stores before a
 * window is built, so that its first load has to show them. A dialog opened by an action blocks
 * the test in a nested event loop, so the code that works the dialog is registered with a
 * ModalWatchdog before the action is triggered, and fired() is checked afterwards. Answers to
 * message boxes are queued the same way, ahead of the step that asks.
 */
#include "../reference/ReferenceGuiFixture.h"
#include "ModalWatchdog.h"
#include "app/MainWindow.h"
#include "calendar/Clock.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "core/loans/LoanStore.h"
#include "core/loans/LoanTermStore.h"
#include "core/loans/LoanValidation.h"
#include "core/reference/Accounts.h"
#include "core/reference/Groups.h"
#include "core/reminders/ReminderStore.h"
#include "core/units/AccountUnit.h"
#include "core/units/UnitStore.h"
#include "forms/ledger/LedgerModel.h"
#include "forms/ledger/LedgerView.h"
#include "forms/loans/InstalmentPaymentEditor.h"
#include "forms/loans/LoanEditor.h"
#include "forms/loans/LoansWindow.h"
#include "ui/AccountChooser.h"
#include "ui/EntryEdit.h"
#include "ui/GroupChooser.h"
#include "ui/MessageDlgRtlDialog.h"
#include "ui/RowView.h"
#include "ui/SolarDateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <memory>

// The loan window: the instalment buttons and the summary after every load and move, the
// editor's checks, calculator, save and edit warning, and paying an instalment and taking the
// payment back, driven as the user would.
class TestLoansWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonsAndSummaryFollowTheCurrentRows();
    void newLoanThroughTheEditor();
    void editWarnsOnlyWhenTheScheduleChanges();
    void payAndTakeThePaymentBack();
    void menuOpensTheWindowAndTheLedgerFollows();

private:
    // Four instalments of 2,600,000 from 1389/03/10, reminded five days ahead when asked.
    QString addLoan(const QString &title, int count, bool reminder = false);
    // The text as the user sees it, so that sums are compared with their thousands separators and
    // currency word, not as numbers.
    QString label(const LoansWindow &window, const char *name) const;
    static QString enabling(const LoansWindow &window);

    // Built in init() and destroyed in cleanup(), so loans, accounts and payments from one test
    // are not seen by the next.
    std::unique_ptr<ReferenceGuiFixture> m_fixture;
};

void TestLoansWindow::initTestCase()
{
    ReferenceGuiFixture::setUpApplication();
}

void TestLoansWindow::init()
{
    m_fixture = std::make_unique<ReferenceGuiFixture>();
    // 1 June 2010 is 1389/03/11, the day after the loan date used throughout. The first due date,
    // 1389/04/10, therefore still lies ahead, and results do not depend on the day the tests run.
    Clock::setFixedNow(QDateTime(QDate(2010, 6, 1), QTime(9, 30, 0)));
}

void TestLoansWindow::cleanup()
{
    // A null time replaces the fixed one, so the 2010 date does not outlast the test that needed
    // it. The windows are locals of the test bodies and are already gone when the fixture is
    // released below.
    Clock::setFixedNow(QDateTime());
    m_fixture.reset();
}

QString TestLoansWindow::addLoan(const QString &title, int count, bool reminder)
{
    LoanInput input;
    input.title = title;
    input.totalValue = 10000000;
    input.interestRate = 4;
    // Only the count and the reminder vary. The amounts are stored as given and agree for a count
    // of four: 4 x 2,600,000 = 10,400,000, which is 10,000,000 plus 4 percent. A count of 0 gives
    // a loan with no instalment rows.
    input.termCount = count;
    input.loanDate = QStringLiteral("1389/03/10");
    input.totalPayBack = 10400000;
    input.downPayment = 2600000;
    input.reminder = reminder;
    // The returned id is also the key of the loan's row in the window, so tests can pass it to
    // locate() and compare it with currentKey().
    return LoanStore::insert(m_fixture->db, input);
}

QString TestLoansWindow::label(const LoansWindow &window, const char *name) const
{
    return namedChild<QLabel>(&window, name)->text();
}

// Pay, edit, delete payment: "+" enabled, "-" disabled.
QString TestLoansWindow::enabling(const LoansWindow &window)
{
    QString flags;
    // The order of the buttons here fixes the meaning of each place in the string. On an unpaid
    // instalment the result is "++-", on a paid one "--+", and with no current instalment "---".
    for (const QPushButton *button :
         {window.payButton(), window.editTermButton(), window.deletePaymentButton()})
        flags += button->isEnabled() ? u'+' : u'-';
    return flags;
}

void TestLoansWindow::buttonsAndSummaryFollowTheCurrentRows()
{
    {
        // The inner scope destroys this window before any loan is inserted, so the second window
        // below starts with its own first load.
        LoansWindow empty(m_fixture->context);
        empty.show();
        QVERIFY(QTest::qWaitForWindowExposed(&empty));
        QVERIFY(!empty.actionEdit()->isEnabled());
        QVERIFY(!empty.actionDel()->isEnabled());
        QCOMPARE(enabling(empty), QStringLiteral("---"));
        // No loan: nothing paid and nothing left, in figures.
        QCOMPARE(label(empty, "lblPaidSum"), QStringLiteral("0 ریال"));
        QCOMPARE(label(empty, "lblRemainSum"), QStringLiteral("0 ریال"));
        QCOMPARE(label(empty, "lblPaidCount"), QStringLiteral("0"));
        QCOMPARE(label(empty, "lblRemainCount"), QStringLiteral("0"));
    }

    const QString first = addLoan(QStringLiteral("وام مسکن"), 4);
    const QString second = addLoan(QStringLiteral("وام بی قسط"), 0);
    // A cash account to pay from. One payment below names it and the other names no payer, and
    // both must count as paid.
    const QString cash = Accounts::insertAccount(m_fixture->db, {QStringLiteral("صندوق"), {}, 1, 0, false});
    // Paid through the store while no window exists, so the strike-out and the sums checked below
    // come from loading and not from the window's own pay command.
    LoanTermStore::pay(m_fixture->db, first, 1, QStringLiteral("1389/04/10"), QString());
    LoanTermStore::pay(m_fixture->db, first, 2, QStringLiteral("1389/05/10"), cash);

    LoansWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.actionEdit()->isEnabled());
    RowView *terms = namedChild<RowView>(&window, "DBGridEh2");
    // The first loan is current straight after loading, without a selection by the test, and its
    // instalments are already listed.
    QCOMPARE(window.view()->currentKey(), first);
    QCOMPARE(terms->rowCount(), 4);
    // Paid instalments are struck out. Different columns are checked on the two paid rows, so a
    // line through the first cell alone would not pass.
    QVERIFY(terms->topLevelItem(0)->font(0).strikeOut());
    QVERIFY(terms->topLevelItem(1)->font(2).strikeOut());
    QVERIFY(!terms->topLevelItem(2)->font(0).strikeOut());
    // Each instalment falls due a month after the one before, the first a month after the loan:
    // 1389/03/10 plus four months gives 1389/07/10.
    QCOMPARE(terms->topLevelItem(3)->text(1), QStringLiteral("1389/07/10"));

    // Two of 2,600,000 paid, two remaining.
    QCOMPARE(label(window, "lblPaidSum"), QStringLiteral("5,200,000 ریال"));
    QCOMPARE(label(window, "lblRemainSum"), QStringLiteral("5,200,000 ریال"));
    QCOMPARE(label(window, "lblPaidCount"), QStringLiteral("2"));
    QCOMPARE(label(window, "lblRemainCount"), QStringLiteral("2"));

    // The first instalment is current and paid, so it can only be taken back. The moves below go
    // to the second, also paid, and then to the third, which can be paid or edited.
    QCOMPARE(enabling(window), QStringLiteral("--+"));
    QVERIFY(terms->moveNext());
    QCOMPARE(enabling(window), QStringLiteral("--+"));
    QVERIFY(terms->moveNext());
    QCOMPARE(enabling(window), QStringLiteral("++-"));

    // A loan without instalments: nothing to pay, nothing paid.
    QVERIFY(window.view()->locate(second));
    QCOMPARE(terms->rowCount(), 0);
    QCOMPARE(enabling(window), QStringLiteral("---"));
    QCOMPARE(label(window, "lblPaidSum"), QStringLiteral("0 ریال"));
    QCOMPARE(label(window, "lblRemainCount"), QStringLiteral("0"));

    QVERIFY(window.view()->locate(first));
    // The grid was left on the third instalment, where the buttons read "++-". Coming back to the
    // loan starts again at the first, paid instalment, hence "--+".
    QCOMPARE(enabling(window), QStringLiteral("--+"));
    QCOMPARE(label(window, "lblPaidCount"), QStringLiteral("2"));
}

void TestLoansWindow::newLoanThroughTheEditor()
{
    const QString bank =
        Accounts::insertAccount(m_fixture->db, {QStringLiteral("بانک ملت"), {}, 2, 0, false});
    const QString dollars =
        Accounts::insertAccount(m_fixture->db, {QStringLiteral("حساب ارزی"), {}, 2, 0, false});
    // The unit is added first because its id is what gets attached to the account. The bank
    // account above has no unit set and counts as a rial account.
    AccountUnit::setAccountUnit(
        m_fixture->db, dollars,
        UnitStore::add(m_fixture->db, QStringLiteral("دلار"), QStringLiteral("$"), 2));
    LoansWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    ModalWatchdog watchdog;
    // Runs inside actionNew's trigger, while the editor is open. A failing QVERIFY here returns
    // from the lambda only, not from the test, so the test goes on to the checks after it.
    watchdog.whenModal([&](QWidget *modal) {
        auto *editor = qobject_cast<LoanEditor *>(modal);
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("وام‌ها و اقساط [ جدید ]"));
        auto *title = namedChild<EntryEdit>(editor, "edtTitle");
        auto *total = namedChild<EntryEdit>(editor, "edtTotalValue");
        auto *payBack = namedChild<EntryEdit>(editor, "edtTotalPayBack");
        auto *instalment = namedChild<EntryEdit>(editor, "edtDownPayment");
        auto *reminder = namedChild<QCheckBox>(editor, "chbReminder");
        auto *days = namedChild<QSpinBox>(editor, "seDay");
        // The number of days already holds its default of 5 but stays locked until the reminder
        // box is ticked.
        QVERIFY(!days->isEnabled());
        QCOMPARE(days->value(), 5);

        // The first empty box is reported and focused; nothing is written.
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        // The answer must be queued before the save, since the message is raised inside trigger()
        // and would otherwise have nothing to close it.
        editor->actionSave()->trigger();
        QCOMPARE(MessageDlgRtlSeam::shownTexts(),
                 QStringList{QStringLiteral("عنوان وام نمی‌تواند خالی باشد")});
        // Focus may settle only after events have been processed, so the comparison is retried
        // instead of made once.
        QTRY_COMPARE(QApplication::focusWidget(), title);

        typeText(title, QStringLiteral("وام بانک"));
        total->setText(QStringLiteral("100000000"));
        namedChild<EntryEdit>(editor, "edtInterestRate")->setText(QStringLiteral("18"));
        namedChild<EntryEdit>(editor, "edtTerm")->setText(QStringLiteral("36"));
        namedChild<SolarDateEdit>(editor, "edtLoanDate")->setText(QStringLiteral("1389/03/10"));
        // The bank formula: 3,615,240 a month, 36 times.
        QTest::mouseClick(namedChild<QPushButton>(editor, "btnCalculate"), Qt::LeftButton);
        // 18 percent a year is 1.5 percent a month. Over 36 months, 100,000,000 gives
        // 3,615,239.55, which is rounded to a whole rial.
        QCOMPARE(instalment->text(), QStringLiteral("3,615,240"));
        // The total is the rounded instalment times the count: 36 x 3,615,240 = 130,148,640.
        // Multiplying the unrounded figure would give a slightly smaller sum.
        QCOMPARE(payBack->text(), QStringLiteral("130,148,640"));
        // A thousand times the loan: the twelve-digit total is shown whole, nothing cut off.
        total->setText(QStringLiteral("100000000000"));
        QTest::mouseClick(namedChild<QPushButton>(editor, "btnCalculate"), Qt::LeftButton);
        // The larger loan keeps digits that rounding hid before: 3,615,239,554 and not a thousand
        // times 3,615,240. The total is again 36 times this figure.
        QCOMPARE(instalment->text(), QStringLiteral("3,615,239,554"));
        QCOMPARE(payBack->text(), QStringLiteral("130,148,623,944"));
        // Back to the first amount and calculated again, because the stored instalment and the
        // list are compared with it after the save.
        total->setText(QStringLiteral("100000000"));
        QTest::mouseClick(namedChild<QPushButton>(editor, "btnCalculate"), Qt::LeftButton);

        // A loan is rials: an account in dollars is refused on its field.
        auto *account = editor->findChild<AccountChooser *>();
        account->setAccount(dollars, QStringLiteral("حساب ارزی"));
        // Clears the earlier refusal from the recorded texts. Without it the list compared below
        // would hold two messages.
        MessageDlgRtlSeam::reset();
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        editor->actionSave()->trigger();
        QCOMPARE(
            MessageDlgRtlSeam::shownTexts(),
            QStringList{QStringLiteral(
                "حساب «حساب ارزی» به «دلار» است؛ وام به ریال است و فقط به حساب ریالی واریز می‌شود")});
        // The chooser is made of several widgets, and the one that takes the focus is its button.
        QTRY_COMPARE(QApplication::focusWidget(), account->chooseButton());

        account->setAccount(bank, QStringLiteral("بانک ملت"));
        reminder->setChecked(true);
        QVERIFY(days->isEnabled());
        days->setValue(7);
        MessageDlgRtlSeam::reset();
        // No answer is queued, as this save must go through without a message. It closes the
        // editor, which lets actionNew's trigger return.
        editor->actionSave()->trigger();
        QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
    });
    window.actionNew()->trigger();
    // Without this check the test could pass the editor by, as every check in the lambda is
    // skipped if no dialog opens.
    QVERIFY(watchdog.fired());

    // One row in all: the two refused saves left nothing behind, and the new loan is the current
    // one.
    QCOMPARE(window.view()->rowCount(), 1);
    const LoanRow loan = *LoanStore::load(m_fixture->db, window.view()->currentKey());
    QCOMPARE(loan.accId, bank);
    QCOMPARE(loan.downPayment, 3615240.0);
    QCOMPARE(loan.reminderDay, QStringLiteral("7"));
    // A loan received into an account also has a transaction for the receipt, and the loan keeps
    // its id.
    QVERIFY(!loan.transId.isEmpty());
    QCOMPARE(namedChild<RowView>(&window, "DBGridEh2")->rowCount(), 36);
    QCOMPARE(window.view()->currentRow().cells.at(2).text, QStringLiteral("100,000,000"));
}

void TestLoansWindow::editWarnsOnlyWhenTheScheduleChanges()
{
    const QString loanId = addLoan(QStringLiteral("وام مسکن"), 4, true);
    // The payment is what a rebuild of the schedule would put at risk, so each edit below is
    // judged by whether instalment 1 is still paid.
    LoanTermStore::pay(m_fixture->db, loanId, 1, QStringLiteral("1389/04/10"), QString());
    LoansWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A new number of instalments warns, and Enter there answers No: the editor stays open with
    // nothing written.
    ModalWatchdog declined;
    declined.whenModal([&](QWidget *modal) {
        auto *editor = qobject_cast<LoanEditor *>(modal);
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("وام‌ها و اقساط [ ویرایش ]"));
        QCOMPARE(namedChild<EntryEdit>(editor, "edtTotalValue")->text(), QStringLiteral("10,000,000"));
        // From 4 to 6 instalments changes the schedule, which is the case that must warn.
        namedChild<EntryEdit>(editor, "edtTerm")->setText(QStringLiteral("6"));
        bool warned = false;
        // The warning is a second modal window, opened inside the save while this lambda is still
        // running. A timer keeps firing in the warning's own event loop, so it can reach the box
        // from there. Making the editor the connection's context ends the connection with the
        // editor.
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, editor, [&] {
            auto *box = qobject_cast<MessageDlgRtlDialog *>(QApplication::activeModalWidget());
            // Until the warning opens, the active modal window is the editor itself. The cast then
            // gives null and the next tick, 20 ms later, tries again.
            if (!box)
                return;
            // Stopped before the checks, so a failed check that leaves the lambda early does not
            // run again at each tick.
            poll.stop();
            warned = true;
            QCOMPARE(box->windowTitle(), QStringLiteral("اخطار"));
            QCOMPARE(namedChild<QLabel>(box, "Message")->text(), LoanEditor::rebuildWarning());
            QVERIFY(namedChild<QPushButton>(box, "No")->isDefault());
            QVERIFY(!namedChild<QPushButton>(box, "Yes")->isDefault());
            // The key goes to the focused widget as a real key press would, or to the box if
            // nothing in it has the focus yet.
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        });
        poll.start();
        editor->actionSave()->trigger();
        // trigger() returns only after the warning has closed, so the flag is final here.
        QVERIFY(warned);
        QVERIFY(editor->isVisible());
        // The declined save left the editor open. It has to be closed here, or actionEdit's
        // trigger below would not return.
        editor->actionCancel()->trigger();
    });
    window.actionEdit()->trigger();
    QVERIFY(declined.fired());
    // Still four instalments and not six, with the payment in place.
    QCOMPARE(LoanTermStore::terms(m_fixture->db, loanId).size(), 4);
    QVERIFY(LoanTermStore::term(m_fixture->db, loanId, 1)->isPaid());

    // "روز قبل" from 5 to 3 alone saves at once: the payment stays, the three unpaid instalments are
    // reminded three days ahead.
    MessageDlgRtlSeam::reset();
    ModalWatchdog reminded;
    reminded.whenModal([&](QWidget *modal) {
        auto *editor = qobject_cast<LoanEditor *>(modal);
        QVERIFY(editor);
        auto *days = namedChild<QSpinBox>(editor, "seDay");
        // Still 5: the cancelled edit stored nothing, and the loan kept the default it was added
        // with.
        QCOMPARE(days->value(), 5);
        days->setValue(3);
        editor->actionSave()->trigger();
    });
    window.actionEdit()->trigger();
    QVERIFY(reminded.fired());
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
    QVERIFY(LoanTermStore::term(m_fixture->db, loanId, 1)->isPaid());
    // Each entry joins the solar due date with the Gregorian day of the reminder. Three days
    // before 1 August is 29 July, giving "1389/05/10|2010/07/29". The paid first instalment, due
    // 1389/04/10, must not appear.
    QStringList reminderDates;
    for (const ReminderRow &row : ReminderStore::all(m_fixture->db))
        reminderDates << row.remDueDate + u'|' + row.remDate;
    // Mordad 10 = 1 August, Shahrivar 10 = 1 September, Mehr 10 = 2 October 2010.
    QCOMPARE(reminderDates,
             (QStringList{QStringLiteral("1389/05/10|2010/07/29"), QStringLiteral("1389/06/10|2010/08/29"),
                          QStringLiteral("1389/07/10|2010/09/29")}));

    // A new title alone saves at once and keeps the payment.
    MessageDlgRtlSeam::reset();
    ModalWatchdog renamed;
    renamed.whenModal([&](QWidget *modal) {
        auto *editor = qobject_cast<LoanEditor *>(modal);
        QVERIFY(editor);
        namedChild<EntryEdit>(editor, "edtTitle")->setText(QStringLiteral("وام خانه"));
        editor->actionSave()->trigger();
    });
    window.actionEdit()->trigger();
    QVERIFY(renamed.fired());
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
    // Read from the window's current row and not from the store, so it also shows that the list
    // was refreshed and stayed on the edited loan.
    QCOMPARE(window.view()->currentRow().cells.at(0).text, QStringLiteral("وام خانه"));
    QVERIFY(LoanTermStore::term(m_fixture->db, loanId, 1)->isPaid());
    QCOMPARE(label(window, "lblPaidCount"), QStringLiteral("1"));
}

void TestLoansWindow::payAndTakeThePaymentBack()
{
    const QString loanId = addLoan(QStringLiteral("وام مسکن"), 4);
    const QString instalments =
        Groups::insertGroup(m_fixture->db, Groups::ExpenseType, QStringLiteral("اقساط"), QStringLiteral("0"));
    const QString dollars =
        Accounts::insertAccount(m_fixture->db, {QStringLiteral("حساب ارزی"), {}, 2, 0, false});
    AccountUnit::setAccountUnit(
        m_fixture->db, dollars,
        UnitStore::add(m_fixture->db, QStringLiteral("دلار"), QStringLiteral("$"), 2));
    LoansWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RowView *terms = namedChild<RowView>(&window, "DBGridEh2");
    // Instalment rows are keyed by their number. The third is paid while the first two are open,
    // which shows that payment need not follow the order; its row index is 2.
    QVERIFY(terms->locate(QStringLiteral("3")));

    // Paid on the due date it offers, with no payer: marked paid, nothing written to the ledger.
    ModalWatchdog paying;
    paying.whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<InstalmentPaymentEditor *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("پرداخت قسط"));
        QCOMPARE(namedChild<QLabel>(dialog, "lblTermNo")->text(), QStringLiteral("3"));
        QCOMPARE(namedChild<QLabel>(dialog, "lblTermValue")->text(), QStringLiteral("2,600,000"));
        // The third due date, three months after 1389/03/10. The fixed clock stands at 1389/03/11,
        // so today's date would fail here.
        QCOMPARE(namedChild<SolarDateEdit>(dialog, "edtPayDate")->edit()->text(),
                 QStringLiteral("1389/06/10"));
        QCOMPARE(namedChild<QPushButton>(dialog, "btnAccounts")->text(), AccountChooser::noneCaption());
        auto *group = dialog->findChild<GroupChooser *>();
        QCOMPARE(group->chooseButton()->text(), GroupChooser::noneCaption());

        // A group asks for a payer, whose expense would carry it.
        group->setGroup(instalments);
        QCOMPARE(group->chooseButton()->text(), QStringLiteral("اقساط"));
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        dialog->actionSave()->trigger();
        QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{LoanValidation::GroupWithoutPayerMessage});
        QTRY_COMPARE(QApplication::focusWidget(), group->chooseButton());
        QVERIFY(dialog->isVisible());

        // An instalment is rials: a payer in dollars is refused on its field.
        MessageDlgRtlSeam::reset();
        // With the group gone, the payer's unit is all that is left to refuse.
        group->clear();
        auto *payer = dialog->findChild<AccountChooser *>();
        payer->setAccount(dollars, QStringLiteral("حساب ارزی"));
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        dialog->actionSave()->trigger();
        QCOMPARE(MessageDlgRtlSeam::shownTexts(),
                 QStringList{QStringLiteral("حساب «حساب ارزی» به «دلار» است؛ قسط وام به ریال است و فقط از "
                                            "حساب ریالی پرداخت می‌شود")});
        QTRY_COMPARE(QApplication::focusWidget(), payer->chooseButton());
        QVERIFY(dialog->isVisible());

        MessageDlgRtlSeam::reset();
        // Neither payer nor group is now chosen, which is a valid payment. This save closes the
        // dialog and lets the pay button's click return.
        payer->clear();
        dialog->actionSave()->trigger();
    });
    window.payButton()->click();
    QVERIFY(paying.fired());
    // The grid is filled again after the payment but stays on the third instalment and does not
    // jump to the first.
    QCOMPARE(terms->currentKey(), QStringLiteral("3"));
    QVERIFY(terms->topLevelItem(2)->font(0).strikeOut());
    QCOMPARE(enabling(window), QStringLiteral("--+"));
    QCOMPARE(label(window, "lblPaidSum"), QStringLiteral("2,600,000 ریال"));
    QCOMPARE(LoanTermStore::term(m_fixture->db, loanId, 3)->payDate, QStringLiteral("1389/06/10"));

    // The messages were last cleared inside the dialog before its accepted save, so the question
    // about deleting is the only text expected here.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    window.deletePaymentButton()->click();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             QStringList{QStringLiteral("آیا مایل به حذف اطلاعات پرداخت قسط جاری هستید؟")});
    QCOMPARE(terms->currentKey(), QStringLiteral("3"));
    QVERIFY(!terms->topLevelItem(2)->font(0).strikeOut());
    // Taking the payment back restores the state from before it: the same row is current, it can
    // be paid again, and nothing counts as paid.
    QCOMPARE(enabling(window), QStringLiteral("++-"));
    QCOMPARE(label(window, "lblPaidCount"), QStringLiteral("0"));
}

void TestLoansWindow::menuOpensTheWindowAndTheLedgerFollows()
{
    // The database is left closed, because startUp() opens it as in a real start. The account can
    // therefore be inserted only after startUp() has reported Ready.
    TestShell shell(OpenDatabase::No);
    // Declared before the window that uses it, so it is destroyed after that window.
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    QCOMPARE(window.startUp(), MainWindow::StartResult::Ready);
    const QString bank = Accounts::insertAccount(shell.db, {QStringLiteral("بانک ملت"), {}, 2, 0, false});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The only account becomes the ledger's current one, and its month is still empty. The row
    // counted at the end can then only be the loan's receipt.
    QCOMPARE(window.ledger()->currentAccountId(), bank);
    QCOMPARE(window.ledger()->model().rowCount(), 0);

    QAction *item = window.mainMenu().item(QStringLiteral("N50"));
    QVERIFY(item->isEnabled());
    ModalWatchdog watchdog;
    watchdog.whenModal([&](QWidget *modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("frmLoans"));
        QCOMPARE(modal->windowTitle(), QStringLiteral("وام‌ها و اقساط"));
        // A loan received into the bank this month (1389/03), as the editor would save it.
        LoanInput input;
        input.title = QStringLiteral("وام مسکن");
        input.totalValue = 10000000;
        input.interestRate = 4;
        input.termCount = 2;
        input.loanDate = QStringLiteral("1389/03/10");
        input.totalPayBack = 10400000;
        input.downPayment = 5200000;
        input.accountId = bank;
        // Written straight to the store behind the open window, so no signal from the editor can
        // tell the ledger. The row must come from the refresh after the window closes.
        LoanStore::insert(shell.db, input);
        // Ends the window's modal loop. The menu item's trigger does not return until then.
        modal->close();
    });
    item->trigger();
    QVERIFY(watchdog.fired());
    // The receipt shows in the ledger once the window has closed.
    QCOMPARE(window.ledger()->model().rowCount(), 1);
}

QTEST_MAIN(TestLoansWindow)
#include "tst_loanswindow.moc"
