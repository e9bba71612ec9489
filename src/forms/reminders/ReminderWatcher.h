#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QWidget;
class ReminderAlertWindow;
class ReminderSound;
struct AppContext;

// The main window's reminder check. The first check runs FirstCheckDelay after start(), so that
// reminders that fell due while the program was closed appear soon after start-up; then one every
// CheckInterval. A check counts the reminders due at Clock::now() and, when there is at least
// one, shows the alert window over the main window. The timer is stopped during the check and
// while the alert window is open, so checks never overlap a dismissal or postponement.
//
// The alert must never take the keyboard from someone typing: while any modal window (an editor,
// a question) or a menu is open the check waits for the next interval, and the alert window is
// shown without activation and without blocking the main window, so keys keep going where the
// user was typing until they turn to the alert themselves.
class ReminderWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds FirstCheckDelay{10'000};
    static constexpr std::chrono::milliseconds CheckInterval{30'000};

    // window: the main window, the alert window's parent.
    ReminderWatcher(AppContext &context, QWidget *window);
    ~ReminderWatcher() override;

    // Starts the first wait; the main window calls it once it is shown.
    void start();

    // One check, as the timer runs it.
    void checkNow();

    const QTimer &timer() const { return m_timer; }
    ReminderSound &sound() { return *m_sound; }
    // The alert window while it is open.
    ReminderAlertWindow *alertWindow() const;

private:
    bool anyDue() const;
    static bool userIsBusyElsewhere();
    void showAlert();

    AppContext &m_context;
    QWidget *m_window;
    QTimer m_timer;
    ReminderSound *m_sound;
    QPointer<ReminderAlertWindow> m_alert;
};
