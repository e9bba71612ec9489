#pragma once

#include "core/NameOrder.h"
#include "core/ValidationResult.h"
#include "core/reference/References.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The income, expense and budget group trees, all in table Groups with one code counter. A
// group at the root has Parent 0; a new group goes either beside the selected group or under
// a selected root group, so a tree is at most two levels deep. A group never changes its type
// or its parent once written.
namespace Groups {

inline const QString ExpenseType = QStringLiteral("0");
inline const QString IncomeType = QStringLiteral("1");
inline const QString BudgetType = QStringLiteral("2");
inline const QString RootParent = QStringLiteral("0");

inline constexpr int TitleMaxLength = 40;
inline const QString TitleField = QStringLiteral("GrpTitle");

// "گروه هاي هزينه", "گروه هاي درآمد" or "گروه هاي بودجه"; empty for any other type.
QString typeCaption(const QString &grpType);

struct GroupRow
{
    QString grpCode;
    QString grpTitle;
    QString grpType;
    QString parent;
};

// The groups of one type in code order, so a parent always comes before its sub-groups, or by
// name: the top groups in Persian name order, each followed by its sub-groups in name order.
QList<GroupRow> listGroups(Database &db, const QString &grpType, ListOrder order = ListOrder::ByKey);
// The title of a group; empty when there is none with that code.
QString groupTitle(Database &db, const QString &grpCode);

// Where a new group goes, relative to the group selected in the tree.
enum class Placement
{
    BesideSelected, // same parent as the selected group (the root when the tree is empty)
    UnderSelected,  // a sub-group of the selected root group
};

// A new group may go under the selected group only when that group sits at the root.
// `selectedParent` is empty when the tree has no group to select.
bool offersUnderSelected(const QString &selectedParent);
// The parent a new group gets.
QString parentFor(Placement placement, const QString &selectedParent, const QString &selectedCode);

// Not empty (a warning), at most TitleMaxLength characters.
ValidationResult validateTitle(const QString &title);

// Writers: one database transaction each; a title validateTitle() refuses throws WriteRefused, a
// failed statement DbError.
// insertGroup returns the new code: the largest code of all types plus one.
QString insertGroup(Database &db, const QString &grpType, const QString &title, const QString &parent);
void renameGroup(Database &db, const QString &grpCode, const QString &title);

// What refers to the group: its sub-groups and the transactions that carry it as their group
// or as their budget (References.h).
References::Report references(Database &db, const QString &grpCode);
// A group is in use while anything refers to it; References::refusalMessage(references()) says
// what and how many.
bool inUse(Database &db, const QString &grpCode);
enum class DeleteOutcome
{
    Deleted,
    InUse
};
DeleteOutcome deleteGroup(Database &db, const QString &grpCode);

// Codes of the groups of one type whose title contains `text` (letter forms folded, no
// wildcards), in code order.
QStringList searchCodes(Database &db, const QString &grpType, const QString &text);

} // namespace Groups
