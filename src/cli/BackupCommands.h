#pragma once

class CommandRegistry;

// backup and restore: the backup archive of the database of the data folder written into a
// folder, and an archive restored over it, with the window's checks, snapshot and messages.
// Both take the instance lock, so they refuse while the window is open.
void registerBackupCommands(CommandRegistry &registry);
