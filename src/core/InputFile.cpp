/*
 * Turns a path into either the file's bytes or a Persian problem text. The checks run from
 * cheapest to dearest: open, file type, reported size, then the read itself. After QFile takes the
 * descriptor over, its destructor closes it on every return.
 */
#include "core/InputFile.h"

#include "core/SystemErrorText.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace InputFile {

namespace {

Contents refused(const QString &problem)
{
    return {QByteArray(), problem};
}

QString megabytes(qint64 maxBytes)
{
    // Whole division drops any fraction: 5242880 gives 5, 1572864 gives 1.
    return QStringLiteral("%1 مگابایت").arg(maxBytes / (1024 * 1024));
}

} // namespace

Contents read(const QString &path, qint64 maxBytes)
{
    const QString unreadable = QStringLiteral("فایل «%1» خوانده نشد: %2");
    // Opened without waiting, so that a named pipe with no writer cannot hold the program, and
    // examined through the descriptor itself, so that the file checked is the file read.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return refused(
            unreadable.arg(path, SystemErrorText::persian(QString::fromLocal8Bit(strerror(errno)))));
    QFile file;
    // AutoCloseHandle hands the descriptor over only on success, so a failed open still has to
    // close it here.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return refused(unreadable.arg(path, SystemErrorText::reason(file)));
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return refused(QStringLiteral("«%1» یک فایل معمولی نیست؛ فقط از فایل خوانده "
                                      "می‌شود.")
                           .arg(path));
    const QString tooLarge =
        QStringLiteral("فایل «%1» بزرگ‌تر از %2 است.").arg(path, megabytes(maxBytes));
    if (status.st_size > maxBytes)
        return refused(tooLarge);
    // The extra byte tells a file that grew past the limit from one exactly at it: both would
    // otherwise return maxBytes bytes.
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return refused(tooLarge);
    if (file.error() != QFileDevice::NoError)
        return refused(unreadable.arg(path, SystemErrorText::reason(file)));
    return {bytes, QString()};
}

} // namespace InputFile
