/*
 * Builds the pair of buttons shared by the choice boxes and routes their clicks to the subclass's
 * choose() and clear().
 */
#include "forms/loans/ChoiceBox.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

ChoiceBox::ChoiceBox(AppContext &context, const QString &buttonName, const QString &noneCaption,
                     QWidget *parent)
    : QWidget(parent), m_context(context), m_chooseButton(new QPushButton(noneCaption, this))
{
    auto *clearButton = new QToolButton(this);
    m_chooseButton->setObjectName(buttonName);
    // Inside a dialog a push button is auto-default, so Enter could open the picker instead of
    // pressing the dialog's own default button.
    m_chooseButton->setAutoDefault(false);
    clearButton->setObjectName(buttonName + QStringLiteral("Clear"));
    clearButton->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    clearButton->setAutoRaise(true);
    clearButton->setToolTip(QStringLiteral("پاک کردن"));
    clearButton->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chooseButton, 1);
    layout->addWidget(clearButton);
    // Focus given to the box as a whole lands on the choosing button.
    setFocusProxy(m_chooseButton);
    connect(m_chooseButton, &QPushButton::clicked, this, [this] { choose(); });
    connect(clearButton, &QToolButton::clicked, this, [this] { clear(); });
}

void ChoiceBox::moveFocusOn()
{
    // focusNextChild() steps from the window's focused widget, so the focus is first put on this
    // box.
    m_chooseButton->setFocus();
    focusNextChild();
}
