#pragma once

#include <QString>

class QAction;
class QPushButton;
class QWidget;

// The pieces every window builds its commands from. A standard action is a QAction owned by
// and added to the window (so its shortcut works), named like the standard action it stands
// for ("ActionSave"); setupFormActions later gives it its caption, hint and shortcut.
QAction *addStandardAction(QWidget *window, const QString &name);

// A push button bound to an action. It is never a default button by itself: Enter in the
// entry boxes moves to the next control and must not press a button by surprise. Enter on the
// focused button itself presses it (EnterPressesButton).
QPushButton *addActionButton(QWidget *window, const QString &name, QAction *action);
