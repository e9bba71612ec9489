/*
 * Watches the key presses of the whole application and turns a plain Enter on a focused push or
 * tool button into a click.
 */
#include "ui/EnterPressesButton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

void EnterPressesButton::installOn(QCoreApplication *application)
{
    if (application->findChild<EnterPressesButton *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new EnterPressesButton(application));
}

bool EnterPressesButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Check boxes and radio buttons keep Enter for moving on.
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || !(qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button)) ||
        !button->hasFocus())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // The keypad's Enter carries KeypadModifier, so that one is masked out; Ctrl+Enter, for
    // example, passes through untouched.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // A disabled button or a repeated key press does nothing here, yet the event is still
    // swallowed below.
    if (button->isEnabled() && !key->isAutoRepeat())
        button->click();
    return true;
}
