/*
 * Keeps the mapping from kinds of data to table columns, writes it as short text, reads that text
 * back and guesses it from a header row. Both text directions go through one table of key names
 * and member pointers, and the guess through a second table of header words. Columns count from 0
 * in memory and from 1 in the text, and a negative column means the kind is absent.
 */
#include "core/statements/StatementColumns.h"

#include "core/AsciiDigits.h"
#include "core/SearchKey.h"

#include <array>
#include <utility>

namespace {

// Pairs a name in the text form with the member it sets, so writing and reading cannot disagree on
// a name.
struct Key
{
    const char16_t *name;
    int StatementColumns::*column;
};

// The order here is the order of the parts in toText. A column added to the text form needs an
// entry, and the array's size must grow with it.
const std::array<Key, 7> Keys = {{
    {u"date", &StatementColumns::date},
    {u"desc", &StatementColumns::description},
    {u"amount", &StatementColumns::amount},
    {u"debit", &StatementColumns::debit},
    {u"credit", &StatementColumns::credit},
    {u"balance", &StatementColumns::balance},
    {u"ref", &StatementColumns::reference},
}};

// Header words, lower case, the most telling first: "مانده" before "مبلغ" would not matter, but
// "شماره پیگیری" must not be read as an amount.
struct Words
{
    int StatementColumns::*column;
    QStringList words;
};

// The order of the kinds decides where a header matches several: "Credit amount" holds words of
// both credit and amount, and credit stands earlier, so it becomes the credit column.
const QList<Words> &headerWords()
{
    // In searchKey()'s form, so that a bank's Arabic ي and ك and its capitals find them.
    static const QList<Words> words = {
        {&StatementColumns::reference,
         {QStringLiteral("پیگیری"), QStringLiteral("مرجع"), QStringLiteral("سند"),
          QStringLiteral("reference"), QStringLiteral("ref"), QStringLiteral("fitid")}},
        {&StatementColumns::balance,
         {QStringLiteral("مانده"), QStringLiteral("موجودی"), QStringLiteral("balance")}},
        {&StatementColumns::debit,
         {QStringLiteral("برداشت"), QStringLiteral("بدهکار"), QStringLiteral("debit"),
          QStringLiteral("withdrawal")}},
        {&StatementColumns::credit,
         {QStringLiteral("واریز"), QStringLiteral("بستانکار"), QStringLiteral("credit"),
          QStringLiteral("deposit")}},
        {&StatementColumns::date, {QStringLiteral("تاریخ"), QStringLiteral("date")}},
        {&StatementColumns::amount, {QStringLiteral("مبلغ"), QStringLiteral("amount")}},
        {&StatementColumns::description,
         {QStringLiteral("شرح"), QStringLiteral("توضیح"), QStringLiteral("بابت"),
          QStringLiteral("description"), QStringLiteral("narration"), QStringLiteral("payee"),
          QStringLiteral("memo")}},
    };
    return words;
}

} // namespace

// With date 0 and amount 3 set and the others negative, the result is "date=1,amount=4".
QString StatementColumns::toText() const
{
    QStringList parts;
    for (const Key &key : Keys)
        if (this->*key.column >= 0)
            parts << QStringLiteral("%1=%2").arg(QString::fromUtf16(key.name)).arg(this->*key.column + 1);
    return parts.join(u',');
}

// All or nothing: one part without "=", with an unknown name or with a number below 1 voids the
// whole text, so a typing error does not yield half a mapping. Empty text gives nothing as well.
// Parts may come in any order, and a name given twice takes its later number.
std::optional<StatementColumns> StatementColumns::fromText(const QString &text)
{
    StatementColumns columns;
    const QStringList parts = text.split(u',', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
    for (const QString &part : parts) {
        const qsizetype equals = part.indexOf(u'=');
        if (equals < 0)
            return std::nullopt;
        const QString name = part.left(equals).trimmed().toLower();
        bool ok = false;
        // The digits pass through asciiDigits first, because toInt reads ASCII digits.
        const int number = asciiDigits(part.mid(equals + 1).trimmed()).toInt(&ok);
        if (!ok || number < 1)
            return std::nullopt;
        bool known = false;
        for (const Key &key : Keys) {
            if (name == QString::fromUtf16(key.name)) {
                // Back to counting from 0: "amount=4" sets 3.
                columns.*key.column = number - 1;
                known = true;
            }
        }
        if (!known)
            return std::nullopt;
    }
    return columns;
}

// Goes through the header from its first cell on; kinds that no cell names keep their starting
// value.
StatementColumns StatementColumns::guess(const QStringList &header)
{
    StatementColumns columns;
    for (int i = 0; i < header.size(); ++i) {
        const QString cell = searchKey(header.at(i));
        // Skipped cells still count in i, so the columns after an empty header keep their true
        // position.
        if (cell.isEmpty())
            continue;
        for (const Words &kind : headerWords()) {
            bool found = false;
            // A word may stand anywhere in the cell, so longer headers such as "Transaction date"
            // match too.
            for (const QString &word : kind.words)
                found = found || cell.contains(word);
            if (found) {
                // The first matching column keeps its kind: with "Date" and "Value date" the date
                // stays at the first.
                if (columns.*kind.column < 0)
                    columns.*kind.column = i;
                // Leaves the search even when the kind was already taken, so a repeated header is
                // not handed to a later kind.
                break;
            }
        }
    }
    return columns;
}
