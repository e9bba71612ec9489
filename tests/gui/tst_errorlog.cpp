/*
 * Follows errors from the throw to the message box and the log file, both those that code hands to
 * ErrorReporter itself and those that escape from an event into KvrApplication. init() gives each
 * test its own environment for the log, a fixed clock and a new reporter, so log records can be
 * compared byte for byte. Answers to message boxes are queued before the error occurs. Escaping
 * exceptions are thrown from zero-time timers or from a click, and the test then lets the event
 * loop deal with them before it looks at the result.
 */
#include "TestEnv.h"

#include "app/KvrApplication.h"
#include "calendar/Clock.h"
#include "core/WriteRefused.h"
#include "db/DbError.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <unistd.h>

using namespace Qt::StringLiterals;

class tst_ErrorLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reportsAppendOneRecordEach();
    void reportErrorShowsHeadingAndMessage();
    void unhandledExceptionInSlotIsLoggedAndShown();
    void unhandledExceptionFromAClickIsCaught();
    void reportedAndRethrownIsReportedOnce();
    void inactiveHandlerDropsUnhandled();
    void refusalIsShownButNotLogged();
    void unwritableLogStillShowsTheErrorAndWritesStderr();
    void withoutHandlerTheExceptionIsStillStopped();

private:
    QByteArray logBytes() const;
    void showActiveWindow(const QString &caption);

    std::unique_ptr<TestEnv> m_env;
    // Destroying the reporter also uninstalls it, which the last test makes use of.
    std::unique_ptr<ErrorReporter> m_handler;
    std::unique_ptr<QWidget> m_window;
};

namespace {
// 5 April 2010 is 16 Farvardin 1389.
const QDateTime fixedNow(QDate(2010, 4, 5), QTime(14, 5, 9));

// Zero-time timers fire in the order they were started, and the application reports an escaped
// exception before its event returns: once a timer started now has fired, every timer started
// earlier has run and whatever it threw has been reported, or dropped.
bool queuedEventsHandled()
{
    bool reached = false;
    QTimer::singleShot(0, [&reached] { reached = true; });
    // Waiting runs the event loop. False means that the timer did not fire within the time limit,
    // so callers wrap the result in QVERIFY.
    return QTest::qWaitFor([&reached] { return reached; });
}
} // namespace

void tst_ErrorLog::init()
{
    m_env = std::make_unique<TestEnv>();
    Clock::setFixedNow(fixedNow);
    MessageDlgRtlSeam::reset();
    m_handler = std::make_unique<ErrorReporter>();
    m_handler->setExceptionBeep(false);
}

void tst_ErrorLog::cleanup()
{
    // The window and the reporter go while the environment is still there, since the reporter's
    // log file lies in it.
    m_window.reset();
    m_handler.reset();
    MessageDlgRtlSeam::reset();
    Clock::setFixedNow(QDateTime());
    m_env.reset();
}

QByteArray tst_ErrorLog::logBytes() const
{
    QFile file(m_env->filePath(u"ErrorLog.log"_s));
    // A missing log reads as empty here, so tests that need to know that no log was made ask
    // QFile::exists() instead.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void tst_ErrorLog::showActiveWindow(const QString &caption)
{
    m_window = std::make_unique<QWidget>();
    // The caption of the active window becomes the last field of a log record.
    m_window->setWindowTitle(caption);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_ErrorLog::reportsAppendOneRecordEach()
{
    QCOMPARE(ErrorReporter::logFilePath(), m_env->filePath(u"ErrorLog.log"_s));
    QVERIFY(!QFile::exists(ErrorReporter::logFilePath()));
    showActiveWindow(u"ثبت تراکنش"_s);

    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    try {
        throw DbError(u"UNIQUE constraint failed: Transactions.TransId"_s, u"insert"_s);
    } catch (const DbError &) {
        // No exception is passed, so the call has to be made inside the catch block, where the
        // current exception can still be picked up. With false the user sees only the given text,
        // while the log gets the text of the exception.
        m_handler->reportException(u"خطا در ذخیره تراکنش"_s, false);
    }
    // A record holds the message, the Persian date, the time and the window caption, parted by
    // semicolons and ended by CR LF. The second argument of the DbError shows up neither here nor
    // in the message box.
    const QByteArray first =
        u"UNIQUE constraint failed: Transactions.TransId; 1389/01/16; 14:05:09; ثبت تراکنش\r\n"_s.toUtf8();
    QCOMPARE(logBytes(), first);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{u"خطا در ذخیره تراکنش"_s});

    // The file is appended to, never rewritten.
    Clock::setFixedNow(fixedNow.addSecs(3600));
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    try {
        throw std::runtime_error("دیسک پر است");
    } catch (const std::exception &) {
        // With true the text of the exception is added for the user on a second line.
        m_handler->reportException(u"بروز خطا در ذخیره اطلاعات"_s, true);
    }
    // One hour later the time field reads 15:05:09, and the first record must still stand
    // unchanged before the new one.
    QCOMPARE(logBytes(), first + u"دیسک پر است; 1389/01/16; 15:05:09; ثبت تراکنش\r\n"_s.toUtf8());
    QCOMPARE(MessageDlgRtlSeam::shownTexts().last(), u"بروز خطا در ذخیره اطلاعات\nدیسک پر است"_s);
}

void tst_ErrorLog::reportErrorShowsHeadingAndMessage()
{
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    try {
        throw DbError(u"no such table: Payees"_s);
    } catch (...) {
        m_handler->reportError();
    }
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{u"شرح خطای رخ داده:\nno such table: Payees"_s});
    // No window is active: the caption field is empty.
    QCOMPARE(logBytes(), "no such table: Payees; 1389/01/16; 14:05:09; \r\n"_ba);
}

void tst_ErrorLog::unhandledExceptionInSlotIsLoggedAndShown()
{
    showActiveWindow(u"فهرست حساب‌ها"_s);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    // Nothing in the test catches this: it leaves the timer's slot and has to be stopped by the
    // application object.
    QTimer::singleShot(0, m_window.get(), [] { throw DbError(u"disk I/O error"_s); });
    QTRY_COMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{u"خطا! \ndisk I/O error"_s});
    QCOMPARE(logBytes(), u"disk I/O error; 1389/01/16; 14:05:09; فهرست حساب‌ها\r\n"_s.toUtf8());
    // The event loop goes on.
    bool later = false;
    QTimer::singleShot(0, this, [&later] { later = true; });
    QTRY_VERIFY(later);
}

void tst_ErrorLog::unhandledExceptionFromAClickIsCaught()
{
    showActiveWindow(u"تنظیمات"_s);
    auto *button = new QPushButton(u"اجرا"_s, m_window.get());
    button->show();
    connect(button, &QPushButton::clicked, this, [] { throw std::logic_error("bad state"); });
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QTest::mouseClick(button, Qt::LeftButton);
    // No waiting is needed, because mouseClick() delivers the events before it returns and the
    // exception is reported within that delivery.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{u"خطا! \nbad state"_s});
    QVERIFY(logBytes().startsWith("bad state; "));
}

void tst_ErrorLog::reportedAndRethrownIsReportedOnce()
{
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QTimer::singleShot(0, this, [this] {
        try {
            throw DbError(u"database is locked"_s);
        } catch (const DbError &) {
            m_handler->reportException(u"خطا در حذف اطلاعات تراکنش"_s, false);
            // The same exception now escapes to the application, which must see that it has been
            // reported and stay silent.
            throw;
        }
    });
    QVERIFY(queuedEventsHandled());
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{u"خطا در حذف اطلاعات تراکنش"_s});
    // Each record ends in one line feed, so counting them counts the records.
    QCOMPARE(logBytes().count('\n'), 1);

    // A later, different exception that no window caught is reported again.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    QTimer::singleShot(0, this, [] { throw DbError(u"disk I/O error"_s); });
    QTRY_COMPARE(MessageDlgRtlSeam::shownTexts().size(), 2);
    QCOMPARE(MessageDlgRtlSeam::shownTexts().last(), u"خطا! \ndisk I/O error"_s);
    QCOMPARE(logBytes().count('\n'), 2);
}

void tst_ErrorLog::inactiveHandlerDropsUnhandled()
{
    m_handler->setActive(false);
    // Shows that the slot did run, as an empty log would also result from a timer that never
    // fired.
    bool thrown = false;
    QTimer::singleShot(0, this, [&thrown] {
        thrown = true;
        throw DbError(u"disk I/O error"_s);
    });
    QVERIFY(queuedEventsHandled());
    QVERIFY(thrown);
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
    QVERIFY(!QFile::exists(ErrorReporter::logFilePath()));

    // Reports that a window makes itself still go through.
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    try {
        throw DbError(u"disk I/O error"_s);
    } catch (...) {
        m_handler->reportException(u"خطا در ذخیره تراکنش"_s, false);
    }
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{u"خطا در ذخیره تراکنش"_s});
    QCOMPARE(logBytes().count('\n'), 1);
}

// A refused input is told to the user in its own words, whether a window reports it or it
// escapes to the application (even with the handler inactive), and never reaches the log whose
// presence would ask the user to send it in.
void tst_ErrorLog::refusalIsShownButNotLogged()
{
    const ValidationResult refusal = ValidationResult::failure(
        u"Amount"_s, u"مبلغ نمی‌تواند بیش از 15 رقم باشد."_s);
    // The order of the handlers is the check: if WriteRefused were derived from DbError, the first
    // one would take it. Code that catches DbError therefore lets a refusal pass.
    try {
        throw WriteRefused(refusal);
    } catch (const DbError &) {
        QFAIL("a refusal is not a failed database step");
    } catch (const WriteRefused &) {
    }

    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    try {
        throw WriteRefused(refusal);
    } catch (const std::exception &) {
        m_handler->reportException(u"خطا در ذخیره تراکنش"_s, false);
    }
    // From here on the reporter ignores escaped exceptions, but a refusal has to get through all
    // the same.
    m_handler->setActive(false);
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    // The refusal is captured by reference, which holds because the wait below runs the timer
    // before this function returns.
    QTimer::singleShot(0, this, [&refusal] { throw WriteRefused(refusal); });
    QVERIFY(queuedEventsHandled());

    // The refusal's message appears twice, once for each route, and the heading given to
    // reportException() is not shown at all.
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), (QStringList{refusal.message, refusal.message}));
    QVERIFY(!QFile::exists(ErrorReporter::logFilePath()));
}

void tst_ErrorLog::unwritableLogStillShowsTheErrorAndWritesStderr()
{
    // A folder in the place of the log file cannot be opened for writing (for root too).
    QVERIFY(QDir(m_env->path()).mkdir(u"ErrorLog.log"_s));
    // Standard error goes to a file for the length of the report.
    const QString stderrPath = m_env->filePath(u"stderr.txt"_s);
    // Sends out what is still buffered, so that it does not end up in the file.
    std::fflush(stderr);
    // Keeps the real standard error under a second descriptor, from which it is restored below.
    const int savedStderr = ::dup(STDERR_FILENO);
    QVERIFY(savedStderr >= 0);
    FILE *redirected = std::fopen(QFile::encodeName(stderrPath).constData(), "w");
    QVERIFY(redirected);
    ::dup2(::fileno(redirected), STDERR_FILENO);

    bool propagated = false;
    MessageDlgRtlSeam::queueAnswer(MsgResult::Ok);
    try {
        throw DbError(u"disk I/O error"_s);
    } catch (...) {
        try {
            // An exception leaving the reporter is caught here and only noted, since standard
            // error has to be restored before the test may end.
            m_handler->reportException(u"خطا در ذخیره تراکنش"_s, false);
        } catch (...) {
            propagated = true;
        }
    }
    // The report has to be flushed while the descriptor still points to the file; later it would
    // go to the real standard error and the file would lack it.
    std::fflush(stderr);
    ::dup2(savedStderr, STDERR_FILENO);
    ::close(savedStderr);
    std::fclose(redirected);

    // The checks wait until standard error is back, because a failing QVERIFY returns from the
    // function at once.
    QVERIFY(!propagated);
    QCOMPARE(MessageDlgRtlSeam::shownTexts(), QStringList{u"خطا در ذخیره تراکنش"_s});
    QFile written(stderrPath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(written.readAll());
    QVERIFY2(text.contains(u"ErrorLog.log"_s), qPrintable(text));
    // With the log file out of reach, the record itself goes to standard error, so the error is
    // not lost.
    QVERIFY2(text.contains(u"disk I/O error; 1389/01/16; 14:05:09"_s), qPrintable(text));
}

void tst_ErrorLog::withoutHandlerTheExceptionIsStillStopped()
{
    m_handler.reset();
    QVERIFY(!ErrorReporter::installed());
    // The test fails if this message never comes, so the line also checks that the warning is
    // written.
    QTest::ignoreMessage(QtWarningMsg, "Unhandled exception: disk I/O error");
    bool thrown = false;
    QTimer::singleShot(0, this, [&thrown] {
        thrown = true;
        throw DbError(u"disk I/O error"_s);
    });
    QTRY_VERIFY(thrown);
    // With no reporter there is nobody to show a box, which is why no answer was queued.
    QVERIFY(MessageDlgRtlSeam::shownTexts().isEmpty());
}

// The exceptions under test must reach the program's own application object.
int main(int argc, char **argv)
{
    KvrApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_ErrorLog test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errorlog.moc"
