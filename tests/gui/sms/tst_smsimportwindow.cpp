/*
 * Drives the bank message import through its real widgets and checks what the grids, the message
 * boxes and the database then hold. Each test starts with a fresh shell, a filled database and a
 * fixed clock; most then choose an account, paste the messages and click the read button. Dialogs
 * that block are handled by a ModalWatchdog callback, and message boxes by answers queued in
 * MessageDlgRtlSeam, so both have to be prepared before the click that opens them. The last test
 * drops the shared shell and goes through the main window instead.
 */
#include "../../core/sms/SmsFixture.h"
#include "ModalWatchdog.h"
#include "TestShell.h"
#include "app/MainWindow.h"
#include "calendar/Clock.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "db/DataHelpers.h"
#include "forms/ledger/LedgerView.h"
#include "forms/sms/SmsDraftGrid.h"
#include "forms/sms/SmsImportWindow.h"
#include "ui/AccountChooser.h"
#include "ui/AccountPicker.h"
#include "ui/CellTextDelegate.h"
#include "ui/GroupPicker.h"
#include "ui/MessageDlgRtl.h"
#include "ui/RowView.h"
#include "ui/SolarDateEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>

#include <memory>

using namespace Qt::StringLiterals;

// The window over the week of messages: the drafts with their balances and marks, the skipped
// messages with their reasons, a stored purchase marked and unticked, the balance check
// following the ticks, the user's title, group, tag and family member saved on the ticked rows,
// and the menu item that opens it on the ledger's account.
class TestSmsImportWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, while init and cleanup run around each test.
    void initTestCase();
    void init();
    void cleanup();

    void readsTheWeekWithMarksAndSkips();
    void storedPurchaseIsMarkedAndTicksRecheck();
    void savesTheTickedDraftsWithTheChoices();
    void refusesToReadWithoutAnAccount();
    void bankInDollarsIsRefusedWhenChosen();
    void marksAndSkippedDatesShowWhole();
    void menuItemOpensTheWindowOnTheLedgersAccount();

private:
    void readWeek(SmsImportWindow &window);
    static QString cellText(const SmsImportWindow &window, int row, int column);

    // Replaced for each test. The windows borrow its context, and as locals of the test functions
    // they are gone before cleanup releases it.
    std::unique_ptr<TestShell> m_shell;
};

void TestSmsImportWindow::initTestCase()
{
    setUpApplicationLook(10);
}

// The shell comes first because it owns the database that the fixture fills. The clock stands at
// nine on the fixture's own day, so results do not depend on the day the tests run.
void TestSmsImportWindow::init()
{
    m_shell = std::make_unique<TestShell>();
    SmsFixture::fill(m_shell->db);
    Clock::setFixedNow(QDateTime(SmsFixture::today(), QTime(9, 0)));
    MessageDlgRtlSeam::reset();
}

// Runs after failed tests too, so queued answers, shown texts and the fixed time do not leak into
// the next one. Resetting the shell does no harm when a test has already dropped it.
void TestSmsImportWindow::cleanup()
{
    MessageDlgRtlSeam::reset();
    Clock::setFixedNow(QDateTime());
    m_shell.reset();
}

// Clicking runs the window's handler before returning, so callers can look at the grids at once.
// The account has to be chosen beforehand; without one the window shows a message and reads
// nothing.
void TestSmsImportWindow::readWeek(SmsImportWindow &window)
{
    window.findChild<QPlainTextEdit *>(u"edtMessages"_s)->setPlainText(SmsFixture::pastedWeek());
    window.findChild<QPushButton *>(u"btnRead"_s)->click();
}

// A cell that was never given an item counts as empty text, which lets the tests compare unmarked
// cells with QString().
QString TestSmsImportWindow::cellText(const SmsImportWindow &window, int row, int column)
{
    const QTableWidgetItem *item = window.findChild<SmsDraftGrid *>(u"grdDrafts"_s)->item(row, column);
    return item ? item->text() : QString();
}

void TestSmsImportWindow::readsTheWeekWithMarksAndSkips()
{
    SmsImportWindow window(m_shell->context);
    window.setAccountId(SmsFixture::Bank);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.objectName(), u"frmSmsImport"_s);
    QCOMPARE(window.windowTitle(), u"ورود پیامک‌های بانک"_s);
    QCOMPARE(window.findChild<QPushButton *>(u"btnAccount"_s)->text(), SmsFixture::BankName);
    readWeek(window);

    auto *grid = window.findChild<SmsDraftGrid *>(u"grdDrafts"_s);
    QCOMPARE(grid->rowCount(), 7);
    // Running balances after each draft: 9,700,000 plus the receipt of 1,000,000 is 10,700,000,
    // less the purchase of 200,000 is 10,500,000, and so on down the week.
    const QStringList program = {u"9,700,000"_s,  u"10,700,000"_s, u"10,500,000"_s, u"10,552,110"_s,
                                 u"10,000,000"_s, u"9,900,000"_s,  u"10,050,000"_s};
    // Only the first row whose balance parts from the bank's gets the first-difference mark; the
    // row after it, still apart, gets the plainer one.
    const QStringList marks = {QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               SmsDraftGrid::FirstDifferenceMark,
                               SmsDraftGrid::DiffersMark};
    for (int row = 0; row < 7; ++row) {
        QVERIFY(grid->isTicked(row));
        QCOMPARE(cellText(window, row, SmsDraftGrid::ProgramBalanceColumn), program.at(row));
        QCOMPARE(cellText(window, row, SmsDraftGrid::MarkColumn), marks.at(row));
    }
    // The bank reports 9,850,000 where the program reaches 9,900,000, and this gap of 50,000 is
    // what marks row 5.
    QCOMPARE(cellText(window, 5, SmsDraftGrid::BankBalanceColumn), u"9,850,000"_s);
    // Painted as every grid's amounts: left to right, shrunk rather than cut.
    QVERIFY(qobject_cast<CellTextDelegate *>(grid->itemDelegate()));
    for (const int column : {int(SmsDraftGrid::AmountColumn), int(SmsDraftGrid::BankBalanceColumn),
                             int(SmsDraftGrid::ProgramBalanceColumn)})
        QVERIFY(grid->item(5, column)->data(CellTextDelegate::AmountRole).toBool());
    // The counterpart to the amount columns: a title must not carry the role, or it would be
    // painted as a number.
    QVERIFY(!grid->item(5, SmsDraftGrid::TitleColumn)->data(CellTextDelegate::AmountRole).toBool());
    QCOMPARE(cellText(window, 3, SmsDraftGrid::TitleColumn), u"واریز سود کوتاه مدت"_s);
    QCOMPARE(cellText(window, 3, SmsDraftGrid::KindColumn), u"دریافت"_s);

    auto *skipped = window.findChild<RowView *>(u"grdSkipped"_s);
    QCOMPARE(skipped->rowCount(), 2);
    // RowView is read through its current row, so the selection has to move before each reason is
    // compared.
    QVERIFY(skipped->selectFirst());
    QCOMPARE(skipped->currentRow().cells.at(1).text, u"رمز یکبار مصرف یا کد تایید است"_s);
    QVERIFY(skipped->moveNext());
    QCOMPARE(skipped->currentRow().cells.at(1).text, u"پیامک تبلیغاتی است"_s);
    auto *tabs = window.findChild<QTabWidget *>(u"tabResults"_s);
    // The number in the caption has to agree with the two rows counted above.
    QCOMPARE(tabs->tabText(1), u"پیامک‌های کنار گذاشته (2)"_s);
    tabs->setCurrentIndex(1);
}

// Every mark at once, in bold, fits the mark column; a skipped message dated and timed in its
// right-to-left text shows the date before the time, as it was written.
void TestSmsImportWindow::marksAndSkippedDatesShowWhole()
{
    SmsImportWindow window(m_shell->context);
    window.setAccountId(SmsFixture::Bank);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *grid = window.findChild<SmsDraftGrid *>(u"grdDrafts"_s);
    QFont bold = grid->font();
    bold.setBold(true);
    // Built from the grid's own constants, so a longer wording of one of these marks is measured
    // here without changing the test.
    const QString allMarks = SmsDraftGrid::StoredMark + u"، "_s + SmsDraftGrid::FirstDifferenceMark +
                             u"، "_s + SmsDraftGrid::DateAssumedMark;
    QVERIFY(grid->columnWidth(SmsDraftGrid::MarkColumn) > QFontMetrics(bold).horizontalAdvance(allMarks));

    // Three ways of joining date and time: hyphen, space and underscore, the last with a two-digit
    // year. Each can be ordered differently when mixed with right-to-left text.
    for (const QString &stamp : {u"1405/01/07-08:30"_s, u"1405/01/07 08:30"_s, u"05/01/07_08:30"_s}) {
        // The opening words make this a one-time password message, which the window skips, so the
        // stamp ends up in the skipped list and not among the drafts.
        window.findChild<QPlainTextEdit *>(u"edtMessages"_s)
            ->setPlainText(u"رمز یکبار مصرف: 482913\n"_s + stamp);
        window.findChild<QPushButton *>(u"btnRead"_s)->click();
        auto *skipped = window.findChild<RowView *>(u"grdSkipped"_s);
        QVERIFY(skipped->selectFirst());
        const QString shown = skipped->currentRow().cells.at(0).text;
        // Lays the text out as one right-to-left line without painting it, so the places of its
        // characters can be asked for.
        QTextLayout layout(shown, grid->font());
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // Places inside the date and the time: a place between two runs could belong to either.
        const qsizetype date = shown.indexOf(stamp.left(2)) + 1;
        // indexOf gives -1 for text not found, which the added 1 turns into 0. The check below
        // therefore also fails when the date or the time is missing.
        const qsizetype time = shown.indexOf(u"08:30"_s) + 1;
        QVERIFY2(date > 0 && time > date, qPrintable(shown));
        // A smaller x lies further left, so the date has to stand to the left of the time even
        // though the line runs from right to left.
        QVERIFY2(layout.lineAt(0).cursorToX(int(date)) < layout.lineAt(0).cursorToX(int(time)),
                 qPrintable(stamp));
    }
}

void TestSmsImportWindow::storedPurchaseIsMarkedAndTicksRecheck()
{
    // The same date and amount as the purchase in row 2 of the week, stored before the window
    // reads the messages.
    SmsFixture::addTransaction(m_shell->db, 2, u"1405/01/03"_s, 200000, 1, QVariant(), u"0"_s);
    SmsImportWindow window(m_shell->context);
    window.setAccountId(SmsFixture::Bank);
    window.show();
    readWeek(window);

    auto *grid = window.findChild<SmsDraftGrid *>(u"grdDrafts"_s);
    // A draft already stored arrives unticked, so saving straight away does not enter it twice.
    QVERIFY(!grid->isTicked(2));
    QCOMPARE(cellText(window, 2, SmsDraftGrid::MarkColumn), SmsDraftGrid::StoredMark);
    // The balance is the same as without the stored copy: the purchase counts once, from the
    // database. Counting the draft as well would give 10,300,000.
    QCOMPARE(cellText(window, 2, SmsDraftGrid::ProgramBalanceColumn), u"10,500,000"_s);
    // The marking colours are light in every skin, so a marked cell's text is dark; an unmarked
    // row keeps the skin's own.
    QCOMPARE(grid->item(2, SmsDraftGrid::TitleColumn)->foreground().color(), QColor(Qt::black));
    QCOMPARE(grid->item(5, SmsDraftGrid::BankBalanceColumn)->foreground().color(), QColor(Qt::black));
    QCOMPARE(grid->item(0, SmsDraftGrid::TitleColumn)->foreground().style(), Qt::NoBrush);

    // Unticking the receipt of 1,000,000 takes it out of every balance after it.
    grid->item(1, SmsDraftGrid::TickColumn)->setCheckState(Qt::Unchecked);
    // The unticked row still shows a balance, 10,700,000 less its own 1,000,000. The bank's figure
    // includes the receipt, so the first difference moves up to this row.
    QCOMPARE(cellText(window, 1, SmsDraftGrid::ProgramBalanceColumn), u"9,700,000"_s);
    QCOMPARE(cellText(window, 1, SmsDraftGrid::MarkColumn), SmsDraftGrid::FirstDifferenceMark);
    // Marks add up in one cell, joined by a comma: row 2 is both stored and, now that the receipt
    // is out, different from the bank.
    QCOMPARE(cellText(window, 2, SmsDraftGrid::MarkColumn),
             SmsDraftGrid::StoredMark + u"، "_s + SmsDraftGrid::DiffersMark);
    // Row 5 held the first-difference mark until now and drops to the plain one, since an earlier
    // row has taken it.
    QCOMPARE(cellText(window, 5, SmsDraftGrid::MarkColumn), SmsDraftGrid::DiffersMark);
    grid->item(1, SmsDraftGrid::TickColumn)->setCheckState(Qt::Checked);
    QCOMPARE(cellText(window, 1, SmsDraftGrid::MarkColumn), QString());
    // The dark text set for a marked cell has to be withdrawn with the mark, or it would stay
    // black on a dark skin.
    QCOMPARE(grid->item(1, SmsDraftGrid::MarkColumn)->foreground().style(), Qt::NoBrush);
    QCOMPARE(cellText(window, 5, SmsDraftGrid::MarkColumn), SmsDraftGrid::FirstDifferenceMark);
}

void TestSmsImportWindow::savesTheTickedDraftsWithTheChoices()
{
    Database &db = m_shell->db;
    // The group, tag and family member are stored before the window is built, so that its picker
    // and lists have them to offer.
    db.exec(u"INSERT INTO \"Groups\" (GrpCode, GrpTitle, GrpType) VALUES (10, 'خوراک', '0')"_s);
    db.exec(u"INSERT INTO Tags (TagId, TagTitle, TagIcon) VALUES (6, 'سفر', 0)"_s);
    db.exec(u"INSERT INTO Family (FamilyId, FamilyName, FamilyIcon) VALUES (4, 'مریم', 0)"_s);
    SmsImportWindow window(m_shell->context);
    window.setAccountId(SmsFixture::Bank);
    window.show();
    readWeek(window);

    auto *grid = window.findChild<SmsDraftGrid *>(u"grdDrafts"_s);
    // Making a row current loads its draft into the edit fields, and what is chosen there goes
    // back to that same row.
    grid->setCurrentCell(2, SmsDraftGrid::DateColumn);
    QCOMPARE(window.findChild<QLineEdit *>(u"edtTitle"_s)->text(), u"خرید"_s);
    auto *title = window.findChild<QLineEdit *>(u"edtTitle"_s);
    // Selecting the old title first lets the typed one replace it.
    title->selectAll();
    typeText(title, u"نان و شیر"_s);
    ModalWatchdog watchdog;
    // Set before the click, because the click does not return until the picker closes. The
    // callback runs while the picker is open and closes it by approving.
    watchdog.whenModal([](QWidget *modal) {
        auto *picker = qobject_cast<GroupPicker *>(modal);
        QVERIFY(picker);
        // The purchase is saved with type 0, and the picker has to offer groups of that same type;
        // group 10 was inserted as one.
        QCOMPARE(picker->groupType(), u"0"_s);
        QVERIFY(picker->findChild<RowView *>(u"tvGroups"_s)->locate(u"10"_s));
        picker->actionApprove()->trigger();
    });
    window.findChild<QPushButton *>(u"btnGroup"_s)->click();
    // Without this check a picker that never opened would leave the callback's own checks unrun
    // and unnoticed.
    QVERIFY(watchdog.fired());
    auto *tags = window.findChild<QComboBox *>(u"cbTag"_s);
    const int trip = tags->findText(u"سفر"_s);
    // Rules out both -1, for a tag not found, and the entry at index 0.
    QVERIFY(trip > 0);
    tags->setCurrentIndex(trip);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the test sends the signal itself.
    emit tags->activated(trip);
    auto *family = window.findChild<QComboBox *>(u"cbFamily"_s);
    family->setCurrentIndex(1);
    emit family->activated(1);
    QCOMPARE(cellText(window, 2, SmsDraftGrid::GroupColumn), u"خوراک"_s);
    QCOMPARE(cellText(window, 2, SmsDraftGrid::TagColumn), u"سفر"_s);
    QCOMPARE(cellText(window, 2, SmsDraftGrid::FamilyColumn), u"مریم"_s);
    // Only the receipt of the 2nd and the purchase stay ticked.
    for (const int row : {0, 3, 4, 5, 6})
        grid->item(row, SmsDraftGrid::TickColumn)->setCheckState(Qt::Unchecked);
    // Back on another row and again on the purchase: its choices are kept.
    grid->setCurrentCell(0, SmsDraftGrid::DateColumn);
    grid->setCurrentCell(2, SmsDraftGrid::DateColumn);
    QCOMPARE(title->text(), u"نان و شیر"_s);
    QCOMPARE(tags->currentIndex(), trip);

    window.actionSave()->trigger();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(window.saved());
    // Numbering goes on from the fixture's transaction 1, which the query below leaves out as
    // well.
    QCOMPARE(window.savedIds(), (QStringList{u"2"_s, u"3"_s}));
    // The range spans only the ticked rows, from the receipt on the 2nd to the purchase on the
    // 3rd, not the whole week.
    QCOMPARE(window.savedFrom(), u"1405/01/02"_s);
    QCOMPARE(window.savedTo(), u"1405/01/03"_s);
    // The sound plays once for the save, not once for each of the two rows.
    QCOMPARE(m_shell->cashSound.plays(), 1);

    QSqlQuery query =
        db.exec(u"SELECT TransDate, TransAmount, AccIDPayer, AccIdReceiver, TransType, TransTitle, "
                "GrpCode, TagId, FamilyId FROM Transactions WHERE TransId > 1 ORDER BY TransId"_s);
    QStringList rows;
    while (query.next()) {
        QStringList cells;
        // Nine cells for the nine selected columns, in their order; the joined text compares a
        // whole transaction at once.
        for (int c = 0; c < 9; ++c)
            cells << sqlValueText(query.value(c));
        rows << cells.join(u'|');
    }
    // Empty places stand for values not set. The receipt has a receiver but no payer, group, tag
    // or family member; the purchase has a payer but no receiver, and carries the choices made
    // above.
    QCOMPARE(rows, (QStringList{u"1405/01/02|1000000||1|1|واریز|||"_s,
                                u"1405/01/03|200000|1||0|نان و شیر|10|6|4"_s}));
}

void TestSmsImportWindow::refusesToReadWithoutAnAccount()
{
    SmsImportWindow window(m_shell->context);
    window.show();
    // The answer has to wait in the queue before the read button is clicked, since the message
    // comes up during that click.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    readWeek(window);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{SmsImportWindow::NoAccountMessage});
    QCOMPARE(window.findChild<SmsDraftGrid *>(u"grdDrafts"_s)->rowCount(), 0);
    // With no drafts read there is nothing to save, so the action stays disabled.
    QVERIFY(!window.actionSave()->isEnabled());
}

void TestSmsImportWindow::bankInDollarsIsRefusedWhenChosen()
{
    // The currency is changed before the window exists, so both ways of choosing the account below
    // meet a bank kept in dollars.
    SmsFixture::keepBankInDollars(m_shell->db);
    SmsImportWindow window(m_shell->context);
    // Preset by the ledger on that account, the window opens without one.
    window.setAccountId(SmsFixture::Bank);
    QCOMPARE(window.accountId(), QString());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Taken in the picker, it is refused with the reason and the choice stays empty.
    ModalWatchdog watchdog;
    watchdog.whenModal([](QWidget *modal) {
        auto *picker = qobject_cast<AccountPicker *>(modal);
        QVERIFY(picker);
        QVERIFY(picker->findChild<RowView *>(u"DBGrid1"_s)->locate(SmsFixture::Bank));
        picker->actionApprove()->trigger();
    });
    // One click opens the picker and then the refusal, so the answer to the message has to be
    // queued along with the callback.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    auto *button = window.findChild<QPushButton *>(u"btnAccount"_s);
    button->click();
    QVERIFY(watchdog.fired());
    // The list holds exactly one text, which also shows that the preset above was turned down
    // without a message.
    QCOMPARE(
        MessageDlgRtlSeam::shownTexts(),
        QStringList{
            u"حساب «بانک ملت» به «دلار» است؛ مبلغ پیامک‌های بانک به ریال است و فقط به "
            "حساب ریالی وارد می‌شود"_s});
    QCOMPARE(window.accountId(), QString());
    // The button must not go on showing the refused bank; its caption has to agree with the empty
    // account.
    QCOMPARE(button->text(), AccountChooser::noneCaption());
}

void TestSmsImportWindow::menuItemOpensTheWindowOnTheLedgersAccount()
{
    // The main window opens the database itself; the week's ledger is written beforehand.
    m_shell.reset();
    TestShell shell(OpenDatabase::No);
    {
        // A connection with its own name, closed at the end of this block, so the main window
        // finds the filled database with no other connection left open by the test.
        Database db(u"fill"_s);
        shell.env.openDatabase(db);
        SmsFixture::fill(db);
    }
    // Declared before the window that refers to it, so it is destroyed after the window.
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    QCOMPARE(window.startUp(), MainWindow::StartResult::Ready);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // In "&پرونده", with the statement import after it, just before the separator above the exit
    // item.
    const QList<QAction *> entries = window.mainMenu().submenu(u"N1"_s)->actions();
    qsizetype at = -1;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i)->objectName() == u"actImportSms"_s)
            at = i;
    }
    // Covers both a missing item, where at is still -1, and a menu too short for the three entries
    // read after it.
    QVERIFY(at >= 0 && at + 3 < entries.size());
    QCOMPARE(entries.at(at + 1)->objectName(), u"actImportStatement"_s);
    QCOMPARE(entries.at(at + 2)->objectName(), u"N15"_s);
    QCOMPARE(entries.at(at + 3)->objectName(), u"N3"_s);
    QAction *item = entries.at(at);
    QCOMPARE(item->text(), u"ورود پیامک‌های بانک"_s);
    QVERIFY(item->isEnabled());

    // The ledger opens on the cash box (last in name order), which is no bank: the window opens
    // without an account; the user takes the bank, pastes the week and saves, and the ledger
    // then shows the bank over the days the new rows fall in.
    QCOMPARE(window.ledger()->currentAccountId(), SmsFixture::Cash);
    ModalWatchdog watchdog;
    QString savedFrom;
    QString savedTo;
    // Capturing by reference works because the trigger below returns only after the import window
    // has closed, while these strings are still in scope.
    watchdog.whenModal([this, &savedFrom, &savedTo](QWidget *modal) {
        auto *sms = qobject_cast<SmsImportWindow *>(modal);
        QVERIFY(sms);
        QCOMPARE(sms->accountId(), QString());
        sms->setAccountId(SmsFixture::Bank);
        readWeek(*sms);
        sms->actionSave()->trigger();
        // The dates are copied while the import window is still open, so the checks after the
        // trigger do not need to reach it.
        savedFrom = sms->savedFrom();
        savedTo = sms->savedTo();
    });
    item->trigger();
    QVERIFY(watchdog.fired());
    // A failed check inside the callback only leaves the callback, so an empty date here tells
    // that it stopped before the save was finished.
    QVERIFY(!savedFrom.isEmpty());
    QCOMPARE(window.ledger()->currentAccountId(), SmsFixture::Bank);
    // The ledger's date fields have to take over the range of the saved rows, or the new
    // transactions could lie outside the days shown.
    QCOMPARE(window.findChild<SolarDateEdit *>(u"edtDateFrom"_s)->text(), savedFrom);
    QCOMPARE(window.findChild<SolarDateEdit *>(u"edtDateTo"_s)->text(), savedTo);
}

QTEST_MAIN(TestSmsImportWindow)
#include "tst_smsimportwindow.moc"
