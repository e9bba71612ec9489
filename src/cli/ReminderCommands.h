#pragma once

class CommandRegistry;

// reminders: the reminders due now (or all of them), for a desktop notifier or a scheduled job
// while the window is closed.
void registerReminderCommands(CommandRegistry &registry);
