/*
 * Keeps dated rial prices of units in table UnitPrices and converts amounts through them. Writes
 * check the price, the date and the unit first, then store inside a named transaction. Reads take
 * the latest price at or before a day, which works on plain text because the dates are zero-padded
 * year/month/day. The rial has no rows: it is answered as 1 when read and refused when written.
 */
#include "core/units/UnitPrices.h"

#include "calendar/SolarHijriCalendar.h"
#include "core/AsciiDigits.h"
#include "core/DisplayFormat.h"
#include "core/InputFile.h"
#include "core/WriteChecks.h"
#include "core/WriteRefused.h"
#include "core/units/UnitAmount.h"
#include "core/units/UnitStore.h"
#include "db/Database.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

#include <cmath>

namespace {

// A price list of a few centuries of days is far below this; anything larger is not one.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
// A file with many bad lines names the first ones; the user fixes them and sees the rest.
constexpr int BadLinesShown = 10;

void refuse(const QString &field, const QString &message)
{
    throw WriteRefused({field, message});
}

// The unit a price belongs to: a unit of the user's (the rial's price is fixed).
Unit pricedUnit(Database &db, qint64 unitId)
{
    // Tested before the lookup, because the rial has a row in Units and would be found there.
    if (unitId == RialUnitId)
        refuse(UnitPrices::PriceField, UnitPrices::RialPriceMessage);
    const std::optional<Unit> unit = UnitStore::find(db, unitId);
    if (!unit)
        refuse(UnitPrices::PriceField, UnitStore::MissingUnitMessage);
    return *unit;
}

// The one test for typed and imported prices. The lower bound also matters to readers, which
// divide by a price.
bool isPrice(double price)
{
    return std::isfinite(price) && price > 0 && price < WriteChecks::AmountLimit;
}

void checkPrice(const QString &date, double price)
{
    WriteChecks::enforce(WriteChecks::checkDate(date, UnitPrices::DateField));
    if (!isPrice(price))
        refuse(UnitPrices::PriceField, UnitPrices::PriceNotPositiveMessage);
}

// Replacing relies on UnitId and PriceDate being unique together in the table; otherwise a second
// row for the day would be added. Callers open the transaction.
void store(Database &db, qint64 unitId, const QString &date, double price)
{
    db.exec(QStringLiteral("INSERT OR REPLACE INTO UnitPrices (UnitId, PriceDate, Price) VALUES (?, ?, ?)"),
            {unitId, date, price});
}

// Removes one outer pair of quotes and the spaces on both sides of it. The size test keeps a lone
// quote from counting as both ends.
QString unquoted(QString field)
{
    field = field.trimmed();
    if (field.size() >= 2 && field.front() == u'"' && field.back() == u'"')
        field = field.mid(1, field.size() - 2).trimmed();
    return field;
}

} // namespace

namespace UnitPrices {

QList<UnitPrice> list(Database &db, qint64 unitId, const QString &from, const QString &to)
{
    QList<UnitPrice> prices;
    if (unitId == RialUnitId)
        return prices;
    QString sql = QStringLiteral("SELECT PriceDate, Price FROM UnitPrices WHERE UnitId = ?");
    QVariantList params{unitId};
    if (!from.isEmpty()) {
        // Text order is date order here: 1403/02/05 sorts before 1403/10/01.
        sql += QStringLiteral(" AND PriceDate >= ?");
        params << from;
    }
    if (!to.isEmpty()) {
        sql += QStringLiteral(" AND PriceDate <= ?");
        params << to;
    }
    QSqlQuery query = db.exec(sql + QStringLiteral(" ORDER BY PriceDate"), params);
    while (query.next())
        prices.append({query.value(0).toString(), query.value(1).toDouble()});
    return prices;
}

void set(Database &db, qint64 unitId, const QString &date, double price)
{
    // All checks come before the transaction, so a refused price opens no undo step.
    checkPrice(date, price);
    const Unit unit = pricedUnit(db, unitId);
    DbTransaction transaction(db, QStringLiteral("ثبت نرخ «%1»").arg(unit.name));
    store(db, unitId, date, price);
    transaction.commit();
}

void remove(Database &db, qint64 unitId, const QString &date)
{
    const std::optional<Unit> unit = UnitStore::find(db, unitId);
    // An unknown unit is ignored rather than refused, and a date without a price deletes no row.
    if (!unit)
        return;
    DbTransaction transaction(db, QStringLiteral("حذف نرخ «%1»").arg(unit->name));
    db.exec(QStringLiteral("DELETE FROM UnitPrices WHERE UnitId = ? AND PriceDate = ?"), {unitId, date});
    transaction.commit();
}

std::optional<double> priceOn(Database &db, qint64 unitId, const QString &date)
{
    if (unitId == RialUnitId)
        return 1.0;
    // With prices on 1403/01/10 and 1403/02/01, asking for 1403/01/25 gives the one of 1403/01/10,
    // and asking for 1403/01/05 gives none.
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT Price FROM UnitPrices WHERE UnitId = ? AND PriceDate <= ? "
                               "ORDER BY PriceDate DESC LIMIT 1"),
                {unitId, date});
    if (!query.next())
        return std::nullopt;
    return query.value(0).toDouble();
}

std::optional<double> convert(Database &db, double amount, qint64 fromUnitId, qint64 toUnitId,
                              const QString &date)
{
    const std::optional<Unit> to = UnitStore::find(db, toUnitId);
    const std::optional<double> fromPrice = priceOn(db, fromUnitId, date);
    const std::optional<double> toPrice = priceOn(db, toUnitId, date);
    // The units are looked up as well as the prices, since the target's decimals are needed. The
    // comparisons are negated so that a NaN price fails along with zero.
    if (!to || !UnitStore::find(db, fromUnitId) || !fromPrice || !toPrice || !(*fromPrice > 0) ||
        !(*toPrice > 0))
        return std::nullopt;
    // The amount goes through rials: 50 at 60,000 is 3,000,000 rials, which at 4,000,000 for one
    // target unit is 0.75.
    return UnitAmount::rounded(amount * *fromPrice / *toPrice, to->decimals);
}

int importCsv(Database &db, qint64 unitId, const QString &path)
{
    const Unit unit = pricedUnit(db, unitId);
    const InputFile::Contents contents = InputFile::read(path, MaxFileBytes);
    if (!contents.ok())
        refuse(PriceField, contents.problem);

    QString text = QString::fromUtf8(contents.bytes);
    // A byte order mark left in place would spoil the first date, and that row would then pass for
    // a header and be lost.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(u'\n');
    QList<UnitPrice> prices;
    QHash<QString, int> lineOfDate;
    QStringList problems;
    int badLines = 0;
    bool firstRow = true; // only the first line that is not blank can be a header
    // Counts every bad line but keeps the text of the first BadLinesShown only.
    const auto bad = [&](int line, const QString &what) {
        if (++badLines <= BadLinesShown)
            problems << QStringLiteral("سطر %1: %2").arg(line).arg(what);
    };
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        // Digits become Latin before the date and the price are read; trimming also drops the
        // carriage return of Windows line ends.
        const QString row = asciiDigits(lines.at(i)).trimmed();
        if (row.isEmpty())
            continue;
        const bool mayBeHeader = firstRow;
        firstRow = false;
        // The date holds no separator, so the first one ends it; the price may be grouped by
        // commas ("58,000") when its field is quoted or is the last one.
        qsizetype cut = -1;
        // The earliest of the three separators wins, so 1403/01/05;58,000 is cut at the semicolon
        // and the comma stays in the price.
        for (const QChar separator : {u',', u';', u'\t'}) {
            const qsizetype at = row.indexOf(separator);
            if (at >= 0 && (cut < 0 || at < cut))
                cut = at;
        }
        const QString date = unquoted(row.left(cut < 0 ? row.size() : cut));
        const QString priceText = cut < 0 ? QString() : unquoted(row.mid(cut + 1));
        if (!isValidSolarHijriText(date)) {
            if (mayBeHeader)
                continue;
            bad(line, QStringLiteral("تاریخ «%1» درست نیست.").arg(date));
            continue;
        }
        bool ok = false;
        // Default options are passed instead of DisplayFormat::current(), so a file does not read
        // differently with the user's display choice.
        const double price = DisplayFormat::typedAmount(priceText, &ok, DisplayFormat::Options{});
        if (!ok || !isPrice(price)) {
            bad(line, QStringLiteral("نرخ «%1» عددی بیشتر از صفر نیست.").arg(priceText));
            continue;
        }
        // Two prices for a day are refused because store() would quietly let the later one win.
        // Only accepted rows are remembered, so the line named is one that held a good price.
        if (const auto earlier = lineOfDate.constFind(date); earlier != lineOfDate.cend()) {
            bad(line, QStringLiteral("تاریخ %1 در سطر %2 هم آمده است.").arg(date).arg(*earlier));
            continue;
        }
        lineOfDate.insert(date, line);
        prices.append({date, price});
    }
    // With 13 bad lines, ten are named and this one counts the other 3.
    if (badLines > BadLinesShown)
        problems << QStringLiteral("و %1 سطر نادرست دیگر.").arg(badLines - BadLinesShown);
    if (!problems.isEmpty())
        refuse(PriceField, QStringLiteral("هیچ نرخی ثبت نشد:\n") + problems.join(u'\n'));
    if (prices.isEmpty())
        refuse(PriceField, QStringLiteral("در پرونده نرخی نیست."));

    // Opened only after every row has passed, so the prices are saved together as a single step.
    DbTransaction transaction(db, QStringLiteral("دریافت نرخ‌های «%1»").arg(unit.name));
    for (const UnitPrice &price : std::as_const(prices))
        store(db, unitId, price.date, price.price);
    transaction.commit();
    return int(prices.size());
}

} // namespace UnitPrices
