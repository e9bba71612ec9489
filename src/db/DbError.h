#pragma once

#include <QString>
#include <stdexcept>

// A failed database step. It carries the engine's own message so that the window that
// catches it can log and show it; `context` says which step failed.
class DbError : public std::runtime_error
{
public:
    // What the caller may do about it: wait and try again, free space, or nothing in particular.
    enum class Cause
    {
        Other,
        Busy,     // another connection holds the file locked longer than the busy timeout
        DiskFull, // the disk (or the file's quota) is full
    };

    DbError(const QString &message, const QString &context = QString(), Cause cause = Cause::Other)
        : std::runtime_error(message.toStdString()), m_message(message), m_context(context), m_cause(cause)
    {
    }

    QString message() const { return m_message; }
    QString context() const { return m_context; }
    Cause cause() const { return m_cause; }

private:
    QString m_message;
    QString m_context;
    Cause m_cause;
};
