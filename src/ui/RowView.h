#pragma once

#include "ui/ListRow.h"

#include <QHash>
#include <QTreeWidget>

// The read-only grid (or two-level tree) of the reference windows: whole-row selection, one
// selected row, rows identified by key. In a tree, a row whose parent key names no row is not
// shown, as a tree that starts at the top-level rows never reaches it.
class RowView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit RowView(QWidget *parent = nullptr);

    void setColumns(const QList<ListColumn> &columns);
    // A tree indents its sub-rows and shows the expand marks; a grid does neither.
    void setTreeMode(bool tree);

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

signals:
    // Enter or Return pressed on the view; the key press still goes on to the window, so a
    // default button there is pressed too.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void select(QTreeWidgetItem *item);

    QHash<QString, ListRow> m_rows;
    QHash<QString, QTreeWidgetItem *> m_items;
};
