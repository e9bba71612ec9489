/*
 * Lets the user pick one account from a list that is queried again at each change of the search
 * text. reopen() fills the grid and m_accounts from the same result, and approving looks the
 * current row up there to fill the public result fields. Enter in the grid, a double click and the
 * Approve action share one handler. The caller sets BankOnly before exec(), since showing the
 * window already runs the query.
 */
#include "forms/reference/TfrmChooseAccounts.h"

#include "forms/reference/TfrmPayeesAdv.h"
#include "ui/AppContext.h"
#include "ui/TMyEdit.h"
#include "ui/TMyGlobalClass.h"
#include "ui/TRowView.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmChooseAccounts::TfrmChooseAccounts(AppContext &context, QWidget *parent)
    : QDialog(parent), ActionApprove(addStandardAction(this, QStringLiteral("ActionApprove"))),
      ActionCancel(addStandardAction(this, QStringLiteral("ActionCancel"))),
      ActionNew(addStandardAction(this, QStringLiteral("ActionNew"))), edtSearch(new TMyEdit(this)),
      DBGrid1(new TRowView(this)), m_context(context)
{
    setObjectName(QStringLiteral("frmChooseAccounts"));
    setWindowTitle(QStringLiteral("انتخاب طرف حساب"));

    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    // Lets eventFilter() see the keys pressed in the search box before the box handles them.
    edtSearch->installEventFilter(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({{QStringLiteral("عنوان طرف حساب"), 245}});

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("جستجو"), this));
    search->addWidget(edtSearch, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addActionButton(this, QStringLiteral("btnApprove"), ActionApprove));
    buttons->addWidget(addActionButton(this, QStringLiteral("btnCancel"), ActionCancel));
    buttons->addStretch();
    buttons->addWidget(addActionButton(this, QStringLiteral("btnNew"), ActionNew));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(300, 380);

    // textChanged also fires when code sets the text, so that reloads the list too.
    connect(edtSearch, &QLineEdit::textChanged, this, &TfrmChooseAccounts::edtSearchChange);
    connect(DBGrid1, &TRowView::enterPressed, this, &TfrmChooseAccounts::ActionApproveExecute);
    connect(DBGrid1, &QTreeWidget::itemDoubleClicked, this, &TfrmChooseAccounts::ActionApproveExecute);
    connect(ActionApprove, &QAction::triggered, this, &TfrmChooseAccounts::ActionApproveExecute);
    connect(ActionCancel, &QAction::triggered, this, &TfrmChooseAccounts::ActionCancelExecute);
    connect(ActionNew, &QAction::triggered, this, &TfrmChooseAccounts::ActionNewExecute);
}

void TfrmChooseAccounts::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. Skipping them keeps the selected row from being reset by a reload.
    if (!event->spontaneous())
        FormShow();
}

void TfrmChooseAccounts::FormShow()
{
    m_context.globalClass.SetupFormActions(this);
    reopen();
    edtSearch->setFocus();
}

// The list follows the search text; BankOnly holds whatever is typed.
void TfrmChooseAccounts::reopen()
{
    QList<ListRow> rows;
    // Accounts from the previous search must go, so that the lookup holds just the rows in the
    // grid.
    m_accounts.clear();
    for (const Accounts::AccountRow &account :
         Accounts::searchAccounts(m_context.db, edtSearch->text(), BankOnly)) {
        rows << ListRow{account.PayeeId, {}, {{account.Name, {}}}};
        m_accounts.insert(account.PayeeId, account);
    }
    DBGrid1->setRows(rows);
    DBGrid1->selectFirst();
}

void TfrmChooseAccounts::edtSearchChange()
{
    reopen();
}

bool TfrmChooseAccounts::eventFilter(QObject *watched, QEvent *event)
{
    // Up and Down move the grid's current row while the focus stays in the box, so the user can go
    // on typing. Returning true keeps the box from handling these keys as well; other keys pass
    // through.
    if (watched == edtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down) {
            DBGrid1->moveNext();
            return true;
        }
        if (key == Qt::Key_Up) {
            DBGrid1->movePrior();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmChooseAccounts::ActionApproveExecute()
{
    const QString key = DBGrid1->currentKey();
    // With no current row, as after a search without hits, the window stays open and the results
    // are unchanged.
    if (key.isEmpty())
        return;
    const Accounts::AccountRow account = m_accounts.value(key);
    // The results are filled in before accept(), because that call closes the dialog and lets
    // exec() return to the caller.
    SelPayeeId = account.PayeeId;
    SelName = account.Name;
    SelDesc = account.Desc;
    Approved = true;
    accept();
}

void TfrmChooseAccounts::ActionCancelExecute()
{
    Approved = false;
    reject();
}

void TfrmChooseAccounts::ActionNewExecute()
{
    TfrmPayeesAdv editor(m_context, this);
    editor.IsEdit = false;
    editor.exec();
    // The reload applies the current search text and BankOnly again. When nothing was saved, the
    // list and its selection are left alone.
    if (editor.Saved) {
        reopen();
        DBGrid1->selectLast();
    }
    // From the grid, Enter approves the current row.
    DBGrid1->setFocus();
}
