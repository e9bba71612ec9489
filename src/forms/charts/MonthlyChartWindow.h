#pragma once

#include "core/charts/ChartKind.h"
#include "forms/charts/ChartWindowBase.h"

// The incomes (green) or the expenses (red) of each calendar month, summed
// over all years, one bar per month that has any. Set the kind before showing.
class MonthlyChartWindow : public ChartWindowBase
{
    Q_OBJECT

public:
    explicit MonthlyChartWindow(AppContext &context, QWidget *parent = nullptr);

    ChartKind kind() const { return m_kind; }
    void setKind(ChartKind kind);

protected:
    void prepareToShow() override;
    void drawAgain() override;

private:
    ChartKind m_kind = ChartKind::Expense;
};
