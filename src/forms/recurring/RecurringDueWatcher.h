#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QWidget;
class RecurringDueWindow;
struct AppContext;

// The main window's daily look at the recurring transactions: at start-up and then on the first
// check of each new day, it writes the due occurrences of the automatic rules and, when others
// wait for the user, shows the due window over the main window, without taking the keyboard from
// whoever is typing. While a modal window or a menu is open the check waits for the next one.
class RecurringDueWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds CheckInterval{60'000};

    RecurringDueWatcher(AppContext &context, QWidget *window);

    // The first check runs as soon as the event loop turns; the main window calls it once shown.
    void start();
    // One check, as the timer runs it.
    void checkNow();

    const QTimer &timer() const { return m_timer; }
    // The due window while it is open.
    RecurringDueWindow *dueWindow() const;

signals:
    // Transactions were written: the ledger reads its rows again.
    void written();

private:
    void showDueWindow();

    AppContext &m_context;
    QWidget *m_window;
    QTimer m_timer;
    QDate m_checkedDay;
    QPointer<RecurringDueWindow> m_dueWindow;
};
