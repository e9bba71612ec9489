#pragma once

#include "core/units/Unit.h"

#include <QColor>
#include <QLineEdit>

#include <optional>

class DigitsValidator;
namespace DisplayFormat {
struct Options;
}

// The single-line entry box of every window, with the program's entry habits: Enter moves to the
// next control, a distinct background while focused, trimming and optional left padding on exit,
// optional digits-only input, and amounts shown grouped by thousands ("1,250,000") while the focus
// is elsewhere and as bare digits while editing. Windows read amounts only through numericValue().
class EntryEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool autoNext READ autoNext WRITE setAutoNext)
    Q_PROPERTY(bool trimOnExit READ trimOnExit WRITE setTrimOnExit)
    Q_PROPERTY(QColor focusedColor READ focusedColor WRITE setFocusedColor)
    Q_PROPERTY(bool onlyDigits READ onlyDigits WRITE setOnlyDigits)
    Q_PROPERTY(bool digitGrouping READ digitGrouping WRITE setDigitGrouping)
    Q_PROPERTY(QChar addChar READ addChar WRITE setAddChar)
    Q_PROPERTY(int addCharCount READ addCharCount WRITE setAddCharCount)
    Q_PROPERTY(bool acceptComma READ acceptComma WRITE setAcceptComma)

public:
    explicit EntryEdit(QWidget *parent = nullptr);

    // Enter moves the focus to the next control and is swallowed (default true).
    bool autoNext() const { return m_autoNext; }
    void setAutoNext(bool on) { m_autoNext = on; }
    // Leading and trailing blanks are removed when the focus leaves (default true).
    bool trimOnExit() const { return m_trimOnExit; }
    void setTrimOnExit(bool on) { m_trimOnExit = on; }
    // Background while the box has the focus (default: the window colour).
    QColor focusedColor() const { return m_focusedColor; }
    void setFocusedColor(const QColor &color) { m_focusedColor = color; }
    // Only digits can be typed or pasted; Persian digits are stored as ASCII (default false).
    bool onlyDigits() const { return m_onlyDigits; }
    void setOnlyDigits(bool on);
    // The text is an amount, grouped by thousands while the focus is elsewhere (default false).
    // An amount box with onlyDigits takes at most WriteChecks::AmountMaxDigits digits: typing or
    // pasting more is refused as a whole (nothing is cut off) and the box says so with
    // WriteChecks::AmountTooLongMessage.
    bool digitGrouping() const { return m_digitGrouping; }
    void setDigitGrouping(bool on);
    // On exit a non-empty text is padded on the left with addChar to addCharCount characters;
    // a null character (the default) means no padding.
    QChar addChar() const { return m_addChar; }
    void setAddChar(QChar ch) { m_addChar = ch; }
    int addCharCount() const { return m_addCharCount; }
    void setAddCharCount(int count) { m_addCharCount = count; }
    // Kept for the one window that sets it on a percentage box; no behaviour reads it.
    bool acceptComma() const { return m_acceptComma; }
    void setAcceptComma(bool on) { m_acceptComma = on; }

    // An amount box counting in a unit other than the rial (a dollar account's amounts): the
    // text is read and written as a number of that unit with its decimals, never in tomans.
    // Without a unit (the default, nullopt, and the rial) the box counts rials as DisplayFormat
    // chooses. An amount in the box is kept.
    void setUnit(const std::optional<Unit> &unit);
    const std::optional<Unit> &unit() const { return m_unit; }

    // The amount in the box: 0 when digitGrouping is off or the box is empty, otherwise the text
    // without its grouping read as a number in the digits and unit of DisplayFormat::current(), in
    // rials; empty when the text is not one.
    std::optional<double> numericValue() const;
    // Shows an amount of rials as numericValue() reads it back: in the chosen digits and unit
    // (DisplayFormat) while the focus is elsewhere, as bare digits while editing.
    void setAmount(double rials);
    // Puts a text the program wrote for the reader (DisplayFormat: Persian digits, "٬"), which
    // the digits validator, there for what is typed, would rewrite into ASCII digits or refuse.
    void showFormatted(const QString &text);
    // After the display choice changed from `before`: the amount shown is written again in the
    // new form, so that it still reads as the same rials.
    void redisplayAmount(const DisplayFormat::Options &before);

    // Moves the focus to the next control of the window once the current event is handled
    // (what Enter does).
    void postFocusNext();

signals:
    // The focus came into the box (after the box's own handling).
    void entered();
    // The focus left the box: raised after trimming and padding and before an amount is grouped.
    void exited();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The amount as the box shows it while the focus is elsewhere.
    QString amountText(double amount) const;
    void setBackground(const QColor &color);
    void reportTooManyDigits();
    void replaceText(const QString &newText);

    bool m_autoNext = true;
    bool m_trimOnExit = true;
    QColor m_focusedColor;
    bool m_onlyDigits = false;
    bool m_digitGrouping = false;
    QChar m_addChar;
    int m_addCharCount = 0;
    bool m_acceptComma = false;
    std::optional<Unit> m_unit;

    DigitsValidator *m_digitsValidator;
    QColor m_colorBeforeFocus;
    // True from entering until really leaving: switching to another window (a message box, the
    // calendar) takes the keyboard focus for a while but is not leaving the box.
    bool m_entered = false;
    // One refusal is shown at a time, however many keys were pressed meanwhile.
    bool m_refusalPending = false;
};
