#pragma once

#include "ui/ListRow.h"

#include <QHash>
#include <QTreeWidget>

// The read-only grid (or two-level tree) of the list windows: whole-row selection, one selected
// row (or several, setMultiSelect), rows identified by key. In a tree, a row whose parent key
// names no row is not shown, as a tree that starts at the top-level rows never reaches it.
// Each row takes its colours and struck-through font from its ListRow; cells are painted by
// CellTextDelegate (direction per cell, amounts left to right), and an amount column grows to
// its widest amount, so that no amount is ever elided.
class RowView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit RowView(QWidget *parent = nullptr);

    void setColumns(const QList<ListColumn> &columns);
    // A tree indents its sub-rows and shows the expand marks; a grid does neither.
    void setTreeMode(bool tree);
    // Several rows selected at once (Ctrl and Shift with the mouse and the arrows), or one.
    void setMultiSelect(bool multi);

    // Replaces every row; nothing is selected afterwards.
    void setRows(const QList<ListRow> &rows);
    int rowCount() const { return int(m_rows.size()); }

    // Each selects a row (expanding its parent) and returns false when there is none to select.
    bool locate(const QString &key);
    bool selectFirst();
    bool selectLast();
    bool moveNext();
    bool movePrior();

    // The selected row; an empty key when nothing is selected.
    QString currentKey() const;
    ListRow currentRow() const;
    // The selected rows in the order shown; with one row selected, that row.
    QStringList selectedKeys() const;
    QList<ListRow> selectedRows() const;

signals:
    // Enter or Return pressed on the view; the key press still goes on to the window, so a
    // default button there is pressed too.
    void enterPressed();
    // The current row changed (an empty key: none is current).
    void currentKeyChanged(const QString &key);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void select(QTreeWidgetItem *item);
    QTreeWidgetItem *makeItem(const ListRow &row) const;
    void fitAmountColumns();

    QList<ListColumn> m_columns;

    QHash<QString, ListRow> m_rows;
    QHash<QString, QTreeWidgetItem *> m_items;
};
