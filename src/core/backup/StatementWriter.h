#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class Database;
class QIODevice;

// The statement file of a backup: one "INSERT INTO <table> (<columns>) values (<values>);" and
// CR LF per row, table after table in the order the database lists them, every table but the
// Hafez verses (they ship with the program and a restore leaves them alone), and one more CR LF
// after a table's last row.
//
// The file is UTF-8 and starts with a byte-order mark: the earlier program's Windows-1256 has no
// Persian ی, no Persian digits, no ۀ and no emoji, so it silently changed what users typed. The
// mark is what tells a restore which of the two it reads.
namespace StatementWriter {

// Called after each table, skipped or not, with the tables done and the number of tables.
using Progress = std::function<void(int done, int total)>;

// The tables a backup holds and a restore empties, in the database's order.
QStringList backedUpTables(Database &db);
// The one table a backup skips.
inline const QString HafezTable = QStringLiteral("Hafez");

// Writes the whole file to `out`. Throws DbError on a failed read or write.
void write(Database &db, QIODevice &out, const Progress &progress = {});

// The literal of one value: NULL, a quoted text with every quote doubled, a plain decimal number
// (whole numbers without a fraction, never in scientific notation, "." as the separator), or
// X'…' for binary data.
QString literal(const QVariant &value);

} // namespace StatementWriter
