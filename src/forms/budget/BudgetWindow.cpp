/*
 * Shows one year's budget by group and lets the user add, change and delete the groups' lines.
 * setBudgetYear() must come before the window is shown, since showEvent() loads that year through
 * reload(). Commands act on currentModelRow(), write through BudgetLineEditor or BudgetLines, and
 * then update the one row in the model instead of loading the sheet again. After a change
 * applyViewFilter() runs, because the row may no longer belong in the view; it also settles the
 * current row and the state of the actions. The grid's resize events are watched so that the
 * columns follow its width.
 */
#include "forms/budget/BudgetWindow.h"

#include "core/DisplayFormat.h"
#include "core/budget/BudgetLines.h"
#include "core/budget/BudgetSheet.h"
#include "core/budget/BudgetYears.h"
#include "forms/budget/BudgetLineEditor.h"
#include "forms/budget/BudgetModel.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/CellTextDelegate.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"
#include "ui/SearchableTableView.h"
#include "ui/UndoNotice.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace {
// Positions in the view box, so they must match the order in which its two items are added.
constexpr int AllGroups = 0;
constexpr int GroupsWithLine = 1;
} // namespace

BudgetWindow::BudgetWindow(AppContext &context, QWidget *parent)
    : QDialog(parent), m_actionNew(addStandardAction(this, QStringLiteral("ActionNew"))),
      m_actionEdit(addStandardAction(this, QStringLiteral("ActionEdit"))),
      m_actionDel(addStandardAction(this, QStringLiteral("ActionDel"))),
      m_actionClose(addStandardAction(this, QStringLiteral("ActionClose"))), m_context(context),
      m_model(new BudgetModel(this)), m_yearLabel(new QLabel(this)), m_pricesNote(new QLabel(this)),
      m_viewBox(new QComboBox(this)), m_grid(new SearchableTableView(this))
{
    setObjectName(QStringLiteral("frmBudget"));
    m_yearLabel->setObjectName(QStringLiteral("Label2"));
    m_pricesNote->setObjectName(QStringLiteral("lblPricesNote"));
    m_pricesNote->setWordWrap(true);
    m_pricesNote->hide();
    QFont yearFont = m_yearLabel->font();
    yearFont.setBold(true);
    m_yearLabel->setFont(yearFont);
    m_viewBox->setObjectName(QStringLiteral("cbViewType"));
    m_viewBox->addItems({QStringLiteral("همه گروه‌ها"),
                         QStringLiteral("فقط گروه‌های دارای بودجه")});
    // Chosen before the signal is connected, so the filter does not run while the window is being
    // built.
    m_viewBox->setCurrentIndex(AllGroups);

    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new CellTextDelegate(m_grid));
    QHeaderView *header = m_grid->horizontalHeader();
    for (int column = 0; column < BudgetModel::ColumnCount; ++column)
        header->resizeSection(column, BudgetModel::defaultColumnWidth(column));
    // Resizes of the grid reach eventFilter(), which passes them to gridResized().
    m_grid->installEventFilter(this);

    auto *top = new QHBoxLayout;
    top->addWidget(m_yearLabel);
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("نمایش:"), this));
    top->addWidget(m_viewBox);

    // New, Edit and Delete at the start of the row (its right side), Close alone at the far left.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addActionButton(this, QStringLiteral("BitBtn1"), m_actionNew));
    buttons->addWidget(addActionButton(this, QStringLiteral("BitBtn2"), m_actionEdit));
    buttons->addWidget(addActionButton(this, QStringLiteral("BitBtn3"), m_actionDel));
    buttons->addStretch();
    buttons->addWidget(addActionButton(this, QStringLiteral("BitBtn4"), m_actionClose));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_pricesNote);
    layout->addLayout(buttons);
    resize(920, 480);

    connect(m_actionNew, &QAction::triggered, this, &BudgetWindow::onNew);
    connect(m_actionEdit, &QAction::triggered, this, &BudgetWindow::onEdit);
    connect(m_actionDel, &QAction::triggered, this, &BudgetWindow::onDelete);
    connect(m_actionClose, &QAction::triggered, this, &QDialog::close);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &BudgetWindow::onRowDoubleClicked);
    connect(m_viewBox, &QComboBox::currentIndexChanged, this, &BudgetWindow::applyViewFilter);
    // The selection model is created by setModel(), so this connection has to come after it; a
    // later setModel() would bring a new selection model and leave this connection behind.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &BudgetWindow::updateActions);
    UndoNotice::follow(this, &BudgetWindow::reload);
    // No row is current yet, so Edit and Delete start disabled.
    updateActions();
}

// Only stores the keys and writes the captions; the rows are read when the window is shown.
void BudgetWindow::setBudgetYear(const QString &bgyId, const QString &year)
{
    m_bgyId = bgyId;
    m_year = year;
    const QString yearCaption = DisplayFormat::digits(BudgetYears::yearCaption(year));
    setWindowTitle(QStringLiteral("بودجه مربوط به ") + u' ' + yearCaption);
    m_yearLabel->setText(yearCaption);
}

void BudgetWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shows sent by the window system, as after minimising, stop here; otherwise each would load
    // the sheet again and lose the current row.
    if (event->spontaneous())
        return;
    m_context.services.setupFormActions(this);
    reload();
    // Taken after the grid has its real size. From here on gridResized() has a width to compare
    // with; a negative width makes it do nothing.
    m_gridWidth = m_grid->width();
    m_grid->setFocus();
}

// The rows come first, since the widths are measured from them and the filter hides by them.
// Resetting the model also clears the current row, which applyViewFilter() then sets to the first
// row shown.
void BudgetWindow::reload()
{
    m_model->setRows(BudgetSheet::load(m_context.db, m_bgyId, m_year));
    const QString note = BudgetSheet::pricesNote(m_context.db, m_year);
    m_pricesNote->setText(DisplayFormat::digits(note));
    m_pricesNote->setVisible(!note.isEmpty());
    fitAmountColumns();
    applyViewFilter();
}

// A figure wider than its column would be drawn in a smaller font, unreadable for the largest
// sums: such a column widens to its widest figure instead. Columns never narrow here, so the
// user's own widths stay.
void BudgetWindow::fitAmountColumns()
{
    QHeaderView *header = m_grid->horizontalHeader();
    for (int column = BudgetModel::AmountColumn; column <= BudgetModel::UsedPercentColumn; ++column) {
        int widest = 0;
        // Hidden rows are measured too, so a column does not have to widen when the filter is
        // lifted. If the widest figure needs 120 pixels, a column of 83 grows to 120; if it needs
        // 60, the column stays at 83.
        for (int row = 0; row < m_model->rowCount(); ++row)
            widest =
                qMax(widest,
                     CellTextDelegate::fittingWidth(m_grid, m_model->index(row, column).data().toString()));
        if (widest > header->sectionSize(column))
            header->resizeSection(column, widest);
    }
}

// Returns -1 both when there is no current row and when the filter has hidden it, so that no
// command acts on a row the user cannot see. The grid shows the model directly, so a grid row is
// also a model row.
int BudgetWindow::currentModelRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid() || m_grid->isRowHidden(current.row()))
        return -1;
    return current.row();
}

void BudgetWindow::applyViewFilter()
{
    const bool onlyWithLine = m_viewBox->currentIndex() == GroupsWithLine;
    int firstShown = -1;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // The filter goes by the amount: a row whose amount is zero is hidden in the second view.
        const bool hidden = onlyWithLine && !(m_model->row(row).amount > 0);
        // Set for shown rows as well, which brings back those hidden by the earlier choice.
        m_grid->setRowHidden(row, hidden);
        if (!hidden && firstShown < 0)
            firstShown = row;
    }
    // A hidden row cannot stay current: the first row still shown takes its place.
    if (currentModelRow() < 0 && firstShown >= 0)
        m_grid->goToRow(firstShown);
    // Hiding a row does not by itself change the current index, so no signal may come. If every
    // row is hidden, this call is what disables Edit and Delete.
    updateActions();
}

// New is left out and stays enabled; without a current row editLine() simply returns.
void BudgetWindow::updateActions()
{
    const bool hasRow = currentModelRow() >= 0;
    m_actionEdit->setEnabled(hasRow);
    m_actionDel->setEnabled(hasRow);
}

void BudgetWindow::onNew()
{
    editLine(false);
}

void BudgetWindow::onEdit()
{
    editLine(true);
}

void BudgetWindow::onRowDoubleClicked()
{
    const int row = currentModelRow();
    if (row < 0)
        return;
    // A row with an amount opens for editing, one without opens as new. Going through the actions
    // gives a double click the same path as the buttons, including their enabled state.
    if (m_model->row(row).amount != 0)
        m_actionEdit->trigger();
    else
        m_actionNew->trigger();
}

void BudgetWindow::editLine(bool withLine)
{
    const int index = currentModelRow();
    if (index < 0)
        return;
    // A copy, changed only after a save and then put back with updateRow(); cancelling leaves the
    // model untouched.
    BudgetRow row = m_model->row(index);
    BudgetLineEditor editor(m_context, this);
    editor.setGroup(m_bgyId, row.grpCode, row.grpTitle);
    // Edit on a group without a line opens the same empty editor as New.
    if (withLine && row.hasLine())
        editor.setLine(row.budgetType, row.amount);
    editor.exec();
    if (editor.saved()) {
        // Takes the values the editor saved, so the row matches the database without another
        // query.
        row.setLine(editor.budgetType(), editor.amount());
        m_model->updateRow(index, row);
        // The new amount and the figures derived from it may be wider than their columns.
        fitAmountColumns();
        applyViewFilter();
    }
    m_grid->setFocus();
}

void BudgetWindow::onDelete()
{
    const int index = currentModelRow();
    if (index < 0)
        return;
    // Every group has a row, with or without a line: a Delete that silently did nothing would
    // look like a fault.
    if (!m_model->row(index).hasLine()) {
        MessageDlgRtl(NoLineToDeleteMessage, MsgKind::Warning, MsgButton::Ok);
        m_grid->setFocus();
        return;
    }
    if (MessageDlgRtl(QStringLiteral("بودجه اختصاص داده شده به این گروه حذف شود؟"), MsgKind::Confirmation,
                      MsgButton::Yes | MsgButton::No) != MsgResult::Yes)
        return;
    // Copied before the deletion; the model's row changes only once the database has accepted it,
    // so a failure leaves the grid as it was.
    BudgetRow row = m_model->row(index);
    try {
        BudgetLines::deleteLine(m_context.db, m_bgyId, row.grpCode);
        // Comes after the deletion inside the try block, so a deletion that throws is not
        // announced.
        UndoNotice::tellWritten();
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(QStringLiteral("خطا در حذف اطلاعات "), true);
        return;
    }
    row.clearLine();
    m_model->updateRow(index, row);
    // With only budgeted groups shown, a row left without an amount disappears here and the first
    // row shown becomes current.
    applyViewFilter();
    m_grid->setFocus();
}

// Each column takes an equal share of what the grid gained or lost since the last resize, so
// that the columns keep filling the grid; shares are rounded to the nearest pixel, halves to even.
void BudgetWindow::gridResized(int width)
{
    if (m_gridWidth < 0)
        return;
    // With 8 columns, growing from 900 to 928 pixels gives 28 / 8 = 3.5, rounded to 4 for each
    // column; growing to 920 gives 2.5, rounded to 2. A narrower grid gives a negative share.
    const int share = int(std::nearbyint((width - m_gridWidth) / double(BudgetModel::ColumnCount)));
    if (share != 0) {
        QHeaderView *header = m_grid->horizontalHeader();
        // When the grid shrinks, the header's minimum section size stops a column from vanishing.
        for (int column = 0; column < BudgetModel::ColumnCount; ++column)
            header->resizeSection(column,
                                  qMax(header->minimumSectionSize(), header->sectionSize(column) + share));
    }
    m_gridWidth = width;
}

bool BudgetWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The widget already has its new size when the resize event is delivered, so width() is the
    // new width. The event is then passed on, and the grid still lays itself out.
    if (watched == m_grid && event->type() == QEvent::Resize)
        gridResized(m_grid->width());
    return QDialog::eventFilter(watched, event);
}
