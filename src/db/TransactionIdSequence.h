#pragma once

class Database;

// Transactions numbers its rows with AUTOINCREMENT: a new row takes one more than the highest
// number the table has ever given (sqlite_sequence), so the number of a deleted row is never
// given again. Cheques and loans name their automatic rows by that number, and a number given
// twice would let them reach a row the user wrote.
namespace TransactionIdSequence {

// Raises the sequence to the highest TransId that anything names: the rows themselves, the
// opening-balance links, cheques, loans and instalments. Data written before numbers were given
// once (an older file, an older archive) may still name deleted rows; after this no new row can
// take one of those numbers. Never lowers the sequence. Throws DbError.
void keepAboveEveryNamedId(Database &db);

} // namespace TransactionIdSequence
