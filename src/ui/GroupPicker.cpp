#include "ui/GroupPicker.h"

#include "ui/AppContext.h"
#include "ui/EntryEdit.h"
#include "ui/GroupEditor.h"
#include "ui/MessageDlgRtl.h"
#include "ui/RowView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSet>

namespace {
// The previous/next buttons hold one character each.
constexpr int HitButtonWidth = 28;
} // namespace

GroupPicker::GroupPicker(AppContext &context, QWidget *parent)
    : PickerWindowBase(context, parent), m_priorHitButton(new QPushButton(QStringLiteral("<"), this)),
      m_nextHitButton(new QPushButton(QStringLiteral(">"), this))
{
    setObjectName(QStringLiteral("frmChooseGroups"));
    setWindowTitle(QStringLiteral("انتخاب گروه"));
    setSearchCaption(QStringLiteral("جستجو:"));

    for (QPushButton *button : {m_priorHitButton, m_nextHitButton}) {
        button->setAutoDefault(false);
        button->setEnabled(false);
        button->setFixedWidth(HitButtonWidth);
        searchRow()->addWidget(button);
    }
    m_priorHitButton->setObjectName(QStringLiteral("btnPrior"));
    m_priorHitButton->setToolTip(QStringLiteral("یافته قبلی"));
    m_nextHitButton->setObjectName(QStringLiteral("btnNext"));
    m_nextHitButton->setToolTip(QStringLiteral("یافته بعدی"));

    view()->setObjectName(QStringLiteral("tvGroups"));
    view()->setColumns({{QString(), 250}});
    view()->setTreeMode(true);
    view()->header()->hide();
    resize(340, 440);

    connect(searchEdit(), &EntryEdit::exited, this, &GroupPicker::warnWhenNothingFound);
    connect(m_nextHitButton, &QPushButton::clicked, this, &GroupPicker::showNextHit);
    connect(m_priorHitButton, &QPushButton::clicked, this, &GroupPicker::showPriorHit);
}

// The matching groups, each under its parent (a parent that does not match is shown for its
// sub-groups' sake, but is not a hit). The hits are kept in the order the tree shows them.
QList<ListRow> GroupPicker::loadRows(const QString &searchText)
{
    m_groups.clear();
    const QList<Groups::GroupRow> groups = Groups::listGroups(m_context.db, m_groupType, ListOrder::ByName);
    for (const Groups::GroupRow &group : groups)
        m_groups.insert(group.grpCode, group);

    QSet<QString> shown;
    QStringList hits;
    if (searchText.isEmpty()) {
        for (const Groups::GroupRow &group : groups)
            shown.insert(group.grpCode);
    } else {
        const QStringList found = Groups::searchCodes(m_context.db, m_groupType, searchText);
        const QSet<QString> matching(found.cbegin(), found.cend());
        for (const Groups::GroupRow &group : groups) {
            if (!matching.contains(group.grpCode))
                continue;
            hits << group.grpCode;
            shown.insert(group.grpCode);
            if (group.parent != Groups::RootParent)
                shown.insert(group.parent);
        }
    }
    // The tree shows only this search's hits, so a search without hits drops the earlier ones.
    m_hits = SearchHits();
    m_hits.replace(hits);

    QList<ListRow> rows;
    for (const Groups::GroupRow &group : groups) {
        if (!shown.contains(group.grpCode))
            continue;
        const QString parentKey = group.parent == Groups::RootParent ? QString() : group.parent;
        rows << ListRow{group.grpCode, parentKey, {{group.grpTitle, {}}}};
    }
    return rows;
}

// While searching, every shown group is opened, so that each hit is in sight.
void GroupPicker::selectFirstMatch()
{
    if (m_hits.isEmpty()) {
        view()->selectFirst();
    } else {
        view()->expandAll();
        view()->locate(m_hits.current());
    }
    updateHitButtons();
}

void GroupPicker::warnWhenNothingFound()
{
    if (!searchEdit()->text().isEmpty() && m_hits.isEmpty())
        MessageDlgRtl(QStringLiteral("هیچ گروهی یافت نشد!"), MsgKind::Warning, MsgButton::Ok);
}

void GroupPicker::showNextHit()
{
    view()->locate(m_hits.next());
    updateHitButtons();
}

void GroupPicker::showPriorHit()
{
    view()->locate(m_hits.prior());
    updateHitButtons();
}

void GroupPicker::updateHitButtons()
{
    m_priorHitButton->setEnabled(m_hits.canPrior());
    m_nextHitButton->setEnabled(m_hits.canNext());
}

void GroupPicker::keepChoice(const QString &key)
{
    const Groups::GroupRow group = m_groups.value(key);
    m_selectedGroupCode = group.grpCode;
    m_selectedGroupTitle = group.grpTitle;
}

QString GroupPicker::addNew()
{
    return GroupEditor::run(m_context, this, m_groupType, m_groups.value(view()->currentKey()), false);
}
