/*
 * Shows loaded rows in a grid and turns the New, Edit and Delete actions into calls on hooks that
 * a derived window fills in. reopen and reopenAtLast put the rows from loadRows in the view, pick
 * a row, then refill the detail grid and refresh the actions. New and Edit pass through runEditor
 * to afterEditor, which reloads only after a save. Delete goes through planDelete and
 * deleteRefusal to runDelete, whose outcome decides whether onDelete reloads. The view's current
 * row is the state these steps share.
 */
#include "ui/ListWindowBase.h"

#include "core/reference/References.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"
#include "ui/RowView.h"
#include "ui/UndoNotice.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <exception>

ListWindowBase::ListWindowBase(AppContext &context, QWidget *parent)
    : QDialog(parent), m_actionNew(addStandardAction(this, QStringLiteral("ActionNew"))),
      m_actionEdit(addStandardAction(this, QStringLiteral("ActionEdit"))),
      m_actionDel(addStandardAction(this, QStringLiteral("ActionDel"))),
      m_actionClose(addStandardAction(this, QStringLiteral("ActionClose"))), m_context(context),
      m_view(new RowView(this)), m_listBox(new QGroupBox(this))
{
    m_view->setObjectName(QStringLiteral("DBGrid1"));
    m_listBox->setFlat(true);
    auto *boxLayout = new QVBoxLayout(m_listBox);
    boxLayout->addWidget(m_view);

    // In a right-to-left window the start of the row is its right side: New, Edit, Delete
    // there, Close alone at the far left.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addActionButton(this, QStringLiteral("btnNew"), m_actionNew));
    buttons->addWidget(addActionButton(this, QStringLiteral("btnEdit"), m_actionEdit));
    buttons->addWidget(addActionButton(this, QStringLiteral("btnDel"), m_actionDel));
    buttons->addStretch();
    buttons->addWidget(addActionButton(this, QStringLiteral("btnClose"), m_actionClose));

    auto *layout = new QVBoxLayout(this);
    // Stretch 1 gives the list the spare height; addDetailView inserts its box with the same
    // factor, so the two grids share that height evenly.
    layout->addWidget(m_listBox, 1);
    // addDetailView puts its grid here, between the list and the buttons.
    layout->addLayout(buttons);

    connect(m_actionNew, &QAction::triggered, this, &ListWindowBase::onNew);
    connect(m_actionEdit, &QAction::triggered, this, &ListWindowBase::onEdit);
    connect(m_actionDel, &QAction::triggered, this, &ListWindowBase::onDelete);
    connect(m_actionClose, &QAction::triggered, this, &QDialog::close);
    // Going through the action puts a double click under the same enabled state as the Edit
    // button.
    connect(m_view, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_actionEdit->isEnabled())
            m_actionEdit->trigger();
    });
    connect(m_view, &RowView::currentKeyChanged, this, [this] {
        if (m_detailView)
            reloadDetail();
        refreshActions();
    });
    // After an undo the rows may be back or gone: the list is read again where the user was.
    UndoNotice::follow(this, [this] {
        reopen(m_view->currentKey());
        if (m_detailView)
            reloadDetail();
    });
    // Virtual calls made during construction reach this class's own canAddNew, not an override. A
    // derived condition first takes effect at a later refresh, at the latest when the window is
    // shown.
    refreshActions();
}

void ListWindowBase::setColumns(const QList<ListColumn> &columns)
{
    m_view->setColumns(columns);
}

void ListWindowBase::setListCaption(const QString &caption)
{
    m_listBox->setTitle(caption);
    m_listBox->setFlat(caption.isEmpty());
}

void ListWindowBase::setMultiSelect(bool multi)
{
    m_view->setMultiSelect(multi);
}

QList<ListRow> ListWindowBase::selectedRows() const
{
    return m_view->selectedRows();
}

RowView *ListWindowBase::addDetailView(const QList<ListColumn> &columns, const QString &caption)
{
    // There is one detail grid per window: a second call returns the existing one and ignores the
    // new columns and caption.
    if (m_detailView)
        return m_detailView;
    auto *box = new QGroupBox(caption, this);
    box->setFlat(caption.isEmpty());
    m_detailView = new RowView(box);
    m_detailView->setObjectName(QStringLiteral("DBGrid2"));
    m_detailView->setColumns(columns);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(m_detailView);
    // Below the list, above the buttons.
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, box, 1);
    // Fills the grid at once when the list already has a current row; otherwise it starts empty.
    reloadDetail();
    return m_detailView;
}

QList<ListRow> ListWindowBase::loadDetailRows(const ListRow &)
{
    return {};
}

void ListWindowBase::reloadDetail()
{
    if (!m_detailView)
        return;
    const QString key = m_view->currentKey();
    // An empty key counts as no current row, so loadDetailRows is not called then and the old
    // detail rows are cleared.
    m_detailView->setRows(key.isEmpty() ? QList<ListRow>() : loadDetailRows(m_view->currentRow()));
    m_detailView->selectFirst();
}

bool ListWindowBase::canAddNew() const
{
    return true;
}

bool ListWindowBase::canChange(const ListRow &) const
{
    return true;
}

void ListWindowBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimized window;
    // skipping them keeps the rows and the selection as they were.
    if (!event->spontaneous())
        prepareToShow();
}

void ListWindowBase::prepareToShow()
{
    m_context.services.setupFormActions(this);
    // Reloading last means refreshActions sets the enabled states after setupFormActions has
    // handled the actions.
    reopen();
}

void ListWindowBase::reopen(const QString &locateKey)
{
    m_view->setRows(loadRows());
    // If the key was "7" and that row is gone after the reload, locate fails and the first row is
    // selected instead.
    if (locateKey.isEmpty() || !m_view->locate(locateKey))
        m_view->selectFirst();
    // Called directly, so the detail grid and the actions are right even if the reload leaves the
    // current key unchanged.
    reloadDetail();
    refreshActions();
}

void ListWindowBase::reopenAtLast()
{
    m_view->setRows(loadRows());
    m_view->selectLast();
    reloadDetail();
    refreshActions();
}

void ListWindowBase::refreshActions()
{
    // The row count is tested first, so canChange is never asked about a row of an empty list.
    const bool changeable = m_view->rowCount() > 0 && canChange(m_view->currentRow());
    m_actionNew->setEnabled(canAddNew());
    m_actionEdit->setEnabled(changeable);
    m_actionDel->setEnabled(changeable);
}

void ListWindowBase::focusView()
{
    if (m_view->isVisible() && m_view->isEnabled())
        m_view->setFocus();
}

void ListWindowBase::afterEditor(const EditorOutcome &outcome)
{
    // A cancelled editor leaves the rows and the selection alone; only the focus returns to the
    // list.
    if (outcome.saved) {
        if (outcome.locateKey.isEmpty())
            reopenAtLast();
        else
            reopen(outcome.locateKey);
    }
    focusView();
}

void ListWindowBase::onNew()
{
    // The action's enabled state dates from the last refreshActions, so the condition is asked
    // again before an editor opens.
    if (!canAddNew())
        return;
    afterEditor(runEditor(false));
}

void ListWindowBase::onEdit()
{
    if (m_view->currentKey().isEmpty())
        return;
    afterEditor(runEditor(true));
}

void ListWindowBase::onDelete()
{
    if (m_view->currentKey().isEmpty())
        return;
    const DeleteOutcome outcome = deleteCurrent(m_view->currentRow());
    // A declined, refused or failed delete comes back with reopen false, and the list stays as it
    // is.
    if (outcome.reopen)
        reopen(outcome.locateKey);
    focusView();
}

ListWindowBase::DeletePlan ListWindowBase::planDelete(const ListRow &)
{
    // An empty plan has no remove function, which makes deleteCurrent return before it shows
    // anything.
    return {};
}

QString ListWindowBase::deleteRefusal(const ListRow &)
{
    return {};
}

ListWindowBase::DeleteOutcome ListWindowBase::deleteCurrent(const ListRow &row)
{
    // The plan is built before the refusal check because its failureMessage is needed if
    // deleteRefusal throws.
    const DeletePlan plan = planDelete(row);
    if (!plan.remove)
        return {};
    QString refusal;
    try {
        refusal = deleteRefusal(row);
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(plan.failureMessage, true);
        return {};
    }
    if (!refusal.isEmpty()) {
        MessageDlgRtl(refusal, MsgKind::Error, MsgButton::Ok);
        return {};
    }
    return runDelete(plan);
}

ListWindowBase::DeleteOutcome ListWindowBase::runDelete(const DeletePlan &plan)
{
    // remove is tested here too because derived windows can call runDelete directly. The test
    // comes before the question, so the user is not asked about a delete that has no call behind
    // it; invoking an empty std::function would throw.
    if (!plan.remove || !confirmDelete(plan.question))
        return {};
    QString refusal;
    try {
        refusal = plan.remove();
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(plan.failureMessage, true);
        return {};
    }
    if (!refusal.isEmpty()) {
        MessageDlgRtl(refusal, MsgKind::Error, MsgButton::Ok);
        return {};
    }
    // Reached only when remove neither threw nor returned a refusal. The outcome then has reopen
    // true, and an empty locateKey makes reopen select the first row.
    UndoNotice::tellWritten();
    return {true, plan.locateKey};
}

bool ListWindowBase::confirmDelete(const QString &question)
{
    // Comparing with Yes makes No and the close box, which answers Cancel, both count as refusal.
    // No default button is passed, so Enter presses Yes and Esc presses No.
    return MessageDlgRtl(question, MsgKind::Confirmation, MsgButton::Yes | MsgButton::No) == MsgResult::Yes;
}

QString ListWindowBase::namedDeleteQuestion(const QString &name)
{
    // The parts are joined in reading order and the name is inserted unchanged: Ali appears as
    // "Ali" between the two Persian phrases, with one space on either side of the quotes.
    return QStringLiteral("آیا می‌خواهید") + u' ' + u'"' + name + u'"' + u' ' +
           QStringLiteral("را حذف کنید؟");
}

QString ListWindowBase::inUseRefusal()
{
    return References::InUseMessage;
}
