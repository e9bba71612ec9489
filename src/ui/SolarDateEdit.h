#pragma once

#include "ui/DateKind.h"

#include <QDate>
#include <QWidget>

#include <optional>

class QToolButton;
class EntryEdit;

// A date field: an entry box for the date text and a small calendar button to its left. The
// user types a date ("89/1/5" is enough: it becomes "1389/01/05" on leaving; a short year is
// completed as ShortYear.h says) or picks one from
// the popup calendar; F9 opens the calendar, F8 puts today's date in. An invalid date is reported
// on leaving ("تاريخ وارد شده معتبر نمي باشد") and the focus goes back into the box.
class SolarDateEdit : public QWidget
{
    Q_OBJECT

public:
    explicit SolarDateEdit(QWidget *parent = nullptr);
    ~SolarDateEdit() override;

    // The date text. Reading completes a short text and writes it back. When the text, of any
    // length, is not a date the result is empty and the box takes the focus: the reason to show
    // is InvalidDateTextMessage. An empty box reads as the empty text.
    std::optional<QString> text();
    // What the box holds in ASCII digits, unchecked and without moving the focus: the stored
    // form of a date the box shows in Persian digits, for comparing with stored dates.
    QString plainText() const;
    // Puts the text into the box as it is, without checking it; Date stays as it was.
    void setText(const QString &text);
    // After the display choice changed: the date shown is written again in the chosen digits.
    void redisplayDigits();

    // The date last set or accepted; an invalid date before any.
    QDate date() const { return m_date; }
    // Shows the date's text in the picker's calendar and sets Year, Month and Day from it.
    void setDate(const QDate &date);

    DateKind kind() const { return m_kind; }
    // Shows the current date again in the new calendar.
    void setKind(DateKind kind);

    // Characters 1-4, 6-7 and 9-10 of the text at the last date setting.
    QString year() const { return m_year; }
    QString month() const { return m_month; }
    QString day() const { return m_day; }

    // After a date is picked from the calendar the focus moves on to the next control (default).
    bool autoNext() const { return m_autoNext; }
    void setAutoNext(bool on) { m_autoNext = on; }

    // Keys that open the calendar (F9) and put today's date in (F8).
    int shortcut() const { return m_shortcut; }
    void setShortcut(int key) { m_shortcut = key; }
    int todayShortcut() const { return m_todayShortcut; }
    void setTodayShortcut(int key) { m_todayShortcut = key; }

    // Whether the text was changed since the flag was last cleared.
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    // The inner entry box, for its colours, font and hint.
    EntryEdit *edit() const { return m_edit; }

    // Opens the calendar (the button and F9 do).
    void openCalendar();

    // Wide enough for a date of ten characters and the button, not the width of a text box.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void changed();
    void entered();
    // The focus left the date box, after the picker has completed and checked the date.
    void exited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // ASCII digits while editing, the chosen digits otherwise.
    void showDigits(bool editing);
    void leaveBox();
    // Completes a typed date as "YYYY/MM/DD" in the picker's calendar; false when it is not one.
    bool normalize(const QString &typed, QString &out) const;
    QString dateText(const QDate &date) const;
    QDate textDate(const QString &text) const;
    void reportInvalidDate();

    EntryEdit *m_edit;
    QToolButton *m_button;
    DateKind m_kind = dkSolar;
    QDate m_date;
    QString m_year;
    QString m_month;
    QString m_day;
    bool m_autoNext = true;
    int m_shortcut = Qt::Key_F9;
    int m_todayShortcut = Qt::Key_F8;
    bool m_modified = false;
};
