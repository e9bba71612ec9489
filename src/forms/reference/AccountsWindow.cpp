/*
 * Lists all accounts by name with their kind and supplies the account-specific steps that
 * ListWindowBase needs for adding, editing and deleting. The account's key is the row key, and it
 * ties the selected row to the editor and to the delete calls.
 */
#include "forms/reference/AccountsWindow.h"

#include "core/reference/Accounts.h"
#include "ui/AccountEditor.h"
#include "ui/AppContext.h"
#include "ui/RowView.h"

AccountsWindow::AccountsWindow(AppContext &context, QWidget *parent) : ListWindowBase(context, parent)
{
    setObjectName(QStringLiteral("frmPayees"));
    setWindowTitle(QStringLiteral("طرف‌حساب‌ها"));
    setColumns({{QStringLiteral("عنوان طرف‌حساب"), 216},
                {QStringLiteral("نوع طرف‌حساب"), 82}});
    resize(380, 400);
}

QList<ListRow> AccountsWindow::loadRows()
{
    QList<ListRow> rows;
    // The cells follow the column order set in the constructor: name first, then the caption of
    // the kind.
    for (const Accounts::AccountRow &account : Accounts::listAccounts(m_context.db, ListOrder::ByName))
        rows << ListRow{
            account.payeeId, {}, {{account.name, {}}, {Accounts::kindCaption(account.accType), {}}}};
    return rows;
}

ListWindowBase::EditorOutcome AccountsWindow::runEditor(bool isEdit)
{
    AccountEditor editor(m_context, this);
    editor.setEditMode(isEdit);
    // For a new account the key stays empty until the editor has saved.
    if (isEdit)
        editor.setAccountId(view()->currentKey());
    editor.exec();
    // The list is in name order: a new or edited account is found again by its key.
    return {editor.saved(), editor.accountId()};
}

ListWindowBase::DeletePlan AccountsWindow::planDelete(const ListRow &row)
{
    Database &db = m_context.db;
    const QString id = row.key;
    // The delete step returns an empty string on success and the refusal text otherwise. It holds
    // its own copy of the key, while db refers to the context's database and not to a local
    // object.
    return {namedDeleteQuestion(row.cells.value(0).text),
            [&db, id]() -> QString {
                if (Accounts::deleteAccount(db, id) == Accounts::DeleteOutcome::Deleted)
                    return {};
                return Accounts::deleteRefusal(db, id);
            },
            QStringLiteral("خطا در حذف اطلاعات طرف‌حساب!"),
            {}};
}

QString AccountsWindow::deleteRefusal(const ListRow &row)
{
    return Accounts::deleteRefusal(m_context.db, row.key);
}
