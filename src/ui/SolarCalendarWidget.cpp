/*
 * Paints a month grid by hand and moves the chosen day by mouse, keys or setters. The only date
 * kept is a Gregorian QDate; year, month and day in the shown calendar are worked out from it on
 * demand, so switching calendars never alters the date. Clicks, arrow keys and month or year steps
 * all end in setCalendarDate(), which stores the date, repaints and emits changed(). Painting and
 * hit testing share cellRect() and dayAt(), so a click selects the number drawn under it.
 */
#include "ui/SolarCalendarWidget.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/DisplayFormat.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int Columns = 7;
// Row 0 is the header, which leaves week rows 1 to 6.
constexpr int Rows = 7;

// QDate counts Monday = 1 ... Sunday = 7; the grid counts Sunday = 0 ... Saturday = 6.
int sundayBased(const QDate &date)
{
    return date.dayOfWeek() % 7;
}
} // namespace

SolarCalendarWidget::SolarCalendarWidget(QWidget *parent) : QWidget(parent), m_date(Clock::today())
{
    setFocusPolicy(Qt::StrongFocus);
    // cellRect() mirrors the columns by this direction, and the Left and Right keys assume it.
    setLayoutDirection(Qt::RightToLeft);
    setBackgroundRole(QPalette::Base);
    // paintEvent() draws only lines under empty and unselected days, so the Base colour behind
    // them comes from this fill.
    setAutoFillBackground(true);
}

void SolarCalendarWidget::setCalendarDate(const QDate &date)
{
    // An equal date stops here, so clicking the selected day again emits nothing.
    if (!date.isValid() || date == m_date)
        return;
    m_date = date;
    update();
    emit changed();
}

void SolarCalendarWidget::setCalendarKind(DateKind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    update();
    // The date is the same, but year(), month() and day() now read differently, so listeners are
    // told.
    emit changed();
}

void SolarCalendarWidget::setStartOfWeek(int dayOfWeek)
{
    // Brings any number into 0 to 6, negatives included: -1 % 7 is -1 in C++, plus 7 gives 6,
    // Saturday.
    m_startOfWeek = ((dayOfWeek % 7) + 7) % 7;
    update();
}

void SolarCalendarWidget::setWeekends(int days)
{
    m_weekends = days;
    update();
}

void SolarCalendarWidget::setWeekendColor(const QColor &color)
{
    m_weekendColor = color;
    update();
}

void SolarCalendarWidget::setUseCurrentDate(bool on)
{
    m_useCurrentDate = on;
    if (on)
        setCalendarDate(Clock::today());
}

void SolarCalendarWidget::parts(int &year, int &month, int &day) const
{
    year = m_date.year();
    month = m_date.month();
    day = m_date.day();
    // Converts the three values in place, from Gregorian to solar.
    if (solar())
        gregorianToSolarHijri(year, month, day);
}

int SolarCalendarWidget::year() const
{
    int year = 0, month = 0, day = 0;
    parts(year, month, day);
    return year;
}

int SolarCalendarWidget::month() const
{
    int year = 0, month = 0, day = 0;
    parts(year, month, day);
    return month;
}

int SolarCalendarWidget::day() const
{
    int year = 0, month = 0, day = 0;
    parts(year, month, day);
    return day;
}

int SolarCalendarWidget::monthLength() const
{
    return daysInMonth(year(), month(), solar());
}

void SolarCalendarWidget::setParts(int year, int month, int day)
{
    // The values are in the shown calendar here. The conversion below overwrites them with the
    // Gregorian ones QDate needs, so this check has to come first.
    if (!isValidDate(year, month, day, solar()))
        return;
    if (solar() && !solarHijriToGregorian(year, month, day))
        return;
    setCalendarDate(QDate(year, month, day));
}

void SolarCalendarWidget::setYear(int year)
{
    if (year < 1 || year > 9999)
        return;
    setParts(year, month(), qMin(day(), daysInMonth(year, month(), solar())));
}

void SolarCalendarWidget::setMonth(int month)
{
    if (month < 1 || month > 12)
        return;
    setParts(year(), month, qMin(day(), daysInMonth(year(), month, solar())));
}

void SolarCalendarWidget::setDay(int day)
{
    if (day < 1 || day > monthLength())
        return;
    setParts(year(), month(), day);
}

void SolarCalendarWidget::stepMonths(int months)
{
    // The same day of the other month, or its last day when it is shorter: from 1389/06/31 the
    // next month is 1389/07/30.
    int year = 0, month = 0, day = 0;
    parts(year, month, day);
    // Counts months from year 0, so that division carries the year: 1389/12 plus one month is 1389
    // * 12 + 11 + 1 = 16680, giving year 1390, remainder 0, month 1.
    const int index = year * 12 + (month - 1) + months;
    year = index / 12;
    month = index % 12 + 1;
    if (year < 1 || year > 9999)
        return;
    setParts(year, month, qMin(day, daysInMonth(year, month, solar())));
}

void SolarCalendarWidget::stepYears(int years)
{
    // Esfand 30 and 29 February exist only in leap years: such a day becomes the day before it.
    int year = 0, month = 0, day = 0;
    parts(year, month, day);
    // The day is lowered whether or not the target year is leap too, so 1399/12/30 becomes 12/29
    // in either direction.
    if (isLeapYear(year, solar()) && month == (solar() ? 12 : 2) && day == (solar() ? 30 : 29))
        --day;
    if (year + years < 1 || year + years > 9999)
        return;
    setParts(year + years, month, day);
}

void SolarCalendarWidget::nextMonth()
{
    stepMonths(1);
}

void SolarCalendarWidget::previousMonth()
{
    stepMonths(-1);
}

void SolarCalendarWidget::nextYear()
{
    stepYears(1);
}

void SolarCalendarWidget::previousYear()
{
    stepYears(-1);
}

int SolarCalendarWidget::columnDayOfWeek(int column) const
{
    return (column + m_startOfWeek) % 7;
}

int SolarCalendarWidget::dayAt(int column, int row) const
{
    if (column < 0 || column >= Columns || row < 1 || row >= Rows)
        return 0;
    int year = this->year(), month = this->month(), first = 1;
    // Turns day 1 of the solar month into its Gregorian date, whose weekday QDate can tell.
    if (solar())
        solarHijriToGregorian(year, month, first);
    // Day 1 stands in the first week row under its own weekday, and the days run on week by
    // week: shift is day 1's column counted from one (7 when it falls in the last column).
    const int weekday = sundayBased(QDate(year, month, first)) + 1; // 1 = Sunday ... 7 = Saturday
    const int shift = (weekday - m_startOfWeek + 7) % 7;
    // With a Saturday start (6), a month beginning on Wednesday has weekday 4, shift 5 and offset
    // -3, so column 4 of row 1 is day 1. One beginning on Friday has shift 0 and offset -5, so
    // column 6 is day 1; row 6 then still reaches past day 31.
    const int offset = shift == 0 ? -5 : 2 - shift;
    const int day = column + offset + 7 * (row - 1);
    return day >= 1 && day <= monthLength() ? day : 0;
}

QString SolarCalendarWidget::headerText(int column) const
{
    // columnDayOfWeek() counts Sunday as 0, dayName() as 1.
    return dayName(columnDayOfWeek(column) + 1);
}

QRect SolarCalendarWidget::cellRect(int column, int row) const
{
    // Each edge is computed from the full width, not from a rounded cell width, so neighbours
    // share edges and leave no gap: 100 pixels split at 0, 14, 28 and so on up to 100.
    const int left = column * width() / Columns;
    const int right = (column + 1) * width() / Columns;
    const int top = row * height() / Rows;
    const int bottom = (row + 1) * height() / Rows;
    QRect cell(left, top, right - left, bottom - top);
    if (isRightToLeft())
        cell.moveLeft(width() - right);
    return cell;
}

bool SolarCalendarWidget::cellAt(const QPoint &pos, int &column, int &row) const
{
    // The outputs double as loop counters, so they name a cell only when the result is true.
    for (row = 0; row < Rows; ++row)
        for (column = 0; column < Columns; ++column)
            if (cellRect(column, row).contains(pos))
                return true;
    return false;
}

QSize SolarCalendarWidget::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return QSize(Columns * (metrics.horizontalAdvance(dayName(4)) + 6), Rows * (metrics.height() + 2));
}

void SolarCalendarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor lines = palette().color(QPalette::Mid);
    for (int column = 0; column < Columns; ++column) {
        const QRect header = cellRect(column, 0);
        painter.fillRect(header, palette().color(QPalette::Button));
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(header, Qt::AlignCenter, headerText(column));
        painter.setPen(lines);
        // drawRect() paints one pixel beyond the rectangle's width and height; the trim keeps the
        // line inside the cell.
        painter.drawRect(header.adjusted(0, 0, -1, -1));
    }
    const int selected = day();
    for (int row = 1; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const QRect cell = cellRect(column, row);
            painter.setPen(lines);
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            const int day = dayAt(column, row);
            if (day == 0)
                continue;
            QColor ink = palette().color(QPalette::Text);
            if (day == selected) {
                painter.fillRect(cell.adjusted(1, 1, -1, -1), palette().color(QPalette::Highlight));
                ink = palette().color(QPalette::HighlightedText);
            } else if (m_weekends & (1 << columnDayOfWeek(column))) {
                ink = m_weekendColor;
            }
            painter.setPen(ink);
            painter.drawText(cell, Qt::AlignCenter, DisplayFormat::digits(QString::number(day)));
        }
    }
}

void SolarCalendarWidget::mousePressEvent(QMouseEvent *event)
{
    int column = 0, row = 0;
    if (m_readOnly || event->button() != Qt::LeftButton || !cellAt(event->position().toPoint(), column, row))
        return;
    // The header row and empty cells give 0 and select nothing.
    if (const int day = dayAt(column, row))
        setDay(day);
}

// Works in a read-only grid too, as it changes no date itself; otherwise the first press of the
// pair has already selected the day.
void SolarCalendarWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    int column = 0, row = 0;
    if (event->button() == Qt::LeftButton && cellAt(event->position().toPoint(), column, row) &&
        dayAt(column, row) != 0)
        emit dayDoubleClicked();
}

void SolarCalendarWidget::stepWeek(int weeks)
{
    // A step that would leave the month does nothing: from day 28, Down would give 35.
    const int day = this->day() + 7 * weeks;
    if (day >= 1 && day <= monthLength())
        setDay(day);
}

void SolarCalendarWidget::keyPressEvent(QKeyEvent *event)
{
    if (m_readOnly) {
        // The base class ignores the key, so it can go on to the parent widget.
        QWidget::keyPressEvent(event);
        return;
    }
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    const QString text = event->text();
    switch (event->key()) {
    case Qt::Key_Left:
        // Columns run right to left, so the next day lies to the left.
        setCalendarDate(addDays(m_date, 1));
        return;
    case Qt::Key_Right:
        setCalendarDate(addDays(m_date, -1));
        return;
    case Qt::Key_Up:
        stepWeek(-1);
        return;
    case Qt::Key_Down:
        stepWeek(1);
        return;
    case Qt::Key_Plus:
        if (keypad) {
            setCalendarDate(addDays(m_date, 1));
            return;
        }
        // Plus from the main keyboard is not taken; it falls through to the base class.
        break;
    case Qt::Key_Minus:
        if (keypad) {
            setCalendarDate(addDays(m_date, -1));
            return;
        }
        break;
    default:
        break;
    }
    // "T" for today; on a Persian keyboard the same key gives "ف" (code 221 in the Arabic code
    // page, whose Latin-1 reading is "Ý").
    if (text == u"T" || text == u"t" || text == u"\u0641" || text == u"\u00DD") {
        setCalendarDate(Clock::today());
        return;
    }
    QWidget::keyPressEvent(event);
}
