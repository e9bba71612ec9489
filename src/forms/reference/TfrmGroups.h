#pragma once

#include "core/reference/Groups.h"
#include "ui/TListWindowBase.h"

#include <QHash>

// The tree of one group type ("0" expense, "1" income, "2" budget) with add, rename and
// delete. Set GroupType before exec().
class TfrmGroups : public TListWindowBase
{
    Q_OBJECT

public:
    explicit TfrmGroups(AppContext &context, QWidget *parent = nullptr);

    QString GroupType;

protected:
    void FormShow() override;
    QList<ListRow> loadRows() override;
    EditorOutcome runEditor(bool isEdit) override;
    DeleteOutcome deleteCurrent(const ListRow &row) override;

private:
    QHash<QString, Groups::GroupRow> m_groups;
};
