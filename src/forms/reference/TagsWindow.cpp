/*
 * Gives PictureListWindow the tag table, texts and picture function, and opens a TagEditor to add
 * or edit.
 */
#include "forms/reference/TagsWindow.h"

#include "core/reference/Tags.h"
#include "forms/reference/TagEditor.h"
#include "ui/ReferencePictures.h"
#include "ui/RowView.h"

TagsWindow::TagsWindow(AppContext &context, QWidget *parent)
    : PictureListWindow(context, parent, Tags::table(),
                        {QStringLiteral("برچسب‌ها"),
                         QStringLiteral("  لیست برچسب‌ها  "),
                         {QStringLiteral("تصویر"), 27},
                         {QStringLiteral("عنوان"), 291}},
                        &ReferencePictures::tagPicture)
{
    setObjectName(QStringLiteral("frmTags"));
}

ListWindowBase::EditorOutcome TagsWindow::runEditor(bool isEdit)
{
    TagEditor editor(m_context, this);
    editor.setEditMode(isEdit);
    // A new tag has no key yet, so only an edit passes the current row's.
    if (isEdit)
        editor.setTagId(view()->currentKey());
    editor.exec();
    // Read after exec() because saving a new tag sets its key.
    return {editor.saved(), editor.tagId()};
}
