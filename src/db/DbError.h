#pragma once

#include <QString>
#include <stdexcept>

// A failed database step. It carries the engine's own message so that the window that
// catches it can log and show it; `context` says which step failed.
class DbError : public std::runtime_error
{
public:
    DbError(const QString &message, const QString &context = QString())
        : std::runtime_error(message.toStdString()), m_message(message), m_context(context)
    {
    }

    QString message() const { return m_message; }
    QString context() const { return m_context; }

private:
    QString m_message;
    QString m_context;
};
