#pragma once

#include "core/cheques/ChequeStatus.h"

#include <QString>

class Database;

// The status changes of the cheque list. A cheque in progress is passed, returned or voided;
// any other goes back to in progress. Leaving "in progress" removes the cheque's reminder;
// passing writes the pass transaction (an automatic expense through the transaction writer:
// dated on the cheque's date, its amount, paid by the bank account to the cheque's receiver in
// the cheque's group, no title, IsAuto "1") and keeps its TransId in ChkTransId; going back
// from passed deletes that transaction and clears ChkTransId. No reminder comes back.
namespace ChequeMoves {

enum class Move
{
    Pass,           // "پاس شد"
    Return,         // "برگشت شد"
    MakeVoid,       // "باطل شد"
    BackInProgress, // "در جریان"
};

// Whether the move may start from the status.
bool allowed(Move move, ChequeStatus from);

// The question asked before the move, built around the cheque's number and date.
QString question(Move move, const QString &chequeNo, const QString &chequeDate);

enum class Outcome
{
    Done,
    NotAllowed, // the cheque's status does not allow the move (it changed meanwhile); nothing written
};

// Runs the move in one database transaction. A cheque no longer there and a failed statement
// throw DbError; a pass the transaction writer refuses throws WriteRefused. Nothing is written
// then.
Outcome apply(Database &db, const QString &chequeId, Move move);

} // namespace ChequeMoves
