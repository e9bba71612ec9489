#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

// The zip archive of a backup, through libzip: one entry, deflated and encrypted, and the
// user's description as the archive's comment.
namespace BackupArchive {

enum class Encryption
{
    // Traditional zip encryption: what the earlier program wrote and can read back.
    Traditional,
    // AES-256, for a password of the user's own.
    Aes256,
};

inline const QString DiskFullMessage = QStringLiteral("فضای خالی دیسک برای نوشتن فایل کافی نیست.");
inline const QString NotWritableMessage = QStringLiteral("اجازه نوشتن در این پوشه نیست.");

// The entry's content piece by piece: each call gives the next piece, an empty one at the end.
using Pieces = std::function<QByteArray()>;

// Writes the archive at archivePath holding, as entryName, what pieces gives. libzip encrypts
// and compresses the pieces as they come into a temporary file beside the archive, removes it on
// failure and renames it when complete; the archive is then opened again and synced to the disk.
// A failure therefore leaves neither a half-written archive nor a plain copy of the entry.
// Throws DbError: DiskFullMessage or NotWritableMessage when that is the cause, else libzip's
// message; an exception thrown by pieces is thrown again as it was. pieces is called on the
// caller's thread, while libzip deflates and encrypts on a thread of its own.
void write(const QString &archivePath, const QString &entryName, const Pieces &pieces,
           const QString &password, Encryption encryption, const QString &comment);

// The same with the content of the file at sourcePath.
void write(const QString &archivePath, const QString &entryName, const QString &sourcePath,
           const QString &password, Encryption encryption, const QString &comment);

struct Entry
{
    enum class Status
    {
        Ok,
        NotFound,              // the file cannot be opened for reading
        NotZip,                // not a zip archive, or one too damaged to list
        Empty,                 // an archive without entries
        WrongPassword,         // none of the passwords opens the entry
        Corrupt,               // the entry cannot be read to its end with a correct checksum
        UnsupportedEncryption, // encrypted in a way this build of libzip cannot decrypt
        NoStatements,          // no entry is a statement file (a name ending in ".brf")
        Refused,               // the caller's inspection stopped the read
    };

    Status status = Status::NotFound;
    QByteArray data; // the statement file's content when Ok (readBackupEntry only)
    qint64 size = 0; // its size and checksum as the archive records them
    quint32 checksum = 0;
    QString name;         // its name in the archive
    QString comment;      // the archive's comment
    QString usedPassword; // the password that opened it
    QString detail;       // libzip's message for a failure
};

// The largest statement file a restore reads. A restore streams the file, but readBackupEntry holds
// it whole, and the limit is also how long a restore may take: a million transactions make a few
// hundred megabytes, and 4 GiB leaves a household's data more than ten times that room while a zip
// bomb, or a header that lies about the size, stops there.
inline constexpr qint64 EntrySizeLimit = qint64(4) << 30;

// Looks at each piece of the entry as it inflates, `offset` bytes into it (0 starts the read
// again, with the next password); false stops the read (Status::Refused).
using Inspector = std::function<bool(QByteArrayView piece, qint64 offset)>;

// The archive's statement file, read to its end: the first entry whose name ends in ".brf" (in
// any letter case) and that is no folder. Backups hold that one entry; an archive zipped again
// from a folder holds the folder first, and an entry in front of the backup is no backup. It is
// tried with each password in turn (an unencrypted entry opens with any). About one wrong password in 128
// passes the traditional scheme's one-byte check, so only a complete read with a matching checksum counts as
// opened. An entry whose header claims more than sizeLimit, or that inflates to another size than its header
// claims, is Corrupt: it is read in chunks as it inflates, so memory never holds more than the claim, and the
// claim is never more than sizeLimit. `inspect` sees the data as it comes, so a file it refuses is never held
// whole; a wrong password that passes the one-byte check inflates to noise that fails within its first bytes,
// long before an inspection could refuse it.
Entry readBackupEntry(const QString &archivePath, const QStringList &passwords,
                      qint64 sizeLimit = EntrySizeLimit, const Inspector &inspect = {});

// The same without holding the content (data stays empty): `inspect` is all that sees it, one
// chunk of at most 1 MiB at a time, so memory does not grow with the entry. A restore reads the
// entry this way twice, to check it and to replay it.
Entry streamBackupEntry(const QString &archivePath, const QStringList &passwords, const Inspector &inspect,
                        qint64 sizeLimit = EntrySizeLimit);

// The Persian words for a failed read, naming the cause.
QString statusMessage(Entry::Status status);

} // namespace BackupArchive
