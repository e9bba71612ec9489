#pragma once

#include <QHash>
#include <QString>

class Database;

// The group a new row is likely to take, from what the user did before: the group of the last
// transaction with the same title, else the group last used with one of the title's words that
// has only ever gone with one group (the counterparty's name is among them), else nothing. Also the group a
// category of another program names ("Parent:Child" is the group Child under the top-level group Parent).
// Read once per import, so that a long statement asks the database nothing per row.
class GroupSuggestion
{
public:
    explicit GroupSuggestion(Database &db); // throws DbError

    // A GrpCode, or empty text.
    QString forTitle(const QString &title) const;
    QString forCategory(const QString &category) const;

private:
    struct Use
    {
        QString groupCode;
        qsizetype order = -1; // later uses are larger
    };
    QHash<QString, Use> m_byTitle;
    QHash<QString, Use> m_byWord;
    QHash<QString, QString> m_byPath; // "Parent:Child", lower case
};
