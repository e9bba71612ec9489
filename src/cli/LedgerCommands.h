#pragma once

class CommandRegistry;

// balance, ledger, export-csv and export-xlsx: an account's balance and ledger from the
// database of the data folder, computed and exported as the main window does.
void registerLedgerCommands(CommandRegistry &registry);
