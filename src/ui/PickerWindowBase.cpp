#include "ui/PickerWindowBase.h"

#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/EntryEdit.h"
#include "ui/RowView.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// The search box and the list are made before the buttons, so that the box's Enter (which
// moves to the next control) lands on the list.
PickerWindowBase::PickerWindowBase(AppContext &context, QWidget *parent)
    : QDialog(parent), m_actionApprove(addStandardAction(this, QStringLiteral("ActionApprove"))),
      m_actionCancel(addStandardAction(this, QStringLiteral("ActionCancel"))),
      m_actionNew(addStandardAction(this, QStringLiteral("ActionNew"))), m_context(context),
      m_searchCaption(new QLabel(this)), m_searchEdit(new EntryEdit(this)), m_view(new RowView(this)),
      m_searchRow(new QHBoxLayout),
      m_approveButton(addActionButton(this, QStringLiteral("btnApprove"), m_actionApprove))
{
    m_searchEdit->setObjectName(QStringLiteral("edtSearch"));
    m_searchEdit->installEventFilter(this);
    m_view->installEventFilter(this);

    m_searchRow->addWidget(m_searchCaption);
    m_searchRow->addWidget(m_searchEdit, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_approveButton);
    buttons->addWidget(addActionButton(this, QStringLiteral("btnCancel"), m_actionCancel));
    buttons->addStretch();
    buttons->addWidget(addActionButton(this, QStringLiteral("btnNew"), m_actionNew));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_searchRow);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);

    connect(m_searchEdit, &QLineEdit::textChanged, this, [this] { reload(); });
    connect(m_view, &QTreeWidget::itemDoubleClicked, this, &PickerWindowBase::onApprove);
    connect(m_actionApprove, &QAction::triggered, this, &PickerWindowBase::onApprove);
    connect(m_actionCancel, &QAction::triggered, this, &PickerWindowBase::onCancel);
    connect(m_actionNew, &QAction::triggered, this, &PickerWindowBase::onNew);
}

void PickerWindowBase::setSearchCaption(const QString &caption)
{
    m_searchCaption->setText(caption);
}

void PickerWindowBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        prepareToShow();
}

void PickerWindowBase::prepareToShow()
{
    m_context.services.setupFormActions(this);
    reload();
    m_searchEdit->setFocus();
}

void PickerWindowBase::reload(const QString &locateKey)
{
    m_view->setRows(loadRows(m_searchEdit->text()));
    selectFirstMatch();
    if (!locateKey.isEmpty())
        m_view->locate(locateKey);
}

void PickerWindowBase::selectFirstMatch()
{
    m_view->selectFirst();
}

// Up and Down in the search box move through the list, so the user can narrow the list and
// reach a row without leaving the box. While the list has the focus the Approve button is the
// default button, so Enter there chooses; elsewhere Enter keeps its meaning of moving on.
bool PickerWindowBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_searchEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down) {
            m_view->moveNext();
            return true;
        }
        if (key == Qt::Key_Up) {
            m_view->movePrior();
            return true;
        }
    } else if (watched == m_view) {
        if (event->type() == QEvent::FocusIn)
            m_approveButton->setDefault(true);
        else if (event->type() == QEvent::FocusOut)
            m_approveButton->setDefault(false);
    }
    return QDialog::eventFilter(watched, event);
}

void PickerWindowBase::onApprove()
{
    const QString key = m_view->currentKey();
    if (key.isEmpty())
        return;
    keepChoice(key);
    m_approved = true;
    accept();
}

void PickerWindowBase::onCancel()
{
    m_approved = false;
    reject();
}

// The search stays as typed; a new row it hides leaves the selection where the search points.
void PickerWindowBase::onNew()
{
    const QString key = addNew();
    if (!key.isEmpty())
        reload(key);
    m_view->setFocus();
}
