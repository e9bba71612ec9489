/*
 * Both sides of a search are folded here, case first and then character by character, so callers
 * pass texts as typed.
 */
#include "core/SearchKey.h"

#include "db/SearchKeySql.h"

namespace {

QChar searchKeyChar(QChar ch)
{
    // The first matching pair wins, and its result is not folded again.
    for (const auto &[from, to] : SearchKeySql::foldedCharacters()) {
        if (ch == from)
            return to;
    }
    return ch;
}

} // namespace

QString searchKey(const QString &text)
{
    QString key = text.toCaseFolded();
    for (QChar &ch : key)
        ch = searchKeyChar(ch);
    return key;
}

bool searchKeyContains(const QString &text, const QString &pattern)
{
    return searchKey(text).contains(searchKey(pattern));
}
