#pragma once

#include "ui/ChooserBase.h"

// A group chosen through the group picker, of one type (income or expense, setGroupType): the
// button shows the group's path.
class GroupChooser : public ChooserBase
{
    Q_OBJECT

public:
    // chooseName and clearName are the design names of the two buttons ("btnGroups", ...); an
    // empty clearName makes a choice that cannot be cleared. The picker offers expense groups
    // until setGroupType says otherwise.
    GroupChooser(AppContext &context, const QString &chooseName, const QString &clearName,
                 QWidget *parent = nullptr);

    void setGroupType(const QString &groupType) { m_groupType = groupType; }

    QString groupCode() const { return m_groupCode; }
    // The chosen group's path as the button shows it, empty for none.
    QString groupPathText() const { return m_groupPathText; }
    // Shows a group chosen elsewhere, without choiceChanged(); an empty code clears the choice.
    void setGroup(const QString &groupCode);

    static QString noneCaption();

protected:
    bool pick() override;
    void forget() override;

private:
    QString m_groupType;
    QString m_groupCode;
    QString m_groupPathText;
};
