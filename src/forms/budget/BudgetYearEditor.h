#pragma once

#include "ui/EditorWindowBase.h"

class BudgetYearSpinBox;

// The editor of a new budget year: the year box, starting at the current year. A year that
// already has a budget is refused and the editor stays open.
class BudgetYearEditor : public EditorWindowBase
{
    Q_OBJECT

public:
    explicit BudgetYearEditor(AppContext &context, QWidget *parent = nullptr);

    // The bgyId of the year written; empty until saved.
    QString newYearId() const { return m_newYearId; }

protected:
    void prepareToShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    int m_currentYear;
    BudgetYearSpinBox *m_yearBox;
    QString m_newYearId;
};
