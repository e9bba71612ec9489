/*
 * Shows ListRow values in a tree widget and addresses them by key instead of by item. setRows
 * builds the items and keeps two lookups in step: m_items from key to item for locate, and m_rows
 * from key to row data for currentRow and selectedRows. Moves of the current row made by the
 * methods here go through select, and each change of the current item is announced as
 * currentKeyChanged. setColumns must run before setRows, because the column kinds decide how cells
 * are aligned and which columns are widened.
 */
#include "ui/RowView.h"

#include "ui/CellTextDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QTreeWidgetItemIterator>

namespace {
constexpr int KeyRole = Qt::UserRole;
constexpr int TreeIndentation = 19;
// Room beside a cell's text for the focus frame and the grid line.
constexpr int CellTextPadding = 12;
// AlignAbsolute keeps amounts on the left in a right-to-left window too, where a plain AlignLeft
// would be mirrored.
constexpr Qt::Alignment AmountAlignment = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
} // namespace

RowView::RowView(QWidget *parent) : QTreeWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
    setItemDelegate(new CellTextDelegate(this));
    setTreeMode(false);
    connect(this, &QTreeWidget::currentItemChanged, this, [this] { emit currentKeyChanged(currentKey()); });
}

void RowView::setColumns(const QList<ListColumn> &columns)
{
    m_columns = columns;
    setColumnCount(int(columns.size()));
    QStringList titles;
    for (const ListColumn &column : columns)
        titles << column.title;
    setHeaderLabels(titles);
    header()->setMinimumSectionSize(16);
    // The widths were chosen for a smaller font: a column is never narrower than its title.
    const int padding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
    // For example, with a header margin of 4 the padding is 16, so a title 50 pixels wide turns a
    // requested width of 40 into 66.
    for (int i = 0; i < columns.size(); ++i) {
        const int titleWidth = header()->fontMetrics().horizontalAdvance(columns.at(i).title) + padding;
        setColumnWidth(i, qMax(columns.at(i).width, titleWidth));
    }
    header()->setSectionsMovable(false);
}

void RowView::setTreeMode(bool tree)
{
    setRootIsDecorated(tree);
    setIndentation(tree ? TreeIndentation : 0);
    setItemsExpandable(tree);
}

void RowView::setMultiSelect(bool multi)
{
    setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// The key is stored on column 0 only, so every reader of KeyRole must ask that column. The item
// has no parent yet; setRows places it in the tree or deletes it.
QTreeWidgetItem *RowView::makeItem(const ListRow &row) const
{
    auto *item = new QTreeWidgetItem;
    item->setData(0, KeyRole, row.key);
    for (int column = 0; column < row.cells.size(); ++column) {
        item->setText(column, row.cells.at(column).text);
        item->setIcon(column, row.cells.at(column).icon);
        // A row may carry more cells than there are columns, so the index is checked before the
        // column's kind is read.
        if (column < m_columns.size() && m_columns.at(column).kind == ListColumn::Kind::Amount) {
            item->setData(column, CellTextDelegate::AmountRole, true);
            item->setTextAlignment(column, AmountAlignment);
        }
        if (row.foreground.isValid())
            item->setForeground(column, row.foreground);
        if (row.background.isValid())
            item->setBackground(column, row.background);
        if (row.struckOut) {
            QFont font = this->font();
            font.setStrikeOut(true);
            item->setFont(column, font);
        }
    }
    return item;
}

// An amount column is at least as wide as its widest amount, so that the amounts are read in
// full; the other columns keep the width the window gave them.
void RowView::fitAmountColumns()
{
    for (int column = 0; column < m_columns.size(); ++column) {
        if (m_columns.at(column).kind != ListColumn::Kind::Amount)
            continue;
        int widest = 0;
        for (const ListRow &row : std::as_const(m_rows))
            widest = qMax(widest, fontMetrics().horizontalAdvance(row.cells.value(column).text));
        // Columns only grow here: a widest amount of 100 pixels needs 112, and a column already
        // wider is left alone. Later rows with shorter amounts do not shrink it again.
        if (widest + CellTextPadding > columnWidth(column))
            setColumnWidth(column, widest + CellTextPadding);
    }
}

void RowView::setRows(const QList<ListRow> &rows)
{
    // clear() deletes the items, so the pointers in m_items are stale from here until the lookups
    // are emptied and refilled.
    clear();
    m_rows.clear();
    m_items.clear();
    QList<QPair<QTreeWidgetItem *, QString>> children;
    for (const ListRow &row : rows) {
        QTreeWidgetItem *item = makeItem(row);
        m_items.insert(row.key, item);
        m_rows.insert(row.key, row);
        if (row.parentKey.isEmpty())
            addTopLevelItem(item);
        else
            children.append({item, row.parentKey});
    }
    // Parents are placed first so that a sub-row listed before its parent still finds it.
    for (const auto &[item, parentKey] : std::as_const(children)) {
        // A row whose parent key is unknown, or is its own key, has no place in the tree. It is
        // taken out of both lookups before its item is deleted, so that locate cannot return a
        // deleted item.
        QTreeWidgetItem *parentItem = m_items.value(parentKey);
        if (parentItem && parentItem != item) {
            parentItem->addChild(item);
        } else {
            m_items.remove(item->data(0, KeyRole).toString());
            m_rows.remove(item->data(0, KeyRole).toString());
            delete item;
        }
    }
    fitAmountColumns();
    // No row is current after a reload; a caller that wants one selected has to call locate,
    // selectFirst or a similar method afterwards.
    setCurrentItem(nullptr);
}

// The item must not be null. Its ancestors are opened first, because a row inside a closed branch
// cannot be scrolled into view.
void RowView::select(QTreeWidgetItem *item)
{
    for (QTreeWidgetItem *parentItem = item->parent(); parentItem; parentItem = parentItem->parent())
        parentItem->setExpanded(true);
    setCurrentItem(item);
    scrollToItem(item);
}

bool RowView::locate(const QString &key)
{
    QTreeWidgetItem *item = m_items.value(key);
    if (!item)
        return false;
    select(item);
    return true;
}

bool RowView::selectFirst()
{
    if (topLevelItemCount() == 0)
        return false;
    select(topLevelItem(0));
    return true;
}

// Goes down through open branches only, so the result is the lowest row on display and not a child
// hidden in a closed branch.
bool RowView::selectLast()
{
    if (topLevelItemCount() == 0)
        return false;
    QTreeWidgetItem *last = topLevelItem(topLevelItemCount() - 1);
    while (last->childCount() > 0 && last->isExpanded())
        last = last->child(last->childCount() - 1);
    select(last);
    return true;
}

bool RowView::moveNext()
{
    // itemBelow follows the rows as displayed and skips closed branches. With no current row the
    // move starts at the first one; on the last row it returns false and the selection stays.
    QTreeWidgetItem *item =
        currentItem() ? itemBelow(currentItem()) : (topLevelItemCount() ? topLevelItem(0) : nullptr);
    if (!item)
        return false;
    select(item);
    return true;
}

// Unlike moveNext, this does nothing when no row is current.
bool RowView::movePrior()
{
    QTreeWidgetItem *item = currentItem() ? itemAbove(currentItem()) : nullptr;
    if (!item)
        return false;
    select(item);
    return true;
}

// Gives an empty text when no row is current, which callers can use as the test for "nothing
// chosen".
QString RowView::currentKey() const
{
    const QTreeWidgetItem *item = currentItem();
    return item ? item->data(0, KeyRole).toString() : QString();
}

ListRow RowView::currentRow() const
{
    return m_rows.value(currentKey());
}

QStringList RowView::selectedKeys() const
{
    QStringList keys;
    // The iterator wants a non-const widget, though it only reads here. Keys come in tree order
    // from the top, not in the order in which the rows were selected.
    for (QTreeWidgetItemIterator it(const_cast<RowView *>(this), QTreeWidgetItemIterator::Selected); *it;
         ++it)
        keys << (*it)->data(0, KeyRole).toString();
    return keys;
}

QList<ListRow> RowView::selectedRows() const
{
    QList<ListRow> rows;
    for (const QString &key : selectedKeys())
        rows << m_rows.value(key);
    return rows;
}

void RowView::keyPressEvent(QKeyEvent *event)
{
    // The signal goes out before the base class handles the key, so connected code runs first and
    // the usual handling of Enter still follows.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit enterPressed();
    QTreeWidget::keyPressEvent(event);
}
