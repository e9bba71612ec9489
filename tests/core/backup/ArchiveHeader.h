#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

// Rewrites the size a one-entry archive claims for its entry's uncompressed content, everywhere
// the archive states it (the local header, the data descriptor after the data when there is one,
// and the central directory), so that the headers agree with each other and only the content
// tells the truth. False when the file is not laid out as such an archive.
namespace ArchiveHeader {

inline bool claimSize(const QString &archivePath, quint32 size)
{
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const auto at = [&bytes](qsizetype offset, int width) -> quint32 {
        return width == 2 ? qFromLittleEndian<quint16>(bytes.constData() + offset)
                          : qFromLittleEndian<quint32>(bytes.constData() + offset);
    };
    const auto put = [&bytes, size](qsizetype offset) {
        qToLittleEndian<quint32>(size, bytes.data() + offset);
    };
    if (bytes.size() < 30 || !bytes.startsWith("PK\x03\x04"))
        return false;
    put(22);
    if (at(6, 2) & 0x08) {
        // The data descriptor: signature, checksum, compressed size, uncompressed size.
        const qsizetype descriptor = 30 + at(26, 2) + at(28, 2) + at(18, 4);
        if (bytes.mid(descriptor, 4) != QByteArray("PK\x07\x08"))
            return false;
        put(descriptor + 12);
    }
    const qsizetype central = bytes.indexOf("PK\x01\x02");
    if (central < 0)
        return false;
    put(central + 24);
    return file.seek(0) && file.write(bytes) == bytes.size();
}

} // namespace ArchiveHeader
