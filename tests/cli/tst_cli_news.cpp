/*
 * Judges the command line from outside, by exit code, standard output, standard error and what is
 * left in the data folder. Before each test a new TestEnv is built and its database opened once;
 * the test then prepares settings or servers in its own process, starts the command through
 * runCli(), and reads the outcome back from a fresh connection, the settings or the log files.
 * Settings have to be written before the run that depends on them. The tests that talk to a feed
 * server are skipped when its Python process does not start.
 */
#include "../core/news/FeedServer.h"
#include "../core/news/HostileFtpServer.h"
#include "CliRun.h"
#include "TestEnv.h"
#include "core/DataFolder.h"
#include "core/InstanceLock.h"
#include "core/Settings.h"
#include "core/hafez/HafezVerses.h"
#include "core/news/Feeds.h"
#include "core/news/NewsSettings.h"
#include "db/Database.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// fetch-news and import-hafez of the built kelvaro-cli, run on a data folder as a script would.
class TestCliNews : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fetchNewsStoresAndCounts();
    void fetchNewsWithoutServerOrWithTheWindowOpen();
    void fetchNewsWithoutTlsNeedsTheOption();
    void importHafezReplacesOrRefuses();

private:
    using Run = CliRun::Result;
    Run runCli(const QStringList &arguments) const;

    std::unique_ptr<TestEnv> m_env;
};

void TestCliNews::init()
{
    m_env = std::make_unique<TestEnv>();
    // Local on purpose of scope: this object is gone before a test starts its first command, and a
    // test that looks into the database opens its own connection named "check".
    Database db;
    m_env->openDatabase(db);
}

void TestCliNews::cleanup()
{
    m_env.reset();
}

TestCliNews::Run TestCliNews::runCli(const QStringList &arguments) const
{
    return CliRun::run(arguments, CliRun::environmentOf(*m_env));
}

void TestCliNews::fetchNewsStoresAndCounts()
{
    FeedServer server;
    if (!server.isRunning())
        QSKIP("python3 with pyftpdlib is not installed");
    // EF BB BF is the UTF-8 byte order mark. The last escape ends where it does because o and t
    // are not hex digits; a text starting with a to f would be read as part of the escape.
    server.addFile(u"1402-06-01.txt"_s, "\xEF\xBB\xBFone");
    server.addFile(u"1402-06-02.txt"_s, "\xEF\xBB\xBFtwo");
    // A name that climbs out of the folder, present in the listing beside the two files. It has to
    // show up on standard error, yet leave the exit code at 0 and the count at 2.
    server.addListedName(u"../../x"_s);
    Settings::setValue(Settings::Key::FeedHost, server.host());
    Settings::setValue(Settings::Key::FeedUser, u"kvr"_s);
    // The permission is stored beforehand, so the runs below need no --allow-plain-login.
    NewsSettings::rememberPlainLogin(server.host(), NewsSettings::PlainLogin::Allowed);

    const Run first = runCli({u"fetch-news"_s});
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.out, u"2\n"_s);
    QVERIFY2(first.err.contains(u"«../../x»"_s), qPrintable(first.err));
    // Both files are stored by now, so the count is 0; the refused name is met again, which gives
    // the notice log its second entry.
    const Run second = runCli({u"fetch-news"_s});
    QCOMPARE(second.exitCode, 0);
    QCOMPARE(second.out, u"0\n"_s);

    Database db(u"check"_s);
    db.open(databaseFilePath());
    QCOMPARE(Feeds::unreadCount(db), 2);
    // The refused name is in the notice log, twice (once per fetch), with the fetch's caption;
    // it is no fault, so there is no error log to offer the user at the next start.
    QVERIFY(!QFile::exists(dataFilePath(u"ErrorLog.log"_s)));
    QFile notices(dataFilePath(u"NoticeLog.log"_s));
    QVERIFY(notices.open(QIODevice::ReadOnly));
    const QString noticeLines = QString::fromUtf8(notices.readAll());
    QCOMPARE(noticeLines.count(u"«../../x»"_s), 2);
    QVERIFY(noticeLines.contains(u"; دریافت خبرنامه‌های جدید\r\n"_s));

    // With this password set the login fails: curl's code 67 means login denied. The run still
    // prints its count, 0, and exits with 2. It has to come after the check that no ErrorLog.log
    // exists, because this failure creates that file.
    Settings::setValue(Settings::Key::FeedPassword, u"lemons"_s);
    const Run refused = runCli({u"fetch-news"_s});
    QCOMPARE(refused.exitCode, 2);
    QCOMPARE(refused.out, u"0\n"_s);
    QVERIFY2(refused.err.contains(u"curl 67"_s), qPrintable(refused.err));
    // The failure is logged, with the fetch's caption.
    QFile log(dataFilePath(u"ErrorLog.log"_s));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(log.readAll());
    QVERIFY(lines.contains(u"curl 67"_s));
    QVERIFY(lines.contains(u"; دریافت خبرنامه‌های جدید\r\n"_s));
}

void TestCliNews::fetchNewsWithoutServerOrWithTheWindowOpen()
{
    const Run noServer = runCli({u"fetch-news"_s});
    QCOMPARE(noServer.exitCode, 2);
    QCOMPARE(noServer.err.trimmed(), NoNewsServerMessage);

    // With a host set the run gets past the missing-server message, so the refusal that follows
    // comes from the lock. The lock object lives to the end of the test and is held while the
    // command runs.
    Settings::setValue(Settings::Key::FeedHost, u"127.0.0.1:9"_s);
    InstanceLock window(dataFolder());
    QCOMPARE(window.acquire(), InstanceLock::Result::Acquired);
    const Run locked = runCli({u"fetch-news"_s});
    QCOMPARE(locked.exitCode, 2);
    QVERIFY(locked.err.contains(u"هم اکنون باز است"_s));
}

void TestCliNews::fetchNewsWithoutTlsNeedsTheOption()
{
    HostileFtpServer server(u"plain"_s);
    if (!server.isRunning())
        QSKIP("python3 is not installed");
    Settings::setValue(Settings::Key::FeedHost, server.host());

    const Run refused = runCli({u"fetch-news"_s});
    QCOMPARE(refused.exitCode, 2);
    QCOMPARE(refused.out, u"0\n"_s);
    QVERIFY2(refused.err.contains(u"--allow-plain-login"_s), qPrintable(refused.err));
    // The refusal must come before the password is sent, not after the server has answered it.
    QVERIFY(!server.commands().contains(u"PASS"_s));
    // A refused run stores no answer, so the question is still open for the next one.
    QCOMPARE(NewsSettings::plainLoginFor(server.host()), NewsSettings::PlainLogin::Unasked);

    const Run allowed = runCli({u"fetch-news"_s, u"--allow-plain-login"_s});
    QCOMPARE(allowed.exitCode, 0);
    QCOMPARE(allowed.out, u"1\n"_s);
    // Remembered for this server: the next run needs no option.
    const Run again = runCli({u"fetch-news"_s});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.out, u"0\n"_s);

    // The plain login is remembered by now, so exit code 2 here comes from the unknown option and
    // not from a refused login.
    QCOMPARE(runCli({u"fetch-news"_s, u"--plain"_s}).exitCode, 2);
}

void TestCliNews::importHafezReplacesOrRefuses()
{
    const QString good = m_env->filePath(u"good.txt"_s);
    const QString bad = m_env->filePath(u"bad.txt"_s);
    // The two files differ in their second heading: good runs 1, 2, while bad jumps from 1 to 5
    // and is to be refused with a message and no count.
    for (const auto &[path, text] : {std::pair{good, QByteArray("### 1\nالف\nب\n### 2\nج\nد\n")},
                                     std::pair{bad, QByteArray("### 1\nالف\nب\n### 5\nج\nد\n")}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const Run imported = runCli({u"import-hafez"_s, good});
    QCOMPARE(imported.exitCode, 0);
    QCOMPARE(imported.out, u"2\n"_s);
    const Run refused = runCli({u"import-hafez"_s, bad});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY(refused.out.isEmpty());
    QVERIFY(!refused.err.isEmpty());

    Database db(u"check"_s);
    db.open(databaseFilePath());
    QCOMPARE(HafezVerses::count(db), 2);
}

QTEST_GUILESS_MAIN(TestCliNews)
#include "tst_cli_news.moc"
