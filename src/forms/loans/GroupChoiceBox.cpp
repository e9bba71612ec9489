#include "forms/loans/GroupChoiceBox.h"

#include "core/GroupPath.h"
#include "core/reference/Groups.h"
#include "forms/reference/GroupPicker.h"
#include "ui/AppContext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

GroupChoiceBox::GroupChoiceBox(AppContext &context, const QString &buttonName, QWidget *parent)
    : QWidget(parent), m_context(context), m_chooseButton(new QPushButton(noneCaption(), this)),
      m_clearButton(new QToolButton(this))
{
    m_chooseButton->setObjectName(buttonName);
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
    connect(m_chooseButton, &QPushButton::clicked, this, &GroupChoiceBox::choose);
    connect(m_clearButton, &QToolButton::clicked, this, &GroupChoiceBox::clear);
}

QString GroupChoiceBox::noneCaption()
{
    return QStringLiteral("از ليست انتخاب کنيد...");
}

void GroupChoiceBox::setGroup(const QString &groupCode)
{
    if (groupCode.isEmpty()) {
        clear();
        return;
    }
    m_groupCode = groupCode;
    m_chooseButton->setText(GroupPath(m_context.db, groupCode));
}

void GroupChoiceBox::clear()
{
    m_groupCode.clear();
    m_chooseButton->setText(noneCaption());
}

void GroupChoiceBox::choose()
{
    GroupPicker picker(m_context, window());
    picker.setGroupType(Groups::ExpenseType);
    picker.exec();
    if (!picker.approved())
        return;
    setGroup(picker.selectedGroupCode());
    m_chooseButton->setFocus();
    focusNextChild();
}
