/*
 * Keeps named transaction searches in the SavedSearches table, with the criteria of each packed
 * into one JSON text. save() and list() go through criteriaText() and criteriaFromText(), which
 * must agree on keys and value forms. Writing leaves out criteria that are not set, and reading
 * takes a missing or unusable value as not set. save() and remove() each do their work inside a
 * named DbTransaction and commit as the last step.
 */
#include "core/search/SavedSearchStore.h"

#include "core/NameOrder.h"
#include "core/StepName.h"
#include "core/WriteRefused.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include <algorithm>

namespace {

// The judgement has a third value (not judged) besides "not asked for", so it gets its own
// letters here rather than the stored column's codes, where not judged is NULL.
QString judgementLetter(Judgement judgement)
{
    switch (judgement) {
    case Judgement::Necessary:
        return QStringLiteral("T");
    case Judgement::Extra:
        return QStringLiteral("F");
    case Judgement::Unjudged:
        break;
    }
    return QStringLiteral("U");
}

std::optional<Judgement> judgementOfLetter(const QString &letter)
{
    if (letter == QStringLiteral("T"))
        return Judgement::Necessary;
    if (letter == QStringLiteral("F"))
        return Judgement::Extra;
    if (letter == QStringLiteral("U"))
        return Judgement::Unjudged;
    // Any other text, including the empty one a missing key gives, means the judgement was not
    // asked for, which differs from "U".
    return std::nullopt;
}

std::optional<double> amountOf(const QJsonValue &value)
{
    // Only a JSON number counts as an amount: 0 stays a real limit, while a missing key or the
    // string "5" gives none.
    return value.isDouble() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

} // namespace

namespace SavedSearchStore {

QList<SavedSearch> list(Database &db)
{
    QList<SavedSearch> searches;
    QSqlQuery query = db.exec(QStringLiteral("SELECT SearchId, Name, Criteria FROM SavedSearches"));
    while (query.next())
        searches.append({query.value(0).toString(), query.value(1).toString(),
                         criteriaFromText(query.value(2).toString())});
    // Sorted here rather than in the query, because the order comes from comparePersianNames().
    // Names it holds equal keep the order in which they were read.
    std::stable_sort(searches.begin(), searches.end(), [](const SavedSearch &a, const SavedSearch &b) {
        return comparePersianNames(a.name, b.name) < 0;
    });
    return searches;
}

QString save(Database &db, const QString &name, const TransactionSearchCriteria &criteria)
{
    // The trimmed name is what gets checked, looked up and stored, so " Rent " and "Rent" are the
    // same search. Both refusals come before the transaction is opened.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        throw WriteRefused({QStringLiteral("Name"), EmptyNameMessage});
    if (trimmed.size() > NameMaxLength)
        throw WriteRefused(
            {QStringLiteral("Name"), QStringLiteral("نام جستجو حداکثر %1 حرف است.").arg(NameMaxLength)});
    DbTransaction transaction(db, stepName(QStringLiteral("ذخیرهٔ جستجوی"), trimmed));
    const QString text = criteriaText(criteria);
    // Saving under an existing name replaces that search's criteria and keeps its id; only a new
    // name inserts a row. The lookup and the write share one transaction.
    QSqlQuery existing =
        db.exec(QStringLiteral("SELECT SearchId FROM SavedSearches WHERE Name = ?"), {trimmed});
    QString id;
    if (existing.next()) {
        id = existing.value(0).toString();
        db.exec(QStringLiteral("UPDATE SavedSearches SET Criteria = ? WHERE SearchId = ?"), {text, id});
    } else {
        QSqlQuery inserted = db.exec(
            QStringLiteral("INSERT INTO SavedSearches (Name, Criteria) VALUES (?, ?)"), {trimmed, text});
        id = inserted.lastInsertId().toString();
    }
    transaction.commit();
    return id;
}

void remove(Database &db, const QString &id)
{
    // The name is looked up for the step's title before the delete, while the row still exists.
    DbTransaction transaction(db,
                              stepName(QStringLiteral("حذف جستجوی"),
                                       lookupField(db, QStringLiteral("SavedSearches"),
                                                   QStringLiteral("SearchId"), QStringLiteral("Name"), id)));
    db.exec(QStringLiteral("DELETE FROM SavedSearches WHERE SearchId = ?"), {id});
    transaction.commit();
}

QString criteriaText(const TransactionSearchCriteria &criteria)
{
    QJsonObject object;
    if (!criteria.text.isEmpty())
        object.insert(QStringLiteral("text"), criteria.text);
    // Tests whether the optional holds a value, not the amount itself, so a limit of 0 is written
    // too.
    if (criteria.minAmount)
        object.insert(QStringLiteral("min"), *criteria.minAmount);
    if (criteria.maxAmount)
        object.insert(QStringLiteral("max"), *criteria.maxAmount);
    if (!criteria.fromDate.isEmpty())
        object.insert(QStringLiteral("from"), criteria.fromDate);
    if (!criteria.toDate.isEmpty())
        object.insert(QStringLiteral("to"), criteria.toDate);
    if (!criteria.accountIds.isEmpty())
        object.insert(QStringLiteral("accounts"), QJsonArray::fromStringList(criteria.accountIds));
    // The sub-group flag is written only along with a group; without one it reads back as false.
    if (!criteria.groupCode.isEmpty()) {
        object.insert(QStringLiteral("group"), criteria.groupCode);
        object.insert(QStringLiteral("withSub"), criteria.withSubGroups);
    }
    if (!criteria.tagId.isEmpty())
        object.insert(QStringLiteral("tag"), criteria.tagId);
    if (!criteria.familyId.isEmpty())
        object.insert(QStringLiteral("family"), criteria.familyId);
    if (criteria.type)
        object.insert(QStringLiteral("type"), int(*criteria.type));
    if (criteria.judgement)
        object.insert(QStringLiteral("judgement"), judgementLetter(*criteria.judgement));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

TransactionSearchCriteria criteriaFromText(const QString &text)
{
    // Text that is not a JSON object gives an empty object here, so every criterion below comes
    // out as not set and list() can still show the search.
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    TransactionSearchCriteria criteria;
    criteria.text = object.value(QStringLiteral("text")).toString();
    criteria.minAmount = amountOf(object.value(QStringLiteral("min")));
    criteria.maxAmount = amountOf(object.value(QStringLiteral("max")));
    criteria.fromDate = object.value(QStringLiteral("from")).toString();
    criteria.toDate = object.value(QStringLiteral("to")).toString();
    // Entries that are not strings or are empty are skipped, so ["3", "", 7] gives only "3".
    for (const QJsonValue &account : object.value(QStringLiteral("accounts")).toArray()) {
        if (account.isString() && !account.toString().isEmpty())
            criteria.accountIds.append(account.toString());
    }
    criteria.groupCode = object.value(QStringLiteral("group")).toString();
    criteria.withSubGroups = object.value(QStringLiteral("withSub")).toBool();
    criteria.tagId = object.value(QStringLiteral("tag")).toString();
    criteria.familyId = object.value(QStringLiteral("family")).toString();
    const QJsonValue type = object.value(QStringLiteral("type"));
    // toInt(-1) returns -1 for a number that is not whole, so 1.5 is turned away just like 3 or
    // -1, and the cast below only sees 0 to 2.
    if (type.isDouble() && type.toInt(-1) >= 0 && type.toInt(-1) <= 2)
        criteria.type = TransactionType(type.toInt());
    criteria.judgement = judgementOfLetter(object.value(QStringLiteral("judgement")).toString());
    return criteria;
}

} // namespace SavedSearchStore
