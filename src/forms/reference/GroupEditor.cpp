/*
 * Creates a group at a chosen place in a two-level tree, or renames an existing one. run() copies
 * the selected group into the editor, shows it modally and returns the code to select afterwards.
 * While a group is being created, the two radio buttons decide its parent and a status label
 * beside the checked one names that place. In edit mode the placement box is disabled and save()
 * changes just the title.
 */
#include "forms/reference/GroupEditor.h"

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
const QString PlacedInText = QStringLiteral("ايحاد شود در: ");

// Builds an empty label whose text takes the palette's highlight colour, so the placement hint
// stands out from the radio button captions.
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

// gbPlacement is declared before the radio buttons and status labels, so it already exists when
// they take it as parent. Sharing that parent also makes the two radio buttons exclusive.
GroupEditor::GroupEditor(AppContext &context, QWidget *parent)
    : EditorWindowBase(context, parent),
      gbPlacement(new QGroupBox(QStringLiteral("  ايجاد شود در...  "), this)),
      rbRoot(new QRadioButton(QStringLiteral("سطح ريشه"), gbPlacement)),
      rbParent(new QRadioButton(QStringLiteral("سطح جاري"), gbPlacement)),
      lblRootStatus(statusLabel(gbPlacement, QStringLiteral("lblRootStatus"))),
      lblParentStatus(statusLabel(gbPlacement, QStringLiteral("lblParentStatus"))), edtName(new EntryEdit(this))
{
    setObjectName(QStringLiteral("frmGroupsAdv"));
    cancelButton()->setObjectName(QStringLiteral("btnClose"));
    rbRoot->setObjectName(QStringLiteral("rbRoot"));
    rbParent->setObjectName(QStringLiteral("rbParent"));
    gbPlacement->setObjectName(QStringLiteral("gbPlacement"));
    EnterMovesFocus::install(rbRoot);
    EnterMovesFocus::install(rbParent);

    auto *placement = new QGridLayout(gbPlacement);
    placement->addWidget(rbRoot, 0, 0);
    placement->addWidget(lblRootStatus, 0, 1);
    placement->addWidget(rbParent, 1, 0);
    placement->addWidget(lblParentStatus, 1, 1);
    placement->setColumnStretch(1, 1);
    // The status labels start empty and change their text with the choice; the minimum width
    // reserves room for them.
    placement->setColumnMinimumWidth(1, 200);

    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMaxLength(Groups::TitleMaxLength);
    edtName->setMinimumWidth(260);
    auto *titleBox = new QGroupBox(this);
    auto *title = new QFormLayout(titleBox);
    title->addRow(QStringLiteral("عنوان:"), edtName);

    bodyLayout()->addWidget(gbPlacement);
    bodyLayout()->addWidget(titleBox);
    registerField(Groups::TitleField, edtName);

    // toggled also fires for the button being unchecked. The test on checked lets just the newly
    // chosen button rewrite the status labels.
    connect(rbRoot, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbRootClick();
    });
    connect(rbParent, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbParentClick();
    });
}

QString GroupEditor::run(AppContext &context, QWidget *parent, const QString &groupType,
                           const Groups::GroupRow &selected, bool isEdit)
{
    // The fields are filled before exec(), because prepareToShow() derives the caption, the
    // enabled choices and the initial title from them.
    GroupEditor editor(context, parent);
    editor.m_groupType = groupType;
    editor.setEditMode(isEdit);
    editor.CurParent = selected.Parent;
    editor.CurGrpCode = selected.GrpCode;
    editor.CurGrpTitle = selected.GrpTitle;
    if (isEdit)
        editor.EditTitle = selected.GrpTitle;
    editor.exec();
    // An empty result means nothing was saved, so callers can use it as their test for cancel.
    if (!editor.saved())
        return {};
    return isEdit ? editor.CurGrpCode : editor.NewGrpCode;
}

// Expects m_groupType, the edit mode and the Cur fields to be set. For an empty tree, CurParent
// and CurGrpCode arrive empty: the parent becomes the root and the second choice is disabled.
void GroupEditor::prepareToShow()
{
    EditorWindowBase::prepareToShow();
    const QString caption = Groups::typeCaption(m_groupType);
    if (CurParent.isEmpty()) {
        // The caller's tree is empty: the first group goes to the root.
        CurParent = Groups::RootParent;
        rbParent->setEnabled(false);
    }
    // Trees are two levels deep: nothing goes under a sub-group.
    if (!Groups::offersUnderSelected(CurParent) || CurGrpCode.isEmpty())
        rbParent->setEnabled(false);
    setModeCaption(caption, QStringLiteral(" [ جديد ] "), QStringLiteral(" [ ويرايش ] "));
    if (isEditMode()) {
        // Disabling the box disables the radio buttons in it too; a rename does not read them.
        gbPlacement->setEnabled(false);
        lblRootStatus->clear();
        lblParentStatus->clear();
        edtName->setText(EditTitle);
    } else {
        rbRoot->setChecked(true); // fills its status label
    }
    edtName->setFocus();
}

// This choice means the level of the selected group, which is not always the root. With "Rent"
// selected under "Home", the label names "Home" as the place; with "Home" itself selected at the
// root, it names the root level.
void GroupEditor::rbRootClick()
{
    lblParentStatus->clear();
    if (CurParent == Groups::RootParent)
        lblRootStatus->setText(QStringLiteral("در سطح ريشه ايجاد شود."));
    else
        lblRootStatus->setText(PlacedInText + Groups::groupTitle(m_context.db, CurParent));
}

void GroupEditor::rbParentClick()
{
    lblRootStatus->clear();
    lblParentStatus->setText(PlacedInText + CurGrpTitle);
}

ValidationResult GroupEditor::validateInput()
{
    return Groups::validateTitle(edtName->text());
}

void GroupEditor::save()
{
    if (isEditMode()) {
        // A rename only: the group keeps its type and its place in the tree.
        Groups::renameGroup(m_context.db, CurGrpCode, edtName->text());
        return;
    }
    // BesideSelected covers both cases of the first radio button, since CurParent is either the
    // root or the selected group's parent. The new code is kept in NewGrpCode for run() to return.
    const Groups::Placement placement =
        rbParent->isChecked() ? Groups::Placement::UnderSelected : Groups::Placement::BesideSelected;
    NewGrpCode = Groups::insertGroup(m_context.db, m_groupType, edtName->text(),
                                     Groups::parentFor(placement, CurParent, CurGrpCode));
}

QString GroupEditor::saveFailureMessage() const
{
    return QStringLiteral("خطا در ذخیره اطلاعات");
}
