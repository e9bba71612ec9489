/*
 * Drives the recurring-transaction windows with Qt Test and checks both what they show and what
 * reaches the database. init builds a fixture, pins the clock and inserts two accounts; the
 * helpers work on that same database until cleanup drops it. A modal dialog holds up the action
 * that opens it, so a test arms a ModalWatchdog with the dialog's steps first, triggers the
 * action, then checks that the watchdog fired. Message boxes are answered ahead through
 * MessageDlgRtlSeam, which also records their texts. The main window test gives up the fixture and
 * runs on a shell of its own.
 */
#include "../reference/ReferenceGuiFixture.h"
#include "ModalWatchdog.h"
#include "app/MainWindow.h"
#include "calendar/Clock.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "core/recurring/RecurringPosting.h"
#include "core/recurring/RecurringStore.h"
#include "core/reference/Accounts.h"
#include "core/transactions/TransactionStore.h"
#include "core/transactions/TransactionValidation.h"
#include "core/units/AccountUnit.h"
#include "core/units/UnitStore.h"
#include "forms/ledger/LedgerModel.h"
#include "forms/ledger/LedgerView.h"
#include "forms/recurring/RecurringDueWatcher.h"
#include "forms/recurring/RecurringDueWindow.h"
#include "forms/recurring/RecurringEditor.h"
#include "forms/recurring/RecurringOccurrenceEditor.h"
#include "forms/recurring/RecurringWindow.h"
#include "ui/AccountChooser.h"
#include "ui/EntryEdit.h"
#include "ui/RowView.h"
#include "ui/SolarDateEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace Qt::StringLiterals;

// The rule editor with its preview, the list window, and the due window as the user drives them:
// ticks, a changed amount and date, a skip and one write of the ticked occurrences. Today is
// 1404/04/15 (2025-07-06).
class TestRecurringWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editorChecksPreviewsAndSaves();
    void editorCountsInThePayersUnit();
    void dueWindowTicksChangesSkipsAndWrites();
    void watcherWritesAutomaticRulesAndAsksForTheRest();
    void mainWindowOffersTheListAndARuleFromALedgerRow();

private:
    // Rent of 12,000,000 from the bank on the 1st from 1404/02/01; 02/01, 03/01 and 04/01 are due.
    QString addRent(bool automatic = false);
    // Counts with SQL, so a test sees what was stored and not what a window shows. A query that
    // yields no row gives -1, which matches no expected count.
    int transactionCount();

    // Owns the database and context the windows work on. The windows are locals of a test
    // function, so they are gone before cleanup resets this.
    std::unique_ptr<ReferenceGuiFixture> m_fixture;
    // Account keys from init, valid only in the current fixture's database.
    QString m_bank;
    QString m_landlord;
};

// Qt Test calls this once before the first test function, so the look is set before a window is
// built.
void TestRecurringWindows::initTestCase()
{
    ReferenceGuiFixture::setUpApplication();
}

// Runs before each test function, and cleanup after it even when a check has failed, so rows and
// clock do not leak from one test into the next.
void TestRecurringWindows::init()
{
    m_fixture = std::make_unique<ReferenceGuiFixture>();
    Clock::setFixedNow(QDateTime(QDate(2025, 7, 6), QTime(9, 30)));
    // The values are name, description, kind (2 is a bank account), opening amount and its side.
    // An opening amount of 0 adds no transaction, so transactionCount starts at 0.
    m_bank = Accounts::insertAccount(m_fixture->db, {u"بانک ملت"_s, {}, 2, 0, false});
    m_landlord = Accounts::insertAccount(m_fixture->db, {u"موجر"_s, {}, 0, 0, false});
}

void TestRecurringWindows::cleanup()
{
    // A null date and time replaces the pinned one, so the fixed day ends with the test.
    Clock::setFixedNow(QDateTime());
    m_fixture.reset();
}

// Goes through the store and not the editor, so the due window and the watcher are tested apart
// from it. Unit, step and count keep their defaults, which make the rule monthly with no early
// end. Returns the new rule's key.
QString TestRecurringWindows::addRent(bool automatic)
{
    RecurringRule rule;
    rule.transaction.title = u"اجارهٔ خانه"_s;
    rule.transaction.amount = 12000000;
    rule.transaction.payerId = m_bank;
    rule.transaction.receiverId = m_landlord;
    rule.schedule.start = u"1404/02/01"_s;
    rule.schedule.monthDay = RecurringMonthDay::FixedDay;
    rule.schedule.day = 1;
    rule.automatic = automatic;
    return RecurringStore::insert(m_fixture->db, rule);
}

int TestRecurringWindows::transactionCount()
{
    QSqlQuery query = m_fixture->db.exec(u"SELECT Count(*) FROM Transactions"_s);
    return query.next() ? query.value(0).toInt() : -1;
}

// Takes one editor through two refused saves and a good one: first no payer, then a receiver in
// another unit, then a complete rule whose schedule is checked through the preview before it is
// stored.
void TestRecurringWindows::editorChecksPreviewsAndSaves()
{
    const QString dollarAccount = Accounts::insertAccount(m_fixture->db, {u"دلار نقد"_s, {}, 1, 0, false});
    AccountUnit::setAccountUnit(m_fixture->db, dollarAccount,
                                UnitStore::add(m_fixture->db, u"دلار"_s, u"$"_s, 2));
    RecurringWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.view()->rowCount(), 0);
    // Edit needs a current row, so an empty list keeps it off.
    QVERIFY(!window.actionEdit()->isEnabled());

    ModalWatchdog watchdog;
    // Capturing by reference holds because the steps run inside the trigger below, while these
    // locals still live. A failing check in here returns from the lambda only, not from the test
    // function.
    watchdog.whenModal([&](QWidget *modal) {
        auto *editor = qobject_cast<RecurringEditor *>(modal);
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), u"تراکنش تکراری [ جدید ]"_s);
        // A new rule starts today, monthly: the preview is today's day each month.
        QCOMPARE(editor->previewDates().mid(0, 3),
                 (QStringList{u"1404/04/15"_s, u"1404/05/15"_s, u"1404/06/15"_s}));

        // The transaction dialog's first check: a payment needs its payer.
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        // The answer has to be queued before this, since the message box opens inside the trigger.
        editor->actionSave()->trigger();
        QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{TransactionValidation::PayerMissingMessage});
        // The payer's box comes first, the receiver's second.
        AccountChooser *payer = editor->findChildren<AccountChooser *>().value(0);
        QVERIFY(payer);
        // The focus may move only once events are processed, so it is waited for.
        QTRY_COMPARE(QApplication::focusWidget(), payer->chooseButton());
        payer->setAccount(m_bank, u"بانک ملت"_s);
        typeText(namedChild<EntryEdit>(editor, "edtTransTitle"), u"قبض تلفن"_s);
        namedChild<EntryEdit>(editor, "edtTransAmount")->setText(u"850000"_s);
        // A rule keeps one amount: the engine refuses one that reaches an account in dollars.
        AccountChooser *receiver = editor->findChildren<AccountChooser *>().value(1);
        receiver->setAccount(dollarAccount, u"دلار نقد"_s);
        // Forgets the payer message; with it still recorded, the comparison with a single text
        // below would fail.
        MessageDlgRtlSeam::reset();
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        editor->actionSave()->trigger();
        QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{RecurringStore::CrossUnitMessage});
        QTRY_COMPARE(QApplication::focusWidget(), receiver->chooseButton());
        // Back to an account in the payer's unit, or the last save would be refused as well.
        receiver->setAccount(m_landlord, u"موجر"_s);

        // Every two months on the last day, from 1403/11/01: Esfand of the leap 1403 has 30 days.
        auto *start = namedChild<SolarDateEdit>(editor, "edtStartDate");
        // Selected first, so the typing replaces today's date instead of adding to it.
        start->edit()->selectAll();
        typeText(start->edit(), u"1403/11/01"_s);
        namedChild<QSpinBox>(editor, "seEvery")->setValue(2);
        auto *monthDay = namedChild<QComboBox>(editor, "cbMonthDay");
        auto *day = namedChild<QSpinBox>(editor, "seDay");
        // The day number counts only for FixedDay, so its box follows the choice beside it: off at
        // first, on for FixedDay, off again for LastDay.
        QVERIFY(!day->isEnabled());
        // The enum value serves as the index, so the items must stand in the order of
        // RecurringMonthDay.
        monthDay->setCurrentIndex(static_cast<int>(RecurringMonthDay::FixedDay));
        QVERIFY(day->isEnabled());
        monthDay->setCurrentIndex(static_cast<int>(RecurringMonthDay::LastDay));
        QVERIFY(!day->isEnabled());
        // Steps of two from month 11 land on odd months: 01, 03 and 05 end on the 31st, 07, 09 and
        // 11 on the 30th. The start is the 1st, yet the first occurrence is 1403/11/30. With no
        // count set, ten dates are shown.
        QCOMPARE(editor->previewDates(),
                 (QStringList{u"1403/11/30"_s, u"1404/01/31"_s, u"1404/03/31"_s, u"1404/05/31"_s,
                              u"1404/07/30"_s, u"1404/09/30"_s, u"1404/11/30"_s, u"1405/01/31"_s,
                              u"1405/03/31"_s, u"1405/05/31"_s}));
        // Weekly has no day of the month to choose.
        auto *unit = namedChild<QComboBox>(editor, "cbUnit");
        unit->setCurrentIndex(static_cast<int>(RecurringUnit::Weeks));
        QVERIFY(!monthDay->isEnabled());
        // The detour through weeks must not lose LastDay or the step of 2: the preview below
        // repeats the earlier dates, cut to three by the count.
        unit->setCurrentIndex(static_cast<int>(RecurringUnit::Months));
        namedChild<QSpinBox>(editor, "seCount")->setValue(3);
        QCOMPARE(editor->previewDates(), (QStringList{u"1403/11/30"_s, u"1404/01/31"_s, u"1404/03/31"_s}));

        MessageDlgRtlSeam::reset();
        // No answer is queued, because a save that passes the checks asks nothing.
        editor->actionSave()->trigger();
        QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
    });
    // Returns after the editor has closed, so the list and the store can be checked right away.
    window.actionNew()->trigger();
    QVERIFY(watchdog.fired());

    QCOMPARE(window.view()->rowCount(), 1);
    // Read back through the store to check the written fields; the list has one row, so its
    // current key is the new rule's.
    const RecurringRule rule = *RecurringStore::load(m_fixture->db, window.view()->currentKey());
    QCOMPARE(rule.transaction.amount, 850000.0);
    QCOMPARE(rule.transaction.payerId, m_bank);
    QCOMPARE(rule.schedule.every, 2);
    QCOMPARE(rule.schedule.monthDay, RecurringMonthDay::LastDay);
    QCOMPARE(rule.schedule.count, 3);
    QVERIFY(!rule.automatic);
    // The next one on or after 1404/04/15 is none: the three ended on 1404/03/31.
    QCOMPARE(window.view()->currentRow().cells.at(1).text, u"850,000"_s);
    // This cell holds the next date, or this text when no occurrence is left.
    QCOMPARE(window.view()->currentRow().cells.at(2).text, u"پایان یافته"_s);
}

// A rule paid from a dollar account shows and saves its amount in dollars, cents included.
void TestRecurringWindows::editorCountsInThePayersUnit()
{
    const QString dollars = Accounts::insertAccount(m_fixture->db, {u"دلار نقد"_s, {}, 1, 0, false});
    AccountUnit::setAccountUnit(m_fixture->db, dollars, UnitStore::add(m_fixture->db, u"دلار"_s, u"$"_s, 2));
    RecurringRule rule;
    rule.transaction.title = u"اشتراک"_s;
    rule.transaction.amount = 12.5;
    // No receiver is set, so the payer alone decides the unit.
    rule.transaction.payerId = dollars;
    rule.schedule.start = u"1404/02/01"_s;
    const QString id = RecurringStore::insert(m_fixture->db, rule);
    RecurringEditor editor(m_fixture->context);
    // Mode and key are given before the window is shown, so it opens with the stored rule.
    editor.setEditMode(true);
    editor.setRuleId(id);
    QVERIFY(showActive(&editor));
    auto *amount = namedChild<EntryEdit>(&editor, "edtTransAmount");
    // Compared as an optional, so a box without a readable number fails here instead of passing
    // for 0.
    QCOMPARE(amount->numericValue(), std::optional<double>(12.5));
    amount->setAmount(7.25);
    editor.actionSave()->trigger();
    QVERIFY(editor.saved());
    QCOMPARE(RecurringStore::load(m_fixture->db, id)->transaction.amount, 7.25);

    RecurringWindow list(m_fixture->context);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Makes the rule's row current, which the read of currentRow depends on.
    QVERIFY(list.view()->locate(id));
    // The unit's symbol and decimals are shown here, where the rule in the earlier test read a
    // plain 850,000.
    QCOMPARE(list.view()->currentRow().cells.at(1).text, u"7.25 $"_s);
    // An occurrence confirmed with another amount keeps its cents, and the check is in dollars.
    RecurringOccurrence occurrence;
    // Built by hand as a due occurrence: the rule's key, the scheduled date, and the rule's
    // transaction dated that day. The two dates are separate fields, because the user may write an
    // occurrence on another day.
    occurrence.ruleId = id;
    occurrence.occurrenceDate = u"1404/02/01"_s;
    occurrence.transaction = RecurringStore::load(m_fixture->db, id)->transaction;
    occurrence.transaction.date = occurrence.occurrenceDate;
    RecurringOccurrenceEditor confirm(m_fixture->context, occurrence);
    QVERIFY(showActive(&confirm));
    auto *changed = namedChild<EntryEdit>(&confirm, "edtTransAmount");
    QCOMPARE(changed->numericValue(), std::optional<double>(7.25));
    changed->setAmount(8.75);
    confirm.actionSave()->trigger();
    QVERIFY(confirm.saved());
    // Read from the editor, which only hands back the changed occurrence; writing it is the due
    // window's work.
    QCOMPARE(confirm.occurrence().transaction.amount, 8.75);
}

// The three rents take three paths: the first stays as it is, the second is changed, the third
// skipped. That must end in two transactions, nothing left due and a rule with its old amount.
void TestRecurringWindows::dueWindowTicksChangesSkipsAndWrites()
{
    const QString ruleId = addRent();
    RecurringDueWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget *grid = window.grid();
    QCOMPARE(grid->topLevelItemCount(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(grid->topLevelItem(row)->checkState(0), Qt::Checked);
    QCOMPARE(grid->topLevelItem(0)->text(0), u"1404/02/01"_s);

    // Space unticks the current occurrence and ticks it again.
    grid->setFocus();
    // Space acts on the current item. The second press matters beyond its own check, since the row
    // has to be ticked for the write at the end.
    grid->setCurrentItem(grid->topLevelItem(0));
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(grid->topLevelItem(0)->checkState(0), Qt::Unchecked);
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(grid->topLevelItem(0)->checkState(0), Qt::Checked);

    // The second is written two days late and higher.
    grid->setCurrentItem(grid->topLevelItem(1));
    ModalWatchdog change;
    change.whenModal([&](QWidget *modal) {
        auto *editor = qobject_cast<RecurringOccurrenceEditor *>(modal);
        QVERIFY(editor);
        namedChild<SolarDateEdit>(editor, "edtTransDate")->setText(u"1404/03/03"_s);
        namedChild<EntryEdit>(editor, "edtTransAmount")->setText(u"12500000"_s);
        editor->actionSave()->trigger();
    });
    // The click returns after the editor has closed, so the grid can be checked at once.
    QTest::mouseClick(namedChild<QPushButton>(&window, "btnChange"), Qt::LeftButton);
    QVERIFY(change.fired());
    // Column 1 is the date the transaction will get and column 3 its amount.
    QCOMPARE(grid->topLevelItem(1)->text(1), u"1404/03/03"_s);
    QCOMPARE(grid->topLevelItem(1)->text(3), u"12,500,000"_s);

    // The third is skipped after a question: nothing written, the rule moves on.
    grid->setCurrentItem(grid->topLevelItem(2));
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    QTest::mouseClick(namedChild<QPushButton>(&window, "btnSkip"), Qt::LeftButton);
    // A single recorded text also shows that the change before it raised no message.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{RecurringDueWindow::skipQuestion()});
    QCOMPARE(grid->topLevelItemCount(), 2);
    // This covers the change too: it is held in the window until btnPost writes it.
    QCOMPARE(transactionCount(), 0);
    // The change is kept across the reload.
    QCOMPARE(grid->topLevelItem(1)->text(3), u"12,500,000"_s);

    QTest::mouseClick(namedChild<QPushButton>(&window, "btnPost"), Qt::LeftButton);
    QVERIFY(window.written());
    QVERIFY(!window.isVisible());
    // The dates are text, but year first and padded with zeros, so ordering them as text gives the
    // order in time.
    QSqlQuery rows =
        m_fixture->db.exec(u"SELECT TransDate, TransAmount FROM Transactions ORDER BY TransDate"_s);
    QVERIFY(rows.next());
    QCOMPARE(rows.value(0).toString(), u"1404/02/01"_s);
    QCOMPARE(rows.value(1).toDouble(), 12000000.0);
    QVERIFY(rows.next());
    QCOMPARE(rows.value(0).toString(), u"1404/03/03"_s);
    QCOMPARE(rows.value(1).toDouble(), 12500000.0);
    QVERIFY(!rows.next());
    // Written and skipped occurrences both count as dealt with, even the one written on 03/03 for
    // 03/01.
    QVERIFY(RecurringPosting::due(m_fixture->db, u"1404/04/15"_s).isEmpty());
    // The higher amount belonged to one occurrence; the rule keeps its own for the next ones.
    QCOMPARE(RecurringStore::load(m_fixture->db, ruleId)->transaction.amount, 12000000.0);
}

void TestRecurringWindows::watcherWritesAutomaticRulesAndAsksForTheRest()
{
    addRent(true);
    // automatic keeps its default, so this rule has to ask. Starting on 1404/04/10, it has one
    // occurrence due by 04/15; the next comes a month later.
    RecurringRule phone;
    phone.transaction.title = u"قبض تلفن"_s;
    phone.transaction.amount = 850000;
    phone.transaction.payerId = m_bank;
    phone.schedule.start = u"1404/04/10"_s;
    RecurringStore::insert(m_fixture->db, phone);

    // Takes the main window's place. Declared before the watcher, it is destroyed after it.
    QWidget main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    RecurringDueWatcher watcher(m_fixture->context, &main);
    int written = 0;
    connect(&watcher, &RecurringDueWatcher::written, this, [&] { ++written; });
    watcher.checkNow();
    // The three rents were written without asking; the phone bill waits for the user.
    QCOMPARE(transactionCount(), 3);
    // One signal for the whole pass, not one for each of the three transactions.
    QCOMPARE(written, 1);
    QVERIFY(watcher.dueWindow());
    QTRY_COMPARE(watcher.dueWindow()->dueCount(), 1);
    // Not modal, so checkNow has returned while the window is still open.
    QVERIFY(!watcher.dueWindow()->isModal());
    watcher.dueWindow()->close();
    // The window may go only after events run. Waiting for that lets the next check tell a new
    // window from this one.
    QTRY_VERIFY(!watcher.dueWindow());
    // Once a day: the same day asks no more.
    watcher.checkNow();
    QVERIFY(!watcher.dueWindow());
    // Only 14 hours and 35 minutes after the last check, but on a new date: the watcher goes by
    // the day, not by elapsed time. The bill was not confirmed, so it is still due.
    Clock::setFixedNow(QDateTime(QDate(2025, 7, 7), QTime(0, 5)));
    watcher.checkNow();
    QVERIFY(watcher.dueWindow());
    watcher.dueWindow()->close();
}

void TestRecurringWindows::mainWindowOffersTheListAndARuleFromALedgerRow()
{
    // The main window brings its own database, so the fixture's goes first; m_bank and m_landlord
    // mean nothing from here on. The reset in cleanup then finds an empty pointer and does
    // nothing.
    m_fixture.reset();
    // The database stays closed here because startUp opens it, so the inserts have to come after
    // that call.
    TestShell shell(OpenDatabase::No);
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    QCOMPARE(window.startUp(), MainWindow::StartResult::Ready);
    const QString bank = Accounts::insertAccount(shell.db, {u"بانک ملت"_s, {}, 2, 0, false});
    TransactionInput charge;
    charge.title = u"شارژ ساختمان"_s;
    charge.date = u"1404/04/10"_s;
    charge.amount = 5000000;
    charge.payerId = bank;
    TransactionStore::insert(shell.db, charge);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.ledger()->model().rowCount(), 1);

    auto *list = window.findChild<QAction *>(u"actRecurring"_s);
    QVERIFY(list);
    QVERIFY(window.mainMenu().submenu(u"N1"_s)->actions().contains(list));
    ModalWatchdog opened;
    opened.whenModal([&](QWidget *modal) {
        QCOMPARE(modal->objectName(), u"frmRecurring"_s);
        QCOMPARE(modal->windowTitle(), RecurringWindow::Caption);
        modal->close();
    });
    list->trigger();
    QVERIFY(opened.fired());

    // The row's transaction becomes a new rule, from the month after it.
    auto *repeat = window.findChild<QAction *>(u"actRepeatTransaction"_s);
    QVERIFY(repeat);
    // The action works on the ledger's current row, which must be there without a click.
    QVERIFY(window.ledger()->currentRow() >= 0);
    ModalWatchdog editing;
    editing.whenModal([&](QWidget *modal) {
        auto *editor = qobject_cast<RecurringEditor *>(modal);
        QVERIFY(editor);
        QCOMPARE(namedChild<EntryEdit>(editor, "edtTransTitle")->text(), u"شارژ ساختمان"_s);
        QCOMPARE(namedChild<EntryEdit>(editor, "edtTransAmount")->text(), u"5,000,000"_s);
        // The row is dated 1404/04/10, so the rule starts on 05/10 and keeps the 10th. Starting on
        // the row's own date would make the charge already in the ledger due again.
        QCOMPARE(editor->previewDates().mid(0, 2), (QStringList{u"1404/05/10"_s, u"1404/06/10"_s}));
        editor->actionSave()->trigger();
    });
    repeat->trigger();
    QVERIFY(editing.fired());
    const QList<RecurringRule> rules = RecurringStore::all(shell.db);
    QCOMPARE(rules.size(), 1);
    QCOMPARE(rules.first().transaction.payerId, bank);
    QCOMPARE(rules.first().schedule.start, u"1404/05/10"_s);
    QVERIFY(RecurringPosting::due(shell.db, u"1404/04/15"_s).isEmpty());
}

// Supplies main(). The moc file is included below because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(TestRecurringWindows)
#include "tst_recurringwindows.moc"
