/*
 * Sets up the shared picture list for family members and opens a TfrmFamilyAdv to add or edit one.
 */
#include "forms/reference/TfrmFamily.h"

#include "core/reference/Family.h"
#include "forms/reference/TfrmFamilyAdv.h"
#include "ui/ReferencePictures.h"
#include "ui/TRowView.h"

TfrmFamily::TfrmFamily(AppContext &context, QWidget *parent)
    : TPictureListWindow(context, parent, Family::table(),
                         {QStringLiteral("افراد خانواده"),
                          QStringLiteral("  لیست افراد خانواده  "),
                          {QStringLiteral("صورتک"), 35},
                          {QStringLiteral("نام"), 265}},
                         &ReferencePictures::familyPicture)
{
    setObjectName(QStringLiteral("frmFamily"));
}

TListWindowBase::EditorOutcome TfrmFamily::runEditor(bool isEdit)
{
    TfrmFamilyAdv editor(m_context, this);
    editor.IsEdit = isEdit;
    // Only an edit passes the selected row's key.
    if (isEdit)
        editor.EditFamilyId = view()->currentKey();
    editor.exec();
    // Both values are read after exec(), when the editor has closed and its outcome is settled.
    return {editor.Saved, editor.EditFamilyId};
}
