/*
 * Lays out a loan's instalments from typed values without touching the database, and lists the
 * stored loans with their instalments, both as tab-separated lines. Each command checks its
 * arguments first, writes data to standard output and reasons to standard error, and exits with
 * EmptyResult when its list is empty. The schedule comes from LoanSchedule and the paid and
 * remaining figures from LoanSummary; the code here reads the input and prints the results.
 */
#include "cli/LoanCommands.h"

#include "calendar/SolarHijriCalendar.h"
#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/AsciiDigits.h"
#include "core/loans/LoanSchedule.h"
#include "core/loans/LoanStore.h"
#include "core/loans/LoanSummary.h"
#include "core/loans/LoanTermStore.h"
#include "db/DbError.h"

namespace {

// A script finds nothing to read: no instalments, no loans.

const QString ScheduleSynopsis = QStringLiteral("loan-schedule LOAN_DATE COUNT AMOUNT [--first-at-receipt]");
const QString FirstAtReceiptOption = QStringLiteral("--first-at-receipt");
const QString CountRangeMessage = QStringLiteral("تعداد اقساط باید عددی از 0 تا 999 باشد");
const QString AmountMessage = QStringLiteral("مبلغ قسط باید عدد صحیح (ریال) و حداکثر 15 رقم باشد");

// A whole number of ASCII, Persian or Arabic-Indic digits, with or without thousands separators.
bool readWhole(const QString &typed, qint64 max, qint64 &value)
{
    // "1,250,000" becomes 1250000. Commas are dropped wherever they stand, so the grouping isn't
    // checked.
    const QString digits = asciiDigits(typed).remove(u',');
    if (digits.isEmpty())
        return false;
    for (const QChar ch : digits) {
        // isDigit() also accepts digits of other scripts, which toLongLong() can't read, hence the
        // ASCII limit. A sign fails here too, so an accepted value is 0 or more.
        if (!ch.isDigit() || ch.unicode() > 127)
            return false;
    }
    bool ok = false;
    value = digits.toLongLong(&ok);
    // ok is false when the digits overflow 64 bits; max then applies the caller's limit,
    // inclusive.
    return ok && value <= max;
}

int printSchedule(const QStringList &arguments, CliIo &io)
{
    QStringList values = arguments;
    // Taken out wherever it stands, repeats included, so the three values are found by their order
    // alone.
    const bool firstAtReceipt = values.removeAll(FirstAtReceiptOption) > 0;
    if (values.size() != 3) {
        io.err() << CliText::usage(ScheduleSynopsis) << '\n';
        return CommandRegistry::UsageError;
    }
    // The three values are all checked before giving up, so one run reports each bad one.
    bool valid = true;
    QString loanDate;
    QString error;
    if (!normalizeSolarHijriText(asciiDigits(values.at(0)), loanDate, error)) {
        io.err() << values.at(0) << ": " << error << '\n';
        valid = false;
    }
    qint64 count = 0;
    if (!readWhole(values.at(1), LoanSchedule::MaxTermCount, count)) {
        io.err() << values.at(1) << ": " << CountRangeMessage << '\n';
        valid = false;
    }
    qint64 amount = 0;
    // Fifteen digits at most: a double holds whole numbers exactly up to 2^53, about 9.007 x
    // 10^15, so the cast to double below loses nothing.
    if (!readWhole(values.at(2), 999'999'999'999'999, amount)) {
        io.err() << values.at(2) << ": " << AmountMessage << '\n';
        valid = false;
    }
    if (!valid)
        return CommandRegistry::InvalidInput;
    const QList<LoanSchedule::ScheduledTerm> terms =
        LoanSchedule::build(loanDate, int(count), double(amount), firstAtReceipt);
    for (const LoanSchedule::ScheduledTerm &term : terms)
        io.out() << term.termNo << '\t' << CliText::plainDigits(term.dueDate) << '\t'
                 << CliText::plainAmount(term.termValue) << '\n';
    return terms.isEmpty() ? CommandRegistry::EmptyResult : CommandRegistry::Success;
}

int printLoans(const QStringList &arguments, CliIo &io)
{
    if (!arguments.isEmpty()) {
        io.err() << CliText::usage(QStringLiteral("loans")) << '\n';
        return CommandRegistry::UsageError;
    }
    try {
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Read, io))
            return CommandRegistry::InvalidInput;
        const QList<LoanRow> loans = LoanStore::list(database.db());
        QTextStream &out = io.out();
        for (const LoanRow &loan : loans) {
            // Read once per loan and used twice, for the summary on the loan line and for the term
            // lines after it, so the two describe the same instalments.
            const QList<LoanTermRow> terms = LoanTermStore::terms(database.db(), loan.loanId);
            const LoanSummary summary = LoanSummary::of(terms);
            out << "loan\t" << loan.loanId << '\t' << CliText::field(loan.title) << '\t'
                << CliText::plainDigits(loan.loanDate) << '\t' << CliText::plainAmount(loan.totalValue)
                << '\t' << summary.paidCount << '\t' << summary.remainingCount << '\t'
                << CliText::plainAmount(summary.paidSum) << '\t' << CliText::plainAmount(summary.remainingSum)
                << '\n';
            // Term lines carry no loan id; they belong to the loan line above them, so the order
            // of the output carries meaning.
            for (const LoanTermRow &term : terms) {
                out << "term\t" << term.termNo << '\t' << CliText::plainDigits(term.dueDate) << '\t'
                    << CliText::plainAmount(term.termValue) << '\t' << term.payDate << '\n';
            }
        }
        return loans.isEmpty() ? CommandRegistry::EmptyResult : CommandRegistry::Success;
    } catch (const DbError &dbError) {
        io.err() << dbError.message() << '\n';
    }
    // Only a DbError leads here. Lines printed before it aren't taken back, so a script has to
    // look at the exit status.
    return CommandRegistry::InvalidInput;
}

} // namespace

void registerLoanCommands(CommandRegistry &registry)
{
    registry.add(
        {QStringLiteral("loan-schedule"), QStringLiteral("LOAN_DATE COUNT AMOUNT [--first-at-receipt]"),
         QStringLiteral("the instalments the loan editor would lay out, tab-separated: TermNo, DueDate, "
                        "TermValue (exit 1 when there are none)"),
         printSchedule});
    registry.add(
        {QStringLiteral("loans"), QString(),
         QStringLiteral("every loan: loan, LoanId, title, LoanDate, TotalValue, paid count, remaining count, "
                        "paid sum, remaining sum; then term, TermNo, DueDate, TermValue, PayDate per "
                        "instalment (exit 1 when there are no loans)"),
         printLoans});
}
