#pragma once

#include "ui/StandardActionTable.h"

#include <QString>

class QAction;
class QWidget;
class UndoCommands;

// The standard actions and the version text, owned once by the main window
// and reached by the other windows through AppContext.
class AppServices
{
public:
    // Fills actions and applies the values in force, so the instance is ready to use.
    AppServices();

    // Call first in every window's show handler. Each QAction that is a direct child of the
    // window and whose objectName matches a standard action (any letter case) gets its caption
    // (text), shortcut, hint (status tip) and the hint followed by the shortcut in parentheses
    // (tooltip, "ذخیره (F10)"), shows its shortcut in popup menus, and is added to the window so
    // that its shortcut works. Actions with other names keep what the window gave them. The
    // program's undo and redo join every window too, once the main window has made them.
    void setupFormActions(QWidget *window) const;

    // Applies the standard action of the action's objectName; false when the name is not one.
    bool applyStandardAction(QAction *action) const;

    // The program's version as four numbers, "1.0.0.1".
    static QString versionText();

    // The undo and redo of the whole program, owned by the main window; null until it made them
    // (a window under test may run without).
    UndoCommands *undoCommands() const { return m_undoCommands; }
    void setUndoCommands(UndoCommands *commands) { m_undoCommands = commands; }

    StandardActionTable actions;

private:
    UndoCommands *m_undoCommands = nullptr;
};
