#pragma once

#include "core/ValidationResult.h"
#include "db/DbError.h"

// A writer refused its input: the same check the editor runs before saving failed inside the
// engine, so that no caller (a window that skipped a check, a later window, a script) can store
// what the editors would refuse. It is a DbError, so every caller that reports a failed save
// shows its message; field() names the input at fault.
class WriteRefused : public DbError
{
public:
    explicit WriteRefused(const ValidationResult &result)
        : DbError(result.message, QStringLiteral("refused: ") + result.field), m_field(result.field)
    {
    }

    QString field() const { return m_field; }

private:
    QString m_field;
};
