#pragma once

#include "core/reference/Groups.h"
#include "ui/ListWindowBase.h"

#include <QHash>

// The tree of one group type ("0" expense, "1" income, "2" budget) with add, rename and
// delete. Call setGroupType() before exec().
class GroupsWindow : public ListWindowBase
{
    Q_OBJECT

public:
    explicit GroupsWindow(AppContext &context, QWidget *parent = nullptr);

    QString groupType() const { return m_groupType; }

    void setGroupType(const QString &value) { m_groupType = value; }

protected:
    void prepareToShow() override;
    QList<ListRow> loadRows() override;
    EditorOutcome runEditor(bool isEdit) override;
    DeletePlan planDelete(const ListRow &row) override;
    QString deleteRefusal(const ListRow &row) override;

private:
    QString m_groupType;
    QHash<QString, Groups::GroupRow> m_groups;
};
