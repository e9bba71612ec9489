#pragma once

#include "forms/charts/ChartWindowBase.h"

class QSpinBox;

// Expenses against incomes month by month in one Solar Hijri year, the current
// year when the window opens; choosing another year (seYear) draws that year.
class IncomeExpenseChartWindow : public ChartWindowBase
{
    Q_OBJECT

public:
    explicit IncomeExpenseChartWindow(AppContext &context, QWidget *parent = nullptr);

    int year() const;
    void setYear(int year);

protected:
    void prepareToShow() override;
    void drawAgain() override;

private:
    void reloadChart();

    QSpinBox *m_yearBox;
};
