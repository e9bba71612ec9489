/*
 * Reads the text of one INSERT statement into a table name, column names and typed values,
 * accepting nothing but literals as values. A single cursor moves forward through the text:
 * statement() asks for keywords, names, symbols and literals in order, and what does not fit is
 * thrown as Refused, which parse() turns into a reason. The caller's Head carries the opening of
 * an earlier statement from call to call, so a run of rows for one table goes straight to its
 * values.
 */
#include "core/backup/InsertStatementParser.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace {

// What stopped the parser; the whole statement is refused with it.
struct Refused
{
    QString reason;
};

// Holds a view of the text, not a copy, so the text must outlive the parser. The cursor starts at
// 0 and is not reset: one object reads one statement.
class Parser
{
public:
    explicit Parser(QStringView text) : m_text(text) {}

    InsertStatement statement(InsertStatementParser::Head *last)
    {
        InsertStatement result;
        result.values.reserve(16);
        // The comparison is exact, so a head that differs only in case or spacing is parsed in
        // full and then becomes the stored one. The stored text ends with the bracket after
        // VALUES, so both branches leave the cursor at the first value.
        if (last && !last->text.isEmpty() && m_text.startsWith(last->text)) {
            // The same text up to the values reads as the same table and columns.
            result.table = last->table;
            result.columns = last->columns;
            m_pos = last->text.size();
        } else {
            // Room for the columns of the widest table in one allocation.
            result.columns.reserve(16);
            expectKeyword(u"INSERT");
            expectKeyword(u"INTO");
            result.table = name(u"نام جدول");
            expectSymbol(u'(', u"«(» پس از نام جدول");
            do
                result.columns << name(u"نام ستون");
            while (takeSymbol(u','));
            expectSymbol(u')', u"«)» در پایان فهرست ستون‌ها");
            expectKeyword(u"VALUES");
            expectSymbol(u'(', u"«(» پس از values");
            // Stored only after the whole head was accepted; a refused head leaves the earlier one
            // in place.
            if (last)
                *last = {m_text.left(m_pos).toString(), result.table, result.columns};
        }
        do
            result.values << literal();
        while (takeSymbol(u','));
        expectSymbol(u')', u"«)» در پایان مقادیر");
        skipBlanks();
        // Even a closing ";" counts as extra text, so the caller has to pass the statement without
        // it.
        if (m_pos < m_text.size())
            throw Refused{QStringLiteral("متن اضافه پس از دستور: «%1»").arg(excerpt())};
        return result;
    }

private:
    static bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
    static bool isNameStart(QChar c)
    {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
    }
    static bool isNamePart(QChar c) { return isNameStart(c) || (c >= u'0' && c <= u'9'); }
    static bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    // Past the end this gives the null character, which equals none of the symbols, letters or
    // digits it is compared with, so callers need no bounds check of their own.
    QChar peek(qsizetype ahead = 0) const
    {
        return m_pos + ahead < m_text.size() ? m_text.at(m_pos + ahead) : QChar();
    }

    // Blanks between tokens. A comment is refused, not skipped: the backup writes none, and one
    // is how a second statement would hide behind the first.
    void skipBlanks()
    {
        while (m_pos < m_text.size() && isBlank(m_text.at(m_pos)))
            ++m_pos;
        // A single "-" passes, so -5 goes on to be read as a number while --5 is refused. This
        // runs only between tokens, so "--" inside a quoted text stays data.
        if ((peek() == u'-' && peek(1) == u'-') || (peek() == u'/' && peek(1) == u'*'))
            throw Refused{QStringLiteral("توضیح (comment) در دستور: «%1»").arg(excerpt())};
    }

    QString excerpt() const
    {
        const QStringView rest = m_text.mid(m_pos);
        return rest.size() > 40 ? rest.left(40).toString() + QStringLiteral("…") : rest.toString();
    }

    // A bare word at the cursor, without moving.
    QStringView wordAhead() const
    {
        // The run may be empty or begin with a digit; callers that need a real name check for
        // both.
        qsizetype end = m_pos;
        while (end < m_text.size() && isNamePart(m_text.at(end)))
            ++end;
        return m_text.mid(m_pos, end - m_pos);
    }

    void expectKeyword(QStringView keyword)
    {
        skipBlanks();
        const QStringView word = wordAhead();
        // The whole word is compared, so INSERTED does not pass for INSERT; case does not matter.
        if (word.compare(keyword, Qt::CaseInsensitive) != 0) {
            const QString found = word.isEmpty() ? excerpt() : word.toString();
            throw Refused{QStringLiteral("«%1» به جای %2").arg(found, keyword.toString())};
        }
        m_pos += word.size();
    }

    // Blanks are passed over even when the symbol is not there and the answer is false.
    bool takeSymbol(QChar symbol)
    {
        skipBlanks();
        if (peek() != symbol)
            return false;
        ++m_pos;
        return true;
    }

    void expectSymbol(QChar symbol, QStringView what)
    {
        if (!takeSymbol(symbol))
            throw Refused{QStringLiteral("%1 انتظار می‌رفت، نه «%2»")
                              .arg(what.toString(), excerpt())};
    }

    QString name(QStringView what)
    {
        skipBlanks();
        if (peek() == u'"') {
            QString result;
            ++m_pos;
            while (m_pos < m_text.size()) {
                const QChar c = m_text.at(m_pos++);
                if (c == u'"') {
                    // A doubled quote stands for one quote in the name: "a""b" gives a"b, and a
                    // quote followed by anything else ends the name.
                    if (peek() != u'"') {
                        // An empty name ("") leaves the loop and is refused like an unclosed one.
                        if (result.isEmpty())
                            break;
                        return result;
                    }
                    ++m_pos;
                }
                result += c;
            }
            throw Refused{QStringLiteral("%1 نادرست").arg(what.toString())};
        }
        const QStringView word = wordAhead();
        if (word.isEmpty() || !isNameStart(word.front()))
            throw Refused{QStringLiteral("%1 انتظار می‌رفت، نه «%2»")
                              .arg(what.toString(), excerpt())};
        m_pos += word.size();
        return word.toString();
    }

    QVariant literal()
    {
        skipBlanks();
        const QChar c = peek();
        if (c == u'\'')
            return quotedText();
        if (isDigit(c) || c == u'-' || c == u'+' || c == u'.')
            return number();
        if (c == u'(')
            throw Refused{QStringLiteral("زیرپرسش یا عبارت به جای مقدار: «%1»").arg(excerpt())};
        const QStringView word = wordAhead();
        // The quote must follow the X directly: X'0A' is a blob, while X '0A' falls through and is
        // refused.
        if ((word.compare(u"X", Qt::CaseInsensitive) == 0) && peek(1) == u'\'') {
            ++m_pos;
            return blob();
        }
        if (word.compare(u"NULL", Qt::CaseInsensitive) == 0) {
            m_pos += word.size();
            return QVariant();
        }
        if (!word.isEmpty()) {
            // From here on the value is refused whatever follows; the checks only choose the
            // message. The look past blanks leaves the cursor alone, so "random ()" is reported as
            // a function call too.
            qsizetype after = m_pos + word.size();
            while (after < m_text.size() && isBlank(m_text.at(after)))
                ++after;
            if (after < m_text.size() && m_text.at(after) == u'(')
                throw Refused{QStringLiteral("فراخوانی تابع «%1»").arg(word.toString())};
            if (word.compare(u"SELECT", Qt::CaseInsensitive) == 0)
                throw Refused{QStringLiteral("زیرپرسش به جای مقدار: «%1»").arg(excerpt())};
        }
        throw Refused{QStringLiteral("مقدار نادرست: «%1»").arg(excerpt())};
    }

    QVariant quotedText()
    {
        QString result;
        ++m_pos;
        while (m_pos < m_text.size()) {
            // Copies whole stretches between quotes instead of single characters. For 'it''s' it
            // takes "it", sees the second quote and adds one, then takes "s" and returns it's.
            const qsizetype close = m_text.indexOf(u'\'', m_pos);
            if (close < 0)
                break;
            result += m_text.mid(m_pos, close - m_pos);
            m_pos = close + 1;
            if (peek() != u'\'')
                return result;
            result += u'\'';
            ++m_pos;
        }
        // Also reached when the text ends in a doubled quote, as in 'abc'', because that pair is
        // data and closes nothing.
        throw Refused{QStringLiteral("متن بدون علامت پایان (')")};
    }

    QVariant blob()
    {
        ++m_pos; // the opening quote
        const qsizetype close = m_text.indexOf(u'\'', m_pos);
        if (close < 0)
            throw Refused{QStringLiteral("داده دودویی بدون علامت پایان (')")};
        const QStringView hex = m_text.mid(m_pos, close - m_pos);
        // QByteArray::fromHex skips characters that are not hex digits, so without this check a
        // damaged blob would come out shorter instead of being refused. An odd count of digits
        // would leave half a byte.
        const bool hexDigits = std::all_of(hex.begin(), hex.end(), [](QChar h) {
            return isDigit(h) || (h >= u'a' && h <= u'f') || (h >= u'A' && h <= u'F');
        });
        if (!hexDigits || hex.size() % 2 != 0)
            throw Refused{QStringLiteral("داده دودویی نادرست")};
        m_pos = close + 1;
        return QByteArray::fromHex(hex.toLatin1());
    }

    QVariant number()
    {
        const qsizetype start = m_pos;
        if (peek() == u'-' || peek() == u'+')
            ++m_pos;
        qsizetype digits = 0;
        while (isDigit(peek())) {
            ++m_pos;
            ++digits;
        }
        // Stays true only for a sign and digits. A point or an exponent makes the value a double
        // even when it is integral: 12 is a qlonglong, 12. and 1e2 are doubles.
        bool whole = true;
        if (peek() == u'.') {
            whole = false;
            ++m_pos;
            while (isDigit(peek())) {
                ++m_pos;
                ++digits;
            }
        }
        if (digits > 0 && (peek() == u'e' || peek() == u'E')) {
            whole = false;
            ++m_pos;
            if (peek() == u'-' || peek() == u'+')
                ++m_pos;
            qsizetype exponentDigits = 0;
            while (isDigit(peek())) {
                ++m_pos;
                ++exponentDigits;
            }
            // Clearing the count makes the test below refuse "1e" or "1e+", which have no exponent
            // digits.
            if (exponentDigits == 0)
                digits = 0;
        }
        // Refuses a lone sign or point, and also a number that runs into a name, such as 12ab,
        // instead of reading 12 and leaving the rest.
        if (digits == 0 || isNamePart(peek()))
            throw Refused{QStringLiteral("عدد نادرست: «%1»").arg(m_text.mid(start, 40).toString())};
        const QStringView written = m_text.mid(start, m_pos - start);
        if (whole) {
            // A whole number that does not fit falls through and is read as a double, so
            // 9223372036854775808 is kept approximately rather than refused.
            if (const std::optional<qlonglong> value = wholeNumber(written))
                return *value;
        }
        const QString text = written.toString();
        // from_chars reads "." whatever the locale; beyond the range of a double the value is
        // infinity or zero, as SQLite reads such a literal.
        const QByteArray latin = text.toLatin1();
        // from_chars accepts a leading minus but not a plus, so +1.5 is read from the 1.
        const char *first = latin.constData() + (latin.startsWith('+') ? 1 : 0);
        double value = 0;
        const std::errc error = std::from_chars(first, latin.constData() + latin.size(), value).ec;
        if (error == std::errc::result_out_of_range) {
            const bool negative = latin.startsWith('-');
            const bool tiny = latin.contains("e-") || latin.contains("E-");
            value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
            return negative ? -value : value;
        }
        return value;
    }

    // An optional sign and decimal digits, read without making a string of them; nothing when
    // the value lies beyond 64 bits.
    static std::optional<qlonglong> wholeNumber(QStringView text)
    {
        const bool negative = text.front() == u'-';
        const qsizetype first = negative || text.front() == u'+' ? 1 : 0;
        // The magnitude of the smallest qlonglong, one more than the largest.
        const quint64 limit = quint64(std::numeric_limits<qlonglong>::max()) + (negative ? 1 : 0);
        quint64 magnitude = 0;
        for (qsizetype i = first; i < text.size(); ++i) {
            const quint64 digit = quint64(text.at(i).unicode() - u'0');
            // Tests before multiplying, so the magnitude cannot pass the limit. For
            // 9223372036854775808 the last step holds 922337203685477580: without a sign the bound
            // is (limit - 8) / 10 = 922337203685477579, so it is refused; with a minus the limit
            // is one higher, the bound is 922337203685477580 and it fits.
            if (magnitude > (limit - digit) / 10)
                return std::nullopt;
            magnitude = magnitude * 10 + digit;
        }
        if (!negative)
            return qlonglong(magnitude);
        // The smallest value is returned by name because its magnitude does not fit a qlonglong
        // and could not be negated from one.
        return magnitude == limit ? std::numeric_limits<qlonglong>::min() : -qlonglong(magnitude);
    }

    QStringView m_text;
    qsizetype m_pos = 0;
};

} // namespace

InsertStatementParser::Result InsertStatementParser::parse(QStringView text, Head *last)
{
    // Only Refused is caught. On success the reason is empty; on refusal the statement is empty,
    // so nothing half-read reaches the caller.
    try {
        return {Parser(text).statement(last), {}};
    } catch (const Refused &refused) {
        return {{}, refused.reason};
    }
}
