#include "core/search/FoldedTextSql.h"

#include "core/SearchKey.h"

#include <QList>

namespace {

// Every character searchKeyChar() changes, with what it becomes. The characters are fixed by the
// program, never typed by the user, so they are written into the statement as literals.
const QList<QPair<QChar, QChar>> &foldedCharacters()
{
    static const QList<QPair<QChar, QChar>> pairs = [] {
        QList<QPair<QChar, QChar>> all;
        const QList<char16_t> candidates = {u'\u064A', u'\u0649', u'\u0643', u'\u200C'};
        for (char16_t unit : candidates)
            all.append({QChar(unit), searchKeyChar(QChar(unit))});
        for (char16_t digit = 0; digit < 10; ++digit) {
            for (char16_t zero : {u'\u06F0', u'\u0660'})
                all.append({QChar(char16_t(zero + digit)), searchKeyChar(QChar(char16_t(zero + digit)))});
        }
        return all;
    }();
    return pairs;
}

bool hasAsciiLetter(const QString &text)
{
    for (QChar ch : text) {
        if (ch.unicode() < 128 && ch.isLetter())
            return true;
    }
    return false;
}

} // namespace

QString FoldedTextSql::foldedColumn(const QString &column, const QString &foldedPattern)
{
    QString expression = QStringLiteral("coalesce(%1, '')").arg(column);
    if (hasAsciiLetter(foldedPattern))
        expression = QStringLiteral("lower(%1)").arg(expression);
    for (const auto &[from, to] : foldedCharacters()) {
        if (foldedPattern.contains(to))
            expression =
                QStringLiteral("replace(%1, '%2', '%3')").arg(expression, QString(from), QString(to));
    }
    return expression;
}
