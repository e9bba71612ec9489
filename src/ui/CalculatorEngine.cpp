/*
 * Keeps a running result, one pending operation and the entry as text. Digits and the point edit
 * the entry; choosing an operation folds it into the result and marks it for replacement by the
 * next digit. In 2 + 3 × 4 =, choosing × stores 5 and equals then gives 20. An error blocks
 * operations until clear, setValue or new input resets it.
 */
#include "ui/CalculatorEngine.h"

#include <QLocale>

#include <cmath>

double CalculatorEngine::value() const
{
    return m_error ? 0.0 : QLocale::c().toDouble(m_entry);
}

QString CalculatorEngine::numberText(double value)
{
    // "-0" is a rounding artefact, not a number anybody typed.
    if (value == 0)
        return QStringLiteral("0");
    return QLocale::c().toString(value, 'g', MaxDigits);
}

void CalculatorEngine::startFresh()
{
    if (m_error)
        clear();
    if (m_startNew) {
        m_entry = QStringLiteral("0");
        m_startNew = false;
    }
}

void CalculatorEngine::setValue(double value)
{
    clear();
    m_entry = numberText(value);
}

void CalculatorEngine::inputDigit(int digit)
{
    if (digit < 0 || digit > 9)
        return;
    startFresh();
    // Only digits count towards the limit, not the point. A lone "0" is replaced, so 0 then 5
    // gives "5", while "0." grows to "0.5".
    int digits = 0;
    for (QChar ch : m_entry)
        digits += ch.isDigit() ? 1 : 0;
    if (m_entry == QLatin1String("0"))
        m_entry.clear();
    else if (digits >= MaxDigits)
        return;
    m_entry += QChar(u'0' + digit);
}

void CalculatorEngine::inputPoint()
{
    startFresh();
    if (!m_entry.contains(u'.'))
        m_entry += u'.';
}

void CalculatorEngine::backspace()
{
    // A result is not being typed: there is nothing to take back from it.
    if (m_error || m_startNew)
        return;
    m_entry.chop(1);
    if (m_entry.isEmpty() || m_entry == QLatin1String("-"))
        m_entry = QStringLiteral("0");
}

void CalculatorEngine::clear()
{
    m_entry = QStringLiteral("0");
    m_accumulator = 0;
    m_pending = Operation::None;
    m_startNew = true;
    m_error = false;
}

void CalculatorEngine::applyPending()
{
    const double operand = value();
    switch (m_pending) {
    case Operation::None:
        m_accumulator = operand;
        break;
    case Operation::Add:
        m_accumulator += operand;
        break;
    case Operation::Subtract:
        m_accumulator -= operand;
        break;
    case Operation::Multiply:
        m_accumulator *= operand;
        break;
    case Operation::Divide:
        if (operand == 0) {
            m_error = true;
            m_pending = Operation::None;
            return;
        }
        m_accumulator /= operand;
        break;
    }
    // Catches a result too large for a double, which is reported just like a division by zero.
    if (!std::isfinite(m_accumulator)) {
        m_error = true;
        m_pending = Operation::None;
        return;
    }
    m_entry = numberText(m_accumulator);
}

void CalculatorEngine::chooseOperation(Operation operation)
{
    if (m_error)
        return;
    // Two operations in a row: the second one is what the user meant.
    if (!(m_startNew && m_pending != Operation::None))
        applyPending();
    // applyPending may have just failed; going on would leave an operation pending behind the
    // error.
    if (m_error)
        return;
    m_pending = operation;
    m_startNew = true;
}

void CalculatorEngine::equals()
{
    if (m_error || m_pending == Operation::None)
        return;
    // With no second number typed the entry still holds the first, so 2 + = gives 4.
    applyPending();
    m_pending = Operation::None;
    m_startNew = true;
}
