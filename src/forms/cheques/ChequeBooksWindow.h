#pragma once

#include "ui/ListWindowBase.h"

class AccountChooser;

// The cheque books of one bank account, chosen at the top: the grid stays empty and New disabled
// until an account is chosen. Books are added, edited and deleted through ChequeBookEditor.
class ChequeBooksWindow : public ListWindowBase
{
    Q_OBJECT

public:
    explicit ChequeBooksWindow(AppContext &context, QWidget *parent = nullptr);

    AccountChooser *accountBox() const { return m_accountBox; }

protected:
    QList<ListRow> loadRows() override;
    EditorOutcome runEditor(bool isEdit) override;
    DeletePlan planDelete(const ListRow &row) override;
    bool canAddNew() const override;

private:
    void onAccountChosen();

    AccountChooser *m_accountBox;
};
