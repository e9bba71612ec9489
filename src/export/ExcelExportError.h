#pragma once

#include <QString>

#include <stdexcept>

// A spreadsheet export that could not be completed; the message says why.
class ExcelExportError : public std::runtime_error
{
public:
    explicit ExcelExportError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    QString message() const { return m_message; }

private:
    QString m_message;
};
