/*
 * Turns amounts of rials into display text and typed text back into rials. An amount is rounded to
 * whole rials, written as a Latin number in rials or tomans, and only then changed to Persian
 * digits and separators, so grouping and unit arithmetic work on plain ASCII. The options in force
 * are one process-wide value, which callers can override per call.
 */
#include "core/DisplayFormat.h"

#include "calendar/PersianWords.h"
#include "core/AsciiDigits.h"

#include <QLocale>

#include <cmath>

namespace DisplayFormat {

namespace {

Options g_current;

constexpr QChar PersianThousands(0x066C);
constexpr QChar PersianDecimal(0x066B);
constexpr QChar PersianPercent(0x066A);

// Digits of a non-negative whole number with "," between groups of three.
QString grouped(double whole)
{
    const QString digitText = QString::number(whole, 'f', 0);
    QString result;
    result.reserve(digitText.size() + digitText.size() / 3 + 1);
    for (qsizetype i = 0; i < digitText.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: "1234567" gets one before
        // index 1 and one before index 4.
        if (i > 0 && (digitText.size() - i) % 3 == 0)
            result += u',';
        result += digitText.at(i);
    }
    return result;
}

// A Latin number ("-1,234.5") in the chosen digits and separators.
QString localNumber(const QString &latin, const Options &options)
{
    if (!options.persianDigits)
        return latin;
    QString result = digits(latin, options);
    result.replace(u',', PersianThousands);
    result.replace(u'.', PersianDecimal);
    return result;
}

// The rials rounded to a whole number, as every amount is shown; halves away from zero.
double wholeRials(double rials)
{
    const double rounded = std::round(rials);
    // NaN and infinity become 0, so an amount shows them as empty text and amountOrZero as "0".
    return std::isfinite(rounded) ? rounded : 0.0;
}

QString latinAmount(double rounded, const Options &options)
{
    const double size = std::fabs(rounded);
    QString text;
    if (options.tomans) {
        const double tomans = std::floor(size / 10);
        // The rest is 0 to 9 rials, which is exactly the one decimal digit: 12345 gives 1234
        // tomans and rest 5, written "1,234.5".
        const double rest = size - 10 * tomans;
        text = grouped(tomans);
        if (rest != 0)
            text += u'.' + QString::number(rest, 'f', 0);
    } else {
        text = grouped(size);
    }
    // The sign comes from the rounded value, so -0.3, rounded to negative zero, shows as "0"
    // without a minus.
    return rounded < 0 ? u'-' + text : text;
}

QString wordsOf(double whole)
{
    return numberToWords(QString::number(whole, 'f', 0));
}

} // namespace

Options current()
{
    return g_current;
}

void setCurrent(const Options &options)
{
    g_current = options;
}

QString digits(const QString &text, const Options &options)
{
    if (!options.persianDigits)
        return text;
    QString result = text;
    for (QChar &ch : result) {
        // The Persian digits are consecutive from U+06F0, so the offset from '0' carries over: '7'
        // becomes U+06F7.
        if (ch >= u'0' && ch <= u'9')
            ch = QChar(0x06F0 + (ch.unicode() - u'0'));
    }
    return result;
}

QString figure(const QString &text, const Options &options)
{
    for (const QChar ch : text) {
        if (ch.isLetter())
            return text;
    }
    return digits(text, options);
}

QString amount(double rials, const Options &options)
{
    const double rounded = wholeRials(rials);
    // Rounding comes before the zero test, so 0.4 gives the empty text too.
    return rounded == 0 ? QString() : amountOrZero(rounded, options);
}

QString amountOrZero(double rials, const Options &options)
{
    return localNumber(latinAmount(wholeRials(rials), options), options);
}

QString unitWord(const Options &options)
{
    return options.tomans ? QStringLiteral("تومان") : QStringLiteral("ریال");
}

QString amountWithUnit(double rials, const Options &options)
{
    return amountOrZero(rials, options) + u' ' + unitWord(options);
}

QString amountInWords(double rials, const Options &options)
{
    const double size = std::fabs(wholeRials(rials));
    if (!options.tomans)
        return wordsOf(size) + u' ' + unitWord(options);
    const double tomans = std::floor(size / 10);
    const double rest = size - 10 * tomans;
    const QString rialsWords = wordsOf(rest) + QStringLiteral(" ریال");
    // 7 rials are worded in rials alone, while a zero amount goes on and is worded as zero tomans.
    if (tomans == 0 && rest != 0)
        return rialsWords;
    QString words = wordsOf(tomans) + u' ' + unitWord(options);
    if (rest != 0)
        words += QStringLiteral(" و ") + rialsWords;
    return words;
}

QString percent(double share, const Options &options)
{
    const QString number = localNumber(QString::number(share, 'f', 1), options);
    return number + percentSign(options);
}

QString percentSign(const Options &options)
{
    return options.persianDigits ? QString(PersianPercent) : QStringLiteral("%");
}

QString bareNumber(const QString &typed)
{
    QString text = asciiDigits(typed).trimmed();
    // Both thousands signs are dropped wherever they stand, without checking the grouping: "1,2,3"
    // becomes "123".
    text.remove(u',');
    text.remove(PersianThousands);
    text.replace(PersianDecimal, u'.');
    return text;
}

double typedAmount(const QString &typed, bool *ok, const Options &options)
{
    bool read = false;
    // The C locale reads "." as the decimal point whatever the system's locale is.
    const double value = QLocale::c().toDouble(bareNumber(typed), &read);
    if (ok)
        *ok = read;
    // The 0.0 returned here looks like a typed zero; only ok tells them apart.
    if (!read)
        return 0.0;
    // A tenth of a toman is a whole rial; the product is rounded so that 0.1 reads as 1, not 0.99...
    return options.tomans ? std::round(value * 10) : value;
}

} // namespace DisplayFormat
