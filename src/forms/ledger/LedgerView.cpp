#include "forms/ledger/LedgerView.h"

#include "forms/ledger/LedgerModel.h"
#include "forms/ledger/TransactionDialog.h"
#include "calendar/Clock.h"
#include "calendar/PeriodRanges.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/AmountFormat.h"
#include "core/Settings.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerEditing.h"
#include "db/DbError.h"
#include "export/ExcelExportError.h"
#include "export/LedgerCsvExport.h"
#include "export/LedgerExport.h"
#include "forms/reference/AccountPicker.h"
#include "ui/AppContext.h"
#include "ui/CashSound.h"
#include "ui/MessageDlgRtl.h"
#include "ui/Preferences.h"
#include "ui/SearchableTableView.h"
#include "ui/SolarDateEdit.h"
#include "ui/EntryEdit.h"
#include "ui/ErrorReporter.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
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

namespace {

const QString ExcelErrorMessage = QStringLiteral("خطا در ارتباط با نرم افزار Excel.");
const QString CurrencySuffix = QStringLiteral(" ریال");
// The folder the user last exported to.
const QString ExportFolderSetting = QStringLiteral("Excel Folder");
const QString WorkbookFilter = QStringLiteral("Excel (*.xlsx)");
const QString CsvFilter = QStringLiteral("CSV (*.csv)");

// Months per column of the month choice: each column is one season.
constexpr int MonthsPerColumn = 3;
// The columns that follow the grid's width; the running balance keeps its own.
constexpr int ResizedColumns = 7;

// The wait cursor for as long as a load or an export runs, restored also when it fails.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

QPushButton *rangeButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// After a save the grid shows the saved transaction. A date outside the range shown (another
// year: the same month of this year is shown) leaves no row selected.
void selectTransaction(LedgerView &panel, qint64 transId)
{
    const qsizetype row = FindLedgerRow(panel.model().rows(), transId);
    if (row >= 0)
        panel.RxDBGrid1->goToRow(int(row));
    else
        panel.RxDBGrid1->selectionModel()->clear();
}

} // namespace

LedgerView::LedgerView(AppContext &context, QWidget *window, QWidget *parent)
    : QWidget(parent), m_context(context), m_window(window),
      m_model(new LedgerModel(context.preferences, this))
{
    setObjectName(QStringLiteral("LedgerPanel"));
    m_actionNew = addStandardAction(window, QStringLiteral("ActionNew"));
    m_actionEdit = addStandardAction(window, QStringLiteral("ActionEdit"));
    m_actionDel = addStandardAction(window, QStringLiteral("ActionDel"));
    m_actionExport = new QAction(QStringLiteral("ارسال به Excel"), window);
    m_actionExport->setObjectName(QStringLiteral("ActionExcel"));

    RxDBGrid1 = new SearchableTableView(this);
    RxDBGrid1->setObjectName(QStringLiteral("RxDBGrid1"));
    RxDBGrid1->setModel(m_model);
    for (int column = 0; column < LedgerModel::ColumnCount; ++column)
        RxDBGrid1->horizontalHeader()->resizeSection(column, LedgerModel::defaultColumnWidth(column));
    // The running balance takes what the other columns leave, so no empty band separates the
    // rows from the scroll bar.
    RxDBGrid1->horizontalHeader()->setStretchLastSection(true);
    RxDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *popup = new QMenu(RxDBGrid1);
    popup->setObjectName(QStringLiteral("PopupMenu1"));
    popup->addActions({m_actionNew, m_actionEdit, m_actionDel});
    connect(RxDBGrid1, &QWidget::customContextMenuRequested, popup,
            [this, popup](const QPoint &at) { popup->popup(RxDBGrid1->viewport()->mapToGlobal(at)); });
    connect(RxDBGrid1, &QAbstractItemView::doubleClicked, this, &LedgerView::RxDBGrid1DblClick);
    connect(RxDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &LedgerView::currentRowChanged);
    RxDBGrid1->installEventFilter(this);

    auto *top = new QHBoxLayout;
    top->addWidget(buildAccountBox(), 1);
    top->addWidget(buildMonthBox());
    top->addWidget(buildRangeBox());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(RxDBGrid1, 1);
    layout->addWidget(buildCommandRow());

    connect(m_actionNew, &QAction::triggered, this, &LedgerView::onNew);
    connect(m_actionEdit, &QAction::triggered, this, &LedgerView::onEdit);
    connect(m_actionDel, &QAction::triggered, this, &LedgerView::onDelete);
    connect(m_actionExport, &QAction::triggered, this, &LedgerView::onExport);
    updateCommands();
    currentRowChanged();
}

LedgerView::~LedgerView() = default;

QWidget *LedgerView::buildAccountBox()
{
    auto *box = new QWidget(this);
    Label1 = new QLabel(QStringLiteral("حساب:"), box);
    Label1->setObjectName(QStringLiteral("Label1"));
    cbAccounts = new QComboBox(box);
    cbAccounts->setObjectName(QStringLiteral("cbAccounts"));
    cbAccounts->setMinimumContentsLength(12);
    Label1->setBuddy(cbAccounts);
    SpeedButton1 = new QToolButton(box);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setToolTip(QStringLiteral("جستجوی طرف حساب"));
    lblRemainTitle = new QLabel(box);
    lblRemainTitle->setObjectName(QStringLiteral("lblRemainTitle"));
    lblRemain = new QLabel(box);
    lblRemain->setObjectName(QStringLiteral("lblRemain"));
    QFont bold = lblRemain->font();
    bold.setBold(true);
    lblRemain->setFont(bold);

    auto *account = new QHBoxLayout;
    account->addWidget(Label1);
    account->addWidget(cbAccounts, 1);
    account->addWidget(SpeedButton1);
    // The balance under its title: side by side they would widen the window.
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(account);
    layout->addStretch(1);
    layout->addWidget(lblRemainTitle);
    layout->addWidget(lblRemain);

    connect(cbAccounts, &QComboBox::activated, this, &LedgerView::cbAccountsChange);
    connect(SpeedButton1, &QToolButton::clicked, this, &LedgerView::SpeedButton1Click);
    return box;
}

QGroupBox *LedgerView::buildMonthBox()
{
    rgMonths = new QGroupBox(QStringLiteral("  سال جاري  "), this);
    rgMonths->setObjectName(QStringLiteral("rgMonths"));
    rgMonthsButtons = new QButtonGroup(rgMonths);
    auto *grid = new QGridLayout(rgMonths);
    for (int month = 1; month <= 12; ++month) {
        auto *button = new QRadioButton(SolarHijriMonthName(month), rgMonths);
        button->setObjectName(QStringLiteral("rgMonths%1").arg(month));
        rgMonthsButtons->addButton(button, month - 1);
        // Filled column by column, so that each column is one season; the first column is on
        // the reading side.
        grid->addWidget(button, (month - 1) % MonthsPerColumn, (month - 1) / MonthsPerColumn);
    }
    connect(rgMonthsButtons, &QButtonGroup::idClicked, this, &LedgerView::rgMonthsClick);
    return rgMonths;
}

QGroupBox *LedgerView::buildRangeBox()
{
    GroupBox2 = new QGroupBox(QStringLiteral("  محدوده تاريخي  "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *fromLabel = new QLabel(QStringLiteral("از تاريخ:"), GroupBox2);
    edtDateFrom = new SolarDateEdit(GroupBox2);
    edtDateFrom->setObjectName(QStringLiteral("edtDateFrom"));
    auto *toLabel = new QLabel(QStringLiteral("تا تاريخ:"), GroupBox2);
    edtDateTo = new SolarDateEdit(GroupBox2);
    edtDateTo->setObjectName(QStringLiteral("edtDateTo"));
    BitBtn6 = rangeButton(QStringLiteral("BitBtn6"), QStringLiteral("امروز"), GroupBox2);
    BitBtn4 = rangeButton(QStringLiteral("BitBtn4"), QStringLiteral("هفته جاری"), GroupBox2);
    BitBtn5 = rangeButton(QStringLiteral("BitBtn5"), QStringLiteral("ماه جاری"), GroupBox2);
    BitBtn8 = rangeButton(QStringLiteral("BitBtn8"), QStringLiteral("سال جاری"), GroupBox2);

    // The dates one under the other with the quick ranges beside them, so that the three boxes
    // above the grid fit the window's width.
    auto *layout = new QGridLayout(GroupBox2);
    layout->addWidget(fromLabel, 0, 0);
    layout->addWidget(edtDateFrom, 0, 1);
    layout->addWidget(BitBtn6, 0, 2);
    layout->addWidget(BitBtn4, 0, 3);
    layout->addWidget(toLabel, 1, 0);
    layout->addWidget(edtDateTo, 1, 1);
    layout->addWidget(BitBtn5, 1, 2);
    layout->addWidget(BitBtn8, 1, 3);

    connect(edtDateFrom, &SolarDateEdit::exited, this, &LedgerView::reloadLedger);
    connect(edtDateTo, &SolarDateEdit::exited, this, &LedgerView::reloadLedger);
    connect(BitBtn6, &QPushButton::clicked, this, &LedgerView::BitBtn6Click);
    connect(BitBtn4, &QPushButton::clicked, this, &LedgerView::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &LedgerView::BitBtn5Click);
    connect(BitBtn8, &QPushButton::clicked, this, &LedgerView::BitBtn8Click);
    return GroupBox2;
}

QWidget *LedgerView::buildCommandRow()
{
    auto *row = new QWidget(this);
    DBStatusLabel1 = new QLabel(row);
    DBStatusLabel1->setObjectName(QStringLiteral("DBStatusLabel1"));
    DBStatusLabel1->setMinimumWidth(70);
    Label5 = new QLabel(QStringLiteral("عنوان تراکنش:"), row);
    Label5->setObjectName(QStringLiteral("Label5"));
    DBText1 = new QLabel(row);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    DBText1->setMinimumWidth(100);
    BitBtn1 = addActionButton(row, QStringLiteral("BitBtn1"), m_actionNew);
    BitBtn2 = addActionButton(row, QStringLiteral("BitBtn2"), m_actionEdit);
    BitBtn3 = addActionButton(row, QStringLiteral("BitBtn3"), m_actionDel);
    BitBtn7 = addActionButton(row, QStringLiteral("BitBtn7"), m_actionExport);

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DBStatusLabel1);
    layout->addWidget(Label5);
    layout->addWidget(DBText1, 1);
    layout->addWidget(BitBtn1);
    layout->addWidget(BitBtn2);
    layout->addWidget(BitBtn3);
    layout->addWidget(BitBtn7);
    return row;
}

QString LedgerView::currentAccountId() const
{
    const int index = cbAccounts->currentIndex();
    return index >= 0 && index < m_accounts.size() ? m_accounts.at(index).AccId : QString();
}

int LedgerView::currentRow() const
{
    const QModelIndex current = RxDBGrid1->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void LedgerView::fillAccountChoice()
{
    m_accounts = LoadLedgerAccounts(m_context.db);
    const QSignalBlocker blocker(cbAccounts);
    cbAccounts->clear();
    for (const LedgerAccount &account : m_accounts)
        cbAccounts->addItem(account.AccName);
}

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
    cbAccounts->setCurrentIndex(
        int(DefaultLedgerAccountIndex(m_accounts, m_context.preferences.DefaultAccount)));
    cbAccountsChange();
}

void LedgerView::cbAccountsChange()
{
    reloadLedger();
    focusGrid();
}

void LedgerView::SpeedButton1Click()
{
    AccountPicker picker(m_context, m_window);
    picker.exec();
    if (!picker.approved())
        return;
    qsizetype index = FindLedgerAccount(m_accounts, picker.selectedAccountId());
    if (index < 0) {
        // The picker can add accounts: read the list again to find one made there.
        const QString current = currentAccountId();
        fillAccountChoice();
        index = FindLedgerAccount(m_accounts, picker.selectedAccountId());
        if (index < 0)
            index = FindLedgerAccount(m_accounts, current);
    }
    if (index >= 0)
        cbAccounts->setCurrentIndex(int(index));
    cbAccountsChange();
}

void LedgerView::rgMonthsClick()
{
    const DateTextRange range = MonthRange(rgMonthsButtons->checkedId() + 1);
    if (range.from.isEmpty())
        return;
    setRange(range.from, range.to);
    if (!m_monthSetByProgram)
        reloadLedger();
}

void LedgerView::selectMonth(int month)
{
    if (QAbstractButton *button = rgMonthsButtons->button(month - 1)) {
        button->setChecked(true);
        rgMonthsClick();
    }
}

void LedgerView::selectCurrentMonthSilently()
{
    const int month = DateToSolarHijriText(Clock::today()).mid(5, 2).toInt();
    if (rgMonthsButtons->checkedId() == month - 1)
        return;
    m_monthSetByProgram = true;
    selectMonth(month);
    m_monthSetByProgram = false;
}

void LedgerView::showMonthOf(const QString &date)
{
    selectMonth(date.mid(5, 2).toInt());
}

void LedgerView::setRange(const QString &from, const QString &to)
{
    edtDateFrom->setDate(SolarHijriTextToDate(from));
    edtDateTo->setDate(SolarHijriTextToDate(to));
}

void LedgerView::BitBtn6Click()
{
    const DateTextRange range = TodayRange();
    setRange(range.from, range.to);
    reloadLedger();
}

void LedgerView::BitBtn4Click()
{
    const DateTextRange range = ThisWeekRange();
    setRange(range.from, range.to);
    reloadLedger();
}

void LedgerView::BitBtn5Click()
{
    const DateTextRange range = ThisMonthRange();
    setRange(range.from, range.to);
    reloadLedger();
}

void LedgerView::BitBtn8Click()
{
    const DateTextRange range = ThisYearRange();
    setRange(range.from, range.to);
    reloadLedger();
}

void LedgerView::reloadLedger()
{
    QString from;
    QString to;
    try {
        from = edtDateFrom->text();
        to = edtDateTo->text();
    } catch (const std::runtime_error &) {
        // The date box says itself that its text is not a date; the rows shown stay.
        return;
    }
    const WaitCursor wait;
    // Emptied first: a failed read (reported at the application level) leaves an empty grid
    // with its commands in step, never rows of another account or range.
    m_model->setRows({});
    updateCommands();
    currentRowChanged();
    const QString accountId = currentAccountId();
    Ledger ledger;
    if (!accountId.isEmpty())
        ledger = LoadLedger(m_context.db, accountId, from, to);
    m_model->setRows(ledger.rows);
    selectRow(0);
    updateCommands();
    lblRemainTitle->setText(QStringLiteral("مانده حساب تا تاريخ: ") + from + QStringLiteral(" :"));
    lblRemain->setText(FormatAmount(ledger.opening) + CurrencySuffix);
}

void LedgerView::selectRow(int row)
{
    if (row < 0 || row >= m_model->rowCount()) {
        currentRowChanged();
        return;
    }
    RxDBGrid1->goToRow(row);
    currentRowChanged();
}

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
        DBStatusLabel1->clear();
        DBText1->clear();
        return;
    }
    DBStatusLabel1->setText(QStringLiteral("%1 از %2").arg(row + 1).arg(count));
    DBText1->setText(m_model->row(row).TransTitle);
}

void LedgerView::focusGrid()
{
    if (RxDBGrid1->isVisible() && RxDBGrid1->isEnabled())
        RxDBGrid1->setFocus(Qt::OtherFocusReason);
}

void LedgerView::RxDBGrid1DblClick()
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
        // else from the account that paid. An account added while writing the transaction is
        // not in the list yet; the current one then stays.
        const bool receipt = dialog.TypeIndex() == static_cast<int>(TransactionType::Receipt);
        const qsizetype account = FindLedgerAccount(m_accounts, receipt ? dialog.ReceiverId : dialog.PayerId);
        if (account >= 0)
            cbAccounts->setCurrentIndex(int(account));
        showMonthOf(dialog.edtTransDate->text());
        selectTransaction(*this, dialog.CurrentTransId.toLongLong());
    }
    focusGrid();
}

void LedgerView::onEdit()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const LedgerRow line = m_model->row(row);
    const LedgerEditRefusal refusal = ledgerEditRefusal(m_context.db, line);
    if (refusal == LedgerEditRefusal::OpeningBalance) {
        focusGrid();
        MessageDlgRtl(ledgerEditRefusalMessage(refusal), mtWarning, mbOK);
        return;
    }
    if (refusal == LedgerEditRefusal::Automatic) {
        MessageDlgRtl(ledgerEditRefusalMessage(refusal), mtWarning, mbOK);
    } else {
        TransactionDialog dialog(m_context, m_window);
        dialog.setEditMode(true);
        dialog.CurrentTransId = QString::number(line.TransId);
        dialog.exec();
        if (dialog.saved()) {
            // The current account stays: the edited row may have left it, and then it is gone.
            showMonthOf(dialog.edtTransDate->text());
            selectTransaction(*this, line.TransId);
        }
    }
    focusGrid();
}

void LedgerView::onDelete()
{
    const int row = currentRow();
    if (row < 0)
        return;
    if (MessageDlgRtl(DeleteTransactionQuestion, mtConfirmation, mbYesNo) != mrYes) {
        focusGrid();
        return;
    }
    const LedgerRow line = m_model->row(row);
    if (ledgerDeleteRefused(line)) {
        MessageDlgRtl(AutomaticDeleteRefusalMessage, mtWarning, mbOK);
        focusGrid();
        return;
    }
    try {
        DeleteLedgerTransaction(m_context.db, line.TransId);
    } catch (const DbError &) {
        m_context.exceptionHandler.reportException(DeleteTransactionErrorMessage, false);
        focusGrid();
        return;
    }
    // Every later row's balance and the balance label change with the deletion: read them
    // again, and keep the user's place on the row that moved up into the deleted one's.
    reloadLedger();
    selectRow(qMin(row, m_model->rowCount() - 1));
    focusGrid();
}

void LedgerView::onExport()
{
    QString folder = readRegValue(SettingsKey, ExportFolderSetting);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString name =
        LedgerWorksheetName + u' ' + edtDateFrom->edit()->text() + u' ' + edtDateTo->edit()->text();
    name.replace(u'/', u'-');
    QString filter = WorkbookFilter;
    QString path = QFileDialog::getSaveFileName(
        m_window, m_actionExport->text(), QDir(folder).filePath(name + QStringLiteral(".xlsx")),
        WorkbookFilter + QStringLiteral(";;") + CsvFilter, &filter, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) {
        focusGrid();
        return;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QStringLiteral("xlsx") && suffix != QStringLiteral("csv"))
        path += filter == CsvFilter ? QStringLiteral(".csv") : QStringLiteral(".xlsx");
    writeRegValue(SettingsKey, ExportFolderSetting, QFileInfo(path).absolutePath());
    exportLedger(path);
    focusGrid();
}

void LedgerView::exportLedger(const QString &filePath)
{
    bool done = false;
    try {
        const WaitCursor wait;
        if (filePath.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
            ExportLedgerCsv(m_model->rows(), filePath, LedgerCsvDelimiter());
            done = true;
        } else {
            ExportLedgerWorkbook(m_model->rows(), filePath);
            done = QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
        }
    } catch (const ExcelExportError &) {
        done = false;
    }
    if (!done)
        MessageDlgRtl(ExcelErrorMessage, mtError, mbOK);
}

void LedgerView::gridResized(int width)
{
    if (m_gridWidth < 0) {
        m_gridWidth = width;
        return;
    }
    const long share = std::lround((width - m_gridWidth) / double(ResizedColumns));
    if (share != 0) {
        QHeaderView *header = RxDBGrid1->horizontalHeader();
        for (int column = 0; column < ResizedColumns; ++column)
            header->resizeSection(
                column, qMax(header->minimumSectionSize(), header->sectionSize(column) + int(share)));
    }
    m_gridWidth = width;
}

bool LedgerView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == RxDBGrid1 && event->type() == QEvent::Resize)
        gridResized(RxDBGrid1->width());
    return QWidget::eventFilter(watched, event);
}
