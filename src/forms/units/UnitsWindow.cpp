/*
 * Fills the grid from UnitStore, one row per unit, and passes adding, editing and deleting back to
 * the store. The row key, the unit's id as text, ties the methods together: canChange compares it
 * with the rial's id, runEditor turns it back into a number for the editor, and planDelete does
 * the same for the removal.
 */
#include "forms/units/UnitsWindow.h"

#include "core/WriteRefused.h"
#include "core/units/UnitStore.h"
#include "forms/units/UnitEditor.h"
#include "ui/AppContext.h"
#include "ui/RowView.h"

UnitsWindow::UnitsWindow(AppContext &context, QWidget *parent) : ListWindowBase(context, parent)
{
    setObjectName(QStringLiteral("frmUnits"));
    setWindowTitle(QStringLiteral("واحدها"));
    setColumns({{QStringLiteral("نام واحد"), 180},
                {QStringLiteral("نماد"), 90},
                {QStringLiteral("تعداد اعشار"), 80}});
    resize(400, 360);
}

QList<ListRow> UnitsWindow::loadRows()
{
    QList<ListRow> rows;
    for (const Unit &unit : UnitStore::all(m_context.db))
        rows << ListRow{QString::number(unit.id),
                        {},
                        {{unit.name, {}}, {unit.symbol, {}}, {QString::number(unit.decimals), {}}}};
    return rows;
}

bool UnitsWindow::canChange(const ListRow &row) const
{
    // The rial is the base of every price: it stays as the program made it.
    return row.key != QString::number(RialUnitId);
}

ListWindowBase::EditorOutcome UnitsWindow::runEditor(bool isEdit)
{
    UnitEditor editor(m_context, this);
    editor.setEditMode(isEdit);
    if (isEdit)
        editor.setUnitId(view()->currentKey().toLongLong());
    editor.exec();
    // The list is in name order: the saved unit is found again by its key.
    return {editor.saved(), QString::number(editor.unitId())};
}

ListWindowBase::DeletePlan UnitsWindow::planDelete(const ListRow &row)
{
    Database &db = m_context.db;
    const qint64 id = row.key.toLongLong();
    // The removal is handed back as a function and not run here, so it captures the id by value,
    // while db stays a reference that must outlive the plan. It returns an empty string once the
    // unit is gone and the message of a WriteRefused; other exceptions pass through.
    return {namedDeleteQuestion(row.cells.value(0).text),
            [&db, id]() -> QString {
                try {
                    UnitStore::remove(db, id);
                } catch (const WriteRefused &refused) {
                    return refused.message();
                }
                return {};
            },
            QStringLiteral("خطا در حذف واحد!"),
            {}};
}
