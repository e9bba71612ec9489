#pragma once

#include "calendar/PeriodRanges.h"

#include <QWidget>

#include <optional>

class SolarDateEdit;

// The date range of the report and chart conditions: "از تاريخ:" and "تا تاريخ:" on one row, and
// under them the four period buttons "امروز", "هفته جاری", "ماه جاری" and "سال جاری", which put
// their period into the dates. The object names tests find them by are set in the source file.
class ReportDateRange : public QWidget
{
    Q_OBJECT

public:
    explicit ReportDateRange(QWidget *parent = nullptr);

    SolarDateEdit *fromEdit() const { return m_fromEdit; }
    SolarDateEdit *toEdit() const { return m_toEdit; }

    void setRange(const DateTextRange &range);

    // The DateCondition preference: 1 today, 2 this week, 3 this month, 4 this year; 0 and any
    // other value empty both dates.
    void applyDateCondition(int condition);

    // The dates as typed, completed, an empty box as empty text; nothing when a box refused its
    // text (it has then said why and holds the focus).
    std::optional<DateTextRange> typedRange();

private:
    SolarDateEdit *m_fromEdit;
    SolarDateEdit *m_toEdit;
};
