/*
 * Feeds each piece to the script reader, passes every complete row to the row rules, and keeps the
 * first refusal, after which nothing more is read. Rows come before references: finish() settles
 * references only when all rows were accepted.
 */
#include "core/backup/RestoreCheck.h"

namespace {

QString textOf(const RestoreScript::Row &row, const QString &column)
{
    const qsizetype at = row.columns.indexOf(column);
    return at < 0 ? QString() : row.values.at(at).toString();
}

} // namespace

// m_script is built from m_catalog, so the catalog must stay declared first.
RestoreCheck::RestoreCheck(Database &db) : m_catalog(RestoreCatalog::read(db)), m_script(m_catalog) {}

void RestoreCheck::take(QByteArrayView piece)
{
    if (!m_result.refusal.isEmpty())
        return;
    m_script.append(piece);
    readRows();
}

void RestoreCheck::readRows()
{
    while (m_script.next(m_row)) {
        m_result.refusal = m_rows.check(m_row, m_script.statementsRead());
        if (!m_result.refusal.isEmpty())
            return;
        // Only the first row of the password table counts.
        if (!m_passwordRead && DatabaseRestore::isStartupPasswordTable(m_row.table->name)) {
            m_result.startupPassword = {textOf(m_row, QStringLiteral("IsPasswordCheck")),
                                        textOf(m_row, QStringLiteral("Pass"))};
            m_passwordRead = true;
        }
    }
    // next() also gives false when the script itself refuses a statement, so its refusal is
    // fetched here.
    if (m_result.refusal.isEmpty())
        m_result.refusal = m_script.refusal();
}

DatabaseRestore::Check RestoreCheck::finish()
{
    if (m_result.refusal.isEmpty()) {
        // The script may still hold a last statement, so the rows are read once more.
        m_script.finish();
        readRows();
    }
    if (m_result.refusal.isEmpty() && m_script.statementsRead() == 0)
        m_result.refusal = DatabaseRestore::NoRowsMessage;
    if (m_result.refusal.isEmpty())
        m_result.refusal = m_rows.checkReferences();
    m_result.statements = m_script.statementsRead();
    m_result.utf8 = m_script.isUtf8();
    return m_result;
}
