#pragma once

class CommandRegistry;

// recurring, recurring-dates and post-due: the recurring transactions, the dates of a schedule,
// and the writing of the automatic rules' due occurrences from a scheduled job.
void registerRecurringCommands(CommandRegistry &registry);
