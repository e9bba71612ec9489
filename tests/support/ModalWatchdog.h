#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

// Drives modal windows in GUI tests. whenModal() runs a check on the next modal window
// that appears (QApplication::activeModalWidget()); the watchdog closes any modal window
// still open after its timeout and fails the test, so a broken test cannot hang CI.
class ModalWatchdog : public QObject
{
public:
    explicit ModalWatchdog(int timeoutMs = 10000);
    ~ModalWatchdog() override;

    // Polls until a modal widget is active, then calls action with it (once).
    void whenModal(std::function<void(QWidget *)> action);

    bool fired() const { return m_fired; }

private:
    QTimer m_poll;
    QTimer m_deadline;
    std::function<void(QWidget *)> m_action;
    bool m_fired = false;
};
