#pragma once

class CommandRegistry;

// budget: the budget of one year as its window shows it, for scripts that compare plans with
// spending.
void registerBudgetCommands(CommandRegistry &registry);
