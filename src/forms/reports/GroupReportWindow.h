#pragma once

#include "core/reports/GroupReport.h"
#include "forms/reports/ReportWindowBase.h"

class GroupChooser;
class QPushButton;

// The income or the expense transactions of a period by group: of every group of the kind, or
// of the group chosen with the group picker and its direct sub-groups. The caller sets the kind
// before showing. Opens on the DateCondition preference.
class GroupReportWindow : public ReportWindowBase
{
    Q_OBJECT

public:
    explicit GroupReportWindow(AppContext &context, QWidget *parent = nullptr);

    GroupReport::Kind kind() const { return m_kind; }
    void setKind(GroupReport::Kind kind);

    QString selectedGroupCode() const;
    // Takes the group as the picker would give it; the button shows its path.
    void selectGroup(const QString &groupCode);

    QPushButton *groupButton() const;

protected:
    ReportRequest request(const QString &from, const QString &to) const override;

private:
    GroupReport::Kind m_kind = GroupReport::Kind::Expense;
    GroupChooser *m_groupChooser;
};
