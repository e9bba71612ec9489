#pragma once

#include "core/reference/Groups.h"
#include "ui/EditorWindowBase.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class EntryEdit;

// The editor of one group: renames it, or creates a new group beside the group selected in
// the caller's tree or under it when that group sits at the root. The caller sets m_groupType,
// m_editMode, CurGrpCode, CurParent and CurGrpTitle (empty when its tree is empty) and, to rename,
// EditTitle; after a save of a new group NewGrpCode holds its code.
class GroupEditor : public EditorWindowBase
{
    Q_OBJECT

public:
    explicit GroupEditor(AppContext &context, QWidget *parent = nullptr);

    // Opens the editor for the group selected in a tree (an empty row when the tree is empty)
    // and returns the code to select afterwards: the new group's, or the renamed one's. Empty
    // when nothing was saved.
    static QString run(AppContext &context, QWidget *parent, const QString &groupType,
                       const Groups::GroupRow &selected, bool isEdit);

    QString m_groupType;
    QString CurGrpCode;
    QString CurParent;
    QString CurGrpTitle;
    QString EditTitle;
    QString NewGrpCode;

    QGroupBox *gbPlacement;
    QRadioButton *rbRoot;
    QRadioButton *rbParent;
    QLabel *lblRootStatus;
    QLabel *lblParentStatus;
    EntryEdit *edtName;

protected:
    void prepareToShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    void rbRootClick();
    void rbParentClick();
};
