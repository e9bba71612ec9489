#pragma once

#include <QByteArray>
#include <QString>

// Reading a file the user names for an import. Only a regular file is read, and only up to a
// limit: a device (/dev/zero) would be read until memory runs out and a named pipe would keep
// the program waiting for a writer, so both are refused before any byte is read.
namespace InputFile {

struct Contents
{
    QByteArray bytes;
    QString problem; // the Persian reason the file was not read; empty when it was

    bool ok() const { return problem.isEmpty(); }
};

// The whole file, or the reason it was not read: missing or unreadable, not a regular file, or
// larger than maxBytes (checked again while reading, should it grow).
Contents read(const QString &path, qint64 maxBytes);

} // namespace InputFile
