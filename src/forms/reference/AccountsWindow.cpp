#include "forms/reference/AccountsWindow.h"

#include "core/reference/Accounts.h"
#include "forms/reference/AccountEditor.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"
#include "ui/RowView.h"

#include <exception>

AccountsWindow::AccountsWindow(AppContext &context, QWidget *parent) : ListWindowBase(context, parent)
{
    setObjectName(QStringLiteral("frmPayees"));
    setWindowTitle(QStringLiteral("طرف حساب ها"));
    setColumns({{QStringLiteral("عنوان طرف حساب"), 216}, {QStringLiteral("نوع طرف حساب"), 82}});
    resize(380, 400);
}

QList<ListRow> AccountsWindow::loadRows()
{
    QList<ListRow> rows;
    for (const Accounts::AccountRow &account : Accounts::listAccounts(m_context.db))
        rows << ListRow{
            account.PayeeId, {}, {{account.Name, {}}, {Accounts::kindCaption(account.AccType), {}}}};
    return rows;
}

ListWindowBase::EditorOutcome AccountsWindow::runEditor(bool isEdit)
{
    AccountEditor editor(m_context, this);
    editor.setEditMode(isEdit);
    if (isEdit)
        editor.setAccountId(view()->currentKey());
    editor.exec();
    // A new account is the last row; an edited one is found again by its key.
    return {editor.saved(), isEdit ? editor.accountId() : QString()};
}

ListWindowBase::DeleteOutcome AccountsWindow::deleteCurrent(const ListRow &row)
{
    if (!confirmDelete(namedDeleteQuestion(row.cells.value(0).text)))
        return {};
    try {
        if (Accounts::deleteAccount(m_context.db, row.key) == Accounts::DeleteOutcome::InUse) {
            showInUseRefusal();
            return {};
        }
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(QStringLiteral("خطا در حذف اطلاعات طرف حساب!"), false);
        return {};
    }
    return {true, {}};
}
