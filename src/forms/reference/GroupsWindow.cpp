/*
 * Shows the groups of one type as a tree and supplies the group-specific steps for adding,
 * renaming and deleting them. loadRows() refills m_groups with the rows, and the other steps look
 * up the full record there by row key. setGroupType() must be called first, because both the
 * caption and the query depend on it.
 */
#include "forms/reference/GroupsWindow.h"

#include "ui/AppContext.h"
#include "ui/GroupEditor.h"
#include "ui/RowView.h"

#include <QHeaderView>

GroupsWindow::GroupsWindow(AppContext &context, QWidget *parent) : ListWindowBase(context, parent)
{
    setObjectName(QStringLiteral("frmGroups"));
    view()->setObjectName(QStringLiteral("tvGroups"));
    view()->setColumns({{QString(), 250}});
    view()->setTreeMode(true);
    view()->header()->hide();
    resize(360, 440);
}

void GroupsWindow::prepareToShow()
{
    const QString caption = Groups::typeCaption(m_groupType);
    // A type without a caption leaves the window title and list caption unchanged.
    if (!caption.isEmpty()) {
        setWindowTitle(caption);
        setListCaption(caption);
    }
    ListWindowBase::prepareToShow();
}

QList<ListRow> GroupsWindow::loadRows()
{
    m_groups.clear();
    QList<ListRow> rows;
    for (const Groups::GroupRow &group : Groups::listGroups(m_context.db, m_groupType, ListOrder::ByName)) {
        m_groups.insert(group.grpCode, group);
        // Top-level rows carry an empty parent key, so the root marker is not passed on as if it
        // were a group's code.
        const QString parentKey = group.parent == Groups::RootParent ? QString() : group.parent;
        rows << ListRow{group.grpCode, parentKey, {{group.grpTitle, {}}}};
    }
    return rows;
}

ListWindowBase::EditorOutcome GroupsWindow::runEditor(bool isEdit)
{
    // With an empty tree this is a default row, and the editor then places the first group at the
    // root.
    const Groups::GroupRow selected = m_groups.value(view()->currentKey());
    const QString code = GroupEditor::run(m_context, this, m_groupType, selected, isEdit);
    // run() returns an empty code when nothing was saved, so the code also serves as the saved
    // flag.
    return {!code.isEmpty(), code};
}

ListWindowBase::DeletePlan GroupsWindow::planDelete(const ListRow &row)
{
    const Groups::GroupRow group = m_groups.value(row.key);
    Database &db = m_context.db;
    // Copied for the delete step, which runs after this method has returned and its locals are
    // gone.
    const QString code = group.grpCode;
    // After the delete the parent's node is selected again; a root group leaves the first node.
    return {namedDeleteQuestion(group.grpTitle),
            [&db, code]() -> QString {
                if (Groups::deleteGroup(db, code) == Groups::DeleteOutcome::Deleted)
                    return {};
                return References::refusalMessage(Groups::references(db, code));
            },
            QStringLiteral("خطا در انجام عملیات حذف!"), group.parent};
}

// An empty string means that nothing stands in the way of the delete; the references are collected
// just for a group in use.
QString GroupsWindow::deleteRefusal(const ListRow &row)
{
    const QString code = m_groups.value(row.key).grpCode;
    if (!Groups::inUse(m_context.db, code))
        return {};
    return References::refusalMessage(Groups::references(m_context.db, code));
}
