#pragma once

#include "ui/EditorWindowBase.h"

class EntryEdit;
class QComboBox;
class QLabel;

// The editor of one group's budget line in one year: the period and the amount per period, with
// the amount for the whole year worked out beside it. Saving replaces the group's line.
class BudgetLineEditor : public EditorWindowBase
{
    Q_OBJECT

public:
    explicit BudgetLineEditor(AppContext &context, QWidget *parent = nullptr);

    // The year (bgyId) and the group the line belongs to; set before exec().
    void setGroup(const QString &bgyId, const QString &grpCode, const QString &grpTitle);
    // The line shown for editing; without it the editor opens on the first period, amounts empty.
    void setLine(const QString &budgetType, double amount);

    // The line as saved.
    QString budgetType() const;
    double amount() const;

protected:
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    // The year's amount from the amount and the period; nothing while the amount is empty.
    void updateYearTotal();

    QString m_bgyId;
    QString m_grpCode;
    QLabel *m_groupLabel;
    QComboBox *m_periodBox;
    EntryEdit *m_amountEdit;
    EntryEdit *m_yearTotalEdit;
};
