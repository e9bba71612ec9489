/*
 * Reads an amount in stages, each relying on the one before: the text is brought to plain letters
 * and digits, currency words and invisible characters go, the sign is taken off, and the role of
 * comma and point is decided from what remains. A character that fits none of this makes the
 * result empty, so a text cell is not mistaken for a number.
 */
#include "core/statements/StatementAmount.h"

#include "core/AsciiDigits.h"
#include "core/SearchKey.h"

#include <QStringList>

namespace StatementAmount {

namespace {

// Words banks write beside amounts, in searchKey()'s form: a bank's Arabic ي finds them too.
const QStringList CurrencyWords = {QStringLiteral("ریال"), QStringLiteral("تومان"), QStringLiteral("irr"),
                                   QStringLiteral("irt"), QStringLiteral("rials")};

} // namespace

std::optional<double> read(const QString &text)
{
    // Comes before the currency words are removed, because those are written in searchKey's form.
    QString amount = asciiDigits(searchKey(text));
    for (const QString &word : CurrencyWords)
        amount.remove(word);
    // Spaces, joiners and direction marks must go before the sign is looked for, as they may stand
    // at the ends of the text.
    amount.remove(u' ');
    amount.remove(QChar(0x00A0));
    amount.remove(QChar(0x200C));
    amount.remove(QChar(0x200E));
    amount.remove(QChar(0x200F));
    amount.replace(QChar(0x066C), u','); // Arabic thousands separator
    amount.replace(QChar(0x066B), u'.'); // Arabic decimal separator
    amount.replace(QChar(0x2212), u'-');
    if (amount.isEmpty())
        return std::nullopt;
    bool negative = false;
    if (amount.startsWith(u'(') && amount.endsWith(u')')) {
        negative = true;
        amount = amount.mid(1, amount.size() - 2);
    }
    // One sign is taken off; a second one, as in "--5", stays and is refused in the loop below.
    if (amount.startsWith(u'-') || amount.endsWith(u'-')) {
        negative = !negative;
        amount.remove(amount.startsWith(u'-') ? 0 : amount.size() - 1, 1);
    } else if (amount.startsWith(u'+') || amount.endsWith(u'+')) {
        amount.remove(amount.startsWith(u'+') ? 0 : amount.size() - 1, 1);
    }
    const qsizetype comma = amount.lastIndexOf(u',');
    const qsizetype point = amount.lastIndexOf(u'.');
    QChar decimal;
    if (comma >= 0 && point >= 0) {
        // "1,250.50" has its point last and gives 1250.50; "1.250,50" has its comma last and gives
        // the same.
        decimal = comma > point ? u',' : u'.';
    } else if (comma >= 0 || point >= 0) {
        const QChar only = comma >= 0 ? u',' : u'.';
        const qsizetype last = std::max(comma, point);
        // "12,500" has three digits after its comma and reads as 12500; "12,5" has one and reads
        // as 12.5.
        const bool grouping = amount.count(only) > 1 || amount.size() - last - 1 == 3;
        if (!grouping)
            decimal = only;
    }
    QString plain;
    for (const QChar c : std::as_const(amount)) {
        if (c.isDigit() && c.unicode() < 0x80)
            plain += c;
        else if (!decimal.isNull() && c == decimal)
            plain += u'.';
        else if (c != u',' && c != u'.')
            return std::nullopt;
    }
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // Catches what the loop lets through: no digits at all, or a decimal mark that occurs twice,
    // as in "1,2.3.4".
    if (!ok || plain.isEmpty())
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace StatementAmount
