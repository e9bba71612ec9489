/*
 * Supplies the column-by-column table that decides what a restored row may contain.
 * RestoreRowCheck looks up the entries of a row's table, applies the check that each entry's kind
 * calls for, and remembers an entry by its position in the list. Key entries feed the sets of
 * known keys, and Reference entries are settled against those sets, at the latest when the whole
 * file has been read. The list is built on the first call and is constant from then on, so
 * positions taken from it stay valid while the program runs.
 */
#include "core/backup/RestoreRowRules.h"

namespace RestoreRowRules {

// A reference entry names only the table it points into, not the key column, so that table needs a
// Key entry of its own here; without one no set of keys would exist to settle the reference
// against. Each target below has exactly one. A new column that points to another table therefore
// needs two things: its own Reference entry, and a Key entry for the target if that table has none
// yet.
const QList<Rule> &rules()
{
    using K = Kind;
    // This table and the three after it are both checked themselves and pointed to by others, so
    // one constant serves as the entry's table and as the target of references, and the two
    // spellings cannot drift apart.
    const QString payees = QStringLiteral("Payees");
    const QString groups = QStringLiteral("Groups");
    const QString transactions = QStringLiteral("Transactions");
    const QString units = QStringLiteral("Units");
    // The fields of an entry are table, column, kind, required, target and root value, then
    // optionally mayNameDeleted. Payees.UnitId shows the root value: "0" means no unit and needs
    // no row, while 3 needs a Units row with UnitId 3. UnitPrices.UnitId has no root value, so 0
    // gets no such exemption there. The entries ending in true all point to Transactions:
    // Checks.ChkTransId may name a transaction that is gone, whereas PayeeTrans.TransId is
    // required and must find its row. Order carries no meaning between tables; Transactions refers
    // to Payees, which is listed later.
    static const QList<Rule> list = {
        {transactions, QStringLiteral("TransId"), K::Key, true, {}, {}},
        {transactions, QStringLiteral("TransDate"), K::Date, true, {}, {}},
        {transactions, QStringLiteral("TransAmount"), K::WholeAmount, true, {}, {}},
        {transactions, QStringLiteral("AccIDPayer"), K::Reference, false, payees, {}},
        {transactions, QStringLiteral("AccIdReceiver"), K::Reference, false, payees, {}},
        {transactions, QStringLiteral("GrpCode"), K::Reference, false, groups, {}},
        {transactions, QStringLiteral("BudgetID"), K::Reference, false, groups, {}},
        {QStringLiteral("PayeeTrans"), QStringLiteral("TransId"), K::Reference, true, transactions, {}},
        {QStringLiteral("PayeeTrans"), QStringLiteral("PayeeId"), K::Reference, true, payees, {}},
        {transactions, QStringLiteral("TransAmount2"), K::Number, false, {}, {}},
        {payees, QStringLiteral("PayeeID"), K::Key, true, {}, {}},
        {payees, QStringLiteral("UnitId"), K::Reference, false, units, QStringLiteral("0")},
        {groups, QStringLiteral("GrpCode"), K::Key, true, {}, {}},
        {groups, QStringLiteral("Parent"), K::Reference, false, groups, QStringLiteral("0")},
        {QStringLiteral("Tags"), QStringLiteral("TagId"), K::Key, true, {}, {}},
        {QStringLiteral("Family"), QStringLiteral("FamilyId"), K::Key, true, {}, {}},
        {QStringLiteral("CheckBooks"), QStringLiteral("ID"), K::Key, true, {}, {}},
        {QStringLiteral("CheckBooks"), QStringLiteral("AccId"), K::Reference, true, payees, {}},
        {QStringLiteral("CheckBooks"), QStringLiteral("CreateDate"), K::Date, true, {}, {}},
        {QStringLiteral("Checks"), QStringLiteral("ChkID"), K::Key, true, {}, {}},
        {QStringLiteral("Checks"), QStringLiteral("ChkDate"), K::Date, true, {}, {}},
        {QStringLiteral("Checks"), QStringLiteral("ChkAccId"), K::Reference, true, payees, {}},
        {QStringLiteral("Checks"), QStringLiteral("ChkAmount"), K::WholeAmount, true, {}, {}},
        {QStringLiteral("Checks"), QStringLiteral("ChkTransId"), K::Reference, false, transactions, {}, true},
        {QStringLiteral("Checks"), QStringLiteral("ChkReceiverID"), K::Reference, false, payees, {}},
        {QStringLiteral("Checks"), QStringLiteral("ChkGrpCode"), K::Reference, false, groups, {}},
        {QStringLiteral("Loans"), QStringLiteral("LoanId"), K::Key, true, {}, {}},
        {QStringLiteral("Loans"), QStringLiteral("LoanDate"), K::Date, true, {}, {}},
        {QStringLiteral("Loans"), QStringLiteral("TotalValue"), K::WholeAmount, true, {}, {}},
        {QStringLiteral("Loans"), QStringLiteral("InterestRate"), K::Number, false, {}, {}},
        {QStringLiteral("Loans"), QStringLiteral("Term"), K::Number, false, {}, {}},
        {QStringLiteral("Loans"), QStringLiteral("AccID"), K::Reference, false, payees, {}},
        {QStringLiteral("Loans"), QStringLiteral("DownPayment"), K::Number, false, {}, {}},
        {QStringLiteral("Loans"), QStringLiteral("TotalPayBack"), K::Number, false, {}, {}},
        {QStringLiteral("Loans"), QStringLiteral("TransId"), K::Reference, false, transactions, {}, true},
        {QStringLiteral("LoanTerms"),
         QStringLiteral("LoanId"),
         K::Reference,
         true,
         QStringLiteral("Loans"),
         {}},
        {QStringLiteral("LoanTerms"), QStringLiteral("DueDate"), K::Date, true, {}, {}},
        {QStringLiteral("LoanTerms"), QStringLiteral("TermValue"), K::Number, false, {}, {}},
        {QStringLiteral("LoanTerms"), QStringLiteral("PayDate"), K::Date, false, {}, {}},
        {QStringLiteral("LoanTerms"), QStringLiteral("AccId"), K::Reference, false, payees, {}},
        {QStringLiteral("LoanTerms"), QStringLiteral("TransId"), K::Reference, false, transactions, {}, true},
        {QStringLiteral("Reminders"), QStringLiteral("RemId"), K::Key, true, {}, {}},
        {QStringLiteral("BudgetYears"), QStringLiteral("bgyId"), K::Key, true, {}, {}},
        {QStringLiteral("Budget"), QStringLiteral("bgID"), K::Key, true, {}, {}},
        {QStringLiteral("Budget"),
         QStringLiteral("bgyId"),
         K::Reference,
         true,
         QStringLiteral("BudgetYears"),
         {}},
        {QStringLiteral("Budget"), QStringLiteral("GrpId"), K::Reference, true, groups, {}},
        {QStringLiteral("Budget"), QStringLiteral("BudgetValue"), K::WholeAmount, true, {}, {}},
        {QStringLiteral("RecurringRules"), QStringLiteral("RuleId"), K::Key, true, {}, {}},
        {QStringLiteral("RecurringRules"), QStringLiteral("TransAmount"), K::WholeAmount, true, {}, {}},
        {QStringLiteral("RecurringRules"), QStringLiteral("AccIDPayer"), K::Reference, false, payees, {}},
        {QStringLiteral("RecurringRules"), QStringLiteral("AccIdReceiver"), K::Reference, false, payees, {}},
        {QStringLiteral("RecurringRules"), QStringLiteral("GrpCode"), K::Reference, false, groups, {}},
        {QStringLiteral("RecurringRules"), QStringLiteral("StartDate"), K::Date, true, {}, {}},
        {QStringLiteral("RecurringRules"), QStringLiteral("EndDate"), K::Date, false, {}, {}},
        {QStringLiteral("RecurringRules"), QStringLiteral("RemindedThrough"), K::Date, false, {}, {}},
        {QStringLiteral("RecurringRules"), QStringLiteral("DoneThrough"), K::Date, false, {}, {}},
        {QStringLiteral("RecurringPosted"),
         QStringLiteral("RuleId"),
         K::Reference,
         true,
         QStringLiteral("RecurringRules"),
         {}},
        {QStringLiteral("RecurringPosted"), QStringLiteral("OccurrenceDate"), K::Date, true, {}, {}},
        // A written occurrence stays written when its transaction is deleted: the rule must not
        // write it again.
        {QStringLiteral("RecurringPosted"),
         QStringLiteral("TransId"),
         K::Reference,
         false,
         transactions,
         {},
         true},
        // The rial (unit 0) is no row of a backup: every database has it (PostRestoreUpgrade.h).
        {units, QStringLiteral("UnitId"), K::Key, true, {}, {}},
        {QStringLiteral("UnitPrices"), QStringLiteral("UnitId"), K::Reference, true, units, {}},
        {QStringLiteral("UnitPrices"), QStringLiteral("PriceDate"), K::Date, true, {}, {}},
        {QStringLiteral("UnitPrices"), QStringLiteral("Price"), K::Number, true, {}, {}},
    };
    // Callers get a reference to the one shared list, not a copy, so an index stored while one row
    // is checked still names the same entry when the references are settled after the last row.
    return list;
}

} // namespace RestoreRowRules
