// The windows that show stored data beside the lists and the ledger follow an undo or a redo:
// the search results, a chart, a report's preview, the import windows' matching against the
// ledger, the reminder alert and the net worth are read again at once, keeping what the user
// chose where it still applies.
#include "../../core/sms/SmsFixture.h"
#include "../../core/statements/StatementFixture.h"
#include "ModalWatchdog.h"
#include "TestShell.h"
#include "calendar/Clock.h"
#include "core/AddReminder.h"
#include "core/reports/ReportTexts.h"
#include "core/sms/SmsImport.h"
#include "core/undo/UndoHistory.h"
#include "db/Database.h"
#include "forms/charts/MonthlyChartWindow.h"
#include "forms/reminders/ReminderAlertWindow.h"
#include "forms/reports/AccountBalancesReportWindow.h"
#include "forms/reports/ReportPreviewWindow.h"
#include "forms/search/TransactionSearchWindow.h"
#include "forms/sms/SmsDraftGrid.h"
#include "forms/sms/SmsImportWindow.h"
#include "forms/sms/StatementImportWindow.h"
#include "forms/worth/NetWorthReportWindow.h"
#include "ui/EntryEdit.h"
#include "ui/MessageDlgRtl.h"
#include "ui/RowView.h"
#include "ui/UndoCommands.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<UndoCommands> attachCommands(TestShell &shell)
{
    auto commands = std::make_unique<UndoCommands>(shell.db, shell.errorReporter);
    shell.services.setUndoCommands(commands.get());
    commands->refresh();
    return commands;
}

//   accounts 1 بانک ملت, 2 صندوق خانه, 3 فروشگاه کوثر; group 10 خوراک;
//   1: 1403/08/01  1,200,000  1 → 3  payment  «خرید میوه»  خوراک
//   2: 1403/08/05    600,000  2 → 3  payment  «خرید سیب»   خوراک
void seedHousehold(Database &db)
{
    DbTransaction transaction(db, u"خانواده"_s);
    const QString payee = u"INSERT INTO Payees (PayeeID, Name, AccType) VALUES (?, ?, ?)"_s;
    db.exec(payee, {1, u"بانک ملت"_s, u"2"_s});
    db.exec(payee, {2, u"صندوق خانه"_s, u"1"_s});
    db.exec(payee, {3, u"فروشگاه کوثر"_s, u"0"_s});
    db.exec(u"INSERT INTO \"Groups\" (GrpCode, GrpTitle, GrpType, Parent) VALUES (10, ?, '0', 0)"_s,
            {u"خوراک"_s});
    const QString row = u"INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, "
                        u"AccIdReceiver, TransType, GrpCode) VALUES (?, ?, ?, ?, ?, ?, '0', '10')"_s;
    db.exec(row, {1, u"خرید میوه"_s, u"1403/08/01"_s, 1200000, 1, 3});
    db.exec(row, {2, u"خرید سیب"_s, u"1403/08/05"_s, 600000, 2, 3});
    transaction.commit();
}

// One step: a third purchase, 1403/09/20 400,000 from the bank, «خرید نان», خوراک.
void addBread(Database &db)
{
    DbTransaction transaction(db, u"افزودن تراکنش «خرید نان»"_s);
    db.exec(u"INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, "
            u"AccIdReceiver, TransType, GrpCode) VALUES (3, ?, '1403/09/20', 400000, 1, 3, '0', '10')"_s,
            {u"خرید نان"_s});
    transaction.commit();
}

QStringList keys(const RowView *grid)
{
    QStringList result;
    for (int i = 0; i < grid->topLevelItemCount(); ++i)
        result << grid->topLevelItem(i)->data(0, Qt::UserRole).toString();
    return result;
}

} // namespace

class TestUndoFollowers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void searchRunsAgainWithItsCriteriaAndRow();
    void chartIsDrawnAgain();
    void reportPreviewIsRunAgain();
    void smsMatchingFollowsAndKeepsTheTitles();
    void statementMatchingFollowsItsOwnSave();
    void reminderAlertFollowsAndClosesWhenEmpty();
    void netWorthIsReadAgain();
};

void TestUndoFollowers::initTestCase()
{
    setUpApplicationLook(10);
}

void TestUndoFollowers::cleanup()
{
    MessageDlgRtlSeam::reset();
    Clock::setFixedNow({});
}

// The shown search runs again on an undo and a redo: with the criteria it was run with (not
// what the user has since typed), the current row kept while it is still found.
void TestUndoFollowers::searchRunsAgainWithItsCriteriaAndRow()
{
    TestShell shell;
    seedHousehold(shell.db);
    addBread(shell.db);
    const std::unique_ptr<UndoCommands> commands = attachCommands(shell);
    TransactionSearchWindow window(shell.context);
    QVERIFY(showActive(&window));
    auto *text = window.findChild<EntryEdit *>(u"edtText"_s);
    text->setFocus();
    typeText(text, u"خرید"_s);
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(keys(window.grid()), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    QVERIFY(window.grid()->locate(u"2"_s));
    // Typed, not run: the rows shown still belong to «خرید».
    text->setText(u"هیچ"_s);

    QVERIFY(commands->undo());
    QCOMPARE(keys(window.grid()), (QStringList{u"1"_s, u"2"_s}));
    QCOMPARE(window.grid()->currentKey(), u"2"_s);
    QCOMPARE(window.findChild<QLabel *>(u"lblPayments"_s)->text(), u"1,800,000"_s);
    QCOMPARE(text->text(), u"هیچ"_s);

    QVERIFY(commands->redo());
    QCOMPARE(keys(window.grid()), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    QCOMPARE(window.grid()->currentKey(), u"2"_s);
    QCOMPARE(window.findChild<QLabel *>(u"lblPayments"_s)->text(), u"2,200,000"_s);

    // The current row gone: the first row is current.
    QVERIFY(window.grid()->locate(u"3"_s));
    QVERIFY(commands->undo());
    QCOMPARE(window.grid()->currentKey(), u"1"_s);

    // Before any search the window has nothing to run again, and asks nothing.
    TransactionSearchWindow fresh(shell.context);
    QVERIFY(showActive(&fresh));
    QVERIFY(commands->redo());
    QCOMPARE(keys(fresh.grid()), QStringList());
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
}

// The chart shown is the one a window opened on the data as they are after the undo.
void TestUndoFollowers::chartIsDrawnAgain()
{
    TestShell shell;
    seedHousehold(shell.db);
    const std::unique_ptr<UndoCommands> commands = attachCommands(shell);
    const auto openedTable = [&shell] {
        MonthlyChartWindow opened(shell.context);
        opened.show();
        return opened.table().toTsv(true);
    };
    const QString before = openedTable();
    addBread(shell.db);
    const QString after = openedTable();
    QVERIFY(before != after);

    MonthlyChartWindow window(shell.context);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.table().toTsv(true), after);
    QVERIFY(commands->undo());
    QCOMPARE(window.table().toTsv(true), before);
    QVERIFY(commands->redo());
    QCOMPARE(window.table().toTsv(true), after);
}

// An undo from the preview's keys closes the pages of the data that were: the report runs again,
// and here, with the only transaction gone, says there is nothing to report.
void TestUndoFollowers::reportPreviewIsRunAgain()
{
    TestShell shell;
    {
        DbTransaction transaction(shell.db, u"خانواده"_s);
        shell.db.exec(u"INSERT INTO Payees (PayeeID, Name, AccType) VALUES (1, ?, '2')"_s, {u"بانک ملت"_s});
        transaction.commit();
    }
    const std::unique_ptr<UndoCommands> commands = attachCommands(shell);
    {
        DbTransaction transaction(shell.db, u"افزودن تراکنش «حقوق»"_s);
        shell.db.exec(u"INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, "
                      u"AccIdReceiver, TransType) VALUES (1, ?, '1403/08/01', 5000000, NULL, 1, '1')"_s,
                      {u"حقوق"_s});
        transaction.commit();
    }
    AccountBalancesReportWindow window(shell.context);
    QVERIFY(showActive(&window));
    window.setRange(u"1403/01/01"_s, u"1403/12/30"_s);
    int previews = 0;
    ModalWatchdog watchdog;
    watchdog.whenModal([&](QWidget *modal) {
        QVERIFY(qobject_cast<ReportPreviewWindow *>(modal));
        ++previews;
        MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
        QVERIFY(commands->undo());
    });
    window.runReport();
    QVERIFY(watchdog.fired());
    QCOMPARE(previews, 1);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{ReportTexts::EmptyResultMessage});
    QVERIFY(!QApplication::activeModalWidget());
}

// The messages read show which are already in the ledger; an undo of the step that stored one
// ticks it again, and the title the user gave another row stays.
void TestUndoFollowers::smsMatchingFollowsAndKeepsTheTitles()
{
    TestShell shell;
    SmsFixture::fill(shell.db);
    Clock::setFixedNow(QDateTime(SmsFixture::today(), QTime(9, 0)));
    const std::unique_ptr<UndoCommands> commands = attachCommands(shell);
    const SmsImport::Batch batch =
        SmsImport::readMessages(shell.db, SmsFixture::Bank, SmsFixture::pastedWeek(), Clock::today());
    QVERIFY(!batch.drafts.isEmpty());
    const SmsDraft first = batch.drafts.first();
    SmsImport::save(shell.db, SmsFixture::Bank, {SmsImport::Choice{first, first.title, {}, {}, {}}});
    commands->refresh();

    SmsImportWindow window(shell.context);
    window.setAccountId(SmsFixture::Bank);
    QVERIFY(showActive(&window));
    window.findChild<QPlainTextEdit *>(u"edtMessages"_s)->setPlainText(SmsFixture::pastedWeek());
    window.findChild<QPushButton *>(u"btnRead"_s)->click();
    auto *grid = window.findChild<SmsDraftGrid *>(u"grdDrafts"_s);
    QCOMPARE(grid->rowCount(), int(batch.drafts.size()));
    QVERIFY(!grid->isTicked(0));
    QVERIFY(grid->isTicked(1));
    grid->setCurrentCell(1, SmsDraftGrid::DateColumn);
    auto *title = window.findChild<QLineEdit *>(u"edtTitle"_s);
    title->setFocus();
    title->selectAll();
    typeText(title, u"قسط"_s);
    QCOMPARE(grid->item(1, SmsDraftGrid::TitleColumn)->text(), u"قسط"_s);

    QVERIFY(commands->undo());
    QCOMPARE(grid->rowCount(), int(batch.drafts.size()));
    QVERIFY(grid->isTicked(0));
    QCOMPARE(grid->item(1, SmsDraftGrid::TitleColumn)->text(), u"قسط"_s);
}

// A statement saved, read again in another window as stored, and the save taken back: the rows
// are new again, ticked to be saved.
void TestUndoFollowers::statementMatchingFollowsItsOwnSave()
{
    TestShell shell;
    SmsFixture::fill(shell.db);
    const std::unique_ptr<UndoCommands> commands = attachCommands(shell);
    const QString path = shell.env.filePath(u"month.csv"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(StatementFixture::bankCsv().toUtf8());
    }
    {
        StatementImportWindow first(shell.context);
        first.setAccountId(SmsFixture::Bank);
        first.openFile(path);
        first.findChild<QAction *>(u"ActionSave"_s)->trigger();
        QVERIFY(first.saved());
    }
    commands->refresh();
    StatementImportWindow window(shell.context);
    window.setAccountId(SmsFixture::Bank);
    QVERIFY(showActive(&window));
    window.openFile(path);
    auto *grid = window.findChild<SmsDraftGrid *>(u"grdDrafts"_s);
    QCOMPARE(grid->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        QVERIFY(!grid->isTicked(row));

    QVERIFY(commands->undo());
    QCOMPARE(grid->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        QVERIFY(grid->isTicked(row));
    QVERIFY(commands->redo());
    for (int row = 0; row < 3; ++row)
        QVERIFY(!grid->isTicked(row));
}

// The alert lists what is due now: a dismissal taken back shows its reminder again, and an undo
// that leaves nothing due closes the window, as the last dismissal would.
void TestUndoFollowers::reminderAlertFollowsAndClosesWhenEmpty()
{
    Clock::setFixedNow(QDateTime(QDate(2011, 3, 15), QTime(12, 0)));
    TestShell shell;
    {
        DbTransaction transaction(shell.db, u"افزودن یادآوری"_s);
        for (const QString &title : {u"اجاره"_s, u"قسط"_s})
            addReminder(shell.db, title, u"0"_s, QString(), u"2011/03/14"_s, u"09:00:00"_s, u"1389/12/24"_s);
        transaction.commit();
    }
    const std::unique_ptr<UndoCommands> commands = attachCommands(shell);
    ReminderAlertWindow window(shell.context);
    QVERIFY(showActive(&window));
    QCOMPARE(window.grid()->rowCount(), 2);
    QVERIFY(window.grid()->selectFirst());
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    window.findChild<QPushButton *>(u"btnDismiss"_s)->click();
    QCOMPARE(window.grid()->rowCount(), 1);
    // The window says it wrote: the caption names the dismissal at once.
    QCOMPARE(commands->undoAction()->text(), u"برگرداندن: حذف 1 یادآوری"_s);

    QVERIFY(commands->undo());
    QCOMPARE(window.grid()->rowCount(), 2);
    QVERIFY(commands->redo());
    QCOMPARE(window.grid()->rowCount(), 1);
    QVERIFY(commands->undo());
    QVERIFY(commands->undo());
    QVERIFY(!window.isVisible());
}

// The worth on the chosen day (today, 1403/11/01) is the one a window opened after the undo
// shows: without the salary of Azar.
void TestUndoFollowers::netWorthIsReadAgain()
{
    Clock::setFixedNow(QDateTime(QDate(2025, 1, 20), QTime(10, 0)));
    TestShell shell;
    seedHousehold(shell.db);
    const std::unique_ptr<UndoCommands> commands = attachCommands(shell);
    const auto openedTotal = [&shell] {
        NetWorthReportWindow opened(shell.context);
        opened.show();
        return opened.findChild<QLabel *>(u"lblWorthTotal"_s)->text();
    };
    const QString before = openedTotal();
    {
        DbTransaction transaction(shell.db, u"افزودن تراکنش «حقوق»"_s);
        shell.db.exec(u"INSERT INTO Transactions (TransId, TransTitle, TransDate, TransAmount, AccIDPayer, "
                      u"AccIdReceiver, TransType) VALUES (4, ?, '1403/09/01', 5000000, NULL, 1, '1')"_s,
                      {u"حقوق"_s});
        transaction.commit();
    }
    const QString after = openedTotal();
    QVERIFY(before != after);

    NetWorthReportWindow window(shell.context);
    QVERIFY(showActive(&window));
    auto *total = window.findChild<QLabel *>(u"lblWorthTotal"_s);
    QCOMPARE(total->text(), after);
    QVERIFY(commands->undo());
    QCOMPARE(total->text(), before);
}

QTEST_MAIN(TestUndoFollowers)
#include "tst_undofollowers.moc"
