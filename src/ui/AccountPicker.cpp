/*
 * Lists the accounts by name and remembers the one chosen. loadRows() keeps the fetched accounts
 * by id beside the rows it returns, so keepChoice() can take the name and description from there
 * without reading the database again.
 */
#include "ui/AccountPicker.h"

#include "ui/AccountEditor.h"
#include "ui/AppContext.h"
#include "ui/RowView.h"

AccountPicker::AccountPicker(AppContext &context, QWidget *parent) : PickerWindowBase(context, parent)
{
    setObjectName(QStringLiteral("frmChooseAccounts"));
    setWindowTitle(QStringLiteral("انتخاب طرف‌حساب"));
    setSearchCaption(QStringLiteral("جستجو"));
    view()->setObjectName(QStringLiteral("DBGrid1"));
    view()->setColumns({{QStringLiteral("عنوان طرف‌حساب"), 245}});
    resize(300, 380);
}

QList<ListRow> AccountPicker::loadRows(const QString &searchText)
{
    QList<ListRow> rows;
    // Emptied on each load, so that the map holds exactly the accounts of the latest search.
    m_accounts.clear();
    for (const Accounts::AccountRow &account :
         Accounts::searchAccounts(m_context.db, searchText, m_bankOnly, ListOrder::ByName)) {
        rows << ListRow{account.payeeId, {}, {{account.name, {}}}};
        m_accounts.insert(account.payeeId, account);
    }
    return rows;
}

void AccountPicker::keepChoice(const QString &key)
{
    const Accounts::AccountRow account = m_accounts.value(key);
    m_selectedAccountId = account.payeeId;
    m_selectedName = account.name;
    m_selectedDescription = account.desc;
}

// Returns the new account's key, or an empty string when the editor was closed without saving.
QString AccountPicker::addNew()
{
    AccountEditor editor(m_context, this);
    editor.setEditMode(false);
    editor.exec();
    return editor.saved() ? editor.accountId() : QString();
}
