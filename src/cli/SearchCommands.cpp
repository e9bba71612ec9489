/*
 * Searches transactions by the criteria on the command line and prints the matches followed by
 * their count and sums. parseCriteria fills a TransactionSearchCriteria from the options, and
 * search passes it to TransactionSearch only when every value was accepted. The matching and the
 * sums come from there; the code here only parses and formats. Messages go to standard error, so
 * standard output holds nothing but results.
 */
#include "cli/SearchCommands.h"

#include "calendar/SolarHijriCalendar.h"
#include "cli/CliDatabase.h"
#include "cli/CliDates.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/AsciiDigits.h"
#include "core/search/TransactionSearch.h"
#include "db/DbError.h"

namespace {

// Used by the usage messages and by the registered help, so both show the same options.
const QString Synopsis = QStringLiteral(
    "[--text T] [--min A] [--max A] [--from D] [--to D] [--account ID]... [--group ID [--with-sub]] "
    "[--tag ID] [--family ID] [--type N]");

// The three message builders put the argument as it was typed in front, so the user can tell which
// value was refused.
QString invalidAmountMessage(const QString &typed)
{
    return QStringLiteral(
               "%1: مبلغ باید عددی بزرگ‌تر یا برابر صفر (به ریال) باشد")
        .arg(typed);
}

QString invalidTypeMessage(const QString &typed)
{
    return QStringLiteral("%1: نوع تراکنش باید 0 (پرداخت)، 1 (دریافت) یا 2 (انتقال) باشد").arg(typed);
}

QString invalidIdMessage(const QString &typed)
{
    return QStringLiteral("%1: کد باید عدد باشد").arg(typed);
}

// The criteria of the arguments; false with the reasons on standard error for a bad one.
bool parseCriteria(const QStringList &arguments, TransactionSearchCriteria &criteria, CliIo &io)
{
    bool valid = true;
    // Records a bad value without stopping, so that one run reports all of them. A malformed
    // command line returns at once instead.
    const auto refuse = [&](const QString &message) {
        io.err() << message << '\n';
        valid = false;
    };
    // Zero is accepted and a negative amount is refused. The empty result after a refusal is never
    // searched with, because valid is already false.
    const auto amount = [&](const QString &typed) -> std::optional<double> {
        bool ok = false;
        const double value = asciiDigits(typed).toDouble(&ok);
        if (!ok || value < 0) {
            refuse(invalidAmountMessage(typed));
            return std::nullopt;
        }
        return value;
    };
    const auto date = [&](const QString &typed) {
        const std::optional<QString> normalized = CliDates::argument(typed, io);
        // Combined with the earlier value, so a good date cannot hide a previous mistake.
        valid = valid && normalized.has_value();
        return normalized.value_or(QString());
    };
    // The conversion only checks that the text is a number. The text itself is returned, so a code
    // such as 0102 keeps its leading zero.
    const auto id = [&](const QString &typed) {
        const QString digits = asciiDigits(typed);
        bool ok = false;
        digits.toLongLong(&ok);
        if (!ok)
            refuse(invalidIdMessage(typed));
        return digits;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &option = arguments.at(i);
        // The only option without a value, so it has to be handled before the check for a
        // following argument.
        if (option == QLatin1String("--with-sub")) {
            criteria.withSubGroups = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            io.err() << CliText::usage(QStringLiteral("search ") + Synopsis) << '\n';
            return false;
        }
        // Moves past the value, so the loop goes on with the next option. Whatever follows is
        // taken as the value: "--text --min" searches for the text --min. A repeated --account
        // adds to the list, while for the other options with a value the last one counts.
        const QString value = arguments.at(++i);
        if (option == QLatin1String("--text"))
            criteria.text = value;
        else if (option == QLatin1String("--min"))
            criteria.minAmount = amount(value);
        else if (option == QLatin1String("--max"))
            criteria.maxAmount = amount(value);
        else if (option == QLatin1String("--from"))
            criteria.fromDate = date(value);
        else if (option == QLatin1String("--to"))
            criteria.toDate = date(value);
        else if (option == QLatin1String("--account"))
            criteria.accountIds << id(value);
        else if (option == QLatin1String("--group"))
            criteria.groupCode = id(value);
        else if (option == QLatin1String("--tag"))
            criteria.tagId = id(value);
        else if (option == QLatin1String("--family"))
            criteria.familyId = id(value);
        else if (option == QLatin1String("--type")) {
            // Compared as text with the stored code of each type, so the option takes the same
            // codes as the database.
            const QString number = asciiDigits(value);
            const QList<TransactionType> types{TransactionType::Payment, TransactionType::Receipt,
                                               TransactionType::Transfer};
            bool known = false;
            for (TransactionType type : types) {
                if (TransactionTypeCode::stored(type) == number) {
                    criteria.type = type;
                    known = true;
                }
            }
            if (!known)
                refuse(invalidTypeMessage(value));
        } else {
            io.err() << CliText::usage(QStringLiteral("search ") + Synopsis) << '\n';
            return false;
        }
    }
    // Checked after the loop so that --with-sub may stand before or after --group.
    if (criteria.withSubGroups && criteria.groupCode.isEmpty()) {
        io.err() << CliText::usage(QStringLiteral("search ") + Synopsis) << '\n';
        return false;
    }
    return valid;
}

// With no arguments the criteria keep their defaults and the search still runs.
int search(const QStringList &arguments, CliIo &io)
{
    TransactionSearchCriteria criteria;
    if (!parseCriteria(arguments, criteria, io))
        return CommandRegistry::InvalidInput;
    try {
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Read, io))
            return CommandRegistry::InvalidInput;
        const TransactionSearchResult result = TransactionSearch::run(database.db(), criteria);
        QTextStream &out = io.out();
        for (const FoundTransaction &row : result.rows) {
            out << row.transId << '\t' << CliText::plainDigits(row.date) << '\t' << row.payerId << '\t'
                << row.receiverId << '\t' << row.groupCode << '\t' << CliText::plainAmount(row.amount) << '\t'
                << CliText::field(row.title) << '\n';
        }
        // Printed even when nothing matched: the output is then "count", 0 and the sums, and the
        // exit code marks the empty result.
        out << "count\t" << result.rows.size() << '\n'
            << "sum\t" << CliText::plainAmount(result.payments) << '\t'
            << CliText::plainAmount(result.receipts) << '\t' << CliText::plainAmount(result.net()) << '\n';
        return result.rows.isEmpty() ? CommandRegistry::EmptyResult : CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
        return CommandRegistry::InvalidInput;
    }
}

} // namespace

// The help text documents the column order written by search, so a change to one must be made in
// the other.
void registerSearchCommands(CommandRegistry &registry)
{
    registry.add(
        {QStringLiteral("search"), Synopsis,
         QStringLiteral("the transactions meeting every criterion given, tab-separated: TransId, date, "
                        "payer, receiver, group, amount, title, by date; then count<TAB>N and "
                        "sum<TAB>payments<TAB>receipts<TAB>net (by type; transfers in neither)"),
         search});
}
