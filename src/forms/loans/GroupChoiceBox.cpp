/*
 * Runs the group picker and keeps only the code it returned; the path on the button is worked out
 * from the database when the group is set.
 */
#include "forms/loans/GroupChoiceBox.h"

#include "core/GroupPath.h"
#include "core/reference/Groups.h"
#include "ui/AppContext.h"
#include "ui/GroupPicker.h"

#include <QPushButton>

GroupChoiceBox::GroupChoiceBox(AppContext &context, const QString &buttonName, QWidget *parent)
    : ChoiceBox(context, buttonName, noneCaption(), parent)
{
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
    // Set before exec(), so the picker already has its type when it opens.
    picker.setGroupType(Groups::ExpenseType);
    picker.exec();
    if (!picker.approved())
        return;
    // An empty code from an approved picker would end in clear(), through setGroup().
    setGroup(picker.selectedGroupCode());
    moveFocusOn();
}
