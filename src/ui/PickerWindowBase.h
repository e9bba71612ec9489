#pragma once

#include "ui/ListRow.h"

#include <QDialog>

class QAction;
class QHBoxLayout;
class QLabel;
class QPushButton;
class EntryEdit;
class RowView;
struct AppContext;

// The behaviour every modal picker shares: a search box "edtSearch" over a grid (or tree) that
// the search narrows as the user types, Up and Down in the search box moving through the rows
// without leaving it, Enter in the search box moving on to the list, the Approve button the
// default button while the list has the focus (so Enter there chooses), a double click that
// chooses, and the standard actions actionApprove, actionCancel and actionNew with their
// buttons. Approving with an empty list does nothing; a row added through New is selected but
// not chosen.
//
// A picker derives from this class and gives only what is its own: its captions and control
// names, the rows for a search text, what it keeps of the chosen row, and the editor New runs.
// Callers call exec() and, when approved(), read the picker's own results.
class PickerWindowBase : public QDialog
{
    Q_OBJECT

public:
    bool approved() const { return m_approved; }

    QAction *actionApprove() const { return m_actionApprove; }
    QAction *actionCancel() const { return m_actionCancel; }
    QAction *actionNew() const { return m_actionNew; }

private:
    QAction *m_actionApprove = nullptr;
    QAction *m_actionCancel = nullptr;
    QAction *m_actionNew = nullptr;

protected:
    PickerWindowBase(AppContext &context, QWidget *parent);

    // The rows that match the search text (every row for an empty text).
    virtual QList<ListRow> loadRows(const QString &searchText) = 0;
    // After the rows are replaced: selects where the search points. The default selects the
    // first row, which suits a list whose rows all match.
    virtual void selectFirstMatch();
    // Keeps what the caller reads of the chosen row; the key is that of a listed row.
    virtual void keepChoice(const QString &key) = 0;
    // Runs the editor for a new row; returns the new row's key, or the empty text when nothing
    // was saved.
    virtual QString addNew() = 0;

    // Reloads the rows for the current search text and selects the row with that key, or
    // where selectFirstMatch() points when there is no such row shown.
    void reload(const QString &locateKey = {});

    void setSearchCaption(const QString &caption);
    // The search row, for a picker's own buttons beside the box.
    QHBoxLayout *searchRow() const { return m_searchRow; }
    EntryEdit *searchEdit() const { return m_searchEdit; }
    RowView *view() const { return m_view; }

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    AppContext &m_context;

private:
    void prepareToShow();
    void onApprove();
    void onCancel();
    void onNew();

    bool m_approved = false;
    QLabel *m_searchCaption;
    EntryEdit *m_searchEdit;
    RowView *m_view;
    QHBoxLayout *m_searchRow;
    QPushButton *m_approveButton;
};
