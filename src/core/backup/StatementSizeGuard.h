#pragma once

#include "core/backup/StatementScanner.h"

#include <QByteArrayView>
#include <QString>

// Watches a statement file while its archive entry inflates, so that one statement that cannot
// be a backup's row stops the read at once: a value of gigabytes, or gigabytes of blank lines,
// is refused after MaxStatementBytes instead of after inflating, decoding and parsing all of it.
class StatementSizeGuard
{
public:
    // The longest statement a restore reads, blanks before it included. The widest row a backup
    // writes (a 3000-character description, every character three bytes of UTF-8 or a doubled
    // quote) stays under 20 KB; 16 MiB leaves rows of tables yet to come room without letting a
    // single value take the machine's memory. Between two statements a backup writes one blank
    // line at most.
    static constexpr qsizetype MaxStatementBytes = qsizetype(16) << 20;

    explicit StatementSizeGuard(qsizetype maxStatementBytes = MaxStatementBytes);

    // The next piece of the file; false once a statement is too long, with refusal() set.
    bool take(QByteArrayView bytes);
    QString refusal() const { return m_refusal; }

private:
    qsizetype m_max;
    StatementScanner m_scanner;
    qsizetype m_length = 0; // bytes of the statement being read
    qint64 m_statements = 0;
    bool m_atStart = true;
    QString m_refusal;
};
