#pragma once

#include "ui/ListWindowBase.h"

// The units list: the rial first (the base every price is counted in, shown but never edited or
// deleted), then the units the user added with their symbols and decimals; adds, edits and
// deletes them through UnitEditor. The engine's refusals (a duplicate name, a unit an account
// uses) are shown as it gives them.
class UnitsWindow : public ListWindowBase
{
    Q_OBJECT

public:
    explicit UnitsWindow(AppContext &context, QWidget *parent = nullptr);

protected:
    QList<ListRow> loadRows() override;
    EditorOutcome runEditor(bool isEdit) override;
    DeletePlan planDelete(const ListRow &row) override;
    bool canChange(const ListRow &row) const override;
};
