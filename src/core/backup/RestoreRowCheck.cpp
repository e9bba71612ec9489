/*
 * Judges a restore's rows one at a time against the list in RestoreRowRules and remembers only
 * what later rows may need. check() looks up a table's rules by column position, may change the
 * row it is given, and collects keys, references not yet met and fractional amounts. What depends
 * on rows still to come waits for checkReferences(), which belongs after the last row. Both return
 * an empty string for acceptance and the refusal text otherwise. Throughout, a rule is known by
 * its index in RestoreRowRules::rules().
 */
#include "core/backup/RestoreRowCheck.h"

#include "calendar/SolarHijriCalendar.h"
#include "core/WriteChecks.h"
#include "core/backup/RestoreRowRules.h"
#include "core/transactions/TransactionValidation.h"
#include "core/units/UnitAmount.h"
#include "core/units/UnitStore.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using RestoreRowRules::Kind;
using RestoreRowRules::Rule;

// A key as the writers make them: a whole number from 1, written as a number or, in the columns
// that keep ids as text, as its digits.
std::optional<qint64> wholeId(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong:
        if (value.toLongLong() >= 1)
            return value.toLongLong();
        return std::nullopt;
    case QMetaType::Double: {
        const double number = value.toDouble();
        // 7.0 gives 7, while 7.5 and NaN give nothing. The upper bound is 2^53, beyond which a
        // double no longer tells neighbouring whole numbers apart.
        if (number >= 1 && number < 9007199254740992.0 && number == std::trunc(number))
            return qint64(number);
        return std::nullopt;
    }
    case QMetaType::QString: {
        const QString text = value.toString();
        // Fifteen digits always fit a qint64, so the conversion below cannot overflow. Refusing a
        // leading zero rules out both "0" and a second spelling such as "007" for 7.
        if (text.isEmpty() || text.size() > 15 || text.front() == u'0')
            return std::nullopt;
        for (const QChar c : text) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
        }
        return text.toLongLong();
    }
    default:
        return std::nullopt;
    }
}

// An amount is a number in the file, never a text: SQLite would keep 'abc' as text in a REAL
// column, and every sum over it would read 0.
std::optional<double> number(const QVariant &value)
{
    if (value.typeId() == QMetaType::LongLong)
        return double(value.toLongLong());
    if (value.typeId() == QMetaType::Double)
        return value.toDouble();
    return std::nullopt;
}

// Shortens a value for a message: binary data is not printed, and a text of over 40 characters is
// cut to 40 and an ellipsis.
QString shown(const QVariant &value)
{
    const QString text = value.typeId() == QMetaType::QByteArray ? QStringLiteral("X'…'") : value.toString();
    return text.size() > 40 ? text.left(40) + QStringLiteral("…") : text;
}

} // namespace

// Groups the rule indexes by lower-case table name, so that rulesFor() need not walk the whole
// list for each table.
RestoreRowCheck::RestoreRowCheck()
{
    const QList<Rule> &all = RestoreRowRules::rules();
    for (int i = 0; i < all.size(); ++i)
        m_rulesByTable[all.at(i).table.toLower()] << i;
}

const RestoreRowCheck::TableRules &RestoreRowCheck::rulesFor(const RestoreScript::Row &row)
{
    // Rows of one table mostly repeat the same column list, so the layout is worked out once and
    // rebuilt only when the list differs. The test for an empty byPosition tells a fresh entry
    // from a filled one.
    TableRules &rules = m_tableRules[row.table];
    if (rules.columns == row.columns && !rules.byPosition.isEmpty())
        return rules;
    const QList<Rule> &all = RestoreRowRules::rules();
    rules = TableRules();
    rules.columns = row.columns;
    rules.byPosition.resize(row.columns.size());
    for (const int index : m_rulesByTable.value(row.table->name.toLower())) {
        const Rule &rule = all.at(index);
        const qsizetype at = row.columns.indexOf(rule.column);
        // A rule whose column the statement leaves out matters only if the column is required;
        // check() then refuses the row.
        if (at < 0) {
            if (rule.required)
                rules.missingRequired << index;
            continue;
        }
        rules.byPosition[at] = {index, row.table->integerColumns.contains(rule.column)};
        if (rule.kind == Kind::Key) {
            rules.keyPosition = int(at);
            // This pointer is kept across rows while other tables add their own sets. That works
            // because m_keys is a standard map, whose elements stay in place when more are
            // inserted; a container that moves its elements would break it.
            rules.keys = &m_keys[row.table->name.toLower()];
        }
    }
    // These positions pick out the columns that check() needs beyond the single-column rules. A
    // column the statement does not name leaves its position at -1, which switches that step off.
    if (row.table->name.compare(QStringLiteral("Payees"), Qt::CaseInsensitive) == 0 && rules.keyPosition >= 0)
        rules.accountUnitPosition = int(row.columns.indexOf(QStringLiteral("UnitId")));
    if (row.table->name.compare(QStringLiteral("Units"), Qt::CaseInsensitive) == 0 && rules.keyPosition >= 0)
        rules.unitDecimalsPosition = int(row.columns.indexOf(QStringLiteral("Decimals")));
    if (row.table->name.compare(QStringLiteral("Transactions"), Qt::CaseInsensitive) == 0) {
        rules.payerPosition = int(row.columns.indexOf(QStringLiteral("AccIDPayer")));
        rules.receiverPosition = int(row.columns.indexOf(QStringLiteral("AccIdReceiver")));
    }
    return rules;
}

// Gives the keys read so far for the table a rule refers to. If that table has had no row yet, an
// empty set is created, and the remembered pointer sees the keys that are added to it later.
const QSet<qint64> &RestoreRowCheck::targetKeys(int rule)
{
    if (m_targets.isEmpty())
        m_targets.resize(RestoreRowRules::rules().size(), nullptr);
    const QSet<qint64> *&keys = m_targets[rule];
    if (!keys)
        keys = &m_keys[RestoreRowRules::rules().at(rule).target.toLower()];
    return *keys;
}

// Builds the message: row number within the table, table name, the key if the statement has one,
// statement number, column and reason. The third Payees row in statement 40 is thus named by both
// 3 and 40. An unfinished reason may be given, as for fractional amounts, and completed later.
QString RestoreRowCheck::refuse(const RestoreScript::Row &row, qint64 statement, qint64 ordinal,
                                const QString &column, const QString &reason) const
{
    QString rowName = QStringLiteral("ردیف %1 جدول %2").arg(ordinal).arg(row.table->name);
    const TableRules &rules = m_tableRules.value(row.table);
    if (rules.keyPosition >= 0)
        rowName += QStringLiteral(" (%1 = %2)")
                       .arg(row.columns.at(rules.keyPosition), shown(row.values.at(rules.keyPosition)));
    return QStringLiteral("%1، دستور شماره %2، پذیرفته نشد؛ ستون %3: %4")
        .arg(rowName)
        .arg(statement)
        .arg(column, reason);
}

QString RestoreRowCheck::check(RestoreScript::Row &row, qint64 statement)
{
    // Counted before any check, so a refused row has its number too, starting from 1 in each
    // table.
    const qint64 ordinal = ++m_rowsRead[row.table];
    const TableRules &rules = rulesFor(row);
    const QList<Rule> &all = RestoreRowRules::rules();
    if (!rules.missingRequired.isEmpty())
        return refuse(row, statement, ordinal, all.at(rules.missingRequired.first()).column,
                      QStringLiteral("در دستور نیامده است."));
    for (int i = 0; i < row.values.size(); ++i) {
        const ColumnRule &columnRule = rules.byPosition.at(i);
        if (columnRule.rule < 0)
            continue;
        const Rule &rule = all.at(columnRule.rule);
        QVariant &value = row.values[i];
        const bool emptyText = value.typeId() == QMetaType::QString && value.toString().isEmpty();
        // An empty text in an INTEGER column becomes NULL in the caller's row, not just in this
        // check. Each change is counted per table and column, and m_mendOrder keeps the order in
        // which they first appeared for notes().
        if (emptyText && columnRule.integerColumn) {
            value = QVariant();
            const QString key = row.table->name + u'\t' + rule.column;
            if (!m_mended.contains(key))
                m_mendOrder << key;
            ++m_mended[key];
        }
        // In other columns an empty text stays in the row as it is but counts as no value: a
        // required column refuses it, an optional one skips its rule.
        if (value.isNull() || emptyText) {
            if (rule.required)
                return refuse(row, statement, ordinal, rule.column, QStringLiteral("مقدار ندارد."));
            continue;
        }
        switch (rule.kind) {
        case Kind::Key: {
            const std::optional<qint64> id = wholeId(value);
            if (!id)
                return refuse(row, statement, ordinal, rule.column,
                              QStringLiteral("شناسه «%1» عدد صحیح مثبت نیست.").arg(shown(value)));
            // Keys are compared as numbers, so 7, 7.0 and '7' are the same key and the second of
            // them is refused.
            if (rules.keys->contains(*id))
                return refuse(row, statement, ordinal, rule.column,
                              QStringLiteral("شناسه %1 دو بار آمده است.").arg(*id));
            rules.keys->insert(*id);
            break;
        }
        case Kind::Reference: {
            // The root value stands for no row at all, so it must be let through before wholeId(),
            // which would refuse a 0. The comparison is by text, so the number and its digits both
            // match.
            if (!rule.rootValue.isEmpty() && value.toString() == rule.rootValue)
                break;
            const std::optional<qint64> id = wholeId(value);
            if (!id)
                return refuse(row, statement, ordinal, rule.column,
                              QStringLiteral("شناسه «%1» عدد صحیح مثبت نیست.").arg(shown(value)));
            // A file holds the accounts and groups before the transactions that name them: most
            // references are settled here, and only those to rows yet to come wait for the end.
            if (!targetKeys(columnRule.rule).contains(*id))
                m_references.append({*id, statement, ordinal, columnRule.rule});
            break;
        }
        case Kind::Date: {
            const ValidationResult date =
                value.typeId() == QMetaType::QString
                    ? WriteChecks::checkDate(value.toString(), rule.column)
                    : ValidationResult::failure(rule.column, InvalidDateTextMessage);
            if (!date.ok())
                return refuse(row, statement, ordinal, rule.column,
                              QStringLiteral("«%1»: %2").arg(shown(value), date.message));
            break;
        }
        case Kind::UnitAmount: {
            const std::optional<double> amount = number(value);
            if (!amount)
                return refuse(row, statement, ordinal, rule.column,
                              QStringLiteral("«%1» عدد نیست.").arg(shown(value)));
            // The limit itself is already too much, in either direction. Infinity has to be
            // stopped here, before the whole-number test below, which it would pass.
            if (!std::isfinite(*amount) || std::fabs(*amount) >= WriteChecks::AmountLimit)
                return refuse(
                    row, statement, ordinal, rule.column,
                    QStringLiteral("«%1»: %2").arg(shown(value), WriteChecks::AmountTooLongMessage));
            if (*amount < 0)
                return refuse(
                    row, statement, ordinal, rule.column,
                    QStringLiteral("«%1»: %2").arg(shown(value), RestoreRowRules::NegativeAmountMessage));
            // A whole amount suits every unit and is finished here. Whether a fraction is allowed
            // depends on the account's unit, and the rows for either may come later in the file,
            // so it is put aside for checkReferences().
            if (*amount != std::trunc(*amount)) {
                qsizetype at = row.columns.indexOf(rule.accountColumn);
                // The second account column serves only when the first is absent from the
                // statement or NULL.
                if ((at < 0 || row.values.at(at).isNull()) && !rule.otherAccountColumn.isEmpty())
                    at = row.columns.indexOf(rule.otherAccountColumn);
                const std::optional<qint64> account = at < 0 ? std::nullopt : wholeId(row.values.at(at));
                // The message is prepared now because the row is gone by the time the amount is
                // judged; only the reason is still to be added. Account 0 stands for none, which
                // no real key can equal since keys start at 1.
                m_fractionalAmounts.append({*amount, account.value_or(0), columnRule.rule,
                                            refuse(row, statement, ordinal, rule.column,
                                                   QStringLiteral("«%1»: ").arg(shown(value)))});
            }
            break;
        }
        case Kind::WholeAmount:
        case Kind::Number: {
            const std::optional<double> amount = number(value);
            if (!amount)
                return refuse(row, statement, ordinal, rule.column,
                              QStringLiteral("«%1» عدد نیست.").arg(shown(value)));
            // A WholeAmount is judged by WriteChecks::checkAmount(), whereas a Number may have a
            // fraction and need only be finite and under the limit.
            const ValidationResult checked =
                rule.kind == Kind::WholeAmount
                    ? WriteChecks::checkAmount(*amount, rule.column)
                    : (std::isfinite(*amount) && std::fabs(*amount) < WriteChecks::AmountLimit
                           ? ValidationResult::success()
                           : ValidationResult::failure(rule.column, WriteChecks::AmountTooLongMessage));
            if (!checked.ok())
                return refuse(row, statement, ordinal, rule.column,
                              QStringLiteral("«%1»: %2").arg(shown(value), checked.message));
            if (*amount < 0)
                return refuse(
                    row, statement, ordinal, rule.column,
                    QStringLiteral("«%1»: %2").arg(shown(value), RestoreRowRules::NegativeAmountMessage));
            break;
        }
        }
    }
    if (rules.accountUnitPosition >= 0) {
        // An account without a usable unit is left out of the map, and checkReferences() then
        // takes RialUnitId for it.
        const std::optional<qint64> unit = wholeId(row.values.at(rules.accountUnitPosition));
        if (unit)
            m_unitOfAccount.insert(*wholeId(row.values.at(rules.keyPosition)), *unit);
    }
    if (rules.unitDecimalsPosition >= 0) {
        // A missing or non-numeric value counts as 0 decimals, and others are brought into 0 to
        // DecimalsMax, so -1 gives 0.
        const std::optional<double> decimals = number(row.values.at(rules.unitDecimalsPosition));
        m_decimalsOfUnit.insert(*wholeId(row.values.at(rules.keyPosition)),
                                int(std::clamp(decimals.value_or(0), 0.0, double(UnitStore::DecimalsMax))));
    }
    if (rules.payerPosition >= 0 && rules.receiverPosition >= 0) {
        const std::optional<qint64> payer = wholeId(row.values.at(rules.payerPosition));
        // The payer is tested first because two missing ids would compare equal. Since ids are
        // compared, 5 and '5' are the same account.
        if (payer && payer == wholeId(row.values.at(rules.receiverPosition)))
            return refuse(row, statement, ordinal, row.columns.at(rules.receiverPosition),
                          TransactionValidation::SameAccountMessage);
    }
    return {};
}

// Settles what check() put aside. It adds to the counts that notes() reports, so it should run
// once, after the last row.
QString RestoreRowCheck::checkReferences()
{
    const QList<Rule> &all = RestoreRowRules::rules();
    // Each rule's target keys, looked up once rather than for each of a million references.
    QVector<const QSet<qint64> *> targets(all.size(), nullptr);
    // A target without any row leaves a null pointer or an empty set, and the loop below treats
    // both as not found.
    for (int i = 0; i < all.size(); ++i) {
        const auto keys = m_keys.find(all.at(i).target.toLower());
        if (keys != m_keys.end())
            targets[i] = &keys->second;
    }
    for (const Reference &reference : m_references) {
        if (targets.at(reference.rule) && targets.at(reference.rule)->contains(reference.id))
            continue;
        const Rule &rule = all.at(reference.rule);
        // Under such a rule a missing target is only counted for notes() and the row is kept;
        // under others the first missing target refuses the file.
        if (rule.mayNameDeleted) {
            ++m_namingDeleted[reference.rule];
            continue;
        }
        return QStringLiteral("ردیف %1 جدول %2، دستور شماره %3، پذیرفته نشد؛ ستون %4: به شناسه %5 جدول %6 "
                              "اشاره می‌کند که در نسخه پشتیبان نیست.")
            .arg(reference.row)
            .arg(rule.table)
            .arg(reference.statement)
            .arg(rule.column)
            .arg(reference.id)
            .arg(rule.target);
    }
    for (const FractionalAmount &fractional : std::as_const(m_fractionalAmounts)) {
        // Two fallbacks apply in turn: an account without a recorded unit takes RialUnitId, and a
        // unit without recorded decimals takes 0. So 12.5 on an account with no unit is judged
        // with the decimals recorded for RialUnitId, or with none.
        const qint64 unitId = m_unitOfAccount.value(fractional.account, RialUnitId);
        const Unit unit{unitId, QString(), QString(), m_decimalsOfUnit.value(unitId, 0)};
        const ValidationResult checked =
            UnitAmount::check(fractional.amount, unit, RestoreRowRules::rules().at(fractional.rule).column);
        // The ending follows the unit: with 0 decimals the amount is called not whole, otherwise
        // the permitted number of digits is named.
        if (!checked.ok())
            return fractional.refusal +
                   (unit.decimals == 0 ? WriteChecks::AmountNotWholeMessage
                                       : QStringLiteral("بیش از %1 رقم اعشار دارد، بیشتر از واحد حسابش.")
                                             .arg(unit.decimals));
    }
    return {};
}

// Gives one line for each mended column and one for each rule whose rows name missing targets. The
// second group is empty until checkReferences() has run.
QStringList RestoreRowCheck::notes() const
{
    QStringList notes;
    for (const QString &key : m_mendOrder) {
        // Undoes the key built in check(): table name, tab, column name.
        const QStringList parts = key.split(u'\t');
        notes << QStringLiteral("دریافت اطلاعات: در جدول %1 ستون %2، %3 مقدار خالی ('') که "
                                "نسخه‌های "
                                "پیشین "
                                "می‌نوشتند بی‌مقدار (NULL) شد.")
                     .arg(parts.at(0), parts.at(1))
                     .arg(m_mended.value(key));
    }
    const QList<Rule> &all = RestoreRowRules::rules();
    for (auto named = m_namingDeleted.cbegin(); named != m_namingDeleted.cend(); ++named)
        notes
            << QStringLiteral(
                   "دریافت اطلاعات: در جدول %1 ستون %2، %3 ردیف به شماره‌ای از جدول %4 اشاره "
                   "می‌کند که در نسخه پشتیبان نیست (حذف‌شده در نسخه‌های پیشین)؛ نگه داشته شد.")
                   .arg(all.at(named.key()).table, all.at(named.key()).column)
                   .arg(named.value())
                   .arg(all.at(named.key()).target);
    return notes;
}
