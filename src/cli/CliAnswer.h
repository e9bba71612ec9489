#pragma once

#include <QString>

// The outcome of one input of a command: the line to print, or the message saying why the input
// was refused.
struct CliAnswer
{
    QString text;
    QString error;
};
