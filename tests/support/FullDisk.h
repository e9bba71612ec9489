#pragma once

#include <QString>
#include <QTemporaryDir>

// A folder on a filesystem of its own that takes no more data: a 64 KiB tmpfs, filled up to its
// last byte unless asked to stay empty. Writes there fail as on a full disk. Mounting needs root
// (and a system that lets it mount); ready() is false with the reason otherwise, for a QSKIP.
class FullDisk
{
public:
    enum class Fill
    {
        Full,  // every write fails
        Empty, // the first 64 KiB fit, anything longer fails on the way
    };

    explicit FullDisk(Fill fill = Fill::Full);
    ~FullDisk();

    bool ready() const { return m_mounted && m_reason.isEmpty(); }
    QString reason() const { return m_reason; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // The names of the files in the folder, the filler left out.
    QStringList files() const;

    static constexpr const char *FillerName = "filler";

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
};
