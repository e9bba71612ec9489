/*
 * Binds three text streams to the process's standard streams, all UTF-8.
 */
#include "cli/CliIo.h"

#include <cstdio>

CliIo::CliIo() : m_out(stdout), m_err(stderr), m_in(stdin)
{
    m_out.setEncoding(QStringConverter::Utf8);
    m_err.setEncoding(QStringConverter::Utf8);
    m_in.setEncoding(QStringConverter::Utf8);
}
