/*
 * Wraps the report date range widget in a titled group box, as the only item of its layout.
 */
#include "forms/charts/ChartDateRangeBox.h"

#include <QVBoxLayout>

ChartDateRangeBox::ChartDateRangeBox(QWidget *parent)
    : QGroupBox(QStringLiteral("  شرایط گزارش  "), parent), m_range(new ReportDateRange(this))
{
    setObjectName(QStringLiteral("GroupBox1"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_range);
}
