/*
 * Reads the table Hafez by count, by place and by number. pick takes its draw as a function, so
 * the choice of place stays with the caller and randomPlace is one such draw.
 */
#include "core/hafez/HafezVerses.h"

#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QRandomGenerator>

qint64 HafezVerses::count(Database &db)
{
    return selectScalar(db, QStringLiteral("Hafez"), QStringLiteral("Count(*)")).toLongLong();
}

HafezVerses::Verse HafezVerses::pick(Database &db, const std::function<qint64(qint64)> &draw)
{
    const qint64 total = count(db);
    if (total == 0)
        return {};
    // Places start at 1 but OFFSET at 0: with poems 3, 7 and 9 stored, place 2 skips one row and
    // gives poem 7.
    const qint64 place = draw(total);
    QSqlQuery query = db.exec(
        QStringLiteral("SELECT IndexId, Title FROM Hafez ORDER BY IndexId LIMIT 1 OFFSET ?"), {place - 1});
    if (!query.next())
        return {};
    return {query.value(0).toInt(), query.value(1).toString()};
}

qint64 HafezVerses::randomPlace(qint64 count)
{
    return QRandomGenerator::global()->bounded(count) + 1;
}

QString HafezVerses::fullText(Database &db, int number)
{
    return lookupField(db, QStringLiteral("Hafez"), QStringLiteral("IndexId"), QStringLiteral("FullText"),
                       number);
}
