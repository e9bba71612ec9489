#pragma once

// The newsletter tests' FTP server: feed_ftp_server.py beside this file, run by the system's
// python3 with pyftpdlib on a free port of 127.0.0.1, stopped with the fixture. Header only, so
// that the engine, window and command-line tests share it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

class FeedServer
{
public:
    enum class Mode
    {
        Serving,
        Silent
    };

    // The message folder exists unless the test asks for a server without it.
    enum class Folder
    {
        Present,
        Missing
    };

    explicit FeedServer(Mode mode = Mode::Serving, Folder folder = Folder::Present)
    {
        if (folder == Folder::Present)
            QDir(m_root.path()).mkpath(QStringLiteral("httpdocs/kvr/feed"));
        QStringList arguments{QStringLiteral(KVR_SOURCE_DIR "/tests/core/news/feed_ftp_server.py"),
                              m_root.path(), QStringLiteral("--extra-names"),
                              m_root.filePath(QStringLiteral(".extra-names"))};
        if (mode == Mode::Silent)
            arguments << QStringLiteral("--silent");
        QFile(m_root.filePath(QStringLiteral(".extra-names"))).open(QIODevice::WriteOnly);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(KVR_PYTHON_PATH), arguments);
        if (!m_process.waitForStarted(5000))
            return;
        while (m_port == 0 && m_process.waitForReadyRead(10000)) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("PORT "))
                m_port = line.mid(5).toInt();
        }
    }

    ~FeedServer()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // False when python3 or pyftpdlib is missing: the test then skips.
    bool isRunning() const { return m_port != 0; }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

    void addFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(m_root.filePath(QStringLiteral("httpdocs/kvr/feed/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A name the listing shows with no file behind it.
    void addListedName(const QString &name) const
    {
        QFile file(m_root.filePath(QStringLiteral(".extra-names")));
        QVERIFY(file.open(QIODevice::Append));
        file.write(name.toUtf8() + '\n');
    }

    QString rootPath() const { return m_root.path(); }

private:
    QTemporaryDir m_root;
    QProcess m_process;
    int m_port = 0;
};
