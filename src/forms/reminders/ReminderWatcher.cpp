/*
 * Waits on a single-shot timer, checks for due reminders and opens the alert window when there are
 * some. A check ends either by starting the next wait or with an alert open, whose destruction
 * starts it.
 */
#include "forms/reminders/ReminderWatcher.h"

#include "calendar/Clock.h"
#include "calendar/SolarHijriCalendar.h"
#include "core/recurring/RecurringReminders.h"
#include "core/reminders/ReminderStore.h"
#include "forms/reminders/ReminderAlertWindow.h"
#include "forms/reminders/ReminderSound.h"
#include "ui/AppContext.h"

#include <QApplication>
#include <QWidget>

#include <exception>

ReminderWatcher::ReminderWatcher(AppContext &context, QWidget *window)
    : QObject(window), m_context(context), m_window(window), m_sound(new ReminderSound(this))
{
    m_timer.setObjectName(QStringLiteral("tmrReminder"));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ReminderWatcher::checkNow);
}

ReminderWatcher::~ReminderWatcher() = default;

void ReminderWatcher::start()
{
    m_timer.start(FirstCheckDelay);
}

bool ReminderWatcher::anyDue() const
{
    try {
        // The recurring transactions' coming occurrences join the cheques' and instalments'.
        RecurringReminders::refresh(m_context.db, dateToSolarHijriText(Clock::today()));
        // Counted after the refresh above, so that occurrences it brings in are included.
        return ReminderStore::countDueAt(m_context.db, Clock::now()) > 0;
    } catch (const std::exception &) {
        // A database that cannot be read now may be readable at the next check; the main
        // window reports nothing of its own timers.
        return false;
    }
}

ReminderAlertWindow *ReminderWatcher::alertWindow() const
{
    // The QPointer turns null by itself once the alert is deleted.
    return m_alert;
}

bool ReminderWatcher::userIsBusyElsewhere()
{
    return QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

void ReminderWatcher::checkNow()
{
    m_timer.stop();
    if (m_alert)
        return;
    // The busy test comes first, so the database is not touched while a dialog or menu is open.
    if (!userIsBusyElsewhere() && anyDue()) {
        showAlert();
        return;
    }
    m_timer.start(CheckInterval);
}

void ReminderWatcher::showAlert()
{
    m_alert = new ReminderAlertWindow(m_context, m_sound, m_window);
    // Without this, closing would only hide the alert: m_alert would stay set, destroyed would not
    // fire and the checks would stop.
    m_alert->setAttribute(Qt::WA_DeleteOnClose);
    m_alert->setAttribute(Qt::WA_ShowWithoutActivating);
    connect(m_alert, &QObject::destroyed, this, [this] { m_timer.start(CheckInterval); });
    m_alert->show();
}
