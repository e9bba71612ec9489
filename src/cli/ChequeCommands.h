#pragma once

class CommandRegistry;

// cheques: the cheques of a bank account over a date range, for a household's scripts ("which
// cheques fall due this week").
void registerChequeCommands(CommandRegistry &registry);
