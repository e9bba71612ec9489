#pragma once

#include <QElapsedTimer>
#include <QTableView>

class GridFindDialog;

// A read-only grid of whole rows that finds rows the way a person looks for them: typing
// jumps to the next row whose cell in the current column starts with what was typed so far,
// and Ctrl+F opens a find box that looks for a text anywhere in the rows. Both treat the
// Arabic and Persian forms of ي/ی and ك/ک as the same letter. Cells are painted by
// CellTextDelegate: a model marks its amount cells with CellTextDelegate::AmountRole.
class SearchableTableView : public QTableView
{
    Q_OBJECT

public:
    explicit SearchableTableView(QWidget *parent = nullptr);

    // Selects the first row after the current one (wrapping round) with a cell containing text;
    // false, selection unchanged, when no row has it.
    bool findNext(const QString &text);

    // Opens (or raises) the find box; nullptr before it was first opened.
    void showFindDialog();
    GridFindDialog *findDialog() const { return m_findDialog; }

    // Makes the row current and selected and scrolls it into view.
    void goToRow(int row);

    void keyboardSearch(const QString &search) override;

    // Keys typed within this many milliseconds of the last one extend the search text; a longer
    // pause starts a new one. Default: the desktop's keyboard input interval. Tests set their own
    // so that the outcome never depends on how fast the machine is.
    int typeAheadInterval() const { return m_typeAheadInterval; }
    void setTypeAheadInterval(int milliseconds) { m_typeAheadInterval = milliseconds; }

protected:
    // Ctrl+F in the grid is the grid's find, even where the window has a Ctrl+F of its own
    // (the main window's search through every transaction): two shortcuts of one key would
    // otherwise cancel each other.
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_typeAheadInterval;
    QString m_typed;
    QElapsedTimer m_typedTimer;
    GridFindDialog *m_findDialog = nullptr;
};
