/*
 * Lets the user describe transactions by text, amount, date, kind, tag, family member, accounts
 * and group, and lists those that match with their totals. The boxes are read into one criteria
 * value, the search turns that into a result, and the result is kept together with the criteria
 * that produced it. The grid, the totals, the export and the jump to the ledger work from the kept
 * result, not from the boxes. Undo and redo repeat the kept criteria, while a saved edit reads the
 * boxes again. Reference lists are refilled whenever the window is shown, with the choices
 * preserved by id.
 */
#include "forms/search/TransactionSearchWindow.h"

#include "calendar/SolarHijriCalendar.h"
#include "core/DisplayFormat.h"
#include "core/Settings.h"
#include "core/WriteRefused.h"
#include "core/reference/Accounts.h"
#include "core/reference/Family.h"
#include "core/reference/Groups.h"
#include "core/reference/Tags.h"
#include "core/search/SavedSearchStore.h"
#include "core/search/TransactionSearch.h"
#include "core/transactions/KeptTransactions.h"
#include "db/DbError.h"
#include "export/LedgerCsvExport.h"
#include "export/SearchExport.h"
#include "ui/AccountPicker.h"
#include "ui/AppContext.h"
#include "ui/EntryEdit.h"
#include "ui/ErrorReporter.h"
#include "ui/FileDialog.h"
#include "ui/FormParts.h"
#include "ui/GroupChooser.h"
#include "ui/MessageDlgRtl.h"
#include "ui/ReferencePictures.h"
#include "ui/RowView.h"
#include "ui/SolarDateEdit.h"
#include "ui/UndoNotice.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// The first item of the type, judgement, tag and family boxes. It stands for no condition, which
// is why the reading code tests for an index above 0.
const QString AllItem = QStringLiteral("همه");
const QString WorkbookFilter = QStringLiteral("Excel (*.xlsx)");
const QString CsvFilter = QStringLiteral("CSV (*.csv)");
const QString ExcelErrorMessage = QStringLiteral("خطا در ارتباط با نرم‌افزار Excel.");
const QString CsvErrorMessage = QStringLiteral("خطا در ساخت فایل CSV.");
// The workbook is on disk, but the desktop has no program for .xlsx files.
const QString SavedNotOpenedMessage = QStringLiteral(
    "فایل ذخیره شد ولی برنامه‌ای برای باز کردن آن پیدا نشد:");

// The type and judgement choices, in the order of their combo boxes after "همه".
const QList<TransactionType> TypeChoices = {TransactionType::Payment, TransactionType::Receipt,
                                            TransactionType::Transfer};
const QList<Judgement> JudgementChoices = {Judgement::Necessary, Judgement::Extra, Judgement::Unjudged};

// The event type is tested before the cast, because only key events may be treated as QKeyEvent.
// Both the main Return key and the keypad Enter count.
bool isEnter(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Shows the wait cursor for the length of a scope. Qt stacks override cursors, so each set needs
// exactly one restore, and the destructor provides it even when an exception leaves the scope. It
// runs before the catch block is entered, so error messages appear under the normal cursor.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time for a single set.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(name);
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter could then
    // click one of them. Enter is handled by eventFilter here.
    result->setAutoDefault(false);
    return result;
}

QLabel *label(const QString &caption, QWidget *buddy, QWidget *parent)
{
    auto *result = new QLabel(caption, parent);
    result->setBuddy(buddy);
    return result;
}

} // namespace

// The order matters: buildCriteria() creates the search, clear and save buttons connected further
// down, and the closing showResult() needs the grid, the total labels and the command buttons to
// exist. Documents are opened through a stored callable, which by default asks the desktop.
TransactionSearchWindow::TransactionSearchWindow(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context),
      m_openDocument([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("frmTransactionSearch"));
    setWindowTitle(Caption);

    auto *column = new QVBoxLayout(this);
    column->addWidget(buildCriteria());

    m_grid = new RowView(this);
    m_grid->setObjectName(QStringLiteral("grdResults"));
    m_grid->setColumns({{QStringLiteral("تاریخ"), 80},
                        {QStringLiteral("پرداخت‌کننده"), 130},
                        {QStringLiteral("دریافت‌کننده"), 130},
                        {QStringLiteral("عنوان"), 220},
                        {QStringLiteral("گروه"), 120},
                        {QStringLiteral("مبلغ"), 100, ListColumn::Kind::Amount}});
    // Enter on a result row opens it for editing, through eventFilter.
    m_grid->installEventFilter(this);
    column->addWidget(m_grid, 1);
    column->addWidget(buildTotals());

    auto *buttons = new QHBoxLayout;
    m_ledgerButton = button(QStringLiteral("btnShowInLedger"), QStringLiteral("نمایش در دفتر"), this);
    m_exportButton = button(QStringLiteral("btnExport"), QStringLiteral("خروجی..."), this);
    m_closeButton = button(QStringLiteral("btnClose"), QStringLiteral("بستن"), this);
    buttons->addWidget(m_ledgerButton);
    buttons->addWidget(m_exportButton);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    column->addLayout(buttons);

    connect(m_searchButton, &QPushButton::clicked, this, &TransactionSearchWindow::runSearch);
    connect(m_clearButton, &QPushButton::clicked, this, &TransactionSearchWindow::clearCriteria);
    connect(m_saveButton, &QPushButton::clicked, this, &TransactionSearchWindow::saveCriteria);
    connect(m_ledgerButton, &QPushButton::clicked, this, &TransactionSearchWindow::showCurrentInLedger);
    connect(m_exportButton, &QPushButton::clicked, this, &TransactionSearchWindow::onExport);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_grid, &QTreeWidget::itemDoubleClicked, this, &TransactionSearchWindow::editCurrent);
    connect(m_grid, &RowView::currentKeyChanged, this, &TransactionSearchWindow::updateCommands);
    // An undo or a redo may bring rows back or take them away: the shown search runs again.
    UndoNotice::follow(this, &TransactionSearchWindow::readAgain);
    // The result is still empty, so this shows zero totals and disables the ledger and export
    // buttons until a search finds something.
    showResult();
    resize(960, 700);
}

// Lays the criteria out in four columns: labels in 0 and 2, their controls in 1 and 3. It only
// creates and connects the controls; the tag and family boxes stay empty until fillLists() runs.
QWidget *TransactionSearchWindow::buildCriteria()
{
    auto *box = new QGroupBox(QStringLiteral("شرایط جستجو"), this);
    auto *grid = new QGridLayout(box);

    m_textEdit = new EntryEdit(box);
    m_textEdit->setObjectName(QStringLiteral("edtText"));
    m_textEdit->setPlaceholderText(QStringLiteral("عنوان، نام طرف‌حساب یا توضیح"));
    grid->addWidget(label(QStringLiteral("متن:"), m_textEdit, box), 0, 0);
    // The text box spans columns 1 to 3, across both halves of the layout.
    grid->addWidget(m_textEdit, 0, 1, 1, 3);

    m_minAmountEdit = new EntryEdit(box);
    FormParts::setUpAmountBox(m_minAmountEdit, QStringLiteral("edtMinAmount"));
    m_maxAmountEdit = new EntryEdit(box);
    FormParts::setUpAmountBox(m_maxAmountEdit, QStringLiteral("edtMaxAmount"));
    m_exactAmountCheck = new QCheckBox(QStringLiteral("مبلغ دقیق"), box);
    m_exactAmountCheck->setObjectName(QStringLiteral("chkExactAmount"));
    auto *amounts = new QHBoxLayout;
    amounts->addWidget(m_minAmountEdit);
    amounts->addWidget(new QLabel(QStringLiteral("تا"), box));
    amounts->addWidget(m_maxAmountEdit);
    amounts->addWidget(m_exactAmountCheck);
    grid->addWidget(label(QStringLiteral("مبلغ از:"), m_minAmountEdit, box), 1, 0);
    grid->addLayout(amounts, 1, 1);
    // With an exact amount the upper box is greyed out but keeps its text. readCriteria() ignores
    // that text and takes the lower amount for both bounds.
    connect(m_exactAmountCheck, &QCheckBox::toggled, m_maxAmountEdit, &QWidget::setDisabled);

    m_fromDateEdit = new SolarDateEdit(box);
    m_fromDateEdit->setObjectName(QStringLiteral("dtFrom"));
    m_toDateEdit = new SolarDateEdit(box);
    m_toDateEdit->setObjectName(QStringLiteral("dtTo"));
    auto *dates = new QHBoxLayout;
    dates->addWidget(m_fromDateEdit);
    dates->addWidget(new QLabel(QStringLiteral("تا"), box));
    dates->addWidget(m_toDateEdit);
    dates->addStretch(1);
    grid->addWidget(label(QStringLiteral("از تاریخ:"), m_fromDateEdit->edit(), box), 2, 0);
    grid->addLayout(dates, 2, 1);

    m_typeBox = new QComboBox(box);
    m_typeBox->setObjectName(QStringLiteral("cbType"));
    // After the first item the order must match TypeChoices, since the choice is translated by
    // position. The judgement box below depends on JudgementChoices in the same way.
    m_typeBox->addItems(
        {AllItem, QStringLiteral("پرداخت"), QStringLiteral("دریافت"), QStringLiteral("انتقال")});
    m_judgementBox = new QComboBox(box);
    m_judgementBox->setObjectName(QStringLiteral("cbJudgement"));
    m_judgementBox->addItems(
        {AllItem, QStringLiteral("خرج صحیح"), QStringLiteral("خرج اضافی"), QStringLiteral("نا مشخص")});
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(m_typeBox);
    kinds->addWidget(label(QStringLiteral("صحیح/اضافه:"), m_judgementBox, box));
    kinds->addWidget(m_judgementBox);
    kinds->addStretch(1);
    grid->addWidget(label(QStringLiteral("نوع:"), m_typeBox, box), 3, 0);
    grid->addLayout(kinds, 3, 1);

    m_tagBox = new QComboBox(box);
    m_tagBox->setObjectName(QStringLiteral("cbTag"));
    m_tagBox->setIconSize(QSize(16, 16));
    m_familyBox = new QComboBox(box);
    m_familyBox->setObjectName(QStringLiteral("cbFamily"));
    m_familyBox->setIconSize(QSize(16, 16));
    auto *lists = new QHBoxLayout;
    lists->addWidget(m_tagBox, 1);
    lists->addWidget(label(QStringLiteral("عضو خانواده:"), m_familyBox, box));
    lists->addWidget(m_familyBox, 1);
    grid->addWidget(label(QStringLiteral("برچسب:"), m_tagBox, box), 4, 0);
    grid->addLayout(lists, 4, 1);

    // The second column: the accounts and the group.
    m_accountList = new QListWidget(box);
    m_accountList->setObjectName(QStringLiteral("lstAccounts"));
    m_accountList->setMaximumHeight(80);
    m_addAccountButton = button(QStringLiteral("btnAddAccount"), QStringLiteral("افزودن حساب..."), box);
    m_removeAccountButton = button(QStringLiteral("btnRemoveAccount"), QStringLiteral("حذف حساب"), box);
    auto *accountButtons = new QVBoxLayout;
    accountButtons->addWidget(m_addAccountButton);
    accountButtons->addWidget(m_removeAccountButton);
    accountButtons->addStretch(1);
    grid->addWidget(label(QStringLiteral("حساب‌ها:"), m_accountList, box), 1, 2, Qt::AlignTop);
    auto *accounts = new QHBoxLayout;
    accounts->addWidget(m_accountList, 1);
    accounts->addLayout(accountButtons);
    // Spans rows 1 and 2, so the account list stands beside both the amounts and the dates.
    grid->addLayout(accounts, 1, 3, 2, 1);
    connect(m_addAccountButton, &QPushButton::clicked, this, &TransactionSearchWindow::addAccount);
    connect(m_removeAccountButton, &QPushButton::clicked, this, &TransactionSearchWindow::removeAccount);

    m_groupTypeBox = new QComboBox(box);
    m_groupTypeBox->setObjectName(QStringLiteral("cbGroupType"));
    // The type code travels as item data, so the change handler below never has to interpret the
    // caption.
    m_groupTypeBox->addItem(Groups::typeCaption(Groups::ExpenseType), Groups::ExpenseType);
    m_groupTypeBox->addItem(Groups::typeCaption(Groups::IncomeType), Groups::IncomeType);
    m_groupChooser =
        new GroupChooser(m_context, QStringLiteral("btnGroup"), QStringLiteral("btnClearGroup"), box);
    m_groupChooser->setMovesFocusOn(false);
    m_withSubGroupsCheck = new QCheckBox(QStringLiteral("با زیرگروه‌ها"), box);
    m_withSubGroupsCheck->setObjectName(QStringLiteral("chkWithSubGroups"));
    m_withSubGroupsCheck->setChecked(true);
    auto *group = new QHBoxLayout;
    group->addWidget(m_groupTypeBox);
    group->addWidget(m_groupChooser, 1);
    group->addWidget(m_withSubGroupsCheck);
    grid->addWidget(label(QStringLiteral("گروه:"), m_groupTypeBox, box), 3, 2);
    grid->addLayout(group, 3, 3);
    // A group belongs to one type, so switching between expense and income drops the chosen group.
    // Code that sets both must therefore set the type first and the group after it, as
    // showCriteria() does.
    connect(m_groupTypeBox, &QComboBox::currentIndexChanged, this, [this] {
        m_groupChooser->setGroupType(m_groupTypeBox->currentData().toString());
        m_groupChooser->clear();
    });

    m_searchButton = button(QStringLiteral("btnSearch"), QStringLiteral("جستجو"), box);
    m_clearButton = button(QStringLiteral("btnClearCriteria"), QStringLiteral("پاک کردن شرایط"), box);
    m_saveButton = button(QStringLiteral("btnSaveSearch"), QStringLiteral("ذخیرهٔ جستجو..."), box);
    auto *commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(m_saveButton);
    commands->addWidget(m_clearButton);
    commands->addWidget(m_searchButton);
    grid->addLayout(commands, 4, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // Enter in any criterion runs the search, instead of moving on as in the entry windows:
    // here every box is optional, and the search is what the user is after.
    for (EntryEdit *edit :
         {m_textEdit, m_minAmountEdit, m_maxAmountEdit, m_fromDateEdit->edit(), m_toDateEdit->edit()}) {
        edit->setAutoNext(false);
        edit->installEventFilter(this);
    }
    // The list's element type is spelled out because the pointers are of different widget classes
    // and no common type could be deduced. For the account list the filter also handles the Delete
    // key.
    for (QWidget *widget :
         std::initializer_list<QWidget *>{m_exactAmountCheck, m_typeBox, m_judgementBox, m_tagBox,
                                          m_familyBox, m_groupTypeBox, m_withSubGroupsCheck, m_accountList})
        widget->installEventFilter(this);
    return box;
}

// Builds the totals line under the grid. The value labels start without text and are filled by
// showResult() after every successful search.
QWidget *TransactionSearchWindow::buildTotals()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Makes one bold value label. The font is copied, changed and set back because a widget's font
    // cannot be altered in place.
    const auto figure = [row](const QString &name) {
        auto *value = new QLabel(row);
        value->setObjectName(name);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        return value;
    };
    m_countLabel = figure(QStringLiteral("lblCount"));
    m_paymentsLabel = figure(QStringLiteral("lblPayments"));
    m_receiptsLabel = figure(QStringLiteral("lblReceipts"));
    m_netLabel = figure(QStringLiteral("lblNet"));
    layout->addWidget(new QLabel(QStringLiteral("تعداد:"), row));
    layout->addWidget(m_countLabel);
    layout->addSpacing(24);
    layout->addWidget(new QLabel(QStringLiteral("جمع پرداخت‌ها:"), row));
    layout->addWidget(m_paymentsLabel);
    layout->addSpacing(24);
    layout->addWidget(new QLabel(QStringLiteral("جمع دریافت‌ها:"), row));
    layout->addWidget(m_receiptsLabel);
    layout->addSpacing(24);
    layout->addWidget(new QLabel(QStringLiteral("خالص:"), row));
    layout->addWidget(m_netLabel);
    layout->addStretch(1);
    return row;
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. They are skipped so that the lists are not read again and the focus stays where the
// user left it.
void TransactionSearchWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    fillLists();
    m_textEdit->setFocus();
}

// Rereads the tags and family members while keeping the current choices. The ids are noted first
// because refilling clears the boxes. Each list is read before its box is cleared, so a failed
// read leaves that box as it was.
void TransactionSearchWindow::fillLists()
{
    try {
        const QString tag = m_tagBox->currentIndex() > 0 ? m_tagBox->currentData().toString() : QString();
        const QString family =
            m_familyBox->currentIndex() > 0 ? m_familyBox->currentData().toString() : QString();
        fillPictureList(m_tagBox, Tags::table().list(m_context.db, ListOrder::ByName));
        // findData() gives -1 for a tag that is no longer in the list, and qMax turns that into 0,
        // the item for no condition.
        m_tagBox->setCurrentIndex(qMax(0, m_tagBox->findData(tag)));
        fillPictureList(m_familyBox, Family::table().list(m_context.db, ListOrder::ByName));
        m_familyBox->setCurrentIndex(qMax(0, m_familyBox->findData(family)));
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(QStringLiteral("خطا در خواندن اطلاعات پایه!"), true);
    }
}

// Fills either box, choosing the picture source by comparing the pointer with the tag box. The
// first item carries no id; the others hold their row's id as data, which fillLists(),
// readCriteria() and showCriteria() rely on.
void TransactionSearchWindow::fillPictureList(QComboBox *combo, const QList<PictureListRow> &rows)
{
    const bool tags = combo == m_tagBox;
    combo->clear();
    combo->addItem(AllItem);
    for (const PictureListRow &row : rows)
        combo->addItem(tags ? ReferencePictures::tagPicture(row.picture)
                            : ReferencePictures::familyPicture(row.picture),
                       row.title, row.id);
}

// Collects the boxes into one value without touching the database. Only an unreadable date makes
// it fail: the user is warned, the focus goes to that date, and the empty result tells the caller
// to stop.
std::optional<TransactionSearchCriteria> TransactionSearchWindow::readCriteria()
{
    TransactionSearchCriteria criteria;
    criteria.text = m_textEdit->text().trimmed();
    criteria.minAmount = FormParts::amountOf(m_minAmountEdit);
    // An exact amount is expressed as equal bounds: 500 with the box ticked becomes 500 to 500.
    // There is no separate flag, so showCriteria() recognises the case by that equality.
    criteria.maxAmount =
        m_exactAmountCheck->isChecked() ? criteria.minAmount : FormParts::amountOf(m_maxAmountEdit);
    for (SolarDateEdit *edit : {m_fromDateEdit, m_toDateEdit}) {
        const std::optional<QString> date = edit->text();
        if (!date) {
            MessageDlgRtl(InvalidDateTextMessage, MsgKind::Warning, MsgButton::Ok);
            edit->edit()->setFocus();
            return std::nullopt;
        }
        (edit == m_fromDateEdit ? criteria.fromDate : criteria.toDate) = *date;
    }
    criteria.accountIds = m_accountIds;
    criteria.groupCode = m_groupChooser->groupCode();
    // Subgroups mean something only below a chosen group, so without one the flag is false
    // whatever the check box says.
    criteria.withSubGroups = !criteria.groupCode.isEmpty() && m_withSubGroupsCheck->isChecked();
    if (m_tagBox->currentIndex() > 0)
        criteria.tagId = m_tagBox->currentData().toString();
    if (m_familyBox->currentIndex() > 0)
        criteria.familyId = m_familyBox->currentData().toString();
    // Index 0 is the item for no condition, so the lists are shifted by one: index 2 reads
    // TypeChoices.at(1), which is Receipt.
    if (m_typeBox->currentIndex() > 0)
        criteria.type = TypeChoices.at(m_typeBox->currentIndex() - 1);
    if (m_judgementBox->currentIndex() > 0)
        criteria.judgement = JudgementChoices.at(m_judgementBox->currentIndex() - 1);
    return criteria;
}

// The reverse of readCriteria(): puts a criteria value into the boxes without running the search.
// Default criteria empty the form. The lists are refilled first so that the tag and family ids can
// be found in them.
void TransactionSearchWindow::showCriteria(const TransactionSearchCriteria &criteria)
{
    fillLists();
    m_textEdit->setText(criteria.text);
    // Bounds of 500 and 500 tick the exact box and fill only the lower amount; 500 and 900 leave
    // it unticked and fill both.
    const bool exact = criteria.minAmount && criteria.maxAmount && *criteria.minAmount == *criteria.maxAmount;
    m_exactAmountCheck->setChecked(exact);
    m_minAmountEdit->clear();
    m_maxAmountEdit->clear();
    if (criteria.minAmount)
        m_minAmountEdit->setAmount(*criteria.minAmount);
    if (criteria.maxAmount && !exact)
        m_maxAmountEdit->setAmount(*criteria.maxAmount);
    m_fromDateEdit->setText(criteria.fromDate);
    m_toDateEdit->setText(criteria.toDate);
    m_accountIds.clear();
    m_accountList->clear();
    try {
        for (const QString &id : criteria.accountIds) {
            const Accounts::AccountRow account = Accounts::account(m_context.db, id);
            // The ids and the visible items are appended together, because removeAccount() uses
            // one row number for both. An account without a name is shown by its id so that its
            // row still exists.
            m_accountIds.append(id);
            m_accountList->addItem(account.name.isEmpty() ? id : account.name);
        }
        // Criteria hold a group code but not its type, so the type is found by looking for the
        // code among the income groups. A code not found there, or no code, selects expense. The
        // list is read only when there is a code to look for.
        const QList<Groups::GroupRow> incomeGroups =
            criteria.groupCode.isEmpty() ? QList<Groups::GroupRow>()
                                         : Groups::listGroups(m_context.db, Groups::IncomeType);
        const bool income =
            std::any_of(incomeGroups.cbegin(), incomeGroups.cend(),
                        [&](const Groups::GroupRow &row) { return row.grpCode == criteria.groupCode; });
        m_groupTypeBox->setCurrentIndex(income ? 1 : 0);
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(QStringLiteral("خطا در خواندن اطلاعات پایه!"), true);
    }
    // Must follow the change of group type above, whose handler clears the chooser.
    m_groupChooser->setGroup(criteria.groupCode);
    // Without a group the box returns to its initial ticked state, since readCriteria() stores
    // false in that case and that says nothing about the user's wish.
    m_withSubGroupsCheck->setChecked(criteria.groupCode.isEmpty() || criteria.withSubGroups);
    m_tagBox->setCurrentIndex(qMax(0, m_tagBox->findData(criteria.tagId)));
    m_familyBox->setCurrentIndex(qMax(0, m_familyBox->findData(criteria.familyId)));
    // The shift of readCriteria() undone: Transfer is at position 2 in TypeChoices, so it selects
    // item 3.
    m_typeBox->setCurrentIndex(criteria.type ? int(TypeChoices.indexOf(*criteria.type)) + 1 : 0);
    m_judgementBox->setCurrentIndex(
        criteria.judgement ? int(JudgementChoices.indexOf(*criteria.judgement)) + 1 : 0);
}

// Searches by what the boxes hold now. False means either that a date could not be read or that
// the search failed; the user has been told in both cases.
bool TransactionSearchWindow::runSearch()
{
    const std::optional<TransactionSearchCriteria> criteria = readCriteria();
    return criteria && search(*criteria);
}

// Runs the given criteria and shows the outcome. The result and the remembered criteria are
// replaced only after the search succeeds, so after a failure the grid, the totals and the
// criteria still belong together.
bool TransactionSearchWindow::search(const TransactionSearchCriteria &criteria)
{
    // Noted before the rows are replaced, so that the same transaction can be selected again. If
    // it is no longer among the results, the first row is selected.
    const QString current = m_grid->currentKey();
    try {
        const WaitCursor wait;
        m_result = TransactionSearch::run(m_context.db, criteria);
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(
            QStringLiteral("خطا در جستجوی تراکنش‌ها!"), true);
        return false;
    }
    m_shownCriteria = criteria;
    showResult();
    if (!m_grid->locate(current))
        m_grid->selectFirst();
    return true;
}

// Also refills the tag and family lists, as an undo may have changed those too. Before the first
// successful search there are no remembered criteria, and nothing is searched.
void TransactionSearchWindow::readAgain()
{
    fillLists();
    // The criteria of the rows shown, not what the boxes hold now: the user may be halfway through
    // typing other ones, and is asked nothing.
    if (m_shownCriteria)
        search(*m_shownCriteria);
}

// Draws the kept result: rows, count, sums and button states. Each row's key is the transaction
// number as plain text, which editCurrent() and showCurrentInLedger() use to identify it. The
// cells must follow the column order set in the constructor.
void TransactionSearchWindow::showResult()
{
    QList<ListRow> rows;
    rows.reserve(m_result.rows.size());
    for (const FoundTransaction &found : std::as_const(m_result.rows))
        rows << ListRow{QString::number(found.transId),
                        {},
                        {{DisplayFormat::digits(found.date), {}},
                         {found.payerName, {}},
                         {found.receiverName, {}},
                         {found.title, {}},
                         {found.groupTitle, {}},
                         {DisplayFormat::amount(found.amount), {}}}};
    m_grid->setRows(rows);
    m_countLabel->setText(DisplayFormat::digits(QString::number(m_result.rows.size())));
    m_paymentsLabel->setText(DisplayFormat::amountOrZero(m_result.payments));
    m_receiptsLabel->setText(DisplayFormat::amountOrZero(m_result.receipts));
    m_netLabel->setText(DisplayFormat::amountOrZero(m_result.net()));
    updateCommands();
}

// The ledger button needs a current row, whereas the export takes the whole result and needs only
// that it is not empty. Called after each new result and whenever the current row changes.
void TransactionSearchWindow::updateCommands()
{
    const bool row = !m_grid->currentKey().isEmpty();
    m_ledgerButton->setEnabled(row);
    m_exportButton->setEnabled(!m_result.rows.isEmpty());
}

// Reached by a double click or by Enter in the grid. Transactions kept by an opening balance or by
// the automatic ones are refused with a message. Others go to the m_editTransaction callback; when
// none is set, nothing opens.
void TransactionSearchWindow::editCurrent()
{
    const QString id = m_grid->currentKey();
    if (id.isEmpty())
        return;
    try {
        // The keeper is asked of the database at this moment, not taken from the result. If that
        // fails, the error is reported and the edit is not attempted.
        switch (KeptTransactions::keeperOf(m_context.db, id)) {
        case KeptTransactions::Keeper::OpeningBalance:
            MessageDlgRtl(OpeningBalanceEditRefusalMessage, MsgKind::Warning, MsgButton::Ok);
            return;
        case KeptTransactions::Keeper::Automatic:
            MessageDlgRtl(AutomaticEditRefusalMessage, MsgKind::Warning, MsgButton::Ok);
            return;
        case KeptTransactions::Keeper::None:
            break;
        }
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(QStringLiteral("خطا در خواندن تراکنش!"), true);
        return;
    }
    // A saved row may no longer meet the criteria, or show other names and sums.
    if (m_editTransaction && m_editTransaction(this, id))
        runSearch();
    m_grid->setFocus();
}

// Finds the current row in the kept result and emits the account and date to show; opening the
// ledger is left to whoever receives the signal. Nothing is emitted when neither side has an
// account.
void TransactionSearchWindow::showCurrentInLedger()
{
    const QString id = m_grid->currentKey();
    for (const FoundTransaction &found : std::as_const(m_result.rows)) {
        if (QString::number(found.transId) != id)
            continue;
        // The side the user searched for, when one was; else the paying side, else the other.
        QString account = found.payerId.isEmpty() ? found.receiverId : found.payerId;
        // For a payment from A to B, a search on B alone opens B. A search on A, on both, or on
        // neither opens A.
        if (m_accountIds.contains(found.receiverId) && !m_accountIds.contains(found.payerId))
            account = found.receiverId;
        if (!account.isEmpty())
            emit showInLedger(account, found.date);
        return;
    }
}

// An account already in the list is ignored, so each id occurs once. The id and the visible name
// are appended together to keep both lists in step by row.
void TransactionSearchWindow::addAccount()
{
    AccountPicker picker(m_context, this);
    picker.exec();
    if (picker.approved() && !m_accountIds.contains(picker.selectedAccountId())) {
        m_accountIds.append(picker.selectedAccountId());
        m_accountList->addItem(picker.selectedName());
        m_accountList->setCurrentRow(m_accountList->count() - 1);
    }
    m_addAccountButton->setFocus();
}

void TransactionSearchWindow::removeAccount()
{
    const int row = m_accountList->currentRow();
    // The current row is -1 when nothing is selected.
    if (row < 0 || row >= m_accountIds.size())
        return;
    m_accountIds.removeAt(row);
    // takeItem() only detaches the item and leaves its ownership to the caller, so it has to be
    // deleted here.
    delete m_accountList->takeItem(row);
}

// Only the boxes are emptied. The rows found earlier stay on show together with their remembered
// criteria.
void TransactionSearchWindow::clearCriteria()
{
    showCriteria({});
    m_textEdit->setFocus();
}

QString TransactionSearchWindow::nameQuestion()
{
    return QStringLiteral("این جستجو با چه نامی ذخیره شود؟");
}

// Saves what the boxes hold, whether or not it has been searched. The criteria are read first, so
// an invalid date is pointed out before a name is asked for.
void TransactionSearchWindow::saveCriteria()
{
    const std::optional<TransactionSearchCriteria> criteria = readCriteria();
    if (!criteria)
        return;
    bool ok = false;
    // The dialog title is the button's caption with its trailing dots removed.
    const QString name = QInputDialog::getText(this, m_saveButton->text().remove(u'.'), nameQuestion(),
                                               QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return;
    try {
        SavedSearchStore::save(m_context.db, name, *criteria);
    } catch (const WriteRefused &refused) {
        MessageDlgRtl(refused.message(), MsgKind::Warning, MsgButton::Ok);
        return;
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(QStringLiteral("خطا در ذخیرهٔ جستجو!"), true);
    }
}

// Asks for a file name and passes it to exportResults(). The dialog starts in the last export
// folder, or in the home folder when none is stored or it no longer exists.
void TransactionSearchWindow::onExport()
{
    QString folder = Settings::stored(Settings::Key::LedgerExportFolder);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString filter = WorkbookFilter;
    QString path =
        FileDialog::saveFileName(this, m_exportButton->text().remove(u'.'),
                                 QDir(folder).filePath(SearchWorksheetName + QStringLiteral(".xlsx")),
                                 WorkbookFilter + QStringLiteral(";;") + CsvFilter, &filter);
    if (path.isEmpty())
        return;
    // A known suffix typed by the user wins over the chosen filter. Otherwise the filter's suffix
    // is appended, not substituted: "list.txt" with the CSV filter becomes "list.txt.csv".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QStringLiteral("xlsx") && suffix != QStringLiteral("csv"))
        path += filter == CsvFilter ? QStringLiteral(".csv") : QStringLiteral(".xlsx");
    // Remembered before the export runs, so the folder is kept even when writing the file fails.
    Settings::setValue(Settings::Key::LedgerExportFolder, QFileInfo(path).absolutePath());
    exportResults(path);
}

// Writes the kept rows, so changes in the boxes since the last search have no effect. The
// extension alone decides the format: .csv in either case gives CSV, anything else a workbook.
void TransactionSearchWindow::exportResults(const QString &filePath)
{
    const bool csv = filePath.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    try {
        const WaitCursor wait;
        if (csv)
            ExportSearchCsv(m_result.rows, filePath, LedgerCsvDelimiter());
        else
            ExportSearchWorkbook(m_result.rows, filePath);
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(csv ? CsvErrorMessage : ExcelErrorMessage, true);
        return;
    }
    // Only a workbook is opened after saving. If the desktop cannot open it, the message gives the
    // path, so the user knows that the file itself was written.
    if (!csv && !m_openDocument(QUrl::fromLocalFile(filePath)))
        MessageDlgRtl(SavedNotOpenedMessage + u'\n' + QDir::toNativeSeparators(filePath),
                      MsgKind::Information, MsgButton::Ok);
}

// Receives the events of the grid and the criteria controls. Enter edits the current row when
// pressed in the grid and runs the search elsewhere. Returning true ends the handling, so neither
// the control nor the dialog reacts to the same key.
bool TransactionSearchWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (isEnter(event)) {
        if (watched == m_grid)
            editCurrent();
        else
            runSearch();
        return true;
    }
    // Delete removes an account only while the list has the key event; in the text boxes it keeps
    // its usual meaning.
    if (watched == m_accountList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        removeAccount();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
