#pragma once

class CommandRegistry;

// history, undo and redo: the steps of the journal in the file, and taking the newest back or
// bringing it back while the window is closed.
void registerUndoCommands(CommandRegistry &registry);
