#pragma once

class CommandRegistry;

// import-statement: a bank statement (CSV, TSV, workbook) or another program's file (QIF, OFX)
// read into transactions of one account.
void registerStatementCommands(CommandRegistry &registry);
