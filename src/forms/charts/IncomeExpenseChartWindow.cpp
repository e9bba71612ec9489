/*
 * Compares incomes and expenses by month for the year in the spin box. Every path to a redraw ends
 * in reloadChart(): showing the window, drawAgain(), and a changed year, whether it comes from the
 * user or from setYear(). The box is the only place the year is kept.
 */
#include "forms/charts/IncomeExpenseChartWindow.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "charts/IncomeExpenseChart.h"
#include "core/charts/ChartCaptions.h"
#include "core/charts/ChartPricesNote.h"
#include "core/charts/ChartTables.h"
#include "db/DbError.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"
#include "ui/SpinBoxDigits.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

// Takes the year from the first four characters of the date text, so 1389/06/15 gives 1389.
int currentYear()
{
    return dateToSolarHijriText(Clock::today()).left(4).toInt();
}

} // namespace

IncomeExpenseChartWindow::IncomeExpenseChartWindow(AppContext &context, QWidget *parent)
    : ChartWindowBase(context, parent), m_yearBox(new QSpinBox(this))
{
    setObjectName(QStringLiteral("frmChartIncExp"));
    setWindowTitle(ChartCaptions::IncomeExpense);
    useChosenDigits(m_yearBox);
    m_yearBox->setObjectName(QStringLiteral("seYear"));
    // The range has to come before the value: a QSpinBox starts with 0 to 99 and would cut a year
    // such as 1389 down to 99.
    m_yearBox->setRange(1, 9999);
    // A year is four digits, not a thousands figure.
    m_yearBox->setGroupSeparatorShown(false);
    // Typing 1399 would draw years 1, 13 and 139 on the way: the chart follows a typed year once
    // it is committed (Enter, leaving the box), the arrows at once.
    m_yearBox->setKeyboardTracking(false);
    m_yearBox->setValue(currentYear());
    auto *label = new QLabel(QStringLiteral("سال:"), this);
    label->setBuddy(m_yearBox);
    conditionsLayout()->addWidget(label);
    conditionsLayout()->addWidget(m_yearBox);
    conditionsLayout()->addStretch();
    // Connected only after the first value is set, so building the window runs no query. Setting
    // the year already shown changes nothing and so redraws nothing.
    connect(m_yearBox, &QSpinBox::valueChanged, this, &IncomeExpenseChartWindow::reloadChart);
}

int IncomeExpenseChartWindow::year() const
{
    return m_yearBox->value();
}

void IncomeExpenseChartWindow::setYear(int year)
{
    m_yearBox->setValue(year);
}

void IncomeExpenseChartWindow::drawAgain()
{
    reloadChart();
}

void IncomeExpenseChartWindow::prepareToShow()
{
    reloadChart();
}

void IncomeExpenseChartWindow::reloadChart()
{
    // Read once, so that the query, the title and the note all speak of the same year.
    const int shownYear = year();
    try {
        const QList<IncomeExpenseMonth> months = ChartSeries::incomeExpenseByMonth(m_context.db, shownYear);
        showChart(
            [months, shownYear] {
                return buildIncomeExpenseChart(months, ChartCaptions::incomeExpenseTitle(shownYear));
            },
            ChartTables::incomeExpense(months));
        showPricesNote(ChartSeries::incomeExpenseNote(m_context.db, shownYear));
    } catch (const DbError &) {
        m_context.errorReporter.reportError();
    }
}
