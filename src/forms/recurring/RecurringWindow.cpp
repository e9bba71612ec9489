/*
 * Lists the recurring rules and opens or deletes them, filling in the steps that ListWindowBase
 * leaves to its subclasses. loadRows() puts each rule's key in its row; that key is what an edit
 * hands to RecurringEditor and what a delete removes.
 */
#include "forms/recurring/RecurringWindow.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/recurring/RecurringDates.h"
#include "core/recurring/RecurringStore.h"
#include "forms/recurring/RecurringAmount.h"
#include "forms/recurring/RecurringEditor.h"
#include "ui/AppContext.h"
#include "ui/RowView.h"

RecurringWindow::RecurringWindow(AppContext &context, QWidget *parent) : ListWindowBase(context, parent)
{
    setObjectName(QStringLiteral("frmRecurring"));
    setWindowTitle(Caption);
    view()->setObjectName(QStringLiteral("grdRecurring"));
    setColumns({{QStringLiteral("شرح"), 200},
                {QStringLiteral("مبلغ"), 100, ListColumn::Kind::Amount},
                {QStringLiteral("نوبت بعدی"), 80},
                {QStringLiteral("ثبت"), 80}});
    resize(540, 400);
}

QList<ListRow> RecurringWindow::loadRows()
{
    const QString today = dateToSolarHijriText(Clock::today());
    QList<ListRow> rows;
    for (const RecurringRule &rule : RecurringStore::all(m_context.db)) {
        // Worked out on each load and not read from the rule, so the column moves on with the
        // calendar. An empty result means the schedule has no date left from today on, and the row
        // says so.
        const QString next = RecurringDates::firstOnOrAfter(rule.schedule, today);
        rows << ListRow{rule.ruleId,
                        {},
                        {{rule.transaction.title, {}},
                         {RecurringAmount::text(rule.transaction.amount,
                                                RecurringAmount::unitOf(m_context.db, rule.transaction)),
                          {}},
                         {next.isEmpty() ? QStringLiteral("پایان یافته") : next, {}},
                         {rule.automatic ? QStringLiteral("خودکار") : QStringLiteral("با تأیید"), {}}}};
    }
    return rows;
}

ListWindowBase::EditorOutcome RecurringWindow::runEditor(bool isEdit)
{
    RecurringEditor editor(m_context, this);
    editor.setEditMode(isEdit);
    // The key must be set before exec(), because the editor loads the rule by it while preparing
    // to show. For a new rule it stays empty until the save fills it.
    if (isEdit)
        editor.setRuleId(view()->currentKey());
    editor.exec();
    return {editor.saved(), editor.ruleId()};
}

ListWindowBase::DeletePlan RecurringWindow::planDelete(const ListRow &row)
{
    Database &db = m_context.db;
    const QString id = row.key;
    // The deletion is handed back as a function to run later, so it holds its own copy of the key
    // instead of a reference to the row.
    return {namedDeleteQuestion(row.cells.value(0).text),
            [&db, id]() -> QString {
                RecurringStore::remove(db, id);
                return {};
            },
            QStringLiteral("خطا در حذف تراکنش تکراری!"),
            {}};
}
