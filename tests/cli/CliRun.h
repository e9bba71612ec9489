#pragma once

#include "TestEnv.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The built kelvaro-cli run from a test as a script would run it, and what it printed.
namespace CliRun {

struct Result
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The program's today in every test run (1405/10/15), so that no answer depends on the
// machine's clock; a test of another day sets KVR_TODAY itself.
inline constexpr char Today[] = "2027-01-05";

// The caller's environment pointed at the test's data folder and settings store, so that the
// program reads and writes the same data as the test and nothing of the user's, on Today.
inline QProcessEnvironment environmentOf(const TestEnv &env)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KVR_DATA_DIR"), env.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), env.filePath(QStringLiteral("settings")));
    environment.insert(QStringLiteral("KVR_TODAY"), QLatin1String(Today));
    return environment;
}

// Runs kelvaro-cli with arguments, input on its standard input (then closed, as at the end of a
// pipe) and workingFolder as its current folder when one is given. A program that does not
// start, crashes or is still running after a minute gives exit code -1 and nothing printed.
inline Result run(const QStringList &arguments,
                  const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                  const QByteArray &input = {}, const QString &workingFolder = {})
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(KVR_CLI_PATH), arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace CliRun
