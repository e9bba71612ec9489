#include "core/statements/GroupSuggestion.h"

#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Words this short ("به", "از", a branch number) say nothing about the counterparty.
constexpr qsizetype ShortestTellingWord = 3;

QStringList wordsOf(const QString &title)
{
    static const QRegularExpression separators(QStringLiteral("[\\s\\-_/,.:;()]+"));
    QStringList words;
    for (const QString &word : title.toLower().split(separators, Qt::SkipEmptyParts))
        if (word.size() >= ShortestTellingWord)
            words << word;
    return words;
}

} // namespace

GroupSuggestion::GroupSuggestion(Database &db)
{
    QSqlQuery uses =
        db.exec(QStringLiteral("SELECT TransTitle, GrpCode FROM Transactions WHERE GrpCode IS NOT NULL "
                               "AND TransTitle <> '' ORDER BY TransDate, TransId"));
    qsizetype order = 0;
    while (uses.next()) {
        const QString title = uses.value(0).toString().trimmed();
        const Use use{sqlValueText(uses.value(1)), order++};
        m_byTitle.insert(title.toLower(), use);
        // A word seen with two groups ("خرید", "کارتی") tells nothing about the counterparty.
        for (const QString &word : wordsOf(title)) {
            const auto seen = m_byWord.constFind(word);
            m_byWord.insert(word, seen == m_byWord.cend() || seen->groupCode == use.groupCode ? use : Use{});
        }
    }
    QHash<QString, QPair<QString, QString>> groups; // code -> (title, parent code)
    QSqlQuery rows = db.exec(QStringLiteral(R"(SELECT GrpCode, GrpTitle, Parent FROM "Groups")"));
    while (rows.next())
        groups.insert(sqlValueText(rows.value(0)),
                      {rows.value(1).toString().trimmed(), sqlValueText(rows.value(2))});
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        QStringList path{it.value().first};
        QString parent = it.value().second;
        // A loop in the parents (damaged data) ends the walk instead of running forever.
        for (int depth = 0; !parent.isEmpty() && groups.contains(parent) && depth < 32; ++depth) {
            path.prepend(groups.value(parent).first);
            parent = groups.value(parent).second;
        }
        m_byPath.insert(path.join(u':').toLower(), it.key());
    }
}

QString GroupSuggestion::forTitle(const QString &title) const
{
    if (const auto it = m_byTitle.constFind(title.trimmed().toLower()); it != m_byTitle.cend())
        return it->groupCode;
    Use latest;
    for (const QString &word : wordsOf(title)) {
        const auto it = m_byWord.constFind(word);
        if (it != m_byWord.cend() && !it->groupCode.isEmpty() && it->order > latest.order)
            latest = *it;
    }
    return latest.groupCode;
}

QString GroupSuggestion::forCategory(const QString &category) const
{
    QStringList parts;
    // "Food:Groceries/Family": what follows the slash is a class, not a group.
    for (const QString &part : category.section(u'/', 0, 0).split(u':'))
        parts << part.trimmed();
    return m_byPath.value(parts.join(u':').toLower());
}
