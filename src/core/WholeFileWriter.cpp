#include "core/WholeFileWriter.h"

#include "core/SystemErrorText.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

WholeFileWriter::WholeFileWriter(const QString &filePath) : m_target(filePath) {}

WholeFileWriter::~WholeFileWriter()
{
    if (!m_done)
        discard();
}

bool WholeFileWriter::begin()
{
    QFileInfo target(m_target);
    // A link is written through, as a user who chose it means: the file it points to is replaced.
    if (target.isSymLink()) {
        m_target = target.symLinkTarget();
        target.setFile(m_target);
    }
    if (target.isDir()) {
        fail(systemReason(EISDIR));
        return false;
    }
    // A file the user may not write stays as it is, though its folder would let it be replaced.
    if (target.exists() && !target.isWritable()) {
        fail(systemReason(EACCES));
        return false;
    }
    if (target.exists() && !target.isFile()) {
        m_file.setFileName(m_target);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            fail(m_file.errorString());
            return false;
        }
    } else {
        // A hidden name beside the target, so that the rename stays on one filesystem.
        QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                 QStringLiteral(".XXXXXX"));
        if (!temporary.open()) {
            fail(temporary.errorString());
            return false;
        }
        temporary.setAutoRemove(false);
        m_temporary = temporary.fileName();
        temporary.close();
        m_file.setFileName(m_temporary);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
            !m_file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
            fail(m_file.errorString());
            discard();
            return false;
        }
    }
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

QString WholeFileWriter::temporaryPath() const
{
    return m_temporary.isEmpty() ? m_target : m_temporary;
}

bool WholeFileWriter::commit()
{
    if (m_done || !m_file.isOpen())
        return false;
    QIODevice::close();
    // Data that never reached the disk is a failed write too: a full disk may show only here.
    if (m_failure.isEmpty() && !m_temporary.isEmpty() && ::fsync(m_file.handle()) != 0 && errno != EINVAL)
        fail(systemReason(errno));
    m_file.close();
    if (m_failure.isEmpty() && m_file.error() != QFileDevice::NoError)
        fail(m_file.errorString());
    if (!m_failure.isEmpty()) {
        discard();
        return false;
    }
    if (!m_temporary.isEmpty()) {
        // rename() replaces the target in one step: a reader sees the old file or the new one.
        if (std::rename(QFile::encodeName(m_temporary).constData(),
                        QFile::encodeName(m_target).constData()) != 0) {
            fail(systemReason(errno));
            discard();
            return false;
        }
    }
    m_done = true;
    return true;
}

void WholeFileWriter::discard()
{
    if (isOpen())
        QIODevice::close();
    m_file.close();
    if (!m_temporary.isEmpty())
        QFile::remove(m_temporary);
    m_done = true;
}

QString WholeFileWriter::failure() const
{
    return SystemErrorText::persian(m_failure);
}

bool WholeFileWriter::isSequential() const
{
    return true;
}

qint64 WholeFileWriter::readData(char *, qint64)
{
    return -1;
}

qint64 WholeFileWriter::writeData(const char *data, qint64 size)
{
    if (!m_failure.isEmpty())
        return -1;
    // A short write is a failure: the file would miss its end.
    const qint64 written = m_file.write(data, size);
    if (written != size) {
        fail(m_file.error() != QFileDevice::NoError ? m_file.errorString() : systemReason(ENOSPC));
        return -1;
    }
    return written;
}

void WholeFileWriter::fail(const QString &reason)
{
    if (m_failure.isEmpty())
        m_failure = reason;
    setErrorString(m_failure);
}
