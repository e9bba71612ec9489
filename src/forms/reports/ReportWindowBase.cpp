/*
 * Carries the parts the report windows share: the conditions box with its date range, the run and
 * close commands, and the run itself. Derived windows add their controls to the conditions grid,
 * may check them in validateConditions, and describe the report in request. A run goes from the
 * typed dates through that check to reading the rows, laying out the pages and opening the
 * preview, and stops with a message at the step that fails.
 */
#include "forms/reports/ReportWindowBase.h"

#include "calendar/PeriodRanges.h"
#include "core/reports/AccountStatementReport.h"
#include "core/reports/ReportTexts.h"
#include "db/DbError.h"
#include "forms/reports/ReportPreviewWindow.h"
#include "reports/FontTextMeasurer.h"
#include "reports/ReportLayout.h"
#include "ui/AppContext.h"
#include "ui/AppServices.h"
#include "ui/ChooserBase.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"
#include "ui/Preferences.h"
#include "ui/ReportDateRange.h"
#include "ui/SolarDateEdit.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The hourglass while the rows are read and laid out.
class WaitCursor
{
public:
    // Override cursors form a stack in Qt, so each set needs exactly one restore; tying the pair
    // to an object's lifetime also covers exceptions.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

ReportWindowBase::ReportWindowBase(AppContext &context, const QString &objectName, const QString &caption,
                                   OpeningRange openingRange, QWidget *parent)
    : QDialog(parent), m_actionRun(addStandardAction(this, QStringLiteral("ActionRun"))),
      m_actionClose(addStandardAction(this, QStringLiteral("ActionClose"))), m_context(context),
      m_openingRange(openingRange)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setLayoutDirection(Qt::RightToLeft);

    auto *box = new QGroupBox(QStringLiteral("  شرایط گزارش  "), this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    m_conditions = new QGridLayout();
    // Column 1 holds the controls and takes the spare width; the labels in column 0 keep their
    // own.
    m_conditions->setColumnStretch(1, 1);

    m_dateRange = new ReportDateRange(box);
    registerField(AccountStatementReport::DateFromField, m_dateRange->fromEdit());
    registerField(AccountStatementReport::DateToField, m_dateRange->toEdit());

    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->addLayout(m_conditions);
    boxLayout->addWidget(m_dateRange);

    auto *commands = new QHBoxLayout();
    commands->addWidget(addActionButton(this, QStringLiteral("BitBtn1"), m_actionRun));
    commands->addStretch(1);
    commands->addWidget(addActionButton(this, QStringLiteral("BitBtn2"), m_actionClose));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(commands);
    // A fixed-size dialog: as large as its contents, no larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_actionRun, &QAction::triggered, this, &ReportWindowBase::runReport);
    connect(m_actionClose, &QAction::triggered, this, &QDialog::reject);
}

// Ties a field name to its control, so that a failed check naming that field can put the focus
// there. Registering a name again replaces its control.
void ReportWindowBase::registerField(const QString &field, QWidget *control)
{
    m_fields.insert(field, control);
}

// Uses row 0 of the grid, so it suits a window with a single chooser. The label's buddy is the
// button, the part that takes the focus.
void ReportWindowBase::addChooserRow(const QString &label, ChooserBase *chooser)
{
    chooser->chooseButton()->setMinimumWidth(260);
    auto *text = new QLabel(label, this);
    text->setBuddy(chooser->chooseButton());
    m_conditions->addWidget(text, 0, 0);
    m_conditions->addWidget(chooser, 0, 1);
}

SolarDateEdit *ReportWindowBase::dateFromEdit() const
{
    return m_dateRange->fromEdit();
}

SolarDateEdit *ReportWindowBase::dateToEdit() const
{
    return m_dateRange->toEdit();
}

void ReportWindowBase::setRange(const QString &from, const QString &to)
{
    m_dateRange->setRange({from, to});
}

void ReportWindowBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example on restoring a minimised
    // window. Preparing again then would overwrite the dates the user typed.
    if (!event->spontaneous())
        prepareToShow();
}

// Runs each time the program shows the window, so the dates return to the opening range. An
// override has to call this one to keep the actions and the range set up.
void ReportWindowBase::prepareToShow()
{
    m_context.services.setupFormActions(this);
    applyOpeningRange();
}

void ReportWindowBase::applyOpeningRange()
{
    if (m_openingRange == OpeningRange::ThisMonth)
        m_dateRange->setRange(thisMonthRange());
    else
        m_dateRange->applyDateCondition(m_context.preferences.dateCondition);
}

// Accepts everything by default, for windows whose conditions may be left open.
ValidationResult ReportWindowBase::validateConditions(const QString &, const QString &)
{
    return ValidationResult::success();
}

void ReportWindowBase::runReport()
{
    const std::optional<DateTextRange> range = m_dateRange->typedRange();
    if (!range)
        return; // the date box has said why and holds the focus
    const ValidationResult check = validateConditions(range->from, range->to);
    if (!check.ok()) {
        // value() gives null for a name that was never registered, and the focus then stays where
        // it is.
        if (QWidget *field = m_fields.value(check.field))
            field->setFocus();
        MessageDlgRtl(check.message,
                      check.kind == ValidationResult::Kind::Warning ? MsgKind::Warning : MsgKind::Error,
                      MsgButton::Ok);
        return;
    }
    PreparedReport report;
    ReportPages pages;
    try {
        // The cursor object ends with the try block, also when an exception leaves it, so the
        // messages below appear with the normal cursor.
        const WaitCursor wait;
        report = prepareReport(m_context.db, request(range->from, range->to),
                               ReportDefinitions::stampNow(m_context.preferences.reportTitle));
        // An empty result is not laid out; it ends in the message below instead of a preview.
        if (!report.empty) {
            const FontTextMeasurer measurer;
            pages = ReportLayout::layout(report.definition, measurer);
        }
    } catch (const DbError &) {
        m_context.errorReporter.reportException(QStringLiteral("خطا در تهیه گزارش:"), true);
        return;
    }
    if (report.empty) {
        MessageDlgRtl(ReportTexts::EmptyResultMessage, MsgKind::Warning, MsgButton::Ok);
        return;
    }
    // The preview is modal and takes over the pages. A repeated run starts from the date check, so
    // after an undo it may end in the empty-result message instead of a new preview.
    ReportPreviewWindow preview(m_context, std::move(pages), report.name, this);
    // The preview's keys include undo: the report is run again on the data it left.
    if (preview.exec() == ReportPreviewWindow::ReadAgainResult)
        runReport();
}
