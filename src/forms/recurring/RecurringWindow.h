#pragma once

#include "ui/ListWindowBase.h"

// "تراکنش‌های تکراری": every recurring transaction with its amount, its next date on or
// after today and how it is written; new, edit and delete through RecurringEditor. Deleting a rule keeps the
// transactions it wrote.
class RecurringWindow : public ListWindowBase
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("تراکنش‌های تکراری");

    explicit RecurringWindow(AppContext &context, QWidget *parent = nullptr);

protected:
    QList<ListRow> loadRows() override;
    EditorOutcome runEditor(bool isEdit) override;
    DeletePlan planDelete(const ListRow &row) override;
};
