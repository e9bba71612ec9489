#include "core/sms/SmsPatterns.h"

#include "core/AsciiDigits.h"
#include "core/WriteChecks.h"

namespace SmsPatterns {

namespace {

// Patterns are compiled once; the digits and spaces they meet are ASCII after normalized().
QRegularExpression compiled(const QString &pattern,
                            QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption)
{
    // optimize() compiles the pattern at once, so the cost falls on building the static and not on
    // the first match.
    QRegularExpression expression(pattern, options);
    expression.optimize();
    return expression;
}

// The words that say which way the money went; "کسر" (deducted) only in running text.
const QString PaymentWords = QStringLiteral("برداشت|خرید|پرداخت|انتقال|مصرف");
// The parser's kindOfWord() compares with this one word and takes every other word for a payment,
// so a second receipt word added here has to be added there too.
const QString ReceiptWords = QStringLiteral("واریز");
// The kind words that, with "شد" or "گردید", say what happened to the account.
const QString VerbWords = QStringLiteral("برداشت|کسر|پرداخت|واریز");

// An amount must not run on into a date ("1405/", "12:") or more digits.
const QString AmountEnd = QStringLiteral("(?![\\d/:])");

// The ways banks group the digits of an amount: none, or threes after the first one to three
// digits, set apart by "," (also the Persian "٬" and "،", read as ","), by "." or by a space.
bool bankGrouping(const QString &number)
{
    static const QRegularExpression expression = compiled(
        QStringLiteral("^(?:\\d+|\\d{1,3}(?:,\\d{3})+|\\d{1,3}(?:\\.\\d{3})+|\\d{1,3}(?: \\d{3})+)$"));
    return expression.match(number).hasMatch();
}

} // namespace

QString normalized(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : asciiDigits(text)) {
        switch (ch.unicode()) {
        case 0x064A: // ي
        case 0x0649: // ى
            result += QChar(0x06CC);
            break;
        case 0x0643: // ك
            result += QChar(0x06A9);
            break;
        case 0x0623: // أ
        case 0x0625: // إ
            result += QChar(0x0627);
            break;
        case 0x066C: // Arabic thousands separator
        case 0x060C: // Arabic comma
            result += u',';
            break;
        case 0x066B: // Arabic decimal separator
            result += u'.';
            break;
        case 0x200C: // zero-width non-joiner: "یک‌بار" reads as "یکبار"
        case 0x200D:
        case 0x200E:
        case 0x200F:
        case 0x061C:
        case 0x0640: // kashida
        case 0xFEFF:
            break;
        default:
            if ((ch.unicode() >= 0x202A && ch.unicode() <= 0x202E) ||
                (ch.unicode() >= 0x2066 && ch.unicode() <= 0x2069))
                break;
            // Line breaks stay: digits on the next line are another number, not a group of this one.
            if (ch == u'\n' || ch == u'\r' || ch.unicode() == 0x2028 || ch.unicode() == 0x2029)
                result += u'\n';
            else
                result += ch.isSpace() ? QChar(u' ') : ch;
            break;
        }
    }
    return result;
}

const QString &numberPattern()
{
    // Every run of digits with the separators between them, taken whole (possessive: never a
    // shorter piece of it), so that a grouping no bank uses is seen and refused rather than cut
    // at its first separator. A space joins only a following group of exactly three digits:
    // "200,000 050103-12:29" is an amount and a date.
    static const QString pattern = QStringLiteral("(\\d++(?:[,.]\\d++)*+(?: \\d{3}(?!\\d))*+)");
    return pattern;
}

const QRegularExpression &kindAmount()
{
    // A sign between word and number is passed over without a group. In "خرید 1405/02/03" the
    // slash refuses 1405, and AmountEnd also refuses the shorter 140 because a digit follows, so
    // no part of the date becomes an amount.
    static const QRegularExpression expression =
        compiled(QStringLiteral("(%1|%2)\\s*(?::\\s*)?(?:[+-]\\s*)?%3%4")
                     .arg(PaymentWords, ReceiptWords, numberPattern(), AmountEnd));
    return expression;
}

const QRegularExpression &kindWord()
{
    static const QRegularExpression expression =
        compiled(QStringLiteral("(%1|کسر|%2)").arg(PaymentWords, ReceiptWords));
    return expression;
}

const QRegularExpression &kindVerb()
{
    static const QRegularExpression expression =
        compiled(QStringLiteral("(%1)\\s*(?:شد|گردید)").arg(VerbWords));
    return expression;
}

// numberPattern() brings its own capture group, which makes the amount group 3; another group put
// before it would shift the number the parser reads.
const QRegularExpression &labelledAmount()
{
    // The unit's own spaces sit inside its optional group, so no two runs of spaces meet.
    static const QRegularExpression expression =
        compiled(QStringLiteral("مبلغ\\s*(?:(\\(\\s*(?:تومان|تومن)\\s*\\)|تومان|تومن)\\s*)?(?::\\s*)?"
                                "(?:([+-])\\s*)?%1%2")
                     .arg(numberPattern(), AmountEnd));
    return expression;
}

// The sign must open the text or follow a space, a colon or a parenthesis, so the hyphen in
// "0101-55" does not make 55 a payment.
const QRegularExpression &signedAmount()
{
    static const QRegularExpression expression =
        compiled(QStringLiteral("(?:^|(?<=[\\s:(]))([+-])\\s?%1%2").arg(numberPattern(), AmountEnd));
    return expression;
}

// A sign after the number counts only when no digit follows it: in "مانده19,061,382 -45,000" the
// minus stays with 45,000, which can then still be found as the movement.
const QRegularExpression &balance()
{
    static const QRegularExpression expression =
        compiled(QStringLiteral("(?:مانده|موجودی)(?:\\s*(?:حساب|جدید|فعلی))?\\s*(?::\\s*)?(?:([+-])\\s*)?%1%"
                                "2(?:\\s?([+-])(?!\\d))?")
                     .arg(numberPattern(), AmountEnd));
    return expression;
}

// The amount is optional because the bare words must go as well: they contain "برداشت", which
// would otherwise be taken for a payment.
const QRegularExpression &withdrawableAmount()
{
    static const QRegularExpression expression =
        compiled(QStringLiteral("قابل\\s*برداشت(?:\\s*(?::\\s*)?%1%2)?").arg(numberPattern(), AmountEnd));
    return expression;
}

// Only the shape is tested here; a month of 13 matches, and the parser refuses the date later.
const QRegularExpression &fullDate()
{
    static const QRegularExpression expression =
        compiled(QStringLiteral("(?<![\\d/])(\\d{4}|\\d{2})/(\\d{1,2})/(\\d{1,2})(?![\\d/])"));
    return expression;
}

// "050203-14:30" gives 05, 02, 03, 14 and 30. An hour such as 27 matches too; the parser then
// keeps the date and drops that time.
const QRegularExpression &compactDate()
{
    static const QRegularExpression expression = compiled(
        QStringLiteral("(?<![\\d/])(\\d{2})(\\d{2})(\\d{2})\\s?[-_]\\s?(\\d{1,2}):(\\d{2})(?![\\d:])"));
    return expression;
}

// The look-arounds keep it from finding 05/02 or 02/03 inside "1405/02/03".
const QRegularExpression &monthDay()
{
    static const QRegularExpression expression =
        compiled(QStringLiteral("(?<![\\d/.])(\\d{1,2})/(\\d{1,2})(?![\\d/])"));
    return expression;
}

// Hours and minutes are limited by the pattern itself: "25:10" gives no match, not even 5:10,
// because a digit stands before the 5.
const QRegularExpression &timeOfDay()
{
    static const QRegularExpression expression =
        compiled(QStringLiteral("(?<![\\d:])([01]?\\d|2[0-3]):([0-5]\\d)(?::[0-5]\\d)?(?![\\d:])"));
    return expression;
}

const QRegularExpression &oneTimeCode()
{
    static const QRegularExpression expression =
        compiled(QStringLiteral("رمز\\s*(?:یکبار|یک\\s*بار|پویا|دوم|موقت)|یکبار\\s*مصرف|"
                                "کد\\s*(?:تایید|فعال\\s*سازی|امنیتی|ورود)|\\botp\\b"),
                 QRegularExpression::CaseInsensitiveOption);
    return expression;
}

// The parser asks this only when it has read no balance, so these words do not drop a message that
// states one.
const QRegularExpression &advertisement()
{
    static const QRegularExpression expression =
        compiled(QStringLiteral("لغو\\s*\\d|لغو\\s*عضویت|تبلیغ|جشنواره|قرعه\\s*کشی|جایزه|تخفیف|هدیه"));
    return expression;
}

const QRegularExpression &toman()
{
    static const QRegularExpression expression = compiled(QStringLiteral("تومان|تومن"));
    return expression;
}

bool tomanFollows(const QString &normalizedText, qsizetype numberEnd)
{
    qsizetype position = numberEnd;
    while (position < normalizedText.size() &&
           (normalizedText.at(position) == u' ' || normalizedText.at(position) == u'\n'))
        ++position;
    return toman()
        .match(normalizedText, position, QRegularExpression::NormalMatch,
               QRegularExpression::AnchorAtOffsetMatchOption)
        .hasMatch();
}

// The label is optional, so a bare number such as 5000 passes as well. "300,000" and "1405/02/03"
// do not, because comma and slash are outside the allowed characters.
bool isAccountLine(const QString &normalizedLine)
{
    static const QRegularExpression expression = compiled(QStringLiteral(
        "^(?:(?:شماره\\s*)?(?:حساب|سپرده|کارت)|از\\s*حساب|به\\s*حساب)?\\s*:?\\s*\\d[\\d.\\-*]*\\*?$"));
    return expression.match(normalizedLine.trimmed()).hasMatch();
}

bool startsMessage(const QString &normalizedLine)
{
    static const QRegularExpression opening = compiled(
        QStringLiteral("^(?:%1|%2|بانک|(?:شماره\\s*)?(?:حساب|سپرده))").arg(PaymentWords, ReceiptWords));
    static const QRegularExpression signedLine =
        compiled(QStringLiteral("^[+-]\\s?%1$").arg(numberPattern()));
    const QString line = normalizedLine.trimmed();
    // A card line follows the date in a purchase; it belongs to the message before it.
    if (line.startsWith(QStringLiteral("کارت")))
        return false;
    // isAccountLine() accepts card lines too, so the card test above has to come first.
    return opening.match(line).hasMatch() || signedLine.match(line).hasMatch() || isAccountLine(line) ||
           oneTimeCode().match(line).hasMatch();
}

bool hasDate(const QString &normalizedLine)
{
    return fullDate().match(normalizedLine).hasMatch() || compactDate().match(normalizedLine).hasMatch() ||
           monthDay().match(normalizedLine).hasMatch();
}

// Balance and withdrawable amount are cut from a copy first, or the sign in "مانده -45,000" and
// the kind word in "قابل برداشت 5,000" would pass for a movement.
bool hasAmount(const QString &normalizedLine)
{
    QString line = normalizedLine;
    line.remove(balance());
    line.remove(withdrawableAmount());
    return kindAmount().match(line).hasMatch() || labelledAmount().match(line).hasMatch() ||
           signedAmount().match(line).hasMatch();
}

AmountReading readAmount(const QString &number, double &amount)
{
    if (!bankGrouping(number))
        return AmountReading::BadGrouping;
    QString plain = number;
    plain.remove(u',');
    plain.remove(u'.');
    plain.remove(u' ');
    if (plain.size() > WriteChecks::AmountMaxDigits)
        return AmountReading::TooLong;
    amount = plain.toDouble();
    return AmountReading::Read;
}

} // namespace SmsPatterns
