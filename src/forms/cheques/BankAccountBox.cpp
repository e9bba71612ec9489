/*
 * Lets the user pick a bank account with a button and keeps its id and name for the owner to read.
 * A click opens the picker modally; an approved choice is stored and shown, the focus moves on,
 * and chosen() is emitted last, so that a listener already reads the new account.
 */
#include "forms/cheques/BankAccountBox.h"

#include "forms/cheques/ChequeCaptions.h"
#include "ui/AccountPicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

BankAccountBox::BankAccountBox(AppContext &context, QWidget *parent)
    : QGroupBox(QStringLiteral("  حساب بانکی  "), parent), m_context(context),
      m_button(new QPushButton(ChequeCaptions::ChooseFromList, this))
{
    setObjectName(QStringLiteral("GroupBox1"));
    m_button->setObjectName(QStringLiteral("btnAccounts"));
    // In a dialog, an auto-default button could be pressed by Enter typed in another control,
    // which would open the picker.
    m_button->setAutoDefault(false);
    m_button->setMinimumWidth(220);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("حساب بانکی:"), this));
    layout->addWidget(m_button, 1);
    connect(m_button, &QPushButton::clicked, this, &BankAccountBox::choose);
}

// Emits no signal, so a caller that sets the account itself has to refresh what depends on it.
void BankAccountBox::setAccount(const QString &id, const QString &name)
{
    m_accountId = id;
    m_accountName = name;
    m_button->setText(id.isEmpty() ? ChequeCaptions::ChooseFromList : name);
}

// The next control that Tab would reach from the button.
void BankAccountBox::moveFocusOn()
{
    // The focus chain is a ring, so coming back to the button means that no other control can take
    // the focus.
    for (QWidget *next = m_button->nextInFocusChain(); next != m_button; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void BankAccountBox::choose()
{
    AccountPicker picker(m_context, window());
    picker.setBankOnly(true);
    picker.exec();
    if (!picker.approved())
        return;
    setAccount(picker.selectedAccountId(), picker.selectedName());
    moveFocusOn();
    emit chosen();
}
