/*
 * Drives a list window in a loop: load the rows, select one, run an editor or a deletion on it,
 * then load again and select the row that the outcome names. Derived windows supply loadRows(),
 * runEditor() and deleteCurrent(), while this code decides when to call them and where the
 * selection goes. Each reload ends in updateActions(), so Edit and Delete follow whether the list
 * has rows.
 */
#include "ui/TListWindowBase.h"

#include "ui/AppContext.h"
#include "ui/MessageDlgRtl.h"
#include "ui/TMyGlobalClass.h"
#include "ui/TRowView.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TListWindowBase::TListWindowBase(AppContext &context, QWidget *parent)
    : QDialog(parent), ActionNew(addStandardAction(this, QStringLiteral("ActionNew"))),
      ActionEdit(addStandardAction(this, QStringLiteral("ActionEdit"))),
      ActionDel(addStandardAction(this, QStringLiteral("ActionDel"))),
      ActionClose(addStandardAction(this, QStringLiteral("ActionClose"))), m_context(context),
      m_view(new TRowView(this)), m_listBox(new QGroupBox(this))
{
    m_view->setObjectName(QStringLiteral("DBGrid1"));
    m_listBox->setFlat(true);
    auto *boxLayout = new QVBoxLayout(m_listBox);
    boxLayout->addWidget(m_view);

    // In a right-to-left window the start of the row is its right side: New, Edit, Delete
    // there, Close alone at the far left.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addActionButton(this, QStringLiteral("btnNew"), ActionNew));
    buttons->addWidget(addActionButton(this, QStringLiteral("btnEdit"), ActionEdit));
    buttons->addWidget(addActionButton(this, QStringLiteral("btnDel"), ActionDel));
    buttons->addStretch();
    buttons->addWidget(addActionButton(this, QStringLiteral("btnClose"), ActionClose));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_listBox, 1);
    layout->addLayout(buttons);

    connect(ActionNew, &QAction::triggered, this, &TListWindowBase::ActionNewExecute);
    connect(ActionEdit, &QAction::triggered, this, &TListWindowBase::ActionEditExecute);
    connect(ActionDel, &QAction::triggered, this, &TListWindowBase::ActionDelExecute);
    connect(ActionClose, &QAction::triggered, this, &QDialog::close);
    // A double click triggers the action instead of calling the editor directly, so it obeys the
    // same enabled state as the button and the shortcut.
    connect(m_view, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (ActionEdit->isEnabled())
            ActionEdit->trigger();
    });
    // The view has not been given rows yet, so Edit and Delete start disabled until the first
    // reopen().
    updateActions();
}

void TListWindowBase::setColumns(const QList<ListColumn> &columns)
{
    m_view->setColumns(columns);
}

// The box draws its full frame only when it has a title; an empty caption makes it flat again.
void TListWindowBase::setListCaption(const QString &caption)
{
    m_listBox->setTitle(caption);
    m_listBox->setFlat(caption.isEmpty());
}

void TListWindowBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// The first load happens here and not in the constructor, because loadRows() belongs to the
// derived class, which is not yet built while the base constructor runs.
void TListWindowBase::FormShow()
{
    m_context.globalClass.SetupFormActions(this);
    reopen();
}

// With no key, or with a key that is no longer among the loaded rows, the selection falls back to
// the first row.
void TListWindowBase::reopen(const QString &locateKey)
{
    m_view->setRows(loadRows());
    if (locateKey.isEmpty() || !m_view->locate(locateKey))
        m_view->selectFirst();
    updateActions();
}

void TListWindowBase::reopenAtLast()
{
    m_view->setRows(loadRows());
    m_view->selectLast();
    updateActions();
}

void TListWindowBase::updateActions()
{
    const bool hasRows = m_view->rowCount() > 0;
    ActionEdit->setEnabled(hasRows);
    ActionDel->setEnabled(hasRows);
}

void TListWindowBase::focusView()
{
    // The view may be hidden or disabled when an editor or a deletion ends; the focus then stays
    // where it is.
    if (m_view->isVisible() && m_view->isEnabled())
        m_view->setFocus();
}

// An editor left without saving causes no reload, so the selection stays put. A saved one with a
// key selects that row; without a key the last row is selected.
void TListWindowBase::afterEditor(const EditorOutcome &outcome)
{
    if (outcome.saved) {
        if (outcome.locateKey.isEmpty())
            reopenAtLast();
        else
            reopen(outcome.locateKey);
    }
    focusView();
}

void TListWindowBase::ActionNewExecute()
{
    afterEditor(runEditor(false));
}

void TListWindowBase::ActionEditExecute()
{
    // The action can be enabled while no row is current, since updateActions() looks only at the
    // row count.
    if (m_view->currentKey().isEmpty())
        return;
    afterEditor(runEditor(true));
}

void TListWindowBase::ActionDelExecute()
{
    if (m_view->currentKey().isEmpty())
        return;
    // Asking the user and refusing are left to deleteCurrent(); its outcome alone says whether to
    // reload and which key to select afterwards.
    const DeleteOutcome outcome = deleteCurrent(m_view->currentRow());
    if (outcome.reopen)
        reopen(outcome.locateKey);
    focusView();
}

bool TListWindowBase::confirmDelete(const QString &question)
{
    return MessageDlgRtl(question, mtConfirmation, mbYesNo) == mrYes;
}

// The name is set in double quotes between the two halves of the question, with a space on either
// side.
QString TListWindowBase::namedDeleteQuestion(const QString &name)
{
    return QStringLiteral("آيا مي خواهيد") + u' ' + u'"' + name + u'"' + u' ' +
           QStringLiteral("را حذف کنيد؟");
}

void TListWindowBase::showInUseRefusal()
{
    MessageDlgRtl(QStringLiteral("به دليل استفاده شدن اين رکورد در جداول ديگر، عمليات حذف امکان پذير نيست!"),
                  mtError, mbOK);
}
