#include "core/backup/StatementSizeGuard.h"

#include <algorithm>

StatementSizeGuard::StatementSizeGuard(qsizetype maxStatementBytes) : m_max(maxStatementBytes) {}

bool StatementSizeGuard::take(QByteArrayView bytes)
{
    qsizetype at = 0;
    // The byte-order mark is no part of the first statement, as RestoreScript reads it.
    if (m_atStart && bytes.startsWith(QByteArrayView("\xEF\xBB\xBF")))
        at = 3;
    m_atStart = false;
    while (at < bytes.size()) {
        // No further than one byte past the limit, so that a refusal knows whether the statement
        // held anything up to there.
        const qsizetype window = std::min(bytes.size() - at, m_max - m_length + 1);
        const qsizetype end = m_scanner.findEnd(bytes.data() + at, window);
        const qsizetype used = end < 0 ? window : end;
        m_length += used;
        if (m_length > m_max) {
            // Numbered as RestoreScript numbers statements: the ones that hold something.
            const qint64 number = m_statements + 1;
            if (m_scanner.holdsSomething())
                m_refusal = QStringLiteral("دستور شماره %1 پذیرفته نشد: بلندتر از %2 بایت است.")
                                .arg(number)
                                .arg(m_max);
            else if (m_statements == 0)
                m_refusal = QStringLiteral("در آغاز فایل بیش از %1 بایت سطر خالی آمده است.").arg(m_max);
            else
                m_refusal = QStringLiteral("پس از دستور شماره %1 بیش از %2 بایت سطر خالی آمده است.")
                                .arg(m_statements)
                                .arg(m_max);
            return false;
        }
        if (end < 0) {
            at += window;
            continue;
        }
        if (m_scanner.holdsSomething())
            ++m_statements;
        m_scanner.reset();
        m_length = 0;
        at += end + 1;
    }
    return true;
}
