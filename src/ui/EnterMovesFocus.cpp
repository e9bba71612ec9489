/*
 * Replaces an Enter key press on the watched control with a Tab press.
 */
#include "ui/EnterMovesFocus.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

void EnterMovesFocus::install(QWidget *widget)
{
    widget->installEventFilter(new EnterMovesFocus(widget));
}

bool EnterMovesFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // A Tab press moves the focus along the window's own tab order.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // sendEvent() delivers the event before returning, which is why it can live on the stack.
    QCoreApplication::sendEvent(watched, &tab);
    return true;
}
