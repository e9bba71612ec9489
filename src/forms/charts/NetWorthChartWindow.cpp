/*
 * Charts net worth month by month over a typed date range, counted in the unit picked in the combo
 * box. prepareToShow() fills the units and the range; the run action and drawAgain() go through
 * onRun(), which turns the months into bars for the chart and into rows for the table. The combo
 * box holds the chosen unit, with the unit's id as item data and its name as text.
 */
#include "forms/charts/NetWorthChartWindow.h"

#include "calendar/SolarHijriCalendar.h"
#include "charts/NetWorthChart.h"
#include "core/DisplayFormat.h"
#include "core/units/UnitStore.h"
#include "core/worth/NetWorth.h"
#include "forms/charts/ChartDateRangeBox.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"
#include "ui/Preferences.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <exception>

namespace {
// Year, month, worth as a plain number with the unit's decimals (empty when it could not be
// counted), and 1 when a price was missing.
ChartTable worthTable(const QList<NetWorth::WorthMonth> &months, int decimals)
{
    ChartTable table;
    table.heads = {QStringLiteral("سال"), QStringLiteral("ماه"), QStringLiteral("دارایی خالص"),
                   QStringLiteral("نرخ ناقص")};
    // The 'f' format keeps large sums out of exponent notation: 12500000 with 0 decimals is
    // written 12500000, not 1.25e+07.
    for (const NetWorth::WorthMonth &month : months)
        table.rows << QStringList{QString::number(month.year), QString::number(month.month),
                                  month.total ? QString::number(*month.total, 'f', decimals) : QString(),
                                  month.priceMissing ? QStringLiteral("1") : QStringLiteral("0")};
    return table;
}
} // namespace

NetWorthChartWindow::NetWorthChartWindow(AppContext &context, QWidget *parent)
    : ChartWindowBase(context, parent), m_actionRun(addStandardAction(this, QStringLiteral("ActionRun"))),
      m_dateRange(new ChartDateRangeBox(this)), m_unitBox(new QComboBox(this))
{
    setObjectName(QStringLiteral("frmChartNetWorth"));
    setWindowTitle(QStringLiteral("نمودار دارایی خالص ماه به ماه"));
    m_unitBox->setObjectName(QStringLiteral("cbWorthUnit"));
    m_unitBox->setMinimumWidth(120);
    auto *unitLabel = new QLabel(QStringLiteral("به واحد:"), this);
    unitLabel->setBuddy(m_unitBox);
    conditionsLayout()->addWidget(m_dateRange, 1);
    conditionsLayout()->addWidget(unitLabel);
    conditionsLayout()->addWidget(m_unitBox);
    conditionsLayout()->addWidget(addActionButton(this, QStringLiteral("BitBtn1"), m_actionRun));
    connect(m_actionRun, &QAction::triggered, this, &NetWorthChartWindow::onRun);
}

void NetWorthChartWindow::fillUnits()
{
    // Taken before clear(), which drops the current item and its data. On the first fill there is
    // no item, so the value is invalid and the first unit is chosen below.
    const QVariant chosen = m_unitBox->currentData();
    m_unitBox->clear();
    for (const Unit &unit : UnitStore::all(m_context.db))
        m_unitBox->addItem(unit.name, unit.id);
    const int index = chosen.isValid() ? m_unitBox->findData(chosen) : 0;
    // findData() gives -1 when the earlier unit is no longer in the list; the first unit then
    // takes its place.
    m_unitBox->setCurrentIndex(index >= 0 ? index : 0);
}

void NetWorthChartWindow::setInUnit(qint64 unitId)
{
    // Fills the list on demand, so a caller may pick the unit before the window is shown. An id
    // that is not in the list leaves the selection as it was.
    if (m_unitBox->count() == 0)
        fillUnits();
    const int index = m_unitBox->findData(unitId);
    if (index >= 0)
        m_unitBox->setCurrentIndex(index);
}

void NetWorthChartWindow::drawAgain()
{
    onRun();
}

void NetWorthChartWindow::prepareToShow()
{
    // Filled only while empty, so a unit picked through setInUnit() before showing is kept.
    if (m_unitBox->count() == 0)
        fillUnits();
    m_dateRange->applyDateCondition(m_context.preferences.dateCondition);
}

void NetWorthChartWindow::onRun()
{
    const std::optional<DateTextRange> range = m_dateRange->typedRange();
    if (!range)
        return; // the date box has said why and holds the focus
    // With no units in the box there is no current item, and the worth is counted in rials.
    const qint64 unitId = m_unitBox->currentIndex() < 0 ? RialUnitId : m_unitBox->currentData().toLongLong();
    const QString unitName = m_unitBox->currentText();
    // Needed only for the table; a unit that is not found counts as having 0 decimals.
    const int decimals = UnitStore::find(m_context.db, unitId).value_or(Unit{RialUnitId, {}, {}, 0}).decimals;
    try {
        const QList<NetWorth::WorthMonth> months =
            NetWorth::byMonth(m_context.db, range->from, range->to, unitId);
        // A bar is labelled with the month's name and the year in display digits. The total is
        // passed on as it is, so a month that could not be counted still has its bar entry,
        // without a value.
        QList<NetWorthBar> bars;
        for (const NetWorth::WorthMonth &month : months)
            bars << NetWorthBar{solarHijriMonthName(month.month) + u' ' +
                                    DisplayFormat::digits(QString::number(month.year)),
                                month.total, month.priceMissing};
        showChart([bars, unitName] { return buildNetWorthChart(bars, unitName); },
                  worthTable(months, decimals));
        // Works on the months already computed, so the note describes exactly the bars on screen.
        showPricesNote(NetWorth::pricesNote(m_context.db, months, unitId, unitName));
    } catch (const std::exception &) {
        m_context.errorReporter.reportError();
    }
}
