#pragma once

#include "ui/ListRow.h"

#include <QDialog>

class QAction;
class QGroupBox;
class QPushButton;
class RowView;
struct AppContext;

// The behaviour every list window of reference data shares: a read-only grid (or tree) over
// rows the engine gives, the standard actions actionNew, actionEdit, actionDel and actionClose
// with their buttons (New, Edit, Delete at the bottom right, Close at the bottom left), Edit
// and Delete enabled only while the list has rows, a double click that edits, and after a save
// the list reopened on the saved row.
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
//             setColumns({{"عنوان", 200}, {"مبلغ", 90}});   // the grid's columns
//         }
//     protected:
//         QList<ListRow> loadRows() override;               // engine rows -> cells
//         EditorOutcome runEditor(bool isEdit) override;    // show the editor, report saved()
//         DeleteOutcome deleteCurrent(const ListRow &row) override; // ask, delete, report
//     };
//
// The editor of the pair derives from EditorWindowBase. runEditor creates it on the stack,
// calls setEditMode() (and gives it the key of the current row in edit mode), calls exec() and
// returns whether it saved and which key to show afterwards. deleteCurrent asks
// (confirmDelete), calls the engine, shows a refusal or reports a failure through the exception
// handler, and says whether the list must be reopened. The base calls setupFormActions first
// when the window is shown, then reopens the list (override prepareToShow to set captions first,
// then call the base).
class ListWindowBase : public QDialog
{
    Q_OBJECT

public:
    QAction *actionNew;
    QAction *actionEdit;
    QAction *actionDel;
    QAction *actionClose;

    RowView *view() const { return m_view; }

    // Reloads the rows and selects the row with that key; with no key (or a key no longer
    // there) the first row. Edit and Delete follow whether there are rows.
    void reopen(const QString &locateKey = {});
    void reopenAtLast();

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

    ListWindowBase(AppContext &context, QWidget *parent);

    virtual QList<ListRow> loadRows() = 0;
    virtual EditorOutcome runEditor(bool isEdit) = 0;
    virtual DeleteOutcome deleteCurrent(const ListRow &row) = 0;
    virtual void prepareToShow();

    void setColumns(const QList<ListColumn> &columns);
    // The list sits in a group box with this caption.
    void setListCaption(const QString &caption);

    // Asks with Yes and No; true only for Yes.
    static bool confirmDelete(const QString &question);
    // "آيا مي خواهيد \"<name>\" را حذف کنيد؟"
    static QString namedDeleteQuestion(const QString &name);
    // The refusal shown when the row is used elsewhere.
    static void showInUseRefusal();

    void showEvent(QShowEvent *event) override;

    AppContext &m_context;

private:
    void onNew();
    void onEdit();
    void onDelete();
    void afterEditor(const EditorOutcome &outcome);
    void updateActions();
    void focusView();

    RowView *m_view;
    QGroupBox *m_listBox;
};
