#include "calendar/PersianWords.h"

#include "calendar/SolarHijriCalendar.h"

#include <QStringList>

#include <array>

namespace {

// Follows a word whose last letter would otherwise join the "و" after it.
constexpr QChar NonJoiner(0x200C);
constexpr QChar And(u'و');

// The mark stays on the word even when no "و" follows, so the words of "1" end in U+200C and a
// comparison with plain text must allow for it.
QString joinable(const QString &word)
{
    return word + NonJoiner;
}

// Indexed by the digit; the empty entries are the digits that add no word in that position.
const std::array<QString, 10> &hundredsWords()
{
    static const std::array<QString, 10> words = {QString(),
                                                  QStringLiteral("صد"),
                                                  joinable(QStringLiteral("دویست")),
                                                  QStringLiteral("سیصد"),
                                                  QStringLiteral("چهارصد"),
                                                  QStringLiteral("پانصد"),
                                                  QStringLiteral("ششصد"),
                                                  QStringLiteral("هفتصد"),
                                                  QStringLiteral("هشتصد"),
                                                  QStringLiteral("نهصد")};
    return words;
}

// Tens digits 2-9; a tens digit of 1 reads the ten-plus-units words instead.
const std::array<QString, 10> &tensWords()
{
    static const std::array<QString, 10> words = {QString(),
                                                  QString(),
                                                  joinable(QStringLiteral("بیست")),
                                                  joinable(QStringLiteral("سی")),
                                                  joinable(QStringLiteral("چهل")),
                                                  joinable(QStringLiteral("پنجاه")),
                                                  joinable(QStringLiteral("شصت")),
                                                  QStringLiteral("هفتاد"),
                                                  QStringLiteral("هشتاد"),
                                                  QStringLiteral("نود")};
    return words;
}

const std::array<QString, 10> &unitsWords()
{
    static const std::array<QString, 10> words = {QString(),
                                                  joinable(QStringLiteral("یک")),
                                                  QStringLiteral("دو"),
                                                  joinable(QStringLiteral("سه")),
                                                  QStringLiteral("چهار"),
                                                  joinable(QStringLiteral("پنج")),
                                                  joinable(QStringLiteral("شش")),
                                                  joinable(QStringLiteral("هفت")),
                                                  joinable(QStringLiteral("هشت")),
                                                  joinable(QStringLiteral("نه"))};
    return words;
}

const std::array<QString, 10> &tenPlusUnitsWords()
{
    static const std::array<QString, 10> words = {
        QStringLiteral("ده"),     QStringLiteral("یازده"),  QStringLiteral("دوازده"), QStringLiteral("سیزده"),
        QStringLiteral("چهارده"), QStringLiteral("پانزده"), QStringLiteral("شانزده"), QStringLiteral("هفده"),
        QStringLiteral("هجده"),   QStringLiteral("نوزده")};
    return words;
}

// Keeps the result within 0 to 9, as it indexes the word tables; digitValue() gives -1 for a
// character that is not a digit. Decimal digits of other scripts count with their value.
int digitAt(const QString &digits, qsizetype i)
{
    const int value = digits.at(i).digitValue();
    return value < 0 || value > 9 ? 0 : value;
}

} // namespace

QString groupToWords(const QString &group)
{
    const QString padded = group.rightJustified(3, u'0');
    const int hundreds = digitAt(padded, 0);
    const int tens = digitAt(padded, 1);
    const int units = digitAt(padded, 2);
    QString words = hundredsWords()[hundreds];
    if (hundreds != 0 && tens != 0)
        words += And;
    if (tens == 1)
        return words + tenPlusUnitsWords()[units];
    words += tensWords()[tens];
    if (units != 0 && (tens != 0 || hundreds != 0))
        words += And;
    return words + unitsWords()[units];
}

QString numberToWords(const QString &digits)
{
    // Leading zeros say nothing of the amount ("0001" is one); left in, their empty groups would
    // still put a "و" before the first word.
    QString number = digits.left(NumberToWordsMaxDigits);
    qsizetype zeros = 0;
    while (zeros < number.size() && digitAt(number, zeros) == 0)
        ++zeros;
    number.remove(0, zeros);
    const qsizetype length = number.size();
    if (number.isEmpty())
        return QStringLiteral("صفر");
    // Each scale with the number of digits below it. "تريليون" ends in a joining letter like
    // "ميليون" and so carries the non-joiner; "ميليارد" and "هزار" do not.
    struct Scale
    {
        qsizetype digitsBelow;
        QString word;
    };
    static const std::array<Scale, 5> scales = {{{12, joinable(QStringLiteral("تریلیون"))},
                                                 {9, QStringLiteral("میلیارد")},
                                                 {6, joinable(QStringLiteral("میلیون"))},
                                                 {3, QStringLiteral("هزار")},
                                                 {0, QString()}}};
    QString words;
    QString rest = number;
    for (const Scale &scale : scales) {
        if (rest.size() <= scale.digitsBelow)
            continue;
        const QString group = groupToWords(rest.left(rest.size() - scale.digitsBelow));
        rest = rest.right(scale.digitsBelow);
        if (group.isEmpty())
            continue;
        // Whether a group is joined with "و" follows from the length of the whole number: in a
        // number without leading zeros the leading group always has words, so every later group
        // is joined.
        if (length > scale.digitsBelow + 3)
            words += And;
        words += group + scale.word;
    }
    return words;
}

bool solarHijriDateInWords(const QString &dateText, QString &words, QString &error)
{
    QString normalized;
    if (!normalizeSolarHijriText(dateText, normalized, error))
        return false;
    const QStringList parts = normalized.split(u'/');
    words = dayOrdinalWord(parts.at(2).toInt()) + u' ' + solarHijriMonthName(parts.at(1).toInt()) +
            QStringLiteral(" ماه  ") + numberToWords(QString::number(parts.at(0).toInt()));
    return true;
}
