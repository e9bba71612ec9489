#pragma once

#include <QString>

// The outcome of checking an editor's input before it is written. A failure is a value, not
// an exception: it names the input field at fault (the editor moves the focus there) and the
// message the user sees, shown as an error or as a warning.
struct ValidationResult
{
    enum class Kind
    {
        Error,
        Warning
    };

    QString field;
    QString message;
    Kind kind = Kind::Error;

    bool ok() const { return message.isEmpty(); }

    static ValidationResult success() { return {}; }
    static ValidationResult failure(const QString &field, const QString &message, Kind kind = Kind::Error)
    {
        return {field, message, kind};
    }
};
