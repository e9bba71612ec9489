#pragma once

#include "ui/TListWindowBase.h"

// The accounts list: every account and counterparty with its kind; adds, edits and deletes
// them through TfrmPayeesAdv. The caller refreshes its own view of the accounts afterwards.
class TfrmPayees : public TListWindowBase
{
    Q_OBJECT

public:
    explicit TfrmPayees(AppContext &context, QWidget *parent = nullptr);

protected:
    QList<ListRow> loadRows() override;
    EditorOutcome runEditor(bool isEdit) override;
    DeleteOutcome deleteCurrent(const ListRow &row) override;
};
