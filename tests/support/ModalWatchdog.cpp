/*
 * Runs a test's action on a modal window from a polling timer, which still ticks inside the
 * window's own event loop. A second, single-shot timer checks the outcome.
 */
#include "ModalWatchdog.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {
// How often the watchdog looks for the modal window.
constexpr int PollIntervalMs = 20;
} // namespace

ModalWatchdog::ModalWatchdog(int timeoutMs)
{
    m_poll.setInterval(PollIntervalMs);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !m_action)
            return;
        m_poll.stop();
        // Moved out and marked as fired before the call, since the action may spin an event loop
        // or call whenModal() again.
        auto action = std::move(m_action);
        m_action = nullptr;
        m_fired = true;
        action(modal);
    });
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(timeoutMs);
    connect(&m_deadline, &QTimer::timeout, this, &ModalWatchdog::onDeadline);
}

ModalWatchdog::~ModalWatchdog() = default;

void ModalWatchdog::whenModal(std::function<void(QWidget *)> action)
{
    m_action = std::move(action);
    m_fired = false;
    m_poll.start();
    // The deadline is not stopped by the action, so it also catches a window the action left open.
    m_deadline.start();
}

void ModalWatchdog::onDeadline()
{
    m_poll.stop();
    const bool came = m_fired;
    m_action = nullptr;
    bool leftOpen = false;
    // Closing one modal window can uncover another beneath it, hence the loop.
    while (QWidget *modal = QApplication::activeModalWidget()) {
        qWarning("ModalWatchdog: closing a modal window left open: %s",
                 qPrintable(modal->metaObject()->className()));
        modal->close();
        leftOpen = true;
    }
    if (!came)
        QTest::qFail("the dialog never came", __FILE__, __LINE__);
    else if (leftOpen)
        QTest::qFail("a modal window stayed open", __FILE__, __LINE__);
}
