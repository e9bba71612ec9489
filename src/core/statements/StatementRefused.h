#pragma once

#include <QString>

#include <stdexcept>

// A statement file the import cannot read: another format, a damaged workbook, no column for the
// date or the amount. An answer to the user, not a fault: nothing is logged and nothing saved.
class StatementRefused : public std::runtime_error
{
public:
    explicit StatementRefused(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    QString message() const { return m_message; }

private:
    QString m_message;
};
