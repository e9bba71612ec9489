#include "ui/ErrorReporter.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/DataFolder.h"
#include "db/DbError.h"
#include "ui/KvrApplication.h"
#include "ui/MessageDlgRtl.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
QString activeWindowCaption()
{
    QWidget *window = QApplication::activeWindow();
    if (!window)
        window = QApplication::activeModalWidget();
    return window ? window->windowTitle() : QString();
}
} // namespace

ErrorReporter::ErrorReporter()
{
    if (KvrApplication *app = KvrApplication::instance())
        app->setExceptionHandler(this);
}

ErrorReporter::~ErrorReporter()
{
    KvrApplication *app = KvrApplication::instance();
    if (app && app->errorReporter() == this)
        app->setExceptionHandler(nullptr);
}

void ErrorReporter::reportException(const QString &text, bool appendMessage)
{
    m_justReported = std::current_exception();
    const QString message = exceptionMessage(m_justReported);
    beepIfWanted();
    writeLogRecord(message);
    MessageDlgRtl(appendMessage ? text + u'\n' + message : text, mtError, mbOK);
}

void ErrorReporter::reportError()
{
    reportException(u"شرح خطاي رخ داده:"_s, true);
}

void ErrorReporter::handleApplicationException(std::exception_ptr error)
{
    const bool alreadyReported = m_justReported && m_justReported == error;
    m_justReported = nullptr;
    if (!m_active || alreadyReported)
        return;
    const QString message = exceptionMessage(error);
    beepIfWanted();
    writeLogRecord(message);
    MessageDlgRtl(u"خطا! "_s + u'\n' + message, mtError, mbOK);
}

QString ErrorReporter::exceptionMessage(std::exception_ptr error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const DbError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return {};
    }
}

QString ErrorReporter::logFilePath()
{
    return dataFilePath(u"ErrorLog.log"_s);
}

void ErrorReporter::beepIfWanted() const
{
    if (m_exceptionBeep)
        QApplication::beep();
}

void ErrorReporter::writeLogRecord(const QString &message) const
{
    const QString line = message + u"; "_s + DateToSolarHijriText(Clock::today()) + u"; "_s +
                         Clock::now().toString(u"hh:mm:ss"_s) + u"; "_s + activeWindowCaption() + u"\r\n"_s;
    QFile file(logFilePath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(line.toUtf8()) >= 0 && file.flush())
        return;
    // A full disk or a read-only folder must not hide the error from the user: the record and the
    // reason it could not be kept go to standard error, and the message is shown all the same.
    const QString failure = u"Cannot write "_s + file.fileName() + u": "_s + file.errorString() + u"\n"_s + line;
    std::fputs(failure.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}
