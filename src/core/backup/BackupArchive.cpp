#include "core/backup/BackupArchive.h"

#include "calendar/Clock.h"
#include "core/backup/PieceQueue.h"
#include "db/DbError.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QScopeGuard>

#include <zip.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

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
// does not match, which for an encrypted entry means a wrong password as often as damage. What
// was read is appended to `keep` (when given) unless the inspector refused it; `done` counts it.
enum class ReadEnd
{
    Complete,
    Failed,
    Stopped, // the inspector refused what it saw
};

ReadEnd readAll(zip_file_t *file, zip_uint64_t size, QByteArray *keep, zip_uint64_t &done, int &errorCode,
                const BackupArchive::Inspector &inspect)
{
    if (keep)
        keep->clear();
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    done = 0;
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
        const zip_uint64_t offset = done;
        done += static_cast<zip_uint64_t>(got);
        if (done > size)
            return ReadEnd::Failed;
        if (inspect && !inspect(QByteArrayView(chunk.constData(), static_cast<qsizetype>(got)),
                                static_cast<qint64>(offset))) {
            if (keep)
                keep->clear();
            return ReadEnd::Stopped;
        }
        if (keep)
            keep->append(chunk.constData(), static_cast<qsizetype>(got));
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

// PBKDF2 with HMAC-SHA1, as the WinZip AES scheme derives its keys from the password.
QByteArray deriveKey(const QByteArray &password, const QByteArray &salt, int iterations, int length)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha1, password);
    QByteArray key;
    for (quint32 block = 1; key.size() < length; ++block) {
        const char number[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        mac.reset();
        mac.addData(salt);
        mac.addData(number, 4);
        QByteArray round = mac.result();
        QByteArray sum = round;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(round);
            round = mac.result();
            for (qsizetype b = 0; b < sum.size(); ++b)
                sum[b] = char(sum.at(b) ^ round.at(b));
        }
        key += sum;
    }
    return key.left(length);
}

// An AES entry of the kind 7-Zip writes (AE-2) has no checksum, only the authentication code of
// its encrypted bytes, and records its checksum as 0; libzip 1.7 still compares the content's
// checksum with that 0, fails at the end, and does not tell a damaged entry from a whole one.
// The code is checked here over the stored bytes: salt, password check, encrypted content and
// the first ten bytes of HMAC-SHA1 over the content, keyed by the second key PBKDF2 gives.
bool aesEntryAuthenticates(zip_t *archive, const zip_stat_t &stat, const QByteArray &password)
{
    const int keyLength = stat.encryption_method == ZIP_EM_AES_128   ? 16
                          : stat.encryption_method == ZIP_EM_AES_192 ? 24
                                                                     : 32;
    const int saltLength = keyLength / 2;
    constexpr int CheckLength = 2;
    constexpr int CodeLength = 10;
    if (!(stat.valid & ZIP_STAT_COMP_SIZE) ||
        stat.comp_size < zip_uint64_t(saltLength + CheckLength + CodeLength))
        return false;
    FilePtr raw(zip_fopen_index(archive, stat.index, ZIP_FL_ENCRYPTED));
    if (!raw)
        return false;
    const auto readExactly = [&raw](zip_uint64_t count, const std::function<void(const QByteArray &)> &take) {
        QByteArray chunk;
        while (count > 0) {
            chunk.resize(qsizetype(std::min<zip_uint64_t>(count, ChunkSize)));
            const zip_int64_t got = zip_fread(raw.get(), chunk.data(), zip_uint64_t(chunk.size()));
            if (got <= 0)
                return false;
            chunk.resize(qsizetype(got));
            take(chunk);
            count -= zip_uint64_t(got);
        }
        return true;
    };
    QByteArray head;
    QByteArray code;
    const auto append = [](QByteArray &to) { return [&to](const QByteArray &part) { to += part; }; };
    if (!readExactly(zip_uint64_t(saltLength + CheckLength), append(head)))
        return false;
    const QByteArray keys = deriveKey(password, head.left(saltLength), 1000, 2 * keyLength + CheckLength);
    if (keys.right(CheckLength) != head.mid(saltLength))
        return false;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha1, keys.mid(keyLength, keyLength));
    const zip_uint64_t content = stat.comp_size - zip_uint64_t(saltLength + CheckLength + CodeLength);
    if (!readExactly(content, [&mac](const QByteArray &part) { mac.addData(part); }) ||
        !readExactly(CodeLength, append(code)))
        return false;
    return mac.result().left(CodeLength) == code;
}

} // namespace

namespace {

// The entry's bytes as libzip asks for them while it writes the archive, on the thread that
// compresses: piece after piece from the queue the caller's thread fills, so the whole entry is
// never held or written anywhere unencrypted. A failure of the caller cannot pass through
// libzip: the caller keeps it and throws it again once zip_close has failed.
struct PieceSource
{
    PieceQueue &queue;
    time_t modified;
    QByteArray piece;
    qsizetype used = 0;
    zip_error_t error;
};

zip_int64_t readPieces(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto &source = *static_cast<PieceSource *>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_READ: {
        if (source.used == source.piece.size()) {
            std::optional<QByteArray> next = source.queue.pop();
            if (!next) {
                zip_error_set(&source.error, ZIP_ER_READ, 0);
                return -1;
            }
            source.piece = std::move(*next);
            source.used = 0;
        }
        const auto count = std::min<zip_uint64_t>(length, source.piece.size() - source.used);
        std::memcpy(data, source.piece.constData() + source.used, count);
        source.used += static_cast<qsizetype>(count);
        return static_cast<zip_int64_t>(count);
    }
    case ZIP_SOURCE_STAT: {
        auto *stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &source.error);
        if (!stat)
            return -1;
        // The size is not known before the end: libzip then writes the sizes after the data.
        zip_stat_init(stat);
        stat->mtime = source.modified;
        stat->valid |= ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&source.error, data, length);
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&source.error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// Why the archive could not be written, in the words the user can act on where there are such
// words (a full disk, a folder without the right to write), else libzip's.
QString writeError(zip_error_t *error)
{
    if (zip_error_system_type(error) == ZIP_ET_SYS) {
        switch (zip_error_code_system(error)) {
        case ENOSPC:
        case EDQUOT:
            return BackupArchive::DiskFullMessage;
        case EACCES:
        case EPERM:
        case EROFS:
            return BackupArchive::NotWritableMessage;
        default:
            break;
        }
    }
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

// The archive just renamed into place is opened again and its one entry found, then made
// durable, so that a success is only reported for an archive that is whole on the disk.
void checkWritten(const QString &archivePath, const QString &context)
{
    int code = 0;
    ArchivePtr archive(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive || zip_get_num_entries(archive.get(), 0) != 1)
        throw DbError(BackupArchive::statusMessage(BackupArchive::Entry::Status::Corrupt), context);
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly) || ::fsync(file.handle()) != 0)
        throw DbError(file.errorString(), context);
}

} // namespace

void BackupArchive::write(const QString &archivePath, const QString &entryName, const Pieces &pieces,
                          const QString &password, Encryption encryption, const QString &comment)
{
    const QString context = QStringLiteral("write archive ") + archivePath;
    // Declared before the archive: libzip frees the source, and with it reads this, when the
    // archive is discarded. Four pieces in the queue keep the compressing thread fed while the
    // caller's thread reads the next ones.
    PieceQueue queue(4);
    PieceSource state{queue, static_cast<time_t>(Clock::now().toSecsSinceEpoch()), {}, 0, {}};
    zip_error_init(&state.error);
    const auto clearError = qScopeGuard([&state] { zip_error_fini(&state.error); });
    int code = 0;
    ArchivePtr archive(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive)
        throw DbError(openError(code), context);
    zip_source_t *source = zip_source_function(archive.get(), readPieces, &state);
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
    // libzip compresses and encrypts on a thread of its own while this one makes the pieces: the
    // pieces may need this thread (a database connection belongs to the thread that opened it),
    // and neither then waits for the other but for a full or an empty queue.
    int closed = -1;
    std::exception_ptr failure;
    {
        // libzip gives the archive the permissions a new file gets: with this mask, the user's alone.
        const mode_t previousMask = ::umask(077);
        const auto restoreMask = qScopeGuard([previousMask] { ::umask(previousMask); });
        std::thread compressing([&] {
            closed = zip_close(archive.get());
            queue.stop();
        });
        try {
            for (bool more = true; more;) {
                QByteArray piece = pieces();
                more = !piece.isEmpty();
                if (!queue.push(std::move(piece)))
                    break;
            }
        } catch (...) {
            failure = std::current_exception();
            queue.abandon();
        }
        compressing.join();
    }
    if (closed < 0) {
        if (failure)
            std::rethrow_exception(failure);
        throw DbError(writeError(zip_get_error(archive.get())), context);
    }
    // zip_close freed the archive.
    (void)archive.release();
    checkWritten(archivePath, context);
}

void BackupArchive::write(const QString &archivePath, const QString &entryName, const QString &sourcePath,
                          const QString &password, Encryption encryption, const QString &comment)
{
    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(file.errorString(), QStringLiteral("read ") + sourcePath);
    const Pieces pieces = [&file] {
        const QByteArray piece = file.read(ChunkSize);
        if (piece.isEmpty() && file.error() != QFileDevice::NoError)
            throw DbError(file.errorString(), QStringLiteral("read ") + file.fileName());
        return piece;
    };
    write(archivePath, entryName, pieces, password, encryption, comment);
}

namespace {

BackupArchive::Entry readEntry(const QString &archivePath, const QStringList &passwords, qint64 sizeLimit,
                               const BackupArchive::Inspector &inspect, bool keep)
{
    using BackupArchive::Entry;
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
    entry.size = static_cast<qint64>(stat.size);
    entry.checksum = (stat.valid & ZIP_STAT_CRC) ? stat.crc : 0;
    if (stat.size > static_cast<zip_uint64_t>(sizeLimit)) {
        entry.status = Entry::Status::Corrupt;
        return entry;
    }
    const bool encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
    const bool aes =
        encrypted && (stat.encryption_method == ZIP_EM_AES_128 || stat.encryption_method == ZIP_EM_AES_192 ||
                      stat.encryption_method == ZIP_EM_AES_256);
    const bool checksumRecorded = !aes || !(stat.valid & ZIP_STAT_CRC) || stat.crc != 0;
    // A libzip built without a cryptographic library cannot decrypt AES: no password would do.
    if (encrypted && !zip_encryption_method_supported(stat.encryption_method, 0)) {
        entry.status = Entry::Status::UnsupportedEncryption;
        return entry;
    }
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
        zip_uint64_t done = 0;
        const ReadEnd end =
            readAll(file.get(), stat.size, keep ? &entry.data : nullptr, done, error, inspect);
        if (end == ReadEnd::Stopped) {
            entry.status = Entry::Status::Refused;
            entry.usedPassword = password;
            return entry;
        }
        bool whole = end == ReadEnd::Complete;
        if (!whole && !checksumRecorded && error == ZIP_ER_CRC && done == stat.size) {
            file.reset();
            whole = aesEntryAuthenticates(archive.get(), stat, secret);
            if (!whole)
                error = ZIP_ER_CRC;
        }
        if (whole) {
            entry.status = Entry::Status::Ok;
            entry.usedPassword = password;
            entry.detail.clear();
            return entry;
        }
        entry.data.clear();
        // A wrong key that passes the one-byte check decrypts the entry to noise, which then fails
        // its checksum or does not inflate: most likely the wrong password. Without encryption,
        // or when the entry ends short of or past its stated size, it is damage.
        const bool noise = error == ZIP_ER_CRC || error == ZIP_ER_WRONGPASSWD ||
                           error == ZIP_ER_COMPRESSED_DATA || error == ZIP_ER_ZLIB;
        if (!encrypted || !noise) {
            entry.status = Entry::Status::Corrupt;
            return entry;
        }
    }
    return entry;
}

} // namespace

BackupArchive::Entry BackupArchive::readBackupEntry(const QString &archivePath, const QStringList &passwords,
                                                    qint64 sizeLimit, const Inspector &inspect)
{
    return readEntry(archivePath, passwords, sizeLimit, inspect, true);
}

BackupArchive::Entry BackupArchive::streamBackupEntry(const QString &archivePath,
                                                      const QStringList &passwords, const Inspector &inspect,
                                                      qint64 sizeLimit)
{
    return readEntry(archivePath, passwords, sizeLimit, inspect, false);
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
        return QStringLiteral(
            "فایل نسخه پشتیبان آسیب دیده است و خوانده نمی‌شود.");
    case Entry::Status::UnsupportedEncryption:
        return QStringLiteral("این نسخهٔ برنامه رمزگذاری فایل نسخه پشتیبان را "
                              "نمی‌شناسد.");
    case Entry::Status::NoStatements:
        return QStringLiteral("در فایل نسخه پشتیبان فایل اطلاعات (.brf) نیست.");
    case Entry::Status::Refused:
        return {};
    }
    return {};
}
