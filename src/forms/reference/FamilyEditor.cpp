/*
 * Sets up the shared picture list editor for family members by passing it the family table, the
 * captions and the pictures to choose from; the editing itself comes from PictureListEditor.
 */
#include "forms/reference/FamilyEditor.h"

#include "core/reference/Family.h"
#include "ui/ReferencePictures.h"

FamilyEditor::FamilyEditor(AppContext &context, QWidget *parent)
    : PictureListEditor(context, parent, Family::table(),
                        {QStringLiteral("افراد خانواده"), QStringLiteral(" [ جدید ] "),
                         QStringLiteral(" [ ویرایش ] "), QStringLiteral("صورتک:"), QStringLiteral("نام:"),
                         QStringLiteral("edtFamilyName")},
                        ReferencePictures::familyPictures())
{
    setObjectName(QStringLiteral("frmFamilyAdv"));
}
