/*
 * Drives the transaction dialog through its real controls and compares what it shows and what
 * lands in the Transactions table. Each test starts from a fresh shell with a few seeded accounts,
 * groups, tags and one family member, and from a clock held at one moment. Pickers and the
 * calculator are modal, so a watchdog callback is prepared before the click that opens them, while
 * message boxes take their answers from a queue filled before the action that shows them. Dialogs
 * borrow the shell's context, so each must be gone before cleanup destroys the shell.
 */
#include "ModalWatchdog.h"
#include "PersianText.h"
#include "TestShell.h"
#include "TransactionDialogControls.h"
#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/transactions/TransactionStore.h"
#include "core/transactions/TransactionValidation.h"
#include "forms/ledger/TransactionDialog.h"
#include "ui/AccountPicker.h"
#include "ui/CalculatorDialog.h"
#include "ui/EntryEdit.h"
#include "ui/GroupPicker.h"
#include "ui/MessageDlgRtl.h"
#include "ui/RowView.h"
#include "ui/SolarDateEdit.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Both captions hold the same text, so a match shows that a button is back to its unchosen state,
// not which kind of button it is.
const QString ChooseCaption = u"از لیست انتخاب کنید..."_s;
const QString ChooseGroupCaption = u"از لیست انتخاب کنید..."_s;

// The offscreen platform does not hand activation back when a modal picker closes.
void waitActive(QWidget *window)
{
    // Needed before any keyboard or focus check: a widget's hasFocus() is true only while its
    // window is the active one.
    window->activateWindow();
    // A failed QVERIFY returns from this function only. The test is marked as failed, but the
    // caller goes on with its next line unless it checks for itself.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

// The transaction dialog as the user meets it: opening for a new and an edited transaction,
// the type switch and the judgement, the checks and their focus, the amount box with its words
// and calculator, and what Save writes, also when the write fails.
class TestTransactionDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test knows these three by name: initTestCase runs once before the first test, init and
    // cleanup run around every test function and around every data row.
    void initTestCase();
    void init();
    void cleanup();

    void newTransactionOpensEmptyOnToday();
    // The _data suffix ties this slot to the test of the same name, which then runs once per row.
    void validationMessagesAndFocus_data();
    void validationMessagesAndFocus();
    void typeSwitchClearsGroupAndJudgementKeepsAccounts();
    void saveNewWritesOneRowWithTheLargestId();
    void amountTypedGroupedAndInWords();
    void descriptionRoundTripsAtItsLimit();
    void editFillsEveryFieldAndUpdatesTheRow();
    void editingATransferLocksItsType();
    void failedSaveKeepsTheDialogOpen();

private:
    // The defaults open an empty dialog for a new transaction. The caller owns the result and must
    // let it go before the test function ends, because cleanup then destroys the shell behind it.
    std::unique_ptr<TransactionDialog> openDialog(bool edit = false, const QString &transId = {});
    // Chooses through the real pickers, as the user does.
    void chooseAccount(QPushButton *button, const QString &payeeId);
    // The group must belong to the dialog's current type, since the picker is checked to be
    // listing that type's groups.
    void chooseGroup(TransactionDialog &dialog, const QString &grpCode);
    void fillValidPayment(TransactionDialog &dialog);
    // Gives the columns in the order asked for, or an empty list when there is no such row, which
    // is how tests prove that nothing was saved.
    QVariantList transactionRow(const QString &transId, const QString &columns);

    // What the main window would own around the dialog, over a fresh database.
    std::unique_ptr<TestShell> m_shell;
};

void TestTransactionDialog::initTestCase()
{
    setUpApplicationLook(10);
}

void TestTransactionDialog::init()
{
    m_shell = std::make_unique<TestShell>();
    MessageDlgRtlSeam::reset();
    // 15 Ordibehesht 1400.
    Clock::setFixedNow(QDateTime(QDate(2021, 5, 5), QTime(9, 30)));

    Database &db = m_shell->db;
    // Column order is id, name, account type. The ids are what the dialog's payerId() and
    // receiverId() are later compared with.
    const QList<QVariantList> payees{
        {1, u"صندوق"_s, u"0"_s}, {2, u"بانك ملت"_s, u"1"_s}, {3, u"فروشگاه"_s, u"2"_s}};
    for (const QVariantList &payee : payees)
        db.exec(u"INSERT INTO Payees (PayeeID, Name, AccType) VALUES (?, ?, ?)"_s, payee);
    // Group 11 has 10 as its parent, so choosing it must show the path of both titles. Groups 10
    // and 11 have type 0 as payments do, and 20 has type 1 as receipts do.
    const QList<QVariantList> groups{
        {10, u"خوراک"_s, u"0"_s, 0}, {11, u"نان"_s, u"0"_s, 10}, {20, u"حقوق"_s, u"1"_s, 0}};
    for (const QVariantList &group : groups)
        db.exec(u"INSERT INTO \"Groups\" (GrpCode, GrpTitle, GrpType, Parent) VALUES (?, ?, ?, ?)"_s, group);
    // A small tag list of our own instead of the five a new database starts with.
    db.exec(u"DELETE FROM Tags"_s);
    // The ids leave a gap and run against the order of the names, so a list index can't pass for
    // an id: index 1 is the tag with id 3.
    db.exec(u"INSERT INTO Tags (TagId, TagTitle, TagIcon) VALUES (1, 'گروه سياه', 0), (3, 'گروه سبز', 2)"_s);
    db.exec(u"INSERT INTO Family (FamilyId, FamilyName, FamilyIcon) VALUES (4, 'پدر', 1)"_s);
}

void TestTransactionDialog::cleanup()
{
    // The clock and the message queue are static and outlive the shell, so they are put back here
    // or the next test would inherit them.
    Clock::setFixedNow({});
    MessageDlgRtlSeam::reset();
    m_shell.reset();
}

std::unique_ptr<TransactionDialog> TestTransactionDialog::openDialog(bool edit, const QString &transId)
{
    auto dialog = std::make_unique<TransactionDialog>(m_shell->context);
    // The mode and the id go in before show(), so that the dialog knows both by the time it opens.
    dialog->setEditMode(edit);
    dialog->setCurrentTransactionId(transId);
    dialog->show();
    // The wait sits in a void helper because QVERIFY returns without a value and would not compile
    // in this function.
    waitActive(dialog.get());
    return dialog;
}

void TestTransactionDialog::chooseAccount(QPushButton *button, const QString &payeeId)
{
    ModalWatchdog watchdog;
    // Must be set up before the click: the click does not return until the picker closes, so
    // nothing after it could operate the picker.
    watchdog.whenModal([payeeId](QWidget *modal) {
        auto *picker = qobject_cast<AccountPicker *>(modal);
        QVERIFY(picker);
        auto *list = picker->findChild<RowView *>(u"DBGrid1"_s);
        QVERIFY(list);
        // The row has to be current before approval, because approval takes no id of its own. If
        // the row is not found, the lambda ends here and approval is not triggered.
        QVERIFY(list->locate(payeeId));
        picker->actionApprove()->trigger();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // Without this check a button that opened no picker would go unnoticed, as none of the checks
    // in the lambda would have run.
    QVERIFY(watchdog.fired());
    waitActive(button->window());
}

void TestTransactionDialog::chooseGroup(TransactionDialog &dialog, const QString &grpCode)
{
    ModalWatchdog watchdog;
    // Read before the picker opens and captured by value. For a receipt, typeIndex() is 1, so the
    // picker must report "1", the same value as GrpType in the table.
    const QString expectedType = QString::number(dialog.typeIndex());
    watchdog.whenModal([grpCode, expectedType](QWidget *modal) {
        auto *picker = qobject_cast<GroupPicker *>(modal);
        QVERIFY(picker);
        QCOMPARE(picker->groupType(), expectedType);
        auto *tree = picker->findChild<RowView *>(u"tvGroups"_s);
        QVERIFY(tree);
        QVERIFY(tree->locate(grpCode));
        picker->actionApprove()->trigger();
    });
    QTest::mouseClick(TransactionDialogControls(dialog).groupButton, Qt::LeftButton);
    QVERIFY(watchdog.fired());
    waitActive(&dialog);
}

void TestTransactionDialog::fillValidPayment(TransactionDialog &dialog)
{
    const TransactionDialogControls ui(dialog);
    // A payer and an amount are all that must be added for a payment. The date is already today's,
    // and the receiver, group, tag and family may stay unset.
    chooseAccount(ui.payerButton, u"1"_s);
    ui.amount->setText(u"50,000"_s);
}

QVariantList TestTransactionDialog::transactionRow(const QString &transId, const QString &columns)
{
    // The column list is pasted into the SQL text, so it must come from literals in the tests.
    // Only the id is bound as a value.
    QSqlQuery query =
        m_shell->db.exec(u"SELECT %1 FROM Transactions WHERE TransId = ?"_s.arg(columns), {transId});
    QVariantList values;
    if (query.next()) {
        // A NULL read from a query can still carry its column's type. Turning it into a plain
        // QVariant() lets the expected lists write NULL the same way for text and number columns.
        for (int i = 0; i < query.record().count(); ++i)
            values << (query.isNull(i) ? QVariant() : query.value(i));
    }
    return values;
}

void TestTransactionDialog::newTransactionOpensEmptyOnToday()
{
    auto dialog = openDialog();
    const TransactionDialogControls ui(*dialog);
    QVERIFY(ui.complete());
    QCOMPARE(dialog->windowTitle(), u"دریافت و پرداخت [ جدید ]"_s);
    QCOMPARE(dialog->typeIndex(), 0);
    QVERIFY(ui.typeBox->isEnabled());
    // The fixed clock says 5 May 2021, which is 1400/02/15 in the Solar Hijri calendar.
    QCOMPARE(ui.date->text(), u"1400/02/15"_s);
    QCOMPARE(ui.groupButton->text(), ChooseGroupCaption);
    QCOMPARE(ui.payerButton->text(), ChooseCaption);
    QCOMPARE(ui.receiverButton->text(), ChooseCaption);
    // Bold marks the side that must be filled. A payment needs its payer, while the receiver is
    // optional.
    QVERIFY(ui.payerLabel->font().bold());
    QVERIFY(!ui.receiverLabel->font().bold());
    QCOMPARE(ui.judgementLabel->text(), u"نا مشخص"_s);
    QVERIFY(ui.judgementLabel->font().bold());
    // With no group chosen there is nothing to judge, so even the button for withdrawing a
    // judgement is off.
    for (QToolButton *button : {ui.extraButton, ui.rightButton, ui.unjudgedButton})
        QVERIFY(!button->isEnabled());
    QCOMPARE(ui.amountWords->text(), u"صفر ریال"_s);
    QCOMPARE(ui.calculatorButton->toolTip(), u"ماشین حساب"_s);
    QCOMPARE(dialog->findChild<QPushButton *>(u"BitBtn1"_s)->text(), dialog->actionSave()->text());
    QCOMPARE(dialog->actionSave()->text(), u"ذخیره"_s);

    // The lists start with "none" and keep the table's order, each tag with its picture.
    QCOMPARE(ui.tagBox->count(), 3);
    QCOMPARE(ui.tagBox->currentIndex(), 0);
    QCOMPARE(ui.tagBox->itemText(0), u"<انتخاب نشده است>"_s);
    QVERIFY(ui.tagBox->itemIcon(0).isNull());
    // In Persian order of their names, not in the order of their ids.
    QCOMPARE(ui.tagBox->itemText(1), u"گروه سبز"_s);
    QCOMPARE(ui.tagBox->itemText(2), u"گروه سياه"_s);
    QVERIFY(!ui.tagBox->itemIcon(1).isNull());
    // One family member plus the "none" entry makes two.
    QCOMPARE(ui.familyBox->count(), 2);
    QCOMPARE(ui.familyBox->itemText(1), u"پدر"_s);
    QVERIFY(!ui.familyBox->itemIcon(1).isNull());

    // Leaving by Cancel must store nothing: init adds no transactions, so id 1 has to be missing
    // afterwards.
    dialog->actionCancel()->trigger();
    QVERIFY(!dialog->saved());
    QVERIFY(transactionRow(u"1"_s, u"TransId"_s).isEmpty());
}

void TestTransactionDialog::validationMessagesAndFocus_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("payer");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    using namespace TransactionValidation;
    const QString date = u"1400/02/15"_s;
    // The date and the amount are blank here too, yet only the payer message is expected, which
    // fixes the order of the checks: accounts first.
    QTest::newRow("payment without payer")
        << 0 << QString() << u"3"_s << QString() << QString() << PayerMissingMessage << u"btnAccounts"_s;
    QTest::newRow("receipt without receiver")
        << 1 << u"3"_s << QString() << date << u"10"_s << ReceiverMissingMessage << u"btnToAccount"_s;
    QTest::newRow("transfer with one side")
        << 2 << u"1"_s << QString() << date << u"10"_s << ReceiverMissingMessage << u"btnToAccount"_s;
    // Both sides are filled, so neither "missing" message applies. The focus goes to the receiver
    // as the side to change.
    QTest::newRow("same account on both sides")
        << 2 << u"2"_s << u"2"_s << date << u"10"_s << SameAccountMessage << u"btnToAccount"_s;
    // The amount is blank as well, so this row also shows that the date is checked before the
    // amount. The next row does the same for a malformed date.
    QTest::newRow("empty date") << 0 << u"1"_s << QString() << QString() << QString() << DateMissingMessage
                                << u"edtTransDate"_s;
    // Month 13 with no day can't be read as a date, and it must get a message of its own instead
    // of being reported as missing.
    QTest::newRow("a typed date that is no date") << 0 << u"1"_s << QString() << u"1400/13"_s << QString()
                                                  << InvalidDateTextMessage << u"edtTransDate"_s;
    QTest::newRow("zero amount") << 1 << QString() << u"1"_s << date << u"0"_s << AmountMissingMessage
                                 << u"edtTransAmount"_s;
}

void TestTransactionDialog::validationMessagesAndFocus()
{
    QFETCH(int, type);
    QFETCH(QString, payer);
    QFETCH(QString, receiver);
    QFETCH(QString, date);
    QFETCH(QString, amount);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    auto dialog = openDialog();
    const TransactionDialogControls ui(*dialog);
    QVERIFY(ui.complete());
    dialog->setTypeIndex(type);
    dialog->setPayerId(payer);
    dialog->setReceiverId(receiver);
    ui.date->setText(date);
    ui.amount->setText(amount);
    // The focus is parked on a field that no row expects, so the later focus check passes only if
    // the failed save moved it.
    ui.title->setFocus();

    // Queued before the save, because the message comes up while the action is still running.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    dialog->actionSave()->trigger();
    // Comparing the whole list also proves that the save stopped at the first problem, as a second
    // message would make it longer.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{message});
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->saved());
    QVERIFY(dialog->findChild<QWidget *>(focus)->hasFocus());
    QVERIFY(transactionRow(u"1"_s, u"TransId"_s).isEmpty());
}

void TestTransactionDialog::typeSwitchClearsGroupAndJudgementKeepsAccounts()
{
    auto dialog = openDialog();
    const TransactionDialogControls ui(*dialog);
    QVERIFY(ui.complete());
    chooseAccount(ui.payerButton, u"1"_s);
    QCOMPARE(ui.payerButton->text(), u"صندوق"_s);
    chooseAccount(ui.receiverButton, u"3"_s);
    QCOMPARE(dialog->receiverName(), u"فروشگاه"_s);

    // A payment with a group may be judged.
    chooseGroup(*dialog, u"11"_s);
    QCOMPARE(dialog->groupCode(), u"11"_s);
    QCOMPARE(ui.groupButton->text(), u"خوراک/نان"_s);
    for (QToolButton *button : {ui.extraButton, ui.rightButton, ui.unjudgedButton})
        QVERIFY(button->isEnabled());
    QTest::mouseClick(ui.extraButton, Qt::LeftButton);
    QCOMPARE(dialog->judgement(), Judgement::Extra);
    QCOMPARE(ui.judgementLabel->text(), u"خرج اضافی"_s);
    // Red, as dark as the window needs for reading.
    const QColor extra = ui.judgementLabel->palette().color(QPalette::WindowText);
    QVERIFY(extra.red() > 0 && extra.green() == 0 && extra.blue() == 0);
    QTest::mouseClick(ui.rightButton, Qt::LeftButton);
    QCOMPARE(dialog->judgement(), Judgement::Necessary);
    QCOMPARE(ui.judgementLabel->text(), u"خرج صحیح"_s);
    QCOMPARE(ui.judgementLabel->palette().color(QPalette::WindowText).green() > 0, true);
    QCOMPARE(ui.judgementLabel->palette().color(QPalette::WindowText).red(), 0);

    // To a receipt: group and judgement go, the accounts stay; an income group is not judged.
    ui.typeButtons->button(1)->click();
    QCOMPARE(dialog->typeIndex(), 1);
    QVERIFY(dialog->groupCode().isEmpty());
    QCOMPARE(ui.groupButton->text(), ChooseGroupCaption);
    QCOMPARE(dialog->judgement(), Judgement::Unjudged);
    QCOMPARE(ui.judgementLabel->text(), u"نا مشخص"_s);
    QCOMPARE(ui.judgementLabel->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(!ui.rightButton->isEnabled());
    QCOMPARE(dialog->payerId(), u"1"_s);
    QCOMPARE(dialog->receiverId(), u"3"_s);
    QCOMPARE(ui.payerButton->text(), u"صندوق"_s);
    QVERIFY(!ui.payerLabel->font().bold());
    QVERIFY(ui.receiverLabel->font().bold());
    // This group has the receipt type, so it also shows that the picker follows the switch. Having
    // a group is not enough for judging: the type must be a payment.
    chooseGroup(*dialog, u"20"_s);
    QCOMPARE(ui.groupButton->text(), u"حقوق"_s);
    QVERIFY(!ui.rightButton->isEnabled());

    // A transfer has no group at all and needs both sides.
    ui.typeButtons->button(2)->click();
    QVERIFY(!ui.groupButton->isEnabled());
    QVERIFY(dialog->groupCode().isEmpty());
    QVERIFY(ui.payerLabel->font().bold());
    QVERIFY(ui.receiverLabel->font().bold());

    // Back to a payment: clearing the group withdraws the judgement.
    ui.typeButtons->button(0)->click();
    QVERIFY(ui.groupButton->isEnabled());
    // Choosing the parent itself is allowed. The judgement set next must not outlive its group, or
    // a saved row could hold a judgement with nothing to judge.
    chooseGroup(*dialog, u"10"_s);
    QTest::mouseClick(ui.extraButton, Qt::LeftButton);
    QTest::mouseClick(ui.clearGroupButton, Qt::LeftButton);
    QVERIFY(dialog->groupCode().isEmpty());
    QCOMPARE(ui.groupButton->text(), ChooseGroupCaption);
    QVERIFY(!ui.extraButton->isEnabled());
    QCOMPARE(dialog->judgement(), Judgement::Unjudged);
    QCOMPARE(ui.judgementLabel->text(), u"نا مشخص"_s);

    // Clearing a side restores its caption.
    QTest::mouseClick(ui.clearPayerButton, Qt::LeftButton);
    QVERIFY(dialog->payerId().isEmpty());
    QVERIFY(dialog->payerName().isEmpty());
    QCOMPARE(ui.payerButton->text(), ChooseCaption);
    QTest::mouseClick(ui.clearReceiverButton, Qt::LeftButton);
    QVERIFY(dialog->receiverId().isEmpty());
    QCOMPARE(ui.receiverButton->text(), ChooseCaption);
}

void TestTransactionDialog::saveNewWritesOneRowWithTheLargestId()
{
    // The seeded id leaves a gap below it, so the new row must go above 57 and not into the first
    // free number.
    m_shell->db.exec(u"INSERT INTO Transactions (TransId, TransDate, TransAmount, TransType) "
                     "VALUES (57, '1399/01/01', 1, '0')"_s);

    auto dialog = openDialog();
    const TransactionDialogControls ui(*dialog);
    QVERIFY(ui.complete());
    chooseAccount(ui.payerButton, u"2"_s);
    chooseGroup(*dialog, u"11"_s);
    QTest::mouseClick(ui.rightButton, Qt::LeftButton);
    // Index 1 is the first real entry of each list and stands for tag id 3 and family id 4, which
    // is what the row must hold, not the index.
    ui.tagBox->setCurrentIndex(1);
    ui.familyBox->setCurrentIndex(1);
    // Typed without leading zeros on purpose: both the edit and the row must end up with
    // 1400/02/03.
    ui.date->setText(u"1400/2/3"_s);
    ui.amount->setText(u"75,000"_s);
    ui.title->setPlainText(u"نان و پنیر"_s);
    dialog->actionSave()->trigger();

    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
    QVERIFY(dialog->saved());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(dialog->currentTransactionId().toLongLong() > 57);
    // The id reported by the dialog must be the table's largest, and a count of two, the seeded
    // row and the new one, rules out a double insert.
    QSqlQuery max = m_shell->db.exec(u"SELECT Max(TransId), Count(*) FROM Transactions"_s);
    QVERIFY(max.next());
    QCOMPARE(dialog->currentTransactionId(), max.value(0).toString());
    QCOMPARE(max.value(1).toInt(), 2);
    // What the ledger reads after the dialog closes.
    QCOMPARE(ui.date->text(), u"1400/02/03"_s);
    QCOMPARE(dialog->payerId(), u"2"_s);
    QVERIFY(dialog->receiverId().isEmpty());

    // Text columns are expected as strings and number columns as numbers, since a string and a
    // number held in QVariants do not compare equal. The unset receiver is stored as NULL, and the
    // "right" judgement as T.
    QCOMPARE(
        transactionRow(dialog->currentTransactionId(),
                       u"TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, GrpCode, TransType, "
                       "TagId, FamilyId, KharjType, IsAuto, BudgetID"_s),
        (QVariantList{u"نان و پنیر"_s, u"1400/02/03"_s, 75000.0, 2, QVariant(), 11, u"0"_s, u"3"_s, u"4"_s,
                      u"T"_s, QVariant(), QVariant()}));
}

void TestTransactionDialog::amountTypedGroupedAndInWords()
{
    auto dialog = openDialog();
    const TransactionDialogControls ui(*dialog);
    QVERIFY(ui.complete());
    chooseAccount(ui.payerButton, u"1"_s);

    // Fifteen digits are taken; a sixteenth is refused with a message, nothing is cut off.
    ui.amount->setFocus();
    // Persian digits are typed, but the box must hold Latin ones. While it has the focus the
    // digits stay ungrouped.
    typeText(ui.amount, u"۱۲۳۴۵۶۷۸۹۰۱۲۳۴۵"_s);
    QCOMPARE(ui.amount->text(), u"123456789012345"_s);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    typeText(ui.amount, u"6"_s);
    QCOMPARE(ui.amount->text(), u"123456789012345"_s);
    // Retried for a while instead of compared once, because the message may appear only after the
    // key event has returned.
    QTRY_COMPARE(MessageDlgRtlSeam::shownTexts(),
                 QStringList{u"مبلغ نمی‌تواند بیش از 15 رقم باشد."_s});
    // A pasted text of sixteen digits is refused whole as well.
    MessageDlgRtlSeam::reset();
    // The earlier message is cleared first, or the second comparison could pass on the old one.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    // With everything selected, the insert would replace the old amount, so a refusal must also
    // bring back what was selected.
    ui.amount->selectAll();
    ui.amount->insert(u"1234567890123456"_s);
    QCOMPARE(ui.amount->text(), u"123456789012345"_s);
    QTRY_COMPARE(MessageDlgRtlSeam::shownTexts(),
                 QStringList{u"مبلغ نمی‌تواند بیش از 15 رقم باشد."_s});
    // Leaving the box is what groups the digits and brings the words up to date.
    ui.title->setFocus();
    QCOMPARE(ui.amount->text(), u"123,456,789,012,345"_s);
    // The words spell 123 trillion, 456 billion, 789 million, 12 thousand and 345 rials, so each
    // group of three digits is covered. The Z marks are handled by withNonJoiners before the
    // comparison.
    QCOMPARE(ui.amountWords->text(),
             withNonJoiners(u"صدوبیستZوسهZتریلیونZوچهارصدوپنجاهZوششZمیلیاردوهفتصدوهشتادونهZ"
                            u"میلیونZودوازدههزاروسیصدوچهلZوپنجZ ریال"_s));

    ui.amount->setFocus();
    ui.amount->clear();
    typeText(ui.amount, u"1250000"_s);
    ui.title->setFocus();
    QCOMPARE(ui.amount->text(), u"1,250,000"_s);
    QCOMPARE(ui.amountWords->text(), withNonJoiners(u"یکZمیلیونZودویستZوپنجاهZهزار ریال"_s));

    // The calculator starts from the amount; its result comes back grouped, and the
    // description is next.
    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *calculator = qobject_cast<CalculatorDialog *>(modal);
        QVERIFY(calculator);
        auto *display = calculator->findChild<QLineEdit *>(u"edtDisplay"_s);
        QVERIFY(display);
        // The calculator receives the bare digits, without the separators that the box is showing.
        QCOMPARE(display->text(), u"1250000"_s);
        // Keys go to the calculator window, not to its display. 1250000 × 2 gives 2500000, which
        // must come back as 2,500,000.
        typeText(calculator, u"×2"_s);
        QTest::keyClick(calculator, Qt::Key_Return);
    });
    QTest::mouseClick(ui.calculatorButton, Qt::LeftButton);
    QVERIFY(watchdog.fired());
    QCOMPARE(ui.amount->text(), u"2,500,000"_s);
    QCOMPARE(ui.amountWords->text(), withNonJoiners(u"دومیلیونZوپانصدهزار ریال"_s));
    QCOMPARE(dialog->focusWidget(), ui.title);

    // Set with separators and saved at once, without passing through the box by keyboard: the row
    // must hold 1250000 and not stop at the first comma.
    ui.amount->setText(u"1,250,000"_s);
    dialog->actionSave()->trigger();
    QVERIFY(dialog->saved());
    QCOMPARE(transactionRow(dialog->currentTransactionId(), u"TransAmount"_s), QVariantList{1250000.0});
}

void TestTransactionDialog::descriptionRoundTripsAtItsLimit()
{
    QString title = u"it's \"ours\"; -- "_s;
    // The opening part has 16 characters, among them quotes, a semicolon and a comment mark that
    // would break SQL built by joining text. The filler takes up the rest, so the title is exactly
    // at its limit.
    title += QString(TransactionStore::TitleMaxLength - title.size(), u'ک');

    auto dialog = openDialog();
    const TransactionDialogControls ui(*dialog);
    QVERIFY(ui.complete());
    fillValidPayment(*dialog);
    ui.title->setFocus();
    ui.title->setPlainText(title);
    // The cursor must be at the end with nothing selected, so that the extra letter would really
    // be added. The text staying as it was shows that the limit refuses it.
    ui.title->moveCursor(QTextCursor::End);
    typeText(ui.title, u"ی"_s);
    QCOMPARE(ui.title->toPlainText(), title);
    dialog->actionSave()->trigger();
    QVERIFY(dialog->saved());

    // Read back through a second dialog, so the whole path is covered: save, load and display.
    auto edit = openDialog(true, dialog->currentTransactionId());
    const TransactionDialogControls editUi(*edit);
    QVERIFY(editUi.complete());
    QCOMPARE(editUi.title->toPlainText(), title);
}

void TestTransactionDialog::editFillsEveryFieldAndUpdatesTheRow()
{
    TransactionInput input;
    input.type = TransactionType::Payment;
    // Esfand has a thirtieth day only in leap years, and 1399 is one, so this date must survive
    // loading unchanged.
    input.date = u"1399/12/30"_s;
    input.amount = 1250000;
    input.title = u"خرید ماه"_s;
    input.payerId = u"1"_s;
    input.receiverId = u"3"_s;
    input.groupCode = u"11"_s;
    input.tagId = u"3"_s;
    input.familyId = u"4"_s;
    input.judgement = Judgement::Extra;
    const QString transId = TransactionStore::insert(m_shell->db, input);
    // Written straight into the row so that the later comparison can show an update leaving this
    // column at 99.
    m_shell->db.exec(u"UPDATE Transactions SET BudgetID = 99 WHERE TransId = ?"_s, {transId});

    auto dialog = openDialog(true, transId);
    const TransactionDialogControls ui(*dialog);
    QVERIFY(ui.complete());
    QCOMPARE(dialog->windowTitle(), u"دریافت و پرداخت [ ویرایش ]"_s);
    QCOMPARE(dialog->typeIndex(), 0);
    QVERIFY(ui.typeBox->isEnabled());
    QVERIFY(ui.payerLabel->font().bold());
    QVERIFY(!ui.receiverLabel->font().bold());
    QCOMPARE(ui.groupButton->text(), u"خوراک/نان"_s);
    QCOMPARE(dialog->groupCode(), u"11"_s);
    QCOMPARE(ui.payerButton->text(), u"صندوق"_s);
    QCOMPARE(ui.receiverButton->text(), u"فروشگاه"_s);
    QCOMPARE(ui.amount->text(), u"1,250,000"_s);
    QCOMPARE(ui.amountWords->text(), withNonJoiners(u"یکZمیلیونZودویستZوپنجاهZهزار ریال"_s));
    QCOMPARE(ui.date->text(), u"1399/12/30"_s);
    QCOMPARE(ui.title->toPlainText(), u"خرید ماه"_s);
    // The stored tag id 3 has to be found again at index 1 of the sorted list.
    QCOMPARE(ui.tagBox->currentIndex(), 1);
    QCOMPARE(ui.familyBox->currentIndex(), 1);
    QCOMPARE(ui.judgementLabel->text(), u"خرج اضافی"_s);
    QVERIFY(ui.unjudgedButton->isEnabled());

    // The switch to a receipt drops the group and the judgement, and the receiver that is already
    // there becomes the required side. That is why the payer can be cleared and the save still
    // passes.
    ui.typeButtons->button(1)->click();
    QTest::mouseClick(ui.clearPayerButton, Qt::LeftButton);
    ui.tagBox->setCurrentIndex(0);
    ui.amount->setText(u"900"_s);
    ui.date->setText(u"1400/01/05"_s);
    ui.title->setPlainText(u"برگشت"_s);
    dialog->actionSave()->trigger();
    QVERIFY(dialog->saved());
    QCOMPARE(dialog->currentTransactionId(), transId);

    // What was dropped must be overwritten with NULL, not left at its old value: payer, group, tag
    // and judgement. Receiver 3, family 4 and budget 99 stay.
    QCOMPARE(transactionRow(transId,
                            u"TransTitle, TransDate, TransAmount, AccIDPayer, AccIdReceiver, GrpCode, "
                            "TransType, TagId, FamilyId, KharjType, BudgetID"_s),
             (QVariantList{u"برگشت"_s, u"1400/01/05"_s, 900.0, QVariant(), 3, QVariant(), u"1"_s, QVariant(),
                           u"4"_s, QVariant(), 99}));
    // Still one row, so the save changed the existing transaction and did not add a copy.
    QSqlQuery count = m_shell->db.exec(u"SELECT Count(*) FROM Transactions"_s);
    QVERIFY(count.next());
    QCOMPARE(count.value(0).toInt(), 1);
}

void TestTransactionDialog::editingATransferLocksItsType()
{
    TransactionInput input;
    input.type = TransactionType::Transfer;
    input.date = u"1400/02/01"_s;
    input.amount = 300;
    input.payerId = u"1"_s;
    input.receiverId = u"2"_s;
    const QString transId = TransactionStore::insert(m_shell->db, input);

    auto dialog = openDialog(true, transId);
    const TransactionDialogControls ui(*dialog);
    QVERIFY(ui.complete());
    QCOMPARE(dialog->typeIndex(), 2);
    // The whole box is disabled, so an existing transfer can't be turned into a payment or a
    // receipt, unlike the edited payment above, whose type stays open.
    QVERIFY(!ui.typeBox->isEnabled());
    QVERIFY(!ui.groupButton->isEnabled());
    QCOMPARE(ui.receiverButton->text(), u"بانك ملت"_s);
    QCOMPARE(ui.judgementLabel->text(), u"نا مشخص"_s);
    QVERIFY(!ui.unjudgedButton->isEnabled());
}

void TestTransactionDialog::failedSaveKeepsTheDialogOpen()
{
    // RAISE(ABORT) undoes the failing INSERT but leaves a surrounding transaction open. That makes
    // the later inTransaction() check meaningful: the save has to end its transaction itself.
    m_shell->db.exec(u"CREATE TEMP TRIGGER refuseInsert BEFORE INSERT ON Transactions "
                     "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"_s);

    auto dialog = openDialog();
    const TransactionDialogControls ui(*dialog);
    QVERIFY(ui.complete());
    fillValidPayment(*dialog);
    ui.title->setPlainText(u"اجاره"_s);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    dialog->actionSave()->trigger();

    // The user sees only a general message. The database's own reason is looked for in the log
    // further down.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{u"خطا در ذخیره تراکنش"_s});
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->saved());
    // The id must stay empty, so that the next attempt is still an insert and not an update of a
    // row that does not exist.
    QVERIFY(dialog->currentTransactionId().isEmpty());
    QVERIFY(!m_shell->db.inTransaction());
    QCOMPARE(dialog->payerId(), u"1"_s);
    QCOMPARE(ui.amount->text(), u"50,000"_s);
    QCOMPARE(ui.title->toPlainText(), u"اجاره"_s);
    QFile log(ErrorReporter::logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(log.readAll()).contains(u"disk is full"_s));

    // Once the cause is gone the same typing saves.
    m_shell->db.exec(u"DROP TRIGGER refuseInsert"_s);
    dialog->actionSave()->trigger();
    QVERIFY(dialog->saved());
    QCOMPARE(transactionRow(dialog->currentTransactionId(), u"TransTitle, TransAmount"_s),
             (QVariantList{u"اجاره"_s, 50000.0}));
}

// Supplies main() with an application object and runs the slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file and not in a header.
QTEST_MAIN(TestTransactionDialog)
#include "tst_transactiondialog.moc"
