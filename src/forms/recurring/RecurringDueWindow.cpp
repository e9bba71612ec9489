#include "forms/recurring/RecurringDueWindow.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/WriteRefused.h"
#include "core/recurring/RecurringPosting.h"
#include "forms/recurring/RecurringAmount.h"
#include "forms/recurring/RecurringOccurrenceEditor.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"
#include "ui/MessageDlgRtl.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

enum Column
{
    OccurrenceColumn,
    DateColumn,
    TitleColumn,
    AmountColumn,
    ColumnCount
};

QPushButton *namedButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

RecurringDueWindow::RecurringDueWindow(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context), m_grid(new QTreeWidget(this)),
      m_writeButton(namedButton(QStringLiteral("btnPost"),
                                QStringLiteral("ثبت موارد علامت‌خورده"), this)),
      m_changeButton(
          namedButton(QStringLiteral("btnChange"), QStringLiteral("تغییر مبلغ یا تاریخ..."), this)),
      m_skipButton(namedButton(QStringLiteral("btnSkip"), QStringLiteral("رد کردن این نوبت"), this)),
      m_closeButton(namedButton(QStringLiteral("btnClose"), QStringLiteral("بستن"), this))
{
    setObjectName(QStringLiteral("frmRecurringDue"));
    setWindowTitle(Caption);
    m_grid->setObjectName(QStringLiteral("grdDue"));
    m_grid->setRootIsDecorated(false);
    m_grid->setColumnCount(ColumnCount);
    m_grid->setHeaderLabels(
        {QStringLiteral("نوبت"), QStringLiteral("تاریخ ثبت"), QStringLiteral("شرح"), QStringLiteral("مبلغ")});
    m_grid->header()->resizeSection(OccurrenceColumn, 110);
    m_grid->header()->resizeSection(DateColumn, 85);
    m_grid->header()->resizeSection(TitleColumn, 250);
    m_grid->setMinimumHeight(200);

    auto *note = new QLabel(
        QStringLiteral(
            "با کلید فاصله علامت هر نوبت را بزنید یا بردارید؛ موارد علامت‌خورده با "
            "هم ثبت می‌شوند."),
        this);
    note->setWordWrap(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_writeButton);
    buttons->addWidget(m_changeButton);
    buttons->addWidget(m_skipButton);
    buttons->addStretch();
    buttons->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(note);
    layout->addLayout(buttons);
    resize(620, 360);

    connect(m_writeButton, &QPushButton::clicked, this, &RecurringDueWindow::writeTicked);
    connect(m_changeButton, &QPushButton::clicked, this, &RecurringDueWindow::changeCurrent);
    connect(m_skipButton, &QPushButton::clicked, this, &RecurringDueWindow::skipCurrent);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QTreeWidget::itemDoubleClicked, this, &RecurringDueWindow::changeCurrent);
    connect(m_grid, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item) {
        const int row = m_grid->indexOfTopLevelItem(item);
        if (row >= 0 && row < m_occurrences.size())
            m_unticked[keyOf(m_occurrences.at(row))] = item->checkState(OccurrenceColumn) != Qt::Checked;
    });
}

QString RecurringDueWindow::skipQuestion()
{
    return QStringLiteral("این نوبت بدون ثبت تراکنش کنار گذاشته شود؟");
}

QString RecurringDueWindow::keyOf(const RecurringOccurrence &occurrence)
{
    return occurrence.ruleId + u'\t' + occurrence.occurrenceDate;
}

void RecurringDueWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        reopen();
        m_grid->setFocus();
    }
}

void RecurringDueWindow::reopen()
{
    const int current = std::max(0, m_grid->indexOfTopLevelItem(m_grid->currentItem()));
    try {
        m_occurrences = RecurringPosting::due(m_context.db, dateToSolarHijriText(Clock::today()));
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(
            QStringLiteral("خطا در خواندن تراکنش‌های تکراری!"), true);
        m_occurrences.clear();
    }
    const QSignalBlocker blocker(m_grid);
    m_grid->clear();
    for (RecurringOccurrence &occurrence : m_occurrences) {
        occurrence = m_changed.value(keyOf(occurrence), occurrence);
        auto *item = new QTreeWidgetItem(m_grid);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(OccurrenceColumn,
                            m_unticked.value(keyOf(occurrence)) ? Qt::Unchecked : Qt::Checked);
        item->setText(OccurrenceColumn, occurrence.occurrenceDate);
        item->setText(DateColumn, occurrence.transaction.date);
        item->setText(TitleColumn, occurrence.transaction.title);
        item->setText(AmountColumn,
                      RecurringAmount::text(occurrence.transaction.amount,
                                            RecurringAmount::unitOf(m_context.db, occurrence.transaction)));
        item->setTextAlignment(AmountColumn, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (m_grid->topLevelItemCount() > 0)
        m_grid->setCurrentItem(m_grid->topLevelItem(std::min(current, m_grid->topLevelItemCount() - 1)));
    const bool any = !m_occurrences.isEmpty();
    m_writeButton->setEnabled(any);
    m_changeButton->setEnabled(any);
    m_skipButton->setEnabled(any);
}

void RecurringDueWindow::changeCurrent()
{
    const int row = m_grid->indexOfTopLevelItem(m_grid->currentItem());
    if (row < 0 || row >= m_occurrences.size())
        return;
    RecurringOccurrenceEditor editor(m_context, m_occurrences.at(row), this);
    editor.exec();
    if (editor.saved()) {
        m_changed.insert(keyOf(editor.occurrence()), editor.occurrence());
        m_unticked.remove(keyOf(editor.occurrence()));
        reopen();
    }
    m_grid->setFocus();
}

void RecurringDueWindow::skipCurrent()
{
    const int row = m_grid->indexOfTopLevelItem(m_grid->currentItem());
    if (row < 0 || row >= m_occurrences.size())
        return;
    if (MessageDlgRtl(skipQuestion(), MsgKind::Confirmation, MsgButton::Yes | MsgButton::No) !=
        MsgResult::Yes) {
        m_grid->setFocus();
        return;
    }
    const RecurringOccurrence occurrence = m_occurrences.at(row);
    try {
        RecurringPosting::skip(m_context.db, occurrence.ruleId, occurrence.occurrenceDate);
    } catch (const WriteRefused &refused) {
        MessageDlgRtl(refused.message(), MsgKind::Warning, MsgButton::Ok);
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(QStringLiteral("خطا در کنار گذاشتن نوبت!"), true);
    }
    reopen();
    closeWhenEmpty();
    m_grid->setFocus();
}

void RecurringDueWindow::writeTicked()
{
    QList<RecurringOccurrence> ticked;
    for (int row = 0; row < m_grid->topLevelItemCount() && row < m_occurrences.size(); ++row) {
        if (m_grid->topLevelItem(row)->checkState(OccurrenceColumn) == Qt::Checked)
            ticked << m_occurrences.at(row);
    }
    if (ticked.isEmpty())
        return;
    try {
        RecurringPosting::post(m_context.db, ticked);
        m_written = true;
    } catch (const WriteRefused &refused) {
        MessageDlgRtl(refused.message(), MsgKind::Warning, MsgButton::Ok);
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(
            QStringLiteral("خطا در ثبت تراکنش‌های تکراری!"), true);
    }
    reopen();
    closeWhenEmpty();
}

void RecurringDueWindow::closeWhenEmpty()
{
    if (m_occurrences.isEmpty())
        accept();
}
