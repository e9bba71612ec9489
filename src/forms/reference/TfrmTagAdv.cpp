/*
 * Hands the shared picture-list editor the tags table, its captions and the tag pictures; the base
 * class does the editing.
 */
#include "forms/reference/TfrmTagAdv.h"

#include "core/reference/Tags.h"
#include "ui/ReferencePictures.h"
#include "ui/TMyEdit.h"

TfrmTagAdv::TfrmTagAdv(AppContext &context, QWidget *parent)
    : TPictureListEditor(context, parent, Tags::table(),
                         {QStringLiteral("برچسب ها"), QStringLiteral(" [ جدید ]"),
                          QStringLiteral(" [ ویرایش ]"), QStringLiteral("تصویر:"), QStringLiteral("عنوان:"),
                          QStringLiteral("edtTagTitle")},
                         ReferencePictures::tagPictures())
{
    setObjectName(QStringLiteral("frmTagAdv"));
}

void TfrmTagAdv::FormShow()
{
    TPictureListEditor::FormShow();
    // Set after the base class has prepared the form, so that its steps cannot take the focus away
    // again.
    titleEdit()->setFocus();
}
