/*
 * Normalises digits, then accepts or refuses the whole candidate text; the answer is never
 * Intermediate.
 */
#include "ui/DigitsValidator.h"

#include "core/AsciiDigits.h"

DigitsValidator::DigitsValidator(const QString &extraCharacters, QObject *parent)
    : QValidator(parent), m_extraCharacters(extraCharacters)
{
}

QValidator::State DigitsValidator::validate(QString &input, int &) const
{
    input = asciiDigits(input);
    int digits = 0;
    for (const QChar ch : std::as_const(input)) {
        const bool digit = ch >= u'0' && ch <= u'9';
        if (!digit && !m_extraCharacters.contains(ch))
            return Invalid;
        digits += digit ? 1 : 0;
    }
    // Extra characters do not count towards the limit: with a limit of 8, "1403/01/15" still
    // passes when "/" is allowed.
    if (m_maxDigits > 0 && digits > m_maxDigits) {
        emit tooManyDigits();
        return Invalid;
    }
    return Acceptable;
}
