/*
 * Runs the report command: it turns the command line into a ReportRequest, then prints the
 * report's rows or writes its pages to a PDF file. runReport drives the steps in a fixed order:
 * the output option is cut from the end of the arguments, the rest is parsed, the database is
 * opened, the condition is looked up, and only then is the report loaded. The request's kind,
 * found in the name table, decides which lookup and which print function are used. Rows go to
 * standard output and messages to standard error. The print functions return false when there is
 * nothing to show, which becomes the exit code for an empty result.
 */
#include "cli/ReportCommands.h"

#include "calendar/SolarHijriCalendar.h"
#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/AsciiDigits.h"
#include "core/Settings.h"
#include "core/reference/Accounts.h"
#include "core/reference/Family.h"
#include "core/reference/Groups.h"
#include "core/reference/Tags.h"
#include "core/reports/ReportTexts.h"
#include "db/DbError.h"
#include "reports/FontTextMeasurer.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPdfWriter.h"
#include "reports/ReportRequest.h"

#include <QGuiApplication>

namespace {

// Shared by the usage message and the registered help, so the two cannot differ.
const QString Arguments = QStringLiteral("NAME [CONDITION] FROM TO (--tsv | --pdf FILE)");

// Ties a name typed on the command line to its report kind and to the number of arguments that
// parseRequest accepts for it.
struct ReportName
{
    QString name;
    ReportKind kind;
    // How the condition argument is taken: none, required, or optional (the group code).
    enum class Condition
    {
        None,
        Required,
        Optional
    } condition;
};

// The list is built on the first call and returned by reference. parseRequest relies on that: it
// compares an iterator from one call with end() from another, which is valid only for the same
// list. A kind added here also needs its own case in printRows, or it lands in printListRows and
// is loaded with the Tag filter.
const QList<ReportName> &reportNames()
{
    using C = ReportName::Condition;
    static const QList<ReportName> names{
        {QStringLiteral("extra-expenses"), ReportKind::ExtraExpenses, C::None},
        {QStringLiteral("necessary-expenses"), ReportKind::NecessaryExpenses, C::None},
        {QStringLiteral("family"), ReportKind::FamilyMember, C::Required},
        {QStringLiteral("tag"), ReportKind::Tag, C::Required},
        {QStringLiteral("balances"), ReportKind::AccountBalances, C::None},
        {QStringLiteral("statement"), ReportKind::AccountStatement, C::Required},
        {QStringLiteral("income-groups"), ReportKind::IncomeGroups, C::Optional},
        {QStringLiteral("expense-groups"), ReportKind::ExpenseGroups, C::Optional},
    };
    return names;
}

// The chosen output: pdf stays false for --tsv, and filePath is set only along with pdf.
struct Output
{
    bool pdf = false;
    QString filePath;
};

// Takes "--tsv" or "--pdf FILE" from the end of the arguments.
bool takeOutput(QStringList &arguments, Output &output)
{
    // Tested first, so a last argument of --tsv is not taken for a file name.
    if (!arguments.isEmpty() && arguments.last() == QLatin1String("--tsv")) {
        arguments.removeLast();
        return true;
    }
    // The file name is taken before the option, since it stands last. For "tag 4 FROM TO --pdf
    // out.pdf" this leaves "tag 4 FROM TO", the form parseRequest counts on.
    if (arguments.size() >= 2 && arguments.at(arguments.size() - 2) == QLatin1String("--pdf")) {
        output.pdf = true;
        output.filePath = arguments.takeLast();
        arguments.removeLast();
        return true;
    }
    return false;
}

// The condition names a row that exists (and, for a group, one of the report's kind).
QString unknownConditionMessage(Database &db, ReportKind kind, const QString &id)
{
    // Gives the message to show, or an empty string when the condition is acceptable. Kinds that
    // take no condition reach the default and pass.
    switch (kind) {
    case ReportKind::FamilyMember:
        // A row whose id is empty stands for one that was not found; the tag and account cases
        // test the same way.
        if (Family::table().row(db, id).id.isEmpty())
            return QStringLiteral("عضو خانواده ای با کد %1 وجود ندارد").arg(id);
        break;
    case ReportKind::Tag:
        if (Tags::table().row(db, id).id.isEmpty())
            return QStringLiteral("برچسبی با کد %1 وجود ندارد").arg(id);
        break;
    case ReportKind::AccountStatement:
        if (Accounts::account(db, id).payeeId.isEmpty())
            return QStringLiteral("طرف حسابی با کد %1 وجود ندارد").arg(id);
        break;
    case ReportKind::IncomeGroups:
    case ReportKind::ExpenseGroups: {
        // The group code is optional, so an empty one means that no group was named and there is
        // nothing to look up.
        if (id.isEmpty())
            break;
        const QString type = kind == ReportKind::IncomeGroups ? Groups::IncomeType : Groups::ExpenseType;
        const QList<Groups::GroupRow> groups = Groups::listGroups(db, type);
        // Only groups of the report's own type are searched, so the code of an expense group is
        // refused for income-groups even though the group exists.
        const bool known = std::any_of(groups.begin(), groups.end(),
                                       [&](const Groups::GroupRow &group) { return group.grpCode == id; });
        if (!known)
            return QStringLiteral("گروهی از این نوع با کد %1 وجود ندارد").arg(id);
        break;
    }
    default:
        break;
    }
    return {};
}

// Serves the four reports that share one row layout and differ only in the filter. The last branch
// stands for Tag without testing it, which holds because printRows sends the balance, statement
// and group kinds elsewhere.
bool printListRows(Database &db, const ReportRequest &request, QTextStream &out)
{
    using Filter = TransactionListReport::Filter;
    const Filter filter = request.kind == ReportKind::ExtraExpenses       ? Filter::ExtraExpenses
                          : request.kind == ReportKind::NecessaryExpenses ? Filter::NecessaryExpenses
                          : request.kind == ReportKind::FamilyMember      ? Filter::FamilyMember
                                                                          : Filter::Tag;
    const auto result = TransactionListReport::load(db, filter, request.id, request.dateFrom, request.dateTo);
    // Checked before anything is written, so an empty report leaves no lone total line on the
    // output.
    if (result.rows.isEmpty())
        return false;
    for (const auto &row : result.rows)
        out << CliText::plainDigits(row.transDate) << '\t' << CliText::field(row.payerName) << '\t'
            << CliText::field(row.receiverName) << '\t' << CliText::field(row.transTitle) << '\t'
            << CliText::field(row.groupTitle) << '\t' << CliText::plainAmount(row.transAmount) << '\n';
    out << "total\t" << CliText::plainAmount(result.total) << '\n';
    return true;
}

// Prints one numbered line per account, counting from 1, with debit sum, credit sum and remainder.
// The total line has only the two sums after its label, so its columns do not line up with those
// of the rows.
bool printBalances(Database &db, const ReportRequest &request, QTextStream &out)
{
    const auto result = AccountBalancesReport::load(db, request.dateFrom, request.dateTo);
    if (result.rows.isEmpty())
        return false;
    int number = 0;
    for (const auto &row : result.rows)
        out << ++number << '\t' << CliText::field(row.name) << '\t' << CliText::plainAmount(row.dbSum) << '\t'
            << CliText::plainAmount(row.crSum) << '\t' << CliText::plainAmount(row.remain) << '\n';
    // The totals are rials; a field stays empty when a unit had no price for them.
    const auto total = [](const std::optional<double> &amount) {
        return amount ? CliText::plainAmount(*amount) : QString();
    };
    out << "total\t" << total(result.dbTotal) << '\t' << total(result.crTotal) << '\n';
    return true;
}

// Prints eight columns per transaction, the last being the balance after it as the report supplies
// it; no balance is computed here.
bool printStatement(Database &db, const ReportRequest &request, QTextStream &out)
{
    const auto result = AccountStatementReport::load(db, request.id, request.dateFrom, request.dateTo);
    if (result.isEmpty())
        return false;
    for (const auto &row : result.rows) {
        // An opening row has only a title and a balance. Three tabs put the title in column 4 and
        // four more put the balance in column 8, so both stay under the same columns as in
        // ordinary rows.
        if (row.opening) {
            out << "\t\t\t" << CliText::field(CliText::plainDigits(row.transTitle)) << "\t\t\t\t"
                << CliText::plainAmount(row.balance) << '\n';
            continue;
        }
        out << CliText::plainDigits(row.transDate) << '\t' << CliText::field(row.payerName) << '\t'
            << CliText::field(row.receiverName) << '\t' << CliText::field(row.transTitle) << '\t'
            << CliText::field(row.groupTitle) << '\t' << CliText::plainAmount(row.dbAmount) << '\t'
            << CliText::plainAmount(row.crAmount) << '\t' << CliText::plainAmount(row.balance) << '\n';
    }
    // The totals are rials; a field stays empty when a unit had no price for them.
    const auto total = [](const std::optional<double> &amount) {
        return amount ? CliText::plainAmount(*amount) : QString();
    };
    out << "total\t" << total(result.dbTotal) << '\t' << total(result.crTotal) << '\n';
    return true;
}

// Prints each section's rows followed by its group-total line, then the total of the whole report.
// The path is repeated on every row, so a line can be read without knowing which section it came
// from.
bool printGroups(Database &db, const ReportRequest &request, QTextStream &out)
{
    const GroupReport::Kind kind =
        request.kind == ReportKind::IncomeGroups ? GroupReport::Kind::Income : GroupReport::Kind::Expense;
    const auto result = GroupReport::load(db, kind, request.id, request.dateFrom, request.dateTo);
    if (result.isEmpty())
        return false;
    for (const auto &section : result.sections) {
        const QString path = CliText::field(section.path);
        for (const auto &row : section.rows)
            out << path << '\t' << CliText::plainDigits(row.transDate) << '\t'
                << CliText::field(row.payerName) << '\t' << CliText::field(row.receiverName) << '\t'
                << CliText::field(row.transTitle) << '\t' << CliText::plainAmount(row.amount) << '\n';
        out << "group-total\t" << path << '\t' << CliText::plainAmount(section.total) << '\n';
    }
    out << "total\t" << CliText::plainAmount(result.total) << '\n';
    return true;
}

// Prints the report's rows; false, printing nothing, when there are none.
bool printRows(Database &db, const ReportRequest &request, QTextStream &out)
{
    // The default takes the remaining kinds, which are the transaction lists.
    switch (request.kind) {
    case ReportKind::AccountBalances:
        return printBalances(db, request, out);
    case ReportKind::AccountStatement:
        return printStatement(db, request, out);
    case ReportKind::IncomeGroups:
    case ReportKind::ExpenseGroups:
        return printGroups(db, request, out);
    default:
        return printListRows(db, request, out);
    }
}

// Lays out the prepared report and writes it to the file; on failure it prints the reason and
// returns false, so the caller must not print another.
bool writePdf(const PreparedReport &report, const QString &filePath, CliIo &io)
{
    // Measuring text needs fonts, which Qt offers only under a QGuiApplication. With a plain
    // QCoreApplication the cast gives null and the command stops here with a message.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        io.err() << CliText::fileNotWritten(
                        filePath,
                        QStringLiteral(
                            "صفحه بندی گزارش بدون قلم‌ها ممکن نیست"))
                 << '\n';
        return false;
    }
    const FontTextMeasurer measurer;
    const ReportPages pages = ReportLayout::layout(report.definition, measurer);
    // The writer returns the reason for a failure as text; an empty string means that the file was
    // written.
    const QString failure = ReportPdfWriter::write(pages, filePath, report.name);
    if (!failure.isEmpty()) {
        io.err() << CliText::fileNotWritten(filePath, failure) << '\n';
        return false;
    }
    return true;
}

// Reads the name, the condition and the two dates; false with the reason on standard error.
bool parseRequest(const QStringList &arguments, ReportRequest &request, CliIo &io)
{
    // value(0) gives an empty string for an empty list, so a command line without a name is simply
    // not found.
    const auto known = std::find_if(reportNames().begin(), reportNames().end(),
                                    [&](const ReportName &name) { return name.name == arguments.value(0); });
    if (known == reportNames().end())
        return false;
    request.kind = known->kind;
    // What is left after the name and the two dates. "family 3 FROM TO" has 4 arguments and gives
    // 1; "balances FROM" has 2 and gives -1, which no branch below accepts. Passing the check
    // therefore guarantees at least three arguments, which the code after it needs.
    const qsizetype conditions = arguments.size() - 3;
    const bool countFits = known->condition == ReportName::Condition::None ? conditions == 0
                           : known->condition == ReportName::Condition::Required
                               ? conditions == 1
                               : conditions == 0 || conditions == 1;
    if (!countFits)
        return false;
    if (conditions == 1)
        request.id = asciiDigits(arguments.at(1)).trimmed();
    bool valid = true;
    QStringList dates;
    // Both dates are checked even if the first is bad, so one run reports both mistakes.
    for (const QString &typed : arguments.mid(arguments.size() - 2)) {
        QString normalized;
        QString error;
        if (normalizeSolarHijriText(asciiDigits(typed), normalized, error)) {
            dates.append(normalized);
        } else {
            io.err() << typed << ": " << error << '\n';
            valid = false;
        }
    }
    // The request gets its dates only when both were accepted, as the list then holds exactly two.
    if (valid) {
        request.dateFrom = dates.at(0);
        request.dateTo = dates.at(1);
    }
    return valid;
}

// The handler of the command. It works on a copy of the arguments because takeOutput removes what
// it reads.
int runReport(const QStringList &typed, CliIo &io)
{
    QStringList arguments = typed;
    Output output;
    ReportRequest request;
    const bool outputGiven = takeOutput(arguments, output);
    // Parsing is skipped when no output option was found. A bad date prints its own message first
    // and then the usage line as well.
    if (!outputGiven || !parseRequest(arguments, request, io)) {
        io.err() << CliText::usage(QStringLiteral("report ") + Arguments) << '\n';
        return CommandRegistry::InvalidInput;
    }
    try {
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Read, io))
            return CommandRegistry::InvalidInput;
        Database &db = database.db();
        // Tells an unknown id apart from a known one without transactions: the first is invalid
        // input, the second an empty result.
        const QString unknown = unknownConditionMessage(db, request.kind, request.id);
        if (!unknown.isEmpty()) {
            io.err() << unknown << '\n';
            return CommandRegistry::InvalidInput;
        }
        bool shown = false;
        if (output.pdf) {
            const PreparedReport report = prepareReport(
                db, request, ReportDefinitions::stampNow(Settings::value(Settings::Key::ReportTitle)));
            // An empty report is not written, so no PDF is produced for it and the empty result is
            // reported below.
            if (!report.empty && !writePdf(report, output.filePath, io))
                return CommandRegistry::InvalidInput;
            shown = !report.empty;
        } else {
            shown = printRows(db, request, io.out());
        }
        if (!shown) {
            io.err() << ReportTexts::EmptyResultMessage << '\n';
            return CommandRegistry::EmptyResult;
        }
        return CommandRegistry::Success;
    } catch (const DbError &error) {
        // The print functions load their whole result before writing, so an error while loading
        // leaves no partial rows on the output.
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

} // namespace

// Registers a single command; the report's name is resolved inside runReport, so a new report
// needs a table entry and a mention in this help text, not another registration.
void registerReportCommands(CommandRegistry &registry)
{
    registry.add(
        {QStringLiteral("report"), Arguments,
         QStringLiteral(
             "a printable report's rows, tab-separated (--tsv, amounts plain, last line total), or its "
             "pages as PDF (--pdf). NAME: extra-expenses, necessary-expenses, family MEMBER_ID, "
             "tag TAG_ID, balances, statement ACCOUNT_ID, income-groups [GROUP_CODE], "
             "expense-groups [GROUP_CODE]. Exit 1: nothing to report"),
         runReport});
}
