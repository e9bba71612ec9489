#pragma once

class QBarSeries;
class QChart;

// Puts each bar's value ("#,#"; nothing for a zero bar) over the bar, through a ChartOverlay.
// Call after the series and its axes are on the chart.
void addBarMarks(QChart *chart, QBarSeries *series);
