/*
 * Lists the rows of a PictureListTable with an icon and a title each, and deletes a row itself
 * after asking. Subclasses supply the texts, the editor and the function that turns a picture
 * number into an icon.
 */
#include "forms/reference/TPictureListWindow.h"

#include "core/reference/PictureListTable.h"
#include "ui/AppContext.h"
#include "ui/TMyHandleException.h"
#include "ui/TRowView.h"

#include <exception>

TPictureListWindow::TPictureListWindow(AppContext &context, QWidget *parent, const PictureListTable &table,
                                       const Texts &texts, QIcon (*picture)(int))
    : TListWindowBase(context, parent), m_table(table), m_picture(picture)
{
    setWindowTitle(texts.caption);
    setListCaption(texts.listCaption);
    setColumns({texts.pictureColumn, texts.titleColumn});
    view()->setIconSize(QSize(16, 16));
    resize(400, 380);
}

QList<ListRow> TPictureListWindow::loadRows()
{
    QList<ListRow> rows;
    for (const PictureListRow &row : m_table.list(m_context.db))
        rows << ListRow{row.id, {}, {{QString(), m_picture(row.picture)}, {row.title, {}}}};
    return rows;
}

TListWindowBase::DeleteOutcome TPictureListWindow::deleteCurrent(const ListRow &row)
{
    // A declined question returns the same default outcome as a failed delete.
    if (!confirmDelete(QStringLiteral("آیا مایل به حذف رکورد جاری هستید؟")))
        return {};
    // Exceptions derived from std::exception end here: they are reported to the user and do not
    // reach the base window.
    try {
        m_table.remove(m_context.db, row.key);
    } catch (const std::exception &) {
        m_context.exceptionHandler.ReportException(QStringLiteral("بروز خطا در ذخیره اطلاعات"), false);
        return {};
    }
    return {true, {}};
}
