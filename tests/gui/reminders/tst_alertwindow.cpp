/*
 * Checks the alert window for due reminders, both opened directly and through the watcher that
 * opens it on a timer. init() fixes the clock and stores six reminders, whose keys 1 to 6 the
 * tests refer to. The tests press the window's buttons and compare what the grid shows with what
 * the store still holds; the sixth reminder, not yet due, is in the store but not in the grid.
 */
#include "../reference/ReferenceGuiFixture.h"
#include "ModalWatchdog.h"
#include "calendar/Clock.h"
#include "core/AddReminder.h"
#include "core/DisplayFormat.h"
#include "core/loans/LoanTexts.h"
#include "core/reminders/ReminderStore.h"
#include "forms/reminders/ReminderAlertWindow.h"
#include "forms/reminders/ReminderSound.h"
#include "forms/reminders/ReminderWatcher.h"
#include "ui/RowView.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// The alert window over five due reminders and one still waiting, with the clock fixed at
// 15 March 2011 12:00: what it lists, dismissing the selected or the current ones, dismissing all,
// postponing, and the main window's check that opens it without taking the keyboard from
// someone typing elsewhere.
class TestAlertWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsTheDueOnesByDueDate();
    void listsInTheDisplayChoice();
    void dismissTwoOfFiveSelected();
    void dismissWithNoneSelectedTakesTheCurrent();
    void declinedDismissKeepsThemAll();
    void dismissAllClosesTheWindow();
    void snoozeAllClosesTheWindow();
    void watcherOpensTheWindowWhenSomethingIsDue();
    void alertLeavesTheKeyboardWhereTheUserTypes();
    void watcherWaitsWhileAModalWindowIsOpen();
    void enterNeverDismisses();

private:
    QStringList remainingIds() const;
    void selectKeys(RowView *grid, const QStringList &keys) const;

    std::unique_ptr<ReferenceGuiFixture> m_fixture;
    // Noon, so a reminder set for 09:00 the same day is already due and one for 09:00 the next day
    // is not.
    const QDateTime m_now{QDate(2011, 3, 15), QTime(12, 0, 0)};
};

void TestAlertWindow::initTestCase()
{
    ReferenceGuiFixture::setUpApplication();
}

// Of the things the reminders refer to, only cheque 9 and the instalment of loan 4 are stored
// here, so two of the five due rows show an amount and the rest stay blank. Every reminder is set
// for 09:00 on its date.
void TestAlertWindow::init()
{
    m_fixture = std::make_unique<ReferenceGuiFixture>();
    Clock::setFixedNow(m_now);
    Database &db = m_fixture->db;
    db.exec(QStringLiteral("INSERT INTO Checks (ChkID, ChkAmount) VALUES (9, 750000)"));
    db.exec(QStringLiteral(
        "INSERT INTO LoanTerms (LoanId, TermNo, DueDate, TermValue) VALUES (4, 1, '1390/01/10', "
        "2600000)"));
    // RemIds 1-5 are due, 6 waits until tomorrow.
    const struct
    {
        const char16_t *title;
        // "2" is listed as a cheque, "1" as an instalment.
        const char *type;
        const char *reference;
        // The day the reminder goes off, in the Gregorian calendar; together with the time it
        // decides what is due.
        const char *date;
        // The date shown in the list and sorted by, in the Persian calendar; it plays no part in
        // whether the reminder is due.
        const char *dueDate;
    } reminders[] = {
        {u"چک شماره 1", "2", "9", "2011/03/14", "1390/01/05"},
        {u"قسط شماره 1 وام مسکن", "1", "4", "2011/03/05", "1390/01/10"},
        {u"چک شماره 3", "2", "8", "2011/03/15", "1389/12/28"},
        {u"چک شماره 4", "2", "7", "2011/03/01", "1390/01/20"},
        {u"چک شماره 5", "2", "6", "2011/03/10", "1390/01/01"},
        {u"چک شماره 6", "2", "5", "2011/03/16", "1390/01/02"},
    };
    // Keys are handed out in array order, so moving an entry changes the key by which the tests
    // know it.
    for (const auto &reminder : reminders)
        addReminder(db, QString::fromUtf16(reminder.title), QString::fromLatin1(reminder.type),
                    QString::fromLatin1(reminder.reference), QString::fromLatin1(reminder.date),
                    QStringLiteral("09:00:00"), QString::fromLatin1(reminder.dueDate));
}

void TestAlertWindow::cleanup()
{
    // Both settings are static and outlive the fixture: left alone, the Persian digits and tomans
    // of listsInTheDisplayChoice() would show up in the next test.
    Clock::setFixedNow(QDateTime());
    DisplayFormat::setCurrent({});
    m_fixture.reset();
}

// Reads the store, not the grid, so the waiting reminder is included. The sort makes the result
// independent of the store's order; as text it matches number order because the keys have one
// digit.
QStringList TestAlertWindow::remainingIds() const
{
    QStringList ids;
    for (const ReminderRow &row : ReminderStore::all(m_fixture->db))
        ids << row.remId;
    ids.sort();
    return ids;
}

// locate() makes the row it finds current, which can change the selection, so the rows are
// collected first and selected together at the end. The last key located stays the current row: 4
// after {"2", "4"}.
void TestAlertWindow::selectKeys(RowView *grid, const QStringList &keys) const
{
    QList<QTreeWidgetItem *> items;
    for (const QString &key : keys) {
        QVERIFY(grid->locate(key));
        items << grid->currentItem();
    }
    grid->clearSelection();
    for (QTreeWidgetItem *item : items)
        item->setSelected(true);
}

// Rows come by due date, not by key or by the day they went off: the keys run 3, 5, 1, 2, 4, from
// 1389/12/28 to 1390/01/20.
void TestAlertWindow::listsTheDueOnesByDueDate()
{
    ReminderSound sound;
    ReminderAlertWindow window(m_fixture->context, &sound);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("هشدار‌ها و اخطار‌ها"));
    // The sound plays once for the window, not once for each reminder.
    QCOMPARE(sound.playCount(), 1);

    QStringList rows;
    for (int i = 0; i < window.grid()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = window.grid()->topLevelItem(i);
        rows << item->text(0) + u'|' + item->text(1) + u'|' + item->text(2) + u'|' + item->text(3);
        // A title longer than its column is cut there; its tooltip keeps the whole of it.
        QCOMPARE(item->toolTip(0), item->text(0));
    }
    // Cheque 8 and 7 no longer exist: no amount.
    QCOMPARE(rows, (QStringList{QStringLiteral("چک شماره 3|1389/12/28||چک"),
                                QStringLiteral("چک شماره 5|1390/01/01||چک"),
                                QStringLiteral("چک شماره 1|1390/01/05|750,000|چک"),
                                QStringLiteral("قسط شماره 1 وام مسکن|1390/01/10|2,600,000|قسط"),
                                QStringLiteral("چک شماره 4|1390/01/20||چک")}));

    auto *snooze = namedChild<QComboBox>(&window, "cbSnooz");
    QCOMPARE(snooze->count(), 23);
    QCOMPARE(snooze->currentText(), QStringLiteral("5 دقیقه دیگر"));
}

// The instalment's title was composed in Latin rials; it is listed, with its due date and
// amount, in Persian digits and tomans.
void TestAlertWindow::listsInTheDisplayChoice()
{
    Database &db = m_fixture->db;
    db.exec(QStringLiteral("DELETE FROM Reminders"));
    addReminder(db, LoanTexts::reminderTitle(1, QStringLiteral("مسکن"), 2600000), QStringLiteral("1"),
                QStringLiteral("4"), QStringLiteral("2011/03/05"), QStringLiteral("09:00:00"),
                QStringLiteral("1390/01/10"));
    // Set after the title is composed, so the stored text is in Latin rials and the conversion has
    // to happen on listing.
    DisplayFormat::setCurrent({true, true});

    ReminderSound sound;
    ReminderAlertWindow window(m_fixture->context, &sound);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.grid()->topLevelItemCount(), 1);
    const QTreeWidgetItem *item = window.grid()->topLevelItem(0);
    // The amount in the title is divided by ten, 2,600,000 rials to 260,000 tomans, while the
    // instalment's number 1 only changes its digit.
    QCOMPARE(item->text(0), QStringLiteral("قسط شماره ۱ وام مسکن به مبلغ ۲۶۰٬۰۰۰"));
    QCOMPARE(item->text(1), QStringLiteral("۱۳۹۰/۰۱/۱۰"));
    QCOMPARE(item->text(2), QStringLiteral("۲۶۰٬۰۰۰"));
    QCOMPARE(item->toolTip(0), item->text(0));
    // The file keeps the title as it was composed.
    QCOMPARE(ReminderStore::all(db).constFirst().remTitle,
             QStringLiteral("قسط شماره 1 وام مسکن به مبلغ 2,600,000"));
}

// Dismissing 2 and 4 leaves 1, 3, 5 and 6 in the store, but three rows in the grid, since 6 was
// never listed. With rows remaining, the window stays open.
void TestAlertWindow::dismissTwoOfFiveSelected()
{
    ReminderAlertWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    selectKeys(window.grid(), {QStringLiteral("2"), QStringLiteral("4")});

    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    namedChild<QPushButton>(&window, "btnDismiss")->click();
    QCOMPARE(
        MessageDlgRtlSeam::shownTexts(),
        QStringList{QStringLiteral(
            "آیا مایل به لغو کردن هشدار‌ها و اخطار‌های انتخاب شده هستید؟")});
    QCOMPARE(remainingIds(), (QStringList{"1", "3", "5", "6"}));
    QCOMPARE(window.grid()->rowCount(), 3);
    QVERIFY(window.isVisible());
}

void TestAlertWindow::dismissWithNoneSelectedTakesTheCurrent()
{
    ReminderAlertWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.grid()->locate(QStringLiteral("1")));
    // Drops the highlight but leaves the current row where it was, so row 1 is what the button
    // falls back on.
    window.grid()->clearSelection();

    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    namedChild<QPushButton>(&window, "btnDismiss")->click();
    QCOMPARE(remainingIds(), (QStringList{"2", "3", "4", "5", "6"}));
}

void TestAlertWindow::declinedDismissKeepsThemAll()
{
    ReminderAlertWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    MessageDlgRtlSeam::queueAnswer(MsgResult::No);
    namedChild<QPushButton>(&window, "btnDismiss")->click();
    MessageDlgRtlSeam::queueAnswer(MsgResult::No);
    namedChild<QPushButton>(&window, "btnDismissAll")->click();
    QCOMPARE(remainingIds().size(), 6);
    QVERIFY(window.isVisible());
}

// Dismisses all that is listed, not all that is stored: 6, due tomorrow, survives.
void TestAlertWindow::dismissAllClosesTheWindow()
{
    ReminderAlertWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    namedChild<QPushButton>(&window, "btnDismissAll")->click();
    QCOMPARE(
        MessageDlgRtlSeam::shownTexts(),
        QStringList{QStringLiteral(
            "آیا مایل به لغو کردن همه هشدار‌ها و اخطار‌ها هستید؟")});
    // Only the one still waiting is left.
    QCOMPARE(remainingIds(), QStringList{"6"});
    QVERIFY(!window.isVisible());
}

// Snoozing moves reminders instead of removing them, counted from the current time and not from
// their old 09:00. With none left due, the window closes.
void TestAlertWindow::snoozeAllClosesTheWindow()
{
    ReminderAlertWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grid()->selectAll();
    // Entry 11 stands for one day, as the new date checked below shows.
    namedChild<QComboBox>(&window, "cbSnooz")->setCurrentIndex(11);

    namedChild<QPushButton>(&window, "btnSnooz")->click();
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
    QVERIFY(!window.isVisible());
    // One day on, at the same time of day; they come back then.
    for (const ReminderRow &row : ReminderStore::all(m_fixture->db)) {
        if (row.remId != QLatin1String("6"))
            QCOMPARE(row.remDate + u' ' + row.remTime, QStringLiteral("2011/03/16 12:00:00"));
    }
    // A second before, only the one that was waiting until 09:00 tomorrow is due.
    QCOMPARE(ReminderStore::countDueAt(m_fixture->db, m_now.addSecs(24 * 3600 - 1)), 1);
    // At exactly noon all six count, so a reminder is due at its own second and not one after it.
    QCOMPARE(ReminderStore::countDueAt(m_fixture->db, m_now.addDays(1)), 6);
}

// Follows the timer through its states: planned with the first delay by start(), stopped while the
// alert is open, planned with the regular interval once it closes or when nothing is due.
void TestAlertWindow::watcherOpensTheWindowWhenSomethingIsDue()
{
    QWidget mainWindow;
    mainWindow.show();
    ReminderWatcher watcher(m_fixture->context, &mainWindow);
    watcher.start();
    QCOMPARE(std::chrono::milliseconds(watcher.timer().interval()), ReminderWatcher::FirstCheckDelay);
    QVERIFY(watcher.timer().isActive());

    watcher.checkNow();
    ReminderAlertWindow *window = watcher.alertWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->grid()->rowCount(), 5);
    QCOMPARE(watcher.sound().playCount(), 1);
    // No check while it is open, however often the timer would have fired.
    QVERIFY(!watcher.timer().isActive());
    watcher.checkNow();
    QCOMPARE(watcher.alertWindow(), window);
    QCOMPARE(watcher.sound().playCount(), 1);

    // Closing it without dismissing plans the next check, which opens it again.
    window->close();
    // Retried because the window need not be gone as soon as close() returns.
    QTRY_VERIFY(!watcher.alertWindow());
    QVERIFY(watcher.timer().isActive());
    QCOMPARE(std::chrono::milliseconds(watcher.timer().interval()), ReminderWatcher::CheckInterval);

    // Nothing due: no window, the next check is still planned.
    ReminderStore::dismiss(m_fixture->db, {"1", "2", "3", "4", "5"});
    watcher.checkNow();
    QVERIFY(!watcher.alertWindow());
    QCOMPARE(watcher.sound().playCount(), 1);
    QVERIFY(watcher.timer().isActive());
}

void TestAlertWindow::alertLeavesTheKeyboardWhereTheUserTypes()
{
    QWidget mainWindow;
    auto *entry = new QLineEdit(&mainWindow);
    (new QVBoxLayout(&mainWindow))->addWidget(entry);
    mainWindow.show();
    QApplication::setActiveWindow(&mainWindow);
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    entry->setFocus();
    QTest::keyClicks(entry, QStringLiteral("rent"));

    ReminderWatcher watcher(m_fixture->context, &mainWindow);
    watcher.checkNow();
    QVERIFY(watcher.alertWindow() && watcher.alertWindow()->isVisible());
    QCOMPARE(QApplication::activeWindow(), &mainWindow);
    QCOMPARE(QApplication::focusWidget(), entry);
    // Nothing blocks the window the user was typing in.
    QVERIFY(!QApplication::activeModalWidget());
    // Typed into whatever has the focus, not into the field by name, so keys taken by the alert
    // would be missing from the text. The leading space would also press a button that had the
    // focus.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" of May"));
    QCOMPARE(entry->text(), QStringLiteral("rent of May"));
    QCOMPARE(remainingIds().size(), 6);
}

// A check that meets a modal window opens nothing and plays nothing but still plans the next one,
// so the alert is put off, not lost.
void TestAlertWindow::watcherWaitsWhileAModalWindowIsOpen()
{
    QWidget mainWindow;
    mainWindow.show();
    ReminderWatcher watcher(m_fixture->context, &mainWindow);
    QDialog editor(&mainWindow);
    editor.setWindowModality(Qt::ApplicationModal);
    editor.show();
    QCOMPARE(QApplication::activeModalWidget(), &editor);

    watcher.checkNow();
    QVERIFY(!watcher.alertWindow());
    QCOMPARE(watcher.sound().playCount(), 0);
    QVERIFY(watcher.timer().isActive());
    QCOMPARE(std::chrono::milliseconds(watcher.timer().interval()), ReminderWatcher::CheckInterval);

    editor.close();
    watcher.checkNow();
    QVERIFY(watcher.alertWindow());
    QCOMPARE(watcher.sound().playCount(), 1);
}

// Enter, as someone moving between the fields of another window presses it: on the list it does
// nothing, and on either question it answers No.
void TestAlertWindow::enterNeverDismisses()
{
    ReminderAlertWindow window(m_fixture->context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.focusWidget(), window.grid());
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
    QVERIFY(window.isVisible());

    for (const char *button : {"btnDismiss", "btnDismissAll"}) {
        // A fresh watchdog for each button; no answer is queued, so a real question opens and the
        // key press decides it.
        ModalWatchdog watchdog;
        watchdog.whenModal([](QWidget *question) {
            QTest::keyClick(question->focusWidget() ? question->focusWidget() : question, Qt::Key_Return);
        });
        namedChild<QPushButton>(&window, button)->click();
        QVERIFY(watchdog.fired());
    }
    // Both texts prove the questions were asked, so the six reminders kept below come from the
    // answer No rather than from a click that did nothing.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), (QStringList{ReminderAlertWindow::dismissQuestion(),
                                                           ReminderAlertWindow::dismissAllQuestion()}));
    QCOMPARE(remainingIds().size(), 6);
    QVERIFY(window.isVisible());
}

QTEST_MAIN(TestAlertWindow)
#include "tst_alertwindow.moc"
