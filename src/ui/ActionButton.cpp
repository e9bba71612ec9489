#include "ui/ActionButton.h"

#include <QAbstractButton>
#include <QAction>

namespace {
void showAction(QAbstractButton *button, const QAction *action)
{
    button->setText(action->text());
    button->setToolTip(action->toolTip());
    button->setIcon(action->icon());
    button->setEnabled(action->isEnabled());
    // A button not yet placed in a window would open as a window of its own if shown.
    if (button->parentWidget() || !action->isVisible())
        button->setVisible(action->isVisible());
}
} // namespace

void bindActionButton(QAbstractButton *button, QAction *action)
{
    showAction(button, action);
    // The button is the context of the update, the action of the trigger: whichever goes first
    // takes its connection with it.
    QObject::connect(action, &QAction::changed, button, [button, action] { showAction(button, action); });
    QObject::connect(button, &QAbstractButton::clicked, action, [action] { action->trigger(); });
}
