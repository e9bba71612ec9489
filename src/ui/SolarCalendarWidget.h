#pragma once

#include "ui/DateKind.h"

#include <QColor>
#include <QDate>
#include <QWidget>

// A month as a 7 x 7 grid: a header row of Persian day names and six week rows, right to left,
// the week starting on startOfWeek() (Saturday by default) and the weekend days (Friday) drawn in
// weekendColor(). Year, month and day are those of the calendarKind() calendar.
//
// Keys: Left or keypad "+" the next day, Right or keypad "-" the previous day (both crossing
// month ends), Up and Down a week within the month, "T" (or "ف", the same key on a Persian
// keyboard) today. A click on a day selects it; a double click also raises dayDoubleClicked().
class SolarCalendarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SolarCalendarWidget(QWidget *parent = nullptr);

    QDate calendarDate() const { return m_date; }
    void setCalendarDate(const QDate &date);
    DateKind calendarKind() const { return m_kind; }
    void setCalendarKind(DateKind kind);

    // Day of week of the first (rightmost) column, 0 = Sunday ... 6 = Saturday.
    int startOfWeek() const { return m_startOfWeek; }
    void setStartOfWeek(int dayOfWeek);
    // Weekend days as bits, bit 0 = Sunday ... bit 6 = Saturday.
    int weekends() const { return m_weekends; }
    void setWeekends(int days);
    QColor weekendColor() const { return m_weekendColor; }
    void setWeekendColor(const QColor &color);
    // Turning it on shows today; a new grid starts on it, showing today.
    bool useCurrentDate() const { return m_useCurrentDate; }
    void setUseCurrentDate(bool on);
    // A read-only grid ignores clicks and keys that would change the date.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool on) { m_readOnly = on; }

    int year() const;
    int month() const;
    int day() const;
    // A month shorter than the current day clamps the day (also for a year without Esfand 30).
    void setYear(int year);
    void setMonth(int month);
    // A day outside the month is ignored.
    void setDay(int day);

    void nextMonth();
    void previousMonth();
    void nextYear();
    void previousYear();

    // The day shown in column (0 = right) and week row (1-6), 0 for an empty cell.
    int dayAt(int column, int row) const;
    // The Persian day name over a column.
    QString headerText(int column) const;
    // Rectangle of a cell (row 0 is the header), right to left.
    QRect cellRect(int column, int row) const;

    QSize sizeHint() const override;

signals:
    // The date changed, by any means.
    void changed();
    void dayDoubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool solar() const { return m_kind == dkSolar; }
    void parts(int &year, int &month, int &day) const;
    int monthLength() const;
    void stepMonths(int months);
    void stepYears(int years);
    // Sets the date of (year, month, day) in the grid's calendar.
    void setParts(int year, int month, int day);
    bool cellAt(const QPoint &pos, int &column, int &row) const;
    // Weekday of a column, 0 = Sunday.
    int columnDayOfWeek(int column) const;
    void stepWeek(int weeks);

    QDate m_date;
    DateKind m_kind = dkSolar;
    int m_startOfWeek = 6;
    int m_weekends = 1 << 5;
    QColor m_weekendColor = Qt::red;
    bool m_useCurrentDate = true;
    bool m_readOnly = false;
};
