/*
 * Tests the cheque list and the cheque editor against a database built anew for each test. Most
 * cheques are stored directly by addCheque(), which remembers their ids by number; the windows are
 * then opened over them and worked through their named controls. Modal pickers and editors are
 * handled by a ModalWatchdog set before the click that opens them, message boxes by answers queued
 * beforehand. Outcomes are compared in the rows, in the four status buttons and in the stored
 * cheques. The dates lean on the fixture's fixed clock, because the list opens on the current
 * month, 1389/06.
 */
#include "ChequeGuiFixture.h"
#include "PersianText.h"
#include "core/DisplayFormat.h"
#include "core/cheques/ChequeMoves.h"
#include "core/cheques/Cheques.h"
#include "core/units/UnitStore.h"
#include "forms/cheques/ChequeEditor.h"
#include "forms/cheques/ChequesWindow.h"
#include "ui/AccountChooser.h"
#include "ui/EntryEdit.h"
#include "ui/SolarDateEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>

using ChequeMoves::Move;

namespace {

// The four status buttons under the grid, in their order.
struct StatusButtons
{
    // Finds the buttons inside the list window, which owns them, so the struct must not be used
    // after the window is gone.
    explicit StatusButtons(const QWidget *list)
        : pass(namedChild<QPushButton>(list, "btnPas")),
          returned(namedChild<QPushButton>(list, "btnBargasht")),
          makeVoid(namedChild<QPushButton>(list, "btnBatel")),
          back(namedChild<QPushButton>(list, "btnCancelAll"))
    {
    }

    // "1" for an enabled button, "0" for a disabled one.
    QString enabled() const
    {
        QString bits;
        // The order fixes the meaning of the digits. A cheque in progress gives 1110: it can be
        // passed, returned or made void, but not set back. A cheque in one of the other statuses
        // gives 0001, so it has to go back to in progress before another move.
        for (const QPushButton *button : {pass, returned, makeVoid, back})
            bits += button->isEnabled() ? u'1' : u'0';
        return bits;
    }

    QPushButton *pass;
    QPushButton *returned;
    QPushButton *makeVoid;
    QPushButton *back;
};

} // namespace

// The cheque list and editor driven offscreen: the status filter over the loaded rows kept across
// reloads, the status buttons following the current cheque, the status changes with their
// questions, the refusals outside "in progress", and the editor's words, limits, checks and
// duplicate-number message.
class TestChequesWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void filterKeptAcrossReloads();
    void buttonsFollowTheStatus_data();
    void buttonsFollowTheStatus();
    void passAsksAndPaintsTheRow();
    void editAndDeleteRefusedOutOfProgress();
    void deleteInProgressEmptiesTheButtons();
    void editorShowsAmountAndDateInWords();
    void editorKeepsItsSizeForLongAmountWords();
    void editorChecksWithFocus_data();
    void editorChecksWithFocus();
    void duplicateMessageOnlyForADuplicate();
    void newChequeOnAnotherAccountMovesTheList();
    void listKeepsItsAccountAndItsNewCheques();
    void reversedRangeSaysSo();
    void rangeShownInPersianDigitsStillLoads();

private:
    // Cheques of A: 310 in progress and 311 passed in Shahrivar, 312 returned in Mehr, 313 void
    // in Shahrivar.
    void addCheques();
    QString addCheque(const QString &number, const QString &date, Move move);
    QStringList shownNumbers(const ChequesWindow &list) const;
    int chequeCount();

    std::unique_ptr<ChequeGuiFixture> m_fixture;
    QHash<QString, QString> m_ids; // by cheque number
};

void TestChequesWindow::initTestCase()
{
    setUpApplicationLook(10);
}

void TestChequesWindow::init()
{
    m_fixture = std::make_unique<ChequeGuiFixture>();
    // The ids belong to the database that has just been replaced.
    m_ids.clear();
}

void TestChequesWindow::cleanup()
{
    // Dropped before the next init() builds another. The destructor clears the fixed clock and the
    // message record, and run any later it would undo the set-up of the new fixture.
    m_fixture.reset();
}

// Stores a copy of the fixture's rent cheque with only number and date changed, so the test
// cheques are alike in their other fields. Returns the id, which is also kept in m_ids.
QString TestChequesWindow::addCheque(const QString &number, const QString &date, Move move)
{
    Cheques::ChequeInput input = ChequeFixture::rentCheque();
    input.number = number;
    input.date = date;
    const QString id = Cheques::insertCheque(m_fixture->db, input);
    // A stored cheque starts in progress, so BackInProgress here means that no move is made.
    if (move != Move::BackInProgress)
        ChequeMoves::apply(m_fixture->db, id, move);
    // A number used twice would overwrite the earlier id, so a test gives each cheque its own
    // number.
    m_ids.insert(number, id);
    return id;
}

void TestChequesWindow::addCheques()
{
    // One cheque for each status. The dates matter too: 312 is the only one outside 1389/06, so it
    // shows up only in a wider range, and by date it comes after 313.
    addCheque(QStringLiteral("310"), QStringLiteral("1389/06/15"), Move::BackInProgress);
    addCheque(QStringLiteral("311"), QStringLiteral("1389/06/20"), Move::Pass);
    addCheque(QStringLiteral("312"), QStringLiteral("1389/07/15"), Move::Return);
    addCheque(QStringLiteral("313"), QStringLiteral("1389/06/25"), Move::MakeVoid);
}

QStringList TestChequesWindow::shownNumbers(const ChequesWindow &list) const
{
    QStringList numbers;
    // Reads the rows in their order in the list; column 1 holds the cheque number.
    for (int i = 0; i < list.view()->topLevelItemCount(); ++i)
        numbers << list.view()->topLevelItem(i)->text(1);
    return numbers;
}

int TestChequesWindow::chequeCount()
{
    // Counted in the table itself, so the result does not depend on what a window has loaded. The
    // -1 for a query without a row keeps a failure from passing as an empty table.
    QSqlQuery query = m_fixture->db.exec(QStringLiteral("SELECT Count(*) FROM Checks"));
    return query.next() ? query.value(0).toInt() : -1;
}

void TestChequesWindow::filterKeptAcrossReloads()
{
    addCheques();
    ChequesWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The window opens on the month of today, 1389/06, with no account yet.
    QCOMPARE(namedChild<SolarDateEdit>(&list, "edtDateFrom")->edit()->text(), QStringLiteral("1389/06/01"));
    // The first six months of the solar year have 31 days.
    QCOMPARE(namedChild<SolarDateEdit>(&list, "edtDateTo")->edit()->text(), QStringLiteral("1389/06/31"));
    QCOMPARE(list.view()->rowCount(), 0);

    // Chosen before there is anything to filter: the first load must already respect it, and so
    // shows 311 alone.
    namedChild<QRadioButton>(&list, "RadioGroup1Item2")->click(); // "پاس شده"
    ModalWatchdog watchdog;
    chooseAccountInPicker(watchdog, ChequeFixture::AccountA);
    list.accountBox()->chooseButton()->click();
    QVERIFY(watchdog.fired());
    QCOMPARE(list.filter(), ChequesWindow::Filter::Passed);
    QCOMPARE(shownNumbers(list), QStringList{"311"});

    // The filter works on what was loaded: a cheque written since does not appear until a reload.
    addCheque(QStringLiteral("314"), QStringLiteral("1389/06/28"), Move::Pass);
    // Item0 lifts the filter. 314 is stored by now but was not loaded, and 312 lies in the next
    // month, so three numbers remain.
    namedChild<QRadioButton>(&list, "RadioGroup1Item0")->click();
    QCOMPARE(shownNumbers(list), (QStringList{"310", "311", "313"}));
    namedChild<QRadioButton>(&list, "RadioGroup1Item4")->click(); // "باطل شده"
    QCOMPARE(shownNumbers(list), QStringList{"313"});
    // Back to the passed cheques, so that the reload below has a filter to keep.
    namedChild<QRadioButton>(&list, "RadioGroup1Item2")->click();

    // A new range reloads and keeps the filter.
    namedChild<QPushButton>(&list, "btnThisYear")->click();
    // 1389 is not a leap year, so its last month ends on day 29.
    QCOMPARE(namedChild<SolarDateEdit>(&list, "edtDateTo")->edit()->text(), QStringLiteral("1389/12/29"));
    QVERIFY(namedChild<QRadioButton>(&list, "RadioGroup1Item2")->isChecked());
    // The reload brings in 314, which was stored after the first load.
    QCOMPARE(shownNumbers(list), (QStringList{"311", "314"}));
    namedChild<QRadioButton>(&list, "RadioGroup1Item3")->click(); // "برگشت شده"
    QCOMPARE(shownNumbers(list), QStringList{"312"});

    // So does another account.
    ModalWatchdog second;
    // This picker gets a watchdog of its own, because the first one has already fired.
    chooseAccountInPicker(second, ChequeFixture::AccountB);
    list.accountBox()->chooseButton()->click();
    QVERIFY(second.fired());
    QVERIFY(namedChild<QRadioButton>(&list, "RadioGroup1Item3")->isChecked());
    // Account B has no cheques, so the list is empty whatever the filter; the button checked above
    // is what shows that the filter was kept.
    QCOMPARE(list.view()->rowCount(), 0);
}

void TestChequesWindow::buttonsFollowTheStatus_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("enabled"); // pass, return, void, back to in progress
    QTest::addColumn<QString>("status");
    QTest::newRow("in progress") << "310"
                                 << "1110"
                                 << "در جریان";
    QTest::newRow("passed") << "311"
                            << "0001"
                            << "پاس شده";
    QTest::newRow("returned") << "312"
                              << "0001"
                              << "برگشت شده";
    QTest::newRow("void") << "313"
                          << "0001"
                          << "باطل شده";
}

void TestChequesWindow::buttonsFollowTheStatus()
{
    QFETCH(QString, number);
    QFETCH(QString, enabled);
    QFETCH(QString, status);

    addCheques();
    ChequesWindow list(m_fixture->context);
    const StatusButtons buttons(&list);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // With no account chosen there is no current cheque to act on.
    QCOMPARE(buttons.enabled(), QStringLiteral("0000"));
    QVERIFY(openOnAccountA(list));
    // 312 is dated 1389/07/15 and is not among the rows of the opening month; without the whole
    // year, locate() would not find it.
    namedChild<QPushButton>(&list, "btnThisYear")->click();
    QVERIFY(list.view()->locate(m_ids.value(number)));
    QCOMPARE(buttons.enabled(), enabled);
    // Cell 5 holds the status in words.
    QCOMPARE(list.view()->currentRow().cells.at(5).text, status);
}

void TestChequesWindow::passAsksAndPaintsTheRow()
{
    addCheques();
    ChequesWindow list(m_fixture->context);
    const StatusButtons buttons(&list);
    QVERIFY(openOnAccountA(list));
    const QString id = m_ids.value(QStringLiteral("310"));
    QVERIFY(list.view()->locate(id));
    QCOMPARE(list.view()->currentRow().background, QColor(255, 255, 255));

    // The No comes first and must leave the stored status alone, so the Yes that follows starts
    // from a cheque still in progress.
    MessageDlgRtlSeam::queueAnswer(MsgResult::No);
    buttons.pass->click();
    QCOMPARE(Cheques::cheque(m_fixture->db, id)->chkStatus, ChequeStatus::InProgress);

    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    buttons.pass->click();
    // Two equal questions, one for each click.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             QStringList(2, QStringLiteral("آیا مایل به پاس کردن چک شماره 310 مورخ 1389/06/15 هستید؟")));
    // The cheque stays current after the change. The buttons follow the current row, and the click
    // on back further down acts on it.
    QCOMPARE(list.view()->currentKey(), id);
    QCOMPARE(list.view()->currentRow().cells.at(5).text, QStringLiteral("پاس شده"));
    QCOMPARE(list.view()->currentRow().background, QColor(240, 255, 240));
    QCOMPARE(buttons.enabled(), QStringLiteral("0001"));
    // Passing the cheque gives it a transaction id; setting it back empties the id again, as the
    // last check shows.
    QVERIFY(!Cheques::cheque(m_fixture->db, id)->chkTransId.isEmpty());

    // Clears the two questions above, so that the next comparison sees only the one for the way
    // back.
    MessageDlgRtlSeam::reset();
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    buttons.back->click();
    QCOMPARE(
        MessageDlgRtlSeam::shownTexts(),
        QStringList{QStringLiteral("آیا مایل به تغییر وضیت چک شماره 310 مورخ 1389/06/15 به درجریان هستید؟")});
    QCOMPARE(list.view()->currentKey(), id);
    QCOMPARE(buttons.enabled(), QStringLiteral("1110"));
    QVERIFY(Cheques::cheque(m_fixture->db, id)->chkTransId.isEmpty());
}

void TestChequesWindow::editAndDeleteRefusedOutOfProgress()
{
    addCheques();
    ChequesWindow list(m_fixture->context);
    QVERIFY(openOnAccountA(list));
    const QString passed = m_ids.value(QStringLiteral("311"));
    // 311 has been passed, and a cheque that is no longer in progress can be neither edited nor
    // deleted.
    QVERIFY(list.view()->locate(passed));

    // A refusal, and no editor: with an editor open the watchdog-less test would hang.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    list.actionEdit()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{Cheques::EditRefusalMessage});

    // Refused before any question: nothing is asked that cannot be done.
    MessageDlgRtlSeam::reset();
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    list.actionDel()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{Cheques::DeleteRefusalMessage});
    // The refusal leaves the cheque stored and its row current.
    QVERIFY(Cheques::cheque(m_fixture->db, passed).has_value());
    QCOMPARE(list.view()->currentKey(), passed);
}

void TestChequesWindow::deleteInProgressEmptiesTheButtons()
{
    // The only cheque in the database, so deleting it leaves the list without a current row.
    const QString id = addCheque(QStringLiteral("310"), QStringLiteral("1389/06/15"), Move::BackInProgress);
    ChequesWindow list(m_fixture->context);
    const StatusButtons buttons(&list);
    QVERIFY(openOnAccountA(list));
    // The row became current with the load, without a locate().
    QCOMPARE(buttons.enabled(), QStringLiteral("1110"));

    MessageDlgRtlSeam::reset();
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    list.actionDel()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             QStringList{QStringLiteral("آیا مایل به حذف چک انتخاب شده هستید؟")});
    QVERIFY(!Cheques::cheque(m_fixture->db, id).has_value());
    QCOMPARE(list.view()->rowCount(), 0);
    // With no current cheque, all four buttons and Edit have to go dark, not keep the state of the
    // deleted row.
    QCOMPARE(buttons.enabled(), QStringLiteral("0000"));
    QVERIFY(!list.actionEdit()->isEnabled());
}

void TestChequesWindow::editorShowsAmountAndDateInWords()
{
    // Shown by itself and not run as a modal window, so the test can work in its boxes without a
    // watchdog.
    ChequeEditor editor(m_fixture->context);
    editor.setBankAccount(ChequeFixture::AccountA, QStringLiteral("بانک ملت"));
    QVERIFY(showActive(&editor));
    QCOMPARE(editor.windowTitle(), QStringLiteral("چک و بانک [ جدید ]"));
    QCOMPARE(namedChild<QPushButton>(&editor, "btnAccounts")->text(), QStringLiteral("بانک ملت"));
    auto *date = namedChild<SolarDateEdit>(&editor, "edtChkDate");
    // Waits until the opening focus has settled on the date, because the steps below move the
    // focus themselves.
    QTRY_COMPARE(QApplication::focusWidget(), date->edit());

    auto *amount = namedChild<EntryEdit>(&editor, "edtChkAmount");
    auto *amountWords = namedChild<QLabel>(&editor, "lblAmount");
    // An empty amount reads as zero rials, both at the start and after the box is cleared.
    QCOMPARE(amountWords->text(), QStringLiteral("صفر ریال"));
    amount->setFocus();
    typeText(amount, QStringLiteral("2500000"));
    // A line may end after the "و" that follows a scale word.
    QCOMPARE(amountWords->text(), withNonJoiners(QStringLiteral("دومیلیونZو\u200Bپانصدهزار ریال")));
    amount->clear();
    QCOMPARE(amountWords->text(), QStringLiteral("صفر ریال"));
    // Fifteen digits, as in every amount box; a sixteenth is refused with a message, not cut off.
    typeText(amount, QStringLiteral("123456789012345"));
    QCOMPARE(amount->text(), QStringLiteral("123456789012345"));
    // The message may come after the key has been handled, which is why it is waited for below;
    // its answer has to be in the queue before the key.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    typeText(amount, QStringLiteral("6"));
    QCOMPARE(amount->text(), QStringLiteral("123456789012345"));
    QTRY_COMPARE(MessageDlgRtlSeam::shownTexts(),
                 QStringList{QStringLiteral("مبلغ نمی‌تواند بیش از 15 رقم باشد.")});
    MessageDlgRtlSeam::reset();

    auto *dateWords = namedChild<QLabel>(&editor, "lblDateHorof");
    date->setFocus();
    // A short form on purpose. Moving the focus to the number box leaves the date, which completes
    // 89/7/15 to 1389/07/15 and puts the same date into words.
    typeText(date->edit(), QStringLiteral("89/7/15"));
    namedChild<EntryEdit>(&editor, "edtChkNo")->setFocus();
    QCOMPARE(date->edit()->text(), QStringLiteral("1389/07/15"));
    QCOMPARE(dateWords->text(), QStringLiteral("پانزدهم مهر ماه  ") +
                                    withNonJoiners(QStringLiteral("یکZهزارو\u200BسیصدوهشتادونهZ")));
    date->setFocus();
    // An emptied date must take its words with it once the box is left.
    date->edit()->clear();
    namedChild<EntryEdit>(&editor, "edtChkNo")->setFocus();
    QVERIFY(dateWords->text().isEmpty());

    auto *reminder = namedChild<QCheckBox>(&editor, "chbReminder");
    auto *days = namedChild<QSpinBox>(&editor, "seDay");
    // The days start at 5 and stay within 1 to 30. The box opens up only when the reminder is
    // ticked.
    QCOMPARE(days->value(), 5);
    QCOMPARE(days->minimum(), 1);
    QCOMPARE(days->maximum(), 30);
    QVERIFY(!days->isEnabled());
    reminder->setChecked(true);
    QVERIFY(days->isEnabled());
}

// The words of any amount fit their box, and the window does not change size while they wrap.
void TestChequesWindow::editorKeepsItsSizeForLongAmountWords()
{
    ChequeEditor editor(m_fixture->context);
    QVERIFY(showActive(&editor));
    // Taken once the window is shown; all the later sizes are held against this one.
    const QSize size = editor.size();
    auto *amount = namedChild<EntryEdit>(&editor, "edtChkAmount");
    auto *words = namedChild<QLabel>(&editor, "lblAmount");
    // Amounts of seven and of fifteen digits, the most the box takes, so the words differ in
    // length and in the places where they can be broken.
    for (const QString &digits :
         {QStringLiteral("2500000"), QStringLiteral("123456789012345"), QStringLiteral("777777777777777"),
          QStringLiteral("878878878878878"), QStringLiteral("373373373373373")}) {
        amount->setText(digits);
        // Lets a pending layout or resize happen first. Compared at once, a window that was about
        // to grow would still pass.
        QCoreApplication::processEvents();
        QCOMPARE(editor.size(), size);
        // The longest line the words can be broken into, and all their lines, fit the box.
        QVERIFY2(words->minimumSizeHint().width() <= words->width(), qPrintable(digits));
        QVERIFY2(words->heightForWidth(words->width()) <= words->height(), qPrintable(digits));
        // Being large enough for its words is not all: the label must also lie wholly inside the
        // window.
        QVERIFY2(editor.rect().contains(words->geometry()), qPrintable(digits));
    }
    // The longest date in words does not widen the window either.
    auto *date = namedChild<SolarDateEdit>(&editor, "edtChkDate");
    date->setText(QStringLiteral("1388/02/27"));
    // No focus moves here, so the test itself sends the signal that leaving the box would send, to
    // bring up the words.
    emit date->exited();
    QCoreApplication::processEvents();
    // Without any words in the label, the size check that follows would prove nothing.
    QVERIFY(!namedChild<QLabel>(&editor, "lblDateHorof")->text().isEmpty());
    QCOMPARE(editor.size(), size);
}

void TestChequesWindow::editorChecksWithFocus_data()
{
    QTest::addColumn<bool>("withAccount");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("babat");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("inDollars");

    QTest::newRow("no account") << false << "310"
                                << "اجاره" << Cheques::AccountMissingMessage << "btnAccounts" << false;
    // A's book runs from 301 to 325, so 400 is in none. The babat is empty as well, which shows
    // that the number is checked before it.
    QTest::newRow("number in no book")
        << true << "400" << QString() << Cheques::NumberNotInBookMessage << "edtChkNo" << false;
    QTest::newRow("empty babat") << true << "310" << QString() << Cheques::BabatMissingMessage
                                 << "edtChkBabat" << false;
    // The boxes are all filled in properly; only the unit of the account stands in the way. The
    // message names both the account and its unit.
    QTest::newRow("account in dollars")
        << true << "310"
        << "اجاره"
        << "حساب «بانک ملت» به «دلار» است؛ چک به ریال است و فقط از حساب ریالی صادر می‌شود"
        << "btnAccounts" << true;
}

void TestChequesWindow::editorChecksWithFocus()
{
    QFETCH(bool, withAccount);
    QFETCH(QString, number);
    QFETCH(QString, babat);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    QFETCH(bool, inDollars);

    // Changes the account before the editor is built. UnitStore::add() gives the id of the new
    // unit, which goes straight into the account's row.
    if (inDollars)
        m_fixture->db.exec(QStringLiteral("UPDATE Payees SET UnitId = ? WHERE PayeeID = ?"),
                           {UnitStore::add(m_fixture->db, QStringLiteral("دلار"), QStringLiteral("$"), 2),
                            ChequeFixture::AccountA});
    ChequeEditor editor(m_fixture->context);
    // Without this call the editor has no account, which is the case of the first row.
    if (withAccount)
        editor.setBankAccount(ChequeFixture::AccountA, QStringLiteral("بانک ملت"));
    QVERIFY(showActive(&editor));
    namedChild<SolarDateEdit>(&editor, "edtChkDate")->setText(QStringLiteral("1389/07/15"));
    namedChild<EntryEdit>(&editor, "edtChkNo")->setText(number);
    namedChild<EntryEdit>(&editor, "edtChkBabat")->setText(babat);
    // This box and the amount are filled alike in all the rows, so the message depends on what the
    // row sets.
    namedChild<EntryEdit>(&editor, "edtChkDarVajh")->setText(QStringLiteral("علی رضایی"));
    namedChild<EntryEdit>(&editor, "edtChkAmount")->setText(QStringLiteral("2,500,000"));

    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    editor.actionSave()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{message});
    QTRY_COMPARE(focusedName(), focused);
    QVERIFY(editor.isVisible());
    // No cheque was stored beforehand, so 0 means that the refused one was not stored either.
    QCOMPARE(chequeCount(), 0);
}

void TestChequesWindow::duplicateMessageOnlyForADuplicate()
{
    addCheque(QStringLiteral("310"), QStringLiteral("1389/06/15"), Move::BackInProgress);
    // Each call opens an editor of its own and expects the save to fail. The reminder is ticked so
    // that the save has to write to Reminders too, which the second half of the test relies on.
    const auto fillAndSave = [this](const QString &number) {
        ChequeEditor editor(m_fixture->context);
        editor.setBankAccount(ChequeFixture::AccountA, QStringLiteral("بانک ملت"));
        QVERIFY(showActive(&editor));
        namedChild<SolarDateEdit>(&editor, "edtChkDate")->setText(QStringLiteral("1389/07/15"));
        namedChild<EntryEdit>(&editor, "edtChkNo")->setText(number);
        namedChild<EntryEdit>(&editor, "edtChkBabat")->setText(QStringLiteral("اجاره آبان"));
        namedChild<EntryEdit>(&editor, "edtChkDarVajh")->setText(QStringLiteral("علی رضایی"));
        namedChild<EntryEdit>(&editor, "edtChkAmount")->setText(QStringLiteral("2,500,000"));
        namedChild<QCheckBox>(&editor, "chbReminder")->setChecked(true);
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        editor.actionSave()->trigger();
        QVERIFY(editor.isVisible());
        QVERIFY(!editor.saved());
    };

    // 310 is already stored for account A. The different date does not make it another cheque.
    fillAndSave(QStringLiteral("310"));
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             QStringList{QStringLiteral("شما قبلا این چک را صادر کرده اید.")});

    // Another failure is reported as what it is, with the engine's own words.
    MessageDlgRtlSeam::reset();
    // 311 is an unused number of the book 301-325, so with this table gone the reminder is what
    // fails, not the number.
    m_fixture->db.exec(QStringLiteral("DROP TABLE Reminders"));
    fillAndSave(QStringLiteral("311"));
    const QStringList shown = MessageDlgRtlSeam::shownTexts();
    // The engine's words are not ours to fix, so only the heading and the name of the lost table
    // are looked for.
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().startsWith(QStringLiteral("شرح خطای رخ داده:\n")));
    QVERIFY(shown.first().contains(QStringLiteral("Reminders")));
    // Only 310 from the start: a reminder that fails must not leave cheque 311 behind.
    QCOMPARE(chequeCount(), 1);
}

void TestChequesWindow::newChequeOnAnotherAccountMovesTheList()
{
    // The editor refuses a number that is in no book, so account B gets the leaves 1 to 25 for the
    // cheque 7 written below.
    ChequeBooks::insertBook(
        m_fixture->db, ChequeFixture::AccountB,
        {QStringLiteral("1389/06/05"), {QStringLiteral("1"), QStringLiteral("25"), QStringLiteral("25")}});
    ChequesWindow list(m_fixture->context);
    QVERIFY(openOnAccountA(list));

    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<ChequeEditor *>(modal);
        QVERIFY(editor);
        // The picker opens on top of the editor while the outer callback is still running, so it
        // needs a second watchdog.
        ModalWatchdog picker;
        chooseAccountInPicker(picker, ChequeFixture::AccountB);
        namedChild<QPushButton>(editor, "btnAccounts")->click();
        QVERIFY(picker.fired());
        // Inside the month the list shows, so only the account has to change for the new cheque to
        // appear.
        namedChild<SolarDateEdit>(editor, "edtChkDate")->setText(QStringLiteral("1389/06/30"));
        namedChild<EntryEdit>(editor, "edtChkNo")->setText(QStringLiteral("7"));
        namedChild<EntryEdit>(editor, "edtChkBabat")->setText(QStringLiteral("قسط"));
        namedChild<EntryEdit>(editor, "edtChkDarVajh")->setText(QStringLiteral("فروشگاه"));
        namedChild<EntryEdit>(editor, "edtChkAmount")->setText(QStringLiteral("800,000"));
        editor->actionSave()->trigger();
    });
    list.actionNew()->trigger();
    QVERIFY(watchdog.fired());

    // The list follows the saved cheque: the account, the name on the button and the rows are now
    // those of B.
    QCOMPARE(list.accountBox()->accountId(), ChequeFixture::AccountB);
    QCOMPARE(list.accountBox()->chooseButton()->text(), QStringLiteral("بانک صادرات"));
    QCOMPARE(list.view()->rowCount(), 1);
    QCOMPARE(list.view()->currentRow().cells.at(1).text, QStringLiteral("7"));
    QCOMPARE(list.view()->currentRow().cells.at(4).text, QStringLiteral("800,000"));
}

// The account chosen last opens the list the next time; a cheque saved with a date outside the
// range widens the range and is the current row.
void TestChequesWindow::listKeepsItsAccountAndItsNewCheques()
{
    addCheques();
    {
        // This window is destroyed at the end of the block, so the next one can know the account
        // only from what outlasts a window.
        ChequesWindow list(m_fixture->context);
        QVERIFY(openOnAccountA(list));
        QCOMPARE(shownNumbers(list), (QStringList{"310", "311", "313"}));
    }
    ChequesWindow list(m_fixture->context);
    // No picker this time: the account and its rows have to come by themselves.
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.accountBox()->accountId(), ChequeFixture::AccountA);
    QCOMPARE(list.accountBox()->chooseButton()->text(), QStringLiteral("بانک ملت"));
    QCOMPARE(shownNumbers(list), (QStringList{"310", "311", "313"}));

    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *editor = qobject_cast<ChequeEditor *>(modal);
        QVERIFY(editor);
        // No account is chosen here, since the editor starts with the one of the list. The date
        // lies past the end of the opening range, 1389/06/31.
        namedChild<SolarDateEdit>(editor, "edtChkDate")->setText(QStringLiteral("1389/08/10"));
        namedChild<EntryEdit>(editor, "edtChkNo")->setText(QStringLiteral("315"));
        namedChild<EntryEdit>(editor, "edtChkBabat")->setText(QStringLiteral("قسط"));
        namedChild<EntryEdit>(editor, "edtChkDarVajh")->setText(QStringLiteral("فروشگاه"));
        namedChild<EntryEdit>(editor, "edtChkAmount")->setText(QStringLiteral("800,000"));
        editor->actionSave()->trigger();
    });
    list.actionNew()->trigger();
    QVERIFY(watchdog.fired());
    // 1389/07/15 (312, returned) now lies in the range too.
    QCOMPARE(namedChild<SolarDateEdit>(&list, "edtDateFrom")->edit()->text(), QStringLiteral("1389/06/01"));
    QCOMPARE(namedChild<SolarDateEdit>(&list, "edtDateTo")->edit()->text(), QStringLiteral("1389/08/10"));
    // The rows run by date and not by number: 313 of 06/25 comes before 312 of 07/15.
    QCOMPARE(shownNumbers(list), (QStringList{"310", "311", "313", "312", "315"}));
    QCOMPARE(list.view()->currentRow().cells.at(1).text, QStringLiteral("315"));
}

void TestChequesWindow::reversedRangeSaysSo()
{
    addCheques();
    ChequesWindow list(m_fixture->context);
    QVERIFY(openOnAccountA(list));
    auto *notice = namedChild<QLabel>(&list, "lblRangeNotice");
    QVERIFY(!notice->isVisible());
    auto *from = namedChild<SolarDateEdit>(&list, "edtDateFrom");
    // One day after the end of the opening range, 1389/06/31, so the range now starts later than
    // it ends.
    from->setText(QStringLiteral("1389/07/01"));
    // What leaving the box sends.
    emit from->exited();
    QCOMPARE(list.view()->rowCount(), 0);
    QVERIFY(notice->isVisible());
    QVERIFY(!notice->text().isEmpty());
    // A proper range takes the notice away and brings back 310, 311 and 313.
    namedChild<QPushButton>(&list, "btnThisMonth")->click();
    QVERIFY(!notice->isVisible());
    QCOMPARE(list.view()->rowCount(), 3);
}

// The date boxes show the range in Persian digits; the list is still read for the stored dates.
void TestChequesWindow::rangeShownInPersianDigitsStillLoads()
{
    // Switched on before the window is built, so its date boxes are filled under this format. The
    // setting is shared by the whole program and has to be put back.
    DisplayFormat::setCurrent({true, false});
    addCheques();
    ChequesWindow list(m_fixture->context);
    const bool opened = openOnAccountA(list);
    // The values are only collected here and checked after the format is back: a failing check
    // returns at once and would leave the Persian digits on for later tests.
    const QString shownFrom = namedChild<SolarDateEdit>(&list, "edtDateFrom")->edit()->text();
    const QStringList numbers = shownNumbers(list);
    DisplayFormat::setCurrent({});
    QVERIFY(opened);
    QCOMPARE(shownFrom, QStringLiteral("۱۳۸۹/۰۶/۰۱"));
    // The cheques were stored with Latin digits, so these rows appear only if the range is not
    // compared in the digits shown.
    QCOMPARE(numbers, (QStringList{"310", "311", "313"}));
}

// The include that follows is needed because the class with Q_OBJECT is declared in a .cpp and not
// in a header.
QTEST_MAIN(TestChequesWindow)
#include "tst_chequeswindow.moc"
