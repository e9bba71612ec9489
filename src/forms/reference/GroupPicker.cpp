#include "forms/reference/GroupPicker.h"

#include "forms/reference/GroupEditor.h"
#include "ui/AppContext.h"
#include "ui/MessageDlgRtl.h"
#include "ui/EntryEdit.h"
#include "ui/AppServices.h"
#include "ui/RowView.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

GroupPicker::GroupPicker(AppContext &context, QWidget *parent)
    : QDialog(parent), actionApprove(addStandardAction(this, QStringLiteral("ActionApprove"))),
      actionCancel(addStandardAction(this, QStringLiteral("ActionCancel"))),
      actionNew(addStandardAction(this, QStringLiteral("ActionNew"))), edtSearch(new EntryEdit(this)),
      btnPrior(new QPushButton(QStringLiteral("<"), this)),
      btnNext(new QPushButton(QStringLiteral(">"), this)), tvGroups(new RowView(this)),
      btnApprove(addActionButton(this, QStringLiteral("btnApprove"), actionApprove)), m_context(context)
{
    setObjectName(QStringLiteral("frmChooseGroups"));
    setWindowTitle(QStringLiteral("انتخاب گروه"));

    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    for (QPushButton *button : {btnPrior, btnNext}) {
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
    tvGroups->installEventFilter(this);

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("جستجو:"), this));
    search->addWidget(edtSearch, 1);
    search->addWidget(btnPrior);
    search->addWidget(btnNext);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnApprove);
    buttons->addWidget(addActionButton(this, QStringLiteral("btnCancel"), actionCancel));
    buttons->addStretch();
    buttons->addWidget(addActionButton(this, QStringLiteral("btnNew"), actionNew));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(tvGroups, 1);
    layout->addLayout(buttons);
    resize(340, 440);

    connect(edtSearch, &EntryEdit::exited, this, &GroupPicker::edtSearchExit);
    connect(btnNext, &QPushButton::clicked, this, &GroupPicker::btnNextClick);
    connect(btnPrior, &QPushButton::clicked, this, &GroupPicker::btnPriorClick);
    connect(tvGroups, &QTreeWidget::itemDoubleClicked, this, &GroupPicker::onApprove);
    connect(actionApprove, &QAction::triggered, this, &GroupPicker::onApprove);
    connect(actionCancel, &QAction::triggered, this, &GroupPicker::onCancel);
    connect(actionNew, &QAction::triggered, this, &GroupPicker::onNew);
}

void GroupPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        prepareToShow();
}

void GroupPicker::prepareToShow()
{
    m_context.globalClass.setupFormActions(this);
    reopen();
}

void GroupPicker::reopen(const QString &locateKey)
{
    m_groups.clear();
    QList<ListRow> rows;
    for (const Groups::GroupRow &group : Groups::listGroups(m_context.db, m_groupType)) {
        m_groups.insert(group.GrpCode, group);
        const QString parentKey = group.Parent == Groups::RootParent ? QString() : group.Parent;
        rows << ListRow{group.GrpCode, parentKey, {{group.GrpTitle, {}}}};
    }
    tvGroups->setRows(rows);
    if (locateKey.isEmpty() || !tvGroups->locate(locateKey))
        tvGroups->selectFirst();
}

// While the tree has the focus, Enter chooses: the Approve button is the default button then.
bool GroupPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tvGroups) {
        if (event->type() == QEvent::FocusIn)
            btnApprove->setDefault(true);
        else if (event->type() == QEvent::FocusOut)
            btnApprove->setDefault(false);
    }
    return QDialog::eventFilter(watched, event);
}

void GroupPicker::edtSearchExit()
{
    if (edtSearch->text().isEmpty())
        return;
    if (!m_hits.replace(Groups::searchCodes(m_context.db, m_groupType, edtSearch->text()))) {
        MessageDlgRtl(QStringLiteral("هيچ گروهي يافت نشد!"), mtWarning, mbOK);
        return;
    }
    tvGroups->locate(m_hits.current());
    updateHitButtons();
}

void GroupPicker::btnNextClick()
{
    tvGroups->locate(m_hits.next());
    updateHitButtons();
}

void GroupPicker::btnPriorClick()
{
    tvGroups->locate(m_hits.prior());
    updateHitButtons();
}

void GroupPicker::updateHitButtons()
{
    btnPrior->setEnabled(m_hits.canPrior());
    btnNext->setEnabled(m_hits.canNext());
}

void GroupPicker::onApprove()
{
    const QString key = tvGroups->currentKey();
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
    const QString code =
        GroupEditor::run(m_context, this, m_groupType, m_groups.value(tvGroups->currentKey()), false);
    if (!code.isEmpty())
        reopen(code);
    tvGroups->setFocus();
}
