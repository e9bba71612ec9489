/*
 * Drives the ledger view through its own widgets and checks what comes out in the model, the
 * labels, the message texts, the database and the exported files. Qt Test runs init and cleanup
 * around each test function and each data row, so a case starts with a new shell, a filled
 * database and a new window. Most cases set preferences first and then call show, which picks the
 * month before it loads the accounts; the expected rows depend on that order. Message boxes take
 * their answers from a queue, so an answer has to be queued before the action that raises the box.
 * Modal dialogs are handled by a callback that is likewise registered before the dialog is opened.
 */
#include "../core/LedgerFixture.h"
#include "LedgerViewControls.h"
#include "ModalWatchdog.h"
#include "TestShell.h"
#include "calendar/Clock.h"
#include "core/Settings.h"
#include "core/ledger/Ledger.h"
#include "forms/ledger/LedgerModel.h"
#include "forms/ledger/LedgerView.h"
#include "ui/AccountPicker.h"
#include "ui/CellTextDelegate.h"
#include "ui/EntryEdit.h"
#include "ui/ErrorReporter.h"
#include "ui/GridFindDialog.h"
#include "ui/MessageDlgRtl.h"
#include "ui/RowView.h"
#include "ui/SearchableTableView.h"
#include "ui/SolarDateEdit.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

using namespace LedgerFixture;
using namespace Qt::StringLiterals;

namespace {
// The balance label: the amount as a left-to-right isolate, then the currency.
QString balanceText(const QString &amount)
{
    // The isolate keeps the minus sign and the grouping commas of an amount such as -1,050,000 in
    // place beside the right-to-left currency word. The second character closes it, so the
    // currency is laid out in the label's own direction. Both are part of the text the tests
    // compare.
    return QChar(0x2066) + amount + QChar(0x2069) + u" ریال"_s;
}
} // namespace

// Records the files the desktop was asked to open instead of starting a spreadsheet program.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    // In order of arrival. The object outlives the single case, so init empties the list.
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this slot by name, so a rename must also change the string in
    // initTestCase; the compiler would not notice a mismatch.
    void open(const QUrl &url) { urls.append(url); }
};

// The ledger body of the main window, driven as a user drives it, on the fixture household
// with today fixed at 1403/05/15.
class TestLedgerView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these by name: initTestCase and cleanupTestCase run once, init and cleanup
    // around each case. A slot ending in _data fills the table for the test function with the same
    // stem, which then runs once per row.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensOnTheDefaultAccount_data();
    void opensOnTheDefaultAccount();
    void showsTheMonthOfTheAccount();
    void currentMonthSelectedWithoutLoading();
    void monthChoiceNamesItsYear();
    void monthChoice_data();
    void monthChoice();
    void quickRanges_data();
    void quickRanges();
    void leavingADateBoxReloads();
    void typedDateCheckedBeforeLoading_data();
    void typedDateCheckedBeforeLoading();
    void balanceLabel_data();
    void balanceLabel();
    void rowColours();
    void deleteAsksThenReloads();
    void deleteRefusals();
    void deleteOpeningBalanceTakesItsLink();
    void failedDeleteIsReported();
    void editRefusals();
    void accountPicker();
    void findingRows();
    void columnsFollowTheGrid();
    void exports();
    void negativeAmountsReadLeftToRight();
    void reloadedAccountsKeepTheOneShown();
    void exportMessagesTellTheTruth_data();
    void exportMessagesTellTheTruth();
    void exportThroughTheFileDialog_data();
    void exportThroughTheFileDialog();
    void exportDialogFallsBackToHome();

private:
    void show();
    QStringList transIds() const;
    QString cellText(int row, int column) const;

    // Declared before m_window, because members are destroyed in reverse order and the panel in
    // the window was built on the shell's context.
    std::unique_ptr<TestShell> m_shell;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window through its layout. It dangles from cleanup until the next init sets it
    // again.
    LedgerView *m_panel = nullptr;
    // Refers to widgets inside the current panel, so init has to collect them anew for each case.
    LedgerViewControls m_ui;
    OpenedUrls m_opened;
};

void TestLedgerView::initTestCase()
{
    setUpApplicationLook();
    // The handler is set for the whole process: from here on a local file handed to
    // QDesktopServices ends up in m_opened.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
}

void TestLedgerView::cleanupTestCase()
{
    // The handler refers to a member of this object, so it is taken out before the object goes
    // away.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestLedgerView::init()
{
    // Set before the shell and the panel are built, so that code reading the clock while they are
    // constructed already gets the fixed day.
    Clock::setFixedNow(today());
    m_shell = std::make_unique<TestShell>();
    fill(m_shell->db);
    m_window = std::make_unique<QWidget>();
    m_window->resize(900, 600);
    m_panel = new LedgerView(m_shell->context, m_window.get(), m_window.get());
    (new QVBoxLayout(m_window.get()))->addWidget(m_panel);
    m_ui = LedgerViewControls(*m_panel);
    // When init fails, Qt Test skips the test function, so no case goes on to use a control that
    // was not found.
    QVERIFY(m_ui.complete());
    m_shell->services.setupFormActions(m_window.get());
    m_opened.urls.clear();
    // Answers left unused and texts already shown would otherwise count in the next case, where
    // shownTexts is compared as a whole.
    MessageDlgRtlSeam::reset();
}

void TestLedgerView::cleanup()
{
    MessageDlgRtlSeam::reset();
    // The window goes first, since its panel still uses the shell's context and database.
    m_window.reset();
    m_shell.reset();
    Clock::setFixedNow({});
}

// The main window's show: the current month, then the accounts.
void TestLedgerView::show()
{
    // A failing QVERIFY returns from this helper alone. The failure is recorded, but the calling
    // test function carries on.
    QVERIFY(showActive(m_window.get()));
    // This sets the month and both dates without reading rows. loadAccounts then chooses the
    // account and reads the ledger for that range, so the dates have to be in place first.
    m_panel->selectCurrentMonthSilently();
    m_panel->loadAccounts();
}

QStringList TestLedgerView::transIds() const
{
    QStringList ids;
    // The ids keep the model's order, so comparing the list checks the sorting as well as the
    // content.
    for (const LedgerRow &row : m_panel->model().rows())
        ids << QString::number(row.transId);
    return ids;
}

QString TestLedgerView::cellText(int row, int column) const
{
    // The default role is the display role, so this is the formatted text the grid shows, with
    // grouping commas, and not the stored number.
    return m_panel->model().index(row, column).data().toString();
}

void TestLedgerView::opensOnTheDefaultAccount_data()
{
    QTest::addColumn<QString>("defaultAccount");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("rows");

    // Rows are not in id order: 5 is the salary of 1403/05/03 and comes before 3. Transaction 4 is
    // a transfer, so it turns up in the ledgers of both A and B.
    QTest::newRow("default A") << AccountA << NameA << QStringList{"5", "3", "4", "6"};
    QTest::newRow("default B") << AccountB << NameB << QStringList{"4", "7"};
    // "فروشگاه" is the last name in name order.
    QTest::newRow("no default") << QString() << NameC << QStringList{"3", "7", "6"};
    // A stored id that matches no account gives the same result as no default at all.
    QTest::newRow("default gone") << QStringLiteral("77") << NameC << QStringList{"3", "7", "6"};
}

void TestLedgerView::opensOnTheDefaultAccount()
{
    QFETCH(QString, defaultAccount);
    QFETCH(QString, shown);
    QFETCH(QStringList, rows);

    // Set before show, because the default account is looked up while the accounts load.
    m_shell->preferences.defaultAccount = defaultAccount;
    show();
    QCOMPARE(m_ui.accountBox->count(), 3);
    QCOMPARE(m_ui.accountBox->itemText(0), NameA);
    QCOMPARE(m_ui.accountBox->itemText(2), NameC);
    QCOMPARE(m_ui.accountBox->currentText(), shown);
    QCOMPARE(transIds(), rows);
    // Focus arrives through the event loop, so the check is retried instead of made once.
    QTRY_VERIFY(m_ui.grid->hasFocus());
}

void TestLedgerView::showsTheMonthOfTheAccount()
{
    m_shell->preferences.defaultAccount = AccountA;
    show();
    const LedgerModel &model = m_panel->model();
    QCOMPARE(model.columnCount(), 8);
    const QStringList titles{"تاریخ",
                             "پرداخت‌کننده",
                             "دریافت‌کننده",
                             "عنوان",
                             "گروه",
                             "پرداختی",
                             "دریافتی",
                             "مانده"};
    for (int column = 0; column < 8; ++column)
        QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), titles.at(column));
    QCOMPARE(m_ui.grid->horizontalHeader()->sectionSize(LedgerModel::PayeerNameColumn), 108);
    // The balance column takes the width the others leave, so a lower bound is checked here and
    // not an exact size.
    QVERIFY(m_ui.grid->horizontalHeader()->sectionSize(LedgerModel::Remain1Column) >= 80);

    // The salary: received, "#,#" with an empty paid amount, balance running from 4,700,000.
    QCOMPARE(cellText(0, LedgerModel::TransDateColumn), QStringLiteral("1403/05/03"));
    QCOMPARE(cellText(0, LedgerModel::PayeerNameColumn), QString());
    QCOMPARE(cellText(0, LedgerModel::ReceiverNameColumn), NameA);
    QCOMPARE(cellText(0, LedgerModel::GrpTitleColumn), QStringLiteral("حقوق"));
    // A zero amount is left blank on screen, while the CSV export writes it as 0.
    QCOMPARE(cellText(0, LedgerModel::DbAmountColumn), QString());
    QCOMPARE(cellText(0, LedgerModel::crAmountColumn), QStringLiteral("2,000,000"));
    QCOMPARE(cellText(0, LedgerModel::Remain1Column), QStringLiteral("6,700,000"));
    // 6,700,000 less 250,000 paid, less the 1,000,000 transfer, less 400,000 paid leaves 5,050,000
    // on the last row.
    QCOMPARE(cellText(3, LedgerModel::Remain1Column), QStringLiteral("5,050,000"));
    // Amounts at the physical left, titles as the layout puts them.
    QCOMPARE(model.index(0, LedgerModel::DbAmountColumn).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter));
    QVERIFY(!model.index(0, LedgerModel::TransTitleColumn).data(Qt::TextAlignmentRole).isValid());
    // Cells cannot be changed in place; a change goes through the edit command, which has its own
    // refusals.
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));

    // The title names the first day of the range and the figure is what the account held before
    // the rows of that range. The first row builds on it: 4,700,000 + 2,000,000 = 6,700,000.
    QCOMPARE(m_ui.balanceTitle->text(), QStringLiteral("مانده حساب تا تاریخ: 1403/05/01 :"));
    QCOMPARE(m_ui.balance->text(), balanceText(QStringLiteral("4,700,000")));
    QCOMPARE(m_panel->currentRow(), 0);
    QCOMPARE(m_ui.position->text(), QStringLiteral("1 از 4"));
    QCOMPARE(m_ui.rowTitle->text(), QStringLiteral("حقوق مرداد"));
    // The key goes to the grid itself, so this also shows that the row labels follow the grid's
    // selection.
    QTest::keyClick(m_ui.grid, Qt::Key_Down);
    QCOMPARE(m_ui.rowTitle->text(), QStringLiteral("خرید میوه"));
    QCOMPARE(m_ui.position->text(), QStringLiteral("2 از 4"));

    QVERIFY(m_panel->actionDel()->isEnabled());
    QVERIFY(m_panel->actionEdit()->isEnabled());
    QCOMPARE(m_panel->findChild<QPushButton *>(QStringLiteral("BitBtn3"))->text(),
             m_panel->actionDel()->text());
    QCOMPARE(m_panel->findChild<QPushButton *>(QStringLiteral("BitBtn7"))->text(),
             QStringLiteral("ارسال به Excel"));
    // The grid's pop-up menu holds the three commands.
    auto *popup = m_ui.grid->findChild<QMenu *>(QStringLiteral("PopupMenu1"));
    QVERIFY(popup);
    // The pointers are compared, not the texts: the menu has to hold the panel's own actions, so
    // that disabling one also disables its menu entry.
    QCOMPARE(popup->actions(),
             (QList<QAction *>{m_panel->actionNew(), m_panel->actionEdit(), m_panel->actionDel()}));
}

void TestLedgerView::currentMonthSelectedWithoutLoading()
{
    m_shell->preferences.defaultAccount = AccountA;
    // Only the window is shown here, without the helper, because the helper would load the
    // accounts and the model could not be checked while still empty.
    m_window->show();
    m_panel->selectCurrentMonthSilently();
    QCOMPARE(m_ui.checkedMonth(), 5);
    QCOMPARE(m_ui.fromDate->text(), MonthFrom);
    QCOMPARE(m_ui.toDate->text(), MonthTo);
    // The month and the dates are set, yet nothing has been read: that is left to loadAccounts.
    QCOMPARE(m_panel->model().rowCount(), 0);

    // Shown again with the month still selected: the range the user set stays.
    m_panel->loadAccounts();
    m_ui.fromDate->setText(QStringLiteral("1403/05/10"));
    m_panel->selectCurrentMonthSilently();
    QCOMPARE(m_ui.fromDate->text(), QStringLiteral("1403/05/10"));
    m_panel->loadAccounts();
    // The salary of 1403/05/03 lies before the new start and drops out; the other three rows of
    // the month stay.
    QCOMPARE(transIds(), (QStringList{"3", "4", "6"}));
}

void TestLedgerView::monthChoiceNamesItsYear()
{
    show();
    auto *monthBox = m_panel->findChild<QGroupBox *>(QStringLiteral("rgMonths"));
    QVERIFY(monthBox);
    QCOMPARE(monthBox->title(), QStringLiteral("  سال جاری: 1403  "));
    // A new year (2025-06-01 is 1404/03/11) is named when the current month is chosen again.
    Clock::setFixedNow(QDateTime(QDate(2025, 6, 1), QTime(9, 30)));
    // The current month moves from 5 to 3, so the choice really changes and the dates are written
    // again, unlike the repeated selection of the same month in the test before.
    m_panel->selectCurrentMonthSilently();
    QCOMPARE(monthBox->title(), QStringLiteral("  سال جاری: 1404  "));
    QCOMPARE(m_ui.checkedMonth(), 3);
    QCOMPARE(m_ui.fromDate->text(), QStringLiteral("1404/03/01"));
}

void TestLedgerView::monthChoice_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // The number of account A's transactions in the month. Zero also stands for a delete command
    // that must be switched off.
    QTest::addColumn<int>("rows");

    // The last day follows the Solar calendar: months 1 to 6 have 31 days, 7 to 11 have 30, and
    // month 12 has 29, or 30 in a leap year.
    QTest::newRow("Farvardin: 31 days") << 1 << "1403/01/01"
                                        << "1403/01/31" << 1;
    QTest::newRow("Shahrivar: 31 days") << 6 << "1403/06/01"
                                        << "1403/06/31" << 1;
    QTest::newRow("Mehr: 30 days") << 7 << "1403/07/01"
                                   << "1403/07/30" << 0;
    // 1403 is a leap year.
    QTest::newRow("Esfand of a leap year") << 12 << "1403/12/01"
                                           << "1403/12/30" << 0;
}

void TestLedgerView::monthChoice()
{
    QFETCH(int, month);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, rows);

    m_shell->preferences.defaultAccount = AccountA;
    show();
    QRadioButton *button = m_ui.monthButton(month);
    QVERIFY(button);
    // A real click is used so that the range and the rows change the way they do for a user,
    // through the button's own signals.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_ui.fromDate->text(), from);
    QCOMPARE(m_ui.toDate->text(), to);
    QCOMPARE(m_panel->model().rowCount(), rows);
    // An empty month leaves no row to act on, so the command has to be off.
    QCOMPARE(m_panel->actionDel()->isEnabled(), rows > 0);
}

void TestLedgerView::quickRanges_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("rows");

    // Both ends are the fixed day. Account A has nothing on it, so the empty list shows that the
    // month's rows were replaced.
    QTest::newRow("today") << "BitBtn6"
                           << "1403/05/15"
                           << "1403/05/15" << QStringList{};
    // Monday 1403/05/15: the week runs from Saturday 13 to Friday 19.
    QTest::newRow("this week") << "BitBtn4"
                               << "1403/05/13"
                               << "1403/05/19" << QStringList{};
    QTest::newRow("this month") << "BitBtn5" << MonthFrom << MonthTo << QStringList{"5", "3", "4", "6"};
    // The year ends on day 30 because 1403 is a leap year. The list is in date order, from the
    // opening balance (1) to the row of Shahrivar (8).
    QTest::newRow("this year") << "BitBtn8"
                               << "1403/01/01"
                               << "1403/12/30" << QStringList{"1", "2", "5", "3", "4", "6", "8"};
}

void TestLedgerView::quickRanges()
{
    QFETCH(QString, button);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, rows);

    m_shell->preferences.defaultAccount = AccountA;
    show();
    // Farvardin is chosen first, so that the dates differ from the opening range. Without this
    // step the \"this month\" row would pass even if its button did nothing.
    QTest::mouseClick(m_ui.monthButton(1), Qt::LeftButton);
    QTest::mouseClick(m_panel->findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(m_ui.fromDate->text(), from);
    QCOMPARE(m_ui.toDate->text(), to);
    QCOMPARE(transIds(), rows);
    // The month choice keeps its month.
    QCOMPARE(m_ui.checkedMonth(), 1);
}

void TestLedgerView::leavingADateBoxReloads()
{
    m_shell->preferences.defaultAccount = AccountA;
    show();
    // A widget gets the keyboard focus only in an active window, and the reload under test is
    // started by the focus leaving the box.
    QApplication::setActiveWindow(m_window.get());
    EntryEdit *box = m_ui.fromDate->edit();
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    // The old date is selected so that the typed text replaces it instead of being added to it.
    box->selectAll();
    // Typed in the short form, completed on leaving.
    QTest::keyClicks(box, QStringLiteral("1403/5/10"));
    // Moving the focus is what completes the date and reads the range; the typing itself is not
    // expected to load anything.
    m_ui.grid->setFocus();
    QTRY_COMPARE(transIds(), (QStringList{"3", "4", "6"}));
    QCOMPARE(m_ui.fromDate->text(), QStringLiteral("1403/05/10"));
    // With the range starting on 1403/05/10 the salary falls before it and moves into the opening
    // figure: 4,700,000 + 2,000,000 = 6,700,000.
    QCOMPARE(m_ui.balance->text(), balanceText(QStringLiteral("6,700,000")));
}

void TestLedgerView::typedDateCheckedBeforeLoading_data()
{
    QTest::addColumn<bool>("fromBox");
    QTest::addColumn<QString>("typed");

    // The three texts fail in different ways: a month past 12, a day that Mehr with its 30 days
    // does not have, and ten characters, as long as a full date, with no separators.
    QTest::newRow("month 13") << true << "1403/13/01";
    QTest::newRow("31 Mehr") << false << "1403/07/31";
    QTest::newRow("full length, no date") << true << "2222222222";
}

void TestLedgerView::typedDateCheckedBeforeLoading()
{
    QFETCH(bool, fromBox);
    QFETCH(QString, typed);

    m_shell->preferences.defaultAccount = AccountA;
    show();
    QApplication::setActiveWindow(m_window.get());
    const QStringList shown{"5", "3", "4", "6"};
    QCOMPARE(transIds(), shown);
    // Taken away behind the ledger's back: the grid loses the row only when it reads again.
    m_shell->db.exec(QStringLiteral("DELETE FROM Transactions WHERE TransId = ?"), {AutomaticInstalment});

    SolarDateEdit *date = fromBox ? m_ui.fromDate : m_ui.toDate;
    EntryEdit *box = date->edit();
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    box->selectAll();
    QTest::keyClicks(box, typed);
    // Queued before the focus moves, because leaving the box is what raises the message.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    m_ui.grid->setFocus();
    QTRY_COMPARE(MessageDlgRtlSeam::shownTexts(),
                 QStringList{QStringLiteral("تاریخ وارد شده معتبر نمی‌باشد")});
    QTRY_VERIFY(box->hasFocus());
    // The refused text stays in the box, so the user can mend it instead of typing it again.
    QCOMPARE(box->text(), typed);
    // Row 6 is already gone from the database but is still listed, which proves that the bad date
    // did not lead to a new read.
    QCOMPARE(transIds(), shown);
    QCOMPARE(m_ui.balanceTitle->text(), QStringLiteral("مانده حساب تا تاریخ: 1403/05/01 :"));

    // Mended, the range is read again.
    box->selectAll();
    // The same box gets its original date back, so the range is as before and the missing row 6 is
    // the one difference to expect.
    QTest::keyClicks(box, fromBox ? MonthFrom : MonthTo);
    m_ui.grid->setFocus();
    QTRY_COMPARE(transIds(), (QStringList{"5", "3", "4"}));
    // Still the single message from before: the mended date raised no second one.
    QCOMPARE(MessageDlgRtlSeam::shownTexts().size(), 1);
}

void TestLedgerView::balanceLabel_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("label");
    // The number of rows inside the month. When it is 0 the test also expects both commands to be
    // off and the row labels to be empty.
    QTest::addColumn<int>("rows");

    // Transactions only before the range: no rows, their balance in the label.
    QTest::newRow("only earlier rows") << AccountA << 7 << balanceText(u"4,950,000"_s) << 0;
    // A zero balance is a figure like any other, never a bare unit word.
    QTest::newRow("zero shows its figure") << AccountB << 5 << balanceText(u"0"_s) << 2;
    // C received 300,000 in Tir: a receipt is plus for the receiver, counterparty or not.
    QTest::newRow("counterparty's receipts") << CounterpartyC << 5 << balanceText(u"300,000"_s) << 3;
}

void TestLedgerView::balanceLabel()
{
    QFETCH(QString, account);
    QFETCH(int, month);
    QFETCH(QString, label);
    QFETCH(int, rows);

    m_shell->preferences.defaultAccount = account;
    show();
    // The month is padded to two digits, so 5 gives 1403/05/10. The day merely has to exist in the
    // month; showMonthOf then selects the whole month around it.
    m_panel->showMonthOf(QStringLiteral("1403/%1/10").arg(month, 2, 10, QLatin1Char('0')));
    QCOMPARE(m_ui.checkedMonth(), month);
    // For account A in month 7 the figure is 4,950,000: the 5,050,000 left at the end of Mordad,
    // less 100,000 for the row in Shahrivar.
    QCOMPARE(m_ui.balance->text(), label);
    QCOMPARE(m_panel->model().rowCount(), rows);
    QCOMPARE(m_panel->actionDel()->isEnabled(), rows > 0);
    QCOMPARE(m_panel->actionEdit()->isEnabled(), rows > 0);
    if (rows == 0) {
        QVERIFY(m_ui.rowTitle->text().isEmpty());
        QVERIFY(m_ui.position->text().isEmpty());
    }
}

void TestLedgerView::rowColours()
{
    m_shell->preferences.payeeColor = QColor(255, 200, 200);
    m_shell->preferences.receiveColor = QColor(200, 255, 200);
    // Payments above this amount take the second colour: 250,000 stays in the normal one, while
    // 400,000 does not.
    m_shell->preferences.payeeMoreValue = 300000;
    m_shell->preferences.payeeMoreColor = QColor(255, 0, 0);
    m_shell->preferences.defaultAccount = AccountA;
    show();
    const LedgerModel &model = m_panel->model();
    // The colour is asked from the model on each call and not kept, so the last check below sees
    // the changed preference.
    const auto background = [&](int row) {
        return model.index(row, LedgerModel::TransTitleColumn).data(Qt::BackgroundRole);
    };
    QCOMPARE(background(0).value<QColor>(), QColor(200, 255, 200)); // salary received
    QCOMPARE(background(1).value<QColor>(), QColor(255, 200, 200)); // 250,000 paid
    // A transfer between accounts counts as neither paid nor received, so the model gives no
    // colour and the view's own background shows.
    QVERIFY(!background(2).isValid());                              // transfer
    QCOMPARE(background(3).value<QColor>(), QColor(255, 0, 0));     // 400,000 paid, over 300,000
    // Every cell of the row has the row's colour.
    QCOMPARE(model.index(3, LedgerModel::Remain1Column).data(Qt::BackgroundRole).value<QColor>(),
             QColor(255, 0, 0));

    // Changed preferences show without a reload.
    m_shell->preferences.payeeMoreValue = 0;
    // A limit of 0 turns the second colour off. It does not mean that each payment is over the
    // limit, so the 400,000 row falls back to the normal payment colour.
    QCOMPARE(background(3).value<QColor>(), QColor(255, 200, 200));
}

void TestLedgerView::deleteAsksThenReloads()
{
    m_shell->preferences.defaultAccount = AccountA;
    show();
    QTest::keyClick(m_ui.grid, Qt::Key_Down);
    QCOMPARE(m_panel->currentRow(), 1);

    // Declining comes first: the question is asked, but the four rows have to stay as they are.
    MessageDlgRtlSeam::queueAnswer(MsgResult::No);
    m_panel->actionDel()->trigger();
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{"آیا مایل به حذف تراکنش انتخاب شده هستید!؟"});
    QCOMPARE(transIds(), (QStringList{"5", "3", "4", "6"}));

    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    m_panel->actionDel()->trigger();
    QCOMPARE(transIds(), (QStringList{"5", "4", "6"}));
    // The database is asked as well, since the model alone could have dropped the row without the
    // transaction being deleted.
    QSqlQuery gone = m_shell->db.exec(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TransId = ?"),
                                      {PaymentSameDay});
    QVERIFY(gone.next());
    QCOMPARE(gone.value(0).toInt(), 0);
    // The later balances follow at once; the row that moved up is selected.
    QCOMPARE(cellText(1, LedgerModel::Remain1Column), QStringLiteral("5,700,000"));
    // With the 250,000 payment gone, 6,700,000 - 1,000,000 gives 5,700,000, and less 400,000 gives
    // 5,300,000.
    QCOMPARE(cellText(2, LedgerModel::Remain1Column), QStringLiteral("5,300,000"));
    QCOMPARE(m_panel->currentRow(), 1);
    QCOMPARE(m_ui.rowTitle->text(), QStringLiteral("انتقال به صندوق"));
    // The label shows the balance before the range, so deleting a row inside the range must not
    // change it.
    QCOMPARE(m_ui.balance->text(), balanceText(QStringLiteral("4,700,000")));

    // Deleting the last row keeps the selection on the new last row.
    QTest::keyClick(m_ui.grid, Qt::Key_End);
    // The last row is an automatic one and would be refused, so its mark is cleared in the
    // database first.
    m_shell->db.exec(QStringLiteral("UPDATE Transactions SET IsAuto = ? WHERE TransId = ?"),
                     {QStringLiteral("0"), AutomaticInstalment});
    // The mark is checked on the rows already read, so the ledger has to be read again before the
    // row counts as an ordinary one.
    m_panel->reloadLedger();
    m_ui.grid->goToRow(2);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    m_panel->onDelete();
    QCOMPARE(transIds(), (QStringList{"5", "4"}));
    // Row 2 no longer exists after the delete, so the selection has to step back to row 1, the new
    // last row.
    QCOMPARE(m_panel->currentRow(), 1);
}

void TestLedgerView::deleteRefusals()
{
    m_shell->preferences.defaultAccount = AccountA;
    show();
    // The automatic row is refused at once, without asking first.
    m_ui.grid->goToRow(3);
    // This answers the refusal itself. Had the question come up instead, the comparison of the
    // shown texts would catch it.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    m_panel->onDelete();
    QCOMPARE(
        MessageDlgRtlSeam::shownTexts(),
        QStringList{
            "این تراکنش به صورت اتوماتیک ایجاد شده است و نمی‌توانید آن را حذف کنید"});
    QCOMPARE(transIds(), (QStringList{"5", "3", "4", "6"}));

    // A row that became automatic after the ledger was read: the engine refuses it after the
    // question, and it stays.
    MessageDlgRtlSeam::reset();
    // The ledger is not read again after this, so its copy of the row still says that deleting is
    // allowed, and the refusal has to come from the database side.
    m_shell->db.exec(QStringLiteral("UPDATE Transactions SET IsAuto = '1' WHERE TransId = ?"), {Salary});
    m_ui.grid->goToRow(0);
    // Answers are used in the order they are queued: Yes for the question, then Ok for the refusal
    // that follows it.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    m_panel->onDelete();
    QCOMPARE(
        MessageDlgRtlSeam::shownTexts(),
        (QStringList{
            "آیا مایل به حذف تراکنش انتخاب شده هستید!؟",
            "این تراکنش به صورت اتوماتیک ایجاد شده است و نمی‌توانید آن را حذف کنید"}));
    QCOMPARE(transIds(), (QStringList{"5", "3", "4", "6"}));
}

void TestLedgerView::deleteOpeningBalanceTakesItsLink()
{
    m_shell->preferences.defaultAccount = AccountA;
    show();
    m_panel->showMonthOf(QStringLiteral("1403/01/01"));
    QCOMPARE(transIds(), QStringList{"1"});
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    m_panel->onDelete();
    QCOMPARE(transIds(), QStringList{});
    // The whole table is counted, so a fixture that linked one more transaction would break this
    // check.
    QSqlQuery link = m_shell->db.exec(QStringLiteral("SELECT COUNT(*) FROM PayeeTrans"));
    QVERIFY(link.next());
    QCOMPARE(link.value(0).toInt(), 0);
    // The opening balance was the month's one row, so the delete command has to go off along with
    // it.
    QVERIFY(!m_panel->actionDel()->isEnabled());
}

void TestLedgerView::failedDeleteIsReported()
{
    m_shell->preferences.defaultAccount = AccountA;
    show();
    // The delete also has to remove the link in this table, so without the table it fails after
    // the user has said Yes.
    m_shell->db.exec(QStringLiteral("DROP TABLE PayeeTrans"));
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    m_panel->onDelete();
    // The failure names its cause: the table the delete could not reach.
    const QString failure = MessageDlgRtlSeam::shownTexts().value(1);
    // The text at index 1 is the failure, since index 0 is the question. value gives an empty
    // string when no second message came, so the check fails with a readable result instead of
    // reading past the list.
    QVERIFY2(failure.startsWith(QStringLiteral("خطا در حذف اطلاعات تراکنش\n")), qPrintable(failure));
    QVERIFY2(failure.contains(QStringLiteral("PayeeTrans")), qPrintable(failure));
    // Rolled back: the row is still there, in the database and on screen.
    QCOMPARE(transIds(), (QStringList{"5", "3", "4", "6"}));
    QSqlQuery kept =
        m_shell->db.exec(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TransId = ?"), {Salary});
    QVERIFY(kept.next());
    QCOMPARE(kept.value(0).toInt(), 1);
    // The failed delete must also close its transaction; otherwise later writes would become part
    // of one that nobody commits.
    QVERIFY(!m_shell->db.inTransaction());
}

void TestLedgerView::editRefusals()
{
    m_shell->preferences.defaultAccount = AccountA;
    show();
    // The whole year is shown because the two kinds of refusal are in different months: the
    // opening balance is row 0 and the automatic instalment row 5.
    m_panel->showThisYear();
    QCOMPARE(transIds(), (QStringList{"1", "2", "5", "3", "4", "6", "8"}));

    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    m_ui.grid->goToRow(0);
    m_panel->onEdit();
    // A double click edits, and meets the same refusal.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    m_ui.grid->goToRow(5);
    // visualRect is in viewport coordinates, so the clicks below are sent to the viewport and not
    // to the grid itself.
    const QRect cell = m_ui.grid->visualRect(m_panel->model().index(5, LedgerModel::TransTitleColumn));
    // The view counts a double click only after a press of its own on the same cell.
    QTest::mouseClick(m_ui.grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(m_ui.grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(
        MessageDlgRtlSeam::shownTexts(),
        (QStringList{
            "این تراکنش مربوط به مانده از قبل طرف‌حساب می‌باشد. شما نمی‌توانید آن را ویرایش کنید. \n"
            "برای ویرایش این تراکنش از منوی اطلاعات پایه، اطلاعات طرف‌حساب‌ها را انتخاب کنید",
            "این تراکنش به صورت اتوماتیک ایجاد شده است و نمی‌توانید آن را ویرایش کنید"}));
    // The messages take the focus while they are open; afterwards the keyboard has to work in the
    // grid again.
    QTRY_VERIFY(m_ui.grid->hasFocus());
}

void TestLedgerView::accountPicker()
{
    m_shell->preferences.defaultAccount = AccountA;
    show();
    ModalWatchdog watchdog;
    // Registered before the click, because the picker is modal and the click does not return until
    // it is closed.
    watchdog.whenModal([](QWidget *modal) {
        auto *picker = qobject_cast<AccountPicker *>(modal);
        QVERIFY(picker);
        auto *list = picker->findChild<RowView *>(QStringLiteral("DBGrid1"));
        QVERIFY(list);
        // The picker's list is searched by account id, not by position, so the step does not
        // depend on how the list is sorted.
        QVERIFY(list->locate(AccountB));
        picker->actionApprove()->trigger();
    });
    QTest::mouseClick(m_ui.accountButton, Qt::LeftButton);
    // Without this check the test could not tell a picker that never opened from one whose
    // callback ran.
    QVERIFY(watchdog.fired());
    QCOMPARE(m_ui.accountBox->currentText(), NameB);
    QCOMPARE(m_panel->currentAccountId(), AccountB);
    QCOMPARE(transIds(), (QStringList{"4", "7"}));
    QCOMPARE(m_ui.accountButton->toolTip(), QStringLiteral("جستجوی طرف‌حساب"));

    // An account made from within the picker joins the account choice and is shown.
    watchdog.whenModal([this](QWidget *modal) {
        auto *picker = qobject_cast<AccountPicker *>(modal);
        QVERIFY(picker);
        m_shell->db.exec(QStringLiteral("INSERT INTO Payees (PayeeID, Name, AccType) VALUES (?, ?, ?)"),
                         {4, QStringLiteral("الف"), QStringLiteral("1")});
        // The search re-reads the list, so the account just added is there to choose.
        auto *search = picker->findChild<EntryEdit *>(QStringLiteral("edtSearch"));
        QVERIFY(search);
        // The new account is the one match for this text, so approving the picker takes it without
        // a row being selected first.
        search->setText(QStringLiteral("الف"));
        picker->actionApprove()->trigger();
    });
    m_panel->chooseAccount();
    QVERIFY(watchdog.fired());
    // The box held three accounts when it was loaded; the fourth shows that the choice was read
    // again after the picker closed.
    QCOMPARE(m_ui.accountBox->count(), 4);
    QCOMPARE(m_ui.accountBox->currentText(), QStringLiteral("الف"));
    QCOMPARE(m_panel->currentAccountId(), QStringLiteral("4"));
    QCOMPARE(transIds(), QStringList{});
}

void TestLedgerView::findingRows()
{
    m_shell->preferences.defaultAccount = AccountA;
    show();
    SearchableTableView *grid = m_ui.grid;
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());
    // Typing searches the current column, so the title column has to be current before the keys
    // are sent.
    grid->setCurrentIndex(m_panel->model().index(0, LedgerModel::TransTitleColumn));

    // Typing looks in the current column for a cell starting with what was typed; the Arabic
    // yeh typed finds the Persian one stored. (How pauses split the typing is tested with the
    // grid alone, tst_searchabletableview.)
    grid->setTypeAheadInterval(std::numeric_limits<int>::max());
    // The long interval above keeps the three letters together as one search, however slowly the
    // test machine delivers them.
    typeText(grid, QStringLiteral("خري"));
    QCOMPARE(m_panel->currentRow(), 1);
    // With this interval the next key has to begin a new search. Added to the three letters before
    // it, it would match no title and the row would stay at 1.
    grid->setTypeAheadInterval(-1);
    typeText(grid, QStringLiteral("ق"));
    QCOMPARE(m_panel->currentRow(), 3);

    // Ctrl+F opens the find box, which looks in every column from the next row on.
    QTest::keyClick(grid, Qt::Key_F, Qt::ControlModifier);
    GridFindDialog *find = grid->findDialog();
    QVERIFY(find);
    QTRY_VERIFY(find->isVisible());
    auto *findText = find->findChild<QLineEdit *>(QStringLiteral("edtFind"));
    auto *findNext = find->findChild<QPushButton *>(QStringLiteral("btnFindNext"));
    auto *notFound = find->findChild<QLabel *>(QStringLiteral("lblNotFound"));
    QVERIFY(findText && findNext && notFound);
    findText->setText(QStringLiteral("صندوق"));
    QTest::mouseClick(findNext, Qt::LeftButton);
    // The search starts after row 3, which is the last, so finding row 2 means that it went on
    // from the top.
    QCOMPARE(m_panel->currentRow(), 2);
    QVERIFY(notFound->text().isEmpty());
    findText->setText(QStringLiteral("هیچ"));
    QTest::mouseClick(findNext, Qt::LeftButton);
    // A search without a match leaves the selection where it was and tells the user through the
    // label in the dialog.
    QCOMPARE(m_panel->currentRow(), 2);
    QVERIFY(!notFound->text().isEmpty());
    find->close();
}

void TestLedgerView::columnsFollowTheGrid()
{
    show();
    QHeaderView *header = m_ui.grid->horizontalHeader();
    // The running balance fills what is left; the rule moves the other seven.
    const auto widths = [header] {
        QList<int> list;
        // Columns 0 to 6 are measured; the running balance is the eighth and is left out because
        // it takes up the remainder.
        for (int column = 0; column < 7; ++column)
            list << header->sectionSize(column);
        return list;
    };
    // This call sets the width that the next one is measured against, whatever size the window
    // happened to get.
    m_panel->gridResized(800);
    const QList<int> before = widths();

    // 70 more, shared among seven columns, is 10 for each.
    m_panel->gridResized(870);
    QList<int> expected = before;
    for (int column = 0; column < 7; ++column)
        expected[column] += 10;
    QCOMPARE(widths(), expected);

    // A share that rounds to nothing changes nothing and is not carried over.
    m_panel->gridResized(873);
    QCOMPARE(widths(), expected);
    // Another 3 is again less than half a pixel for each column. Added to the 3 before it would be
    // 6, nearly a pixel each, and that sum must not be used.
    m_panel->gridResized(876);
    QCOMPARE(widths(), expected);

    // From 876 to 862 is 14 less, so 2 less for each of the seven. Measured from 870, the last
    // width that moved a column, it would be 8 less, about 1 each; so a call counts from the one
    // before it even if that one changed nothing.
    m_panel->gridResized(862);
    for (int column = 0; column < 7; ++column)
        expected[column] -= 2;
    QCOMPARE(widths(), expected);
}

void TestLedgerView::exports()
{
    m_shell->preferences.defaultAccount = AccountA;
    show();

    const QString workbook = m_shell->env.filePath(QStringLiteral("ledger.xlsx"));
    // The suffix of the path decides the format: .xlsx makes a workbook, which is then handed to
    // the desktop to open, and .csv below makes a text file.
    m_panel->exportLedger(workbook);
    QVERIFY(QFileInfo(workbook).size() > 0);
    QCOMPARE(m_opened.urls, QList<QUrl>{QUrl::fromLocalFile(workbook)});
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{});

    // The delimiter is set before the export, and the expected line below relies on the semicolon.
    Settings::setValue(Settings::Key::CsvDelimiter, QStringLiteral(";"));
    const QString csv = m_shell->env.filePath(QStringLiteral("ledger.csv"));
    m_panel->exportLedger(csv);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first three bytes, the length of a UTF-8 byte order mark, are cut off before the text is
    // split into lines.
    const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split(QStringLiteral("\r\n"));
    // One heading line, four transactions, and an empty piece after the last line break make six.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(1),
             QStringLiteral("1403/05/03;;") + NameA + QStringLiteral(";حقوق مرداد;حقوق;0;2000000;6700000"));
    // Still the one address of the workbook: a CSV file is written but not opened.
    QCOMPARE(m_opened.urls.size(), 1);

    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
}

void TestLedgerView::negativeAmountsReadLeftToRight()
{
    // B: +1,000,000 (transfer) - 50,000 (bread) - 2,000,000 (below) = -1,050,000 by Shahrivar.
    addTransaction(m_shell->db, 900, QStringLiteral("O'Brien's bill"), QStringLiteral("1403/05/13"), 2000000,
                   2, 3, QStringLiteral("0"));
    m_shell->preferences.defaultAccount = AccountB;
    show();
    // The row is looked up by its id, since its position depends on the dates of the other rows.
    const int row = int(findLedgerRow(m_panel->model().rows(), 900));
    QVERIFY(row >= 0);
    const QModelIndex balance = m_panel->model().index(row, LedgerModel::Remain1Column);
    QCOMPARE(balance.data().toString(), u"-1,050,000"_s);
    QVERIFY(balance.data(CellTextDelegate::AmountRole).toBool());
    // Digits, commas and a minus sign have no strong direction of their own, so the delegate has
    // to be told that the text is an amount.
    QCOMPARE(CellTextDelegate::textDirection(balance.data().toString(), true), Qt::LeftToRight);
    const QModelIndex title = m_panel->model().index(row, LedgerModel::TransTitleColumn);
    QVERIFY(!title.data(CellTextDelegate::AmountRole).toBool());
    // A title is not marked as an amount; this one reads left to right because its letters are
    // Latin.
    QCOMPARE(CellTextDelegate::textDirection(title.data().toString(), false), Qt::LeftToRight);
    // Shahrivar starts after the three transactions, so their sum moves into the label. The click
    // also reads the ledger again, which is why the two indexes above are not used after it.
    m_ui.monthButton(6)->click();
    QCOMPARE(m_ui.balance->text(), balanceText(u"-1,050,000"_s));
}

void TestLedgerView::reloadedAccountsKeepTheOneShown()
{
    m_shell->preferences.defaultAccount = AccountA;
    show();
    m_ui.accountBox->setCurrentIndex(m_ui.accountBox->findText(NameB));
    // setCurrentIndex does not emit activated, which Qt sends only for a choice made by the user,
    // so the signal is raised by name.
    QMetaObject::invokeMethod(m_ui.accountBox, "activated", Q_ARG(int, m_ui.accountBox->currentIndex()));
    QCOMPARE(m_panel->currentAccountId(), AccountB);
    // An account that sorts before all others, as the accounts window may add one.
    m_shell->db.exec(QStringLiteral("INSERT INTO Payees (PayeeID, Name, AccType) VALUES (?, ?, ?)"),
                     {4, QStringLiteral("آب"), QStringLiteral("0")});
    m_panel->reloadAccounts();
    QCOMPARE(m_ui.accountBox->count(), 4);
    // The new name sorts first and moves B from position 1 to 2. The account must therefore be
    // kept by its id, as keeping the position would show A.
    QCOMPARE(m_panel->currentAccountId(), AccountB);
    QCOMPARE(m_ui.accountBox->currentText(), NameB);
    QCOMPARE(m_panel->model().rowCount(), 2);

    // The one shown is gone: the ledger opens as it does at start-up, on the default account.
    m_shell->db.exec(QStringLiteral("DELETE FROM Payees WHERE PayeeID = 2"));
    m_panel->reloadAccounts();
    QCOMPARE(m_panel->currentAccountId(), AccountA);
}

void TestLedgerView::exportMessagesTellTheTruth_data()
{
    QTest::addColumn<QString>("name");
    // What the replaced document opener returns: false stands for a computer with no program for
    // the file.
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("shownStart");
    QTest::addColumn<bool>("written");

    const QString saved = u"فایل ذخیره شد ولی برنامه ای برای باز کردن آن پیدا نشد:\n"_s;
    QTest::newRow("workbook, no program opens it") << u"ledger.xlsx"_s << false << saved << true;
    // The folder \"missing\" is never created, so the write itself fails and the opener's answer
    // plays no part.
    QTest::newRow("workbook that cannot be written")
        << u"missing/ledger.xlsx"_s << true << u"خطا در ارتباط با نرم‌افزار Excel.\n"_s
        << false;
    QTest::newRow("CSV that cannot be written")
        << u"missing/ledger.csv"_s << true << u"خطا در ساخت فایل CSV.\n"_s << false;
}

void TestLedgerView::exportMessagesTellTheTruth()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);
    QFETCH(QString, shownStart);
    QFETCH(bool, written);

    m_shell->preferences.defaultAccount = AccountA;
    show();
    // Takes the place of the desktop for this panel, so the test decides whether opening works and
    // no program is started.
    m_panel->setDocumentOpener([opens](const QUrl &) { return opens; });
    const QString path = m_shell->env.filePath(name);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    m_panel->exportLedger(path);
    // One message for each export, so a failed write is not followed by a second one about opening
    // the file.
    QCOMPARE(MessageDlgRtlSeam::shownTexts().size(), 1);
    const QString shown = MessageDlgRtlSeam::shownTexts().first();
    QVERIFY2(shown.startsWith(shownStart), qPrintable(shown));
    QCOMPARE(QFile::exists(path), written);
    if (written) {
        // Where the file is.
        QVERIFY(shown.endsWith(QDir::toNativeSeparators(path)));
        // The file was saved, so a missing program is a notice to the user and not an error to
        // log.
        QVERIFY(!QFile::exists(ErrorReporter::logFilePath()));
    } else {
        // The cause follows the message and is logged.
        QVERIFY(shown.size() > shownStart.size());
        QFile log(ErrorReporter::logFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The message on screen has a line break between its heading and the cause, but the log
        // must hold the failure as a single line.
        QCOMPARE(log.readAll().count('\n'), 1);
    }
}

void TestLedgerView::exportThroughTheFileDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("csvFilter");
    QTest::addColumn<QString>("file");

    QTest::newRow("a name alone takes the workbook suffix") << u"ماه مرداد"_s << false << u"ماه مرداد.xlsx"_s;
    QTest::newRow("a name alone under the CSV filter") << u"ماه مرداد"_s << true << u"ماه مرداد.csv"_s;
    // A typed suffix that the export knows wins over the selected filter, here the workbook one.
    QTest::newRow("a typed .csv stays") << u"دفتر.csv"_s << false << u"دفتر.csv"_s;
    // The suffix .txt is not one of the two formats, so the filter's suffix is added after it and
    // does not replace it.
    QTest::newRow("another suffix gets the filter's") << u"دفتر.txt"_s << false << u"دفتر.txt.xlsx"_s;
}

// The save dialog driven as a user drives it: the name typed into its file-name box (Qt 6.4's
// own dialog ignores selectFile() until it has read the folder, which depends on the machine).
void TestLedgerView::exportThroughTheFileDialog()
{
    QFETCH(QString, typed);
    QFETCH(bool, csvFilter);
    QFETCH(QString, file);

    m_shell->preferences.defaultAccount = AccountA;
    show();
    const QString folder = m_shell->env.filePath(QStringLiteral("exports"));
    // A sub-folder shows whatever the name filter: the dialog has read the folder once its
    // list holds it.
    QVERIFY(QDir().mkpath(folder + u"/older"_s));
    // The remembered folder is where the dialog has to open; the callback notes the folder it
    // really shows, to be compared afterwards.
    Settings::setValue(Settings::Key::LedgerExportFolder, folder);

    QString offered;
    ModalWatchdog watchdog;
    watchdog.whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        offered = dialog->directory().absolutePath();
        // Until its list shows the folder's contents the dialog still has the folder itself
        // selected in the folder above, and a selection wins over a typed name.
        auto *list = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
        QVERIFY(list);
        // The retrying checks run the event loop inside the modal dialog, which gives the file
        // model the time to read the folder.
        QTRY_COMPARE(list->rootIndex().data(QFileSystemModel::FilePathRole).toString(), folder);
        QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) > 0);
        if (csvFilter)
            dialog->selectNameFilter(QStringLiteral("CSV (*.csv)"));
        // This object name, like that of the list above, belongs to Qt's own file dialog, so the
        // test depends on that dialog being used and not a native one.
        auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameBox);
        nameBox->clear();
        typeText(nameBox, typed);
        QCOMPARE(nameBox->text(), typed);
        // While the dialog finishes reading the folder it may mark the folder itself in its list,
        // and a marked entry wins over a typed name; the user would click into the empty list
        // to drop it, and so does the test until the dialog has settled on the typed name.
        const QStringList chosen{folder + u'/' + typed};
        // The comma operator clears the selection again on each try, before the chosen files are
        // compared.
        QTRY_VERIFY((list->clearSelection(), dialog->selectedFiles() == chosen));
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // Returns only when the dialog is closed, so the results below can be checked at once.
    m_panel->actionExport()->trigger();
    QVERIFY(watchdog.fired());
    QCOMPARE(offered, folder);
    const QString written = folder + u'/' + file;
    QVERIFY2(QFile::exists(written), qPrintable(written));
    // Exactly one file: no second one was left behind under the name as typed. The sub-folder does
    // not count, as only files are listed.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{file});
    QCOMPARE(m_opened.urls,
             file.endsWith(u".csv"_s) ? QList<QUrl>{} : QList<QUrl>{QUrl::fromLocalFile(written)});
    // After an export the folder used has to be remembered for the next one.
    QCOMPARE(Settings::stored(Settings::Key::LedgerExportFolder), folder);
}

void TestLedgerView::exportDialogFallsBackToHome()
{
    m_shell->preferences.defaultAccount = AccountA;
    show();
    // A home folder of the test's own, and a remembered folder that no longer exists.
    const QString home = m_shell->env.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    // The environment belongs to the whole process, so the old value is kept to be put back.
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    Settings::setValue(Settings::Key::LedgerExportFolder, m_shell->env.filePath(QStringLiteral("gone")));

    QString offered;
    QString offeredName;
    ModalWatchdog watchdog;
    watchdog.whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        offered = dialog->directory().absolutePath();
        // The proposed name carries the two dates of the range with dashes, since a slash cannot
        // be part of a file name.
        offeredName = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        dialog->reject();
    });
    m_panel->actionExport()->trigger();
    // Restored before the checks, because a failing one returns at once and would leave the later
    // cases with the wrong home folder.
    qputenv("HOME", savedHome);
    QVERIFY(watchdog.fired());
    QCOMPARE(offered, QDir(home).absolutePath());
    QCOMPARE(offeredName, u"لیست تراکنش‌ها 1403-05-01 1403-05-31.xlsx"_s);
    // Cancelled: nothing written, nothing remembered.
    QVERIFY(QDir(home).entryList(QDir::Files).isEmpty());
    // Cancelling must not overwrite the setting, even though its folder is gone and another one
    // was offered.
    QCOMPARE(Settings::stored(Settings::Key::LedgerExportFolder),
             m_shell->env.filePath(QStringLiteral("gone")));
}

// The macro supplies main with a QApplication and runs the slots. The moc file has to be included
// after it because the Q_OBJECT classes are declared in this source file and not in a header.
QTEST_MAIN(TestLedgerView)
#include "tst_ledgerview.moc"
