#include "forms/recurring/RecurringDueWatcher.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/recurring/RecurringPosting.h"
#include "forms/recurring/RecurringDueWindow.h"
#include "ui/AppContext.h"
#include "ui/ErrorReporter.h"

#include <QApplication>
#include <QWidget>

#include <exception>

RecurringDueWatcher::RecurringDueWatcher(AppContext &context, QWidget *window)
    : QObject(window), m_context(context), m_window(window)
{
    m_timer.setObjectName(QStringLiteral("tmrRecurring"));
    m_timer.setInterval(CheckInterval);
    connect(&m_timer, &QTimer::timeout, this, &RecurringDueWatcher::checkNow);
}

void RecurringDueWatcher::start()
{
    m_timer.start();
    QTimer::singleShot(0, this, &RecurringDueWatcher::checkNow);
}

RecurringDueWindow *RecurringDueWatcher::dueWindow() const
{
    return m_dueWindow;
}

void RecurringDueWatcher::checkNow()
{
    const QDate today = Clock::today();
    if (m_dueWindow || today == m_checkedDay || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget())
        return;
    m_checkedDay = today;
    const QString todayText = dateToSolarHijriText(today);
    bool othersDue = false;
    try {
        const QList<RecurringWritten> automatic = RecurringPosting::post(
            m_context.db,
            RecurringPosting::due(m_context.db, todayText, RecurringPosting::Which::AutomaticOnly));
        if (!automatic.isEmpty())
            emit written();
        othersDue = !RecurringPosting::due(m_context.db, todayText).isEmpty();
    } catch (const std::exception &) {
        m_context.errorReporter.reportException(
            QStringLiteral("خطا در ثبت تراکنش‌های تکراری!"), true);
        return;
    }
    if (othersDue)
        showDueWindow();
}

void RecurringDueWatcher::showDueWindow()
{
    m_dueWindow = new RecurringDueWindow(m_context, m_window);
    m_dueWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_dueWindow->setAttribute(Qt::WA_ShowWithoutActivating);
    connect(m_dueWindow, &QDialog::finished, this, [this] {
        if (m_dueWindow && m_dueWindow->written())
            emit written();
    });
    m_dueWindow->show();
}
