#include "core/backup/StatementSizeGuard.h"

StatementSizeGuard::StatementSizeGuard(qsizetype maxStatementBytes) : m_max(maxStatementBytes) {}

bool StatementSizeGuard::take(QByteArrayView bytes)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype end = m_scanner.findEnd(bytes.data() + at, bytes.size() - at);
        const qsizetype used = end < 0 ? bytes.size() - at : end;
        m_length += used;
        if (m_length > m_max) {
            // Numbered as RestoreScript numbers statements: the ones that hold something.
            const qint64 number = m_statements + 1;
            m_refusal = m_scanner.holdsSomething()
                            ? QStringLiteral("دستور شماره %1 پذیرفته نشد: بلندتر از %2 بایت است.")
                                  .arg(number)
                                  .arg(m_max)
                            : QStringLiteral("پس از دستور شماره %1 بیش از %2 بایت سطر خالی آمده است.")
                                  .arg(m_statements)
                                  .arg(m_max);
            return false;
        }
        if (end < 0)
            break;
        if (m_scanner.holdsSomething())
            ++m_statements;
        m_scanner.reset();
        m_length = 0;
        at += end + 1;
    }
    return true;
}
