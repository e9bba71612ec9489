#pragma once

#include "core/reference/Groups.h"
#include "ui/EditorWindowBase.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class EntryEdit;

// The editor of one group: renames it, or creates a new group beside the group selected in
// the caller's tree or under it when that group sits at the root. Callers open it through
// run(), which hands it the group type, the mode and the selected group (an empty row when the
// tree is empty) and returns the code to select afterwards.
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

    // The code of the group selected in the caller's tree: the one renamed, or the one a new
    // group goes beside or under.
    QString selectedGroupCode() const { return m_selectedCode; }

protected:
    void prepareToShow() override;
    ValidationResult validateInput() override;
    void save() override;
    QString saveFailureMessage() const override;

private:
    void showRootPlacement();
    void showUnderSelectedPlacement();

    QString m_groupType;
    QString m_selectedCode;
    QString m_selectedParent;
    QString m_selectedTitle;
    QString m_titleToEdit;
    QString m_newCode;

    QGroupBox *m_placementBox;
    QRadioButton *m_rootChoice;
    QRadioButton *m_underSelectedChoice;
    QLabel *m_rootStatusLabel;
    QLabel *m_underSelectedStatusLabel;
    EntryEdit *m_titleEdit;
};
