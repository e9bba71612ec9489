/*
 * Lists the tags through the shared picture-list window and opens TfrmTagAdv to add or edit one.
 */
#include "forms/reference/TfrmTags.h"

#include "core/reference/Tags.h"
#include "forms/reference/TfrmTagAdv.h"
#include "ui/ReferencePictures.h"
#include "ui/TRowView.h"

TfrmTags::TfrmTags(AppContext &context, QWidget *parent)
    : TPictureListWindow(context, parent, Tags::table(),
                         {QStringLiteral("برچسب ها"),
                          QStringLiteral("  لیست برچسب ها  "),
                          {QStringLiteral("تصویر"), 27},
                          {QStringLiteral("عنوان"), 291}},
                         &ReferencePictures::tagPicture)
{
    setObjectName(QStringLiteral("frmTags"));
}

TListWindowBase::EditorOutcome TfrmTags::runEditor(bool isEdit)
{
    TfrmTagAdv editor(m_context, this);
    editor.IsEdit = isEdit;
    if (isEdit)
        editor.EditTagId = view()->currentKey();
    editor.exec();
    // EditTagId is returned for both cases: it is the edited tag's key or, after a new tag is
    // saved, the key the table gave it.
    return {editor.Saved, editor.EditTagId};
}
