#pragma once

#include "core/cheques/ChequeStatus.h"

#include <QString>

class Database;

namespace Cheques {
struct ChequeRow;
}

// The status changes of the cheque list. A cheque in progress is passed, returned or voided;
// any other goes back to in progress. Leaving "in progress" removes the cheque's reminder, and
// going back writes it again when the cheque asks for one (from the time of the move, as a save
// does); passing writes the pass transaction (an automatic expense through the transaction
// writer: dated on the cheque's date, its amount, paid by the bank account to the cheque's
// receiver in the cheque's group, titled passTitle, automatic) and keeps its TransId in
// ChkTransId; going back from passed deletes that transaction and clears ChkTransId.
namespace ChequeMoves {

enum class Move
{
    Pass,           // "پاس شد"
    Return,         // "برگشت شد"
    MakeVoid,       // "باطل شد"
    BackInProgress, // "در جریان"
};

// The pass transaction's title, which tells in the ledger which cheque it was:
// "چک شماره 325 بابت اجاره مهر".
QString passTitle(const Cheques::ChequeRow &cheque);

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
