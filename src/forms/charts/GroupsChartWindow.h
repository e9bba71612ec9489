#pragma once

#include "core/charts/ChartKind.h"
#include "forms/charts/ChartWindowBase.h"

class ChartDateRangeBox;

// The share of each income or expense group in a date range, one pie slice per
// group with transactions in the range, drawn anew on every run (actionRun). Set the kind before
// showing; the window opens on the range of the DateCondition preference.
class GroupsChartWindow : public ChartWindowBase
{
    Q_OBJECT

public:
    explicit GroupsChartWindow(AppContext &context, QWidget *parent = nullptr);

    ChartKind kind() const { return m_kind; }
    void setKind(ChartKind kind);

    ChartDateRangeBox *dateRange() const { return m_dateRange; }

    QAction *actionRun() const { return m_actionRun; }

private:
    QAction *m_actionRun = nullptr;

protected:
    void prepareToShow() override;
    void drawAgain() override;

private:
    void onRun();

    ChartKind m_kind = ChartKind::Expense;
    ChartDateRangeBox *m_dateRange;
};
