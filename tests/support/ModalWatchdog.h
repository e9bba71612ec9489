#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

// Drives modal windows in GUI tests. whenModal() runs a check on the next modal window that
// appears (QApplication::activeModalWidget()) and starts the deadline at that moment, so time
// spent setting the test up never counts against it. At the deadline the watchdog fails the
// test: "the dialog never came" when no modal window appeared, "a modal window stayed open"
// (and closes it) when the action ran but left one open, so a broken test cannot hang CI.
class ModalWatchdog : public QObject
{
public:
    explicit ModalWatchdog(int timeoutMs = 10000);
    ~ModalWatchdog() override;

    // Polls until a modal widget is active, then calls action with it (once).
    void whenModal(std::function<void(QWidget *)> action);

    bool fired() const { return m_fired; }

private:
    void onDeadline();

    QTimer m_poll;
    QTimer m_deadline;
    std::function<void(QWidget *)> m_action;
    bool m_fired = false;
};
