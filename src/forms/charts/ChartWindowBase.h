#pragma once

#include "core/charts/ChartTable.h"

#include <QDialog>

#include <functional>

class QAction;
class QBoxLayout;
class QChart;
class QChartView;
class QLabel;
class QPrinter;
struct AppContext;

// What the four chart windows share: a resizable modal window whose chart fills it, under the
// window's own conditions; at the bottom the commands to save the chart as PNG, print it and copy
// its numbers as tab-separated text (with column heads, for a spreadsheet), and the close button
// (actionClose) at the left. A window derives from it, puts its conditions into conditionsLayout()
// and calls showChart() with a builder of its chart each time it has read its series.
class ChartWindowBase : public QDialog
{
    Q_OBJECT

public:
    QAction *actionClose() const { return m_actionClose; }
    QAction *actionPrint() const { return m_actionPrint; }
    QAction *actionSaveImage() const { return m_actionSaveImage; }
    QAction *actionCopyNumbers() const { return m_actionCopyNumbers; }

    QChartView *chartView() const { return m_view; }
    // The numbers of the chart shown.
    const ChartTable &table() const { return m_table; }

    // The chart drawn again at the view's size, as saved and printed.
    QImage chartImage(qreal scale = 1) const;
    // The reason when the file cannot be written, empty on success.
    QString savePng(const QString &filePath) const;
    void printChart(QPrinter &printer) const;
    // Puts the numbers on the clipboard.
    void copyNumbers() const;

private:
    QAction *m_actionClose = nullptr;
    QAction *m_actionPrint = nullptr;
    QAction *m_actionSaveImage = nullptr;
    QAction *m_actionCopyNumbers = nullptr;

protected:
    ChartWindowBase(AppContext &context, QWidget *parent);

    // The conditions row above the chart; empty for a window without conditions.
    QBoxLayout *conditionsLayout() const { return m_conditions; }

    // Shows the chart that build makes (the view owns it) and keeps build for the pictures.
    void showChart(std::function<QChart *()> build, const ChartTable &table);
    // The line under the chart saying that its sums counted other units at their prices; an
    // empty note hides it.
    void showPricesNote(const QString &note);

    // Called on every non-spontaneous show after setupFormActions.
    virtual void prepareToShow() = 0;
    // Called after an undo or a redo while a chart is shown: reads its series again under the
    // window's conditions and shows it.
    virtual void drawAgain() = 0;
    void showEvent(QShowEvent *event) override;

    AppContext &m_context;

private:
    void onSaveImage();
    void onPrint();

    QBoxLayout *m_conditions;
    QChartView *m_view;
    QLabel *m_pricesNote;
    std::function<QChart *()> m_build;
    ChartTable m_table;
};
