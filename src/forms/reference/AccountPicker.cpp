/*
 * Lets the user choose one account from a name-ordered list that is queried afresh as the search
 * text changes. Showing the dialog loads the list, and reopen() fills the grid and m_accounts
 * together, so a grid key leads back to the full account record. Approving copies that record into
 * the selected fields and closes the dialog. The caller reads them after exec(), once approved()
 * is true.
 */
#include "forms/reference/AccountPicker.h"

#include "forms/reference/AccountEditor.h"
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

AccountPicker::AccountPicker(AppContext &context, QWidget *parent)
    : QDialog(parent), actionApprove(addStandardAction(this, QStringLiteral("ActionApprove"))),
      actionCancel(addStandardAction(this, QStringLiteral("ActionCancel"))),
      actionNew(addStandardAction(this, QStringLiteral("ActionNew"))), m_searchEdit(new EntryEdit(this)),
      m_grid(new RowView(this)), m_context(context)
{
    setObjectName(QStringLiteral("frmChooseAccounts"));
    setWindowTitle(QStringLiteral("انتخاب طرف حساب"));

    m_searchEdit->setObjectName(QStringLiteral("edtSearch"));
    m_searchEdit->installEventFilter(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setColumns({{QStringLiteral("عنوان طرف حساب"), 245}});

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("جستجو"), this));
    search->addWidget(m_searchEdit, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addActionButton(this, QStringLiteral("btnApprove"), actionApprove));
    buttons->addWidget(addActionButton(this, QStringLiteral("btnCancel"), actionCancel));
    buttons->addStretch();
    buttons->addWidget(addActionButton(this, QStringLiteral("btnNew"), actionNew));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(300, 380);

    connect(m_searchEdit, &QLineEdit::textChanged, this, &AccountPicker::onSearchChanged);
    // Enter in the grid, a double click and the Approve action share one slot, so the three ways
    // of choosing fill the same result fields.
    connect(m_grid, &RowView::enterPressed, this, &AccountPicker::onApprove);
    connect(m_grid, &QTreeWidget::itemDoubleClicked, this, &AccountPicker::onApprove);
    connect(actionApprove, &QAction::triggered, this, &AccountPicker::onApprove);
    connect(actionCancel, &QAction::triggered, this, &AccountPicker::onCancel);
    connect(actionNew, &QAction::triggered, this, &AccountPicker::onNew);
}

// Spontaneous show events come from the window system, for example on restoring a minimized
// window. Skipping them keeps the user's current selection from being reset by a reload.
void AccountPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        prepareToShow();
}

// The first load happens here, so setBankOnly() has to be called before exec(): it stores the flag
// without reloading the list.
void AccountPicker::prepareToShow()
{
    m_context.services.setupFormActions(this);
    reopen();
    m_searchEdit->setFocus();
}

// The list follows the search text; the bank-only restriction holds whatever is typed.
void AccountPicker::reopen()
{
    QList<ListRow> rows;
    // Cleared along with the rows, so the map holds records just for the accounts now listed.
    m_accounts.clear();
    for (const Accounts::AccountRow &account :
         Accounts::searchAccounts(m_context.db, m_searchEdit->text(), m_bankOnly, ListOrder::ByName)) {
        rows << ListRow{account.PayeeId, {}, {{account.Name, {}}}};
        m_accounts.insert(account.PayeeId, account);
    }
    m_grid->setRows(rows);
    m_grid->selectFirst();
}

// Each change of the text runs a new query and moves the selection back to the first hit; typing
// two letters one by one queries twice.
void AccountPicker::onSearchChanged()
{
    reopen();
}

bool AccountPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_searchEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The grid selection moves while the focus stays in the search box, so typing can go on.
        // Returning true stops the box from handling the arrow key itself.
        if (key == Qt::Key_Down) {
            m_grid->moveNext();
            return true;
        }
        if (key == Qt::Key_Up) {
            m_grid->movePrior();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AccountPicker::onApprove()
{
    // With no current row, as after a search without hits, the key is empty and the dialog stays
    // open.
    const QString key = m_grid->currentKey();
    if (key.isEmpty())
        return;
    const Accounts::AccountRow account = m_accounts.value(key);
    m_selectedAccountId = account.PayeeId;
    m_selectedName = account.Name;
    m_selectedDescription = account.Desc;
    m_approved = true;
    accept();
}

void AccountPicker::onCancel()
{
    m_approved = false;
    reject();
}

void AccountPicker::onNew()
{
    AccountEditor editor(m_context, this);
    editor.setEditMode(false);
    editor.exec();
    if (editor.saved()) {
        reopen();
        // Name order: the new account is found by its key (it may not match the search text).
        if (!m_grid->locate(editor.accountId()))
            m_grid->selectLast();
    }
    m_grid->setFocus();
}
