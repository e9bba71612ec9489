#pragma once

#include "ui/ListWindowBase.h"

// The budget years: creates a year through BudgetYearEditor and deletes a year with all its lines.
// A year has nothing to edit, so the window offers no Edit.
class BudgetYearsWindow : public ListWindowBase
{
    Q_OBJECT

public:
    explicit BudgetYearsWindow(AppContext &context, QWidget *parent = nullptr);

protected:
    QList<ListRow> loadRows() override;
    EditorOutcome runEditor(bool isEdit) override;
    DeletePlan planDelete(const ListRow &row) override;
};
