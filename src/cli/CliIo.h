#pragma once

#include <QTextStream>

// The standard streams of the command-line companion, all UTF-8 whatever the locale says, so that
// scripts always receive the Persian texts byte for byte.
class CliIo
{
public:
    CliIo();
    CliIo(const CliIo &) = delete;
    CliIo &operator=(const CliIo &) = delete;

    QTextStream &out() { return m_out; }
    QTextStream &err() { return m_err; }
    QTextStream &in() { return m_in; }

private:
    QTextStream m_out;
    QTextStream m_err;
    QTextStream m_in;
};
