#include "core/GroupPath.h"

#include "db/Database.h"

#include <QSet>
#include <QSqlQuery>

QString groupPath(Database &db, const QString &groupCode)
{
    QString path;
    QString code = groupCode;
    // A damaged tree whose parents form a loop would otherwise keep the walk going forever.
    QSet<QString> visited;
    while (!visited.contains(code)) {
        visited.insert(code);
        QSqlQuery query = db.exec(
            QStringLiteral(R"(Select GrpTitle, Parent From "Groups" Where GrpCode = ?)"), QVariantList{code});
        if (!query.next())
            break;
        const QString title = query.value(0).toString();
        path = path.isEmpty() ? title : title + u'/' + path;
        const QString parent = query.value(1).toString();
        if (parent == u"0")
            break;
        code = parent;
    }
    return path;
}
