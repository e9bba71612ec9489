#pragma once

#include "ui/ListWindowBase.h"

// The accounts list: every account and counterparty with its kind; adds, edits and deletes
// them through AccountEditor. The caller refreshes its own view of the accounts afterwards.
class AccountsWindow : public ListWindowBase
{
    Q_OBJECT

public:
    explicit AccountsWindow(AppContext &context, QWidget *parent = nullptr);

protected:
    QList<ListRow> loadRows() override;
    EditorOutcome runEditor(bool isEdit) override;
    DeletePlan planDelete(const ListRow &row) override;
    QString deleteRefusal(const ListRow &row) override;
};
