#include "ui/GroupEditor.h"

#include "ui/AppContext.h"
#include "ui/EnterMovesFocus.h"
#include "ui/EntryEdit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString PlacedInText = QStringLiteral("ایحاد شود در: ");

QLabel *statusLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, colors.color(QPalette::Highlight));
    label->setPalette(colors);
    return label;
}
} // namespace

GroupEditor::GroupEditor(AppContext &context, QWidget *parent)
    : EditorWindowBase(context, parent),
      m_placementBox(new QGroupBox(QStringLiteral("  ایجاد شود در...  "), this)),
      m_rootChoice(new QRadioButton(QStringLiteral("سطح ریشه"), m_placementBox)),
      m_underSelectedChoice(new QRadioButton(QStringLiteral("سطح جاری"), m_placementBox)),
      m_rootStatusLabel(statusLabel(m_placementBox, QStringLiteral("lblRootStatus"))),
      m_underSelectedStatusLabel(statusLabel(m_placementBox, QStringLiteral("lblParentStatus"))),
      m_titleEdit(new EntryEdit(this))
{
    setObjectName(QStringLiteral("frmGroupsAdv"));
    cancelButton()->setObjectName(QStringLiteral("btnClose"));
    m_rootChoice->setObjectName(QStringLiteral("rbRoot"));
    m_underSelectedChoice->setObjectName(QStringLiteral("rbParent"));
    m_placementBox->setObjectName(QStringLiteral("gbPlacement"));
    EnterMovesFocus::install(m_rootChoice);
    EnterMovesFocus::install(m_underSelectedChoice);

    auto *placement = new QGridLayout(m_placementBox);
    placement->addWidget(m_rootChoice, 0, 0);
    placement->addWidget(m_rootStatusLabel, 0, 1);
    placement->addWidget(m_underSelectedChoice, 1, 0);
    placement->addWidget(m_underSelectedStatusLabel, 1, 1);
    placement->setColumnStretch(1, 1);
    placement->setColumnMinimumWidth(1, 200);

    m_titleEdit->setObjectName(QStringLiteral("edtName"));
    m_titleEdit->setMaxLength(Groups::TitleMaxLength);
    m_titleEdit->setMinimumWidth(260);
    auto *titleBox = new QGroupBox(this);
    auto *title = new QFormLayout(titleBox);
    title->addRow(QStringLiteral("عنوان:"), m_titleEdit);

    bodyLayout()->addWidget(m_placementBox);
    bodyLayout()->addWidget(titleBox);
    registerField(Groups::TitleField, m_titleEdit);

    connect(m_rootChoice, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            showRootPlacement();
    });
    connect(m_underSelectedChoice, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            showUnderSelectedPlacement();
    });
}

QString GroupEditor::run(AppContext &context, QWidget *parent, const QString &groupType,
                         const Groups::GroupRow &selected, bool isEdit)
{
    GroupEditor editor(context, parent);
    editor.m_groupType = groupType;
    editor.setEditMode(isEdit);
    editor.m_selectedParent = selected.parent;
    editor.m_selectedCode = selected.grpCode;
    editor.m_selectedTitle = selected.grpTitle;
    if (isEdit)
        editor.m_titleToEdit = selected.grpTitle;
    editor.exec();
    if (!editor.saved())
        return {};
    return isEdit ? editor.m_selectedCode : editor.m_newCode;
}

void GroupEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    const QString caption = Groups::typeCaption(m_groupType);
    if (m_selectedParent.isEmpty()) {
        // The caller's tree is empty: the first group goes to the root.
        m_selectedParent = Groups::RootParent;
        m_underSelectedChoice->setEnabled(false);
    }
    // Trees are two levels deep: nothing goes under a sub-group.
    if (!Groups::offersUnderSelected(m_selectedParent) || m_selectedCode.isEmpty())
        m_underSelectedChoice->setEnabled(false);
    setModeCaption(caption, QStringLiteral(" [ جدید ] "), QStringLiteral(" [ ویرایش ] "));
    if (isEditMode()) {
        m_placementBox->setEnabled(false);
        m_rootStatusLabel->clear();
        m_underSelectedStatusLabel->clear();
        m_titleEdit->setText(m_titleToEdit);
    } else {
        m_rootChoice->setChecked(true); // fills its status label
    }
    m_titleEdit->setFocus();
}

void GroupEditor::showRootPlacement()
{
    m_underSelectedStatusLabel->clear();
    if (m_selectedParent == Groups::RootParent)
        m_rootStatusLabel->setText(QStringLiteral("در سطح ریشه ایجاد شود."));
    else
        m_rootStatusLabel->setText(PlacedInText + Groups::groupTitle(m_context.db, m_selectedParent));
}

void GroupEditor::showUnderSelectedPlacement()
{
    m_rootStatusLabel->clear();
    m_underSelectedStatusLabel->setText(PlacedInText + m_selectedTitle);
}

ValidationResult GroupEditor::validateInput()
{
    return Groups::validateTitle(m_titleEdit->text());
}

void GroupEditor::save()
{
    if (isEditMode()) {
        // A rename only: the group keeps its type and its place in the tree.
        Groups::renameGroup(m_context.db, m_selectedCode, m_titleEdit->text());
        return;
    }
    const Groups::Placement placement = m_underSelectedChoice->isChecked()
                                            ? Groups::Placement::UnderSelected
                                            : Groups::Placement::BesideSelected;
    m_newCode = Groups::insertGroup(m_context.db, m_groupType, m_titleEdit->text(),
                                    Groups::parentFor(placement, m_selectedParent, m_selectedCode));
}

QString GroupEditor::saveFailureMessage() const
{
    return QStringLiteral("خطا در ذخیره اطلاعات");
}
