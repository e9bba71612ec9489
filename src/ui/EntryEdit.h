#pragma once

#include <QColor>
#include <QLineEdit>

class DigitsValidator;

// The single-line entry box of every window, with the program's entry habits: Enter moves to the
// next control, a distinct background while focused, trimming and optional left padding on exit,
// optional digits-only input, and amounts shown grouped by thousands ("1,250,000") while the focus
// is elsewhere and as bare digits while editing. Windows read amounts only through numericValue().
class EntryEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool MyAutoNext READ MyAutoNext WRITE setMyAutoNext)
    Q_PROPERTY(bool MyTrimOnExit READ MyTrimOnExit WRITE setMyTrimOnExit)
    Q_PROPERTY(QColor MyFocusedColor READ MyFocusedColor WRITE setMyFocusedColor)
    Q_PROPERTY(bool MyOnlyDidit READ MyOnlyDidit WRITE setMyOnlyDidit)
    Q_PROPERTY(bool MyDigitGrouping READ MyDigitGrouping WRITE setMyDigitGrouping)
    Q_PROPERTY(QChar MyAddChar READ MyAddChar WRITE setMyAddChar)
    Q_PROPERTY(int MyAddCharCount READ MyAddCharCount WRITE setMyAddCharCount)
    Q_PROPERTY(bool MyAcceptComma READ MyAcceptComma WRITE setMyAcceptComma)

public:
    explicit EntryEdit(QWidget *parent = nullptr);

    // Enter moves the focus to the next control and is swallowed (default true).
    bool MyAutoNext() const { return m_autoNext; }
    void setMyAutoNext(bool on) { m_autoNext = on; }
    // Leading and trailing blanks are removed when the focus leaves (default true).
    bool MyTrimOnExit() const { return m_trimOnExit; }
    void setMyTrimOnExit(bool on) { m_trimOnExit = on; }
    // Background while the box has the focus (default: the window colour).
    QColor MyFocusedColor() const { return m_focusedColor; }
    void setMyFocusedColor(const QColor &color) { m_focusedColor = color; }
    // Only digits can be typed or pasted; Persian digits are stored as ASCII (default false).
    bool MyOnlyDidit() const { return m_onlyDigits; }
    void setMyOnlyDidit(bool on);
    // The text is an amount, grouped by thousands while the focus is elsewhere (default false).
    bool MyDigitGrouping() const { return m_digitGrouping; }
    void setMyDigitGrouping(bool on) { m_digitGrouping = on; }
    // On exit a non-empty text is padded on the left with MyAddChar to MyAddCharCount characters;
    // a null character (the default) means no padding.
    QChar MyAddChar() const { return m_addChar; }
    void setMyAddChar(QChar ch) { m_addChar = ch; }
    int MyAddCharCount() const { return m_addCharCount; }
    void setMyAddCharCount(int count) { m_addCharCount = count; }
    // Kept for the one window that sets it on a percentage box; no behaviour reads it.
    bool MyAcceptComma() const { return m_acceptComma; }
    void setMyAcceptComma(bool on) { m_acceptComma = on; }

    // The amount in the box: 0 when MyDigitGrouping is off or the box is empty, otherwise the text
    // without its "," read as a number. Throws std::invalid_argument when the text is not one.
    double numericValue() const;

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
    void setBackground(const QColor &color);
    void replaceText(const QString &newText);

    bool m_autoNext = true;
    bool m_trimOnExit = true;
    QColor m_focusedColor;
    bool m_onlyDigits = false;
    bool m_digitGrouping = false;
    QChar m_addChar;
    int m_addCharCount = 0;
    bool m_acceptComma = false;

    DigitsValidator *m_digitsValidator;
    QColor m_colorBeforeFocus;
    // True from entering until really leaving: switching to another window (a message box, the
    // calendar) takes the keyboard focus for a while but is not leaving the box.
    bool m_entered = false;
};
