#include "FullDisk.h"
#include "TestEnv.h"
#include "core/SystemErrorText.h"
#include "core/WholeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

// The one way the program writes a file at the user's request: whole or not at all, the user's
// only. The failures are real ones: /dev/full, and a small tmpfs that is full or fills on the way.
class TestWholeFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void replacesTheTargetWholeAndPrivate();
    void failureLeavesNothing_data();
    void failureLeavesNothing();
    void deviceIsWrittenInPlace();
    void libraryWritesTheTemporaryFileByName();
};

namespace {

const QString NoSpace = SystemErrorText::persian(QString::fromLocal8Bit(std::strerror(ENOSPC)));

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QVERIFY(file.setPermissions(permissions));
}

} // namespace

void TestWholeFileWriter::replacesTheTargetWholeAndPrivate()
{
    // A file that an older version or another program left readable by all becomes the user's.
    TestEnv env;
    const QString target = env.filePath(QStringLiteral("حساب.csv"));
    writeFile(target, "old", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const QStringList before = QDir(env.path()).entryList(QDir::Files | QDir::Hidden);

    WholeFileWriter file(target);
    QVERIFY(file.begin());
    QVERIFY(file.temporaryPath() != target);
    QCOMPARE(QFileInfo(file.temporaryPath()).absolutePath(), QFileInfo(target).absolutePath());
    file.write("new ");
    file.write(QByteArray(100000, 'x'));
    // Until the commit the old file is what a reader sees.
    QCOMPARE(readAll(target), QByteArray("old"));
    QVERIFY(file.commit());
    QCOMPARE(file.failure(), QString());

    QCOMPARE(readAll(target), "new " + QByteArray(100000, 'x'));
    QCOMPARE(QFile::permissions(target),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QCOMPARE(QDir(env.path()).entryList(QDir::Files | QDir::Hidden), before);

    // Through a link the file it points to is replaced, and the link stays.
    const QString link = env.filePath(QStringLiteral("link.csv"));
    QVERIFY(QFile::link(target, link));
    WholeFileWriter throughLink(link);
    QVERIFY(throughLink.begin());
    throughLink.write("linked");
    QVERIFY(throughLink.commit());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(target), QByteArray("linked"));
}

void TestWholeFileWriter::failureLeavesNothing_data()
{
    QTest::addColumn<int>("fill");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<int>("size");
    QTest::newRow("full disk, new file") << int(FullDisk::Fill::Full) << false << 10;
    QTest::newRow("fills on the way, new file") << int(FullDisk::Fill::Empty) << false << 200000;
    QTest::newRow("fills on the way, old file kept") << int(FullDisk::Fill::Empty) << true << 200000;
}

void TestWholeFileWriter::failureLeavesNothing()
{
    QFETCH(int, fill);
    QFETCH(bool, oldFile);
    QFETCH(int, size);
    FullDisk disk{FullDisk::Fill(fill)};
    if (!disk.ready())
        QSKIP(qPrintable(disk.reason()));
    const QString target = disk.filePath(QStringLiteral("report.pdf"));
    if (oldFile)
        writeFile(target, "old", QFile::ReadOwner | QFile::WriteOwner);

    WholeFileWriter file(target);
    QVERIFY(file.begin());
    // Written in pieces, as the PDF and PNG writers do: the failure is remembered to the end.
    for (int written = 0; written < size; written += 1000)
        file.write(QByteArray(1000, 'x'));
    QVERIFY(!file.commit());
    QCOMPARE(file.failure(), NoSpace);
    QCOMPARE(disk.files(), oldFile ? QStringList{QStringLiteral("report.pdf")} : QStringList());
    if (oldFile)
        QCOMPARE(readAll(target), QByteArray("old"));
}

void TestWholeFileWriter::deviceIsWrittenInPlace()
{
    // Renaming over /dev/full would replace the device with a file: a device is written in
    // place, and its failure reported all the same.
    WholeFileWriter full(QStringLiteral("/dev/full"));
    QVERIFY(full.begin());
    QCOMPARE(full.temporaryPath(), QStringLiteral("/dev/full"));
    full.write("x");
    QVERIFY(!full.commit());
    QCOMPARE(full.failure(), NoSpace);
    struct stat status;
    QCOMPARE(::stat("/dev/full", &status), 0);
    QVERIFY(S_ISCHR(status.st_mode));

    WholeFileWriter null(QStringLiteral("/dev/null"));
    QVERIFY(null.begin());
    null.write("x");
    QVERIFY(null.commit());

    TestEnv env;
    WholeFileWriter missing(env.filePath(QStringLiteral("no such folder/file.csv")));
    QVERIFY(!missing.begin());
    QVERIFY(!missing.failure().isEmpty());
    QVERIFY(!missing.commit());
}

void TestWholeFileWriter::libraryWritesTheTemporaryFileByName()
{
    TestEnv env;
    const QString target = env.filePath(QStringLiteral("book.xlsx"));
    {
        WholeFileWriter file(target);
        QVERIFY(file.begin());
        writeFile(file.temporaryPath(), "workbook", QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(file.commit());
    }
    QCOMPARE(readAll(target), QByteArray("workbook"));
    {
        // The library failed: no commit, and its half-written file goes with the writer.
        WholeFileWriter file(target);
        QVERIFY(file.begin());
        writeFile(file.temporaryPath(), "half", QFile::ReadOwner | QFile::WriteOwner);
    }
    QCOMPARE(readAll(target), QByteArray("workbook"));
    QCOMPARE(QDir(env.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("book.xlsx")});
}

QTEST_GUILESS_MAIN(TestWholeFileWriter)
#include "tst_wholefilewriter.moc"
