#include "forms/reminders/ReminderWatcher.h"

#include "calendar/Clock.h"
#include "core/reminders/ReminderStore.h"
#include "forms/reminders/ReminderAlertWindow.h"
#include "forms/reminders/ReminderSound.h"
#include "ui/AppContext.h"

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
        return ReminderStore::countDueAt(m_context.db, Clock::now()) > 0;
    } catch (const std::exception &) {
        // A database that cannot be read now may be readable at the next check; the main
        // window reports nothing of its own timers.
        return false;
    }
}

void ReminderWatcher::checkNow()
{
    m_timer.stop();
    if (anyDue()) {
        ReminderAlertWindow window(m_context, m_sound, m_window);
        window.exec();
    }
    m_timer.start(CheckInterval);
}
