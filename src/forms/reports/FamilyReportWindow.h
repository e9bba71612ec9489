#pragma once

#include "forms/reports/PictureListReportWindow.h"

// The transactions of one family member in a period.
class FamilyReportWindow : public PictureListReportWindow
{
    Q_OBJECT

public:
    explicit FamilyReportWindow(AppContext &context, QWidget *parent = nullptr);

protected:
    const PictureListTable &table() const override;
    QIcon picture(int index) const override;
};
