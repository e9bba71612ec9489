#pragma once

#include "forms/reports/PictureListReportWindow.h"

// The transactions that carry one tag in a period.
class TagReportWindow : public PictureListReportWindow
{
    Q_OBJECT

public:
    explicit TagReportWindow(AppContext &context, QWidget *parent = nullptr);

protected:
    const PictureListTable &table() const override;
    QIcon picture(int index) const override;
};
