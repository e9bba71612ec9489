/*
 * Hands the shared picture-list editor the family table, its captions and the family pictures. The
 * base class reaches the edited key through editId(), so no editing step is written here.
 */
#include "forms/reference/TfrmFamilyAdv.h"

#include "core/reference/Family.h"
#include "ui/ReferencePictures.h"

TfrmFamilyAdv::TfrmFamilyAdv(AppContext &context, QWidget *parent)
    : TPictureListEditor(context, parent, Family::table(),
                         {QStringLiteral("افراد خانواده"), QStringLiteral(" [ جدید ] "),
                          QStringLiteral(" [ ویرایش ] "), QStringLiteral("صورتک:"), QStringLiteral("نام:"),
                          QStringLiteral("edtFamilyName")},
                         ReferencePictures::familyPictures())
{
    setObjectName(QStringLiteral("frmFamilyAdv"));
}
