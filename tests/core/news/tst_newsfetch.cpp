/*
 * Checks the newsletter fetch against FTP server processes started on this machine, and the
 * helpers for names, decoding and wording without a server. A fetch test starts its server, skips
 * when no port was reported, and hands NewsFetch::run a source, the names to pass over and a
 * callback that takes each accepted file. It then compares the returned Outcome with what Feeds
 * holds in the test's own database. The hostile server's command log also shows what was sent over
 * the wire.
 */
#include "FeedServer.h"
#include "HostileFtpServer.h"
#include "TestEnv.h"
#include "core/news/FeedName.h"
#include "core/news/FeedText.h"
#include "core/news/Feeds.h"
#include "core/news/NewsFetch.h"
#include "core/news/NewsSettings.h"
#include "db/Database.h"
#include "net/FtpFeedSource.h"

#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;

// Fetching the newsletter from a real FTP server on 127.0.0.1: only new names, plain names and
// small files are taken, texts are decoded by their byte-order mark or as UTF-8, failures end
// the fetch with curl's reason while what was stored stays, a server that never stops sending is
// cut off, and a server without TLS gets no password unless plain login was allowed for it.
class TestNewsFetch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namesFromTheServerAreCheckedBeforeUse_data();
    void namesFromTheServerAreCheckedBeforeUse();
    void textDecodedByMarkOrAsUtf8_data();
    void textDecodedByMarkOrAsUtf8();

    void onlyNewNamesAndNothingTheSecondTime();
    void emptyFolderStoresNothing();
    void unsafeNamesAndLargeFilesAreRefused();
    void failuresEndTheFetchWithTheirReason_data();
    void failuresEndTheFetchWithTheirReason();
    void silentServerTimesOut();
    void endlessOrTricklingServerIsCutOff_data();
    void endlessOrTricklingServerIsCutOff();
    void noPasswordWithoutTlsUnlessAllowed();
    void summarySaysWhatArrived();
    void noticeCountsUnreadMessages();

private:
    // Logs in as kvr; the default password is the one the server accepts, so a test passes another
    // to be turned away.
    NewsFetch::Outcome fetch(const FeedServer &server, const QString &password = u"tangerines"_s);

    // Both are created by init() and deleted by cleanup(), so they are valid just for the length
    // of one test or data row.
    TestEnv *m_env = nullptr;
    Database *m_db = nullptr;
};

// QTest calls this before each test function and before each row of its data, so no row sees
// messages stored by another.
void TestNewsFetch::init()
{
    m_env = new TestEnv;
    m_db = new Database;
    m_env->openDatabase(*m_db);
}

// QTest runs this after failed and skipped tests too. The database goes first because it was
// opened through the environment.
void TestNewsFetch::cleanup()
{
    delete m_db;
    delete m_env;
}

NewsFetch::Outcome TestNewsFetch::fetch(const FeedServer &server, const QString &password)
{
    // The test server has no TLS.
    FtpFeedSource source({server.host(), u"kvr"_s, password, NewsSettings::PlainLogin::Allowed});
    // The stored names are read from the database on each call, so a second fetch in the same test
    // knows what the first one stored. The callback writes each message as it is handed over.
    return NewsFetch::run(
        source, Feeds::storedNames(*m_db),
        [this](const QString &name, const QByteArray &bytes) { Feeds::storeDownloaded(*m_db, name, bytes); });
}

void TestNewsFetch::namesFromTheServerAreCheckedBeforeUse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("dated name") << u"1402-05-01.txt"_s << true;
    QTest::newRow("Persian name") << u"1402-05-02 خبر.txt"_s << true;
    // This row and the next fix the limit: a name of 30 characters passes and one of 31 does not.
    QTest::newRow("30 characters") << QString(30, u'a') << true;
    QTest::newRow("31 characters") << QString(31, u'a') << false;
    QTest::newRow("climbs out") << u"../../x"_s << false;
    QTest::newRow("absolute") << u"/abs"_s << false;
    // A backslash separates folders on Windows and is an ordinary character elsewhere; the name
    // must be refused on either.
    QTest::newRow("backslash folder") << u"..\\x"_s << false;
    QTest::newRow("dot dot") << u".."_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("line break") << u"a\nb"_s << false;
}

void TestNewsFetch::namesFromTheServerAreCheckedBeforeUse()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    // refusal() gives the reason for turning a name down, so an empty string means the name is
    // accepted.
    QCOMPARE(FeedName::refusal(name).isEmpty(), accepted);
}

void TestNewsFetch::textDecodedByMarkOrAsUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // "سلام" is D3 E1 C7 E3 in Windows-1256; "ی" (U+06CC) is 3 bytes in UTF-8: DB 8C.
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF\xD8\xB3\xDB\x8C") << u"سی"_s;
    // With no mark, bytes that form whole UTF-8 sequences are read as UTF-8. The line break must
    // come through as CR LF, not be turned into LF.
    QTest::newRow("UTF-8 without mark") << QByteArray("\xD8\xB3\xDB\x8C\r\nA") << u"سی\r\nA"_s;
    QTest::newRow("ASCII") << QByteArray("it's") << u"it's"_s;
    // Six bytes: the mark FF FE, then two letters with the low byte first, so 33 06 is U+0633 and
    // CC 06 is U+06CC. The next row holds the same letters with the high byte first.
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE\x33\x06\xCC\x06", 6) << u"سی"_s;
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\x06\x33\x06\xCC", 6) << u"سی"_s;
    // D3 opens a two-byte UTF-8 sequence, but E1 cannot continue one, so the bytes are not UTF-8
    // and are read as Windows-1256.
    QTest::newRow("Windows-1256") << QByteArray("\xD3\xE1\xC7\xE3\r\nA") << u"سلام\r\nA"_s;
    // "ہ" (U+06C1) is C0 in Windows-1256, a byte UTF-8 never uses; "آ" C2 would start a two-byte
    // UTF-8 sequence, but "ب" C8 cannot continue one.
    QTest::newRow("Windows-1256 lone high byte") << QByteArray("\xC0") << u"\u06C1"_s;
    QTest::newRow("Windows-1256 false start") << QByteArray("\xC2\xC8") << u"آب"_s;
    // Valid UTF-8 up to a cut sequence at the end is not UTF-8.
    // Windows-1256 reads D8 B3 DB as "ط", "³" and "غ".
    QTest::newRow("cut UTF-8") << QByteArray("\xD8\xB3\xDB") << u"ط\u00B3غ"_s;
}

void TestNewsFetch::textDecodedByMarkOrAsUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeFeedText(bytes), text);
}

// Three files are on the server and one of their names is already stored, so the first fetch takes
// two and the second none.
void TestNewsFetch::onlyNewNamesAndNothingTheSecondTime()
{
    FeedServer server;
    if (!server.isRunning())
        QSKIP("python3 with pyftpdlib is not installed");
    server.addFile(u"1402-01-01.txt"_s, "\xEF\xBB\xBFold on the server");
    server.addFile(u"1402-02-01.txt"_s, "\xEF\xBB\xBFit's new");
    server.addFile(u"1402-03-01.txt"_s, "\xD3\xE1\xC7\xE3");
    // The stored text differs from the server's file of the same name, so downloading it again
    // would show in the comparison below.
    Feeds::store(*m_db, u"1402-01-01.txt"_s, u"stored before"_s);

    const NewsFetch::Outcome first = fetch(server);
    QVERIFY2(!first.failed, qPrintable(first.notes.join(u'\n')));
    QCOMPARE(first.received, 2);
    // Messages come newest first, so index 0 is the file of 1402-03-01 and index 2 the one stored
    // before the fetch.
    const QList<Feeds::Message> messages = Feeds::messages(*m_db);
    QCOMPARE(messages.size(), 3);
    QCOMPARE(messages.at(0).fileName, u"1402-03-01.txt"_s);
    QCOMPARE(messages.at(0).text, u"سلام"_s);
    QCOMPARE(messages.at(1).text, u"it's new"_s);      // the quote kept, no mark
    QCOMPARE(messages.at(2).text, u"stored before"_s); // not fetched again

    // Finding nothing new is a success with a count of 0, not a failure.
    const NewsFetch::Outcome second = fetch(server);
    QVERIFY(!second.failed);
    QCOMPARE(second.received, 0);
    QCOMPARE(Feeds::messages(*m_db).size(), 3);
}

// A folder that exists but lists nothing is an ordinary success: no failure, no note, nothing
// unread. The missing folder is tested among the failures.
void TestNewsFetch::emptyFolderStoresNothing()
{
    FeedServer server;
    if (!server.isRunning())
        QSKIP("python3 with pyftpdlib is not installed");
    const NewsFetch::Outcome outcome = fetch(server);
    QVERIFY2(!outcome.failed, qPrintable(outcome.notes.join(u'\n')));
    QCOMPARE(outcome.received, 0);
    QVERIFY(outcome.notes.isEmpty());
    QCOMPARE(Feeds::unreadCount(*m_db), 0);
}

// Six names are listed: two that leave the folder, one too long, one file too large, and two that
// are taken. A refused name must not stop the fetch from reaching the ones after it.
void TestNewsFetch::unsafeNamesAndLargeFilesAreRefused()
{
    FeedServer server;
    if (!server.isRunning())
        QSKIP("python3 with pyftpdlib is not installed");
    // These two names contain slashes, so they cannot be files in the folder and are added to the
    // listing alone.
    server.addListedName(u"../../x"_s);
    server.addListedName(u"/abs"_s);
    // 11 characters of date and dash, 25 of filler and 4 of ending make 40, ten more than a name
    // may have.
    const QString longName = u"1402-04-01-"_s + QString(25, u'n') + u".txt"_s; // 40 characters
    QCOMPARE(longName.size(), 40);
    server.addFile(longName, "too long a name");
    server.addFile(u"1402-04-02.txt"_s, QByteArray(100 * 1024, 'a'));
    // A file of exactly MaxMessageBytes is still accepted, so the limit is inclusive.
    server.addFile(u"1402-04-03.txt"_s, QByteArray(NewsFetch::MaxMessageBytes, 'b')); // just fits
    server.addFile(u"1402-04-04.txt"_s, "kept");

    const NewsFetch::Outcome outcome = fetch(server);
    QVERIFY2(!outcome.failed, qPrintable(outcome.notes.join(u'\n')));
    QCOMPARE(outcome.received, 2);
    const QList<Feeds::Message> messages = Feeds::messages(*m_db);
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.at(0).fileName, u"1402-04-04.txt"_s);
    // The file is plain ASCII, one character to a byte, so the text's length equals the file's
    // size and shows that nothing was cut off.
    QCOMPARE(messages.at(1).text.size(), NewsFetch::MaxMessageBytes);
    // Skips are the publisher's doing, not faults: none is a note for the error log.
    QVERIFY(outcome.notes.isEmpty());
    // The four refusals are listed in skipped, and the loop below looks for each name there, so
    // the user can be told which files were passed over.
    QCOMPARE(outcome.skipped.size(), 4);
    const QString skipped = outcome.skipped.join(u'\n');
    for (const QString &name : {u"../../x"_s, u"/abs"_s, longName, u"1402-04-02.txt"_s})
        QVERIFY2(skipped.contains(name), qPrintable(name));
}

void TestNewsFetch::failuresEndTheFetchWithTheirReason_data()
{
    QTest::addColumn<bool>("folderPresent");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("reason");
    // curl's code 67 is a denied login and 9 a denied change of folder. Each row has one fault
    // alone: the folder exists in the first and the password is right in the second.
    QTest::newRow("wrong password") << true << u"lemons"_s << u"curl 67"_s;
    QTest::newRow("missing folder") << false << u"tangerines"_s << u"curl 9"_s;
}

void TestNewsFetch::failuresEndTheFetchWithTheirReason()
{
    QFETCH(bool, folderPresent);
    QFETCH(QString, password);
    QFETCH(QString, reason);
    FeedServer server(FeedServer::Mode::Serving,
                      folderPresent ? FeedServer::Folder::Present : FeedServer::Folder::Missing);
    if (!server.isRunning())
        QSKIP("python3 with pyftpdlib is not installed");
    Feeds::store(*m_db, u"1402-01-01.txt"_s, u"stays"_s);
    const NewsFetch::Outcome outcome = fetch(server, password);
    QVERIFY(outcome.failed);
    // A fetch ended by an error must not be reported as one the user stopped; summary() words the
    // two differently.
    QVERIFY(!outcome.cancelled);
    QCOMPARE(outcome.notes.size(), 1);
    QVERIFY2(outcome.notes.first().contains(reason), qPrintable(outcome.notes.first()));
    // The message stored before the failed fetch is still there and nothing was added.
    QCOMPARE(Feeds::messages(*m_db).size(), 1);
}

// The silent server does start and report its port, so the test is not skipped; the fetch itself
// has to give up. Code 28 is curl's time-out.
void TestNewsFetch::silentServerTimesOut()
{
    FeedServer server(FeedServer::Mode::Silent);
    if (!server.isRunning())
        QSKIP("python3 is not installed");
    QElapsedTimer clock;
    clock.start();
    const NewsFetch::Outcome outcome = fetch(server);
    QVERIFY(outcome.failed);
    QVERIFY2(outcome.notes.constLast().contains(u"curl 28"_s), qPrintable(outcome.notes.constLast()));
    // One 5 s time-out, not the system's minutes of waiting.
    QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
}

void TestNewsFetch::endlessOrTricklingServerIsCutOff_data()
{
    QTest::addColumn<QString>("mode");
    // The limits are long, and the rows carry the L suffix because QTest requires each value to
    // have exactly its column's type.
    QTest::addColumn<long>("stallSeconds");
    QTest::addColumn<long>("transferSeconds");
    QTest::addColumn<QString>("reason");
    // Limits shortened so that each case ends within seconds; what is checked is which limit
    // ended it, not when.
    QTest::newRow("endless listing") << u"endless-listing"_s << 60L << 600L
                                     << QString::number(FtpFeedSource::MaxListingBytes);
    // With the other limit 600 s away, the 1 s stall limit must be what ends this case and the
    // next. The replies case turns this round: 60 s for a stall, 2 s for the transfer.
    QTest::newRow("trickling listing") << u"trickle-listing"_s << 1L << 600L << u"curl 28"_s;
    QTest::newRow("trickling message") << u"trickle-file"_s << 1L << 600L << u"curl 28"_s;
    QTest::newRow("trickling replies") << u"trickle-reply"_s << 60L << 2L << u"curl 28"_s;
}

void TestNewsFetch::endlessOrTricklingServerIsCutOff()
{
    QFETCH(QString, mode);
    QFETCH(long, stallSeconds);
    QFETCH(long, transferSeconds);
    QFETCH(QString, reason);
    HostileFtpServer server(mode);
    if (!server.isRunning())
        QSKIP("python3 is not installed");
    FtpFeedSource source({server.host(), u"kvr"_s, u"tangerines"_s, NewsSettings::PlainLogin::Allowed},
                         {stallSeconds, transferSeconds});
    // No names are passed as known, so whatever the server lists counts as new.
    const NewsFetch::Outcome outcome =
        NewsFetch::run(source, {}, [this](const QString &name, const QByteArray &bytes) {
            Feeds::storeDownloaded(*m_db, name, bytes);
        });
    QVERIFY(outcome.failed);
    // A message that was still arriving when the limit struck must not be handed to the callback
    // as received.
    QCOMPARE(outcome.received, 0);
    QVERIFY2(outcome.notes.constLast().contains(reason), qPrintable(outcome.notes.constLast()));
}

// One server process serves all three attempts and its log keeps growing, so the checks that no
// password was sent have to come before the attempt that is allowed to send it.
void TestNewsFetch::noPasswordWithoutTlsUnlessAllowed()
{
    HostileFtpServer server(u"plain"_s);
    if (!server.isRunning())
        QSKIP("python3 is not installed");
    // A question not yet answered must act like a refusal: both end the fetch with tlsRefused set.
    for (const NewsSettings::PlainLogin answer :
         {NewsSettings::PlainLogin::Unasked, NewsSettings::PlainLogin::Refused}) {
        FtpFeedSource source({server.host(), u"kvr"_s, u"secret-word"_s, answer});
        const NewsFetch::Outcome outcome =
            NewsFetch::run(source, {}, [](const QString &, const QByteArray &) {});
        QVERIFY(outcome.failed);
        QVERIFY(outcome.tlsRefused);
        QCOMPARE(outcome.received, 0);
    }
    // AUTH in the log proves that the client reached the server and asked for TLS, so the missing
    // password below is not merely the result of an empty log.
    QVERIFY2(server.commands().contains(u"AUTH"_s), qPrintable(server.commands()));
    QVERIFY2(!server.commands().contains(u"secret-word"_s), qPrintable(server.commands()));

    FtpFeedSource allowed({server.host(), u"kvr"_s, u"secret-word"_s, NewsSettings::PlainLogin::Allowed});
    QStringList names;
    const NewsFetch::Outcome outcome =
        NewsFetch::run(allowed, {}, [&names](const QString &name, const QByteArray &) { names << name; });
    QVERIFY2(!outcome.failed, qPrintable(outcome.notes.join(u'\n')));
    QVERIFY(!outcome.tlsRefused);
    QCOMPARE(names, QStringList{u"1402-09-01.txt"_s});
    // The same word that had to be absent is now found after PASS, which shows that the log would
    // have revealed it earlier.
    QVERIFY(server.commands().contains(u"PASS secret-word"_s));
}

void TestNewsFetch::summarySaysWhatArrived()
{
    NewsFetch::Outcome done;
    QCOMPARE(NewsFetch::summary(done, 0), u"پیام تازه‌ای دریافت نشد."_s);
    QCOMPARE(NewsFetch::summary(done, 3), u"3 پیام تازه دریافت شد."_s);
    NewsFetch::Outcome cancelled;
    // A cancelled fetch has failed set as well; the summary must then name the user's request and
    // not point to the error log.
    cancelled.failed = cancelled.cancelled = true;
    QCOMPARE(NewsFetch::summary(cancelled, 1), u"1 پیام تازه دریافت شد.\nدریافت به درخواست شما متوقف شد."_s);
    NewsFetch::Outcome failed;
    failed.failed = true;
    // Of twelve skips ten are shown, so the last line counts the other 12 - 10 = 2.
    for (int i = 1; i <= 12; ++i)
        failed.skipped << u"skip %1"_s.arg(i);
    const QStringList lines = NewsFetch::summary(failed, 0).split(u'\n');
    // The count, the failure, the first ten skips and how many more.
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.at(1), u"دریافت ناتمام ماند؛ علت آن در گزارش خطاها ثبت شد."_s);
    QCOMPARE(lines.at(2), u"skip 1"_s);
    QCOMPARE(lines.at(11), u"skip 10"_s);
    QCOMPARE(lines.at(12), u"و 2 نام دیگر"_s);
}

void TestNewsFetch::noticeCountsUnreadMessages()
{
    QCOMPARE(Feeds::noticeText(0), QString());
    // Stored out of date order, so that the newest coming first below is the result of sorting and
    // not of insertion.
    for (const QString &name : {u"1402-01-01.txt"_s, u"1402-01-03.txt"_s, u"1402-01-02.txt"_s})
        QVERIFY(Feeds::store(*m_db, name, u"text"_s));
    // store() returns false for a name already present and adds nothing: the notice below still
    // counts 3.
    QVERIFY(!Feeds::store(*m_db, u"1402-01-01.txt"_s, u"again"_s));
    QCOMPARE(Feeds::noticeText(Feeds::unreadCount(*m_db)), u"3 پیام دریافت شده دارید..."_s);
    Feeds::markRead(*m_db, u"1402-01-03.txt"_s);
    QCOMPARE(Feeds::unreadCount(*m_db), 2);
    // Reading a message does not move it: the newest stays first. Its date text is the file name
    // without the ending.
    QCOMPARE(Feeds::messages(*m_db).first().dateText(), u"1402-01-03"_s);
    QVERIFY(Feeds::messages(*m_db).first().read);
}

// Starts the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestNewsFetch)
#include "tst_newsfetch.moc"
