/*
 * Sets up PictureListReportWindow for family members: the constructor passes the texts, the
 * message and the report kind, while the two overrides supply the member table and the picture for
 * an index.
 */
#include "forms/reports/FamilyReportWindow.h"

#include "core/reference/Family.h"
#include "core/reports/ReportTexts.h"
#include "ui/ReferencePictures.h"

FamilyReportWindow::FamilyReportWindow(AppContext &context, QWidget *parent)
    : PictureListReportWindow(
          context,
          {QStringLiteral("frmRptFamily"),
           QStringLiteral("گزارش از تراکنش‌های افراد خانواده"),
           QStringLiteral("cbFamily"), QStringLiteral("افراد خانواده:"),
           ReportTexts::ChooseFamilyMemberMessage, ReportKind::FamilyMember},
          parent)
{
}

const PictureListTable &FamilyReportWindow::table() const
{
    // Returned by reference, so the table must outlive the call.
    return Family::table();
}

QIcon FamilyReportWindow::picture(int index) const
{
    return ReferencePictures::familyPicture(index);
}
