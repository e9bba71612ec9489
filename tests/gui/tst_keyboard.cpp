#include "../core/sms/SmsFixture.h"
#include "ModalWatchdog.h"
#include "StartedMainWindow.h"
#include "TestShell.h"
#include "app/HelpTopics.h"
#include "calendar/Clock.h"
#include "cheques/ChequeGuiFixture.h"
#include "core/budget/BudgetLines.h"
#include "core/budget/BudgetYears.h"
#include "core/cheques/Cheques.h"
#include "forms/budget/BudgetModel.h"
#include "forms/budget/BudgetWindow.h"
#include "forms/cheques/ChequesWindow.h"
#include "forms/help/HelpWindow.h"
#include "forms/reference/AccountsWindow.h"
#include "forms/reports/ExpenseKindReportWindow.h"
#include "forms/reports/ReportPageView.h"
#include "forms/reports/ReportPreviewWindow.h"
#include "forms/sms/SmsImportWindow.h"
#include "reports/FontTextMeasurer.h"
#include "reports/ReportLayout.h"
#include "ui/AccountPicker.h"
#include "ui/EnterPressesButton.h"
#include "ui/GroupPicker.h"
#include "ui/HelpKeyFilter.h"
#include "ui/MessageDlgRtl.h"
#include "ui/SearchableTableView.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// The program's keys, one row per key and window, each pressed on whatever control holds the
// focus as a user would press it: F1 routed to the help of the window in front, Enter twice
// choosing in the pickers, Home and End turning the preview's pages, the commands' keys named
// on their buttons and in their menus, Esc asking before edited message drafts are thrown away,
// the focus back on the cheque list after a status change, and Delete on a budget group without
// a line telling why nothing happened. Each row builds its own household and window.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keys_data();
    void keys();
};

namespace {

// Presses each key of the sequence on the control that has the focus at that moment (a key may
// have moved it), letting posted focus moves happen in between.
void pressKeys(const QKeySequence &keys)
{
    for (int i = 0; i < keys.count(); ++i) {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        QVERIFY2(target, "no window has the keyboard focus");
        QTest::keyClick(target, keys[i].key(), keys[i].keyboardModifiers());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// F1 with the help window driven: the section it opened at, or "no help" when none opened.
QString pressForHelp(const QKeySequence &keys)
{
    QString seen = u"no help"_s;
    ModalWatchdog watchdog;
    watchdog.whenModal([&seen](QWidget *modal) {
        const auto *help = qobject_cast<HelpWindow *>(modal);
        seen = help ? u"help:"_s + help->page() : u"other window:"_s + modal->objectName();
        modal->close();
    });
    pressKeys(keys);
    return seen;
}

// What a user learns of the command the key stands for, then what pressing it did: its tooltip,
// whether popup menus name its key, and the window it opened or the message it showed.
QString pressCommandKey(QWidget *window, const QKeySequence &keys)
{
    const QList<QAction *> actions = window->actions();
    const auto command = std::find_if(actions.cbegin(), actions.cend(), [&keys](const QAction *action) {
        return action->shortcuts().contains(keys);
    });
    if (command == actions.cend())
        return u"no command"_s;
    QStringList seen{(*command)->toolTip()};
    if ((*command)->isShortcutVisibleInContextMenu())
        seen << u"key in menus"_s;
    ModalWatchdog watchdog;
    QString opened;
    watchdog.whenModal([&opened](QWidget *modal) {
        opened = modal->objectName();
        modal->close();
    });
    pressKeys(keys);
    if (!opened.isEmpty())
        seen << opened;
    seen << MessageDlgRtlSeam::shownTexts();
    return seen.join(u" | "_s);
}

// A report of several pages, enough for Home and End to mean something.
ReportPages threePageReport()
{
    ReportDefinition definition;
    definition.orientation = PageOrientation::Portrait;
    definition.header.title = u"کنترل و مدیریت پول Kelvaro"_s;
    definition.header.name = u"گزارش آزمایشی"_s;
    definition.columns = {
        {u"عنوان"_s, 74.3, ReportFontRoles::SmallText, Qt::AlignRight, TextRun::RightToLeft, false}};
    ReportGroup group;
    for (int i = 1; i <= 120; ++i)
        group.rows.append({u"ردیف %1"_s.arg(i)});
    definition.groups = {group};
    return ReportLayout::layout(definition, FontTextMeasurer());
}

QString previewPlace(const ReportPreviewWindow &preview)
{
    if (preview.currentPage() == 0)
        return u"first page"_s;
    if (preview.currentPage() == preview.pages().count() - 1)
        return u"last page"_s;
    return u"page %1"_s.arg(preview.currentPage() + 1);
}

using Scenario = std::function<QString(const QKeySequence &)>;

// Shown, active and with the keyboard focus on one of its controls: a window may hand the focus
// on after it is shown, and a key must not go to the window it came from.
bool showWithFocus(QWidget *window)
{
    return showActive(window) && QTest::qWaitFor([window] {
               const QWidget *focus = QApplication::focusWidget();
               return focus && focus->window() == window;
           });
}

QString helpInAccountsWindow(const QKeySequence &keys)
{
    ChequeGuiFixture shell;
    AccountsWindow window(shell.context);
    if (!showActive(&window))
        return u"not shown"_s;
    return pressForHelp(keys);
}

QString helpInAPicker(const QKeySequence &keys)
{
    ChequeGuiFixture shell;
    AccountsWindow window(shell.context);
    AccountPicker picker(shell.context, &window);
    if (!showWithFocus(&window) || !showWithFocus(&picker))
        return u"not shown"_s;
    return pressForHelp(keys);
}

QString helpInTheHelpWindow(const QKeySequence &keys)
{
    HelpWindow help(nullptr, u"budget"_s);
    if (!showActive(&help))
        return u"not shown"_s;
    return pressForHelp(keys);
}

QString accountPickerSearched(const QKeySequence &keys)
{
    ChequeGuiFixture shell;
    AccountPicker picker(shell.context);
    if (!showActive(&picker))
        return u"not shown"_s;
    typeText(picker.findChild<QLineEdit *>(u"edtSearch"_s), u"صادرات"_s);
    pressKeys(keys);
    return picker.approved() ? u"chose account "_s + picker.selectedAccountId() : u"still open"_s;
}

QString groupPickerSearched(const QKeySequence &keys)
{
    ChequeGuiFixture shell;
    GroupPicker picker(shell.context);
    picker.setGroupType(u"0"_s);
    if (!showActive(&picker))
        return u"not shown"_s;
    typeText(picker.findChild<QLineEdit *>(u"edtSearch"_s), u"اجاره"_s);
    pressKeys(keys);
    return picker.approved() ? u"chose group "_s + picker.selectedGroupCode() : u"still open"_s;
}

QString previewKeys(const QKeySequence &keys, bool inFindBox)
{
    TestShell shell;
    ReportPreviewWindow preview(shell.context, threePageReport(), u"گزارش آزمایشی"_s);
    preview.setWindowState(Qt::WindowNoState);
    preview.resize(1000, 700);
    if (!showActive(&preview))
        return u"not shown"_s;
    if (preview.pages().count() < 3)
        return u"fewer than three pages"_s;
    if (inFindBox) {
        auto *find = preview.findChild<QLineEdit *>(u"edtFind"_s);
        find->setFocus();
        typeText(find, u"ردیف"_s);
    } else {
        preview.pageView()->setFocus();
    }
    if (keys == QKeySequence(Qt::Key_F1))
        return pressForHelp(keys);
    pressKeys(keys);
    return previewPlace(preview);
}

// The week of messages read for the bank account; `editTitle` types into the first draft's
// title as the user would, `answer` is what the user says if asked.
QString bankMessagesEsc(const QKeySequence &keys, bool editTitle, MsgResult answer)
{
    TestShell shell;
    SmsFixture::fill(shell.db);
    Clock::setFixedNow(QDateTime(SmsFixture::today(), QTime(9, 0)));
    SmsImportWindow window(shell.context);
    window.setAccountId(SmsFixture::Bank);
    if (!showActive(&window))
        return u"not shown"_s;
    window.findChild<QPlainTextEdit *>(u"edtMessages"_s)->setPlainText(SmsFixture::pastedWeek());
    window.findChild<QPushButton *>(u"btnRead"_s)->click();
    auto *title = window.findChild<QLineEdit *>(u"edtTitle"_s);
    title->setFocus();
    if (editTitle)
        typeText(title, u" ماه"_s);
    MessageDlgRtlSeam::queueAnswer(answer);
    pressKeys(keys);
    QStringList seen;
    if (MessageDlgRtlSeam::shownTexts().contains(SmsImportWindow::DiscardEditsQuestion))
        seen << u"asked"_s;
    seen << (window.isVisible() ? u"open"_s : u"closed"_s);
    return seen.join(u", "_s);
}

// A cheque of account A in progress, its "پاس شد" button focused and pressed from the keyboard.
QString passChequeFromTheKeyboard(const QKeySequence &keys, MsgResult answer)
{
    ChequeGuiFixture shell;
    Cheques::ChequeInput input = ChequeFixture::rentCheque();
    input.date = u"1389/06/15"_s;
    Cheques::insertCheque(shell.db, input);
    ChequesWindow list(shell.context);
    if (!openOnAccountA(list) || !showActive(&list))
        return u"not shown"_s;
    if (list.view()->topLevelItemCount() != 1)
        return u"cheque not listed"_s;
    list.view()->setCurrentItem(list.view()->topLevelItem(0));
    namedChild<QPushButton>(&list, "btnPas")->setFocus();
    MessageDlgRtlSeam::queueAnswer(answer);
    pressKeys(keys);
    return u"focus on "_s + focusedName();
}

// A budget year with a line for group 10 and none for group 20; its id.
QString seedBudget(Database &db)
{
    const QString insertGroup =
        u"INSERT INTO \"Groups\" (GrpCode, GrpTitle, GrpType, Parent) VALUES (?, ?, ?, ?)"_s;
    db.exec(insertGroup, {10, u"خوراک"_s, u"0"_s, 0});
    db.exec(insertGroup, {20, u"پوشاک"_s, u"0"_s, 0});
    const QString yearId = BudgetYears::insertYear(db, 1405, 1405);
    BudgetLines::saveLine(db, yearId, u"10"_s, u"1"_s, 1000000);
    return yearId;
}

// Shows the budget window with the grid focused on the row of `groupCode`.
bool showBudgetOn(BudgetWindow &window, const QString &groupCode)
{
    if (!showActive(&window))
        return false;
    for (int row = 0; row < window.model()->rowCount(); ++row) {
        if (window.model()->row(row).grpCode == groupCode)
            window.grid()->goToRow(row);
    }
    window.grid()->setFocus();
    return true;
}

QString budgetKeys(const QKeySequence &keys, const QString &groupCode, MsgResult answer)
{
    TestShell shell;
    BudgetWindow window(shell.context);
    window.setBudgetYear(seedBudget(shell.db), u"1405"_s);
    if (!showBudgetOn(window, groupCode))
        return u"not shown"_s;
    if (keys == QKeySequence(Qt::Key_F1))
        return pressForHelp(keys);
    if (answer != MsgResult::None)
        MessageDlgRtlSeam::queueAnswer(answer);
    return pressCommandKey(&window, keys);
}

// The message Delete shows on a group without a line, and the keys pressed in that message.
QString helpOverAMessage(const QKeySequence &keys)
{
    TestShell shell;
    BudgetWindow window(shell.context);
    window.setBudgetYear(seedBudget(shell.db), u"1405"_s);
    if (!showBudgetOn(window, u"20"_s))
        return u"not shown"_s;
    QString seen = u"no message"_s;
    ModalWatchdog message;
    message.whenModal([&seen, &keys](QWidget *box) {
        seen = pressForHelp(keys);
        box->close();
    });
    pressKeys(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    return seen;
}

QString helpInTheMainWindow(const QKeySequence &keys)
{
    StartedMainWindow started;
    if (!started.ready() || !showWithFocus(&started.window()))
        return u"not shown"_s;
    return pressForHelp(keys);
}

QString reportRunKey(const QKeySequence &keys)
{
    TestShell shell;
    Clock::setFixedNow(QDateTime(QDate(2024, 8, 5), QTime(9, 30)));
    ExpenseKindReportWindow window(shell.context);
    if (!showActive(&window))
        return u"not shown"_s;
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    return pressCommandKey(&window, keys);
}

const QHash<QString, Scenario> &scenarios()
{
    static const QHash<QString, Scenario> table{
        {u"main window"_s, helpInTheMainWindow},
        {u"accounts window"_s, helpInAccountsWindow},
        {u"message over the budget window"_s, helpOverAMessage},
        {u"account picker over the accounts window"_s, helpInAPicker},
        {u"help window"_s, helpInTheHelpWindow},
        {u"account picker, search typed"_s, accountPickerSearched},
        {u"group picker, search typed"_s, groupPickerSearched},
        {u"report preview"_s, [](const QKeySequence &keys) { return previewKeys(keys, false); }},
        {u"report preview, in the find box"_s,
         [](const QKeySequence &keys) { return previewKeys(keys, true); }},
        {u"bank messages, nothing edited"_s,
         [](const QKeySequence &keys) { return bankMessagesEsc(keys, false, MsgResult::Yes); }},
        {u"bank messages, title edited, answered no"_s,
         [](const QKeySequence &keys) { return bankMessagesEsc(keys, true, MsgResult::No); }},
        {u"bank messages, title edited, answered yes"_s,
         [](const QKeySequence &keys) { return bankMessagesEsc(keys, true, MsgResult::Yes); }},
        {u"cheques, pass answered yes"_s,
         [](const QKeySequence &keys) { return passChequeFromTheKeyboard(keys, MsgResult::Yes); }},
        {u"cheques, pass answered no"_s,
         [](const QKeySequence &keys) { return passChequeFromTheKeyboard(keys, MsgResult::No); }},
        {u"budget, group without a line"_s,
         [](const QKeySequence &keys) { return budgetKeys(keys, u"20"_s, MsgResult::Ok); }},
        {u"budget, group with a line, answered no"_s,
         [](const QKeySequence &keys) { return budgetKeys(keys, u"10"_s, MsgResult::No); }},
        {u"budget, group with a line"_s,
         [](const QKeySequence &keys) { return budgetKeys(keys, u"10"_s, MsgResult::None); }},
        {u"expense report"_s, reportRunKey},
    };
    return table;
}

} // namespace

void TestKeyboard::initTestCase()
{
    setUpApplicationLook(10);
    // As the program's application object does.
    EnterPressesButton::installOn(qApp);
    HelpKeyFilter::installOn(qApp, &HelpTopics::openFor);
}

void TestKeyboard::init()
{
    MessageDlgRtlSeam::reset();
}

void TestKeyboard::cleanup()
{
    MessageDlgRtlSeam::reset();
    Clock::setFixedNow(QDateTime());
}

void TestKeyboard::keys_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("outcome");

    const QKeySequence f1(Qt::Key_F1);
    const QKeySequence enter(Qt::Key_Return);
    const QKeySequence enterTwice(Qt::Key_Return, Qt::Key_Return);
    const QKeySequence esc(Qt::Key_Escape);
    const QKeySequence space(Qt::Key_Space);
    const QKeySequence ctrlDel(Qt::CTRL | Qt::Key_Delete);
    const QString noLine = BudgetWindow::NoLineToDeleteMessage;
    const QString deleteQuestion = u"بودجه اختصاص داده شده به این گروه حذف شود؟"_s;

    // F1: the section of the window in front; a picker has its own even over another window, a
    // message box takes that of the window it speaks for.
    QTest::newRow("F1 main window") << u"main window"_s << f1 << u"help:main"_s;
    QTest::newRow("F1 message") << u"message over the budget window"_s << f1 << u"help:budget"_s;
    QTest::newRow("F1 accounts") << u"accounts window"_s << f1 << u"help:accounts"_s;
    QTest::newRow("F1 picker") << u"account picker over the accounts window"_s << f1 << u"help:pickers"_s;
    QTest::newRow("F1 preview") << u"report preview"_s << f1 << u"help:reports"_s;
    QTest::newRow("F1 budget") << u"budget, group with a line"_s << f1 << u"help:budget"_s;
    QTest::newRow("F1 help window") << u"help window"_s << f1 << u"no help"_s;

    // The first Enter leaves the search box for the list, the second chooses the row found.
    QTest::newRow("Enter account picker") << u"account picker, search typed"_s << enter << u"still open"_s;
    QTest::newRow("Enter twice account picker")
        << u"account picker, search typed"_s << enterTwice << u"chose account 2"_s;
    QTest::newRow("Enter group picker") << u"group picker, search typed"_s << enter << u"still open"_s;
    QTest::newRow("Enter twice group picker")
        << u"group picker, search typed"_s << enterTwice << u"chose group 10"_s;

    QTest::newRow("End preview") << u"report preview"_s << QKeySequence(Qt::Key_End) << u"last page"_s;
    QTest::newRow("End, Home preview")
        << u"report preview"_s << QKeySequence(Qt::Key_End, Qt::Key_Home) << u"first page"_s;
    QTest::newRow("Ctrl+End preview")
        << u"report preview"_s << QKeySequence(Qt::CTRL | Qt::Key_End) << u"last page"_s;
    QTest::newRow("Page Down preview")
        << u"report preview"_s << QKeySequence(Qt::Key_PageDown) << u"page 2"_s;
    QTest::newRow("End find box") << u"report preview, in the find box"_s << QKeySequence(Qt::Key_End)
                                  << u"first page"_s;

    // Each command's key is on its tooltip and in popup menus, and the key runs it.
    QTest::newRow("F6 budget") << u"budget, group with a line"_s << QKeySequence(Qt::Key_F6)
                               << u"جدید (F6) | key in menus | frmBudgetAdv"_s;
    QTest::newRow("F2 budget") << u"budget, group with a line"_s << QKeySequence(Qt::Key_F2)
                               << u"ویرایش (F2) | key in menus | frmBudgetAdv"_s;
    QTest::newRow("Ctrl+Del budget") << u"budget, group with a line, answered no"_s << ctrlDel
                                     << u"حذف (Ctrl+Del) | key in menus | "_s + deleteQuestion;
    QTest::newRow("F10 report") << u"expense report"_s << QKeySequence(Qt::Key_F10)
                                << u"اجرا (F10) | key in menus | هیچ رکوردی جهت گزارش یافت نشد."_s;

    // A group without a line has nothing to delete, and the user is told so instead of nothing.
    QTest::newRow("Ctrl+Del budget no line")
        << u"budget, group without a line"_s << ctrlDel << u"حذف (Ctrl+Del) | key in menus | "_s + noLine;

    QTest::newRow("Esc bank messages unedited") << u"bank messages, nothing edited"_s << esc << u"closed"_s;
    QTest::newRow("Esc bank messages edited, no")
        << u"bank messages, title edited, answered no"_s << esc << u"asked, open"_s;
    QTest::newRow("Esc bank messages edited, yes")
        << u"bank messages, title edited, answered yes"_s << esc << u"asked, closed"_s;

    QTest::newRow("Space pass cheque") << u"cheques, pass answered yes"_s << space << u"focus on DBGridEh1"_s;
    QTest::newRow("Space pass cheque, no")
        << u"cheques, pass answered no"_s << space << u"focus on DBGridEh1"_s;
}

void TestKeyboard::keys()
{
    QFETCH(QString, window);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, outcome);

    const Scenario scenario = scenarios().value(window);
    QVERIFY2(scenario, qPrintable(u"no such window: "_s + window));
    QCOMPARE(scenario(keys), outcome);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
