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
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"
#include "ui/Preferences.h"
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

#include <stdexcept>

namespace {

QPushButton *periodButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLabel *namedLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The hourglass while the rows are read and laid out.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

ReportWindowBase::ReportWindowBase(AppContext &context, const QString &objectName, const QString &caption,
                                   OpeningRange openingRange, QWidget *parent)
    : QDialog(parent), actionRun(addStandardAction(this, QStringLiteral("ActionRun"))),
      actionClose(addStandardAction(this, QStringLiteral("ActionClose"))), m_context(context),
      m_openingRange(openingRange)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setLayoutDirection(Qt::RightToLeft);

    auto *box = new QGroupBox(QStringLiteral("  شرایط گزارش  "), this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    m_conditions = new QGridLayout();
    m_conditions->setColumnStretch(1, 1);

    m_dateFromEdit = new SolarDateEdit(box);
    m_dateFromEdit->setObjectName(QStringLiteral("edtDateFrom"));
    m_dateToEdit = new SolarDateEdit(box);
    m_dateToEdit->setObjectName(QStringLiteral("edtDateTo"));
    registerField(AccountStatementReport::DateFromField, m_dateFromEdit);
    registerField(AccountStatementReport::DateToField, m_dateToEdit);
    auto *dates = new QHBoxLayout();
    dates->addWidget(namedLabel(box, QStringLiteral("Label1"), QStringLiteral("از تاريخ:")));
    dates->addWidget(m_dateFromEdit);
    dates->addSpacing(12);
    dates->addWidget(namedLabel(box, QStringLiteral("Label2"), QStringLiteral("تا تاريخ:")));
    dates->addWidget(m_dateToEdit);
    dates->addStretch(1);

    auto *periods = new QHBoxLayout();
    auto *todayButton = periodButton(box, QStringLiteral("BitBtn6"), QStringLiteral("امروز"));
    auto *weekButton = periodButton(box, QStringLiteral("BitBtn4"), QStringLiteral("هفته جاری"));
    auto *monthButton = periodButton(box, QStringLiteral("BitBtn5"), QStringLiteral("ماه جاری"));
    auto *yearButton = periodButton(box, QStringLiteral("BitBtn8"), QStringLiteral("سال جاری"));
    for (QPushButton *button : {todayButton, weekButton, monthButton, yearButton})
        periods->addWidget(button);
    periods->addStretch(1);

    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->addLayout(m_conditions);
    boxLayout->addLayout(dates);
    boxLayout->addLayout(periods);

    auto *commands = new QHBoxLayout();
    commands->addWidget(addActionButton(this, QStringLiteral("BitBtn1"), actionRun));
    commands->addStretch(1);
    commands->addWidget(addActionButton(this, QStringLiteral("BitBtn2"), actionClose));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(commands);
    // A fixed-size dialog: as large as its contents, no larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(todayButton, &QPushButton::clicked, this, &ReportWindowBase::showToday);
    connect(weekButton, &QPushButton::clicked, this, &ReportWindowBase::showThisWeek);
    connect(monthButton, &QPushButton::clicked, this, &ReportWindowBase::showThisMonth);
    connect(yearButton, &QPushButton::clicked, this, &ReportWindowBase::showThisYear);
    connect(actionRun, &QAction::triggered, this, &ReportWindowBase::runReport);
    connect(actionClose, &QAction::triggered, this, &QDialog::reject);
}

void ReportWindowBase::registerField(const QString &field, QWidget *control)
{
    m_fields.insert(field, control);
}

void ReportWindowBase::setRange(const QString &from, const QString &to)
{
    m_dateFromEdit->setText(from);
    m_dateToEdit->setText(to);
}

void ReportWindowBase::showToday()
{
    const DateTextRange range = TodayRange();
    setRange(range.from, range.to);
}

void ReportWindowBase::showThisWeek()
{
    const DateTextRange range = ThisWeekRange();
    setRange(range.from, range.to);
}

void ReportWindowBase::showThisMonth()
{
    const DateTextRange range = ThisMonthRange();
    setRange(range.from, range.to);
}

void ReportWindowBase::showThisYear()
{
    const DateTextRange range = ThisYearRange();
    setRange(range.from, range.to);
}

void ReportWindowBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        prepareToShow();
}

void ReportWindowBase::prepareToShow()
{
    m_context.services.setupFormActions(this);
    applyOpeningRange();
}

void ReportWindowBase::applyOpeningRange()
{
    if (m_openingRange == OpeningRange::ThisMonth) {
        showThisMonth();
        return;
    }
    switch (m_context.preferences.DateCondition) {
    case 1:
        showToday();
        break;
    case 2:
        showThisWeek();
        break;
    case 3:
        showThisMonth();
        break;
    case 4:
        showThisYear();
        break;
    default:
        setRange(QString(), QString());
        break;
    }
}

ValidationResult ReportWindowBase::validateConditions(const QString &, const QString &)
{
    return ValidationResult::success();
}

void ReportWindowBase::runReport()
{
    QString from;
    QString to;
    try {
        from = m_dateFromEdit->text();
        to = m_dateToEdit->text();
    } catch (const std::runtime_error &) {
        // The date box has said itself that its text is not a date.
        return;
    }
    const ValidationResult check = validateConditions(from, to);
    if (!check.ok()) {
        if (QWidget *field = m_fields.value(check.field))
            field->setFocus();
        MessageDlgRtl(check.message, check.kind == ValidationResult::Kind::Warning ? mtWarning : mtError, mbOK);
        return;
    }
    PreparedReport report;
    ReportPages pages;
    try {
        const WaitCursor wait;
        report = prepareReport(m_context.db, request(from, to),
                               ReportDefinitions::stampNow(m_context.preferences.ReportTitle));
        if (!report.empty) {
            const FontTextMeasurer measurer;
            pages = ReportLayout::layout(report.definition, measurer);
        }
    } catch (const DbError &) {
        m_context.errorReporter.reportException(QStringLiteral("خطا در تهيه گزارش:"), true);
        return;
    }
    if (report.empty) {
        MessageDlgRtl(ReportTexts::EmptyResultMessage, mtWarning, mbOK);
        return;
    }
    ReportPreviewWindow preview(m_context, std::move(pages), report.name, this);
    preview.exec();
}
