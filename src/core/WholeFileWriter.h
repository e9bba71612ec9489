#pragma once

#include <QFile>
#include <QIODevice>
#include <QString>

// Writes a file whole or not at all, for every file the program writes at the user's request
// (exports, PDFs, pictures, saved poems). The bytes go to a temporary file beside the target,
// every write is checked, and only a complete file is renamed over the target; on any failure
// the temporary file is removed, the target is left as it was and failure() says why. The file
// is readable and writable by the user only (0600), whatever the target had before.
//
// A target that exists and is not a regular file (a device such as /dev/stdout) cannot be
// replaced by renaming: it is written in place, each write still checked.
//
// Qt's own save file reports a failed final flush as success and may copy a more open mode of
// the file it replaces, so the program does not use it.
class WholeFileWriter : public QIODevice
{
public:
    explicit WholeFileWriter(const QString &filePath);
    ~WholeFileWriter() override;

    // Makes the temporary file and opens this device on it; false with failure() when the folder
    // takes no file.
    bool begin();
    // The path to give a library that opens the file by its name (after begin()): the temporary
    // file's. commit() then renames what the library left there.
    QString temporaryPath() const;
    // Syncs, closes and renames. False with failure() when begin() failed, any write fell short,
    // the data could not be synced or closed, or the rename failed; nothing is left behind then.
    // A failed write needs no check of its own: it is remembered until here.
    bool commit();
    // Gives the write up: the temporary file is removed (also by the destructor without commit()).
    void discard();

    QString failure() const;
    bool isSequential() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    void fail(const QString &reason);

    QString m_target;
    QString m_temporary; // empty when writing in place
    QFile m_file;
    QString m_failure;
    bool m_done = false;
};
