#pragma once

#include "ui/ReportDateRange.h"

#include <QGroupBox>

// The conditions box "  شرايط گزارش  " of the chart windows with a date range: the
// report windows' date range and period buttons. The window opens on the range of the
// DateCondition preference.
class ChartDateRangeBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit ChartDateRangeBox(QWidget *parent = nullptr);

    void applyDateCondition(int condition) { m_range->applyDateCondition(condition); }
    void setRange(const DateTextRange &range) { m_range->setRange(range); }
    std::optional<DateTextRange> typedRange() { return m_range->typedRange(); }

    SolarDateEdit *fromEdit() const { return m_range->fromEdit(); }
    SolarDateEdit *toEdit() const { return m_range->toEdit(); }

private:
    ReportDateRange *m_range;
};
