/*
 * Holds one optional account as an id and a name and keeps the button's caption in step with them.
 * Picking an account, presetting one and clearing all end in setAccount() or clear(), which change
 * both fields and the caption together. An empty id stands for no account, so accountId() alone
 * tells whether one is chosen.
 */
#include "forms/loans/AccountChoiceBox.h"

#include "forms/reference/AccountPicker.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

AccountChoiceBox::AccountChoiceBox(AppContext &context, const QString &buttonName, QWidget *parent)
    : QWidget(parent), m_context(context), m_chooseButton(new QPushButton(noneCaption(), this)),
      m_clearButton(new QToolButton(this))
{
    m_chooseButton->setObjectName(buttonName);
    // Push buttons in a dialog are auto-default, so without this Enter in another box could open
    // the picker.
    m_chooseButton->setAutoDefault(false);
    m_clearButton->setObjectName(buttonName + QStringLiteral("Clear"));
    m_clearButton->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    m_clearButton->setAutoRaise(true);
    m_clearButton->setToolTip(QStringLiteral("پاک کردن"));
    m_clearButton->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chooseButton, 1);
    layout->addWidget(m_clearButton);
    setFocusProxy(m_chooseButton);
    connect(m_chooseButton, &QPushButton::clicked, this, &AccountChoiceBox::choose);
    connect(m_clearButton, &QToolButton::clicked, this, &AccountChoiceBox::clear);
}

QString AccountChoiceBox::noneCaption()
{
    return QStringLiteral("از ليست انتخاب كنيد...");
}

void AccountChoiceBox::setAccount(const QString &accountId, const QString &accountName)
{
    // An empty id drops the given name too, so no name is ever shown without its id.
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
    // Leaving the picker without approval keeps the earlier choice.
    if (!picker.approved())
        return;
    setAccount(picker.selectedAccountId(), picker.selectedName());
    // focusNextChild() moves on from the widget that has the focus, so the button takes it first.
    // The clear button is passed over because its policy is NoFocus.
    m_chooseButton->setFocus();
    focusNextChild();
}
