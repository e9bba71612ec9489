/*
 * Keeps the units accounts are counted in, their prices, and the worth of the accounts in one
 * chosen unit. Each command checks the number of its words first and answers a wrong one with the
 * usage. It then opens the database for reading or writing inside a try block, where a DbError
 * becomes a message and the InvalidInput exit code. The small argument readers report a bad word
 * themselves, so a command that gets nothing back from them only has to return.
 */
#include "cli/UnitCommands.h"

#include "cli/CliDatabase.h"
#include "cli/CliDates.h"
#include "cli/CliIo.h"
#include "cli/CliText.h"
#include "cli/CommandRegistry.h"
#include "core/AsciiDigits.h"
#include "core/units/AccountUnit.h"
#include "core/units/UnitAmount.h"
#include "core/units/UnitPrices.h"
#include "core/units/UnitStore.h"
#include "core/worth/NetWorth.h"
#include "db/DbError.h"

#include <cmath>
#include <optional>

namespace {

// These synopses are what usage() prints. The entries in registerUnitCommands() repeat the
// argument words separately, so a changed argument has to be changed in both.
const QString UnitsSynopsis = QStringLiteral("units");
const QString UnitAddSynopsis = QStringLiteral("unit-add NAME SYMBOL DECIMALS");
const QString AccountUnitSynopsis = QStringLiteral("account-unit ACCOUNT_ID UNIT_ID");
const QString PriceSetSynopsis = QStringLiteral("price-set UNIT_ID DATE PRICE");
const QString PricesSynopsis = QStringLiteral("prices UNIT_ID [FROM TO]");
const QString WorthSynopsis = QStringLiteral("worth [DATE] [--in UNIT_ID]");
const QString InOption = QStringLiteral("--in");

// Digits 0-9 of any script, nothing else.
std::optional<qint64> wholeArgument(const QString &typed)
{
    const QString digits = asciiDigits(typed);
    // Fifteen digits reach at most 999999999999999, well inside qint64, so the conversion below
    // cannot overflow and needs no check. Empty text is refused because it would otherwise be read
    // as 0, which is the rial's id.
    if (digits.isEmpty() || digits.size() > 15)
        return std::nullopt;
    for (const QChar ch : digits) {
        // toLongLong() alone would also accept a sign or surrounding spaces, as in "-5" or " 5";
        // this test refuses both, so a result is never negative.
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
    }
    return digits.toLongLong();
}

// Reads an id and names the bad word on failure. It checks only the form of the number, not
// whether anything has that id.
std::optional<qint64> idArgument(const QString &typed, CliIo &io)
{
    const std::optional<qint64> id = wholeArgument(typed);
    if (!id)
        io.err() << typed << ": " << QStringLiteral("شناسه باید عدد صحیح باشد.") << '\n';
    return id;
}

// A unit that exists, or the reason on standard error.
std::optional<Unit> unitArgument(Database &db, const QString &typed, CliIo &io)
{
    // A word that is no number has been reported by this call already; only an id without a unit
    // still needs a message below.
    const std::optional<qint64> id = idArgument(typed, io);
    if (!id)
        return std::nullopt;
    const std::optional<Unit> unit = UnitStore::find(db, *id);
    if (!unit)
        io.err() << typed << ": " << QStringLiteral("واحدی با این شناسه نیست.") << '\n';
    return unit;
}

// Gives back the exit code, so that a command can print its usage and leave in a single return.
int usage(const QString &synopsis, CliIo &io)
{
    io.err() << CliText::usage(synopsis) << '\n';
    return CommandRegistry::UsageError;
}

// A value in rials is whole rials; a value in another unit, or a price, is a quotient and keeps
// as many decimals as any unit has.
QString plainValue(double value, qint64 inUnitId)
{
    return UnitAmount::plain(value, inUnitId == RialUnitId ? 0 : UnitStore::DecimalsMax);
}

// UnitId, name, symbol, decimals; the rial first.
int printUnits(const QStringList &arguments, CliIo &io)
{
    if (!arguments.isEmpty())
        return usage(UnitsSynopsis, io);
    try {
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Read, io))
            return CommandRegistry::InvalidInput;
        for (const Unit &unit : UnitStore::all(database.db()))
            io.out() << unit.id << '\t' << CliText::field(unit.name) << '\t' << CliText::field(unit.symbol)
                     << '\t' << unit.decimals << '\n';
        return CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

// Prints nothing but the new UnitId, so a script can capture the output and pass it to
// account-unit or price-set.
int addUnit(const QStringList &arguments, CliIo &io)
{
    if (arguments.size() != 3)
        return usage(UnitAddSynopsis, io);
    const std::optional<qint64> decimals = wholeArgument(arguments.at(2));
    // Only the upper bound needs a test, as wholeArgument() gives no negative number. The bound
    // also keeps the narrowing to int below exact.
    if (!decimals || *decimals > UnitStore::DecimalsMax) {
        io.err() << arguments.at(2) << ": " << UnitStore::DecimalsMessage << '\n';
        return CommandRegistry::InvalidInput;
    }
    try {
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Write, io))
            return CommandRegistry::InvalidInput;
        io.out() << UnitStore::add(database.db(), arguments.at(0), arguments.at(1), int(*decimals)) << '\n';
        return CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

int setAccountUnit(const QStringList &arguments, CliIo &io)
{
    if (arguments.size() != 2)
        return usage(AccountUnitSynopsis, io);
    // Both ids are read before either is judged, so two bad words are reported in one run.
    const std::optional<qint64> account = idArgument(arguments.at(0), io);
    const std::optional<qint64> unit = idArgument(arguments.at(1), io);
    if (!account || !unit)
        return CommandRegistry::InvalidInput;
    try {
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Write, io))
            return CommandRegistry::InvalidInput;
        // The account goes from number back to text, which drops leading zeros and digits of
        // another script: 007 is passed on as 7.
        AccountUnit::setAccountUnit(database.db(), QString::number(*account), *unit);
        return CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

int setPrice(const QStringList &arguments, CliIo &io)
{
    if (arguments.size() != 3)
        return usage(PriceSetSynopsis, io);
    // Id, date and price are all read before the first return, so a bad price does not hide a bad
    // id.
    const std::optional<qint64> unit = idArgument(arguments.at(0), io);
    const std::optional<QString> date = CliDates::argument(arguments.at(1), io);
    bool ok = false;
    const double price = asciiDigits(arguments.at(2)).toDouble(&ok);
    if (!ok || !std::isfinite(price) || !(price > 0)) {
        io.err() << arguments.at(2) << ": " << UnitPrices::PriceNotPositiveMessage << '\n';
        return CommandRegistry::InvalidInput;
    }
    if (!unit || !date)
        return CommandRegistry::InvalidInput;
    try {
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Write, io))
            return CommandRegistry::InvalidInput;
        UnitPrices::set(database.db(), *unit, *date, price);
        return CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

// Date and price, in date order; exit 1 when the unit has none in the range.
int printPrices(const QStringList &arguments, CliIo &io)
{
    // FROM and TO come as a pair: one word or three are accepted, and two are a usage error.
    if (arguments.size() != 1 && arguments.size() != 3)
        return usage(PricesSynopsis, io);
    std::optional<QString> from;
    std::optional<QString> to;
    if (arguments.size() == 3) {
        from = CliDates::argument(arguments.at(1), io);
        to = CliDates::argument(arguments.at(2), io);
        if (!from || !to)
            return CommandRegistry::InvalidInput;
    }
    try {
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Read, io))
            return CommandRegistry::InvalidInput;
        // The unit is looked up first, so an unknown id gets a message and InvalidInput, while a
        // known unit without prices in the range gives EmptyResult.
        const std::optional<Unit> unit = unitArgument(database.db(), arguments.at(0), io);
        if (!unit)
            return CommandRegistry::InvalidInput;
        // The form with only a unit passes empty text for both bounds, so one call serves both
        // forms.
        const QList<UnitPrice> prices =
            UnitPrices::list(database.db(), unit->id, from.value_or(QString()), to.value_or(QString()));
        for (const UnitPrice &price : prices)
            io.out() << price.date << '\t' << UnitAmount::plain(price.price, UnitStore::DecimalsMax) << '\n';
        return prices.isEmpty() ? CommandRegistry::EmptyResult : CommandRegistry::Success;
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

// One line per account (id, name, UnitId, balance in its unit, value in rials or the chosen
// unit), then "total"; a value that lacks a price is left empty, each missing price is named on
// standard error and the exit status is 2, since a total without them would mislead.
int printWorth(const QStringList &arguments, CliIo &io)
{
    QStringList rest = arguments;
    QString inTyped;
    // The option may stand before or after the date. Its two words are cut out, so that what
    // remains can only be the date: from 1404/01/01 --in 3 the position is 1, inTyped becomes 3
    // and rest keeps the date.
    if (const qsizetype at = rest.indexOf(InOption); at >= 0) {
        // An --in at the very end has no unit after it and is a usage error.
        if (at + 1 >= rest.size())
            return usage(WorthSynopsis, io);
        inTyped = rest.at(at + 1);
        rest.remove(at, 2);
    }
    if (rest.size() > 1)
        return usage(WorthSynopsis, io);
    // rest holds at most one word here, and without one the day is today.
    const std::optional<QString> date = CliDates::firstOrToday(rest, io);
    if (!date)
        return CommandRegistry::InvalidInput;
    try {
        CliDatabase database;
        if (!database.open(CliDatabase::Access::Read, io))
            return CommandRegistry::InvalidInput;
        Database &db = database.db();
        // Values are in rials unless --in names another unit, which replaces this one before
        // anything is calculated.
        Unit in = *UnitStore::find(db, RialUnitId);
        if (!inTyped.isEmpty()) {
            const std::optional<Unit> chosen = unitArgument(db, inTyped, io);
            if (!chosen)
                return CommandRegistry::InvalidInput;
            in = *chosen;
        }
        const NetWorth::Worth worth = NetWorth::on(db, *date, in.id);
        // A line mixes two units: the balance is written with the decimals of the account's own
        // unit, the value with those plainValue() gives the chosen one. A value without a price
        // leaves its column empty, so the number of columns stays the same.
        for (const NetWorth::WorthRow &row : worth.rows)
            io.out() << row.accountId << '\t' << CliText::field(row.name) << '\t' << row.unit.id << '\t'
                     << UnitAmount::plain(row.balance, row.unit.decimals) << '\t'
                     << (row.value ? plainValue(*row.value, in.id) : QString()) << '\n';
        // The line is printed even without a total; its second column is then empty.
        io.out() << "total\t" << (worth.total ? plainValue(*worth.total, in.id) : QString()) << '\n';
        // Each entry pairs a unit's id with the day a price was needed for. They come after the
        // total and on the error stream, so the table on the output stays whole.
        for (const auto &[unitId, day] : worth.missingPrices) {
            const std::optional<Unit> unit = UnitStore::find(db, unitId);
            // If the unit cannot be found, its id takes the place of the name, so the message
            // still says which price to set.
            io.err() << QStringLiteral("نرخ «%1» در %2 یا پیش از آن ثبت نشده است.")
                            .arg(unit ? unit->name : QString::number(unitId), day)
                     << '\n';
        }
        // The whole table is out by now, so a script that ignores the exit code could take an
        // incomplete result for a full one.
        return worth.missingPrices.isEmpty() ? CommandRegistry::Success : CommandRegistry::InvalidInput;
    } catch (const DbError &error) {
        io.err() << error.message() << '\n';
    }
    return CommandRegistry::InvalidInput;
}

} // namespace

// The handlers get the words after the command's name, which is why unit-add expects three words
// and units none.
void registerUnitCommands(CommandRegistry &registry)
{
    registry.add({QStringLiteral("units"),
                  {},
                  QStringLiteral("every unit, one line each, tab-separated: UnitId, name, symbol, decimals; "
                                 "the rial (0) first, then in Persian name order"),
                  printUnits});
    // The range 0 to 6 is plain text here, while addUnit() tests against UnitStore::DecimalsMax;
    // the two have to change together.
    registry.add({QStringLiteral("unit-add"), QStringLiteral("NAME SYMBOL DECIMALS"),
                  QStringLiteral("adds a unit (decimals 0 to 6) and prints its UnitId"), addUnit});
    // The handler does not test the condition named in this help itself; it only reads the two ids
    // and hands them to AccountUnit.
    registry.add({QStringLiteral("account-unit"), QStringLiteral("ACCOUNT_ID UNIT_ID"),
                  QStringLiteral("sets the unit of an account that has no transaction besides its opening "
                                 "balance and no recurring rule"),
                  setAccountUnit});
    registry.add({QStringLiteral("price-set"), QStringLiteral("UNIT_ID DATE PRICE"),
                  QStringLiteral("sets the price in rials of one unit on DATE (Solar Hijri)"), setPrice});
    registry.add({QStringLiteral("prices"), QStringLiteral("UNIT_ID [FROM TO]"),
                  QStringLiteral("the prices of a unit, one line each: date, price in rials"), printPrices});
    registry.add({QStringLiteral("worth"), QStringLiteral("[DATE] [--in UNIT_ID]"),
                  QStringLiteral("every account at the end of DATE (default today): PayeeID, name, "
                                 "UnitId, balance in its unit, value in rials or in the unit given; then "
                                 "total; exit 2 naming each price that is missing"),
                  printWorth});
}
