#pragma once

#include "core/reference/Groups.h"
#include "core/reference/SearchHits.h"

#include <QDialog>
#include <QHash>

class QAction;
class QPushButton;
class EntryEdit;
class RowView;
struct AppContext;

// The group picker: the tree of one group type, a search that steps through its hits, and a
// button to add a group on the spot. Call setGroupType(), call exec(), and when approved() read
// selectedGroupCode() and selectedGroupTitle(). Any group may be chosen, a root group included.
class GroupPicker : public QDialog
{
    Q_OBJECT

public:
    explicit GroupPicker(AppContext &context, QWidget *parent = nullptr);

    QString groupType() const { return m_groupType; }

    void setGroupType(const QString &value) { m_groupType = value; }
    bool approved() const { return m_approved; }
    QString selectedGroupCode() const { return m_selectedGroupCode; }
    QString selectedGroupTitle() const { return m_selectedGroupTitle; }

    QAction *actionApprove;
    QAction *actionCancel;
    QAction *actionNew;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_groupType;
    bool m_approved = false;
    QString m_selectedGroupCode;
    QString m_selectedGroupTitle;
    void prepareToShow();
    void reopen(const QString &locateKey = {});
    void runSearch();
    void showNextHit();
    void showPriorHit();
    void updateHitButtons();
    void onApprove();
    void onCancel();
    void onNew();

    EntryEdit *m_searchEdit;
    QPushButton *m_priorHitButton;
    QPushButton *m_nextHitButton;
    RowView *m_tree;
    QPushButton *m_approveButton;
    AppContext &m_context;
    QHash<QString, Groups::GroupRow> m_groups;
    SearchHits m_hits;
};
