/*
 * Turns exceptions into messages for the user and records for the log. Both reporting paths first
 * ask refusalMessage() whether the input was refused; other exceptions are reduced to text,
 * announced by the optional beep, logged and shown. The paths share m_justReported:
 * reportException() stores what it handled, and handleApplicationException() compares and clears
 * it.
 */
#include "ui/ErrorReporter.h"

#include "core/ErrorLogFile.h"
#include "core/WriteRefused.h"
#include "db/DbError.h"
#include "ui/MessageDlgRtl.h"

#include <QApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {
ErrorReporter *s_installed = nullptr;

QString activeWindowCaption()
{
    QWidget *window = QApplication::activeWindow();
    if (!window)
        window = QApplication::activeModalWidget();
    return window ? window->windowTitle() : QString();
}

// The message of a refused input, empty for anything else.
QString refusalMessage(std::exception_ptr error)
{
    if (!error)
        return {};
    // An exception_ptr cannot be inspected directly, so it is rethrown and sorted by the catch
    // clauses.
    try {
        std::rethrow_exception(error);
    } catch (const WriteRefused &refused) {
        return refused.message();
    } catch (...) {
        return {};
    }
}

// A refusal answers what the user typed: they are shown why, as a warning, and the error log
// (whose presence asks them to send it in) is left to faults.
void showRefusal(const QString &message)
{
    MessageDlgRtl(message, MsgKind::Warning, MsgButton::Ok);
}
} // namespace

ErrorReporter::ErrorReporter()
{
    s_installed = this;
}

ErrorReporter::~ErrorReporter()
{
    // A reporter created later may have taken the place; destroying the older one must not
    // uninstall it.
    if (s_installed == this)
        s_installed = nullptr;
}

ErrorReporter *ErrorReporter::installed()
{
    return s_installed;
}

void ErrorReporter::reportException(const QString &text, bool appendMessage)
{
    // Null when no exception is being handled; the message is then empty, and only the text says
    // anything.
    m_justReported = std::current_exception();
    if (const QString refusal = refusalMessage(m_justReported); !refusal.isEmpty()) {
        showRefusal(refusal);
        return;
    }
    const QString message = exceptionMessage(m_justReported);
    beepIfWanted();
    // Logged before the box opens, so the record does not wait for the user to close it.
    writeLogRecord(message);
    MessageDlgRtl(appendMessage ? text + u'\n' + message : text, MsgKind::Error, MsgButton::Ok);
}

void ErrorReporter::reportError()
{
    reportException(u"شرح خطای رخ داده:"_s, true);
}

void ErrorReporter::handleApplicationException(std::exception_ptr error)
{
    // Equal pointers mean the same exception object, not the same wording: a new exception with an
    // identical message is still reported.
    const bool alreadyReported = m_justReported && m_justReported == error;
    // Cleared in either case, so one report silences at most one later call.
    m_justReported = nullptr;
    if (alreadyReported)
        return;
    // Shown even when inactive: dropping it would leave the user's save failing without a word.
    if (const QString refusal = refusalMessage(error); !refusal.isEmpty()) {
        showRefusal(refusal);
        return;
    }
    if (!m_active)
        return;
    const QString message = exceptionMessage(error);
    beepIfWanted();
    writeLogRecord(message);
    MessageDlgRtl(u"خطا! "_s + u'\n' + message, MsgKind::Error, MsgButton::Ok);
}

QString ErrorReporter::exceptionMessage(std::exception_ptr error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const DbError &e) {
        return e.message();
    } catch (const WriteRefused &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return {};
    }
}

QString ErrorReporter::logFilePath()
{
    return ErrorLogFile::path();
}

void ErrorReporter::beepIfWanted() const
{
    if (m_exceptionBeep)
        QApplication::beep();
}

void ErrorReporter::writeLogRecord(const QString &message) const
{
    ErrorLogFile::append({message}, activeWindowCaption());
}
