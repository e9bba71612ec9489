#pragma once

class CommandRegistry;

// loan-schedule and loans: the schedule the loan editor would build, and every stored loan with
// its instalments.
void registerLoanCommands(CommandRegistry &registry);
