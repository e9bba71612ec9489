/*
 * Fits the shared picture-list report window to tags: the constructor hands the base its names,
 * captions, missing-choice message and report kind, and two overrides supply the table the choices
 * come from and the picture for each.
 */
#include "forms/reports/TagReportWindow.h"

#include "core/reference/Tags.h"
#include "core/reports/ReportTexts.h"
#include "ui/ReferencePictures.h"

TagReportWindow::TagReportWindow(AppContext &context, QWidget *parent)
    : PictureListReportWindow(context,
                              {QStringLiteral("frmRptTags"),
                               QStringLiteral("گزارش از برچسب‌ها"), QStringLiteral("cbTag"),
                               QStringLiteral("برچسب:"), ReportTexts::ChooseTagMessage, ReportKind::Tag},
                              parent)
{
}

const PictureListTable &TagReportWindow::table() const
{
    return Tags::table();
}

QIcon TagReportWindow::picture(int index) const
{
    return ReferencePictures::tagPicture(index);
}
