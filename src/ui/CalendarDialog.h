#pragma once

#include "ui/DateKind.h"

#include <QDate>
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class SolarCalendarWidget;

// The popup month calendar of the date picker: a title "month year" with buttons for the
// previous and next year and month, the month grid, and OK and Cancel. Tab and Page Down go to
// the next month, Shift+Tab and Page Up to the previous one, Ctrl+Page Up/Down a year; Enter
// confirms and Esc cancels; a double click on a day confirms it and one on the title goes to
// today.
class CalendarDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CalendarDialog(QWidget *parent = nullptr);

    SolarCalendarWidget *calendar() const { return m_calendar; }
    QString titleText() const;

    // Where the dialog goes for a picker occupying anchor (screen coordinates): under it with the
    // right edges aligned; above it when it would run past the bottom of the screen (and below
    // again when that leaves the top); at the picker's left edge when it would leave the screen
    // on the left.
    static QPoint placement(const QRect &anchor, const QSize &size, const QRect &screen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutTopStrip();
    void updateTitle();
    bool handleKey(const QKeyEvent *event);

    QFrame *m_topStrip;
    QLabel *m_titleLabel;
    QToolButton *m_previousYearButton;
    QToolButton *m_previousMonthButton;
    QToolButton *m_nextMonthButton;
    QToolButton *m_nextYearButton;
    SolarCalendarWidget *m_calendar;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};

// Shows the calendar under picker, starting on date (an invalid date means today) in the
// calendar of kind. True, with the chosen day in date, when the user confirmed.
bool SelectDate(QDate &date, QWidget *picker, DateKind kind);
