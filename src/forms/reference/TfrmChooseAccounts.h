#pragma once

#include "core/reference/Accounts.h"

#include <QDialog>
#include <QHash>

class QAction;
class TMyEdit;
class TRowView;
struct AppContext;

// The account picker through which other windows let the user choose an account. Set
// BankOnly where only bank accounts make sense, call exec(), and when Approved read
// SelPayeeId (the key to keep), SelName (the caption to show) and SelDesc. The search box
// narrows the list as the user types; Up and Down move through the hits from the box.
class TfrmChooseAccounts : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmChooseAccounts(AppContext &context, QWidget *parent = nullptr);

    bool BankOnly = false;
    bool Approved = false;
    QString SelPayeeId;
    QString SelName;
    QString SelDesc;

    QAction *ActionApprove;
    QAction *ActionCancel;
    QAction *ActionNew;

    TMyEdit *edtSearch;
    TRowView *DBGrid1;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void reopen();
    void edtSearchChange();
    void ActionApproveExecute();
    void ActionCancelExecute();
    void ActionNewExecute();

    AppContext &m_context;
    QHash<QString, Accounts::AccountRow> m_accounts;
};
