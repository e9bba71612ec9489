#include "forms/reference/PictureListWindow.h"

#include "core/reference/PictureListTable.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"
#include "ui/RowView.h"

#include <exception>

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
    for (const PictureListRow &row : m_table.list(m_context.db))
        rows << ListRow{row.id, {}, {{QString(), m_picture(row.picture)}, {row.title, {}}}};
    return rows;
}

ListWindowBase::DeleteOutcome PictureListWindow::deleteCurrent(const ListRow &row)
{
    if (!confirmDelete(QStringLiteral("آیا مایل به حذف رکورد جاری هستید؟")))
        return {};
    try {
        m_table.remove(m_context.db, row.key);
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(QStringLiteral("بروز خطا در ذخیره اطلاعات"), false);
        return {};
    }
    return {true, {}};
}
