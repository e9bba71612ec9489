/*
 * Lists the accounts as flat rows keyed by PayeeId, with the name in the first cell and the kind
 * in the second. That key is all the steps share: runEditor() gives the current one to the editor
 * and deleteCurrent() deletes by it, so no account records are kept in the window.
 */
#include "forms/reference/TfrmPayees.h"

#include "core/reference/Accounts.h"
#include "forms/reference/TfrmPayeesAdv.h"
#include "ui/AppContext.h"
#include "ui/TMyHandleException.h"
#include "ui/TRowView.h"

#include <exception>

TfrmPayees::TfrmPayees(AppContext &context, QWidget *parent) : TListWindowBase(context, parent)
{
    setObjectName(QStringLiteral("frmPayees"));
    setWindowTitle(QStringLiteral("طرف حساب ها"));
    setColumns({{QStringLiteral("عنوان طرف حساب"), 216}, {QStringLiteral("نوع طرف حساب"), 82}});
    resize(380, 400);
}

QList<ListRow> TfrmPayees::loadRows()
{
    QList<ListRow> rows;
    for (const Accounts::AccountRow &account : Accounts::listAccounts(m_context.db))
        rows << ListRow{
            account.PayeeId, {}, {{account.Name, {}}, {Accounts::kindCaption(account.AccType), {}}}};
    return rows;
}

TListWindowBase::EditorOutcome TfrmPayees::runEditor(bool isEdit)
{
    TfrmPayeesAdv editor(m_context, this);
    editor.IsEdit = isEdit;
    if (isEdit)
        editor.EditPayeeId = view()->currentKey();
    editor.exec();
    // A new account is the last row; an edited one is found again by its key.
    return {editor.Saved, isEdit ? editor.EditPayeeId : QString()};
}

TListWindowBase::DeleteOutcome TfrmPayees::deleteCurrent(const ListRow &row)
{
    // The question names the account as the list shows it; the name comes from the first cell, not
    // from the database.
    if (!confirmDelete(namedDeleteQuestion(row.cells.value(0).text)))
        return {};
    try {
        // An account in use is an ordinary answer and gets the refusal message; only an exception
        // gets the error report. Neither counts as a deletion.
        if (Accounts::deleteAccount(m_context.db, row.key) == Accounts::DeleteOutcome::InUse) {
            showInUseRefusal();
            return {};
        }
    } catch (const std::exception &) {
        m_context.exceptionHandler.ReportException(QStringLiteral("خطا در حذف اطلاعات طرف حساب!"), false);
        return {};
    }
    return {true, {}};
}
