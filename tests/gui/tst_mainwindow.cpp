// The main window's start-up: the database, the refusal of a second copy, the error-log
// notice, the caption and the menu.
#include "ModalWatchdog.h"
#include "StartedMainWindow.h"
#include "TestShell.h"

#include "ForeignLockFile.h"
#include "app/MainWindow.h"
#include "calendar/Clock.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "core/Settings.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "forms/overview/OverviewPanel.h"
#include "ui/MessageDlgRtl.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// The tests that build the window by hand make the shell first, then an InstanceLock on the data
// folder, then the MainWindow, which takes both. A refused start comes back from startUp() as
// DatabaseUnavailable, and its text appears only when show() is called. The question about another
// host's lock is different: it is asked inside startUp(). That decides whether a test queues its
// answer before or after the start.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so neither queued answers nor recorded texts carry
    // over.
    void init() { MessageDlgRtlSeam::reset(); }
    void firstStartOpensNewDatabase();
    void secondCopyIsRefused();
    void unwritableDataFolderIsRefused();
    void readOnlyDatabaseIsRefused();
    void corruptDatabaseFailsAndIsKept();
    void errorLogNoticeShownOnce();
    void lockOfAnotherHostIsTakenOverWhenTheUserSaysSo();
    void handEditedSettingIsNoFault();
    void menuIsComplete_data();
    void menuIsComplete();
    void menuItemOpensItsWindow_data();
    void menuItemOpensItsWindow();
    void menuHasEveryNumberedItem();
    void statusBarShowsSolarHijriDate();
    void transactionItemsFollowLedgerActions();
};

void tst_MainWindow::firstStartOpensNewDatabase()
{
    // The shell's database stays closed, so it is startUp() that has to create and open it.
    TestShell shell(OpenDatabase::No);
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    QCOMPARE(window.startUp(), MainWindow::StartResult::Ready);
    QVERIFY(QFile::exists(databaseFilePath()));
    window.show();
    QCOMPARE(window.windowTitle(), u"کنترل و مدیریت پول Kelvaro - نسخه: "_s + AppServices::versionText());
    QVERIFY(AppServices::versionText().contains(QRegularExpression(u"^\\d+\\.\\d+\\.\\d+\\.\\d+$"_s)));
    // The ledger's first size and, beside it, the overview's.
    QCOMPARE(window.size(), QSize(864 + OverviewPanel::FirstWidth, 593));
    // No answer was queued, so an unexpected message would not pass silently: it would come up as
    // a real box.
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
    QVERIFY(!window.mustEnd());
}

void tst_MainWindow::secondCopyIsRefused()
{
    TestShell shell(OpenDatabase::No);
    // Plays the copy that is already running. It lives to the end of the test, so the folder stays
    // held while the window starts.
    InstanceLock running(dataFolder());
    QCOMPARE(running.acquire(), InstanceLock::Result::Acquired);

    // A second lock object on the same folder must be turned away although both belong to one
    // process.
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    QCOMPARE(window.startUp(), MainWindow::StartResult::DatabaseUnavailable);
    QVERIFY(!shell.db.isOpen());
    // Queued after startUp(), because the refusal is shown by show(). Without an answer a real box
    // would wait for somebody to press a button.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    window.show();
    const QStringList shown = MessageDlgRtlSeam::shownTexts();
    QCOMPARE(shown.size(), 1);
    // The first line is general and each cause follows on a line of its own after [*]. Comparing
    // the whole list also proves that no second cause is named.
    QCOMPARE(
        shown.first().split(u'\n'),
        (QStringList{
            u"دسترسی به بانک اطلاعات به صورت کامل امکان پذیر نیست!"_s,
            u"[*] نسخه دیگری از نرم‌افزار در حال اجرا می‌باشد"_s}));
    // show() was called, yet the window must not stay on screen, and mustEnd() is true where a
    // good first start leaves it false.
    QVERIFY(!window.isVisible());
    QVERIFY(window.mustEnd());
}

// A lock another host left is offered for taking over, with that host and the time; declining
// refuses the start as for a second copy.
void tst_MainWindow::lockOfAnotherHostIsTakenOverWhenTheUserSaysSo()
{
    TestShell shell(OpenDatabase::No);
    const QDateTime since(QDate(2019, 3, 21), QTime(8, 30, 0)); // 1398/01/01
    QVERIFY(ForeignLockFile::write(dataFolder(), since));
    // The expected text comes from the window's own function, so a mistake in it would match
    // itself. The two checks below therefore compare the host and the time with text written out
    // here.
    const QString question = MainWindow::foreignLockQuestion(ForeignLockFile::Host, since);
    QVERIFY(question.contains(u"«old-laptop»"_s));
    QVERIFY(question.contains(u"1398/01/01 ساعت 08:30"_s));
    {
        // This scope ends the declined window and its lock before the second try. That try must
        // meet the foreign lock again, so answering No may not remove it.
        InstanceLock lock(dataFolder());
        MainWindow window(shell.context, lock);
        // Queued before startUp() here, because the question comes up while the start is still
        // running.
        MessageDlgRtlSeam::queueAnswer(MsgResult::No);
        QCOMPARE(window.startUp(), MainWindow::StartResult::DatabaseUnavailable);
        QVERIFY(!shell.db.isOpen());
    }
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    QCOMPARE(window.startUp(), MainWindow::StartResult::Ready);
    QVERIFY(shell.db.isOpen());
    // The question twice, once for each start: the first was declined, so the second had to ask
    // again.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), (QStringList{question, question}));
    // After the takeover the lock counts as a normal one, and a further copy finds it held.
    InstanceLock second(dataFolder());
    QCOMPARE(second.acquire(), InstanceLock::Result::HeldByOther);
}

void tst_MainWindow::unwritableDataFolderIsRefused()
{
    TestShell shell(OpenDatabase::No);
    // A data folder below a regular file can be made by nobody, root included.
    const QString blocker = shell.env.filePath(u"blocker"_s);
    // Creates an empty regular file; a path that goes through it cannot become a folder.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray savedDataDir = qgetenv("KVR_DATA_DIR");
    // dataFolder() follows this variable, so it is changed before the lock and the window are
    // made. encodeName() gives the bytes the system uses for file names.
    qputenv("KVR_DATA_DIR", QFile::encodeName(blocker + u"/data"_s));
    {
        // Lock and window end with this scope, while the variable still names the folder they were
        // made for.
        InstanceLock lock(dataFolder());
        MainWindow window(shell.context, lock);
        QCOMPARE(window.startUp(), MainWindow::StartResult::DatabaseUnavailable);
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        window.show();
        // Only the cause that applies, with the folder it concerns.
        QCOMPARE(MessageDlgRtlSeam::shownTexts().value(0).split(u'\n'),
                 (QStringList{u"دسترسی به بانک اطلاعات به صورت کامل امکان پذیر نیست!"_s,
                              u"[*] کاربر شما اجازه نوشتن در پوشه اطلاعات برنامه را ندارد: "_s + blocker +
                                  u"/data"_s}));
        QVERIFY(window.mustEnd());
    }
    // The environment belongs to the whole process, so the earlier folder is put back once the
    // window is gone.
    qputenv("KVR_DATA_DIR", savedDataDir);
}

void tst_MainWindow::readOnlyDatabaseIsRefused()
{
    TestShell shell(OpenDatabase::No);
    {
        // A separate Database writes a valid file and is gone at the end of the scope. What stands
        // in the way of the start afterwards is the file's permission, not its content.
        Database db;
        db.open(databaseFilePath());
    }
    QFile file(databaseFilePath());
    // Only the file loses its write permission. The folder keeps its own, so the lock can still be
    // taken and the file is the one cause left.
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    // Whoever may not write the file is refused; root may write any file, so it opens for root.
    const bool writable = QFileInfo(databaseFilePath()).isWritable();
    QCOMPARE(window.startUp(),
             writable ? MainWindow::StartResult::Ready : MainWindow::StartResult::DatabaseUnavailable);
    QCOMPARE(shell.db.isOpen(), writable);
    // Where the file can be written after all, the start succeeds and there is no refusal to look
    // at.
    if (!writable) {
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        window.show();
        // The file is the cause, not the folder.
        QCOMPARE(MessageDlgRtlSeam::shownTexts().value(0).split(u'\n'),
                 (QStringList{u"دسترسی به بانک اطلاعات به صورت کامل امکان پذیر نیست!"_s,
                              u"[*] کاربر شما اجازه نوشتن در پرونده بانک اطلاعات را ندارد: "_s +
                                  databaseFilePath()}));
        QVERIFY(window.mustEnd());
    }
    // Gives the owner write permission again, since a read-only file resists deletion on some
    // systems, Windows among them.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void tst_MainWindow::corruptDatabaseFailsAndIsKept()
{
    TestShell shell(OpenDatabase::No);
    // One repeated letter and a known length: a changed byte, a longer file or a shorter one would
    // all show in the comparison at the end.
    const QByteArray garbage(4096, 'x');
    QFile file(databaseFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(garbage);
    // Closing flushes the buffered bytes, so startUp() meets the full 4096 on disk.
    file.close();
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    // The failure reaches the caller (which reports it and ends); the file is left as it was, so
    // nothing the user might still rescue is overwritten by a new empty database.
    QVERIFY_THROWS_EXCEPTION(DbError, window.startUp());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), garbage);
}

void tst_MainWindow::errorLogNoticeShownOnce()
{
    // One shell serves every start: what the notice depends on is the data folder's log file
    // and settings, which must outlive each window.
    TestShell shell(OpenDatabase::No);
    {
        // A start without a log file shows nothing and leaves the setting empty. Were it set here
        // already, the notice would be missing once a log does appear.
        InstanceLock lock(dataFolder());
        MainWindow window(shell.context, lock);
        QCOMPARE(window.startUp(), MainWindow::StartResult::Ready);
        window.showErrorLogNotice();
        QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
        QVERIFY(Settings::stored(Settings::Key::ErrorLogNoticeShown).isEmpty());
    }
    // Two bytes are enough, since the test needs only a log that exists and is not empty. It is
    // closed before the next start so that the bytes are on disk.
    QFile log(dataFilePath(u"ErrorLog.log"_s));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write("x\n");
    log.close();
    // Start 0 shows the notice and stores that it did; start 1 must stay silent. Each has its own
    // lock and window, as two runs of the program would.
    for (int start = 0; start < 2; ++start) {
        InstanceLock lock(dataFolder());
        MainWindow window(shell.context, lock);
        // Only start 0 has an answer waiting, so a second notice would come up as a real box.
        if (start == 0)
            MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        QCOMPARE(window.startUp(), MainWindow::StartResult::Ready);
        window.showErrorLogNotice();
    }
    const QStringList shown = MessageDlgRtlSeam::shownTexts();
    QCOMPARE(shown.size(), 1);
    const QStringList lines = shown.first().split(u'\n');
    // Five lines: the greeting, the line that ends with the log's path, a line not compared here,
    // the thanks and the support address from the settings.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0), u"کاربر گرامی!"_s);
    QVERIFY(lines.at(1).endsWith(dataFilePath(u"ErrorLog.log"_s)));
    QCOMPARE(lines.at(3), u"با تشکر."_s);
    QCOMPARE(lines.at(4), Settings::value(Settings::Key::SupportEmail));
    QCOMPARE(Settings::stored(Settings::Key::ErrorLogNoticeShown), u"1"_s);
}

// A setting edited by hand into something unreadable is noted in the notice log; the error log,
// and with it the notice that asks the user to send it in, stays for faults.
void tst_MainWindow::handEditedSettingIsNoFault()
{
    TestShell shell(OpenDatabase::No);
    // Stored before the first start, so both starts meet the unreadable value.
    Settings::setValue(Settings::Key::PayeeMoreValue, u"lots"_s);
    // Each start notes the bad value once, so two starts must leave two lines in the notice log,
    // not one and not four.
    for (int start = 0; start < 2; ++start) {
        InstanceLock lock(dataFolder());
        MainWindow window(shell.context, lock);
        QCOMPARE(window.startUp(), MainWindow::StartResult::Ready);
        window.readPreferences();
        window.showErrorLogNotice();
    }
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
    // The file must not exist at all, since an error log is what brings up the notice in
    // errorLogNoticeShownOnce().
    QVERIFY(!QFile::exists(dataFilePath(u"ErrorLog.log"_s)));
    QFile notices(dataFilePath(u"NoticeLog.log"_s));
    QVERIFY(notices.open(QIODevice::ReadOnly));
    // The lines end with CR LF, so splitting leaves an empty piece after the last one. Without
    // SkipEmptyParts two notices would count as three.
    const QStringList lines = QString::fromUtf8(notices.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    for (const QString &line : lines)
        QVERIFY2(line.contains(u"PayeeMoreValue"_s) && line.contains(u"lots"_s), qPrintable(line));
}

void tst_MainWindow::menuIsComplete_data()
{
    // A selection of items and submenus by object name. Captions are compared letter by letter,
    // including the & marks and the zero-width non-joiners in the Persian words.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("N1") << u"N1"_s << u"&پرونده"_s;
    QTest::newRow("N16") << u"N16"_s << u"تراکنش"_s;
    QTest::newRow("N50") << u"N50"_s << u"وام‌ها و اقساط"_s;
    QTest::newRow("N3") << u"N3"_s << u"خروج"_s;
    QTest::newRow("N4") << u"N4"_s << u"&اطلاعات پایه"_s;
    QTest::newRow("N11") << u"N11"_s << u"تعریف دسته چک"_s;
    QTest::newRow("N24") << u"N24"_s << u"گزارش از پرداخی و دریافتی حساب‌ها"_s;
    QTest::newRow("N56") << u"N56"_s << u"گزارش از خرچ‌های اضافه/صحیح"_s;
    QTest::newRow("N22") << u"N22"_s << u"را&هبری"_s;
    QTest::newRow("N39") << u"N39"_s << u"حذف تمامی دریافت و پرداخت‌ها"_s;
    QTest::newRow("N43") << u"N43"_s << u"راهنمای کلی"_s;
    QTest::newRow("N46") << u"N46"_s << u"سایت نرم‌افزار"_s;
}

void tst_MainWindow::menuIsComplete()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    TestShell shell(OpenDatabase::No);
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    const MainMenu &menu = window.mainMenu();
    // A name belongs either to an item or to a submenu. item() gives null for a submenu's name,
    // and the title is read in its place. startUp() is not called, so the captions must be there
    // once the window is constructed.
    const QString actual = menu.item(name) ? menu.item(name)->text() : menu.submenu(name)->title();
    QCOMPARE(actual, caption);
    // The general help item is the one whose short-cut is checked as well.
    if (name == u"N43"_s)
        QCOMPARE(menu.item(name)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
}

// Each report and chart item opens its own window, with its caption.
void tst_MainWindow::menuItemOpensItsWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("caption");
    // Qt Test turns plain literals into QString when they are streamed, so they fit the QString
    // columns.
    QTest::newRow("N56") << "N56"
                         << "frmRptKharj"
                         << QStringLiteral("گزارش از خرج‌های اضافه/صحیح");
    QTest::newRow("N55") << "N55"
                         << "frmRptFamily"
                         << QStringLiteral("گزارش از تراکنش‌های افراد خانواده");
    QTest::newRow("N54") << "N54"
                         << "frmRptTags" << QStringLiteral("گزارش از برچسب‌ها");
    QTest::newRow("N24") << "N24"
                         << "frmRptAccounts"
                         << QStringLiteral("گزارش از پرداخی و دریافتی حساب‌ها");
    QTest::newRow("N51") << "N51"
                         << "frmRptAccBlnc"
                         << QStringLiteral("گزارش از تراز کل طرف‌حساب‌ها");
    // Some windows serve two menu items: N25 and N28 both open frmRptIncomeGrp, N27 and N30 share
    // frmChartMonthIncExp, and N26 and N29 share frmChartGroups. For these pairs the object name
    // is the same, and only the caption shows whether income or expenses were asked for.
    QTest::newRow("N25") << "N25"
                         << "frmRptIncomeGrp"
                         << QStringLiteral("گزارش از درآمد‌ها به تفکیک گروه");
    QTest::newRow("N28") << "N28"
                         << "frmRptIncomeGrp"
                         << QStringLiteral("گزارش از هزینه‌ها به تفکیک گروه");
    QTest::newRow("N32") << "N32"
                         << "frmChartIncExp"
                         << QStringLiteral(
                                "نمودار مقایسه ای هزینه‌ها و درآمد‌ها");
    QTest::newRow("N27") << "N27"
                         << "frmChartMonthIncExp"
                         << QStringLiteral("نمودار مقایسه ای درآمد‌های ماهانه");
    QTest::newRow("N30") << "N30"
                         << "frmChartMonthIncExp"
                         << QStringLiteral("نمودار مقایسه ای هزینه‌های ماهانه");
    QTest::newRow("N26") << "N26"
                         << "frmChartGroups"
                         << QStringLiteral(
                                "نمودار مقایسه ای درآمد‌ها به تفکیک گروه");
    QTest::newRow("N29") << "N29"
                         << "frmChartGroups"
                         << QStringLiteral(
                                "نمودار مقایسه ای هزینه‌ها به تفکیک گروه");
    QTest::newRow("N35")
        << "N35"
        << "frmChatAccounts"
        << QStringLiteral(
               "نمودار مقایسه ای دریافت‌ها و پرداخت‌های یک حساب");
}

void tst_MainWindow::menuItemOpensItsWindow()
{
    QFETCH(QString, item);
    QFETCH(QString, windowName);
    QFETCH(QString, caption);
    StartedMainWindow main;
    // Checked first, since opening a menu item says nothing about the menu if the start itself has
    // failed.
    QVERIFY(main.ready());
    const StartedMainWindow::Opened opened = main.openFromMenu(item);
    QCOMPARE(opened.objectName, windowName);
    QCOMPARE(opened.caption, caption);
}

void tst_MainWindow::menuHasEveryNumberedItem()
{
    TestShell shell(OpenDatabase::No);
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    // N1 to N56 as items, submenus or separators; the numbering has no N41.
    for (int n = 1; n <= 56; ++n) {
        // Actions and menus are both QObjects, so one recursive search by name covers items,
        // submenus and separators. The comparison works both ways: N41 must be absent and each
        // other number present.
        const QString itemName = u"N%1"_s.arg(n);
        QCOMPARE(window.findChild<QObject *>(itemName) != nullptr, n != 41);
    }
    const MainMenu &menu = window.mainMenu();
    // The budget tree's item stays hidden; the newsletter submenu is shown once it has its items.
    QVERIFY(!menu.item(u"N8"_s)->isVisible());
    // A QMenu is not visible until it pops up; whether its entry is offered is a property of its
    // menuAction(). For the same reason the window need not be shown here.
    QVERIFY(menu.submenu(u"N47"_s)->menuAction()->isVisible());
}

void tst_MainWindow::statusBarShowsSolarHijriDate()
{
    // Fixed before the window is made, so its labels never take the real time. The year 1405
    // begins on 21 March 2026; six months of 31 days and three of 30 make 276 days, which lead to
    // 22 December, the first day of the tenth month.
    Clock::setFixedNow(QDateTime(QDate(2026, 12, 22), QTime(9, 5, 7)));
    TestShell shell(OpenDatabase::No);
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    auto *date = window.findChild<QLabel *>(u"StatusBar1Date"_s);
    auto *time = window.findChild<QLabel *>(u"StatusBar1Time"_s);
    QVERIFY(date && time);
    // QTRY_COMPARE runs the event loop and compares again until the text fits or the time is up,
    // so a label filled a little later passes too.
    QTRY_COMPARE(date->text(), u"1405/10/01"_s);
    QTRY_COMPARE(time->text(), u"09:05:07"_s);
    // The fixed time is static and would outlast this test, so it is taken away with a null
    // QDateTime.
    Clock::setFixedNow(QDateTime());
}

void tst_MainWindow::transactionItemsFollowLedgerActions()
{
    TestShell shell(OpenDatabase::No);
    InstanceLock lock(dataFolder());
    MainWindow window(shell.context, lock);
    // The ledger needs an open database before its actions, and with them the menu items, can show
    // a real state.
    QCOMPARE(window.startUp(), MainWindow::StartResult::Ready);
    window.show();
    const MainMenu &menu = window.mainMenu();
    QAction *newItem = menu.item(u"N12"_s);
    QAction *editItem = menu.item(u"N13"_s);
    QAction *deleteItem = menu.item(u"N14"_s);
    // The captions and short-cuts of the standard actions, shown in the menu.
    QCOMPARE(newItem->text(), u"جدید\tF6"_s);
    QCOMPARE(editItem->text(), u"ویرایش\tF2"_s);
    QCOMPARE(deleteItem->text(), u"حذف\tCtrl+Del"_s);
    // An empty ledger: only a new transaction can be written.
    QVERIFY(newItem->isEnabled());
    QVERIFY(!editItem->isEnabled());
    QVERIFY(!deleteItem->isEnabled());

    ModalWatchdog watchdog;
    QString opened;
    // Armed before trigger(), which does not return while the modal window is open. The callback
    // notes the name and closes the window, and that lets the test go on.
    watchdog.whenModal([&opened](QWidget *modal) {
        opened = modal->objectName();
        modal->close();
    });
    newItem->trigger();
    QCOMPARE(opened, u"frmTransactions"_s);
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
