#include "ui/GroupChooser.h"

#include "core/GroupPath.h"
#include "core/reference/Groups.h"
#include "ui/AppContext.h"
#include "ui/GroupPicker.h"

GroupChooser::GroupChooser(AppContext &context, const QString &chooseName, const QString &clearName,
                           QWidget *parent)
    : ChooserBase(context, chooseName, clearName, noneCaption(), parent), m_groupType(Groups::ExpenseType)
{
}

QString GroupChooser::noneCaption()
{
    return QStringLiteral("از لیست انتخاب کنید...");
}

void GroupChooser::setGroup(const QString &groupCode)
{
    if (groupCode.isEmpty()) {
        clear();
        return;
    }
    m_groupCode = groupCode;
    m_groupPathText = groupPath(m_context.db, groupCode);
    showChoice(m_groupPathText);
}

bool GroupChooser::pick()
{
    GroupPicker picker(m_context, window());
    picker.setGroupType(m_groupType);
    picker.exec();
    if (!picker.approved())
        return false;
    setGroup(picker.selectedGroupCode());
    return true;
}

void GroupChooser::forget()
{
    m_groupCode.clear();
    m_groupPathText.clear();
}
