#pragma once

#include "ui/ListRow.h"

#include <QDialog>

#include <functional>

class QAction;
class QGroupBox;
class QPushButton;
class RowView;
struct AppContext;

// The behaviour every list window shares: a read-only grid (or tree) over rows the engine gives,
// the standard actions actionNew, actionEdit, actionDel and actionClose with their buttons (New,
// Edit, Delete at the bottom right, Close at the bottom left), Edit and Delete enabled only while
// the list has rows, a double click that edits, after a save the list reopened on the saved row,
// and one delete sequence for every window.
//
// A new list/editor pair derives its list window from this class and declares only what is
// its own:
//
//     class LoansWindow : public ListWindowBase
//     {
//     public:
//         explicit LoansWindow(AppContext &context, QWidget *parent = nullptr)
//             : ListWindowBase(context, parent)
//         {
//             setWindowTitle(...);
//             setColumns({{"عنوان", 200}, {"مبلغ", 90, ListColumn::Kind::Amount}});
//         }
//     protected:
//         QList<ListRow> loadRows() override;               // engine rows -> cells
//         EditorOutcome runEditor(bool isEdit) override;    // show the editor, report saved()
//         DeletePlan planDelete(const ListRow &row) override; // texts and the engine call
//     };
//
// The editor of the pair derives from EditorWindowBase. runEditor creates it on the stack,
// calls setEditMode() (and gives it the key of the current row in edit mode), calls exec() and
// returns whether it saved and which key to show afterwards.
//
// Deleting: planDelete gives the question, the engine call and the failure text; the base first
// shows deleteRefusal() when there is one and stops there, else asks (Yes/No), runs the call,
// shows the refusal the call returns (inUseRefusal(), or the engine's References::refusalMessage),
// reports a thrown failure through the exception handler with the failure text, and reopens the
// list on the plan's locateKey after a delete. deleteCurrent runs that sequence; a window
// overrides it only where a delete is more than one plan (it can still call runDelete for each
// step).
//
// What the coming lists need, all optional:
// - Row look: a ListRow's foreground, background and struckOut colour and strike its whole row.
// - Amount columns: ListColumn::Kind::Amount cells are left to right, aligned to the left and
//   never elided; every text cell takes its direction from its first strong character.
// - setMultiSelect(true): several rows at once; selectedRows() gives them in the order shown.
// - A detail grid: addDetailView(columns, caption) puts a second grid below the list that shows
//   loadDetailRows(current row of the list) and follows the list's current row (a cheque book's
//   cheques under the list of books). detailView() is that grid.
// - canAddNew(): New is enabled only while it returns true (a bank account chosen); call
//   refreshActions() when what it depends on changes.
// - canChange(row): Edit and Delete are enabled only while it returns true for the current row
//   (a row the program keeps as it made it); they follow the current row.
//
// The base calls setupFormActions first when the window is shown, then reopens the list
// (override prepareToShow to set captions first, then call the base).
class ListWindowBase : public QDialog
{
    Q_OBJECT

public:
    QAction *actionNew() const { return m_actionNew; }
    QAction *actionEdit() const { return m_actionEdit; }
    QAction *actionDel() const { return m_actionDel; }
    QAction *actionClose() const { return m_actionClose; }

    RowView *view() const { return m_view; }
    // The grid under the list that follows its current row; nullptr until addDetailView.
    RowView *detailView() const { return m_detailView; }

    // Reloads the rows and selects the row with that key; with no key (or a key no longer
    // there) the first row. Edit and Delete follow whether there are rows.
    void reopen(const QString &locateKey = {});
    void reopenAtLast();
    // Reloads the detail grid for the list's current row.
    void reloadDetail();
    // Enables New, Edit and Delete as the rows and canAddNew() say.
    void refreshActions();

private:
    QAction *m_actionNew = nullptr;
    QAction *m_actionEdit = nullptr;
    QAction *m_actionDel = nullptr;
    QAction *m_actionClose = nullptr;

protected:
    struct EditorOutcome
    {
        bool saved = false;
        QString locateKey; // empty: the last row (a new row comes last)
    };
    struct DeleteOutcome
    {
        bool reopen = false;
        QString locateKey;
    };
    // What a window says about deleting one row; the base does the rest (see above).
    struct DeletePlan
    {
        QString question; // asked with Yes and No
        // The engine's delete: returns the empty text when the row was deleted, else the refusal
        // to show (nothing was deleted). Throws on failure.
        std::function<QString()> remove;
        QString failureMessage; // shown through the exception handler when remove throws
        QString locateKey;      // the row selected after the delete; empty: the first
    };

    ListWindowBase(AppContext &context, QWidget *parent);

    virtual QList<ListRow> loadRows() = 0;
    virtual EditorOutcome runEditor(bool isEdit) = 0;
    // The default plan deletes nothing (a list without Delete).
    virtual DeletePlan planDelete(const ListRow &row);
    // Why the row cannot be deleted, asked before the question so that the user is never asked
    // for a delete that is then refused; empty (the default) when it can be. deleteCurrent shows
    // it as the plan's refusal would be shown. Throws on failure.
    virtual QString deleteRefusal(const ListRow &row);
    virtual DeleteOutcome deleteCurrent(const ListRow &row);
    virtual QList<ListRow> loadDetailRows(const ListRow &masterRow);
    virtual bool canAddNew() const;
    virtual bool canChange(const ListRow &row) const;
    virtual void prepareToShow();

    // Runs the delete sequence of a plan; windows with their own Delete buttons use it too.
    DeleteOutcome runDelete(const DeletePlan &plan);

    void setColumns(const QList<ListColumn> &columns);
    // The list sits in a group box with this caption.
    void setListCaption(const QString &caption);
    void setMultiSelect(bool multi);
    QList<ListRow> selectedRows() const;
    RowView *addDetailView(const QList<ListColumn> &columns, const QString &caption = {});

    // Asks with Yes and No; true only for Yes.
    static bool confirmDelete(const QString &question);
    // "آيا مي خواهيد \"<name>\" را حذف کنيد؟"
    static QString namedDeleteQuestion(const QString &name);
    // The refusal shown when the row is used elsewhere.
    static QString inUseRefusal();

    void showEvent(QShowEvent *event) override;

    AppContext &m_context;

private:
    void onNew();
    void onEdit();
    void onDelete();
    void afterEditor(const EditorOutcome &outcome);
    void focusView();

    RowView *m_view;
    QGroupBox *m_listBox;
    RowView *m_detailView = nullptr;
};
