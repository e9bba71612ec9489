#pragma once

#include "core/reports/GroupReport.h"
#include "forms/reports/ReportWindowBase.h"

class QPushButton;
class QToolButton;

// The income or the expense transactions of a period by group: of every group of the kind, or
// of the group chosen with the group picker and its direct sub-groups. The caller sets the kind
// before showing. Opens on the DateCondition preference.
class GroupReportWindow : public ReportWindowBase
{
    Q_OBJECT

public:
    // The button's caption while no group is chosen, and after the choice is cleared (with the
    // Persian letter ک).
    static inline const QString ChooseCaption = QStringLiteral("از ليست انتخاب كنيد...");
    static inline const QString ClearedCaption = QStringLiteral("از ليست انتخاب کنيد...");

    explicit GroupReportWindow(AppContext &context, QWidget *parent = nullptr);

    GroupReport::Kind kind() const { return m_kind; }
    void setKind(GroupReport::Kind kind);

    QString selectedGroupCode() const { return m_groupCode; }
    // Takes the group as the picker would give it; the button shows its path.
    void selectGroup(const QString &groupCode);
    void clearGroup();
    // Opens the group picker of the kind (btnGroups).
    void chooseGroup();

    QPushButton *groupButton() const { return m_groupButton; }

protected:
    ReportRequest request(const QString &from, const QString &to) const override;

private:
    GroupReport::Kind m_kind = GroupReport::Kind::Expense;
    QPushButton *m_groupButton;
    QToolButton *m_clearButton;
    QString m_groupCode;
};
