/*
 * Keeps the messages in the Feeds table, one row per file name, with the read state held as the
 * text '0' or '1'. storedNames() gives a fetch the names to leave out, and storeDownloaded()
 * decodes each new file and passes it to store(), which checks for the name and inserts the row in
 * one transaction. A row starts unread, and markRead() is what moves it out of unreadCount().
 */
#include "core/news/Feeds.h"

#include "core/news/FeedText.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

QList<Feeds::Message> Feeds::messages(Database &db)
{
    QSqlQuery query =
        db.exec(QStringLiteral(R"(SELECT FileName, "Text", UserRead FROM Feeds ORDER BY FileName DESC)"));
    QList<Message> rows;
    while (query.next())
        rows.append(
            {query.value(0).toString(), query.value(1).toString(), query.value(2).toString() == u'1'});
    return rows;
}

QSet<QString> Feeds::storedNames(Database &db)
{
    QSqlQuery query = db.exec(QStringLiteral("SELECT FileName FROM Feeds"));
    QSet<QString> names;
    while (query.next())
        names.insert(query.value(0).toString());
    return names;
}

bool Feeds::store(Database &db, const QString &fileName, const QString &text)
{
    // The news are no step (UndoJournal::UnrecordedTables): an undo never takes a message back
    // nor marks it unread.
    DbTransaction transaction(db);
    // The count comes back as text, so it is compared with "0". Anything else ends the call before
    // the insert, with the transaction uncommitted.
    const QString existing = selectScalar(db, QStringLiteral("Feeds"), QStringLiteral("Count(*)"),
                                          QStringLiteral("FileName = ?"), {fileName});
    if (existing != QLatin1String("0"))
        return false;
    execSql(db, QStringLiteral(R"(INSERT INTO Feeds (FileName, "Text", UserRead) VALUES (?, ?, '0'))"),
            {fileName, text});
    transaction.commit();
    return true;
}

bool Feeds::storeDownloaded(Database &db, const QString &fileName, const QByteArray &bytes)
{
    return store(db, fileName, decodeFeedText(bytes));
}

void Feeds::markRead(Database &db, const QString &fileName)
{
    // A name that isn't stored matches no row, and marking a message twice leaves it as it was.
    execSql(db, QStringLiteral("UPDATE Feeds SET UserRead = '1' WHERE FileName = ?"), {fileName});
}

qint64 Feeds::unreadCount(Database &db)
{
    return selectScalar(db, QStringLiteral("Feeds"), QStringLiteral("Count(*)"),
                        QStringLiteral("UserRead = '0'"))
        .toLongLong();
}

QString Feeds::noticeText(qint64 unread)
{
    return unread > 0 ? QString::number(unread) + QStringLiteral(" پیام دریافت شده دارید...") : QString();
}
