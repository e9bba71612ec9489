#pragma once

#include "core/reference/Accounts.h"

#include <QDialog>
#include <QHash>

class QAction;
class EntryEdit;
class RowView;
struct AppContext;

// The account picker through which other windows let the user choose an account. Call
// setBankOnly(true) where only bank accounts make sense, call exec(), and when approved() read
// selectedAccountId() (the key to keep), selectedName() (the caption to show) and
// selectedDescription(). The search box narrows the list as the user types; Up and Down move
// through the hits from the box.
class AccountPicker : public QDialog
{
    Q_OBJECT

public:
    explicit AccountPicker(AppContext &context, QWidget *parent = nullptr);

    void setBankOnly(bool on) { m_bankOnly = on; }
    bool approved() const { return m_approved; }
    QString selectedAccountId() const { return m_selectedAccountId; }
    QString selectedName() const { return m_selectedName; }
    QString selectedDescription() const { return m_selectedDescription; }

    QAction *actionApprove;
    QAction *actionCancel;
    QAction *actionNew;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_bankOnly = false;
    bool m_approved = false;
    QString m_selectedAccountId;
    QString m_selectedName;
    QString m_selectedDescription;
    void prepareToShow();
    void reopen();
    void onSearchChanged();
    void onApprove();
    void onCancel();
    void onNew();

    EntryEdit *m_searchEdit;
    RowView *m_grid;
    AppContext &m_context;
    QHash<QString, Accounts::AccountRow> m_accounts;
};
