/*
 * Rewrites the input in place, then accepts or refuses it as a whole; digits become ASCII first,
 * so the checks and the digit count meet one form only.
 */
#include "ui/DigitsValidator.h"

#include "core/AsciiDigits.h"
#include "core/DisplayFormat.h"

DigitsValidator::DigitsValidator(const QString &extraCharacters, QObject *parent)
    : QValidator(parent), m_extraCharacters(extraCharacters)
{
}

QValidator::State DigitsValidator::validate(QString &input, int &) const
{
    input = asciiDigits(input);
    const bool point = m_unitPoint || (m_tomanPoint && DisplayFormat::current().tomans);
    if (point)
        input.replace(QChar(0x066B), u'.');
    int digits = 0;
    int points = 0;
    for (const QChar ch : std::as_const(input)) {
        const bool digit = ch >= u'0' && ch <= u'9';
        // Only the first point passes here: in "1.2.3" the second falls through and is refused
        // unless it is an extra character.
        if (point && ch == u'.' && ++points == 1)
            continue;
        if (!digit && !m_extraCharacters.contains(ch))
            return Invalid;
        digits += digit ? 1 : 0;
    }
    if (m_maxDigits > 0 && digits > m_maxDigits) {
        emit tooManyDigits();
        return Invalid;
    }
    return Acceptable;
}
