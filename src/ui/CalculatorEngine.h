#pragma once

#include <QString>

// The arithmetic behind the calculator dialog: a pocket calculator that works an operation out
// as soon as the next one is chosen (2 + 3 × 4 = 20), with the number being typed on its display.
// It knows nothing of keys or widgets, so its sums can be checked on their own.
class CalculatorEngine
{
public:
    enum class Operation
    {
        None,
        Add,
        Subtract,
        Multiply,
        Divide
    };

    // Shown instead of a number after a division by zero, until the next key starts afresh.
    static inline const QString ErrorText = QStringLiteral("خطا");
    // More digits than a double holds exactly would only show rounding noise.
    static constexpr int MaxDigits = 15;

    // The display: ASCII digits, an optional "-" and ".", or ErrorText.
    QString display() const { return m_error ? ErrorText : m_entry; }
    bool hasError() const { return m_error; }
    // The number on the display (0 after an error).
    double value() const;

    // Starts over with the value on the display, as if it had just been worked out.
    void setValue(double value);

    void inputDigit(int digit);
    void inputPoint();
    void backspace();
    void clear();
    void chooseOperation(Operation operation);
    // Works out the pending operation; the result stays on the display.
    void equals();

private:
    void startFresh();
    void applyPending();
    static QString numberText(double value);

    QString m_entry = QStringLiteral("0");
    double m_accumulator = 0;
    Operation m_pending = Operation::None;
    // The next digit replaces the display instead of extending it: after an operation or a result.
    bool m_startNew = true;
    bool m_error = false;
};
