#include "core/reference/Groups.h"

#include "core/SearchKey.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace Groups {

namespace {
const QString GroupsTable = QStringLiteral("Groups");
} // namespace

QString typeCaption(const QString &grpType)
{
    if (grpType == ExpenseType)
        return QStringLiteral("گروه هاي هزينه");
    if (grpType == IncomeType)
        return QStringLiteral("گروه هاي درآمد");
    if (grpType == BudgetType)
        return QStringLiteral("گروه هاي بودجه");
    return {};
}

QList<GroupRow> listGroups(Database &db, const QString &grpType)
{
    QList<GroupRow> rows;
    QSqlQuery query = db.exec(
        QStringLiteral(
            R"(SELECT GrpCode, GrpTitle, GrpType, Parent FROM "Groups" WHERE GrpType = ? ORDER BY GrpCode)"),
        {grpType});
    while (query.next())
        rows << GroupRow{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                         query.value(3).toString()};
    return rows;
}

QString groupTitle(Database &db, const QString &grpCode)
{
    return LookupField(db, GroupsTable, QStringLiteral("GrpCode"), QStringLiteral("GrpTitle"), grpCode);
}

bool offersUnderSelected(const QString &selectedParent)
{
    return selectedParent == RootParent;
}

QString parentFor(Placement placement, const QString &selectedParent, const QString &selectedCode)
{
    if (placement == Placement::UnderSelected && offersUnderSelected(selectedParent))
        return selectedCode;
    return selectedParent.isEmpty() ? RootParent : selectedParent;
}

ValidationResult validateTitle(const QString &title)
{
    if (title.trimmed().isEmpty())
        return ValidationResult::failure(TitleField, QStringLiteral("عنوان نمي تواند خالي باشد"),
                                         ValidationResult::Kind::Warning);
    return ValidationResult::success();
}

QString insertGroup(Database &db, const QString &grpType, const QString &title, const QString &parent)
{
    DbTransaction transaction(db);
    // One counter over every type: the largest code of the whole table, plus one.
    const QString code =
        QString::number(NextId(db, GroupsTable, QStringLiteral("GrpCode"), 0).toLongLong() + 1);
    db.exec(
        QStringLiteral(R"(INSERT INTO "Groups" (GrpCode, GrpType, GrpTitle, Parent) VALUES (?, ?, ?, ?))"),
        {code, grpType, title, parent});
    transaction.commit();
    return code;
}

void renameGroup(Database &db, const QString &grpCode, const QString &title)
{
    DbTransaction transaction(db);
    db.exec(QStringLiteral(R"(UPDATE "Groups" SET GrpTitle = ? WHERE GrpCode = ?)"), {title, grpCode});
    transaction.commit();
}

bool inUse(Database &db, const QString &grpCode)
{
    const QString count = QStringLiteral("Count(*)");
    return SelectScalar(db, GroupsTable, count, QStringLiteral("Parent = ?"), {grpCode}) !=
               QLatin1String("0") ||
           SelectScalar(db, QStringLiteral("Transactions"), count, QStringLiteral("GrpCode = ?"),
                        {grpCode}) != QLatin1String("0");
}

DeleteOutcome deleteGroup(Database &db, const QString &grpCode)
{
    if (inUse(db, grpCode))
        return DeleteOutcome::InUse;
    DbTransaction transaction(db);
    db.exec(QStringLiteral(R"(DELETE FROM "Groups" WHERE GrpCode = ?)"), {grpCode});
    transaction.commit();
    return DeleteOutcome::Deleted;
}

QStringList searchCodes(Database &db, const QString &grpType, const QString &text)
{
    QStringList codes;
    for (const GroupRow &row : listGroups(db, grpType)) {
        if (searchKeyContains(row.GrpTitle, text))
            codes << row.GrpCode;
    }
    return codes;
}

} // namespace Groups
