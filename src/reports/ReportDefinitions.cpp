/*
 * Turns the results of four report queries into ReportDefinitions: page orientation, header,
 * columns, groups of ready-formatted texts and a summary line. Control takes the same path in each
 * builder: header() fills the header from a PrintStamp, the column helpers fix widths and text
 * direction, the result's rows become string lists, and the total cells come last. Columns and
 * cells are tied by position alone, so a column added or moved means changing the row texts and
 * the cell indexes of the same builder. Totals are taken from the result, not added up here. The
 * functions share no changing state; each returns its definition by value.
 */
#include "reports/ReportDefinitions.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/DisplayFormat.h"
#include "core/reports/ReportTexts.h"
#include "core/units/UnitAmount.h"

namespace ReportDefinitions {

namespace {

using namespace ReportFontRoles;

// Written without a colon, so it runs right to left. The group report's captions start with their
// colon and run left to right instead.
const QString TotalCaption = QStringLiteral("جمع کل");

ReportColumn textColumn(const QString &head, double width, const ReportFont &font)
{
    // Names and titles wrap, so that no text is ever cut at a cell's edge.
    return {head, width, font, Qt::AlignRight, TextRun::RightToLeft, true};
}

ReportColumn dateColumn(double width)
{
    // Left to right keeps year, month and day in order around their slashes, as in 1403/05/01. The
    // values fill ReportColumn's fields by position, so a change in the order of those fields must
    // be carried into these helpers.
    return {QStringLiteral("تاریخ"), width, Number, Qt::AlignHCenter, TextRun::LeftToRight, false};
}

ReportColumn amountColumn(const QString &head, double width)
{
    // No wrapping here, unlike textColumn: an amount broken over two lines would read as two
    // numbers.
    return {head, width, Number, Qt::AlignRight, TextRun::LeftToRight, false};
}

// A total never breaks: a year's totals in rials run to 16 digits, wider than their column at
// the report's size, and print smaller instead.
ReportCell amountCell(int column, double amount)
{
    return {column, 1, DisplayFormat::amount(amount), Number, Qt::AlignRight, TextRun::LeftToRight, false};
}

// The height of one subtitle line of the page header.
constexpr double PricesNoteLineMm = 5.5;

// An amount of a unit as the grids show it: its decimals, zero as the empty cell.
QString unitAmount(double amount, const Unit &unit)
{
    // Rounding comes before the test for zero, so an amount too small to show also leaves the cell
    // empty: 0.004 in a unit of two decimals prints nothing rather than 0.00.
    return UnitAmount::rounded(amount, unit.decimals) == 0 ? QString() : UnitAmount::number(amount, unit);
}

ReportCell captionCell(int column, const QString &text, const ReportFont &font, TextRun run,
                       Qt::Alignment alignment = Qt::AlignRight)
{
    // The wrap field is left out and keeps its default of true, so a long caption may break into
    // lines, where amountCell sets it to false.
    return {column, 1, text, font, alignment, run};
}

// A total's caption stands in the column to the right of the amount, against it.
ReportCell totalCaption(int column, const QString &text, const ReportFont &font, TextRun run)
{
    return captionCell(column, text, font, run, Qt::AlignLeft);
}

ReportHeader header(const PrintStamp &stamp, const QString &name)
{
    // The height stays at ReportHeader's default and the subtitle and condition fields stay empty;
    // a builder that needs them sets them afterwards.
    ReportHeader result;
    result.title = stamp.title;
    result.name = name;
    result.printDate = DisplayFormat::digits(stamp.date);
    result.printTime = DisplayFormat::digits(stamp.time);
    return result;
}

} // namespace

PrintStamp stampNow(const QString &title)
{
    // The clock is read once, so that date and time belong to the same moment. Two readings around
    // midnight could pair the old day with the new day's time.
    const QDateTime now = Clock::now();
    return {title, dateToSolarHijriText(now.date()), now.time().toString(QStringLiteral("hh:mm:ss"))};
}

ReportDefinition transactionList(const PrintStamp &stamp, const QString &name,
                                 const QString &conditionCaption, const QString &conditionValue,
                                 const TransactionListReport::Result &result)
{
    ReportDefinition definition;
    definition.orientation = PageOrientation::Landscape;
    definition.header = header(stamp, name);
    definition.header.conditionCaption = conditionCaption;
    definition.header.conditionValue = conditionValue;
    // The widths add up to 267.0 mm.
    definition.columns = {dateColumn(20.4),
                          textColumn(QStringLiteral("پرداخت‌کننده"), 36.0, Name),
                          textColumn(QStringLiteral("دریافت‌کننده"), 36.0, Name),
                          textColumn(QStringLiteral("عنوان"), 74.3, SmallText),
                          textColumn(QStringLiteral("گروه"), 69.9, SmallText),
                          amountColumn(QStringLiteral("مبلغ تراکنش"), 30.4)};
    ReportGroup rows;
    rows.rows.reserve(result.rows.size());
    // One text for each of the six columns, in their order. The date and the amount go through
    // DisplayFormat; names and titles are printed with the digits they were stored with.
    for (const TransactionListReport::Row &row : result.rows)
        rows.rows.append({DisplayFormat::digits(row.transDate), row.payerName, row.receiverName,
                          row.transTitle, row.groupTitle, DisplayFormat::amount(row.transAmount)});
    definition.groups = {rows};
    // Column indexes count from 0 at the right edge: the caption goes under the group column (4)
    // and the total under the amount column (5).
    definition.summary = {totalCaption(4, TotalCaption, ColumnHead, TextRun::RightToLeft),
                          amountCell(5, result.total)};
    return definition;
}

ReportDefinition accountBalances(const PrintStamp &stamp, const AccountBalancesReport::Result &result)
{
    ReportDefinition definition;
    definition.orientation = PageOrientation::Portrait;
    definition.header =
        header(stamp, QStringLiteral("گزارش از تراز کل طرف‌حساب‌ها"));
    definition.columns = {
        {QStringLiteral("ردیف"), 9.8, Number, Qt::AlignHCenter, TextRun::LeftToRight, false},
        textColumn(QStringLiteral("عنوان طرف‌حساب"), 93.9, Name),
        amountColumn(QStringLiteral("پرداختی"), 26.2),
        amountColumn(QStringLiteral("دریافتی"), 26.2),
        amountColumn(QStringLiteral("مانده"), 29.1)};
    ReportGroup rows;
    rows.rows.reserve(result.rows.size());
    int number = 0;
    // An account in another unit shows its own figures with the unit's symbol beside them.
    const auto figure = [](double amount, const Unit &unit) {
        // Rial amounts go to DisplayFormat::amount with no test for zero here; the empty cell for
        // zero is decided here for other units only.
        if (unit.id == RialUnitId)
            return DisplayFormat::amount(amount);
        return UnitAmount::rounded(amount, unit.decimals) == 0 ? QString() : UnitAmount::text(amount, unit);
    };
    // The row number is raised before use, so the first account is 1, and it follows the order of
    // the result.
    for (const AccountBalancesReport::Row &row : result.rows)
        rows.rows.append({DisplayFormat::digits(QString::number(++number)), row.name,
                          figure(row.dbSum, row.unit), figure(row.crSum, row.unit),
                          figure(row.remain, row.unit)});
    definition.groups = {rows};
    // The totals are rials; the note under the name says at which day's prices, or why they are
    // unknown.
    if (!result.pricesNote.isEmpty())
        definition.header.subtitleLines = {DisplayFormat::digits(result.pricesNote)};
    // An absent total must not look like a total of zero. The 0 only serves to build the cell with
    // the font, alignment and single line of an amount; its text is then replaced by UnknownTotal.
    const auto total = [](int column, const std::optional<double> &amount) {
        ReportCell cell = amountCell(column, amount.value_or(0));
        if (!amount)
            cell.text = AccountBalancesReport::UnknownTotal;
        return cell;
    };
    // Only columns 2 and 3 are totalled; the balance in column 4 gets no cell.
    definition.summary = {totalCaption(1, TotalCaption, ColumnHead, TextRun::RightToLeft),
                          total(2, result.dbTotal), total(3, result.crTotal)};
    return definition;
}

ReportDefinition accountStatement(const PrintStamp &stamp, const QString &accountName,
                                  const QString &dateFrom, const QString &dateTo,
                                  const AccountStatementReport::Result &result, const Unit &unit)
{
    ReportDefinition definition;
    definition.orientation = PageOrientation::Landscape;
    definition.header =
        header(stamp, QStringLiteral("گزارش از پرداختی و دریافتی حساب‌ها"));
    definition.header.subtitleLines = {DisplayFormat::digits(ReportTexts::rangeLine(dateFrom, dateTo))};
    definition.header.conditionCaption = QStringLiteral(": حساب");
    // The rows print bare figures through unitAmount, without the symbol that accountBalances
    // adds, so a unit other than the rial is named once here, after the account's name in
    // brackets.
    definition.header.conditionValue =
        unit.id == RialUnitId ? accountName : accountName + QStringLiteral(" (") + unit.name + u')';
    definition.columns = {dateColumn(20.4),
                          textColumn(QStringLiteral("پرداخت‌کننده"), 36.0, Name),
                          textColumn(QStringLiteral("دریافت‌کننده"), 36.0, Name),
                          textColumn(QStringLiteral("عنوان"), 46.3, SmallText),
                          textColumn(QStringLiteral("گروه"), 46.3, SmallText),
                          amountColumn(QStringLiteral("پرداختی"), 26.2),
                          amountColumn(QStringLiteral("دریافتی"), 26.2),
                          amountColumn(QStringLiteral("مانده"), 28.6)};
    ReportGroup rows;
    rows.rows.reserve(result.rows.size());
    for (const AccountStatementReport::Row &row : result.rows)
        // The opening row's title is the program's caption with a date in it; a title the user
        // typed keeps its digits.
        rows.rows.append({DisplayFormat::digits(row.transDate), row.payerName, row.receiverName,
                          row.opening ? DisplayFormat::digits(row.transTitle) : row.transTitle,
                          row.groupTitle, unitAmount(row.dbAmount, unit), unitAmount(row.crAmount, unit),
                          unitAmount(row.balance, unit)});
    definition.groups = {rows};
    // amountCell supplies the look of the cell, but its text takes no account of the unit. The
    // text is therefore replaced, which gives the totals the unit's decimals and leaves a zero
    // total empty, as in the rows.
    ReportCell paid = amountCell(5, result.dbTotal);
    ReportCell received = amountCell(6, result.crTotal);
    paid.text = unitAmount(result.dbTotal, unit);
    received.text = unitAmount(result.crTotal, unit);
    definition.summary = {totalCaption(4, TotalCaption, ColumnHead, TextRun::RightToLeft), paid, received};
    return definition;
}

ReportDefinition groupReport(const PrintStamp &stamp, GroupReport::Kind kind, const QString &dateFrom,
                             const QString &dateTo, const GroupReport::Result &result)
{
    ReportDefinition definition;
    definition.orientation = PageOrientation::Portrait;
    definition.header = header(stamp, GroupReport::caption(kind));
    // Replaces the default of 39.4 mm. It must come before the prices note is handled, as a later
    // assignment would drop the height added there.
    definition.header.heightMm = 20.9;
    definition.header.subtitleLines = {DisplayFormat::digits(ReportTexts::rangeLine(dateFrom, dateTo))};
    // Amounts of other units were counted at their prices: the reader is told, on a line of the
    // header made that much taller.
    if (!result.pricesNote.isEmpty()) {
        definition.header.subtitleLines.append(DisplayFormat::digits(result.pricesNote));
        // With a note the header is 20.9 + 5.5 = 26.4 mm high, and the note stands below the date
        // range.
        definition.header.heightMm += PricesNoteLineMm;
    }
    definition.columns = {
        dateColumn(19.1), textColumn(QStringLiteral("پرداخت‌کننده"), 33.3, Name),
        textColumn(QStringLiteral("دریافت‌کننده"), 33.3, Name),
        textColumn(QStringLiteral("عنوان"), 69.1, Name), amountColumn(QStringLiteral("مبلغ"), 26.2)};
    definition.columnHeadsInGroups = true;
    const QString groupCaption = QStringLiteral(": گروه");
    for (const GroupReport::Section &section : result.sections) {
        ReportGroup group;
        // The caption takes column 0 and the path spans columns 1 to 4, which makes up all five
        // columns. Adding a column means changing this span too.
        group.header = {captionCell(0, groupCaption, GroupCaption, TextRun::LeftToRight),
                        {1, 4, section.path, GroupCaption, Qt::AlignRight, TextRun::RightToLeft}};
        group.rows.reserve(section.rows.size());
        for (const GroupReport::Row &row : section.rows)
            group.rows.append({DisplayFormat::digits(row.transDate), row.payerName, row.receiverName,
                               row.transTitle, DisplayFormat::amount(row.amount)});
        // The path spans only columns 1 and 2 here, leaving 3 for the total's caption and 4 for
        // the amount. That gives it 66.6 mm against 161.9 mm in the heading, so a path that fits
        // on one line there may wrap here.
        group.footer = {captionCell(0, groupCaption, GroupCaption, TextRun::LeftToRight),
                        {1, 2, section.path, GroupCaption, Qt::AlignRight, TextRun::RightToLeft},
                        totalCaption(3, QStringLiteral(":جمع"), GroupCaption, TextRun::LeftToRight),
                        amountCell(4, section.total)};
        // A section without rows is still added, with its heading and footing.
        definition.groups.append(group);
    }
    definition.summary = {totalCaption(3, QStringLiteral(":جمع کل"), ColumnHead, TextRun::LeftToRight),
                          amountCell(4, result.total)};
    return definition;
}

} // namespace ReportDefinitions
