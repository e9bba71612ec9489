#include "ModalWatchdog.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

ModalWatchdog::ModalWatchdog(int timeoutMs)
{
    m_poll.setInterval(20);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !m_action)
            return;
        m_poll.stop();
        auto action = std::move(m_action);
        m_action = nullptr;
        m_fired = true;
        action(modal);
    });
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(timeoutMs);
    connect(&m_deadline, &QTimer::timeout, this, [] {
        while (QWidget *modal = QApplication::activeModalWidget()) {
            qWarning("ModalWatchdog: closing a modal window left open: %s",
                     qPrintable(modal->metaObject()->className()));
            modal->close();
        }
        QTest::qFail("a modal window stayed open", __FILE__, __LINE__);
    });
    m_deadline.start();
}

ModalWatchdog::~ModalWatchdog() = default;

void ModalWatchdog::whenModal(std::function<void(QWidget *)> action)
{
    m_action = std::move(action);
    m_fired = false;
    m_poll.start();
}
