/*
 * Creates a window's named actions and the push buttons bound to them; the window is the Qt parent
 * of both, so they are deleted with it.
 */
#include "ui/WindowActions.h"

#include "ui/ActionButton.h"

#include <QAction>
#include <QPushButton>

QAction *addStandardAction(QWidget *window, const QString &name)
{
    auto *action = new QAction(window);
    action->setObjectName(name);
    window->addAction(action);
    return action;
}

QPushButton *addActionButton(QWidget *window, const QString &name, QAction *action)
{
    auto *button = new QPushButton(window);
    button->setObjectName(name);
    button->setAutoDefault(false);
    bindActionButton(button, action);
    return button;
}
