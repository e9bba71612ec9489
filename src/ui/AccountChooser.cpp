/*
 * Keeps an account picked in an AccountPicker dialog as an id with its name. Picking and setting
 * from outside both end in setAccount(), so the stored pair and the shown caption change together.
 */
#include "ui/AccountChooser.h"

#include "ui/AccountPicker.h"

AccountChooser::AccountChooser(AppContext &context, const QString &chooseName, const QString &clearName,
                               QWidget *parent)
    : ChooserBase(context, chooseName, clearName, noneCaption(), parent)
{
}

QString AccountChooser::noneCaption()
{
    return QStringLiteral("از لیست انتخاب کنید...");
}

void AccountChooser::setAccount(const QString &accountId, const QString &accountName)
{
    if (accountId.isEmpty()) {
        clear();
        return;
    }
    m_accountId = accountId;
    m_accountName = accountName;
    showChoice(accountName);
}

// Returns false, with the earlier choice untouched, when the picker closes without approval.
bool AccountChooser::pick()
{
    AccountPicker picker(m_context, window());
    picker.setBankOnly(m_bankOnly);
    picker.exec();
    if (!picker.approved())
        return false;
    setAccount(picker.selectedAccountId(), picker.selectedName());
    return true;
}

void AccountChooser::forget()
{
    m_accountId.clear();
    m_accountName.clear();
}
