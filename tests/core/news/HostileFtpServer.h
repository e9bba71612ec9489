#pragma once

// hostile_ftp_server.py beside this file, run by the system's python3 on a free port of
// 127.0.0.1: an FTP server that refuses TLS and, by its mode, never ends its listing, trickles
// its data or its replies, or behaves. It logs every command it receives. Header only, so that
// the engine, window and command-line tests share it.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class HostileFtpServer
{
public:
    explicit HostileFtpServer(const QString &mode)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(
            QStringLiteral(KVR_PYTHON_PATH),
            {QStringLiteral(KVR_SOURCE_DIR "/tests/core/news/hostile_ftp_server.py"), mode, logPath()});
        if (!m_process.waitForStarted(5000))
            return;
        while (m_port == 0 && m_process.waitForReadyRead(10000)) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("PORT "))
                m_port = line.mid(5).toInt();
        }
    }

    ~HostileFtpServer()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // False when python3 is missing: the test then skips.
    bool isRunning() const { return m_port != 0; }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

    // The command lines received so far, one a line.
    QString commands() const
    {
        QFile log(logPath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

private:
    QString logPath() const { return m_dir.filePath(QStringLiteral("commands.log")); }

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};
