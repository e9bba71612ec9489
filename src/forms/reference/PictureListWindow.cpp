/*
 * Lists the rows of a PictureListTable by name and plans their deletion, leaving the editor to
 * subclasses. The table stores a picture as a number, which the function given to the constructor
 * turns into an icon.
 */
#include "forms/reference/PictureListWindow.h"

#include "core/reference/PictureListTable.h"
#include "ui/AppContext.h"
#include "ui/RowView.h"

PictureListWindow::PictureListWindow(AppContext &context, QWidget *parent, const PictureListTable &table,
                                     const Texts &texts, QIcon (*picture)(int))
    : ListWindowBase(context, parent), m_table(table), m_picture(picture)
{
    setWindowTitle(texts.caption);
    setListCaption(texts.listCaption);
    setColumns({texts.pictureColumn, texts.titleColumn});
    view()->setIconSize(QSize(16, 16));
    resize(400, 380);
}

QList<ListRow> PictureListWindow::loadRows()
{
    QList<ListRow> rows;
    // The first cell has only an icon and the second only a title; the empty parent key keeps the
    // list flat.
    for (const PictureListRow &row : m_table.list(m_context.db, ListOrder::ByName))
        rows << ListRow{row.id, {}, {{QString(), m_picture(row.picture)}, {row.title, {}}}};
    return rows;
}

ListWindowBase::DeletePlan PictureListWindow::planDelete(const ListRow &row)
{
    Database &db = m_context.db;
    const PictureListTable &table = m_table;
    // The lambda may outlive the row, so it holds its own copy of the key, while the database and
    // table are captured by reference. An exception from remove() passes to whoever runs the plan.
    const QString id = row.key;
    return {QStringLiteral("آیا مایل به حذف رکورد جاری هستید؟"),
            [&db, &table, id]() -> QString {
                table.remove(db, id);
                return {};
            },
            // A failed delete says that deleting failed, in the words the cheque-book list uses.
            QStringLiteral("بروز خطا در حذف اطلاعات"),
            {}};
}
