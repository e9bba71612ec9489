/*
 * Shows the groups of one type as a tree and returns the chosen code and title. reopen() fills the
 * tree and m_groups from the same query, so the current key gives both the result for approval and
 * the starting point for a new group. A search leaves the tree whole: it collects matching codes
 * in m_hits, and the two arrow buttons move the selection through them. setGroupType() must come
 * before exec(), since the load on showing the dialog uses it.
 */
#include "forms/reference/GroupPicker.h"

#include "forms/reference/GroupEditor.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/EntryEdit.h"
#include "ui/MessageDlgRtl.h"
#include "ui/RowView.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// m_approveButton is built from actionApprove, which is declared earlier in the class and is
// therefore ready by then.
GroupPicker::GroupPicker(AppContext &context, QWidget *parent)
    : QDialog(parent), actionApprove(addStandardAction(this, QStringLiteral("ActionApprove"))),
      actionCancel(addStandardAction(this, QStringLiteral("ActionCancel"))),
      actionNew(addStandardAction(this, QStringLiteral("ActionNew"))), m_searchEdit(new EntryEdit(this)),
      m_priorHitButton(new QPushButton(QStringLiteral("<"), this)),
      m_nextHitButton(new QPushButton(QStringLiteral(">"), this)), m_tree(new RowView(this)),
      m_approveButton(addActionButton(this, QStringLiteral("btnApprove"), actionApprove)), m_context(context)
{
    setObjectName(QStringLiteral("frmChooseGroups"));
    setWindowTitle(QStringLiteral("انتخاب گروه"));

    m_searchEdit->setObjectName(QStringLiteral("edtSearch"));
    for (QPushButton *button : {m_priorHitButton, m_nextHitButton}) {
        // Push buttons in a dialog are auto-default, so Enter could press them; these two opt out.
        // They stay disabled until a search has found something to step through.
        button->setAutoDefault(false);
        button->setEnabled(false);
        button->setFixedWidth(28);
    }
    m_priorHitButton->setObjectName(QStringLiteral("btnPrior"));
    m_priorHitButton->setToolTip(QStringLiteral("يافته قبلي"));
    m_nextHitButton->setObjectName(QStringLiteral("btnNext"));
    m_nextHitButton->setToolTip(QStringLiteral("يافته بعدي"));
    m_tree->setObjectName(QStringLiteral("tvGroups"));
    m_tree->setColumns({{QString(), 250}});
    m_tree->setTreeMode(true);
    m_tree->header()->hide();
    // Lets eventFilter() see the tree gaining and losing the focus.
    m_tree->installEventFilter(this);

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("جستجو:"), this));
    search->addWidget(m_searchEdit, 1);
    search->addWidget(m_priorHitButton);
    search->addWidget(m_nextHitButton);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_approveButton);
    buttons->addWidget(addActionButton(this, QStringLiteral("btnCancel"), actionCancel));
    buttons->addStretch();
    buttons->addWidget(addActionButton(this, QStringLiteral("btnNew"), actionNew));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);
    resize(340, 440);

    // The search runs when the box reports exited, not on each change of its text.
    connect(m_searchEdit, &EntryEdit::exited, this, &GroupPicker::runSearch);
    connect(m_nextHitButton, &QPushButton::clicked, this, &GroupPicker::showNextHit);
    connect(m_priorHitButton, &QPushButton::clicked, this, &GroupPicker::showPriorHit);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &GroupPicker::onApprove);
    connect(actionApprove, &QAction::triggered, this, &GroupPicker::onApprove);
    connect(actionCancel, &QAction::triggered, this, &GroupPicker::onCancel);
    connect(actionNew, &QAction::triggered, this, &GroupPicker::onNew);
}

// A spontaneous show, such as restoring the window, must not reload the tree, as that would lose
// the current selection.
void GroupPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        prepareToShow();
}

void GroupPicker::prepareToShow()
{
    m_context.services.setupFormActions(this);
    reopen();
}

// Reloads the tree and selects locateKey. Without a key, or when the key is not found, the first
// row is selected instead.
void GroupPicker::reopen(const QString &locateKey)
{
    m_groups.clear();
    QList<ListRow> rows;
    for (const Groups::GroupRow &group : Groups::listGroups(m_context.db, m_groupType, ListOrder::ByName)) {
        m_groups.insert(group.GrpCode, group);
        // RowView gets an empty parent key for a top-level row, so the root marker is translated.
        // A group with Parent equal to RootParent is passed with an empty key, and a sub-group
        // keeps its parent's code.
        const QString parentKey = group.Parent == Groups::RootParent ? QString() : group.Parent;
        rows << ListRow{group.GrpCode, parentKey, {{group.GrpTitle, {}}}};
    }
    m_tree->setRows(rows);
    if (locateKey.isEmpty() || !m_tree->locate(locateKey))
        m_tree->selectFirst();
}

// While the tree has the focus, Enter chooses: the Approve button is the default button then.
bool GroupPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree) {
        if (event->type() == QEvent::FocusIn)
            m_approveButton->setDefault(true);
        else if (event->type() == QEvent::FocusOut)
            m_approveButton->setDefault(false);
    }
    // The focus events are passed on and not consumed here, so the tree still handles them itself.
    return QDialog::eventFilter(watched, event);
}

void GroupPicker::runSearch()
{
    // Leaving the box empty is not a search: no warning appears and the earlier hits are kept.
    if (m_searchEdit->text().isEmpty())
        return;
    // replace() takes the new codes and returns false when there is nothing to show, in which case
    // the tree selection stays where it was.
    if (!m_hits.replace(Groups::searchCodes(m_context.db, m_groupType, m_searchEdit->text()))) {
        MessageDlgRtl(QStringLiteral("هيچ گروهي يافت نشد!"), mtWarning, mbOK);
        return;
    }
    m_tree->locate(m_hits.current());
    updateHitButtons();
}

void GroupPicker::showNextHit()
{
    m_tree->locate(m_hits.next());
    updateHitButtons();
}

void GroupPicker::showPriorHit()
{
    m_tree->locate(m_hits.prior());
    updateHitButtons();
}

// Has to follow each move through m_hits, so that a button is enabled just while there is a hit in
// its direction.
void GroupPicker::updateHitButtons()
{
    m_priorHitButton->setEnabled(m_hits.canPrior());
    m_nextHitButton->setEnabled(m_hits.canNext());
}

void GroupPicker::onApprove()
{
    // No current row gives an empty key, and the dialog stays open without a result.
    const QString key = m_tree->currentKey();
    if (key.isEmpty())
        return;
    const Groups::GroupRow group = m_groups.value(key);
    m_selectedGroupCode = group.GrpCode;
    m_selectedGroupTitle = group.GrpTitle;
    m_approved = true;
    accept();
}

void GroupPicker::onCancel()
{
    m_approved = false;
    reject();
}

void GroupPicker::onNew()
{
    // On an empty tree the lookup yields a default row with empty fields, which GroupEditor takes
    // as a request for a root group.
    const QString code =
        GroupEditor::run(m_context, this, m_groupType, m_groups.value(m_tree->currentKey()), false);
    // The reload puts the new group in its place by name and selects it; after a cancel the tree
    // is left as it was.
    if (!code.isEmpty())
        reopen(code);
    m_tree->setFocus();
}
