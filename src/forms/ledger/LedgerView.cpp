/*
 * Shows one account's transactions over a range of dates, and adds, edits, deletes and exports
 * them. The account box, the month buttons, the quick ranges and the date boxes lead to
 * reloadLedger, which takes the account and both dates from the widgets, reads the rows and hands
 * them to the model. Account and dates must therefore be set before it runs, and a row chosen
 * after it. m_shownAccountId and m_shownOpening remember what was loaded. After the model's rows
 * change, updateCommands and currentRowChanged bring the actions and labels back in step.
 */
#include "forms/ledger/LedgerView.h"

#include "calendar/Clock.h"
#include "calendar/PeriodRanges.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/DisplayFormat.h"
#include "core/Settings.h"
#include "core/WriteRefused.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerEditing.h"
#include "core/units/UnitAmount.h"
#include "core/units/UnitStore.h"
#include "db/DbError.h"
#include "export/LedgerCsvExport.h"
#include "export/LedgerExport.h"
#include "forms/ledger/LedgerModel.h"
#include "forms/ledger/TransactionDialog.h"
#include "ui/AccountPicker.h"
#include "ui/AppContext.h"
#include "ui/CashSound.h"
#include "ui/DisplayChoiceNotice.h"
#include "ui/EntryEdit.h"
#include "ui/ErrorReporter.h"
#include "ui/FileDialog.h"
#include "ui/MessageDlgRtl.h"
#include "ui/Preferences.h"
#include "ui/SearchableTableView.h"
#include "ui/SolarDateEdit.h"
#include "ui/UndoNotice.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString ExcelErrorMessage = QStringLiteral("خطا در ارتباط با نرم‌افزار Excel.");
const QString CsvErrorMessage = QStringLiteral("خطا در ساخت فایل CSV.");
// The workbook is on disk, but the desktop has no program for .xlsx files.
const QString SavedNotOpenedMessage =
    QStringLiteral("فایل ذخیره شد ولی برنامه ای برای باز کردن آن پیدا نشد:");
const QString MonthBoxCaption = QStringLiteral("سال جاری: ");
// Both filter texts serve twice: in the list given to the save dialog and as the value compared
// with its choice, so the two uses must stay identical.
const QString WorkbookFilter = QStringLiteral("Excel (*.xlsx)");
const QString CsvFilter = QStringLiteral("CSV (*.csv)");

// Months per column of the month choice: each column is one season.
constexpr int MonthsPerColumn = 3;
// The columns that follow the grid's width; the running balance keeps its own.
constexpr int ResizedColumns = 7;
constexpr int LayoutMargin = 4;
constexpr int AccountBoxMinimumCharacters = 12;
constexpr int PositionLabelMinimumWidth = 70;
constexpr int TitleLabelMinimumWidth = 100;

// An amount in a right-to-left text keeps its left-to-right order ("-1,050,000"): it is set
// apart as a left-to-right isolate.
QString leftToRight(const QString &text)
{
    // The first character opens the isolate and the second closes it. Without the closing one, the
    // unit's name that follows the number would fall inside it.
    return QChar(0x2066) + text + QChar(0x2069);
}

// The wait cursor for as long as a load or an export runs, restored also when it fails.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Override cursors form a stack, and a copy's destructor would take one more off it than was
    // put on.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

QPushButton *rangeButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // In a dialog, Enter would otherwise press such a button while the user is typing a date.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Only builds the widgets and connects them; accounts and rows arrive with loadAccounts. The
// actions are made first because the row menu and the command row are built from them. Opening a
// finished workbook goes through m_openDocument, a callable that returns false when the desktop
// could not open the file.
LedgerView::LedgerView(AppContext &context, QWidget *window, QWidget *parent)
    : QWidget(parent), m_context(context), m_window(window),
      m_model(new LedgerModel(context.preferences, this)),
      m_openDocument([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("LedgerPanel"));
    m_actionNew = addStandardAction(window, QStringLiteral("ActionNew"));
    m_actionEdit = addStandardAction(window, QStringLiteral("ActionEdit"));
    m_actionDel = addStandardAction(window, QStringLiteral("ActionDel"));
    m_actionExport = new QAction(QStringLiteral("ارسال به Excel"), window);
    m_actionExport->setObjectName(QStringLiteral("ActionExcel"));

    m_grid = new SearchableTableView(this);
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    // The model is set before the connections below, because the view gets its selection model
    // with it and a later setModel would replace that one.
    m_grid->setModel(m_model);
    for (int column = 0; column < LedgerModel::ColumnCount; ++column)
        m_grid->horizontalHeader()->resizeSection(column, LedgerModel::defaultColumnWidth(column));
    // The running balance takes what the other columns leave, so no empty band separates the
    // rows from the scroll bar.
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_rowMenu = new QMenu(m_grid);
    m_rowMenu->setObjectName(QStringLiteral("PopupMenu1"));
    m_rowMenu->addActions({m_actionNew, m_actionEdit, m_actionDel});
    // For a scroll area the point of this signal counts from the viewport, not from the whole
    // grid; mapping it through the grid would shift the menu by the header.
    connect(m_grid, &QWidget::customContextMenuRequested, m_rowMenu,
            [this](const QPoint &at) { m_rowMenu->popup(m_grid->viewport()->mapToGlobal(at)); });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &LedgerView::onRowDoubleClicked);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &LedgerView::currentRowChanged);
    m_grid->installEventFilter(this);

    auto *top = new QHBoxLayout;
    top->addWidget(buildAccountBox(), 1);
    top->addWidget(buildMonthBox());
    top->addWidget(buildRangeBox());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargin, LayoutMargin, LayoutMargin, LayoutMargin);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buildCommandRow());

    connect(m_actionNew, &QAction::triggered, this, &LedgerView::onNew);
    connect(m_actionEdit, &QAction::triggered, this, &LedgerView::onEdit);
    connect(m_actionDel, &QAction::triggered, this, &LedgerView::onDelete);
    connect(m_actionExport, &QAction::triggered, this, &LedgerView::onExport);
    // These two need the labels made by buildCommandRow, so they come after the layout. They give
    // the empty grid its starting state.
    updateCommands();
    currentRowChanged();
    DisplayChoiceNotice::follow(this, &LedgerView::writeNumbersAgain);
    // An undo may bring back or take away accounts as well as rows.
    UndoNotice::follow(this, &LedgerView::reloadAccounts);
}

LedgerView::~LedgerView() = default;

// Appends below the standard actions. QMenu does not take ownership of an action added this way,
// so the caller's action must have another owner.
void LedgerView::addRowAction(QAction *action)
{
    m_rowMenu->addAction(action);
}

QWidget *LedgerView::buildAccountBox()
{
    auto *box = new QWidget(this);
    auto *accountLabel = new QLabel(QStringLiteral("حساب:"), box);
    accountLabel->setObjectName(QStringLiteral("Label1"));
    m_accountBox = new QComboBox(box);
    m_accountBox->setObjectName(QStringLiteral("cbAccounts"));
    m_accountBox->setMinimumContentsLength(AccountBoxMinimumCharacters);
    accountLabel->setBuddy(m_accountBox);
    auto *accountButton = new QToolButton(box);
    accountButton->setObjectName(QStringLiteral("SpeedButton1"));
    accountButton->setText(QStringLiteral("..."));
    accountButton->setToolTip(QStringLiteral("جستجوی طرف‌حساب"));
    m_balanceTitleLabel = new QLabel(box);
    m_balanceTitleLabel->setObjectName(QStringLiteral("lblRemainTitle"));
    m_balanceLabel = new QLabel(box);
    m_balanceLabel->setObjectName(QStringLiteral("lblRemain"));
    QFont bold = m_balanceLabel->font();
    bold.setBold(true);
    m_balanceLabel->setFont(bold);

    auto *account = new QHBoxLayout;
    account->addWidget(accountLabel);
    account->addWidget(m_accountBox, 1);
    account->addWidget(accountButton);
    // The balance under its title: side by side they would widen the window.
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(account);
    layout->addStretch(1);
    layout->addWidget(m_balanceTitleLabel);
    layout->addWidget(m_balanceLabel);

    // activated comes only from the user's own choice. A setCurrentIndex in code does not emit it,
    // so methods that change the account that way must reload the ledger themselves.
    connect(m_accountBox, &QComboBox::activated, this, &LedgerView::onAccountChanged);
    connect(accountButton, &QToolButton::clicked, this, &LedgerView::chooseAccount);
    return box;
}

QGroupBox *LedgerView::buildMonthBox()
{
    auto *monthBox = new QGroupBox(this);
    m_monthBox = monthBox;
    monthBox->setObjectName(QStringLiteral("rgMonths"));
    m_monthButtons = new QButtonGroup(monthBox);
    auto *grid = new QGridLayout(monthBox);
    for (int month = 1; month <= 12; ++month) {
        auto *button = new QRadioButton(solarHijriMonthName(month), monthBox);
        button->setObjectName(QStringLiteral("rgMonths%1").arg(month));
        // The id is the month less one, and checkedId() + 1 gives the month back. Month 5 has id 4
        // and stands in row 4 % 3 = 1 of column 4 / 3 = 1.
        m_monthButtons->addButton(button, month - 1);
        // Filled column by column, so that each column is one season; the first column is on
        // the reading side.
        grid->addWidget(button, (month - 1) % MonthsPerColumn, (month - 1) / MonthsPerColumn);
    }
    connect(m_monthButtons, &QButtonGroup::idClicked, this, &LedgerView::onMonthChosen);
    return monthBox;
}

QGroupBox *LedgerView::buildRangeBox()
{
    auto *rangeBox = new QGroupBox(QStringLiteral("  محدوده تاریخی  "), this);
    rangeBox->setObjectName(QStringLiteral("GroupBox2"));
    auto *fromLabel = new QLabel(QStringLiteral("از تاریخ:"), rangeBox);
    m_fromDateEdit = new SolarDateEdit(rangeBox);
    m_fromDateEdit->setObjectName(QStringLiteral("edtDateFrom"));
    auto *toLabel = new QLabel(QStringLiteral("تا تاریخ:"), rangeBox);
    m_toDateEdit = new SolarDateEdit(rangeBox);
    m_toDateEdit->setObjectName(QStringLiteral("edtDateTo"));
    auto *todayButton = rangeButton(QStringLiteral("BitBtn6"), QStringLiteral("امروز"), rangeBox);
    auto *weekButton = rangeButton(QStringLiteral("BitBtn4"), QStringLiteral("هفته جاری"), rangeBox);
    auto *monthButton = rangeButton(QStringLiteral("BitBtn5"), QStringLiteral("ماه جاری"), rangeBox);
    auto *yearButton = rangeButton(QStringLiteral("BitBtn8"), QStringLiteral("سال جاری"), rangeBox);

    // The dates one under the other with the quick ranges beside them, so that the three boxes
    // above the grid fit the window's width.
    auto *layout = new QGridLayout(rangeBox);
    layout->addWidget(fromLabel, 0, 0);
    layout->addWidget(m_fromDateEdit, 0, 1);
    layout->addWidget(todayButton, 0, 2);
    layout->addWidget(weekButton, 0, 3);
    layout->addWidget(toLabel, 1, 0);
    layout->addWidget(m_toDateEdit, 1, 1);
    layout->addWidget(monthButton, 1, 2);
    layout->addWidget(yearButton, 1, 3);

    // Leaving a date box reloads; reloadLedger checks the dates before it reads anything.
    connect(m_fromDateEdit, &SolarDateEdit::exited, this, &LedgerView::reloadLedger);
    connect(m_toDateEdit, &SolarDateEdit::exited, this, &LedgerView::reloadLedger);
    connect(todayButton, &QPushButton::clicked, this, &LedgerView::showToday);
    connect(weekButton, &QPushButton::clicked, this, &LedgerView::showThisWeek);
    connect(monthButton, &QPushButton::clicked, this, &LedgerView::showThisMonth);
    connect(yearButton, &QPushButton::clicked, this, &LedgerView::showThisYear);
    return rangeBox;
}

QWidget *LedgerView::buildCommandRow()
{
    auto *row = new QWidget(this);
    m_positionLabel = new QLabel(row);
    m_positionLabel->setObjectName(QStringLiteral("DBStatusLabel1"));
    m_positionLabel->setMinimumWidth(PositionLabelMinimumWidth);
    auto *titleCaption = new QLabel(QStringLiteral("عنوان تراکنش:"), row);
    titleCaption->setObjectName(QStringLiteral("Label5"));
    m_titleLabel = new QLabel(row);
    m_titleLabel->setObjectName(QStringLiteral("DBText1"));
    m_titleLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_titleLabel->setMinimumWidth(TitleLabelMinimumWidth);
    auto *newButton = addActionButton(row, QStringLiteral("BitBtn1"), m_actionNew);
    auto *editButton = addActionButton(row, QStringLiteral("BitBtn2"), m_actionEdit);
    auto *deleteButton = addActionButton(row, QStringLiteral("BitBtn3"), m_actionDel);
    auto *exportButton = addActionButton(row, QStringLiteral("BitBtn7"), m_actionExport);

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_positionLabel);
    layout->addWidget(titleCaption);
    layout->addWidget(m_titleLabel, 1);
    layout->addWidget(newButton);
    layout->addWidget(editButton);
    layout->addWidget(deleteButton);
    layout->addWidget(exportButton);
    return row;
}

// The box and m_accounts share one order, so the index of one serves the other. An empty string
// means that no account is selected, and reloadLedger then shows no rows.
QString LedgerView::currentAccountId() const
{
    const int index = m_accountBox->currentIndex();
    return index >= 0 && index < m_accounts.size() ? m_accounts.at(index).accId : QString();
}

int LedgerView::currentRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// The list is read before the box is touched, so a read that throws leaves both as they were and
// still matching. Refilling loses the user's selection, therefore each caller sets the index
// again, looking it up by account id because positions may have moved.
void LedgerView::fillAccountChoice()
{
    m_accounts = loadLedgerAccounts(m_context.db);
    const QSignalBlocker blocker(m_accountBox);
    m_accountBox->clear();
    for (const LedgerAccount &account : m_accounts)
        m_accountBox->addItem(account.accName);
}

// Starts from the account in the preferences, whatever was shown before; reloadAccounts is the one
// that keeps the shown account.
void LedgerView::loadAccounts()
{
    fillAccountChoice();
    if (m_accounts.isEmpty()) {
        // Only deleting everything leaves no account: nothing of the old rows may stay.
        m_model->setRows({});
        updateCommands();
        currentRowChanged();
        return;
    }
    m_accountBox->setCurrentIndex(
        int(defaultLedgerAccountIndex(m_accounts, m_context.preferences.defaultAccount)));
    onAccountChanged();
}

void LedgerView::reloadAccounts()
{
    // Taken before the refill, while the index still belongs to the old list. If this account is
    // gone afterwards, the default one takes its place.
    const QString shown = currentAccountId();
    fillAccountChoice();
    const qsizetype index = findLedgerAccount(m_accounts, shown);
    if (shown.isEmpty() || index < 0) {
        loadAccounts();
        return;
    }
    m_accountBox->setCurrentIndex(int(index));
    reloadLedger();
}

// Moves only the selection and reads no rows: the caller reloads once the dates are right too.
// Returns true when the account is selected, and false for an empty id or one that is missing even
// from a freshly read list.
bool LedgerView::switchToAccount(const QString &accountId)
{
    if (accountId.isEmpty())
        return false;
    qsizetype index = findLedgerAccount(m_accounts, accountId);
    if (index < 0) {
        // Made while writing the transaction (the pickers can add accounts): read the list
        // again, keeping the current account selected if the new one is not there either.
        const QString current = currentAccountId();
        fillAccountChoice();
        index = findLedgerAccount(m_accounts, accountId);
        if (index < 0)
            index = findLedgerAccount(m_accounts, current);
        if (index >= 0)
            m_accountBox->setCurrentIndex(int(index));
        // Here `index` may belong to the former account, so the wanted id is looked up again to
        // tell the two outcomes apart.
        if (findLedgerAccount(m_accounts, accountId) < 0)
            return false;
    }
    m_accountBox->setCurrentIndex(int(index));
    return true;
}

void LedgerView::onAccountChanged()
{
    reloadLedger();
    focusGrid();
}

// A cancelled picker changes nothing. After an approved one the ledger is read again even if the
// same account was picked.
void LedgerView::chooseAccount()
{
    AccountPicker picker(m_context, m_window);
    picker.exec();
    if (!picker.approved())
        return;
    switchToAccount(picker.selectedAccountId());
    onAccountChanged();
}

void LedgerView::onMonthChosen()
{
    // With no button checked, checkedId() is -1 and month 0 is asked for. An empty range leaves
    // the dates and the rows alone.
    const DateTextRange range = monthRange(m_monthButtons->checkedId() + 1);
    if (range.from.isEmpty())
        return;
    setRange(range.from, range.to);
    if (!m_monthSetByProgram)
        reloadLedger();
}

// setChecked does not emit idClicked, so the handler is called by hand. A month outside 1 to 12
// has no button and is ignored.
void LedgerView::selectMonth(int month)
{
    if (QAbstractButton *button = m_monthButtons->button(month - 1)) {
        button->setChecked(true);
        onMonthChosen();
    }
}

void LedgerView::showMonthBoxTitle()
{
    m_monthBox->setTitle(u"  "_s + MonthBoxCaption + DisplayFormat::digits(m_monthBoxYear) + u"  "_s);
}

void LedgerView::selectCurrentMonthSilently()
{
    // The text has the form "1403/07/15": the first four characters are the year, and the two from
    // position 5 are the month.
    const QString today = dateToSolarHijriText(Clock::today());
    m_monthBoxYear = today.left(4);
    showMonthBoxTitle();
    const int month = today.mid(5, 2).toInt();
    // The right month is already checked, so the date boxes keep what they hold, even a range
    // typed by the user.
    if (m_monthButtons->checkedId() == month - 1)
        return;
    // While this is set, onMonthChosen fills the date boxes but does not read the ledger; the load
    // is left to the caller.
    m_monthSetByProgram = true;
    selectMonth(month);
    m_monthSetByProgram = false;
}

// Makes the range hold the month of the given date and reloads. A date in the current year goes
// through the month buttons; for another year the choice is cleared and both dates are written
// out.
void LedgerView::showMonthOf(const QString &date)
{
    const int month = date.mid(5, 2).toInt();
    const int year = date.left(4).toInt();
    if (year == dateToSolarHijriText(Clock::today()).left(4).toInt()) {
        selectMonth(month);
        return;
    }
    // The month choice is of the current year: another year's month is shown as typed dates.
    const int lastDay = daysInMonth(year, month, true);
    // Without a last day there is no such month, and the range stays as it is.
    if (lastDay <= 0)
        return;
    clearMonthChoice();
    // The first eight characters keep the second slash: "1402/11/20" gives "1402/11/", to which
    // "01" and the last day in two digits are added.
    const QString monthStart = date.left(8);
    setRange(monthStart + u"01"_s, monthStart + QStringLiteral("%1").arg(lastDay, 2, 10, QLatin1Char('0')));
    reloadLedger();
}

void LedgerView::showAccountRange(const QString &accountId, const QString &from, const QString &to)
{
    // The account change reloads at once; the range is set after it so the last load is the
    // one that counts.
    switchToAccount(accountId);
    clearMonthChoice();
    setRange(from, to);
    reloadLedger();
}

void LedgerView::clearMonthChoice()
{
    // An exclusive group refuses to leave all its buttons unchecked, so the rule is lifted for the
    // moment it takes to clear the checked one.
    m_monthButtons->setExclusive(false);
    if (QAbstractButton *checked = m_monthButtons->checkedButton())
        checked->setChecked(false);
    m_monthButtons->setExclusive(true);
}

// Fills the boxes only; a caller that wants the rows of this range follows with reloadLedger.
void LedgerView::setRange(const QString &from, const QString &to)
{
    m_fromDateEdit->setDate(solarHijriTextToDate(from));
    m_toDateEdit->setDate(solarHijriTextToDate(to));
}

// The quick ranges write their dates into the boxes and then take the same path as typed ones, so
// the boxes tell which range was asked for.
void LedgerView::showToday()
{
    const DateTextRange range = todayRange();
    setRange(range.from, range.to);
    reloadLedger();
}

void LedgerView::showThisWeek()
{
    const DateTextRange range = thisWeekRange();
    setRange(range.from, range.to);
    reloadLedger();
}

void LedgerView::showThisMonth()
{
    const DateTextRange range = thisMonthRange();
    setRange(range.from, range.to);
    reloadLedger();
}

void LedgerView::showThisYear()
{
    const DateTextRange range = thisYearRange();
    setRange(range.from, range.to);
    reloadLedger();
}

void LedgerView::reloadLedger()
{
    const std::optional<QString> fromText = m_fromDateEdit->text();
    // The second box is read only when the first holds a date, so one reload does not question
    // both.
    const std::optional<QString> toText = fromText ? m_toDateEdit->text() : std::nullopt;
    if (!fromText || !toText) {
        // The date box says itself that its text is not a date. The rows shown stay while they
        // are the current account's; another account's rows never stay beside its name.
        if (m_shownAccountId != currentAccountId()) {
            m_model->setRows({});
            m_shownAccountId.clear();
            updateCommands();
            currentRowChanged();
            m_shownOpening.reset();
            m_balanceTitleLabel->clear();
            m_balanceLabel->clear();
        }
        return;
    }
    const QString &from = *fromText;
    const QString &to = *toText;
    const WaitCursor wait;
    // Emptied first: a failed read (reported at the application level) leaves an empty grid
    // with its commands in step, never rows of another account or range.
    m_model->setRows({});
    m_shownAccountId.clear();
    updateCommands();
    currentRowChanged();
    const QString accountId = currentAccountId();
    // With no account selected these stay empty, and the grid is filled with no rows and the
    // default unit.
    Ledger ledger;
    Unit unit;
    if (!accountId.isEmpty()) {
        ledger = loadLedger(m_context.db, accountId, from, to);
        unit = UnitStore::ofAccount(m_context.db, accountId);
    }
    // The order matters from here: selectRow needs the new rows, and showBalance takes the unit
    // from the model, so it comes after setRows.
    m_model->setRows(ledger.rows, unit);
    m_shownAccountId = accountId;
    selectRow(0);
    updateCommands();
    m_shownOpening = ShownOpening{ledger.opening, from};
    showBalance();
}

// Writes the opening balance kept by the last load, not the balance of the selected row, and so
// can run again without the database. Until a load has succeeded there is nothing to write. The
// rial uses the word of the display settings, any other unit its own symbol.
void LedgerView::showBalance()
{
    if (!m_shownOpening)
        return;
    const double balance = m_shownOpening->balance;
    const QString &from = m_shownOpening->from;
    m_balanceTitleLabel->setText(QStringLiteral("مانده حساب تا تاریخ: ") + DisplayFormat::digits(from) +
                                 QStringLiteral(" :"));
    const Unit &unit = m_model->unit();
    m_balanceLabel->setText(leftToRight(UnitAmount::number(balance, unit)) + u' ' +
                            (unit.id == RialUnitId ? DisplayFormat::unitWord() : unit.symbol));
}

void LedgerView::selectRow(int row)
{
    if (row < 0 || row >= m_model->rowCount()) {
        currentRowChanged();
        return;
    }
    m_grid->goToRow(row);
    // Called directly as well as through the signal: the signal comes only when the current row
    // changes, while the labels also depend on the title and the number of rows.
    currentRowChanged();
}

// Has to follow every change of the model's rows. Editing and deleting need a row, but adding
// stays possible in an empty ledger, or its first row could never be entered.
void LedgerView::updateCommands()
{
    const bool hasRows = m_model->rowCount() > 0;
    m_actionDel->setEnabled(hasRows);
    m_actionNew->setEnabled(true);
    m_actionEdit->setEnabled(hasRows);
}

void LedgerView::currentRowChanged()
{
    const int row = currentRow();
    const int count = m_model->rowCount();
    if (row < 0 || row >= count) {
        m_positionLabel->clear();
        m_titleLabel->clear();
        return;
    }
    // Rows count from 0 and the label from 1: row 0 of 5 is shown as 1 of 5.
    m_positionLabel->setText(DisplayFormat::digits(QStringLiteral("%1 از %2").arg(row + 1).arg(count)));
    m_titleLabel->setText(m_model->row(row).transTitle);
}

// After a save the grid shows the saved transaction; a row the range does not hold (the edited
// row left the account) leaves no row selected.
void LedgerView::selectTransaction(qint64 transId)
{
    // Expects rows that are already reloaded. reloadLedger leaves the first row selected, which
    // could pass for the saved one; clear() also drops the current row, and its signal empties the
    // labels.
    const qsizetype row = findLedgerRow(m_model->rows(), transId);
    if (row >= 0)
        m_grid->goToRow(int(row));
    else
        m_grid->selectionModel()->clear();
}

// Returns the keyboard to the rows after a dialog or an account change, unless the grid is hidden
// or disabled.
void LedgerView::focusGrid()
{
    if (m_grid->isVisible() && m_grid->isEnabled())
        m_grid->setFocus(Qt::OtherFocusReason);
}

void LedgerView::onRowDoubleClicked()
{
    if (m_actionEdit->isEnabled())
        onEdit();
}

void LedgerView::onNew()
{
    TransactionDialog dialog(m_context, m_window);
    dialog.setEditMode(false);
    dialog.exec();
    if (dialog.saved()) {
        if (m_context.cashSound)
            playCashSound(*m_context.cashSound);
        // The ledger follows the money: a receipt to the account that received it, anything
        // else from the account that paid, also one added while writing the transaction.
        const bool receipt = dialog.typeIndex() == static_cast<int>(TransactionType::Receipt);
        switchToAccount(receipt ? dialog.receiverId() : dialog.payerId());
        // The account is switched before this, because showMonthOf does the reading, and the
        // transaction is looked up after it, among the new rows.
        showMonthOf(dialog.transactionDate());
        selectTransaction(dialog.currentTransactionId().toLongLong());
    }
    focusGrid();
}

void LedgerView::onEdit()
{
    const int row = currentRow();
    if (row < 0)
        return;
    // A copy, because the reload after saving replaces the model's rows while the id is still
    // needed to find the transaction again.
    const LedgerRow line = m_model->row(row);
    const LedgerEditRefusal refusal = ledgerEditRefusal(m_context.db, line);
    if (refusal == LedgerEditRefusal::OpeningBalance) {
        focusGrid();
        MessageDlgRtl(ledgerEditRefusalMessage(refusal), MsgKind::Warning, MsgButton::Ok);
        return;
    }
    if (refusal == LedgerEditRefusal::Automatic) {
        MessageDlgRtl(ledgerEditRefusalMessage(refusal), MsgKind::Warning, MsgButton::Ok);
    } else {
        TransactionDialog dialog(m_context, m_window);
        dialog.setEditMode(true);
        dialog.setCurrentTransactionId(QString::number(line.transId));
        dialog.exec();
        if (dialog.saved()) {
            // The current account stays: the edited row may have left it, and then it is gone.
            showMonthOf(dialog.transactionDate());
            selectTransaction(line.transId);
        }
    }
    focusGrid();
}

// Checks the row, asks, deletes and only then reloads. A refusal, a "no" or a failed write returns
// early with the rows untouched and the focus back on the grid.
void LedgerView::onDelete()
{
    const int row = currentRow();
    if (row < 0)
        return;
    // Refused before the question: asking first would only lead to a refusal.
    const LedgerRow line = m_model->row(row);
    if (ledgerDeleteRefused(line)) {
        MessageDlgRtl(AutomaticDeleteRefusalMessage, MsgKind::Warning, MsgButton::Ok);
        focusGrid();
        return;
    }
    if (MessageDlgRtl(DeleteTransactionQuestion, MsgKind::Confirmation, MsgButton::Yes | MsgButton::No) !=
        MsgResult::Yes) {
        focusGrid();
        return;
    }
    try {
        deleteLedgerTransaction(m_context.db, line.transId);
    } catch (const WriteRefused &refused) {
        MessageDlgRtl(refused.message(), MsgKind::Warning, MsgButton::Ok);
        focusGrid();
        return;
    } catch (const DbError &) {
        m_context.errorReporter.reportException(DeleteTransactionErrorMessage, true);
        focusGrid();
        return;
    }
    UndoNotice::tellWritten();
    // Every later row's balance and the balance label change with the deletion: read them
    // again, and keep the user's place on the row that moved up into the deleted one's.
    reloadLedger();
    // Deleting the last of five rows, row 4, leaves four, and min(4, 3) selects row 3. When no row
    // is left this gives -1, and selectRow only clears the labels.
    selectRow(qMin(row, m_model->rowCount() - 1));
    focusGrid();
}

void LedgerView::onExport()
{
    // A remembered folder that has since been removed falls back to the home folder.
    QString folder = Settings::stored(Settings::Key::LedgerExportFolder);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString name =
        LedgerWorksheetName + u' ' + m_fromDateEdit->edit()->text() + u' ' + m_toDateEdit->edit()->text();
    // The dates contain slashes, which would be read as folders in a path: "1403/01/01" becomes
    // "1403-01-01".
    name.replace(u'/', u'-');
    QString filter = WorkbookFilter;
    QString path = FileDialog::saveFileName(m_window, m_actionExport->text(),
                                            QDir(folder).filePath(name + QStringLiteral(".xlsx")),
                                            WorkbookFilter + QStringLiteral(";;") + CsvFilter, &filter);
    if (path.isEmpty()) {
        focusGrid();
        return;
    }
    // exportLedger picks the format from the ending, so the path must have a known one by then.
    // "report.1403" has the suffix "1403", which is neither, and becomes "report.1403.xlsx" or,
    // with the CSV filter, "report.1403.csv". Capital letters are accepted.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QStringLiteral("xlsx") && suffix != QStringLiteral("csv"))
        path += filter == CsvFilter ? QStringLiteral(".csv") : QStringLiteral(".xlsx");
    // Remembered before the export runs, so the folder is proposed again even if writing fails.
    Settings::setValue(Settings::Key::LedgerExportFolder, QFileInfo(path).absolutePath());
    exportLedger(path);
    focusGrid();
}

void LedgerView::exportLedger(const QString &filePath)
{
    const bool csv = filePath.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    try {
        // Declared inside the try block, so the normal cursor is back before a handler shows its
        // message and before the workbook is opened.
        const WaitCursor wait;
        if (csv)
            ExportLedgerCsv(m_model->rows(), filePath, LedgerCsvDelimiter());
        else
            ExportLedgerWorkbook(m_model->rows(), filePath, m_model->unit().decimals);
    } catch (const std::exception &) {
        // Logged with its cause and shown with the format's own words.
        m_context.errorReporter.reportException(csv ? CsvErrorMessage : ExcelErrorMessage, true);
        return;
    }
    // Only a workbook is opened after saving. If that fails the export still counts as done, and
    // the message tells where the file is.
    if (!csv && !m_openDocument(QUrl::fromLocalFile(filePath)))
        MessageDlgRtl(SavedNotOpenedMessage + u'\n' + QDir::toNativeSeparators(filePath),
                      MsgKind::Information, MsgButton::Ok);
}

void LedgerView::gridResized(int width)
{
    // A negative m_gridWidth means that no width is known yet. The first one is only the measure
    // for later changes, so the starting column widths survive the first layout.
    if (m_gridWidth < 0) {
        m_gridWidth = width;
        return;
    }
    // Each of the seven columns gets an equal part of the change: from 800 to 870 pixels adds 10
    // to each. What rounding leaves over goes to the stretched balance column, and when shrinking
    // no column goes below the header's minimum.
    const long share = std::lround((width - m_gridWidth) / double(ResizedColumns));
    if (share != 0) {
        QHeaderView *header = m_grid->horizontalHeader();
        for (int column = 0; column < ResizedColumns; ++column)
            header->resizeSection(
                column, qMax(header->minimumSectionSize(), header->sectionSize(column) + int(share)));
    }
    m_gridWidth = width;
}

// Renews the texts that labels and the month box hold as finished strings, from values kept in
// memory. The ledger is not read again, so the selected row stays.
void LedgerView::writeNumbersAgain()
{
    showMonthBoxTitle();
    showBalance();
    currentRowChanged();
}

bool LedgerView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::Resize)
        gridResized(m_grid->width());
    // The event is only observed: the base class's answer lets the grid handle its own resize.
    return QWidget::eventFilter(watched, event);
}
