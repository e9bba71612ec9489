#pragma once

#include "calendar/PeriodRanges.h"

#include <QGroupBox>

class SolarDateEdit;

// The date range of the chart windows with conditions: "از تاريخ:" and "تا تاريخ:" (edtDateFrom,
// edtDateTo) and the four period buttons "امروز" (BitBtn6), "هفته جاری" (BitBtn4), "ماه جاری"
// (BitBtn5) and "سال جاری" (BitBtn8), which put their period into the dates. The window opens
// on the range of the DateCondition preference.
class ChartDateRangeBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit ChartDateRangeBox(QWidget *parent = nullptr);

    // 1 today, 2 this week, 3 this month, 4 this year; 0 (or any other value) leaves the dates
    // empty.
    void applyDateCondition(int condition);
    void setRange(const DateTextRange &range);

    // The dates as typed, completed; std::runtime_error (with the box focused) for a text that
    // is not a date, empty text for an empty box.
    QString dateFrom();
    QString dateTo();

    SolarDateEdit *fromEdit() const { return m_fromEdit; }
    SolarDateEdit *toEdit() const { return m_toEdit; }

private:
    SolarDateEdit *m_fromEdit;
    SolarDateEdit *m_toEdit;
};
