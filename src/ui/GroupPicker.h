#pragma once

#include "core/reference/Groups.h"
#include "core/reference/SearchHits.h"
#include "ui/PickerWindowBase.h"

#include <QHash>

class QPushButton;

// The group picker: the tree of one group type, narrowed as the user types to the groups whose
// title matches, each under its parent, with previous/next buttons that step through the
// matching groups and a button to add a group on the spot. Call setGroupType(), call exec(),
// and when approved() read selectedGroupCode() and selectedGroupTitle(). Any group may be
// chosen, a root group included.
class GroupPicker : public PickerWindowBase
{
    Q_OBJECT

public:
    explicit GroupPicker(AppContext &context, QWidget *parent = nullptr);

    QString groupType() const { return m_groupType; }
    void setGroupType(const QString &value) { m_groupType = value; }
    QString selectedGroupCode() const { return m_selectedGroupCode; }
    QString selectedGroupTitle() const { return m_selectedGroupTitle; }

protected:
    QList<ListRow> loadRows(const QString &searchText) override;
    void selectFirstMatch() override;
    void keepChoice(const QString &key) override;
    QString addNew() override;

private:
    void warnWhenNothingFound();
    void showNextHit();
    void showPriorHit();
    void updateHitButtons();

    QString m_groupType;
    QString m_selectedGroupCode;
    QString m_selectedGroupTitle;
    QPushButton *m_priorHitButton;
    QPushButton *m_nextHitButton;
    QHash<QString, Groups::GroupRow> m_groups;
    SearchHits m_hits;
};
