#pragma once

#include "core/ValidationResult.h"

#include <QString>

#include <stdexcept>

// A writer refused its input: the same check the editor runs before saving failed inside the
// engine, so that no caller (a window that skipped a check, a later window, a script) can store
// what the editors would refuse. It is an answer to the user, not a fault: it is no DbError, so
// nothing that logs failed statements logs it; the error reporter shows its message without
// writing the error log, and kelvaro-cli prints it and ends with exit code 2. field() names the
// input at fault.
class WriteRefused : public std::runtime_error
{
public:
    explicit WriteRefused(const ValidationResult &result)
        : std::runtime_error(result.message.toStdString()), m_message(result.message), m_field(result.field)
    {
    }

    QString message() const { return m_message; }
    QString field() const { return m_field; }

private:
    QString m_message;
    QString m_field;
};
