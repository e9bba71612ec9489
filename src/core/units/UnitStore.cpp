/*
 * Reads and edits the units in table Units and finds the unit an account counts in. Both writers
 * that take a name trim it, open a transaction and run the same checks inside it, so a refusal is
 * thrown before anything is committed. Changes that would hurt accounts already using a unit are
 * blocked by looking in Payees. Lookups for an account fall back to the rial, so callers get a
 * usable unit in each case.
 */
#include "core/units/UnitStore.h"

#include "core/NameOrder.h"
#include "core/SearchKey.h"
#include "core/WriteChecks.h"
#include "core/WriteRefused.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace {

// The query must stand on a row and select UnitId, Name, Symbol and Decimals in this order.
Unit unitOf(const QSqlQuery &query)
{
    return {query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toInt()};
}

void refuse(const QString &field, const QString &message)
{
    throw WriteRefused({field, message});
}

// Names are compared as the searches compare them: the same name typed on an Arabic layout (ي, ك),
// with a half-space for a space or with doubled spaces is the same unit to the user, the rial's
// row included.
QString nameKey(const QString &name)
{
    return searchKey(name).simplified();
}

// Compares in code because the key is computed here and not stored, so it reads all the units.
// With no `self` no row is skipped, as an empty optional differs from any id.
bool nameTaken(Database &db, const QString &name, std::optional<qint64> self)
{
    const QString key = nameKey(name);
    QSqlQuery query = db.exec(QStringLiteral("SELECT UnitId, Name FROM Units"));
    while (query.next()) {
        if (query.value(0).toLongLong() != self && nameKey(query.value(1).toString()) == key)
            return true;
    }
    return false;
}

// The checks of a unit as typed; the trimmed name and symbol are what is stored. `self` is the
// unit being edited, none for a new one.
void checkUnit(Database &db, const QString &name, const QString &symbol, int decimals,
               std::optional<qint64> self)
{
    if (name.isEmpty())
        refuse(UnitStore::NameField, UnitStore::EmptyNameMessage);
    WriteChecks::enforce(WriteChecks::checkLength(name, UnitStore::NameMaxLength, UnitStore::NameField,
                                                  QStringLiteral("نام واحد")));
    if (symbol.isEmpty())
        refuse(UnitStore::SymbolField, UnitStore::EmptySymbolMessage);
    WriteChecks::enforce(WriteChecks::checkLength(symbol, UnitStore::SymbolMaxLength, UnitStore::SymbolField,
                                                  QStringLiteral("نماد واحد")));
    if (decimals < 0 || decimals > UnitStore::DecimalsMax)
        refuse(UnitStore::DecimalsField, UnitStore::DecimalsMessage);
    if (nameTaken(db, name, self))
        refuse(UnitStore::NameField, UnitStore::DuplicateNameMessage);
}

// One account is enough to count as use, so the query stops at the first.
bool inUse(Database &db, qint64 id)
{
    QSqlQuery used = db.exec(QStringLiteral("SELECT 1 FROM Payees WHERE UnitId = ? LIMIT 1"), {id});
    return used.next();
}

} // namespace

namespace UnitStore {

QList<Unit> all(Database &db)
{
    QList<Unit> units;
    // The rial is left out of the sort and put in front afterwards, so its name cannot move it
    // from first place.
    QSqlQuery query = db.exec(
        QStringLiteral("SELECT UnitId, Name, Symbol, Decimals FROM Units WHERE UnitId <> ?"), {RialUnitId});
    while (query.next())
        units << unitOf(query);
    // The id is the second key, which gives units of equal name a fixed order.
    sortByPersianName(
        units, [](const Unit &unit) { return unit.name; },
        [](const Unit &unit) { return QString::number(unit.id); });
    if (const std::optional<Unit> rial = find(db, RialUnitId))
        units.prepend(*rial);
    return units;
}

std::optional<Unit> find(Database &db, qint64 id)
{
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT UnitId, Name, Symbol, Decimals FROM Units WHERE UnitId = ?"), {id});
    if (!query.next())
        return std::nullopt;
    return unitOf(query);
}

qint64 idOfAccount(Database &db, const QString &accountId)
{
    // The inner join drops a NULL unit and one that is no longer in Units; both then give no row
    // and so the rial.
    QSqlQuery query = db.exec(QStringLiteral("SELECT Coalesce(P.UnitId, 0) FROM Payees P JOIN Units U ON "
                                             "U.UnitId = P.UnitId WHERE P.PayeeID = ?"),
                              {accountId});
    return query.next() ? query.value(0).toLongLong() : RialUnitId;
}

Unit ofAccount(Database &db, const QString &accountId)
{
    if (const std::optional<Unit> unit = find(db, idOfAccount(db, accountId)))
        return *unit;
    // Reached when even row 0 is absent from Units, so that an account still has a unit.
    return {RialUnitId, QStringLiteral("ریال"), QStringLiteral("ریال"), 0};
}

qint64 add(Database &db, const QString &name, const QString &symbol, int decimals)
{
    const QString trimmedName = name.trimmed();
    const QString trimmedSymbol = symbol.trimmed();
    DbTransaction transaction(db, QStringLiteral("افزودن واحد «%1»").arg(trimmedName));
    // Runs inside the transaction so that the search for a duplicate name and the insert belong to
    // the same step.
    checkUnit(db, trimmedName, trimmedSymbol, decimals, std::nullopt);
    QSqlQuery inserted =
        db.exec(QStringLiteral("INSERT INTO Units (Name, Symbol, Decimals) VALUES (?, ?, ?)"),
                {trimmedName, trimmedSymbol, decimals});
    const qint64 id = inserted.lastInsertId().toLongLong();
    transaction.commit();
    return id;
}

void update(Database &db, const Unit &unit)
{
    if (unit.id == RialUnitId)
        refuse(NameField, RialFixedMessage);
    const QString name = unit.name.trimmed();
    const QString symbol = unit.symbol.trimmed();
    DbTransaction transaction(db, QStringLiteral("ویرایش واحد «%1»").arg(name));
    const std::optional<Unit> stored = find(db, unit.id);
    // Without this an edit of a unit removed in the meantime would update no row and seem to
    // succeed.
    if (!stored)
        refuse(NameField, MissingUnitMessage);
    // The unit's own id is passed so that it may keep its name or change only its spelling.
    checkUnit(db, name, symbol, unit.decimals, unit.id);
    // Going from 3 decimals to 2 would leave a stored 1.255 with more decimals than its unit
    // allows. More decimals are fine at any time, since the old amounts still fit.
    if (unit.decimals < stored->decimals && inUse(db, unit.id))
        refuse(DecimalsField, FewerDecimalsMessage);
    db.exec(QStringLiteral("UPDATE Units SET Name = ?, Symbol = ?, Decimals = ? WHERE UnitId = ?"),
            {name, symbol, unit.decimals, unit.id});
    transaction.commit();
}

void remove(Database &db, qint64 id)
{
    if (id == RialUnitId)
        refuse(NameField, RialFixedMessage);
    const std::optional<Unit> unit = find(db, id);
    // An id already gone is no error here, unlike in update().
    if (!unit)
        return;
    DbTransaction transaction(db, QStringLiteral("حذف واحد «%1»").arg(unit->name));
    if (inUse(db, id))
        refuse(NameField, UnitInUseMessage);
    // The prices go before the unit, so no price is left at any point without its unit.
    db.exec(QStringLiteral("DELETE FROM UnitPrices WHERE UnitId = ?"), {id});
    db.exec(QStringLiteral("DELETE FROM Units WHERE UnitId = ?"), {id});
    transaction.commit();
}

} // namespace UnitStore
