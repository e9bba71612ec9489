/*
 * Mounts a tiny tmpfs over a temporary folder and stuffs it with one filler file. A failed step
 * leaves its reason in m_reason, which keeps ready() false.
 */
#include "FullDisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

FullDisk::FullDisk(Fill fill)
{
    if (::geteuid() != 0) {
        m_reason = QStringLiteral("a small tmpfs needs root to mount");
        return;
    }
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, "size=64k,mode=0700") !=
        0) {
        m_reason = QStringLiteral("mounting a tmpfs is not permitted here: ") +
                   QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_mounted = true;
    if (fill == Fill::Empty)
        return;
    // Unbuffered, so a write that does not fit shows in its return value at once.
    QFile filler(filePath(QString::fromLatin1(FillerName)));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_reason = filler.errorString();
        return;
    }
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // The last partial block too, so that not one byte is left.
    while (filler.write("x", 1) == 1) {
    }
}

FullDisk::~FullDisk()
{
    // Runs before m_dir is destroyed, so the folder is no longer a mount point when it is removed.
    // MNT_DETACH works even while files there are open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

QStringList FullDisk::files() const
{
    QStringList names = QDir(path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(QString::fromLatin1(FillerName));
    return names;
}
