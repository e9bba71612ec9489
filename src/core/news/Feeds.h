#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

class Database;

// The stored newsletter messages (table Feeds). A message is identified by its file name on the
// publisher's server; reading one only marks it read. Every call throws DbError.
namespace Feeds {

struct Message
{
    QString fileName;
    QString text;
    bool read = false;

    // The first ten characters of the name are the message's date.
    QString dateText() const { return fileName.left(10); }
};

// Newest first: in descending order of the names, which begin with their date.
QList<Message> messages(Database &db);

// The names already stored, so that a fetch asks the server only for new ones.
QSet<QString> storedNames(Database &db);

// Stores a new unread message; false (and nothing written) when the name is already stored.
bool store(Database &db, const QString &fileName, const QString &text);

// store() of a downloaded file's bytes, decoded as decodeFeedText() says.
bool storeDownloaded(Database &db, const QString &fileName, const QByteArray &bytes);

void markRead(Database &db, const QString &fileName);

qint64 unreadCount(Database &db);

// The main window's notice: "n پیام دریافت شده دارید..."; empty when nothing is unread.
QString noticeText(qint64 unread);

} // namespace Feeds
