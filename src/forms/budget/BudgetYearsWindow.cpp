#include "forms/budget/BudgetYearsWindow.h"

#include "core/DisplayFormat.h"
#include "core/budget/BudgetYears.h"
#include "forms/budget/BudgetYearEditor.h"
#include "ui/AppContext.h"
#include "ui/RowView.h"

#include <QAction>
#include <QPushButton>

BudgetYearsWindow::BudgetYearsWindow(AppContext &context, QWidget *parent) : ListWindowBase(context, parent)
{
    setObjectName(QStringLiteral("frmBudgetYear"));
    setWindowTitle(QStringLiteral("ایجاد / حذف سال بودجه"));
    view()->setObjectName(QStringLiteral("RxDBGrid1"));
    setColumns({{QStringLiteral("سال بودجه"), 200}});
    // A hidden action is also disabled, so neither its key nor a double click can run it.
    actionEdit()->setVisible(false);
    findChild<QPushButton *>(QStringLiteral("btnEdit"))->setVisible(false);
    resize(300, 340);
}

QList<ListRow> BudgetYearsWindow::loadRows()
{
    QList<ListRow> rows;
    for (const BudgetYears::YearRow &year : BudgetYears::listYears(m_context.db))
        rows << ListRow{
            year.bgyId, {}, {{DisplayFormat::digits(BudgetYears::yearCaption(year.bgyYear)), {}}}};
    return rows;
}

ListWindowBase::EditorOutcome BudgetYearsWindow::runEditor(bool)
{
    BudgetYearEditor editor(m_context, this);
    editor.exec();
    // Years are listed in year order, so the new one is found by its key, not at the end.
    return {editor.saved(), editor.newYearId()};
}

ListWindowBase::DeletePlan BudgetYearsWindow::planDelete(const ListRow &row)
{
    Database &db = m_context.db;
    const QString id = row.key;
    return {BudgetYears::DeleteQuestion,
            [&db, id]() -> QString {
                BudgetYears::deleteYear(db, id);
                return {};
            },
            QStringLiteral("خطا در حذف اطلاعات سال بودجه"),
            {}};
}
