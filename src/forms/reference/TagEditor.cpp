/*
 * Hands the tag table, the window texts and the tag pictures to PictureListEditor; the constructor
 * adds only the object name, and the key stays in TagEditor's own m_tagId.
 */
#include "forms/reference/TagEditor.h"

#include "core/reference/Tags.h"
#include "ui/ReferencePictures.h"

TagEditor::TagEditor(AppContext &context, QWidget *parent)
    : PictureListEditor(context, parent, Tags::table(),
                        {QStringLiteral("برچسب‌ها"), QStringLiteral(" [ جدید ]"),
                         QStringLiteral(" [ ویرایش ]"), QStringLiteral("تصویر:"), QStringLiteral("عنوان:"),
                         QStringLiteral("edtTagTitle")},
                        ReferencePictures::tagPictures())
{
    setObjectName(QStringLiteral("frmTagAdv"));
}
