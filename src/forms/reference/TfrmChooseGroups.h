#pragma once

#include "core/reference/Groups.h"
#include "core/reference/SearchHits.h"

#include <QDialog>
#include <QHash>

class QAction;
class QPushButton;
class TMyEdit;
class TRowView;
struct AppContext;

// The group picker: the tree of one group type, a search that steps through its hits, and a
// button to add a group on the spot. Set GroupType, call exec(), and when Approved read
// SelGrpCode and SelGrpTitle. Any group may be chosen, a root group included.
class TfrmChooseGroups : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmChooseGroups(AppContext &context, QWidget *parent = nullptr);

    QString GroupType;
    bool Approved = false;
    QString SelGrpCode;
    QString SelGrpTitle;

    QAction *ActionApprove;
    QAction *ActionCancel;
    QAction *ActionNew;

    TMyEdit *edtSearch;
    QPushButton *btnPrior;
    QPushButton *btnNext;
    TRowView *tvGroups;
    QPushButton *btnApprove;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void reopen(const QString &locateKey = {});
    void edtSearchExit();
    void btnNextClick();
    void btnPriorClick();
    void updateHitButtons();
    void ActionApproveExecute();
    void ActionCancelExecute();
    void ActionNewExecute();

    AppContext &m_context;
    QHash<QString, Groups::GroupRow> m_groups;
    SearchHits m_hits;
};
