/*
 * Shows the groups of one type as a tree and keeps the full record behind each node. loadRows()
 * fills the tree rows and m_groups from the same query; runEditor() and deleteCurrent() then use a
 * row's key to get the record back from m_groups. GroupType has to be set before the window is
 * shown, because the caption, the query and the editor all depend on it.
 */
#include "forms/reference/TfrmGroups.h"

#include "forms/reference/TfrmGroupsAdv.h"
#include "ui/AppContext.h"
#include "ui/TMyHandleException.h"
#include "ui/TRowView.h"

#include <QHeaderView>

#include <exception>

TfrmGroups::TfrmGroups(AppContext &context, QWidget *parent) : TListWindowBase(context, parent)
{
    setObjectName(QStringLiteral("frmGroups"));
    view()->setObjectName(QStringLiteral("tvGroups"));
    view()->setColumns({{QString(), 250}});
    view()->setTreeMode(true);
    view()->header()->hide();
    resize(360, 440);
}

void TfrmGroups::FormShow()
{
    const QString caption = Groups::typeCaption(GroupType);
    // A type without a caption leaves the window and list titles as they were.
    if (!caption.isEmpty()) {
        setWindowTitle(caption);
        setListCaption(caption);
    }
    TListWindowBase::FormShow();
}

QList<ListRow> TfrmGroups::loadRows()
{
    // Emptied before each load, so a group deleted since the last one can no longer be looked up.
    m_groups.clear();
    QList<ListRow> rows;
    for (const Groups::GroupRow &group : Groups::listGroups(m_context.db, GroupType)) {
        m_groups.insert(group.GrpCode, group);
        // RootParent is a marker, not the code of a listed group, so a top-level row gets an empty
        // parent key instead.
        const QString parentKey = group.Parent == Groups::RootParent ? QString() : group.Parent;
        rows << ListRow{group.GrpCode, parentKey, {{group.GrpTitle, {}}}};
    }
    return rows;
}

TListWindowBase::EditorOutcome TfrmGroups::runEditor(bool isEdit)
{
    // A key that is not in the hash gives a default-constructed record instead of failing.
    const Groups::GroupRow selected = m_groups.value(view()->currentKey());
    const QString code = TfrmGroupsAdv::run(m_context, this, GroupType, selected, isEdit);
    // An empty code means that nothing was saved; otherwise it is also the key of the row to
    // select.
    return {!code.isEmpty(), code};
}

TListWindowBase::DeleteOutcome TfrmGroups::deleteCurrent(const ListRow &row)
{
    const Groups::GroupRow group = m_groups.value(row.key);
    if (!confirmDelete(namedDeleteQuestion(group.GrpTitle)))
        return {};
    try {
        if (Groups::deleteGroup(m_context.db, group.GrpCode) == Groups::DeleteOutcome::InUse) {
            showInUseRefusal();
            return {};
        }
    } catch (const std::exception &) {
        m_context.exceptionHandler.ReportException(QStringLiteral("خطا در انجام عمليات حذف!"), false);
        return {};
    }
    // The parent's node is selected again; a root group leaves the first node selected.
    return {true, group.Parent};
}
