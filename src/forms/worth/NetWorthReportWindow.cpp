/*
 * Builds a dialog that asks NetWorth for the worth on a date and lays it out in a grid, with a
 * total and the missing prices beneath. Showing the window, the run action, a change of unit and
 * an undo or redo all lead to runReport, which reads the two inputs and passes the result to
 * showWorth. fillUnits rebuilds the unit box without starting a report, so the code that calls it
 * runs the report afterwards where one is wanted.
 */
#include "forms/worth/NetWorthReportWindow.h"

#include "calendar/Clock.h"
#include "core/DisplayFormat.h"
#include "core/units/UnitAmount.h"
#include "core/units/UnitStore.h"
#include "core/worth/NetWorth.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/ErrorReporter.h"
#include "ui/RowView.h"
#include "ui/SolarDateEdit.h"
#include "ui/UndoNotice.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <exception>

namespace {
// Columns of the grid.
enum Column
{
    NameColumn,
    UnitColumn,
    BalanceColumn,
    ValueColumn,
    GainColumn,
};
} // namespace

NetWorthReportWindow::NetWorthReportWindow(AppContext &context, QWidget *parent)
    : QDialog(parent), m_actionRun(addStandardAction(this, QStringLiteral("ActionRun"))),
      m_actionClose(addStandardAction(this, QStringLiteral("ActionClose"))), m_context(context),
      m_dateEdit(new SolarDateEdit(this)), m_unitBox(new QComboBox(this)), m_view(new RowView(this)),
      m_totalLabel(new QLabel(this)), m_missingLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("frmNetWorth"));
    setWindowTitle(QStringLiteral("دارایی خالص"));
    m_dateEdit->setObjectName(QStringLiteral("edtWorthDate"));
    m_unitBox->setObjectName(QStringLiteral("cbWorthUnit"));
    m_unitBox->setMinimumWidth(140);
    m_view->setObjectName(QStringLiteral("DBGrid1"));
    // The columns stand in the order in which showWorth fills the cells of a row: name, unit,
    // balance, value, gain. A change to one needs the same change in the other.
    m_view->setColumns({{QStringLiteral("حساب"), 170},
                        {QStringLiteral("واحد"), 80},
                        {QStringLiteral("مانده"), 120, ListColumn::Kind::Amount},
                        {QStringLiteral("ارزش"), 140, ListColumn::Kind::Amount},
                        {QStringLiteral("سود / زیان (ریال)"), 130, ListColumn::Kind::Amount}});
    m_totalLabel->setObjectName(QStringLiteral("lblWorthTotal"));
    QFont bold = m_totalLabel->font();
    bold.setBold(true);
    m_totalLabel->setFont(bold);
    m_missingLabel->setObjectName(QStringLiteral("lblMissingPrices"));
    m_missingLabel->setWordWrap(true);

    auto *conditions = new QGroupBox(QStringLiteral("  شرایط گزارش  "), this);
    auto *conditionsRow = new QHBoxLayout(conditions);
    auto *dateLabel = new QLabel(QStringLiteral("در تاریخ:"), conditions);
    dateLabel->setBuddy(m_dateEdit);
    auto *unitLabel = new QLabel(QStringLiteral("به واحد:"), conditions);
    unitLabel->setBuddy(m_unitBox);
    conditionsRow->addWidget(dateLabel);
    conditionsRow->addWidget(m_dateEdit);
    conditionsRow->addSpacing(12);
    conditionsRow->addWidget(unitLabel);
    conditionsRow->addWidget(m_unitBox);
    conditionsRow->addStretch(1);
    conditionsRow->addWidget(addActionButton(this, QStringLiteral("btnRun"), m_actionRun));

    // Made without a parent: addLayout below gives it to the main layout, which then owns it.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(addActionButton(this, QStringLiteral("btnClose"), m_actionClose));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(conditions);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_totalLabel);
    layout->addWidget(m_missingLabel);
    layout->addLayout(buttons);

    connect(m_actionRun, &QAction::triggered, this, &NetWorthReportWindow::runReport);
    connect(m_actionClose, &QAction::triggered, this, &QDialog::close);
    // Another unit reruns the report at once. The date box has no such connection here, so a new
    // date counts from the next run.
    connect(m_unitBox, &QComboBox::currentIndexChanged, this, &NetWorthReportWindow::runReport);
    // The worth shown follows an undo or a redo, with the units it may have added or taken away.
    UndoNotice::follow(this, [this] {
        // The box is refilled first: if the chosen unit is gone, the report must already read the
        // one that took its place.
        fillUnits();
        runReport();
    });
    resize(720, 460);
}

void NetWorthReportWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored; the report on screen is then left as it is.
    if (event->spontaneous())
        return;
    m_context.services.setupFormActions(this);
    // Today is filled in only when the box is empty, so a date set through dateEdit() beforehand
    // or left from an earlier showing is kept.
    if (m_dateEdit->plainText().isEmpty())
        m_dateEdit->setDate(Clock::today());
    fillUnits();
    runReport();
}

void NetWorthReportWindow::fillUnits()
{
    // The choice is remembered by unit id, not by row, because rows shift when units come or go.
    // If unit 7 was chosen and has been deleted, findData gives -1 and the box falls back to row
    // 0.
    const QVariant chosen = m_unitBox->currentData();
    // Clearing the box and adding its first item both change the current index, and each change
    // would run a report on a half-filled box. The blocker holds until the method returns, so the
    // final setCurrentIndex is silent too.
    const QSignalBlocker quiet(m_unitBox);
    m_unitBox->clear();
    for (const Unit &unit : UnitStore::all(m_context.db))
        m_unitBox->addItem(unit.name, unit.id);
    const int index = chosen.isValid() ? m_unitBox->findData(chosen) : 0;
    m_unitBox->setCurrentIndex(index >= 0 ? index : 0);
}

void NetWorthReportWindow::setInUnit(qint64 unitId)
{
    // Before the first showing the box is still empty, so it is filled here to have something to
    // search. The choice survives showEvent, since fillUnits keeps the current id. An id that is
    // not found leaves the choice unchanged, and choosing the unit already current sends no signal
    // and so runs no report.
    if (m_unitBox->count() == 0)
        fillUnits();
    const int index = m_unitBox->findData(unitId);
    if (index >= 0)
        m_unitBox->setCurrentIndex(index);
}

void NetWorthReportWindow::runReport()
{
    const std::optional<QString> date = m_dateEdit->text();
    if (!date)
        return; // the date box has said why and holds the focus
    // An index of -1 means that the box has no unit chosen, as when it is empty; the report is
    // then counted in rials.
    const qint64 inUnitId =
        m_unitBox->currentIndex() < 0 ? RialUnitId : m_unitBox->currentData().toLongLong();
    // The try block covers the display as well as the calculation, because showWorth reads units
    // and gains from the database itself. An exception thrown before the rows are set leaves the
    // former report in the grid.
    try {
        showWorth(NetWorth::on(m_context.db, *date, inUnitId), *date, inUnitId);
    } catch (const std::exception &) {
        m_context.errorReporter.reportError();
    }
}

void NetWorthReportWindow::showWorth(const NetWorth::Worth &worth, const QString &date, qint64 inUnitId)
{
    const Unit inUnit = UnitStore::find(m_context.db, inUnitId).value_or(Unit{RialUnitId, {}, {}, 0});
    QList<ListRow> rows;
    for (const NetWorth::WorthRow &row : worth.rows) {
        QString gain;
        // Rial accounts have no gain to show. A blank gain cell therefore means either a rial
        // account or a missing price, not a gain of zero.
        if (row.unit.id != RialUnitId) {
            const NetWorth::UnitGain unitGain = NetWorth::gainOf(m_context.db, row.accountId, date);
            // Without the day's price there is no value to weigh the cost against.
            if (!unitGain.priceMissing)
                gain = DisplayFormat::amountOrZero(unitGain.gain());
        }
        // The balance is written in the account's own unit and the value in the chosen one. A
        // value that is not known shows a question mark, so that it cannot be read as zero.
        ListRow shown{row.accountId,
                      {},
                      {{row.name, {}},
                       {row.unit.name, {}},
                       {UnitAmount::text(row.balance, row.unit), {}},
                       {row.value ? UnitAmount::text(*row.value, inUnit) : QStringLiteral("؟"), {}},
                       {gain, {}}}};
        rows << shown;
    }
    m_view->setRows(rows);
    m_view->selectFirst();

    // Without a total the label says that it is unknown because some rates are not at hand,
    // instead of summing the rows that do have a value.
    m_totalLabel->setText(QStringLiteral("جمع دارایی خالص: ") +
                          (worth.total ? UnitAmount::text(*worth.total, inUnit)
                                       : QStringLiteral("نامعلوم (نرخ بعضی واحدها در دست نیست)")));
    QStringList missing;
    // Each missing price carries its own date, so the text names the unit together with the day
    // for which a price is needed.
    for (const auto &[unitId, missingDate] : worth.missingPrices) {
        const QString name = UnitStore::find(m_context.db, unitId).value_or(Unit{unitId, {}, {}, 0}).name;
        missing << QStringLiteral("«%1» در %2").arg(name, DisplayFormat::figure(missingDate));
    }
    // The text is emptied as well as hidden when nothing is missing, so that missingText() does
    // not return the list of an earlier run.
    m_missingLabel->setText(missing.isEmpty()
                                ? QString()
                                : QStringLiteral("نرخ در دست نیست: ") + missing.join(QStringLiteral("، ")));
    m_missingLabel->setVisible(!missing.isEmpty());
}

QString NetWorthReportWindow::totalText() const
{
    return m_totalLabel->text();
}

QString NetWorthReportWindow::missingText() const
{
    return m_missingLabel->text();
}
