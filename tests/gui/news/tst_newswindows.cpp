/*
 * Checks the newsletter from fetch to reading: messages come from a local FTP server or straight
 * from the store, and the notice, the messages window and the message boxes are compared with what
 * is stored. Modal windows are worked from callbacks registered beforehand, and answers to message
 * boxes are queued before the call that asks. The servers are Python scripts, so a test that needs
 * one is skipped when it cannot run. Several tests also look at the error log, since a fault
 * belongs there while an answer given by the user does not.
 */
#include "../../core/news/FeedServer.h"
#include "../../core/news/HostileFtpServer.h"
#include "ModalWatchdog.h"
#include "TestShell.h"
#include "core/Settings.h"
#include "core/news/Feeds.h"
#include "core/news/NewsSettings.h"
#include "forms/news/FeedFetchProgress.h"
#include "forms/news/FeedsWindow.h"
#include "forms/news/NewsFetchCommand.h"
#include "forms/news/NewsNotice.h"
#include "net/FtpFeedSource.h"
#include "ui/MessageDlgRtl.h"
#include "ui/RowView.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

// The newsletter on the main window: the notice of unread messages, the messages window that
// marks what it shows as read, and the fetch that keeps the interface working while it waits.
class TestNewsWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noticeCountsDownAfterTheMessagesWindow();
    void fetchStoresAndClosesItsWindow();
    void silentServerLeavesTheInterfaceWorking();
    void cancelEndsTheFetch();
    void noServerSetSaysSo();
    void plainLoginAskedOnceAndRemembered();

private:
    // A new shell for each test, so settings, stored messages and the remembered login answer
    // start afresh.
    std::unique_ptr<TestShell> m_shell;
};

void TestNewsWindows::initTestCase()
{
    setUpApplicationLook();
}

void TestNewsWindows::init()
{
    m_shell = std::make_unique<TestShell>();
    // Queued answers and recorded texts outlive the shell, so what an earlier test left is dropped
    // here.
    MessageDlgRtlSeam::reset();
}

void TestNewsWindows::cleanup()
{
    m_shell.reset();
}

void TestNewsWindows::noticeCountsDownAfterTheMessagesWindow()
{
    Database &db = m_shell->db;
    // Stored out of date order on purpose, so the order of the rows below must come from sorting
    // and not from insertion.
    Feeds::store(db, u"1402-07-01.txt"_s, u"first"_s);
    Feeds::store(db, u"1402-07-03.txt"_s, u"newest, it's here"_s);
    Feeds::store(db, u"1402-07-02.txt"_s, u"middle"_s);
    Feeds::store(db, u"1402-06-30.txt"_s, u"read before"_s);
    Feeds::markRead(db, u"1402-06-30.txt"_s);
    NewsNotice notice(m_shell->context);
    notice.refresh();
    QCOMPARE(notice.noticeText(), u"3 پیام دریافت شده دارید..."_s);

    QStringList dates;
    QList<bool> bold;
    QString shown;
    ModalWatchdog watchdog;
    watchdog.whenModal([&](QWidget *window) {
        QCOMPARE(window->objectName(), u"frmFeeds"_s);
        QCOMPARE(window->windowTitle(), u"پیام‌های دریافتی"_s);
        auto *grid = window->findChild<RowView *>(u"DBGrid1"_s);
        // The rows are copied while the window is open, because they are compared after it has
        // closed.
        for (int row = 0; row < grid->topLevelItemCount(); ++row) {
            dates << grid->topLevelItem(row)->text(0);
            bold << grid->topLevelItem(row)->font(0).bold();
        }
        shown = window->findChild<QTextEdit *>(u"RichEdit1"_s)->toPlainText();
        // The button closes the window, which lets openMessages() return.
        window->findChild<QPushButton *>(u"BitBtn1"_s)->click();
    });
    notice.openMessages();
    QVERIFY(watchdog.fired());
    QCOMPARE(dates, (QStringList{u"1402-07-03"_s, u"1402-07-02"_s, u"1402-07-01"_s, u"1402-06-30"_s}));
    // Unread rows in bold: the first one was read by being shown, the last one before.
    QCOMPARE(bold, (QList<bool>{false, true, true, false}));
    QCOMPARE(shown, u"newest, it's here"_s);
    // Showing the newest message marked it as read, so the count falls from 3 to 2 without a call
    // to refresh() here.
    QCOMPARE(notice.noticeText(), u"2 پیام دریافت شده دارید..."_s);
    QVERIFY(Feeds::messages(db).first().read);

    Feeds::markRead(db, u"1402-07-01.txt"_s);
    Feeds::markRead(db, u"1402-07-02.txt"_s);
    notice.refresh();
    // With nothing unread the notice disappears and does not say zero.
    QVERIFY(notice.isHidden());
}

void TestNewsWindows::fetchStoresAndClosesItsWindow()
{
    FeedServer server;
    if (!server.isRunning())
        QSKIP("python3 with pyftpdlib is not installed");
    // The first file starts with a UTF-8 byte order mark. The bytes of the second are not valid
    // UTF-8, yet must be stored as readable Persian text.
    server.addFile(u"1402-08-01.txt"_s, "\xEF\xBB\xBFone");
    server.addFile(u"1402-08-02.txt"_s, "\xD3\xE1\xC7\xE3");
    // 70 x 1024 = 71,680 bytes, over the limit of 65,536 named in the message.
    server.addFile(u"1402-08-03.txt"_s, QByteArray(70 * 1024, 'a'));
    Settings::setValue(Settings::Key::FeedHost, server.host());
    Settings::setValue(Settings::Key::FeedUser, u"kvr"_s);
    // Permission is recorded beforehand. Otherwise the question about a plain login would come
    // first and take the answer queued for the result.
    NewsSettings::rememberPlainLogin(server.host(), NewsSettings::PlainLogin::Allowed);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QCOMPARE(NewsFetchCommand::fetch(m_shell->context, nullptr), 2);
    // The newest stored message is the one of 1402-08-02, as the larger file dated a day later was
    // left out.
    QCOMPARE(Feeds::messages(m_shell->db).first().text, u"سلام"_s);
    // What arrived, and the large file left out, is told to the user and kept out of the error log.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             QStringList{
                 u"2 پیام تازه دریافت شد.\nپیام «1402-08-03.txt» بزرگتر از 65536 بایت است و دریافت نشد"_s});
    QVERIFY(!QFile::exists(ErrorReporter::logFilePath()));
    // The progress window must be gone altogether and not merely hidden, so all top-level widgets
    // are searched.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<FeedFetchProgress *>(widget));
}

void TestNewsWindows::silentServerLeavesTheInterfaceWorking()
{
    FeedServer server(FeedServer::Mode::Silent);
    if (!server.isRunning())
        QSKIP("python3 is not installed");
    Feeds::store(m_shell->db, u"1402-01-01.txt"_s, u"stays"_s);
    int ticks = 0;
    bool progressShown = false;
    QTimer interfaceTimer;
    // Runs only while the fetch lets events through. It counts its ticks and notes whether the
    // progress window was the active modal one.
    connect(&interfaceTimer, &QTimer::timeout, this, [&] {
        ++ticks;
        if (auto *progress = qobject_cast<FeedFetchProgress *>(QApplication::activeModalWidget()))
            progressShown = progress->isVisible();
    });
    interfaceTimer.start(100);
    FtpFeedSource source({server.host(), u"kvr"_s, u"tangerines"_s});
    // The source is passed in directly, so no host setting is needed. The callback is how the
    // progress window's cancel reaches this source.
    QCOMPARE(
        NewsFetchCommand::fetchFrom(m_shell->context, nullptr, source, [&source] { source.cancel(); }).stored,
        0);
    // The interface thread ran its timers all through the 5 s wait.
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    QVERIFY(progressShown);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty()); // quiet, but logged
    QFile log(ErrorReporter::logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Code 28 is curl's operation timeout, so the fetch ended by its time limit and not by a
    // refused connection.
    QVERIFY(QString::fromUtf8(log.readAll()).contains(u"curl 28"_s));
    QCOMPARE(Feeds::messages(m_shell->db).size(), 1);
}

void TestNewsWindows::cancelEndsTheFetch()
{
    FeedServer server(FeedServer::Mode::Silent);
    if (!server.isRunning())
        QSKIP("python3 is not installed");
    ModalWatchdog watchdog;
    // The click comes while the fetch is waiting on a server that does not answer, so only the
    // cancel can end it early.
    watchdog.whenModal([](QWidget *window) {
        QCOMPARE(window->findChild<QLabel *>(u"Label1"_s)->text(), FeedFetchProgress::WaitText);
        window->findChild<QPushButton *>(u"btnCancel"_s)->click();
    });
    FtpFeedSource source({server.host(), u"kvr"_s, u"tangerines"_s});
    const NewsFetchCommand::Result result =
        NewsFetchCommand::fetchFrom(m_shell->context, nullptr, source, [&source] { source.cancel(); });
    QCOMPARE(result.stored, 0);
    // Nothing stored would also be the result of a fetch that found nothing new. This flag tells
    // the two apart.
    QVERIFY(result.outcome.cancelled);
    QVERIFY(watchdog.fired());
    QFile log(ErrorReporter::logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(log.readAll()).contains(u"cancelled by the user"_s));
}

void TestNewsWindows::noServerSetSaysSo()
{
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    // The host is still unset in the new shell, so the fetch ends with this message and stores
    // nothing.
    QCOMPARE(NewsFetchCommand::fetch(m_shell->context, nullptr), 0);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{NoNewsServerMessage});
}

void TestNewsWindows::plainLoginAskedOnceAndRemembered()
{
    HostileFtpServer server(u"plain"_s);
    if (!server.isRunning())
        QSKIP("python3 is not installed");
    Settings::setValue(Settings::Key::FeedHost, server.host());
    const QString question = NewsFetch::plainLoginQuestion(server.host());

    // "No" is remembered: the next fetch says so without asking, and no password went out.
    MessageDlgRtlSeam::queueAnswer(MsgResult::No);
    // One answer is enough: after "No" the fetch ends without a second message. The refusal text
    // appears only from the next fetch on.
    QCOMPARE(NewsFetchCommand::fetch(m_shell->context, nullptr), 0);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{question});
    QCOMPARE(NewsSettings::plainLoginFor(server.host()), NewsSettings::PlainLogin::Refused);
    MessageDlgRtlSeam::reset();
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QCOMPARE(NewsFetchCommand::fetch(m_shell->context, nullptr), 0);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{NewsFetch::plainLoginRefusedText(server.host())});
    // The server's own record of commands is checked, which shows that the password was held back
    // and not just that the fetch failed.
    QVERIFY(!server.commands().contains(u"PASS"_s));

    // Asked again once the answer is taken back; "yes" fetches at once and is remembered.
    NewsSettings::rememberPlainLogin(server.host(), NewsSettings::PlainLogin::Unasked);
    MessageDlgRtlSeam::reset();
    // Answers are used in the order queued: Yes for the question, then Ok for the report of one
    // new message.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Yes);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QCOMPARE(NewsFetchCommand::fetch(m_shell->context, nullptr), 1);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), (QStringList{question, u"1 پیام تازه دریافت شد."_s}));
    QCOMPARE(NewsSettings::plainLoginFor(server.host()), NewsSettings::PlainLogin::Allowed);
    MessageDlgRtlSeam::reset();
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    // The message is already stored, so nothing is new. Only the report is shown, which means the
    // remembered "yes" was used without asking.
    QCOMPARE(NewsFetchCommand::fetch(m_shell->context, nullptr), 0);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(),
             QStringList{u"پیام تازه‌ای دریافت نشد."_s});
    // The refusals were the user's answers, not faults.
    QVERIFY(!QFile::exists(ErrorReporter::logFilePath()));
}

QTEST_MAIN(TestNewsWindows)
#include "tst_newswindows.moc"
