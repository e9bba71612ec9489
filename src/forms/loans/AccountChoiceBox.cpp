/*
 * Runs the account picker from the choosing button and keeps the id and name it returned;
 * setAccount() and clear() change both together with the button's text, so what is shown matches
 * what is stored.
 */
#include "forms/loans/AccountChoiceBox.h"

#include "ui/AccountPicker.h"

#include <QPushButton>

AccountChoiceBox::AccountChoiceBox(AppContext &context, const QString &buttonName, QWidget *parent)
    : ChoiceBox(context, buttonName, noneCaption(), parent)
{
}

QString AccountChoiceBox::noneCaption()
{
    return QStringLiteral("از ليست انتخاب كنيد...");
}

void AccountChoiceBox::setAccount(const QString &accountId, const QString &accountName)
{
    if (accountId.isEmpty()) {
        clear();
        return;
    }
    m_accountId = accountId;
    m_accountName = accountName;
    m_chooseButton->setText(accountName);
}

void AccountChoiceBox::clear()
{
    m_accountId.clear();
    m_accountName.clear();
    m_chooseButton->setText(noneCaption());
}

void AccountChoiceBox::choose()
{
    AccountPicker picker(m_context, window());
    picker.exec();
    if (!picker.approved())
        return;
    // Reached only after approval, so a cancelled picker leaves the earlier choice and the focus
    // alone.
    setAccount(picker.selectedAccountId(), picker.selectedName());
    moveFocusOn();
}
