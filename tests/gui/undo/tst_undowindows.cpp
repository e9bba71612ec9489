// Undo and redo as the user meets them: the keys in the ledger, the cheque and the loan windows,
// each window showing the state at once; the history window's undo to a chosen step; the
// captions in the menu, the toolbar and every window.
#include "../../core/LedgerFixture.h"
#include "../cheques/ChequeGuiFixture.h"
#include "../ledger/LedgerViewControls.h"
#include "../ledger/TransactionDialogControls.h"
#include "../reference/ReferenceGuiFixture.h"
#include "ModalWatchdog.h"
#include "StartedMainWindow.h"
#include "TestShell.h"
#include "calendar/Clock.h"
#include "core/DisplayFormat.h"
#include "core/cheques/ChequeMoves.h"
#include "core/cheques/Cheques.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerEditing.h"
#include "core/reference/Accounts.h"
#include "core/reference/Tags.h"
#include "core/undo/UndoHistory.h"
#include "forms/cheques/ChequesWindow.h"
#include "forms/ledger/LedgerModel.h"
#include "forms/ledger/LedgerView.h"
#include "forms/ledger/TransactionDialog.h"
#include "forms/loans/LoanEditor.h"
#include "forms/loans/LoansWindow.h"
#include "forms/reference/TagsWindow.h"
#include "forms/undo/UndoHistoryWindow.h"
#include "ui/AccountChooser.h"
#include "ui/EntryEdit.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"
#include "ui/RowView.h"
#include "ui/SearchableTableView.h"
#include "ui/SolarDateEdit.h"
#include "ui/UndoCommands.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The program's undo and redo over the shell's database, given to every window as the main
// window gives them.
std::unique_ptr<UndoCommands> attachCommands(TestShell &shell)
{
    auto commands = std::make_unique<UndoCommands>(shell.db, shell.errorReporter);
    shell.services.setUndoCommands(commands.get());
    commands->refresh();
    return commands;
}

qint64 count(Database &db, const QString &sql)
{
    QSqlQuery query = db.exec(sql);
    return query.next() ? query.value(0).toLongLong() : -1;
}

// The keys as the user presses them in the window of `where`. A modal box that closed leaves no
// window active on the offscreen platform, where a window manager would give it back: the test
// gives it back first, since the keys act only in the active window.
void pressKeys(QWidget *where, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    where->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(where->window()));
    QTest::keyClick(where, key, modifiers);
}

void pressUndo(QWidget *where)
{
    pressKeys(where, Qt::Key_Z, Qt::ControlModifier);
}

void pressRedo(QWidget *where, bool withY = false)
{
    if (withY)
        pressKeys(where, Qt::Key_Y, Qt::ControlModifier);
    else
        pressKeys(where, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

} // namespace

class TestUndoWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void ledgerShowsEachStepBackAtOnce();
    void textBoxKeepsItsOwnUndo();
    void chequePassGoesWithItsLedgerRow();
    void loanSaveGoesWithItsSchedule();
    void historyUndoesToTheChosenStep();
    void captionsNameTheStep();
    void refusedWhenTheFileMovedOn();
    void menuToolbarAndEveryWindowCarryTheCommands();
};

void TestUndoWindows::initTestCase()
{
    setUpApplicationLook(10);
}

void TestUndoWindows::cleanup()
{
    MessageDlgRtlSeam::reset();
    DisplayFormat::setCurrent({});
    Clock::setFixedNow({});
}

// The ledger of account A in Mordad 1403 (LedgerFixture): a new row, an edit and a delete, each
// one step that Ctrl+Z takes back and Ctrl+Shift+Z or Ctrl+Y brings back, the grid following.
void TestUndoWindows::ledgerShowsEachStepBackAtOnce()
{
    Clock::setFixedNow(LedgerFixture::today());
    TestShell shell;
    LedgerFixture::fill(shell.db);
    shell.preferences.defaultAccount = LedgerFixture::AccountA;
    const std::unique_ptr<UndoCommands> commands = attachCommands(shell);
    QWidget window;
    window.resize(900, 600);
    auto *ledger = new LedgerView(shell.context, &window, &window);
    (new QVBoxLayout(&window))->addWidget(ledger);
    const LedgerViewControls ui(*ledger);
    QVERIFY(ui.complete());
    shell.services.setupFormActions(&window);
    QVERIFY(showActive(&window));
    ledger->selectCurrentMonthSilently();
    ledger->loadAccounts();
    MessageDlgRtlSeam::reset();

    const auto titles = [ledger] {
        QStringList shown;
        for (const LedgerRow &row : ledger->model().rows())
            shown << row.transTitle;
        return shown;
    };
    const auto runDialog = [](QAction *action, const std::function<void(TransactionDialog *)> &fill) {
        ModalWatchdog watchdog;
        watchdog.whenModal([fill](QWidget *modal) {
            auto *dialog = qobject_cast<TransactionDialog *>(modal);
            QVERIFY(dialog);
            fill(dialog);
            if (dialog->isVisible())
                dialog->actionCancel()->trigger();
        });
        action->trigger();
        QVERIFY(watchdog.fired());
    };

    // A new payment of A.
    runDialog(ledger->actionNew(), [](TransactionDialog *dialog) {
        const TransactionDialogControls controls(*dialog);
        dialog->setTypeIndex(0);
        dialog->setPayerId(LedgerFixture::AccountA);
        dialog->setReceiverId(LedgerFixture::CounterpartyC);
        controls.date->setText(u"1403/05/12"_s);
        controls.amount->setText(u"80,000"_s);
        controls.title->setPlainText(u"اجاره مهر"_s);
        dialog->actionSave()->trigger();
        QVERIFY(dialog->saved());
    });
    QVERIFY(titles().contains(u"اجاره مهر"_s));
    QCOMPARE(commands->undoAction()->text(), u"برگرداندن: افزودن تراکنش «اجاره مهر»"_s);
    pressUndo(ui.grid);
    QVERIFY(!titles().contains(u"اجاره مهر"_s));
    QCOMPARE(commands->redoAction()->text(), u"انجام دوباره: افزودن تراکنش «اجاره مهر»"_s);
    pressRedo(ui.grid, true);
    QVERIFY(titles().contains(u"اجاره مهر"_s));

    // The salary renamed.
    ui.grid->goToRow(int(findLedgerRow(ledger->model().rows(), LedgerFixture::Salary)));
    runDialog(ledger->actionEdit(), [](TransactionDialog *dialog) {
        TransactionDialogControls(*dialog).title->setPlainText(u"حقوق مهر"_s);
        dialog->actionSave()->trigger();
        QVERIFY(dialog->saved());
    });
    QVERIFY(titles().contains(u"حقوق مهر"_s));
    pressUndo(ui.grid);
    QVERIFY(titles().contains(u"حقوق مرداد"_s));
    QVERIFY(!titles().contains(u"حقوق مهر"_s));
    pressRedo(ui.grid);
    QVERIFY(titles().contains(u"حقوق مهر"_s));

    // The salary deleted, and back in its place.
    const int rowsBefore = ledger->model().rowCount();
    ui.grid->goToRow(int(findLedgerRow(ledger->model().rows(), LedgerFixture::Salary)));
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    ledger->actionDel()->trigger();
    QVERIFY(!titles().contains(u"حقوق مهر"_s));
    QCOMPARE(ledger->model().rowCount(), rowsBefore - 1);
    QCOMPARE(commands->undoAction()->text(), u"برگرداندن: حذف تراکنش «حقوق مهر»"_s);
    pressUndo(ui.grid);
    QVERIFY(titles().contains(u"حقوق مهر"_s));
    QCOMPARE(ledger->model().rowCount(), rowsBefore);
    pressRedo(ui.grid);
    QVERIFY(!titles().contains(u"حقوق مهر"_s));
    QVERIFY(MessageDlgRtlSeam::shownTexts() == QStringList{DeleteTransactionQuestion});
}

// Ctrl+Z in a text box with the focus undoes the typing, not the last step.
void TestUndoWindows::textBoxKeepsItsOwnUndo()
{
    ReferenceGuiFixture shell;
    const qint64 seededTags = count(shell.db, u"SELECT Count(*) FROM Tags"_s);
    Tags::table().insert(shell.db, u"سفر"_s, 0);
    const std::unique_ptr<UndoCommands> commands = attachCommands(shell);
    QWidget window;
    auto *box = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(box);
    shell.services.setupFormActions(&window);
    QVERIFY(showActive(&window));
    box->setFocus();
    QTest::keyClicks(box, "abc");
    pressUndo(box);
    QCOMPARE(box->text(), QString());
    QCOMPARE(count(shell.db, u"SELECT Count(*) FROM Tags"_s), seededTags + 1);
    QCOMPARE(UndoHistory::nextUndo(shell.db)->name, u"افزودن برچسب «سفر»"_s);
}

// A pass writes the cheque's status and its ledger row: one step, both go and both come back.
void TestUndoWindows::chequePassGoesWithItsLedgerRow()
{
    ChequeGuiFixture shell;
    Cheques::ChequeInput cheque = ChequeFixture::rentCheque();
    // In the month the window opens on.
    cheque.date = u"1389/06/15"_s;
    const QString id = Cheques::insertCheque(shell.db, cheque);
    const std::unique_ptr<UndoCommands> commands = attachCommands(shell);
    ChequesWindow list(shell.context);
    QVERIFY(openOnAccountA(list));
    QVERIFY(list.view()->locate(id));
    auto *pass = namedChild<QPushButton>(&list, "btnPas");
    const QString automaticRows = u"SELECT Count(*) FROM Transactions WHERE IsAuto = '1'"_s;

    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    pass->click();
    QCOMPARE(list.view()->currentRow().cells.at(5).text, u"پاس شده"_s);
    QCOMPARE(count(shell.db, automaticRows), 1);
    QCOMPARE(commands->undoAction()->text(), u"برگرداندن: پاس کردن چک «310»"_s);

    pressUndo(list.view());
    QCOMPARE(list.view()->currentKey(), id);
    QCOMPARE(list.view()->currentRow().cells.at(5).text, u"در جریان"_s);
    QVERIFY(pass->isEnabled());
    QCOMPARE(count(shell.db, automaticRows), 0);

    pressRedo(list.view());
    QCOMPARE(list.view()->currentRow().cells.at(5).text, u"پاس شده"_s);
    QVERIFY(!pass->isEnabled());
    QCOMPARE(count(shell.db, automaticRows), 1);
}

// A loan saved through its editor writes the loan, its receipt and its four instalments: one
// step, taken back and brought back together, the list and the schedule following.
void TestUndoWindows::loanSaveGoesWithItsSchedule()
{
    Clock::setFixedNow(QDateTime(QDate(2010, 6, 1), QTime(9, 30, 0)));
    ReferenceGuiFixture shell;
    const QString bank = Accounts::insertAccount(shell.db, {u"بانک ملت"_s, {}, 2, 0, false});
    const std::unique_ptr<UndoCommands> commands = attachCommands(shell);
    LoansWindow window(shell.context);
    QVERIFY(showActive(&window));
    auto *schedule = namedChild<RowView>(&window, "DBGridEh2");

    ModalWatchdog watchdog;
    watchdog.whenModal([&](QWidget *modal) {
        auto *editor = qobject_cast<LoanEditor *>(modal);
        QVERIFY(editor);
        typeText(namedChild<EntryEdit>(editor, "edtTitle"), u"وام مسکن"_s);
        namedChild<EntryEdit>(editor, "edtTotalValue")->setText(u"10000000"_s);
        namedChild<EntryEdit>(editor, "edtInterestRate")->setText(u"4"_s);
        namedChild<EntryEdit>(editor, "edtTerm")->setText(u"4"_s);
        namedChild<SolarDateEdit>(editor, "edtLoanDate")->setText(u"1389/03/10"_s);
        QTest::mouseClick(namedChild<QPushButton>(editor, "btnCalculate"), Qt::LeftButton);
        editor->findChild<AccountChooser *>()->setAccount(bank, u"بانک ملت"_s);
        editor->actionSave()->trigger();
        if (editor->isVisible())
            editor->reject();
    });
    window.actionNew()->trigger();
    QVERIFY(watchdog.fired());
    QCOMPARE(window.view()->rowCount(), 1);
    QCOMPARE(schedule->rowCount(), 4);
    QCOMPARE(commands->undoAction()->text(), u"برگرداندن: ذخیره وام «وام مسکن»"_s);

    pressUndo(window.view());
    QCOMPARE(window.view()->rowCount(), 0);
    QCOMPARE(schedule->rowCount(), 0);
    QCOMPARE(count(shell.db, u"SELECT Count(*) FROM LoanTerms"_s), 0);
    QCOMPARE(count(shell.db, u"SELECT Count(*) FROM Transactions"_s), 0);

    pressRedo(window.view(), true);
    QCOMPARE(window.view()->rowCount(), 1);
    QCOMPARE(schedule->rowCount(), 4);
    QCOMPARE(count(shell.db, u"SELECT Count(*) FROM LoanTerms"_s), 4);
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
}

// Three tags more than the seeded ones, the history open: Down then Enter on the middle one takes back it and
// the newest, after the user said yes; both then stand as undone, and of the three only the oldest is left.
void TestUndoWindows::historyUndoesToTheChosenStep()
{
    ReferenceGuiFixture shell;
    const qint64 seededTags = count(shell.db, u"SELECT Count(*) FROM Tags"_s);
    // Each step at its own time of the program's clock: the last evening of 1402, the first
    // minutes of 1403 and a summer night.
    const QList<std::pair<QString, QDateTime>> written{
        {u"سفر"_s, QDateTime(QDate(2024, 3, 19), QTime(23, 50))},
        {u"خرید"_s, QDateTime(QDate(2024, 3, 20), QTime(0, 10))},
        {u"کار"_s, QDateTime(QDate(2024, 8, 3), QTime(21, 45, 30))}};
    for (const auto &[title, time] : written) {
        Clock::setFixedNow(time);
        Tags::table().insert(shell.db, title, 0);
    }
    const std::unique_ptr<UndoCommands> commands = attachCommands(shell);
    UndoHistoryWindow window(shell.context, *commands);
    QVERIFY(showActive(&window));
    QCOMPARE(window.objectName(), u"UndoHistoryWindow"_s);
    QCOMPARE(window.windowTitle(), u"تاریخچهٔ تغییرات"_s);
    QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
    auto *list = namedChild<QTreeWidget>(&window, "lstSteps");
    auto *undoTo = namedChild<QPushButton>(&window, "btnUndoTo");
    QVERIFY(list->topLevelItemCount() >= 3);
    const QStringList newest{u"افزودن برچسب «کار»"_s, u"افزودن برچسب «خرید»"_s, u"افزودن برچسب «سفر»"_s};
    const QStringList dates{u"1403/05/13"_s, u"1403/01/01"_s, u"1402/12/29"_s};
    const QStringList times{u"21:45"_s, u"00:10"_s, u"23:50"_s};
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(list->topLevelItem(row)->text(2), newest.at(row));
        QCOMPARE(list->topLevelItem(row)->text(3), u"1"_s);
        QCOMPARE(list->topLevelItem(row)->text(0), dates.at(row));
        QCOMPARE(list->topLevelItem(row)->text(1), times.at(row));
        QCOMPARE(list->topLevelItem(row)->text(4), QString());
    }

    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(window.currentStep()->name, newest.at(1));
    MessageDlgRtlSeam::queueAnswer(MsgResult::No);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(count(shell.db, u"SELECT Count(*) FROM Tags"_s), seededTags + 3);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             QStringList(2, u"آیا مایل به برگرداندن 2 کار تا «افزودن برچسب «خرید»» هستید؟"_s));
    QCOMPARE(count(shell.db, u"SELECT Count(*) FROM Tags"_s), seededTags + 1);
    QCOMPARE(list->topLevelItem(0)->text(4), UndoHistoryWindow::UndoneText);
    QCOMPARE(list->topLevelItem(1)->text(4), UndoHistoryWindow::UndoneText);
    QCOMPARE(list->topLevelItem(2)->text(4), QString());
    // The chosen line stays chosen; an undone step is no place to undo to.
    QCOMPARE(window.currentStep()->name, newest.at(1));
    QVERIFY(!undoTo->isEnabled());
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(undoTo->isEnabled());
    QCOMPARE(commands->redoAction()->text(), u"انجام دوباره: افزودن برچسب «خرید»"_s);

    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

// The caption names the step in the display's digits; with nothing to take back or bring back the
// command is off and says only what it is.
void TestUndoWindows::captionsNameTheStep()
{
    DisplayFormat::setCurrent({true, false});
    QCOMPARE(UndoCommands::undoCaptionOf(u"ورود 12 پیامک"_s), u"برگرداندن: ورود ۱۲ پیامک"_s);
    QCOMPARE(UndoCommands::redoCaptionOf(u"ورود 12 پیامک"_s), u"انجام دوباره: ورود ۱۲ پیامک"_s);
    DisplayFormat::setCurrent({});
    QCOMPARE(UndoCommands::undoCaptionOf(u"ورود 12 پیامک"_s), u"برگرداندن: ورود 12 پیامک"_s);
    // A long name is cut, a name's ampersand shown as itself.
    const QString caption = UndoCommands::undoCaptionOf(QString(100, u'ب'));
    QCOMPARE(caption.size(), QString(u"برگرداندن: "_s).size() + UndoCommands::CaptionNameLength);
    QVERIFY(caption.endsWith(QChar(0x2026)));
    QCOMPARE(UndoCommands::undoCaptionOf(u"حذف گروه «خرید & فروش»"_s),
             u"برگرداندن: حذف گروه «خرید && فروش»"_s);
    // A file name keeps its own direction in the right-to-left caption.
    QCOMPARE(UndoCommands::displayName(u"دریافت خبر «1403-05-12.txt»"_s),
             u"دریافت خبر «\u20681403-05-12.txt\u2069»"_s);

    ReferenceGuiFixture shell;
    const std::unique_ptr<UndoCommands> commands = attachCommands(shell);
    QVERIFY(!commands->undoAction()->isEnabled());
    QCOMPARE(commands->undoAction()->text(), u"برگرداندن"_s);
    QVERIFY(!commands->redoAction()->isEnabled());
    QCOMPARE(commands->redoAction()->text(), u"انجام دوباره"_s);
    Tags::table().insert(shell.db, u"سفر"_s, 0);
    commands->refresh();
    QVERIFY(commands->undoAction()->isEnabled());
    QVERIFY(commands->undo());
    QVERIFY(!commands->undoAction()->isEnabled());
    QCOMPARE(commands->redoAction()->text(), u"انجام دوباره: افزودن برچسب «سفر»"_s);
}

// Another writer (another copy of the program) wrote after the caption was read: the undo is
// refused as the program's refusals are, nothing changes, nothing is logged as a fault, and the
// caption then names the step that is newest now.
void TestUndoWindows::refusedWhenTheFileMovedOn()
{
    ReferenceGuiFixture shell;
    const qint64 seededTags = count(shell.db, u"SELECT Count(*) FROM Tags"_s);
    Tags::table().insert(shell.db, u"سفر"_s, 0);
    const std::unique_ptr<UndoCommands> commands = attachCommands(shell);
    QCOMPARE(commands->undoAction()->text(), u"برگرداندن: افزودن برچسب «سفر»"_s);
    Tags::table().insert(shell.db, u"خرید"_s, 0);

    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    commands->undoAction()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{UndoHistory::StateMovedMessage});
    QCOMPARE(count(shell.db, u"SELECT Count(*) FROM Tags"_s), seededTags + 2);
    QVERIFY(!QFile::exists(ErrorReporter::logFilePath()));
    QCOMPARE(commands->undoAction()->text(), u"برگرداندن: افزودن برچسب «خرید»"_s);
}

// "&پرونده" opens with the commands and the history, naming the step written last; the toolbar
// holds them too, and a list window gets the commands when it shows, so that its keys work there.
void TestUndoWindows::menuToolbarAndEveryWindowCarryTheCommands()
{
    StartedMainWindow started;
    QVERIFY(started.ready());
    MainWindow &window = started.window();
    QMenu *file = window.mainMenu().submenu(u"N1"_s);
    const QList<QAction *> items = file->actions();
    QCOMPARE(items.at(0)->objectName(), u"actUndo"_s);
    QCOMPARE(items.at(0)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(items.at(1)->objectName(), u"actRedo"_s);
    QCOMPARE(items.at(1)->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                            QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    QCOMPARE(items.at(2)->objectName(), u"actUndoHistory"_s);
    QVERIFY(items.at(3)->isSeparator());
    auto *toolbar = window.findChild<QToolBar *>(u"MainToolBar"_s);
    QVERIFY(toolbar);
    QVERIFY(toolbar->actions().contains(items.at(0)));
    QVERIFY(toolbar->actions().contains(items.at(1)));

    Tags::table().insert(started.shell().db, u"سفر"_s, 0);
    emit file->aboutToShow();
    QCOMPARE(items.at(0)->text(), u"برگرداندن: افزودن برچسب «سفر»"_s);
    QVERIFY(items.at(0)->isEnabled());

    TagsWindow tags(started.shell().context, &window);
    tags.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tags));
    QVERIFY(tags.actions().contains(items.at(0)));
    QVERIFY(tags.actions().contains(items.at(1)));
    const int shown = tags.view()->rowCount();
    items.at(0)->trigger();
    QCOMPARE(tags.view()->rowCount(), shown - 1);
    tags.close();

    QString opened;
    ModalWatchdog watchdog;
    watchdog.whenModal([&opened](QWidget *modal) {
        opened = modal->objectName() + u' ' + modal->windowTitle();
        modal->close();
    });
    items.at(2)->trigger();
    QCOMPARE(opened, u"UndoHistoryWindow تاریخچهٔ تغییرات"_s);
}

QTEST_MAIN(TestUndoWindows)
#include "tst_undowindows.moc"
