#pragma once

#include <QString>

#include <exception>

// The program's error reporting: one line per error appended to ErrorLog.log in the data folder
// (message; Solar Hijri date; hh:mm:ss; caption of the active window, in UTF-8), then the error
// shown through MessageDlgRtl. A log that cannot be written never hides an error: the record goes
// to standard error instead. Creating it installs it as the handler of exceptions that no
// window caught, which the application object asks for through installed(); the main window owns
// the single instance.
class ErrorReporter
{
public:
    ErrorReporter();
    ~ErrorReporter();

    ErrorReporter(const ErrorReporter &) = delete;
    ErrorReporter &operator=(const ErrorReporter &) = delete;

    // Whether exceptions that no window caught are logged and shown (default true).
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

    // Whether reporting sounds the error beep (default true).
    bool exceptionBeep() const { return m_exceptionBeep; }
    void setExceptionBeep(bool beep) { m_exceptionBeep = beep; }

    // Call inside a catch block: logs the exception being handled and shows text, followed by a
    // line break and the exception's message when appendMessage is true. When the log cannot be
    // written, the record and the cause go to standard error and the message is still shown.
    // A WriteRefused is no fault: its own message is shown as a warning and nothing is logged.
    void reportException(const QString &text, bool appendMessage);

    // reportException("شرح خطاي رخ داده:", true).
    void reportError();

    // The exceptions that no window caught. When active, logs and shows "خطا! ", a line break
    // and the message, unless this very exception was just reported by reportException and
    // rethrown. A WriteRefused is shown as reportException shows it, active or not.
    void handleApplicationException(std::exception_ptr error);

    // The text of an exception: the message() of DbError and WriteRefused, what() of other
    // standard exceptions, empty for anything else.
    static QString exceptionMessage(std::exception_ptr error);

    // Full path of the log file.
    static QString logFilePath();

    // The reporter created last and not yet destroyed, or nullptr: the handler of the exceptions
    // that no window caught.
    static ErrorReporter *installed();

private:
    void beepIfWanted() const;
    void writeLogRecord(const QString &message) const;

    bool m_active = true;
    bool m_exceptionBeep = true;
    // The exception reportException handled last, so that the same exception rethrown to the
    // application is not reported twice.
    std::exception_ptr m_justReported;
};
