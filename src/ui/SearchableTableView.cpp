#include "ui/SearchableTableView.h"

#include "core/SearchKey.h"
#include "ui/CellTextDelegate.h"
#include "ui/GridFindDialog.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

SearchableTableView::SearchableTableView(QWidget *parent)
    : QTableView(parent), m_typeAheadInterval(QApplication::keyboardInputInterval())
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Each cell reads in its own direction; amounts left to right and never elided.
    setItemDelegate(new CellTextDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    // The style derives a minimum from the font that is wider than some columns are meant to be.
    horizontalHeader()->setMinimumSectionSize(20);

    auto *find = new QAction(this);
    find->setObjectName(QStringLiteral("actionGridFind"));
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(find);
    connect(find, &QAction::triggered, this, &SearchableTableView::showFindDialog);
}

bool SearchableTableView::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Find)) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void SearchableTableView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Find)) {
        showFindDialog();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void SearchableTableView::keyboardSearch(const QString &search)
{
    if (!model() || model()->rowCount() == 0 || search.isEmpty())
        return;
    // Keys typed in quick succession extend one search text; a pause starts a new one.
    const bool extending = m_typedTimer.isValid() && m_typedTimer.elapsed() <= m_typeAheadInterval;
    m_typed = extending ? m_typed + search : search;
    m_typedTimer.start();

    const int rows = model()->rowCount();
    const int column = qMax(0, currentIndex().column());
    const int current = qMax(0, currentIndex().row());
    // A longer text may still fit the current row; a new one looks further on first.
    const int start = extending ? current : current + 1;
    const QString wanted = searchKey(m_typed);
    for (int step = 0; step < rows; ++step) {
        const int row = (start + step) % rows;
        const QString text = model()->index(row, column).data().toString();
        if (searchKey(text).startsWith(wanted)) {
            goToRow(row);
            return;
        }
    }
}

bool SearchableTableView::findNext(const QString &text)
{
    if (!model() || text.isEmpty())
        return false;
    const int rows = model()->rowCount();
    const int columns = model()->columnCount();
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    for (int step = 1; step <= rows; ++step) {
        const int row = (current + step) % rows;
        for (int column = 0; column < columns; ++column) {
            if (searchKeyContains(model()->index(row, column).data().toString(), text)) {
                goToRow(row);
                return true;
            }
        }
    }
    return false;
}

void SearchableTableView::goToRow(int row)
{
    // Not QTableView::selectRow: right to left it takes the column at the far edge of the
    // viewport, and where the columns do not reach that edge it drops the current row.
    const QModelIndex index = model()->index(row, qMax(0, currentIndex().column()));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void SearchableTableView::showFindDialog()
{
    if (!m_findDialog) {
        m_findDialog = new GridFindDialog(this, [this](const QString &text) { return findNext(text); });
    }
    m_findDialog->show();
    m_findDialog->raise();
    m_findDialog->activateWindow();
}
