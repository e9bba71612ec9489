#pragma once

class QAbstractButton;
class QAction;

// Makes a push button stand for an action: it shows the action's text and tooltip, follows its
// enabled and visible state, and triggers it when clicked. Windows bind their "جديد", "ويرايش",
// "حذف", "ذخيره" and "انصراف" buttons to the standard actions with it.
void bindActionButton(QAbstractButton *button, QAction *action);
