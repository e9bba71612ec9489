/*
 * Keeps the groups, separated by type and arranged as parents with sub-groups. parentFor() decides
 * where a new group goes, insertGroup() stores it there, and listGroups() reads one type back, by
 * code or as a tree in name order. Titles pass validateTitle() before either writer opens a
 * transaction. A group that References still finds in use is not deleted.
 */
#include "core/reference/Groups.h"

#include "core/NameOrder.h"
#include "core/SearchKey.h"
#include "core/StepName.h"
#include "core/WriteChecks.h"
#include "db/DataHelpers.h"
#include "db/Database.h"

#include <QSqlQuery>

namespace Groups {

namespace {
const QString GroupsTable = QStringLiteral("Groups");
} // namespace

// An unknown type has no caption and gives an empty text.
QString typeCaption(const QString &grpType)
{
    if (grpType == ExpenseType)
        return QStringLiteral("گروه‌های هزینه");
    if (grpType == IncomeType)
        return QStringLiteral("گروه‌های درآمد");
    if (grpType == BudgetType)
        return QStringLiteral("گروه‌های بودجه");
    return {};
}

QList<GroupRow> listGroups(Database &db, const QString &grpType, ListOrder order)
{
    QList<GroupRow> rows;
    // The table name is quoted because GROUPS is a keyword in SQL.
    QSqlQuery query = db.exec(
        QStringLiteral(
            R"(SELECT GrpCode, GrpTitle, GrpType, Parent FROM "Groups" WHERE GrpType = ? ORDER BY GrpCode)"),
        {grpType});
    while (query.next())
        rows << GroupRow{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                         query.value(3).toString()};
    if (order == ListOrder::ByKey)
        return rows;
    // By name within each level: every parent in name order, followed by its sub-groups in name
    // order, so the list still reads as the tree.
    sortByPersianName(
        rows, [](const GroupRow &row) { return row.grpTitle; },
        [](const GroupRow &row) { return row.grpCode; });
    // With A and C at the root and B under C, the sorted rows are A, B, C. The loop below takes A,
    // passes over B because its parent is in the list, then takes C followed by B, giving A, C, B.
    QList<GroupRow> tree;
    // Goes one level down, which fits parentFor(): it offers a place under a group only when that
    // group is at the root. The second test keeps a row that names itself as its parent from being
    // listed again under itself.
    const auto appendWithChildren = [&](const GroupRow &parent) {
        tree << parent;
        for (const GroupRow &row : rows) {
            if (row.parent == parent.grpCode && row.grpCode != parent.grpCode)
                tree << row;
        }
    };
    // Holds the codes of this type only, which is how a parent of another type is told from one
    // that will bring its children along.
    QStringList codes;
    for (const GroupRow &row : rows)
        codes << row.grpCode;
    for (const GroupRow &row : rows) {
        // A group whose parent is not in this list (the root, or a parent of another type) is a top.
        if (row.parent == RootParent || !codes.contains(row.parent))
            appendWithChildren(row);
    }
    return tree;
}

QString groupTitle(Database &db, const QString &grpCode)
{
    return lookupField(db, GroupsTable, QStringLiteral("GrpCode"), QStringLiteral("GrpTitle"), grpCode);
}

bool offersUnderSelected(const QString &selectedParent)
{
    return selectedParent == RootParent;
}

// With group 12 at the root selected, UnderSelected gives 12. If 12 itself sits under 5, the
// result is 5, so the new group becomes its sibling and no third level arises. An empty
// selectedParent leads to the root.
QString parentFor(Placement placement, const QString &selectedParent, const QString &selectedCode)
{
    if (placement == Placement::UnderSelected && offersUnderSelected(selectedParent))
        return selectedCode;
    return selectedParent.isEmpty() ? RootParent : selectedParent;
}

ValidationResult validateTitle(const QString &title)
{
    // A title of blanks counts as empty. The length is checked on the title as typed, blanks
    // included, which is also how it is stored.
    if (title.trimmed().isEmpty())
        return ValidationResult::failure(TitleField,
                                         QStringLiteral("عنوان نمی‌تواند خالی باشد"),
                                         ValidationResult::Kind::Warning);
    return WriteChecks::checkLength(title, TitleMaxLength, TitleField, QStringLiteral("عنوان گروه"));
}

QString insertGroup(Database &db, const QString &grpType, const QString &title, const QString &parent)
{
    WriteChecks::enforce(validateTitle(title));
    DbTransaction transaction(db, stepName(QStringLiteral("افزودن گروه"), title));
    // One counter over every type: the largest code of the whole table, plus one.
    const QString code =
        QString::number(nextId(db, GroupsTable, QStringLiteral("GrpCode"), 0).toLongLong() + 1);
    db.exec(
        QStringLiteral(R"(INSERT INTO "Groups" (GrpCode, GrpType, GrpTitle, Parent) VALUES (?, ?, ?, ?))"),
        {sqlId(code), grpType, title, sqlId(parent.isEmpty() ? RootParent : parent)});
    transaction.commit();
    return code;
}

// Changes the title alone. The code and parent stay, so whatever refers to the group by its code
// needs no update.
void renameGroup(Database &db, const QString &grpCode, const QString &title)
{
    WriteChecks::enforce(validateTitle(title));
    DbTransaction transaction(db, stepName(QStringLiteral("تغییر نام گروه"), title));
    db.exec(QStringLiteral(R"(UPDATE "Groups" SET GrpTitle = ? WHERE GrpCode = ?)"), {title, sqlId(grpCode)});
    transaction.commit();
}

References::Report references(Database &db, const QString &grpCode)
{
    return References::whatRefersTo(db, References::Subject::Group, grpCode);
}

bool inUse(Database &db, const QString &grpCode)
{
    return !references(db, grpCode).isEmpty();
}

DeleteOutcome deleteGroup(Database &db, const QString &grpCode)
{
    // Returns before a transaction is opened, so a refused deletion writes nothing.
    if (inUse(db, grpCode))
        return DeleteOutcome::InUse;
    // The title is looked up for the step name before the row is deleted.
    DbTransaction transaction(db, stepName(QStringLiteral("حذف گروه"), groupTitle(db, grpCode)));
    db.exec(QStringLiteral(R"(DELETE FROM "Groups" WHERE GrpCode = ?)"), {sqlId(grpCode)});
    transaction.commit();
    return DeleteOutcome::Deleted;
}

// Searches through listGroups(), so the codes are of the given type and come in the order of that
// list.
QStringList searchCodes(Database &db, const QString &grpType, const QString &text)
{
    QStringList codes;
    for (const GroupRow &row : listGroups(db, grpType)) {
        if (searchKeyContains(row.grpTitle, text))
            codes << row.grpCode;
    }
    return codes;
}

} // namespace Groups
