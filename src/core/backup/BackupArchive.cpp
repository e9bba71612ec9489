#include "core/backup/BackupArchive.h"

#include "db/DbError.h"

#include <QFile>

#include <zip.h>

#include <algorithm>
#include <memory>

namespace {

struct ArchiveCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;

struct FileCloser
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};
using FilePtr = std::unique_ptr<zip_file_t, FileCloser>;

QString archiveError(zip_t *archive)
{
    return QString::fromLocal8Bit(zip_strerror(archive));
}

QString openError(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// What one read asks libzip for: the entry grows by what actually inflates, never by what a
// header claims.
constexpr zip_int64_t ChunkSize = 1 << 20;

// Reads the whole entry in chunks, never past `size` (the size its header claims, already
// within the limit); Failed when the entry ends short of it, goes on past it, or its checksum
// does not match, which for an encrypted entry means a wrong password as often as damage.
enum class ReadEnd
{
    Complete,
    Failed,
    Stopped, // the inspector refused what it saw
};

ReadEnd readAll(zip_file_t *file, zip_uint64_t size, QByteArray &data, int &errorCode,
                const BackupArchive::Inspector &inspect)
{
    data.clear();
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    zip_uint64_t done = 0;
    errorCode = ZIP_ER_OK;
    while (true) {
        // One byte beyond the claim is enough to tell that the entry is longer than it says.
        const zip_uint64_t wanted = std::min<zip_uint64_t>(ChunkSize, size - done + 1);
        const zip_int64_t got = zip_fread(file, chunk.data(), wanted);
        // The checksum is checked when the end is read: that read returns 0, or an error.
        if (got < 0) {
            errorCode = zip_error_code_zip(zip_file_get_error(file));
            return ReadEnd::Failed;
        }
        if (got == 0)
            return done == size ? ReadEnd::Complete : ReadEnd::Failed;
        done += static_cast<zip_uint64_t>(got);
        if (done > size)
            return ReadEnd::Failed;
        if (inspect &&
            !inspect(QByteArrayView(chunk.constData(), static_cast<qsizetype>(got)), data.size())) {
            data.clear();
            return ReadEnd::Stopped;
        }
        data.append(chunk.constData(), static_cast<qsizetype>(got));
    }
}

// The index of the statement file, or -1.
zip_int64_t statementEntry(zip_t *archive)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char *name = zip_get_name(archive, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_GUESS);
        if (!name)
            continue;
        const QString text = QString::fromUtf8(name);
        if (!text.endsWith(u'/') && text.endsWith(QLatin1String(".brf"), Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

} // namespace

void BackupArchive::write(const QString &archivePath, const QString &entryName, const QString &sourcePath,
                          const QString &password, Encryption encryption, const QString &comment)
{
    const QString context = QStringLiteral("write archive ") + archivePath;
    int code = 0;
    ArchivePtr archive(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive)
        throw DbError(openError(code), context);
    zip_source_t *source = zip_source_file(archive.get(), QFile::encodeName(sourcePath).constData(), 0, -1);
    if (!source)
        throw DbError(archiveError(archive.get()), context);
    const QByteArray name = entryName.toUtf8();
    const zip_int64_t index =
        zip_file_add(archive.get(), name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        throw DbError(archiveError(archive.get()), context);
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    const QByteArray secret = password.toUtf8();
    const zip_uint16_t method = encryption == Encryption::Aes256 ? ZIP_EM_AES_256 : ZIP_EM_TRAD_PKWARE;
    const QByteArray remark = comment.toUtf8();
    // The fastest level: on a million rows it takes less than half the time of the default level
    // for about a third more bytes, and the backup waits for the compression alone.
    if (zip_set_file_compression(archive.get(), entry, ZIP_CM_DEFLATE, 1) < 0 ||
        zip_file_set_encryption(archive.get(), entry, method, secret.constData()) < 0 ||
        zip_set_archive_comment(archive.get(), remark.constData(), static_cast<zip_uint16_t>(remark.size())) <
            0)
        throw DbError(archiveError(archive.get()), context);
    if (zip_close(archive.get()) < 0)
        throw DbError(archiveError(archive.get()), context);
    // zip_close freed the archive.
    (void)archive.release();
}

BackupArchive::Entry BackupArchive::readBackupEntry(const QString &archivePath, const QStringList &passwords,
                                                    qint64 sizeLimit, const Inspector &inspect)
{
    Entry entry;
    if (!QFile::exists(archivePath)) {
        entry.status = Entry::Status::NotFound;
        return entry;
    }
    int code = 0;
    ArchivePtr archive(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        entry.status =
            code == ZIP_ER_OPEN || code == ZIP_ER_READ ? Entry::Status::NotFound : Entry::Status::NotZip;
        entry.detail = openError(code);
        return entry;
    }
    int commentLength = 0;
    if (const char *comment = zip_get_archive_comment(archive.get(), &commentLength, ZIP_FL_ENC_GUESS))
        entry.comment = QString::fromUtf8(comment, commentLength);
    if (zip_get_num_entries(archive.get(), 0) <= 0) {
        entry.status = Entry::Status::Empty;
        return entry;
    }
    const zip_int64_t found = statementEntry(archive.get());
    if (found < 0) {
        entry.status = Entry::Status::NoStatements;
        return entry;
    }
    const auto index = static_cast<zip_uint64_t>(found);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), index, 0, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        entry.status = Entry::Status::Corrupt;
        entry.detail = archiveError(archive.get());
        return entry;
    }
    entry.name = QString::fromUtf8(stat.name);
    if (stat.size > static_cast<zip_uint64_t>(sizeLimit)) {
        entry.status = Entry::Status::Corrupt;
        return entry;
    }
    const bool encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
    entry.status = encrypted ? Entry::Status::WrongPassword : Entry::Status::Corrupt;
    for (const QString &password : passwords) {
        const QByteArray secret = password.toUtf8();
        FilePtr file(zip_fopen_index_encrypted(archive.get(), index, 0, secret.constData()));
        if (!file) {
            const int error = zip_error_code_zip(zip_get_error(archive.get()));
            entry.detail = archiveError(archive.get());
            zip_error_clear(archive.get());
            if (error == ZIP_ER_WRONGPASSWD || error == ZIP_ER_NOPASSWD)
                continue;
            entry.status = Entry::Status::Corrupt;
            return entry;
        }
        int error = ZIP_ER_OK;
        const ReadEnd end = readAll(file.get(), stat.size, entry.data, error, inspect);
        if (end == ReadEnd::Stopped) {
            entry.status = Entry::Status::Refused;
            entry.usedPassword = password;
            return entry;
        }
        if (end == ReadEnd::Complete) {
            entry.status = Entry::Status::Ok;
            entry.usedPassword = password;
            entry.detail.clear();
            return entry;
        }
        entry.data.clear();
        // A checksum failure after a passed one-byte check is most likely the wrong password;
        // without encryption it can only be damage.
        if (!encrypted || (error != ZIP_ER_CRC && error != ZIP_ER_WRONGPASSWD)) {
            entry.status = Entry::Status::Corrupt;
            return entry;
        }
    }
    return entry;
}

QString BackupArchive::statusMessage(Entry::Status status)
{
    switch (status) {
    case Entry::Status::Ok:
        return {};
    case Entry::Status::NotFound:
        return QStringLiteral("فایل نسخه پشتیبان پیدا نشد یا قابل خواندن نیست.");
    case Entry::Status::NotZip:
        return QStringLiteral("فایل انتخاب شده نسخه پشتیبان نیست یا آسیب دیده است.");
    case Entry::Status::Empty:
        return QStringLiteral("فایل نسخه پشتیبان خالی است.");
    case Entry::Status::WrongPassword:
        return QStringLiteral("رمز فایل نسخه پشتیبان درست نیست.");
    case Entry::Status::Corrupt:
        return QStringLiteral("فایل نسخه پشتیبان آسیب دیده است و خوانده نمی شود.");
    case Entry::Status::NoStatements:
        return QStringLiteral("در فایل نسخه پشتیبان فایل اطلاعات (.brf) نیست.");
    case Entry::Status::Refused:
        return {};
    }
    return {};
}
