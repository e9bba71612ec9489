/*
 * Checks that one stored amount, date or percentage is shown correctly under each of the four
 * combinations of Persian or Latin digits and rials or tomans. The choice is process-wide:
 * DisplayFormat::setCurrent() only sets it, while applyDisplayChoice() and saving in the settings
 * window also refresh what is already open. Values stay in rials and dates in ASCII digits
 * underneath; only their display changes. Most tests take their rows from a data function, set the
 * choice before building the widget or report, and compare the finished text. cleanup() puts the
 * choice and the clock back for the next test.
 */
#include "../core/LedgerFixture.h"
#include "TestShell.h"
#include "app/MainWindow.h"
#include "calendar/Clock.h"
#include "calendar/PersianWords.h"
#include "charts/GroupsChart.h"
#include "core/DataFolder.h"
#include "core/DisplayFormat.h"
#include "core/DisplaySettings.h"
#include "core/InstanceLock.h"
#include "core/Settings.h"
#include "forms/ledger/LedgerModel.h"
#include "forms/ledger/LedgerView.h"
#include "forms/ledger/TransactionDialog.h"
#include "forms/loans/LoanEditor.h"
#include "forms/recurring/RecurringEditor.h"
#include "forms/settings/SettingsWindow.h"
#include "ledger/LedgerViewControls.h"
#include "reports/ReportDefinitions.h"
#include "reports/ReportLayout.h"
#include "ui/CalendarDialog.h"
#include "ui/CellTextDelegate.h"
#include "ui/DisplayChoice.h"
#include "ui/EntryEdit.h"
#include "ui/SolarCalendarWidget.h"
#include "ui/SolarDateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace LedgerFixture;
using namespace Qt::StringLiterals;
using DisplayFormat::Options;

// Lets the options travel as a column of a test data table, which stores its values as QVariant.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(DisplayFormat::Options)

namespace {

// The first value is the digits, the second the unit: persianDigits, then tomans.
const Options LatinRials{false, false};
const Options PersianRials{true, false};
const Options LatinTomans{false, true};
const Options PersianTomans{true, true};

// What the grid's delegate hands to the style for painting.
class ShownCell : public CellTextDelegate
{
public:
    // Calls the step in which the delegate turns the model's value into display text, so the
    // result can be read as a string without painting anything.
    QString text(const QModelIndex &index) const
    {
        QStyleOptionViewItem option;
        initStyleOption(&option, index);
        return option.text;
    }
};

// The amounts of every display table: zero, one, nine, ten rials, fifteen digits and a negative
// amount, with what each choice of the switches shows for it in a grid (zero left empty).
void addAmountRows()
{
    QTest::addColumn<double>("rials");
    QTest::addColumn<Options>("options");
    QTest::addColumn<QString>("shown");

    // One amount with its four expected texts, in the order of the columns of choices used in the
    // loop below.
    struct Case
    {
        const char *name;
        double rials;
        QString latinRials, persianRials, latinTomans, persianTomans;
    };
    // A toman is ten rials, so the last rial digit becomes a decimal, and it is left out when it
    // is zero: 9 gives 0.9 but 10 gives 1. Fifteen digits are still held exactly by a double, so
    // 987,654,321,098,765 rials must give 98,765,432,109,876.5 tomans with nothing rounded.
    const Case cases[] = {
        {"0", 0, QString(), QString(), QString(), QString()},
        {"1", 1, u"1"_s, u"۱"_s, u"0.1"_s, u"۰٫۱"_s},
        {"9", 9, u"9"_s, u"۹"_s, u"0.9"_s, u"۰٫۹"_s},
        {"10", 10, u"10"_s, u"۱۰"_s, u"1"_s, u"۱"_s},
        {"15 digits", 987654321098765, u"987,654,321,098,765"_s, u"۹۸۷٬۶۵۴٬۳۲۱٬۰۹۸٬۷۶۵"_s,
         u"98,765,432,109,876.5"_s, u"۹۸٬۷۶۵٬۴۳۲٬۱۰۹٬۸۷۶٫۵"_s},
        {"negative", -4950000, u"-4,950,000"_s, u"-۴٬۹۵۰٬۰۰۰"_s, u"-495,000"_s, u"-۴۹۵٬۰۰۰"_s},
    };
    // Six amounts under four choices make 24 rows. Each name carries the amount and the choice, so
    // a failing row can be told from its name.
    for (const Case &c : cases) {
        QTest::addRow("%s latin rials", c.name) << c.rials << LatinRials << c.latinRials;
        QTest::addRow("%s persian rials", c.name) << c.rials << PersianRials << c.persianRials;
        QTest::addRow("%s latin tomans", c.name) << c.rials << LatinTomans << c.latinTomans;
        QTest::addRow("%s persian tomans", c.name) << c.rials << PersianTomans << c.persianTomans;
    }
}

// Turns the text expected in a grid into the text expected on a label: the empty text of a zero
// becomes the figure 0 in the chosen digits, and other texts pass unchanged.
QString withZero(const QString &shown, const Options &options)
{
    if (!shown.isEmpty())
        return shown;
    return options.persianDigits ? u"۰"_s : u"0"_s;
}

QString unit(const Options &options)
{
    return options.tomans ? u"تومان"_s : u"ریال"_s;
}

} // namespace

// The windows, the report pages and the charts show numbers in the digits and unit chosen on the
// settings window's display tab, and amount boxes read what is typed in either.
class TestDisplayChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void gridCells_data();
    void gridCells();
    void balanceLabel_data();
    void balanceLabel();
    void amountWords_data();
    void amountWords();
    void reportCells_data();
    void reportCells();
    void datesAndPercents_data();
    void datesAndPercents();
    void countersAndCaptions_data();
    void countersAndCaptions();
    void labelsFollowAtOnce_data();
    void labelsFollowAtOnce();
    void amountBoxReadsTomans();
    void settingsApplyAtOnce();

private:
    std::unique_ptr<TestShell> m_shell;
};

void TestDisplayChoice::initTestCase()
{
    setUpApplicationLook();
}

// The clock is pinned before the shell is built, so whatever asks for the time from then on gets
// the fixture's day and the expected months and dates hold on any real date.
void TestDisplayChoice::init()
{
    Clock::setFixedNow(today());
    m_shell = std::make_unique<TestShell>();
}

// The display choice and the fixed time outlive the shell, so both are put back here; otherwise
// the last row of one test would decide the digits of the next.
void TestDisplayChoice::cleanup()
{
    DisplayFormat::setCurrent({});
    m_shell.reset();
    Clock::setFixedNow({});
}

void TestDisplayChoice::gridCells_data()
{
    addAmountRows();
}

// Builds one ledger row in memory, with no database behind it, and reads its cells through the
// delegate. The amount goes into a payment and into the running balance, so both columns must show
// the same text.
void TestDisplayChoice::gridCells()
{
    QFETCH(double, rials);
    QFETCH(Options, options);
    QFETCH(QString, shown);

    DisplayFormat::setCurrent(options);
    LedgerModel model(m_shell->preferences);
    LedgerRow row;
    row.transDate = u"1403/05/10"_s;
    row.payerName = u"پلاک 12"_s;
    row.dbAmount = rials;
    row.runningBalance = rials;
    model.setRows({row});
    const ShownCell delegate;
    QCOMPARE(delegate.text(model.index(0, LedgerModel::DbAmountColumn)), shown);
    QCOMPARE(delegate.text(model.index(0, LedgerModel::Remain1Column)), shown);
    // Only the digits of a date depend on the choice, so the unit plays no part in the
    // expectation.
    QCOMPARE(delegate.text(model.index(0, LedgerModel::TransDateColumn)),
             options.persianDigits ? u"۱۴۰۳/۰۵/۱۰"_s : u"1403/05/10"_s);
    // A name is shown as typed, its digits too.
    QCOMPARE(delegate.text(model.index(0, LedgerModel::PayeerNameColumn)), u"پلاک 12"_s);
}

void TestDisplayChoice::balanceLabel_data()
{
    addAmountRows();
}

// The amount reaches the label by way of the database: a positive case is entered as a deposit, a
// negative one as a withdrawal of the amount without its sign, and zero adds no transaction. The
// date 1403/04/01 lies before the month shown, so the amount counts into the opening balance.
void TestDisplayChoice::balanceLabel()
{
    QFETCH(double, rials);
    QFETCH(Options, options);
    QFETCH(QString, shown);

    DisplayFormat::setCurrent(options);
    fill(m_shell->db);
    // Account B has nothing before Mordad: one transaction of the amount makes its balance.
    if (rials > 0)
        addTransaction(m_shell->db, 100, u"واریز"_s, u"1403/04/01"_s, rials, QVariant(), 2, u"1"_s);
    else if (rials < 0)
        addTransaction(m_shell->db, 100, u"برداشت"_s, u"1403/04/01"_s, -rials, 2, 3, u"0"_s);
    // Set before the view loads its accounts, so that the view opens on the account the
    // transaction was made for.
    m_shell->preferences.defaultAccount = AccountB;
    QWidget window;
    auto *view = new LedgerView(m_shell->context, &window, &window);
    (new QVBoxLayout(&window))->addWidget(view);
    const LedgerViewControls ui(*view);
    QVERIFY(ui.complete());
    QVERIFY(showActive(&window));
    // The month is chosen first, then the accounts are loaded, and last the month under test is
    // shown; the label is read only after all three.
    view->selectCurrentMonthSilently();
    view->loadAccounts();
    view->showMonthOf(u"1403/05/10"_s);
    // Zero is written as a figure, never a bare unit word.
    QCOMPARE(ui.balance->text(),
             QChar(0x2066) + withZero(shown, options) + QChar(0x2069) + u' ' + unit(options));
    // The title names the first day of the month shown, 1403/05/01, although the day asked for was
    // the tenth.
    QVERIFY(ui.balanceTitle->text().contains(options.persianDigits ? u"۱۴۰۳/۰۵/۰۱"_s : u"1403/05/01"_s));
}

// The digits typed and the digits chosen for display are mixed on purpose: what is typed has to be
// understood in either form, while the unit in the words follows the choice.
void TestDisplayChoice::amountWords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Options>("options");
    QTest::addColumn<QString>("words");

    // The expected words come from numberToWords itself, so these rows check which number and unit
    // reach the label, not the spelling of the words.
    const auto w = [](const char *digits) { return numberToWords(QString::fromLatin1(digits)); };
    // An empty box is read as zero and put into words, so the label is not left blank.
    QTest::newRow("empty latin rials") << QString() << LatinRials << w("0") + u" ریال"_s;
    QTest::newRow("empty persian tomans") << QString() << PersianTomans << w("0") + u" تومان"_s;
    QTest::newRow("1 rial") << u"1"_s << PersianRials << w("1") + u" ریال"_s;
    QTest::newRow("persian digits typed as rials") << u"۹"_s << LatinRials << w("9") + u" ریال"_s;
    // Typed in tomans: "۱" is ten rials, one toman.
    QTest::newRow("1 toman") << u"۱"_s << PersianTomans << w("1") + u" تومان"_s;
    // The figure is taken in the chosen unit: ten tomans are worded as ten, not as the hundred
    // rials they are worth.
    QTest::newRow("10 tomans") << u"10"_s << LatinTomans << w("10") + u" تومان"_s;
    // 12.5 tomans are 125 rials, worded as 12 tomans and 5 rials rather than as a decimal.
    QTest::newRow("toman and a rial")
        << u"12.5"_s << LatinTomans << w("12") + u" تومان و "_s + w("5") + u" ریال"_s;
    QTest::newRow("15 digits of rials")
        << u"123456789012345"_s << PersianRials << w("123456789012345") + u" ریال"_s;
    // These Arabic digits are other characters than the Persian ones and have to be read as well.
    // Fourteen digits of tomans come to fifteen digits of rials, as long as the longest rial
    // amount above.
    QTest::newRow("arabic-indic tomans")
        << u"١٢٣٤٥٦٧٨٩٠١٢٣٤"_s << PersianTomans << w("12345678901234") + u" تومان"_s;
}

void TestDisplayChoice::amountWords()
{
    QFETCH(QString, typed);
    QFETCH(Options, options);
    QFETCH(QString, words);

    DisplayFormat::setCurrent(options);
    fill(m_shell->db);
    TransactionDialog dialog(m_shell->context);
    dialog.show();
    auto *amount = dialog.findChild<EntryEdit *>(u"edtTransAmount"_s);
    auto *label = dialog.findChild<QLabel *>(u"Label4"_s);
    QVERIFY(amount && label);
    amount->setFocus();
    amount->clear();
    // Sent as key presses into the focused box, so the text passes the same filter as real typing;
    // clearing first removes whatever the dialog put there.
    typeText(amount, typed);
    QCOMPARE(label->text(), words);
}

void TestDisplayChoice::reportCells_data()
{
    addAmountRows();
}

// The result is filled by hand and turned into a report definition, so what is checked is the text
// in the cells and not a printed page. The same amount serves as the row's amount and as the
// total.
void TestDisplayChoice::reportCells()
{
    QFETCH(double, rials);
    QFETCH(Options, options);
    QFETCH(QString, shown);

    DisplayFormat::setCurrent(options);
    TransactionListReport::Result result;
    TransactionListReport::Row row;
    row.transDate = u"1403/05/10"_s;
    row.payerName = u"پلاک 12"_s;
    row.transAmount = rials;
    result.rows = {row};
    result.total = rials;
    const ReportDefinition definition = ReportDefinitions::transactionList(
        {u"گزارش"_s, u"1403/05/15"_s, u"09:30:00"_s}, u"نام"_s, {}, {}, result);
    const QStringList cells = definition.groups.first().rows.first();
    // The first cell is the date, the second the name and the last the amount.
    QCOMPARE(cells.last(), shown);
    QCOMPARE(cells.first(), options.persianDigits ? u"۱۴۰۳/۰۵/۱۰"_s : u"1403/05/10"_s);
    QCOMPARE(cells.at(1), u"پلاک 12"_s);
    // A total of zero is left empty just like a cell, unlike the balance label of the ledger,
    // which writes the figure.
    QCOMPARE(definition.summary.last().text, shown);
    QCOMPARE(definition.header.printDate, options.persianDigits ? u"۱۴۰۳/۰۵/۱۵"_s : u"1403/05/15"_s);
    QCOMPARE(definition.header.printTime, options.persianDigits ? u"۰۹:۳۰:۰۰"_s : u"09:30:00"_s);
}

void TestDisplayChoice::datesAndPercents_data()
{
    QTest::addColumn<Options>("options");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("slice");

    QTest::newRow("latin rials") << LatinRials << u"1403/05/10"_s << u"خوراک 48.3%"_s;
    // The slice is 483 / 1000 = 48.3 percent. Persian digits also bring their own decimal point
    // and percent sign, whereas the toman rows repeat the rial texts because dates and percentages
    // have no unit.
    QTest::newRow("persian rials") << PersianRials << u"۱۴۰۳/۰۵/۱۰"_s << u"خوراک ۴۸٫۳٪"_s;
    QTest::newRow("latin tomans") << LatinTomans << u"1403/05/10"_s << u"خوراک 48.3%"_s;
    QTest::newRow("persian tomans") << PersianTomans << u"۱۴۰۳/۰۵/۱۰"_s << u"خوراک ۴۸٫۳٪"_s;
}

void TestDisplayChoice::datesAndPercents()
{
    QFETCH(Options, options);
    QFETCH(QString, date);
    QFETCH(QString, slice);

    DisplayFormat::setCurrent(options);
    // A pie's slice: 483 of 1000.
    QCOMPARE(groupSliceLabel(u"خوراک"_s, 483, 1000), slice);

    // The date box shows the chosen digits, edits in ASCII digits and reads as the stored text.
    QWidget window;
    auto *box = new SolarDateEdit(&window);
    auto *other = new EntryEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    QVERIFY(showActive(&window));
    // Focus is parked on the other box first, because the date box shows the chosen digits only
    // while it is not being edited.
    other->setFocus();
    box->setText(u"1403/05/10"_s);
    auto *edit = box->findChild<EntryEdit *>(u"edtDate"_s);
    QCOMPARE(edit->text(), date);
    QCOMPARE(box->text(), u"1403/05/10"_s);
    // Checked a second time because reading the stored text in between must not alter what is
    // shown.
    QCOMPARE(edit->text(), date);
    box->setFocus();
    QCOMPARE(edit->text(), u"1403/05/10"_s);
    // Typed on a Persian keyboard, completed on leaving.
    edit->selectAll();
    typeText(edit, u"۰۵/۶/۱"_s);
    other->setFocus();
    // Leaving the box completes the entry: the year 05 becomes 1405, and month 6 and day 1 get
    // their leading zeros. The result is in ASCII digits although Persian ones were typed.
    QCOMPARE(box->text(), u"1405/06/01"_s);
    QCOMPARE(edit->text(), DisplayFormat::digits(u"1405/06/01"_s, options));

    // The calendar that picks a date heads its month with the year in the same digits.
    CalendarDialog calendar;
    calendar.calendar()->setCalendarDate(QDate(2024, 8, 1)); // 1403/05/11
    // The first four characters of the expected date are its year, already in the right digits for
    // this row.
    QCOMPARE(calendar.titleText(), u"مرداد "_s + date.left(4));
}

void TestDisplayChoice::countersAndCaptions_data()
{
    QTest::addColumn<Options>("options");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("opening");

    QTest::newRow("latin rials") << LatinRials << u"صفحه 2 از 10"_s << u"مانده حساب تا تاریخ: 1403/05/01"_s;
    QTest::newRow("persian rials") << PersianRials << u"صفحه ۲ از ۱۰"_s
                                   << u"مانده حساب تا تاریخ: ۱۴۰۳/۰۵/۰۱"_s;
    QTest::newRow("latin tomans") << LatinTomans << u"صفحه 2 از 10"_s << u"مانده حساب تا تاریخ: 1403/05/01"_s;
    QTest::newRow("persian tomans") << PersianTomans << u"صفحه ۲ از ۱۰"_s
                                    << u"مانده حساب تا تاریخ: ۱۴۰۳/۰۵/۰۱"_s;
}

// The report pages' counter and the statement's opening row, captions of the program with
// numbers in them.
void TestDisplayChoice::countersAndCaptions()
{
    QFETCH(Options, options);
    QFETCH(QString, page);
    QFETCH(QString, opening);

    DisplayFormat::setCurrent(options);
    // The counter is plain text made from two numbers, so it can be checked without laying out a
    // report.
    QCOMPARE(ReportLayout::pageText(2, 10), page);

    // Two rows set the rule side by side: the opening row's title is made by the program and takes
    // the chosen digits, while the other title stands for one entered by the user.
    AccountStatementReport::Result result;
    AccountStatementReport::Row openingRow;
    openingRow.opening = true;
    openingRow.transTitle = AccountStatementReport::openingTitle(u"1403/05/01"_s);
    openingRow.balance = 4700000;
    AccountStatementReport::Row typed;
    typed.transDate = u"1403/05/03"_s;
    typed.transTitle = u"قسط 3"_s;
    result.rows = {openingRow, typed};
    const ReportDefinition definition = ReportDefinitions::accountStatement(
        {u"گزارش"_s, u"1403/05/15"_s, u"09:30:00"_s}, u"نام"_s, u"1403/05/01"_s, u"1403/05/31"_s, result);
    const QList<QStringList> &rows = definition.groups.first().rows;
    constexpr int TitleColumn = 3;
    QCOMPARE(rows.at(0).at(TitleColumn), opening);
    // A title the user typed keeps its digits.
    QCOMPARE(rows.at(1).at(TitleColumn), u"قسط 3"_s);
}

void TestDisplayChoice::labelsFollowAtOnce_data()
{
    // In each row both switches change at once, digits and unit, so a label that followed only one
    // of them would not match.
    QTest::addColumn<Options>("before");
    QTest::addColumn<Options>("after");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("clock");

    // Account A's balance before Mordad: 5,000,000 opening less 300,000 paid in Tir; four rows
    // in Mordad. The clock is fixed at 1403/05/15 09:30:00.
    QTest::newRow("to persian rials") << LatinTomans << PersianRials << u"۱۴۰۳"_s << u"۱۴۰۳/۰۵/۰۱"_s
                                      << u"۴٬۷۰۰٬۰۰۰"_s << u"۱ از ۴"_s << u"۱۴۰۳/۰۵/۱۵ ۰۹:۳۰:۰۰"_s;
    // The same 4,700,000 rials read as 470,000 in tomans; the account's figures do not change
    // between the rows, only their form.
    QTest::newRow("to latin tomans") << PersianRials << LatinTomans << u"1403"_s << u"1403/05/01"_s
                                     << u"470,000"_s << u"1 از 4"_s << u"1403/05/15 09:30:00"_s;
    QTest::newRow("to persian tomans") << LatinRials << PersianTomans << u"۱۴۰۳"_s << u"۱۴۰۳/۰۵/۰۱"_s
                                       << u"۴۷۰٬۰۰۰"_s << u"۱ از ۴"_s << u"۱۴۰۳/۰۵/۱۵ ۰۹:۳۰:۰۰"_s;
    QTest::newRow("to latin rials") << PersianTomans << LatinRials << u"1403"_s << u"1403/05/01"_s
                                    << u"4,700,000"_s << u"1 از 4"_s << u"1403/05/15 09:30:00"_s;
}

// Labels a window wrote itself change with the choice, as the grids do, without waiting for
// the next load or the next tick of the clock.
void TestDisplayChoice::labelsFollowAtOnce()
{
    QFETCH(Options, before);
    QFETCH(Options, after);
    QFETCH(QString, year);
    QFETCH(QString, from);
    QFETCH(QString, balance);
    QFETCH(QString, position);
    QFETCH(QString, clock);

    // The earlier choice is in force while the windows are built, so each label is first written
    // in the form that has to disappear.
    DisplayFormat::setCurrent(before);
    fill(m_shell->db);
    m_shell->preferences.defaultAccount = AccountA;
    QWidget window;
    auto *view = new LedgerView(m_shell->context, &window, &window);
    (new QVBoxLayout(&window))->addWidget(view);
    const LedgerViewControls ui(*view);
    QVERIFY(ui.complete());
    QVERIFY(showActive(&window));
    view->selectCurrentMonthSilently();
    view->loadAccounts();
    view->showMonthOf(u"1403/05/10"_s);
    auto *monthBox = view->findChild<QGroupBox *>(u"rgMonths"_s);
    auto *counter = view->findChild<QLabel *>(u"DBStatusLabel1"_s);
    QVERIFY(monthBox && counter);

    // The main window takes the lock by reference, so the lock is declared first and is destroyed
    // after it.
    InstanceLock lock(dataFolder());
    MainWindow main(m_shell->context, lock);
    auto *date = main.findChild<QLabel *>(u"StatusBar1Date"_s);
    auto *time = main.findChild<QLabel *>(u"StatusBar1Time"_s);
    QVERIFY(date && time);

    // Neither editor is shown. Their unit labels have to change all the same, so the refresh
    // cannot be limited to visible windows.
    LoanEditor loan(m_shell->context);
    RecurringEditor recurring(m_shell->context);
    auto *loanUnit = loan.findChild<QLabel *>(u"edtTotalValueUnit"_s);
    auto *loanRate = loan.findChild<QLabel *>(u"edtInterestRateUnit"_s);
    auto *recurringUnit = recurring.findChild<QLabel *>(u"edtTransAmountUnit"_s);
    QVERIFY(loanUnit && loanRate && recurringUnit);
    // Makes sure the label really began with the earlier unit, without which the later check could
    // pass with no change at all.
    QCOMPARE(loanUnit->text(), unit(before));

    // Sets the new choice and tells the open windows about it. The tests that call setCurrent()
    // alone build their widgets afterwards or refresh them by hand.
    applyDisplayChoice(after);
    QVERIFY(monthBox->title().contains(u"سال جاری: "_s + year));
    QVERIFY(ui.balanceTitle->text().contains(from));
    // The two characters around the figure are the Unicode marks that isolate a left-to-right run,
    // keeping a minus sign and the grouping in place inside right-to-left text. The unit stands
    // outside them.
    QCOMPARE(ui.balance->text(), QChar(0x2066) + balance + QChar(0x2069) + u' ' + unit(after));
    QCOMPARE(counter->text(), position);
    QCOMPARE(date->text() + u' ' + time->text(), clock);
    QCOMPARE(loanUnit->text(), unit(after));
    QCOMPARE(recurringUnit->text(), unit(after));
    // The percent sign belongs to the digits and not to the unit, so it depends on the first
    // switch alone.
    QCOMPARE(loanRate->text(), after.persianDigits ? u"٪"_s : u"%"_s);
}

void TestDisplayChoice::amountBoxReadsTomans()
{
    DisplayFormat::setCurrent(PersianTomans);
    QWidget window;
    auto *amount = new EntryEdit(&window);
    // Digits only lets in digits and, in tomans, one decimal point; grouping adds the thousands
    // separators once the box is left.
    amount->setOnlyDigits(true);
    amount->setDigitGrouping(true);
    auto *other = new EntryEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(amount);
    layout->addWidget(other);
    QVERIFY(showActive(&window));

    // One decimal, the last rial, gets in; a second point does not.
    amount->setFocus();
    typeText(amount, u"۱۲۳۴۵٫۶٫"_s);
    // While the box has focus the text is in ASCII digits without grouping, whatever was typed;
    // the second point at the end has been dropped.
    QCOMPARE(amount->text(), u"12345.6"_s);
    other->setFocus();
    QCOMPARE(amount->text(), u"۱۲٬۳۴۵٫۶"_s);
    // The value is in rials: 12,345.6 tomans times ten is 123,456.
    QCOMPARE(amount->numericValue(), 123456.0);

    // Shown again as rials when the choice changes while the box is open: still the same rials.
    amount->setAmount(1250005);
    QCOMPARE(amount->text(), u"۱۲۵٬۰۰۰٫۵"_s);
    DisplayFormat::setCurrent(LatinRials);
    // The box needs the earlier choice to understand its own text: 125,000.5 means 1,250,005 rials
    // only when read as tomans. Read under the new choice, it would become another amount.
    amount->redisplayAmount(PersianTomans);
    QCOMPARE(amount->text(), u"1,250,005"_s);
    QCOMPARE(amount->numericValue(), 1250005.0);
    // In rials no point gets in.
    amount->setFocus();
    amount->clear();
    typeText(amount, u"12.5"_s);
    // Just the point is refused, and the digits around it stay, so 12.5 turns into 125 rials.
    QCOMPARE(amount->text(), u"125"_s);
}

// Goes the whole way from the stored settings through the settings window to widgets that already
// exist, and back into a second settings window.
void TestDisplayChoice::settingsApplyAtOnce()
{
    // Before anything is stored: Persian digits on, tomans off.
    QCOMPARE(storedDisplayOptions().persianDigits, true);
    QCOMPARE(storedDisplayOptions().tomans, false);
    // The choice in force is separate from the stored one, so the stored defaults are put in force
    // before the first widgets are filled.
    DisplayFormat::setCurrent(storedDisplayOptions());

    QWidget open;
    auto *amount = new EntryEdit(&open);
    amount->setDigitGrouping(true);
    amount->setAmount(12345);
    auto *date = new SolarDateEdit(&open);
    date->setText(u"1403/05/10"_s);
    QCOMPARE(amount->text(), u"۱۲٬۳۴۵"_s);

    SettingsWindow settings(m_shell->context);
    settings.show();
    auto *pages = settings.findChild<QTabWidget *>(u"PageControl1"_s);
    auto *display = settings.findChild<QWidget *>(u"TabSheetDisplay"_s);
    auto *digits = settings.findChild<QCheckBox *>(u"cbPersianDigits"_s);
    auto *tomans = settings.findChild<QCheckBox *>(u"cbTomans"_s);
    // findChild gives null for a name that is not there; checking here makes a renamed control a
    // plain failure instead of a crash below.
    QVERIFY(pages && display && digits && tomans);
    QCOMPARE(pages->tabText(pages->indexOf(display)), u"نمایش"_s);
    QCOMPARE(digits->isChecked(), true);
    QCOMPARE(tomans->isChecked(), false);

    digits->setChecked(false);
    tomans->setChecked(true);
    settings.findChild<QAction *>(u"ActionSave"_s)->trigger();
    // Both switches are stored as the texts 0 and 1.
    QCOMPARE(Settings::stored(Settings::Key::PersianDigits), u"0"_s);
    QCOMPARE(Settings::stored(Settings::Key::Tomans), u"1"_s);
    // Saving has to do more than store: the choice in force must have changed as well, with no
    // restart in between.
    QCOMPARE(DisplayFormat::current().persianDigits, false);
    QCOMPARE(DisplayFormat::current().tomans, true);
    // The window that was open shows the same amount and date in the new form.
    QCOMPARE(amount->text(), u"1,234.5"_s);
    // 12,345 rials are 1,234.5 tomans. The number behind the text must stay the same, or a change
    // of display would alter an amount still being entered.
    QCOMPARE(amount->numericValue(), 12345.0);
    QCOMPARE(date->findChild<EntryEdit *>(u"edtDate"_s)->text(), u"1403/05/10"_s);

    // A new window fills its boxes from what is stored now, which shows that the choice was kept
    // and not just applied.
    SettingsWindow again(m_shell->context);
    again.show();
    QCOMPARE(again.findChild<QCheckBox *>(u"cbPersianDigits"_s)->isChecked(), false);
    QCOMPARE(again.findChild<QCheckBox *>(u"cbTomans"_s)->isChecked(), true);
}

QTEST_MAIN(TestDisplayChoice)
#include "tst_displaychoice.moc"
