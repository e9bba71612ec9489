/*
 * Sets up the shared picture list for family members with its table, captions, column widths and
 * picture lookup, and opens FamilyEditor to add or edit one.
 */
#include "forms/reference/FamilyWindow.h"

#include "core/reference/Family.h"
#include "forms/reference/FamilyEditor.h"
#include "ui/ReferencePictures.h"
#include "ui/RowView.h"

FamilyWindow::FamilyWindow(AppContext &context, QWidget *parent)
    : PictureListWindow(context, parent, Family::table(),
                        {QStringLiteral("افراد خانواده"),
                         QStringLiteral("  لیست افراد خانواده  "),
                         {QStringLiteral("صورتک"), 35},
                         {QStringLiteral("نام"), 265}},
                        &ReferencePictures::familyPicture)
{
    setObjectName(QStringLiteral("frmFamily"));
}

ListWindowBase::EditorOutcome FamilyWindow::runEditor(bool isEdit)
{
    FamilyEditor editor(m_context, this);
    editor.setEditMode(isEdit);
    // Only an edit has a key to pass on; a new member starts with an empty one and gets its key
    // from the save.
    if (isEdit)
        editor.setMemberId(view()->currentKey());
    editor.exec();
    return {editor.saved(), editor.memberId()};
}
