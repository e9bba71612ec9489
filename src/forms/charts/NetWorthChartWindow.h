#pragma once

#include "forms/charts/ChartWindowBase.h"

class ChartDateRangeBox;
class QComboBox;

// The household's net worth at the end of each month of a date range, in rials or in any unit
// (its wealth counted in gold grams or in dollars), drawn anew on every run (actionRun); the
// months counted without every price are marked. Opens on the range of the DateCondition
// preference, in rials.
class NetWorthChartWindow : public ChartWindowBase
{
    Q_OBJECT

public:
    explicit NetWorthChartWindow(AppContext &context, QWidget *parent = nullptr);

    ChartDateRangeBox *dateRange() const { return m_dateRange; }
    QAction *actionRun() const { return m_actionRun; }
    void setInUnit(qint64 unitId);

private:
    QAction *m_actionRun = nullptr;

protected:
    void prepareToShow() override;
    void drawAgain() override;

private:
    void fillUnits();
    void onRun();

    ChartDateRangeBox *m_dateRange;
    QComboBox *m_unitBox;
};
