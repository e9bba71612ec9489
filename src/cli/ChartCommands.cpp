/*
 * Runs the chart command of kelvaro-cli: it reads one chart's series from the database and prints
 * it as a tab-separated table or saves it as a PNG picture. runChart first lets takeOutput strip
 * the output options, then finds the chart's entry in chartNames by its name. The entry's read
 * function checks the conditions and fills a ChartResult, from which runChart prints the table or
 * drawPng builds and saves the picture. A step that returns false has already written its reason
 * to standard error, so runChart only turns it into an exit status.
 */
#include "cli/ChartCommands.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "charts/AccountChart.h"
#include "charts/ChartImage.h"
#include "charts/ChartLook.h"
#include "charts/GroupsChart.h"
#include "charts/IncomeExpenseChart.h"
#include "charts/MonthlyChart.h"
#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/AsciiDigits.h"
#include "core/charts/ChartCaptions.h"
#include "core/charts/ChartTables.h"
#include "core/reference/Accounts.h"
#include "db/DbError.h"

#include <QApplication>
#include <QChart>
#include <QFont>
#include <QRegularExpression>

#include <functional>

namespace {

const QString Synopsis = QStringLiteral(
    "chart (income-expense [YEAR] | monthly-income | monthly-expense | income-groups FROM TO | "
    "expense-groups FROM TO | account ACCOUNT_ID FROM TO) (--tsv | --png FILE [--size WxH])");

// Said on standard error with exit status 1, as the reports say it for a run that finds nothing.
const QString EmptyResultMessage = QStringLiteral("هیچ رکوردی جهت رسم نمودار یافت نشد.");

// The sides a --size may ask for, in pixels.
constexpr int SmallestSide = 200;
constexpr int LargestSide = 8000;

// What the chart command prints or draws.
struct ChartOutput
{
    // Once takeOutput has succeeded, false means that --tsv was given, since a run naming neither
    // output is refused.
    bool png = false;
    QString filePath;
    QSize size = ChartLook::DefaultSize;
};

// One chart read from the database: its table for --tsv and its picture for --png.
struct ChartResult
{
    ChartTable table;
    // Makes the chart only when it is called, because a --tsv run has just a QCoreApplication and
    // must not create a QChart. The function holds its own copies of the series, so it stays
    // usable after the reader that made it has returned. The caller owns the returned chart.
    std::function<QChart *()> build;
    // Taken from the series rather than from the table's rows, and it decides the exit status for
    // both kinds of output.
    bool empty = true;
};

// Splits off --tsv, --png FILE and --size WxH; false with the reason on standard error.
bool takeOutput(QStringList &arguments, ChartOutput &output, CliIo &io)
{
    bool tsv = false;
    bool sized = false;
    QStringList conditions;
    // Options may stand before, between or after the conditions, which keep their order. A --png
    // or --size at the very end has no value to take, so it lands among the conditions:
    // "income-expense --png" leaves both output flags false and ends in the usage text.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--tsv")) {
            tsv = true;
        } else if (argument == QLatin1String("--png") && i + 1 < arguments.size()) {
            output.png = true;
            output.filePath = arguments.at(++i);
        } else if (argument == QLatin1String("--size") && i + 1 < arguments.size()) {
            // Five digits at most keep toInt within range. Without a match both captures are empty
            // and read as 0, so the side checks refuse them too. "1200x800" passes, while
            // "1000x100" is refused because 100 is under SmallestSide.
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"))
                    .match(asciiDigits(arguments.at(++i)));
            const int width = match.captured(1).toInt();
            const int height = match.captured(2).toInt();
            if (!match.hasMatch() || width < SmallestSide || height < SmallestSide || width > LargestSide ||
                height > LargestSide) {
                // The index already stands on the option's value here, so the message shows the
                // size as it was typed.
                io.err() << arguments.at(i) << ": "
                         << QStringLiteral("اندازه تصویر باید به صورت پهنا x بلندا بین %1 و %2 نقطه باشد")
                                .arg(SmallestSide)
                                .arg(LargestSide)
                         << '\n';
                return false;
            }
            output.size = QSize(width, height);
            sized = true;
        } else {
            conditions.append(argument);
        }
    }
    // The two flags are equal when both outputs or neither were asked for; exactly one is
    // required. A size makes sense only for a picture, so --tsv with --size is refused as well.
    if (tsv == output.png || (sized && !output.png)) {
        io.err() << CliText::usage(Synopsis) << '\n';
        return false;
    }
    // The caller's list is replaced only on success, and what remains is the chart name followed
    // by its conditions.
    arguments = conditions;
    return true;
}

// Checks and completes the dates; the refusals go to standard error.
bool takeDates(const QStringList &typed, QString &from, QString &to, CliIo &io)
{
    QStringList dates;
    for (const QString &text : typed) {
        QString normalized;
        QString error;
        if (!normalizeSolarHijriText(asciiDigits(text), normalized, error)) {
            io.err() << text << ": " << error << '\n';
            return false;
        }
        dates.append(normalized);
    }
    // Needs exactly two typed dates. The counts in chartNames ensure it: the group charts take two
    // conditions, and the account chart passes its three without the leading ID.
    from = dates.at(0);
    to = dates.at(1);
    return true;
}

bool readIncomeExpense(Database &db, const QStringList &conditions, ChartResult &result, CliIo &io)
{
    int year = 0;
    if (conditions.isEmpty()) {
        // The date text begins with the four-digit year, so "1404/01/05" gives 1404.
        year = dateToSolarHijriText(Clock::today()).left(4).toInt();
    } else {
        bool ok = false;
        year = asciiDigits(conditions.first()).toInt(&ok);
        // Text that is no number clears ok; the range check then refuses numbers such as 0 or
        // 10000.
        if (!ok || year < 1 || year > 9999) {
            io.err() << CliText::invalidYear(conditions.first()) << '\n';
            return false;
        }
    }
    const QList<IncomeExpenseMonth> months = ChartSeries::incomeExpenseByMonth(db, year);
    result = {
        ChartTables::incomeExpense(months),
        [months, year] { return buildIncomeExpenseChart(months, ChartCaptions::incomeExpenseTitle(year)); },
        ChartSeries::isEmpty(months)};
    return true;
}

// Has no conditions to refuse and so returns nothing; its callers in chartNames report success
// themselves. A DbError passes through to runChart.
void readMonthly(Database &db, ChartKind kind, ChartResult &result)
{
    const QList<MonthSum> months = ChartSeries::monthlySums(db, kind);
    result = {ChartTables::monthly(months), [months, kind] { return buildMonthlyChart(months, kind, {}); },
              months.isEmpty()};
}

// Serves both group charts, which differ only in kind. The dates are settled before the query, so
// a refused date leaves result untouched.
bool readGroups(Database &db, ChartKind kind, const QStringList &conditions, ChartResult &result, CliIo &io)
{
    QString from;
    QString to;
    if (!takeDates(conditions, from, to, io))
        return false;
    const QList<GroupSum> groups = ChartSeries::groupSums(db, kind, from, to);
    result = {ChartTables::groups(groups), [groups] { return buildGroupsChart(groups, {}); },
              groups.isEmpty()};
    return true;
}

// Looks the account up before reading its points, so that an unknown ID is refused as invalid
// input instead of looking like an account with nothing to chart.
bool readAccount(Database &db, const QStringList &conditions, ChartResult &result, CliIo &io)
{
    const QString accountId = asciiDigits(conditions.first());
    if (Accounts::account(db, accountId).payeeId.isEmpty()) {
        io.err() << conditions.first() << ": "
                 << QStringLiteral("طرف حسابی با کد %1 وجود ندارد").arg(accountId) << '\n';
        return false;
    }
    QString from;
    QString to;
    if (!takeDates(conditions.mid(1), from, to, io))
        return false;
    const QList<AccountPoint> points = ChartSeries::accountPoints(db, accountId, from, to);
    // Scripts get the columns the window's two lines draw; the balance is the window's copy only.
    result = {ChartTables::account(points, false), [points] { return buildAccountChart(points, {}); },
              points.isEmpty()};
    return true;
}

// How many condition arguments each chart takes, and how it reads its series.
struct ChartName
{
    QString name;
    // Both bounds are inclusive and are checked by runChart before it calls read. The readers rely
    // on that when they take the first condition or the two dates without checking the count, so a
    // change here must be matched in the reader.
    qsizetype minConditions;
    qsizetype maxConditions;
    std::function<bool(Database &, const QStringList &, ChartResult &, CliIo &)> read;
};

// The list is built on the first call and lives until the program ends, which lets runChart keep a
// pointer to one of its entries.
const QList<ChartName> &chartNames()
{
    static const QList<ChartName> names{
        {QStringLiteral("income-expense"), 0, 1, readIncomeExpense},
        {QStringLiteral("monthly-income"), 0, 0,
         [](Database &db, const QStringList &, ChartResult &result, CliIo &) {
             readMonthly(db, ChartKind::Income, result);
             return true;
         }},
        {QStringLiteral("monthly-expense"), 0, 0,
         [](Database &db, const QStringList &, ChartResult &result, CliIo &) {
             readMonthly(db, ChartKind::Expense, result);
             return true;
         }},
        {QStringLiteral("income-groups"), 2, 2,
         [](Database &db, const QStringList &conditions, ChartResult &result, CliIo &io) {
             return readGroups(db, ChartKind::Income, conditions, result, io);
         }},
        {QStringLiteral("expense-groups"), 2, 2,
         [](Database &db, const QStringList &conditions, ChartResult &result, CliIo &io) {
             return readGroups(db, ChartKind::Expense, conditions, result, io);
         }},
        {QStringLiteral("account"), 3, 3, readAccount},
    };
    return names;
}

// Writes the picture; false with the reason on standard error.
bool drawPng(const ChartResult &result, const ChartOutput &output, CliIo &io)
{
    // A QChart is a graphics widget and needs a QApplication, so this is checked before build is
    // called.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // CreateCliApplication makes a QApplication whenever the command line asks for --png.
        io.err() << CliText::fileNotWritten(output.filePath, QStringLiteral("رسم نمودار ممکن نیست")) << '\n';
        return false;
    }
    // Takes ownership of the chart, which must outlive the rendering and is deleted on every way
    // out.
    const std::unique_ptr<QChart> chart(result.build());
    const QString failure =
        ChartImage::savePng(ChartImage::render(chart.get(), output.size), output.filePath);
    // savePng reports success as an empty text; anything else is the cause to show.
    if (!failure.isEmpty()) {
        io.err() << CliText::fileNotWritten(output.filePath, failure) << '\n';
        return false;
    }
    return true;
}

// The name and the number of conditions are checked before the database is opened, because opening
// can create or upgrade the file and a mistyped command should not get that far. Years, dates and
// account IDs are checked by the readers afterwards.
int runChart(const QStringList &typed, CliIo &io)
{
    QStringList arguments = typed;
    ChartOutput output;
    // Without --tsv or --png (also with no arguments at all) it shows the usage.
    if (!takeOutput(arguments, output, io))
        return CommandRegistry::InvalidInput;
    const QString name = arguments.isEmpty() ? QString() : arguments.takeFirst();
    const ChartName *chart = nullptr;
    for (const ChartName &known : chartNames()) {
        if (known.name == name)
            chart = &known;
    }
    // The null test must come first, as an unknown or absent name leaves no entry to read the
    // bounds from. "account 12 1404/1/1 --tsv" leaves two conditions where three are needed and
    // gets the usage text.
    if (!chart || arguments.size() < chart->minConditions || arguments.size() > chart->maxConditions) {
        io.err() << CliText::usage(Synopsis) << '\n';
        return CommandRegistry::InvalidInput;
    }
    try {
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Read, io))
            return CommandRegistry::InvalidInput;
        ChartResult result;
        if (!chart->read(database.db(), arguments, result, io))
            return CommandRegistry::InvalidInput;
        // A picture is drawn even for an empty series, whereas the table is then left out.
        if (output.png) {
            if (!drawPng(result, output, io))
                return CommandRegistry::InvalidInput;
        } else if (!result.empty) {
            // A year without data would still list its twelve months at zero.
            io.out() << result.table.toTsv(false);
        }
        // Tested after the output, so an empty chart ends with EmptyResult even when its picture
        // was written.
        if (result.empty) {
            io.err() << EmptyResultMessage << '\n';
            return CommandRegistry::EmptyResult;
        }
        return CommandRegistry::Success;
    } catch (const DbError &error) {
        // Falls through to the InvalidInput at the end, as for a refused condition.
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

} // namespace

void registerChartCommands(CommandRegistry &registry)
{
    registry.add(
        {QStringLiteral("chart"),
         QStringLiteral("NAME [CONDITION] [FROM TO] (--tsv | --png FILE [--size WxH])"),
         QStringLiteral(
             "a chart's series, tab-separated (--tsv), or its picture (--png, default 1000x560, the window's chart). NAME: "
             "income-expense [YEAR] (month, month name, expense, income; default this year), "
             "monthly-income, monthly-expense (month, month name, sum over all years), "
             "income-groups FROM TO, expense-groups FROM TO (GrpCode, GrpTitle, sum, largest first), "
             "account ACCOUNT_ID FROM TO (TransId, TransDate, paid, received). Exit 1: nothing to chart"),
         runChart});
}
