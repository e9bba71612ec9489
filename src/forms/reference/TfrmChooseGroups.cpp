/*
 * Lets the user pick a group from the tree of one type, with a search that moves the selection
 * without narrowing the tree. reopen() fills the tree and m_groups together; approving and adding
 * look the current group up there. A search stores the matching codes in m_hits, and the previous
 * and next buttons walk through them, selecting each in the tree. GroupType must be set before
 * exec(), as showing the window loads the tree.
 */
#include "forms/reference/TfrmChooseGroups.h"

#include "forms/reference/TfrmGroupsAdv.h"
#include "ui/AppContext.h"
#include "ui/MessageDlgRtl.h"
#include "ui/TMyEdit.h"
#include "ui/TMyGlobalClass.h"
#include "ui/TRowView.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// Members are initialized in the order of their declaration, and btnApprove is built from
// ActionApprove, so the action must stay declared before the button.
TfrmChooseGroups::TfrmChooseGroups(AppContext &context, QWidget *parent)
    : QDialog(parent), ActionApprove(addStandardAction(this, QStringLiteral("ActionApprove"))),
      ActionCancel(addStandardAction(this, QStringLiteral("ActionCancel"))),
      ActionNew(addStandardAction(this, QStringLiteral("ActionNew"))), edtSearch(new TMyEdit(this)),
      btnPrior(new QPushButton(QStringLiteral("<"), this)),
      btnNext(new QPushButton(QStringLiteral(">"), this)), tvGroups(new TRowView(this)),
      btnApprove(addActionButton(this, QStringLiteral("btnApprove"), ActionApprove)), m_context(context)
{
    setObjectName(QStringLiteral("frmChooseGroups"));
    setWindowTitle(QStringLiteral("انتخاب گروه"));

    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    for (QPushButton *button : {btnPrior, btnNext}) {
        // Push buttons in a dialog are auto-default, so Enter could otherwise press one of these
        // two. They stay disabled until a search has found something.
        button->setAutoDefault(false);
        button->setEnabled(false);
        button->setFixedWidth(28);
    }
    btnPrior->setObjectName(QStringLiteral("btnPrior"));
    btnPrior->setToolTip(QStringLiteral("يافته قبلي"));
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setToolTip(QStringLiteral("يافته بعدي"));
    tvGroups->setObjectName(QStringLiteral("tvGroups"));
    tvGroups->setColumns({{QString(), 250}});
    tvGroups->setTreeMode(true);
    tvGroups->header()->hide();
    // The filter watches the tree's focus changes, which decide whether Approve is the default
    // button.
    tvGroups->installEventFilter(this);

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("جستجو:"), this));
    search->addWidget(edtSearch, 1);
    search->addWidget(btnPrior);
    search->addWidget(btnNext);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnApprove);
    buttons->addWidget(addActionButton(this, QStringLiteral("btnCancel"), ActionCancel));
    buttons->addStretch();
    buttons->addWidget(addActionButton(this, QStringLiteral("btnNew"), ActionNew));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(tvGroups, 1);
    layout->addLayout(buttons);
    resize(340, 440);

    // The search runs when the box reports exited, not at each change of its text.
    connect(edtSearch, &TMyEdit::exited, this, &TfrmChooseGroups::edtSearchExit);
    connect(btnNext, &QPushButton::clicked, this, &TfrmChooseGroups::btnNextClick);
    connect(btnPrior, &QPushButton::clicked, this, &TfrmChooseGroups::btnPriorClick);
    connect(tvGroups, &QTreeWidget::itemDoubleClicked, this, &TfrmChooseGroups::ActionApproveExecute);
    connect(ActionApprove, &QAction::triggered, this, &TfrmChooseGroups::ActionApproveExecute);
    connect(ActionCancel, &QAction::triggered, this, &TfrmChooseGroups::ActionCancelExecute);
    connect(ActionNew, &QAction::triggered, this, &TfrmChooseGroups::ActionNewExecute);
}

void TfrmChooseGroups::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show event from the window system, such as restoring a minimized window, must not reload
    // the tree and lose the selection.
    if (!event->spontaneous())
        FormShow();
}

void TfrmChooseGroups::FormShow()
{
    m_context.globalClass.SetupFormActions(this);
    reopen();
}

void TfrmChooseGroups::reopen(const QString &locateKey)
{
    m_groups.clear();
    QList<ListRow> rows;
    for (const Groups::GroupRow &group : Groups::listGroups(m_context.db, GroupType)) {
        m_groups.insert(group.GrpCode, group);
        // Root groups get an empty parent key in place of RootParent; other groups keep their
        // parent's code.
        const QString parentKey = group.Parent == Groups::RootParent ? QString() : group.Parent;
        rows << ListRow{group.GrpCode, parentKey, {{group.GrpTitle, {}}}};
    }
    tvGroups->setRows(rows);
    // The order of the test matters: locate() is tried only with a key, and when it fails the
    // first row is selected instead.
    if (locateKey.isEmpty() || !tvGroups->locate(locateKey))
        tvGroups->selectFirst();
}

// While the tree has the focus, Enter chooses: the Approve button is the default button then.
bool TfrmChooseGroups::eventFilter(QObject *watched, QEvent *event)
{
    // The events are only observed: they go on to the base filter, so the tree still handles its
    // focus as usual.
    if (watched == tvGroups) {
        if (event->type() == QEvent::FocusIn)
            btnApprove->setDefault(true);
        else if (event->type() == QEvent::FocusOut)
            btnApprove->setDefault(false);
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmChooseGroups::edtSearchExit()
{
    // Leaving an empty box keeps the earlier hits and the state of their buttons.
    if (edtSearch->text().isEmpty())
        return;
    // When replace() returns false, the user is warned and the tree's selection stays where it
    // was.
    if (!m_hits.replace(Groups::searchCodes(m_context.db, GroupType, edtSearch->text()))) {
        MessageDlgRtl(QStringLiteral("هيچ گروهي يافت نشد!"), mtWarning, mbOK);
        return;
    }
    tvGroups->locate(m_hits.current());
    updateHitButtons();
}

void TfrmChooseGroups::btnNextClick()
{
    // Moving to the next hit comes first, so that updateHitButtons() asks m_hits about the new
    // position.
    tvGroups->locate(m_hits.next());
    updateHitButtons();
}

void TfrmChooseGroups::btnPriorClick()
{
    tvGroups->locate(m_hits.prior());
    updateHitButtons();
}

void TfrmChooseGroups::updateHitButtons()
{
    // The buttons follow the position in m_hits, not the tree's selection: clicking another group
    // in the tree does not change where the next step starts.
    btnPrior->setEnabled(m_hits.canPrior());
    btnNext->setEnabled(m_hits.canNext());
}

void TfrmChooseGroups::ActionApproveExecute()
{
    const QString key = tvGroups->currentKey();
    // Without a current group the window stays open and nothing is approved.
    if (key.isEmpty())
        return;
    const Groups::GroupRow group = m_groups.value(key);
    // The title and code are copied out before accept() ends exec(), ready for the caller to read.
    SelGrpCode = group.GrpCode;
    SelGrpTitle = group.GrpTitle;
    Approved = true;
    accept();
}

void TfrmChooseGroups::ActionCancelExecute()
{
    Approved = false;
    reject();
}

void TfrmChooseGroups::ActionNewExecute()
{
    // The current group is passed along, or a default-constructed GroupRow when the tree is empty.
    const QString code =
        TfrmGroupsAdv::run(m_context, this, GroupType, m_groups.value(tvGroups->currentKey()), false);
    // The tree is reloaded with the new group selected. An empty code means there is nothing new
    // to show, so the selection is kept.
    if (!code.isEmpty())
        reopen(code);
    // Giving the tree the focus also makes Approve the default button again, through
    // eventFilter().
    tvGroups->setFocus();
}
